#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "MatchOptions.h"
#include "MatchRecord.h"
#include "Seat.h"
#include "engine/Engine.h"
#include "map/MapLoadResult.h"

// One match of `quorbital play`: the map, the two seats, the frame loop and
// the record it leaves.
class Trace;

class Match {
public:
    explicit Match(MatchOptions options);
    ~Match();

    // Loads the map and seats the players; false, with one line saying why,
    // when an option names something that does not exist.
    bool prepare(std::string& error);
    // Plays to a result or to the frame limit. Printed and chat lines reach
    // the listener as they happen; progress is called every game second.
    using LineListener = std::function<void(int frame, const std::string& line)>;
    using ProgressListener = std::function<void(const sim::Engine& engine)>;
    MatchRecord play(const LineListener& lines, const ProgressListener& progress);

    // The map a match would be played on (empty: the default one), or why
    // no match can be played on it.
    static sim::MapLoadResult loadMap(const std::string& map);

    sim::Engine& engine() { return *host; }
    const sim::Engine& engine() const { return *host; }
    // Who plays the seat: "quorbital", "idle", ...
    const std::string& seatAi(int player) const { return seats[size_t(player)].ai; }
    // The seat's tasks as its module library reports them; false for a seat
    // whose module keeps none (the scripted players).
    bool seatTasks(int player, std::string& json);
    // Traces the match as it is played; the caller keeps the trace.
    void setTrace(Trace* trace) { tracer = trace; }
    const MatchOptions& options() const { return settings; }
    // The files the match reads, once prepared: the map and any module library.
    const std::vector<std::string>& inputFiles() const { return inputs; }

private:
    bool seat(int player, const std::string& ai, std::string& error);
    void typeChatFor(int frame);
    MatchRecord record(double engineSeconds) const;
    SeatRecord seatRecord(int player) const;
    std::string decideResult(std::string& reason) const;

    MatchOptions settings;
    std::unique_ptr<sim::Engine> host;
    std::vector<Seat> seats;
    int framesPlayed = 0;
    int chatTypedFor = -1;   // the frame whose --chat lines were last typed
    std::vector<std::string> inputs;
    Trace* tracer = nullptr;
};
