#include "WholeNumber.h"

#include <cctype>

bool parseWholeNumber(const std::string& text, unsigned long long largest, unsigned long long& value) {
    // Twenty digits could overflow; nineteen always fit.
    if (text.empty() || text.size() > 19) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    unsigned long long parsed = std::stoull(text);
    if (parsed > largest) return false;
    value = parsed;
    return true;
}
