#include "logging/Profiler.h"

#include <cstdio>

#include "logging/AiLogger.h"

Profiler::Profiler(AiLogger* logger) : logger(logger) {}

Profiler::~Profiler() {
    for (const auto& [label, timer] : timers)
        if (logger) logger->log(reportLine(label, *timer));
    timers.clear();
}

template <class Label>
Timer* Profiler::start(const Label& label) {
    auto found = timers.find(label);
    if (found == timers.end()) found = timers.emplace(label, std::make_unique<Timer>()).first;
    found->second->startAt(Timer::clockTicks());
    return found->second.get();
}

Timer* Profiler::startTimer(const std::string& label) { return start(label); }

Timer* Profiler::startTimer(const char* label) { return start(label); }

const Timer* Profiler::findTimer(const std::string& label) const {
    auto found = timers.find(label);
    return found == timers.end() ? nullptr : found->second.get();
}

std::string Profiler::reportLine(const std::string& label, const Timer& timer) {
    char line[100];
    std::snprintf(line, sizeof line, "%s - longest timespan: %.03f milliseconds", label.c_str(),
                  Timer::ticksToMilliseconds(timer.longest));
    return line;
}
