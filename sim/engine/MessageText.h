#pragma once
#include <string>

namespace sim {

// Outside text (a name or path from the command line or a file) as it may
// appear in a one-line message: control bytes become \xHH, so that nothing
// typed can move the cursor, recolour the terminal or break the line.
std::string escapedText(const std::string& text);

// A word of outside text in quotes, escaped as above and cut to `limit`
// bytes (at a character boundary) with "..." when longer.
std::string quotedText(const std::string& text, std::size_t limit = 40);

}  // namespace sim
