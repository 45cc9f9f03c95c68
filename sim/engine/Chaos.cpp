#include "engine/Chaos.h"

#include "engine/Engine.h"

namespace sim {

using namespace BWAPI;

namespace {

// Keeps the chaos sequence apart from a match sequence of the same seed.
constexpr std::uint64_t ChaosSalt = 0x6368616f73ull;

// A block of text several kilobytes long, with format directives strewn in.
std::string longText() {
    std::string text;
    while (text.size() < 6000) text += "%s%n%d chaos ";
    return text;
}

// Bytes that are no UTF-8: a lone continuation byte, a cut-off sequence,
// an overlong form and bytes that never occur.
const char InvalidUtf8[] = "\x80 \xc3 \xe2\x82 \xc0\xaf \xfe\xff end";

}  // namespace

Chaos::Chaos(Engine& engine, std::uint64_t seed) : engine(engine), random(seed ^ ChaosSalt) {
    nextKill = nextAfter(KillGap, KillSpread);
    nextHandOver = nextAfter(HandOverGap, HandOverSpread);
    nextPause = nextAfter(PauseGap, PauseSpread);
    nextChat = nextAfter(ChatGap, ChatSpread);
}

const std::vector<std::string>& Chaos::chatLines() {
    static const std::vector<std::string> lines = {
        "%s%s%s%s%s%s%s%s",
        "%n%n%n%n",
        "%d %x %p %f %c %1000000d %.99999s %",
        longText(),
        "bell\a backspace\b\b tab\t cr\r escape \x1b[2J\x1b[31m del\x7f end",
        std::string("a NUL \0 inside", 14),
        InvalidUtf8,
        "",
        "/show tasks",
        "/show agents",
    };
    return lines;
}

int Chaos::nextAfter(int gap, int spread) {
    return engine.frame() + gap + int(random.below(unsigned(spread) + 1));
}

Error Chaos::refusal(const UnitCommand&) {
    if (random.below(RefusalShare) != 0) return Errors::None;
    ++counts.refusedOrders;
    // Reasons the real host gives for an order it cannot carry out at the moment.
    return random.below(2) == 0 ? Errors::Unit_Busy : Errors::Incompatible_State;
}

void Chaos::act() {
    pauseOrResume();
    if (engine.isPaused()) return;
    const int frame = engine.frame();
    if (frame >= nextKill) {
        killSomeUnit();
        nextKill = nextAfter(KillGap, KillSpread);
    }
    if (frame >= nextHandOver) {
        handOverSomeUnit();
        nextHandOver = nextAfter(HandOverGap, HandOverSpread);
    }
    if (frame >= nextChat) {
        typeChat();
        nextChat = nextAfter(ChatGap, ChatSpread);
    }
}

// The chaos ends only the pauses it began; a pause a player asked for
// stays for the player to end, and a player may end the chaos's early.
void Chaos::pauseOrResume() {
    if (pauseLeft > 0) {
        if (!engine.isPaused() || --pauseLeft == 0) {
            pauseLeft = 0;
            engine.setPaused(false);
        }
        return;
    }
    if (engine.isPaused() || engine.frame() < nextPause) return;
    engine.setPaused(true);
    pauseLeft = ShortestPause + int(random.below(unsigned(LongestPause - ShortestPause) + 1));
    ++counts.pauses;
    nextPause = nextAfter(PauseGap, PauseSpread);
}

template <class Keep>
std::vector<SimUnit*> Chaos::candidates(Keep keep) const {
    std::vector<SimUnit*> found;
    for (const auto& u : engine.units())
        if (u->alive && u->owner >= 0 && u->owner < engine.neutralPlayer() && !u->type.isSpell() && keep(*u))
            found.push_back(u.get());
    return found;
}

// Any mortal unit of a seated player but one riding in a transport or the
// player's last building (the chaos decides no match by itself), through
// the game's own death, so that every event and what hangs on the unit follow.
void Chaos::killSomeUnit() {
    std::vector<int> buildings(size_t(engine.neutralPlayer()), 0);
    for (const auto& u : engine.units())
        if (u->alive && u->owner >= 0 && u->owner < engine.neutralPlayer() && u->type.isBuilding())
            ++buildings[size_t(u->owner)];
    std::vector<SimUnit*> units = candidates([&](const SimUnit& u) {
        return !u.invincible && !u.isLoaded() && !(u.type.isBuilding() && buildings[size_t(u.owner)] <= 1);
    });
    if (units.empty()) return;
    SimUnit& victim = *units[random.below(unsigned(units.size()))];
    engine.mechanics().combat().destroy(victim, nullptr);
    ++counts.kills;
}

// A finished unit that is not a building and holds nothing else in place:
// no cargo, no ride, no structure under its hands, no mine in the ground.
void Chaos::handOverSomeUnit() {
    const int seats = engine.neutralPlayer();
    if (seats < 2) return;
    std::vector<SimUnit*> units = candidates([](const SimUnit& u) {
        return u.completed && !u.type.isBuilding() && !u.isLoaded() && u.loadedUnits.empty() && !u.burrowed &&
               !u.constructing && u.buildUnit < 0 && !u.morphing;
    });
    if (units.empty()) return;
    SimUnit& unit = *units[random.below(unsigned(units.size()))];
    const int from = unit.owner;
    const int to = (from + 1) % seats;
    // The unit drops what it was doing, as a unit taken over does.
    engine.mechanics().order(unit, UnitCommand(nullptr, UnitCommandTypes::Stop));
    engine.changeOwner(unit, to);
    engine.recountSupply(from);
    engine.recountSupply(to);
    ++counts.handOvers;
}

void Chaos::typeChat() {
    const std::vector<std::string>& lines = chatLines();
    const std::string& line = lines[random.below(unsigned(lines.size()))];
    for (int p = 0; p < engine.neutralPlayer(); ++p) engine.typeText(p, line);
    ++counts.chatLines;
}

}  // namespace sim
