#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "logging/Timer.h"

class AiLogger;

// Keeps one Timer per label and, when destroyed, reports through the logger
// the longest span each label ever took.
class Profiler {
public:
    // The logger is not owned; without one the report is skipped.
    explicit Profiler(AiLogger* logger);
    ~Profiler();
    Profiler(const Profiler&) = delete;
    Profiler& operator=(const Profiler&) = delete;

    // Starts the label's timer, creating it on first use. The caller stops
    // the returned timer when the labelled work is done.
    Timer* startTimer(const std::string& label);
    // The same for a literal label, without building a string each frame.
    Timer* startTimer(const char* label);

    // The label's timer, or null when the label was never started.
    const Timer* findTimer(const std::string& label) const;

    // "label - longest timespan: 12.000 milliseconds"
    static std::string reportLine(const std::string& label, const Timer& timer);

private:
    template <class Label>
    Timer* start(const Label& label);

    AiLogger* logger;
    // std::string compares byte-wise, so the report lists capitals first;
    // the transparent order finds a literal label without copying it.
    std::map<std::string, std::unique_ptr<Timer>, std::less<>> timers;
};
