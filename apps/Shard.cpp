#include "Shard.h"

#include <limits>

#include "WholeNumber.h"
#include "engine/MessageText.h"

std::size_t Shard::sizeOf(std::size_t total) const {
    std::size_t first = std::size_t(index - 1);
    return total > first ? (total - first + std::size_t(count) - 1) / std::size_t(count) : 0;
}

bool Shard::parse(const std::string& text, Shard& shard, std::string& error) {
    size_t slash = text.find('/');
    unsigned long long k = 0, n = 0;
    const unsigned long long largest = std::numeric_limits<int>::max();
    if (slash == std::string::npos || !parseWholeNumber(text.substr(0, slash), largest, k) ||
        !parseWholeNumber(text.substr(slash + 1), largest, n) || k < 1 || n < 1 || k > n) {
        error = "--shard wants K/N with 1 <= K <= N, got " + sim::quotedText(text);
        return false;
    }
    shard.index = int(k);
    shard.count = int(n);
    return true;
}
