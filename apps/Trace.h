#pragma once
#include <initializer_list>
#include <string>

#include "MatchRecord.h"

class Match;
class RecordFile;

// `quorbital play --trace`: the match as JSON lines for a replay viewer. A
// header (map, players, name tables), then every `every`-th frame and the
// last one (units each side sees, resources, the bots' tasks, screen text,
// chat and drawings), then the result. sim/README.md documents every field.
// Lines are gathered and written in large pieces; the first write error
// stops the trace and is reported by finish.
class Trace {
public:
    static constexpr int FormatVersion = 1;

    Trace(RecordFile& file, int every);

    void start(Match& match);
    // After each frame: traces it when it falls on the interval.
    void afterFrame(Match& match) {
        if (frameOf(match) % every == 0) traceFrame(match);
    }
    // After the match's last frame, before its end: traces it if not yet done.
    void lastFrame(Match& match) { traceFrame(match); }
    // The result line, then the file goes in place. False with one line in
    // `error` when anything could not be written.
    bool finish(const MatchRecord& record, std::string& error);
    // Time spent tracing frames, which the engine's speed leaves out.
    double secondsSpent() const { return spent; }

private:
    static int frameOf(const Match& match);
    void traceFrame(Match& match);
    void appendResources(const Match& match);
    void appendUnits(const Match& match);
    void appendTasks(Match& match);
    void appendText(Match& match);
    void appendDrawings(const Match& match);
    void appendNumber(long long value);
    // The values with commas between them.
    void appendNumbers(std::initializer_list<int> values);
    void write(bool force);

    RecordFile& file;
    int every;
    std::string buffer;
    std::string error;
    int tracedFrame = -1;
    std::string tasks;
    double spent = 0;
};
