#include "CompressedText.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

namespace {

constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// zlib's window bits plus 16: a gzip wrapper rather than a zlib one.
constexpr int GzipWindow = 15 + 16;
constexpr std::size_t Piece = 1 << 20;

std::string base64(const std::string& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned v = unsigned(static_cast<unsigned char>(bytes[i])) << 16 |
                     unsigned(static_cast<unsigned char>(bytes[i + 1])) << 8 | static_cast<unsigned char>(bytes[i + 2]);
        out += Digits[v >> 18 & 63];
        out += Digits[v >> 12 & 63];
        out += Digits[v >> 6 & 63];
        out += Digits[v & 63];
    }
    std::size_t left = bytes.size() - i;
    if (left > 0) {
        unsigned v = unsigned(static_cast<unsigned char>(bytes[i])) << 16;
        if (left == 2) v |= unsigned(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out += Digits[v >> 18 & 63];
        out += Digits[v >> 12 & 63];
        out += left == 2 ? Digits[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

bool fromBase64(const std::string& text, std::string& bytes) {
    bytes.clear();
    unsigned v = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') break;
        const char* at = std::strchr(Digits, c);
        if (c == '\0' || at == nullptr) return false;
        v = v << 6 | unsigned(at - Digits);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += char(v >> bits & 255);
        }
    }
    return true;
}

}  // namespace

bool CompressedText::gzipBase64(const std::string& text, std::string& packed, std::string& error) {
    if (text.size() > std::size_t(UINT32_MAX)) {
        error = "the trace is too large to put into a page (4 GB and more)";
        return false;
    }
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        error = "cannot compress the trace";
        return false;
    }
    std::string gz;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = uInt(text.size());
    int status = Z_OK;
    while (status == Z_OK) {
        std::size_t had = gz.size();
        gz.resize(had + Piece);
        z.next_out = reinterpret_cast<Bytef*>(&gz[had]);
        z.avail_out = uInt(Piece);
        status = deflate(&z, Z_FINISH);
        gz.resize(had + Piece - z.avail_out);
    }
    deflateEnd(&z);
    if (status != Z_STREAM_END) {
        error = "cannot compress the trace";
        return false;
    }
    packed = base64(gz);
    return true;
}

bool CompressedText::unpack(const std::string& packed, std::string& text) {
    std::string gz;
    if (!fromBase64(packed, gz)) return false;
    z_stream z{};
    if (inflateInit2(&z, GzipWindow) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(&gz[0]);
    z.avail_in = uInt(gz.size());
    text.clear();
    int status = Z_OK;
    while (status == Z_OK) {
        std::size_t had = text.size();
        text.resize(had + Piece);
        z.next_out = reinterpret_cast<Bytef*>(&text[had]);
        z.avail_out = uInt(Piece);
        status = inflate(&z, Z_NO_FLUSH);
        text.resize(had + Piece - z.avail_out);
    }
    inflateEnd(&z);
    return status == Z_STREAM_END;
}
