#pragma once
#include <string>

// Text packed to sit inside a web page: gzip-compressed (the browser's
// DecompressionStream reads it) and written in base64, which holds no
// character that markup could take for its own.
class CompressedText {
public:
    // False with one line in `error` when compression fails (out of memory).
    static bool gzipBase64(const std::string& text, std::string& packed, std::string& error);
    // The reverse, for tests and tools; false when `packed` is not such text.
    static bool unpack(const std::string& packed, std::string& text);
};
