#pragma once
#include <string>

// The replay page's own form of a checked trace (see ViewerTrace), far
// smaller than the trace and quick to open: the page reads a few hundred
// kilobytes of index and decodes the frames it shows.
//
// Bytes: Magic, the index's length (4 bytes, little-endian), the index as
// JSON, the units' stream, the tasks' stream. The index holds the trace's
// header and result, the frame numbers, the charts' series per seat, each
// frame's offset in both streams, the distinct task rows, and the distinct
// text, chat and drawing lists (as JSON text) with each frame's choice.
//
// Both streams are unsigned LEB128 numbers; signed values are zigzagged.
// A frame's units are either all of them (kind 1: count, then every row's
// columns) or what changed since the frame before (kind 0: the ids gone; the
// rows changed as id, a mask of the changed columns and their differences;
// the rows come into sight, whole). Every KeyEvery-th frame is whole, and
// so is any frame whose order of rows a change list cannot reproduce.
// A frame's tasks: 0 when it holds no list of seats, else the seat count + 1
// and per seat 0 (no tasks) or the row count + 1 and the rows' indices.
class ReplayPack {
public:
    static constexpr char Magic[] = "quorbital-replay-1\n";
    static constexpr int KeyEvery = 32;

    // False with one line in `error` when a frame holds what the page
    // cannot draw (a unit row of other than whole numbers, frames out of order).
    static bool pack(const std::string& trace, std::string& bytes, std::string& error);
};
