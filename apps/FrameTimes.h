#pragma once
#include <array>
#include <cstdint>
#include <vector>

// How long the module took on each frame, as the host measures it, and the
// figures tournaments judge bots by. The store is bounded, so that a
// four-hour match costs what a short one does: the total, the maximum and
// the counts over the tournaments' limits are exact; quantiles come from a
// histogram whose buckets are 1% wide, and are read as the upper edge of
// the bucket that holds them (never below the true value, at most 1% above).
class FrameTimes {
public:
    FrameTimes();
    void add(std::int64_t nanoseconds);
    std::size_t count() const { return frames; }
    double meanMs() const;
    // The share-th quantile (0..1) by the nearest-rank rule, within 1%.
    double quantileMs(double share) const;
    double maxMs() const;
    // Exact for 55, 1000 and 10000 ms, the limits tournaments count.
    int framesOver(double milliseconds) const;

    // The limits whose counts are kept exactly.
    static constexpr std::array<double, 3> CountedLimitsMs = {55, 1000, 10000};

private:
    static std::size_t bucketOf(std::int64_t nanoseconds);
    static std::int64_t upperEdge(std::size_t bucket);

    std::size_t frames = 0;
    long double total = 0;
    std::int64_t longest = 0;
    std::array<int, CountedLimitsMs.size()> over{};
    std::vector<std::int64_t> buckets;
};
