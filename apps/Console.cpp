#include "Console.h"

#include <cstdio>
#include <map>

#include "engine/MessageText.h"

std::string Console::gameTime(int frame) {
    int seconds = frame / 24;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", seconds / 60, seconds % 60);
    return buffer;
}

void Console::clearProgress() {
    if (!progressShown) return;
    status << "\r\033[K" << std::flush;
    progressShown = false;
}

void Console::line(int frame, const std::string& text) {
    clearProgress();
    // A game line may carry what a player typed: its control bytes are
    // shown, not obeyed, so no line can rewrite the terminal.
    out << "[" << gameTime(frame) << "] " << sim::escapedText(text) << "\n" << std::flush;
}

// What the player's army cost: the price of its finished fighting units.
int Console::armyValue(const sim::Engine& engine, int player) {
    int value = 0;
    for (const auto& u : engine.units())
        if (u->alive && u->owner == player && u->completed && !u->type.isBuilding() && !u->type.isWorker())
            value += u->type.mineralPrice() + u->type.gasPrice();
    return value;
}

void Console::progress(const sim::Engine& engine) {
    if (!showProgress) return;
    status << "\r\033[Kframe " << engine.frame() << "  " << gameTime(engine.frame());
    for (int player : {0, 1}) {
        const sim::SimPlayer& p = engine.player(player);
        status << (player == 0 ? "  " : "  |  ") << p.name << ": supply " << p.supplyUsed / 2 << "/"
               << p.supplyTotal / 2 << ", minerals " << p.minerals << ", army " << armyValue(engine, player);
    }
    status << std::flush;
    progressShown = true;
}

namespace {

// "3 Terran Marine, 1 Terran SCV", or "none".
std::string countsByType(const std::map<std::string, int>& counts) {
    std::string text;
    for (const auto& [type, n] : counts) text += (text.empty() ? "" : ", ") + std::to_string(n) + " " + type;
    return text.empty() ? "none" : text;
}

std::string researchOf(const SeatRecord& s) {
    std::string text;
    for (const std::string& tech : s.researched) text += (text.empty() ? "" : ", ") + tech;
    for (const auto& [upgrade, level] : s.upgrades)
        text += (text.empty() ? "" : ", ") + upgrade + " " + std::to_string(level);
    return text.empty() ? "none" : text;
}

}  // namespace

void Console::summary(const MatchRecord& r) {
    clearProgress();
    out << "Result: " << r.result << " (" << r.reason << ") on " << r.map << " after " << r.frames
        << " frames (" << gameTime(r.frames) << " game time), seed " << r.seed;
    if (r.chaos) out << ", chaos " << r.chaosSeed;
    out << "\n";
    for (const SeatRecord& s : r.players) {
        out << "  " << s.name << " (" << s.ai << "): gathered " << s.mineralsGathered << " minerals and "
            << s.gasGathered << " gas\n"
            << "    produced: " << countsByType(s.produced) << "\n"
            << "    lost: " << countsByType(s.lost) << "\n"
            << "    killed: " << countsByType(s.killed) << "\n"
            << "    research: " << researchOf(s) << "\n";
    }
    const FrameTimeSummary& t = r.botFrameMs;
    char buffer[300];
    std::snprintf(buffer, sizeof buffer,
                  "  bot frame time: mean %.3f ms, p50 %.3f ms, p99 %.3f ms, max %.3f ms; frames over 55 ms: %d, "
                  "over 1 s: %d, over 10 s: %d; onStart %.3f ms\n  engine: %.0f frames per second\n",
                  t.mean, t.p50, t.p99, t.max, t.over55ms, t.over1s, t.over10s, t.onStart, r.simFramesPerSecond);
    out << buffer << std::flush;
}
