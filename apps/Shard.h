#pragma once
#include <cstddef>
#include <string>

// The K-th of N slices of a batch: combination i belongs to it when
// i % N == K - 1, so the slices are disjoint, cover the batch, and any
// host can tell its own from K and N alone. A whole batch is slice 1 of 1.
struct Shard {
    int index = 1;
    int count = 1;

    // How many of `total` combinations fall to this slice.
    std::size_t sizeOf(std::size_t total) const;
    std::string name() const { return std::to_string(index) + "/" + std::to_string(count); }

    // "K/N" with 1 <= K <= N; the first problem in one line otherwise.
    static bool parse(const std::string& text, Shard& shard, std::string& error);
};
