#include "Match.h"

#include <algorithm>

#include "SeatChoice.h"
#include "Trace.h"
#include "engine/MessageText.h"
#include "map/MapCatalog.h"
#include "opponents/OpponentCatalog.h"
#include "views/GameView.h"

using namespace BWAPI;

Match::Match(MatchOptions options) : settings(std::move(options)) {}

// The seats' modules go first: they still point into the engine's views.
Match::~Match() { seats.clear(); }

bool Match::prepare(std::string& error) {
    for (const std::string& ai : {settings.bot, settings.opponent}) {
        error = SeatChoice::problem(ai);
        if (!error.empty()) return false;
    }
    if (settings.maxFrames <= 0) {
        error = "--max-frames must be a positive number of frames";
        return false;
    }
    sim::MapLoadResult loaded = loadMap(settings.map);
    if (!loaded.ok) {
        error = loaded.error;
        return false;
    }
    std::vector<sim::PlayerSetup> players = {
        {SeatChoice::displayName(settings.bot), Races::Terran},
        {SeatChoice::displayName(settings.opponent), Races::Terran}};
    if (players[0].name == players[1].name) players[1].name += " 2";
    inputs.push_back(loaded.map.fileName);
    host = std::make_unique<sim::Engine>(std::move(loaded.map), players);
    host->setUpMeleeStart(settings.seed);
    if (settings.chaos) host->enableChaos(settings.chaosSeed);
    seats.resize(2);
    return seat(0, settings.bot, error) && seat(1, settings.opponent, error);
}

sim::MapLoadResult Match::loadMap(const std::string& map) {
    sim::MapLoadResult loaded = sim::MapCatalog::resolve(map.empty() ? sim::MapCatalog::defaultMapName() : map);
    if (loaded.ok && loaded.map.startLocations.size() < 2) {
        loaded.ok = false;
        loaded.error = loaded.map.fileName + ": a match needs a map with at least 2 start locations";
    }
    return loaded;
}

bool Match::seat(int player, const std::string& ai, std::string& error) {
    Seat& s = seats[size_t(player)];
    s.ai = ai;
    std::string path = SeatChoice::libraryFor(ai, settings.modulePath);
    if (!path.empty()) {
        inputs.push_back(path);
        s.library = ModuleLibrary::load(path, error);
        if (!s.library) return false;
        if (!s.library->createModule(&host->view(player))) {
            error = path + ": newAIModule returned no module";
            return false;
        }
    } else {
        s.scripted = sim::OpponentCatalog::create(ai, host->view(player));
    }
    s.timed = std::make_unique<TimedModule>(*s.module());
    host->attachModule(player, s.timed.get());
    return true;
}

bool Match::seatTasks(int player, std::string& json) {
    const Seat& s = seats[size_t(player)];
    if (!s.library) return false;
    // Not the bot's game time: the report stays out of its frame times.
    TimedModule::setInsideModule(true);
    bool reported = s.library->tasks(json);
    TimedModule::setInsideModule(false);
    return reported;
}

// A paused game asks for the same frame again: its lines are typed once.
void Match::typeChatFor(int frame) {
    if (frame == chatTypedFor) return;
    chatTypedFor = frame;
    for (const auto& [at, text] : settings.chat)
        if (at == frame) host->typeText(0, text);
}

MatchRecord Match::play(const LineListener& lines, const ProgressListener& progress) {
    host->setTextListener([&](const sim::TextRecord& r, bool chat) {
        if (!chat && r.player != 0) return;  // only the first seat's screen is shown
        lines(r.frame, chat ? host->player(r.player).name + ": " + r.text : r.text);
    });
    auto start = std::chrono::steady_clock::now();
    while (!host->isOver() && framesPlayed < settings.maxFrames) {
        typeChatFor(host->hasStarted() ? host->frame() + 1 : 0);
        host->advance();
        ++framesPlayed;
        if (tracer) tracer->afterFrame(*this);
        if (progress && host->frame() % 24 == 0) progress(*host);
    }
    // Before the modules' onEnd: the bot lets its tasks go there.
    if (tracer) tracer->lastFrame(*this);
    host->end();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The engine's own time: the modules' and the trace's are taken out.
    double elsewhere = tracer ? tracer->secondsSpent() : 0;
    for (const Seat& s : seats) elsewhere += double(s.timed->totalNanoseconds()) / 1e9;
    host->setTextListener(nullptr);
    return record(std::max(seconds - elsewhere, 1e-9));
}

std::string Match::decideResult(std::string& reason) const {
    const sim::SimPlayer& bot = host->player(0);
    const sim::SimPlayer& other = host->player(1);
    // Both sides lost their last building in the same frame: nobody won.
    if (bot.defeated && other.defeated && !bot.left && !other.left) {
        reason = "all buildings of both sides destroyed";
        return "draw";
    }
    if (bot.victorious) {
        reason = other.left ? "the opponent left the game" : "all enemy buildings destroyed";
        return "win";
    }
    if (bot.defeated) {
        reason = bot.left ? "left the game" : "all own buildings destroyed";
        return "loss";
    }
    reason = "frame limit reached";
    return "draw";
}

SeatRecord Match::seatRecord(int player) const {
    const sim::SimPlayer& p = host->player(player);
    SeatRecord r;
    r.name = p.name;
    r.ai = seats[size_t(player)].ai;
    r.race = p.race.getName();
    r.mineralsGathered = p.gatheredMinerals;
    r.gasGathered = p.gatheredGas;
    for (const auto& [type, n] : p.producedUnits) r.produced[type.getName()] = n;
    for (const auto& [type, n] : p.deadUnits) r.lost[type.getName()] = n;
    for (const auto& [type, n] : p.killedUnits) r.killed[type.getName()] = n;
    for (TechType t : p.researched)
        if (!sim::Engine::startingTechs().count(t)) r.researched.push_back(t.getName());
    for (const auto& [upgrade, level] : p.upgradeLevels)
        if (level > 0) r.upgrades[upgrade.getName()] = level;
    return r;
}

MatchRecord Match::record(double engineSeconds) const {
    MatchRecord r;
    r.map = host->map().name;
    r.seed = settings.seed;
    r.chaos = settings.chaos;
    r.chaosSeed = settings.chaosSeed;
    r.frames = framesPlayed;
    r.result = decideResult(r.reason);
    for (int p = 0; p < 2; ++p) r.players.push_back(seatRecord(p));
    const FrameTimes& times = seats[0].timed->frameTimes();
    r.botFrameMs = {times.meanMs(),        times.quantileMs(0.5),  times.quantileMs(0.99), times.maxMs(),
                    times.framesOver(55),  times.framesOver(1000), times.framesOver(10000),
                    double(seats[0].timed->onStartNanoseconds()) / 1e6};
    r.simFramesPerSecond = double(framesPlayed) / engineSeconds;
    return r;
}
