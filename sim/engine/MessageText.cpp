#include "engine/MessageText.h"

#include <cstdio>

namespace sim {

namespace {

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// Whether the byte continues a UTF-8 character begun before it.
bool isContinuation(unsigned char c) { return (c & 0xc0) == 0x80; }

void appendEscaped(std::string& out, unsigned char c) {
    if (!isControl(c)) {
        out += char(c);
        return;
    }
    char code[5];
    std::snprintf(code, sizeof code, "\\x%02x", c);
    out += code;
}

}  // namespace

std::string escapedText(const std::string& text) {
    std::string out;
    for (unsigned char c : text) appendEscaped(out, c);
    return out;
}

std::string quotedText(const std::string& text, std::size_t limit) {
    std::size_t end = text.size();
    bool cut = end > limit;
    if (cut) {
        end = limit;
        while (end > 0 && isContinuation(static_cast<unsigned char>(text[end]))) --end;
    }
    std::string out = "'";
    for (std::size_t i = 0; i < end; ++i) appendEscaped(out, static_cast<unsigned char>(text[i]));
    if (cut) out += "...";
    return out + "'";
}

}  // namespace sim
