#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "BWAPI.h"

// An ordered map from tile key (x in the high 16 bits, y in the low 16) to
// tile, over one rectangle of the map. It answers like a std::map of the
// same keys and walks them in the same ascending order, column by column,
// but keeps one bit per tile: rebuilding it or walking it every frame
// takes no allocation per entry.
class TileKeyMap {
public:
    using key_type = int;
    using mapped_type = BWAPI::TilePosition;
    using value_type = std::pair<int, BWAPI::TilePosition>;
    using size_type = std::size_t;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TileKeyMap::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        const_iterator() = default;
        reference operator*() const { return entry; }
        pointer operator->() const { return &entry; }
        const_iterator& operator++() {
            moveTo(owner->nextFrom(cell + 1));
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const {
            return cell == other.cell && owner == other.owner;
        }
        bool operator!=(const const_iterator& other) const { return !(*this == other); }

    private:
        friend class TileKeyMap;
        const_iterator(const TileKeyMap* owner, std::size_t cell) : owner(owner) { moveTo(cell); }
        void moveTo(std::size_t next) {
            cell = next;
            if (cell < owner->cells) entry = value_type(owner->keyOfCell(cell), owner->tileOfCell(cell));
        }

        const TileKeyMap* owner = nullptr;
        std::size_t cell = 0;
        value_type entry;
    };
    using iterator = const_iterator;

    // Spans nothing: every key is outside until span is called.
    TileKeyMap() = default;
    TileKeyMap(int left, int top, int width, int height) { span(left, top, width, height); }

    // Covers the rectangle of tiles [left, left + width) x [top, top + height),
    // empty. A rectangle off the map's corner or of negative size spans nothing.
    void span(int left, int top, int width, int height) {
        if (left < 0 || top < 0 || width < 0 || height < 0) left = top = width = height = 0;
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
        cells = std::size_t(width) * std::size_t(height);
        words.assign((cells + 63) / 64, 0);
        entries = 0;
    }

    // Empties the map; the rectangle stays.
    void clear() {
        std::fill(words.begin(), words.end(), 0);
        entries = 0;
    }

    size_type size() const { return entries; }
    bool empty() const { return entries == 0; }

    const_iterator begin() const { return const_iterator(this, nextFrom(0)); }
    const_iterator end() const { return const_iterator(this, cells); }

    size_type count(int key) const { return holds(cellOf(key)) ? 1 : 0; }
    // Whether the tile at (x, y) has an entry; tiles outside the rectangle never do.
    bool contains(int x, int y) const { return inSpan(x, y) && isSet(cellOfTile(x, y)); }
    const_iterator find(int key) const {
        const std::size_t cell = cellOf(key);
        return holds(cell) ? const_iterator(this, cell) : end();
    }

    // Only the key's own tile, inside the rectangle, can be entered; anything
    // else is refused: (end, false).
    std::pair<const_iterator, bool> emplace(int key, BWAPI::TilePosition tile) {
        const std::size_t cell = cellOf(key);
        if (cell >= cells || key != keyOf(tile.x(), tile.y())) return {end(), false};
        const bool added = !isSet(cell);
        if (added) set(cell);
        return {const_iterator(this, cell), added};
    }
    std::pair<const_iterator, bool> insert(const value_type& entry) {
        return emplace(entry.first, entry.second);
    }
    const_iterator insert(const_iterator, const value_type& entry) {
        return emplace(entry.first, entry.second).first;
    }

    size_type erase(int key) {
        const std::size_t cell = cellOf(key);
        return holds(cell) && unset(cell) ? 1 : 0;
    }
    // Takes every tile x0 <= x < x1, y0 <= y < y1 inside the rectangle off the map.
    void eraseRectangle(int x0, int y0, int x1, int y1) {
        x0 = std::max(x0, left_);
        y0 = std::max(y0, top_);
        x1 = std::min(x1, left_ + width_);
        y1 = std::min(y1, top_ + height_);
        for (int x = x0; x < x1; ++x)
            for (int y = y0; y < y1; ++y) unset(cellOfTile(x, y));
    }

    // Column by column: x in the high 16 bits, y in the low 16.
    static int keyOf(int x, int y) { return x * 65536 + y; }

    // The index of the lowest set bit of a non-zero word: one instruction
    // where the compiler offers it, else the portable search below.
    static std::size_t lowestSetBit(std::uint64_t bits) {
#if defined(__GNUC__) || defined(__clang__)
        return std::size_t(__builtin_ctzll(bits));
#else
        return lowestSetBitBySearch(bits);
#endif
    }
    // Halves the word until the bit is found: six steps for any word.
    static std::size_t lowestSetBitBySearch(std::uint64_t bits) {
        std::size_t index = 0;
        for (unsigned half = 32; half > 0; half >>= 1) {
            if ((bits & ((std::uint64_t(1) << half) - 1)) == 0) {
                bits >>= half;
                index += half;
            }
        }
        return index;
    }

private:
    // The cell of the key, or `cells` when the key lies outside the rectangle.
    std::size_t cellOf(int key) const {
        if (key < 0) return cells;
        const int x = key / 65536;
        const int y = key % 65536;
        return inSpan(x, y) ? cellOfTile(x, y) : cells;
    }
    bool inSpan(int x, int y) const {
        return x >= left_ && y >= top_ && x < left_ + width_ && y < top_ + height_;
    }
    // Column by column, so that cells ascend with keys.
    std::size_t cellOfTile(int x, int y) const {
        return std::size_t(x - left_) * std::size_t(height_) + std::size_t(y - top_);
    }
    int keyOfCell(std::size_t cell) const {
        const BWAPI::TilePosition tile = tileOfCell(cell);
        return keyOf(tile.x(), tile.y());
    }
    BWAPI::TilePosition tileOfCell(std::size_t cell) const {
        return BWAPI::TilePosition(left_ + int(cell / std::size_t(height_)),
                                   top_ + int(cell % std::size_t(height_)));
    }
    bool isSet(std::size_t cell) const { return (words[cell >> 6] >> (cell & 63)) & 1; }
    bool holds(std::size_t cell) const { return cell < cells && isSet(cell); }
    void set(std::size_t cell) {
        words[cell >> 6] |= std::uint64_t(1) << (cell & 63);
        ++entries;
    }
    // Whether the cell had an entry to take.
    bool unset(std::size_t cell) {
        if (!isSet(cell)) return false;
        words[cell >> 6] &= ~(std::uint64_t(1) << (cell & 63));
        --entries;
        return true;
    }
    // The first set cell at or after `from`, or `cells`.
    std::size_t nextFrom(std::size_t from) const {
        std::size_t word = from >> 6;
        if (word >= words.size()) return cells;
        std::uint64_t bits = words[word] & (~std::uint64_t(0) << (from & 63));
        while (bits == 0) {
            if (++word >= words.size()) return cells;
            bits = words[word];
        }
        return (word << 6) + lowestSetBit(bits);
    }

    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::size_t cells = 0;
    std::vector<std::uint64_t> words;
    std::size_t entries = 0;
};
