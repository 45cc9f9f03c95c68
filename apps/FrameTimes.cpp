#include "FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace {

double toMs(std::int64_t ns) { return double(ns) / 1e6; }

// Buckets grow by 1% from a nanosecond up, some 3,000 of them; everything
// past 10^13 ns (nearly three hours) shares the last.
constexpr double Growth = 1.01;
constexpr double FirstEdge = 1;
const std::size_t BucketCount = std::size_t(std::ceil(std::log(1e13 / FirstEdge) / std::log(Growth))) + 2;

}  // namespace

FrameTimes::FrameTimes() : buckets(BucketCount, 0) {}

std::size_t FrameTimes::bucketOf(std::int64_t nanoseconds) {
    if (nanoseconds <= FirstEdge) return 0;
    std::size_t bucket = std::size_t(std::ceil(std::log(double(nanoseconds) / FirstEdge) / std::log(Growth)));
    // Rounding in the logarithm may land one bucket off: the upper edge must hold the value.
    while (bucket > 0 && upperEdge(bucket - 1) >= nanoseconds) --bucket;
    while (bucket + 1 < BucketCount && upperEdge(bucket) < nanoseconds) ++bucket;
    return std::min(bucket, BucketCount - 1);
}

std::int64_t FrameTimes::upperEdge(std::size_t bucket) {
    return std::int64_t(std::ceil(FirstEdge * std::pow(Growth, double(bucket))));
}

void FrameTimes::add(std::int64_t nanoseconds) {
    ++frames;
    total += nanoseconds;
    longest = std::max(longest, nanoseconds);
    for (std::size_t i = 0; i < CountedLimitsMs.size(); ++i)
        if (toMs(nanoseconds) > CountedLimitsMs[i]) ++over[i];
    ++buckets[bucketOf(nanoseconds)];
}

double FrameTimes::meanMs() const {
    if (frames == 0) return 0;
    return toMs(std::int64_t(total / frames));
}

double FrameTimes::quantileMs(double share) const {
    if (frames == 0) return 0;
    std::size_t rank = std::clamp<std::size_t>(std::size_t(std::ceil(share * double(frames))), 1, frames);
    std::size_t seen = 0;
    for (std::size_t bucket = 0; bucket < buckets.size(); ++bucket) {
        seen += std::size_t(buckets[bucket]);
        // The top bucket holds the maximum itself: no edge above it is needed.
        if (seen >= rank) return toMs(std::min(upperEdge(bucket), longest));
    }
    return maxMs();
}

double FrameTimes::maxMs() const { return toMs(longest); }

int FrameTimes::framesOver(double milliseconds) const {
    for (std::size_t i = 0; i < CountedLimitsMs.size(); ++i)
        if (CountedLimitsMs[i] == milliseconds) return over[i];
    // Other limits are read from the histogram, to within a bucket.
    int count = 0;
    for (std::size_t bucket = 0; bucket < buckets.size(); ++bucket)
        if (toMs(upperEdge(bucket)) > milliseconds) count += int(buckets[bucket]);
    return count;
}
