#pragma once
#include <ostream>
#include <string>

#include "MatchRecord.h"
#include "engine/Engine.h"

// What `quorbital play` shows a person: the game's lines with their game
// time, a progress line on a terminal (frame, game clock, and each side's
// supply, minerals and army value), and a closing summary.
class Console {
public:
    Console(std::ostream& out, std::ostream& status, bool showProgress)
        : out(out), status(status), showProgress(showProgress) {}

    static std::string gameTime(int frame);  // "mm:ss", 24 frames a second
    void line(int frame, const std::string& text);
    void progress(const sim::Engine& engine);
    void summary(const MatchRecord& record);

private:
    void clearProgress();
    static int armyValue(const sim::Engine& engine, int player);

    std::ostream& out;
    std::ostream& status;
    bool showProgress;
    bool progressShown = false;
};
