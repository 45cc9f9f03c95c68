/*
 * Runs one match frame by frame: advance() steps the rules, refreshes sight, turns what happened
 * to units into events for the players concerned, and then calls the attached modules. Creating,
 * killing, morphing or handing over a unit only notes a happening; trackAccessibility() later
 * decides who hears of it and deliverEvents() passes it on. A unit's id is its index in the unit
 * list, which the sight shares and known-state tables follow, so dead units keep their place.
 * Per-player tables are indexed by player id, with neutral last, so loops that stop at
 * neutralPlayer() cover the real players.
 */
#include "Engine.h"

#include <algorithm>
#include <cstdio>

#include "engine/Chaos.h"
#include "engine/CommandRules.h"
#include "engine/SeedSequence.h"
#include "mechanics/DetectionRange.h"
#include "mechanics/UpgradeEffects.h"
#include "views/GameView.h"

namespace sim {

using namespace BWAPI;

namespace {

// Bit flags for one player's knowledge of one unit: 0 is unknown, 1 is accessible but unseen (as
// with complete information), 3 is accessible and visible. A visible unit is accessible too, so 2
// alone does not occur.
constexpr int KnownAccessible = 1;
constexpr int KnownVisible = 2;
constexpr int MineralFieldAmount = 1500;
constexpr int GeyserAmount = 5000;
constexpr int StartingMinerals = 50;
constexpr int StartingWorkers = 4;
constexpr int StartingEnergy = 50;    // energy of a new spellcaster or Comsat
constexpr int SupplyCap = 400;        // 200 in the game's own count, doubled

const Color PlayerColors[] = {Colors::Red, Colors::Blue, Colors::Teal, Colors::Purple,
                              Colors::Orange, Colors::Brown, Colors::White, Colors::Yellow};

Order idleOrder(UnitType type) {
    return type.isBuilding() || type.isResourceContainer() ? Orders::Nothing : Orders::PlayerGuard;
}

}  // namespace

// The map is moved into its member first and the terrain is built from that member, which relies
// on mapData being declared before ground in the class.
Engine::Engine(MapData map, const std::vector<PlayerSetup>& setups)
    : mapData(std::move(map)), ground(mapData) {
    seatPlayers(setups);
    // Players must be seated before this loop, since it makes one entry per player, neutral
    // included. That lets a player id index any of these tables directly.
    for (size_t i = 0; i < players.size(); ++i) {
        visions.emplace_back(mapData.width, mapData.height);
        fullVision.push_back(false);
        completeInformation.push_back(0);
        views.push_back(std::make_unique<GameView>(*this, int(i)));
        modules.push_back(nullptr);
        pendingEvents.emplace_back();
        knownState.emplace_back();
        drawingLists.emplace_back();
    }
}

// Defined here, where GameView and Chaos are complete types, because the header only declares them
// and the unique_ptr members need the full types to delete them.
Engine::~Engine() = default;

// Ids and forces follow the order of the setups: two setups give players 0 and 1 in "Force 1" and
// "Force 2", then neutral as player 2. Colours wrap round after eight, so a ninth player gets the
// first colour again.
void Engine::seatPlayers(const std::vector<PlayerSetup>& setups) {
    for (size_t i = 0; i < setups.size(); ++i) {
        SimPlayer p;
        p.id = int(i);
        p.name = setups[i].name;
        p.race = setups[i].race;
        p.force = int(i);
        p.color = PlayerColors[i % (sizeof PlayerColors / sizeof PlayerColors[0])];
        p.researched = startingTechs();
        players.push_back(p);
        forceList.push_back(SimForce{int(i), "Force " + std::to_string(i + 1), {int(i)}});
    }
    // Neutral must be seated last, because neutralPlayer() is computed as the last index.
    SimPlayer neutral;
    neutral.id = int(players.size());
    neutral.name = "Neutral";
    neutral.race = Races::None;
    neutral.neutral = true;
    neutral.force = int(forceList.size());
    neutral.color = Colors::Cyan;
    forceList.push_back(SimForce{neutral.force, "Neutral", {neutral.id}});
    players.push_back(neutral);
}

// A tech that nothing researches is known from the start, as in the game.
const std::set<TechType>& Engine::startingTechs() {
    // Built once on the first call and then shared by every match in the process.
    static const std::set<TechType> techs = [] {
        std::set<TechType> known;
        for (TechType t : TechTypes::allTechTypes())
            if (t != TechTypes::None && t != TechTypes::Unknown && t.whatResearches() == UnitTypes::None)
                known.insert(t);
        return known;
    }();
    return techs;
}

// Reads only the first player's list of allies; setAlliance() writes both lists, which keeps the
// answer the same from either side. Neutral is nobody's enemy, and no player is its own.
bool Engine::isEnemy(int a, int b) const {
    if (a == b || players[size_t(a)].neutral || players[size_t(b)].neutral) return false;
    return !players[size_t(a)].allies.count(b);
}

void Engine::setAlliance(int a, int b, bool allied) {
    if (allied) {
        players[size_t(a)].allies.insert(b);
        players[size_t(b)].allies.insert(a);
    } else {
        players[size_t(a)].allies.erase(b);
        players[size_t(b)].allies.erase(a);
    }
}

// Accessibility changes here without any unit changing, so the version is raised to make the views
// rebuild their sets.
void Engine::setCompleteInformation(int player, bool on) {
    completeInformation[size_t(player)] = on;
    touch();
}

void Engine::setFullVision(int player, bool on) {
    fullVision[size_t(player)] = on;
    visions[size_t(player)].revealAll(on);
    updateVision();
}

// --- Units ---

SimUnit& Engine::createUnit(int owner, UnitType type, Position centre) {
    auto unit = std::make_unique<SimUnit>();
    // The id has to be taken before the unit is appended, so that it equals the unit's index. The
    // list holds pointers, so the returned reference stays valid when later units make the list
    // grow.
    unit->id = int(unitList.size());
    unit->type = type;
    unit->owner = owner;
    unit->position = centre;
    unit->hitPoints = type.maxHitPoints();
    unit->shields = type.maxShields();
    // A maximum of 200 gives 50 at the start, a maximum below 50 gives that maximum, and a type
    // without energy gets 0.
    unit->energy = type.maxEnergy() > 0 ? std::min(StartingEnergy, type.maxEnergy()) : 0;
    unit->order = idleOrder(type);
    unit->cloaked = type.hasPermanentCloak();
    unit->initialType = type;
    unit->initialPosition = centre;
    unit->initialHitPoints = unit->hitPoints;
    unit->neutralAtStart = !started && owner == neutralPlayer();
    unitList.push_back(std::move(unit));
    // Every player's table grows together with the unit list, so trackAccessibility() can index it
    // by unit id. The 0 means that the player does not know the unit yet.
    for (auto& known : knownState) known.push_back(0);
    SimUnit& created = *unitList.back();
    countProduced(owner, type);
    recordHappening(EventType::UnitCreate, created);
    // A unit made during play that is complete when it appears (a trained
    // one) is also heard of as completed; a structure only when it is done.
    if (started) recordHappening(EventType::UnitComplete, created);
    touch();
    return created;
}

void Engine::createMapResources() {
    int neutral = neutralPlayer();
    for (const ResourceSpot& spot : mapData.minerals) {
        UnitType type = UnitTypes::Resource_Mineral_Field;
        // Map spots name the top left tile, while units are placed by their centre in pixels: 32
        // per tile plus 16 per tile of size. A mineral field, two tiles by one, at tile (10, 5)
        // lands at (352, 176).
        SimUnit& m = createUnit(neutral, type, Position(spot.tileX * 32 + type.tileWidth() * 16,
                                                        spot.tileY * 32 + type.tileHeight() * 16));
        // A spot whose amount is zero or negative gets the default amount.
        m.resources = m.initialResources = spot.amount > 0 ? spot.amount : MineralFieldAmount;
    }
    for (const ResourceSpot& spot : mapData.geysers) {
        UnitType type = UnitTypes::Resource_Vespene_Geyser;
        SimUnit& g = createUnit(neutral, type, Position(spot.tileX * 32 + type.tileWidth() * 16,
                                                        spot.tileY * 32 + type.tileHeight() * 16));
        g.resources = g.initialResources = spot.amount > 0 ? spot.amount : GeyserAmount;
    }
}

void Engine::setUpMeleeStart(unsigned seed) {
    // Which player gets which start location is the seed's choice.
    std::vector<int> order(mapData.startLocations.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    // The match draws on from the same sequence.
    matchRandom = SeedSequence(seed);
    // Shuffles from the back: each slot swaps with a random one at or before it. Four locations
    // take three draws, below 4, 3 and 2; none or one takes no draw. These draws come first in the
    // sequence, so changing their number shifts every later draw of the match.
    for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[matchRandom.below(unsigned(i))]);

    createMapResources();
    for (int p = 0; p < neutralPlayer(); ++p) {
        SimPlayer& player = players[size_t(p)];
        // Players beyond the number of start locations get no base, workers or minerals.
        if (size_t(p) >= order.size()) break;
        TilePosition start = mapData.startLocations[size_t(order[size_t(p)])];
        player.startLocation = start;
        player.minerals = StartingMinerals;
        UnitType depot = player.race.getCenter();
        UnitType worker = player.race.getWorker();
        SimUnit& base = createUnit(p, depot, Position(start.x() * 32 + depot.tileWidth() * 16,
                                                      start.y() * 32 + depot.tileHeight() * 16));
        // Workers stand in a row just below the depot, as the game lays them out.
        for (int i = 0; i < StartingWorkers; ++i) {
            // The first worker's left edge lines up with the depot's, and each next one stands its
            // width plus 2 pixels further right: a width of 23 gives offsets 0, 25, 50 and 75.
            int x = base.left() + worker.dimensionLeft() + i * (worker.width() + 2);
            int y = base.bottom() + 1 + worker.dimensionUp();
            // Walkability is asked in cells of 8 pixels, at the worker's centre. Each worker is
            // tested by itself, so one may stand above the depot while its neighbours stand below.
            if (!ground.isWalkable(x / 8, y / 8)) y = base.top() - 1 - worker.dimensionDown();
            createUnit(p, worker, Position(x, y));
        }
        recountSupply(p);
    }
    rules.matchRules().enableMeleeEnd();
    // Sight is worked out now, so that questions asked before the first frame already take the
    // opening's units into account.
    updateVision();
}

// Counts in the doubled units of SupplyCap: a Command Center provides 20 and four SCVs use 8. An
// unfinished unit already uses supply but provides none. The cap applies to the total only, and
// trainingUnderway must imply a queue that is not empty, since its front is read.
void Engine::recountSupply(int player) {
    SimPlayer& p = players[size_t(player)];
    int total = 0, used = 0;
    for (const auto& u : unitList) {
        if (!u->alive || u->owner != player) continue;
        if (u->completed) total += u->type.supplyProvided();
        used += u->type.supplyRequired();
        // Of a queue only the unit in training holds supply, as in the game.
        if (u->trainingUnderway) used += u->trainingQueue.front().supplyRequired();
    }
    p.supplyTotal = std::min(total, SupplyCap);
    p.supplyUsed = used;
}

void Engine::killUnit(SimUnit& unit) {
    // A second kill of the same unit does nothing, so its death is counted and reported once.
    if (!unit.alive) return;
    unit.alive = false;
    unit.hitPoints = 0;
    // A spell's end (a Scanner Sweep running out) is no loss.
    if (unit.owner >= 0 && !unit.type.isSpell()) players[size_t(unit.owner)].deadUnits[unit.type]++;
    recordHappening(EventType::UnitDestroy, unit);
    touch();
}

// Only the type changes here; hit points, shields and energy stay as they were. The morph counts
// as producing the new type, and the count of the old type is not taken back.
void Engine::morphUnit(SimUnit& unit, UnitType type) {
    unit.type = type;
    countProduced(unit.owner, type);
    recordHappening(EventType::UnitMorph, unit);
    touch();
}

void Engine::countProduced(int owner, UnitType type) {
    if (started && owner != neutralPlayer() && !type.isSpell()) players[size_t(owner)].producedUnits[type]++;
}

// The unit must be marked completed by the time trackAccessibility() runs, which drops the
// completion of an unfinished unit.
void Engine::noteCompleted(const SimUnit& unit) { recordHappening(EventType::UnitComplete, unit); }

// Sight follows at the next refreshSight(), which finds another owner in the stored share and
// moves the unit's discs to the new player's map.
void Engine::changeOwner(SimUnit& unit, int newOwner) {
    unit.owner = newOwner;
    recordHappening(EventType::UnitRenegade, unit);
    touch();
}

// --- What a player can know ---

bool Engine::isDetectedBy(int player, const SimUnit& u) const {
    // Being visible is the first condition, even for units that are not hidden. A hidden unit is
    // then detected if it belongs to the player or an ally, or if its 32 pixel tile is covered by
    // the player's detection.
    if (!isVisibleTo(player, u)) return false;
    if (!u.cloaked && !u.burrowed) return true;
    if (u.owner == player || players[size_t(player)].allies.count(u.owner)) return true;
    return visions[size_t(player)].isDetected(u.position.x() / 32, u.position.y() / 32);
}

void Engine::updateVision() {
    refreshSight();
    touch();
}

Engine::SightShare Engine::shareOf(const SimUnit& u) const {
    // The inactive default is the answer for units that give no sight: dead, loaded, ownerless or
    // neutral ones. Returning it makes refreshSight() take back what the unit gave before.
    SightShare share;
    if (!u.alive || u.isLoaded() || u.owner < 0 || players[size_t(u.owner)].neutral) return share;
    share.active = true;
    share.player = u.owner;
    share.position = u.position;
    share.sightRange = u.blind ? Abilities::BlindSightRange
                               : UpgradeEffects::sightRange(u.type, players[size_t(u.owner)].upgradeLevels);
    // An unfinished detector gives sight but no detection, and blindness also takes detection
    // away.
    share.detectionRange = UnitFacts::of(u.type).detector && u.completed && !u.blind ? detectionRange(u.type) : 0;
    return share;
}

// Takes back and adds anew the share of every unit whose share changed;
// true when some player's picture changed.
bool Engine::refreshSight() {
    if (sightShares.size() < unitList.size()) sightShares.resize(unitList.size());
    for (size_t i = 0; i < unitList.size(); ++i) {
        SightShare want = shareOf(*unitList[i]);
        SightShare& had = sightShares[i];
        // Two inactive shares compare equal whatever their other fields hold, so a long dead unit
        // costs just this comparison.
        if (want == had) continue;
        if (had.active && want.active && had.player == want.player) {
            // A unit that moved: only the rim of its discs changes.
            Vision& v = visions[size_t(want.player)];
            // The old disc must come from the stored share, because the unit itself already has
            // its new position.
            v.moveSight(had.position.x(), had.position.y(), had.sightRange, want.position.x(), want.position.y(),
                        want.sightRange);
            // A share marks no detection with 0, but a missing disc is passed on as -1. A detector
            // with range 224 that has just been finished passes -1 for the old side and 224 for
            // the new one.
            if (had.detectionRange > 0 || want.detectionRange > 0)
                v.moveDetection(had.position.x(), had.position.y(), had.detectionRange > 0 ? had.detectionRange : -1,
                                want.position.x(), want.position.y(),
                                want.detectionRange > 0 ? want.detectionRange : -1);
            had = want;
            continue;
        }
        // Reached when a unit appears, stops giving sight or changes owner. A change of owner goes
        // through both blocks: removed from one player's map, then added to the other's.
        if (had.active) {
            Vision& v = visions[size_t(had.player)];
            v.removeSight(had.position.x(), had.position.y(), had.sightRange);
            if (had.detectionRange > 0) v.removeDetection(had.position.x(), had.position.y(), had.detectionRange);
        }
        if (want.active) {
            Vision& v = visions[size_t(want.player)];
            v.addSight(want.position.x(), want.position.y(), want.sightRange);
            if (want.detectionRange > 0) v.addDetection(want.position.x(), want.position.y(), want.detectionRange);
        }
        had = want;
    }
    bool changed = false;
    // takeChanges() stands first so that it runs for every player; the other way round, the first
    // change found would skip the call for the rest.
    for (Vision& v : visions) changed = v.takeChanges() || changed;
    return changed;
}

// --- Orders ---

bool Engine::canIssue(int player, const UnitCommand& command) const {
    return check(player, command) == Errors::None;
}

// A kind of order that a test made the host refuse has no reason to give.
Error Engine::check(int player, const UnitCommand& command) const {
    if (refused.count(command.type)) return Errors::Unknown;
    return CommandRules(*this).check(player, command);
}

bool Engine::issue(int player, const UnitCommand& command) {
    OrderRecord record;
    record.frame = frameCount;
    record.player = player;
    record.unit = command.unit ? command.unit->getID() : -1;
    record.command = command.type;
    record.target = command.target ? command.target->getID() : -1;
    record.position = command.position;
    record.extra = command.extra;
    refusal = check(player, command);
    // The chaos is asked only about orders that the rules would accept, so a rule's own reason for
    // refusing is kept.
    if (refusal == Errors::None && hostility) refusal = hostility->refusal(command);
    record.accepted = refusal == Errors::None;
    // Logged after accepted is set, and refused orders are logged as well.
    if (loggingOrders) orderLog.push_back(record);
    if (record.accepted) {
        // The command must name an existing unit by now, because the lookup is used without a null
        // test.
        unit(record.unit)->lastAcceptedOrder = record;
        players[size_t(player)].acceptedOrders++;
        rules.order(*unit(record.unit), command);
    }
    return record.accepted;
}

void Engine::enableChaos(std::uint64_t seed) { hostility = std::make_unique<Chaos>(*this, seed); }

// --- Text and drawing ---

void Engine::recordText(std::vector<TextRecord>& log, int player, const std::string& text, bool chat) {
    TextRecord record{frameCount, player, text};
    // The listener comes before the log, since keeping the line moves the record away.
    if (textListener) textListener(record, chat);
    if (loggingText) log.push_back(std::move(record));
}

void Engine::print(int player, const std::string& text) { recordText(screenLog, player, text, false); }

void Engine::sendChat(int player, const std::string& text, bool alliesOnly) {
    recordText(chatLog, player, text, true);
    // The sender does not receive its own line. For allies only, it is the receiver's list that
    // must contain the sender.
    for (int p = 0; p < neutralPlayer(); ++p)
        if (p != player && (!alliesOnly || players[size_t(p)].allies.count(player)))
            queueEvent(p, Event{EventType::ReceiveText, -1, player, text, Positions::None});
}

void Engine::typeText(int player, const std::string& text) {
    queueEvent(player, Event{EventType::SendText, -1, player, text, Positions::None});
}

void Engine::draw(int player, const DrawRecord& drawing) { drawingLists[size_t(player)].push_back(drawing); }

// --- Modules and the match ---

GameView& Engine::view(int player) { return *views[size_t(player)]; }

void Engine::attachModule(int player, AIModule* module) { modules[size_t(player)] = module; }

void Engine::queueEvent(int player, Event event) {
    // Events for neutral or for an id out of range are dropped, so callers need not check.
    if (player >= 0 && player < neutralPlayer()) pendingEvents[size_t(player)].push_back(std::move(event));
}

void Engine::recordHappening(EventType type, const SimUnit& unit) {
    // Of this record trackAccessibility() uses the type and the unit id; owner and position are
    // read again from the unit when the events are made.
    happenings.push_back(Event{type, unit.id, unit.owner, std::string(), unit.position});
}

// The first call does not step the clock: it runs onStart and a frame at the starting count, 0
// unless set otherwise. The second call raises it to 1 before the rules step, so what they record
// carries the new frame number.
void Engine::advance() {
    if (over) return;
    // A paused game stands still; the modules still get their frame, so
    // that one of them can resume it.
    if (started && !paused) {
        ++frameCount;
        rules.step();
    }
    // Also acts while the game is paused, but not before the first frame.
    if (started && hostility) hostility->act();
    // The views' unit sets follow what each player can access: they are
    // rebuilt only when that changed for someone.
    refreshSight();
    // Must follow the sight refresh, whose result it reads, and come before the sets are
    // synchronised, which depends on the version raised here.
    if (trackAccessibility()) touch();
    // The sets are brought up to date here, between frames, and stand still
    // while the modules run: an order given while a module walks one must
    // not change it under its feet. What the orders change shows next frame.
    for (int p = 0; p < neutralPlayer(); ++p)
        if (modules[size_t(p)]) views[size_t(p)]->syncSets();
    modulesRunning = true;
    if (!started) {
        // Set before onStart runs, so a unit created from there already counts as made during
        // play.
        started = true;
        startModules();
    }
    // A module can end the match in its own turn, for instance by leaving; the players after it
    // then get no events or frame.
    for (int p = 0; p < neutralPlayer() && !over; ++p) {
        drawingLists[size_t(p)].clear();
        deliverEvents(p);
        if (modules[size_t(p)]) modules[size_t(p)]->onFrame();
    }
    modulesRunning = false;
}

void Engine::startModules() {
    for (int p = 0; p < neutralPlayer(); ++p)
        if (modules[size_t(p)]) modules[size_t(p)]->onStart();
}

// Turns what happened to units into each player's events: a player hears of a
// unit's birth, death, morph or new owner only when it can see the unit, and
// of units coming into or out of its sight. True when what some player can
// access or see of a unit changed.
bool Engine::trackAccessibility() {
    // Works in two passes for each player: first the happenings in their order, then a comparison
    // of every living unit with what was known at the last check.
    bool changed = false;
    for (int p = 0; p < neutralPlayer(); ++p) {
        std::vector<std::uint8_t>& known = knownState[size_t(p)];
        // Stores the new knowledge at once, so the second pass does not announce the same unit
        // again.
        auto reveal = [&](const SimUnit& u) {
            changed = true;
            bool visible = isVisibleTo(p, u);
            queueEvent(p, Event{EventType::UnitDiscover, u.id, u.owner, {}, u.position});
            if (visible) queueEvent(p, Event{EventType::UnitShow, u.id, u.owner, {}, u.position});
            known[size_t(u.id)] = std::uint8_t(KnownAccessible | (visible ? KnownVisible : 0));
        };
        for (const Event& h : happenings) {
            const SimUnit& u = *unitList[size_t(h.unit)];
            bool accessible = isAccessibleTo(p, u);
            if (h.type == EventType::UnitCreate) {
                // A unit created out of reach is not reported as created later; when it comes into
                // reach, the second pass reports a discovery, and a show if it is visible.
                if (!accessible) continue;
                queueEvent(p, Event{EventType::UnitCreate, u.id, u.owner, {}, u.position});
                reveal(u);
            } else if (h.type == EventType::UnitDestroy) {
                // A dying unit first leaves sight and reach, as the real host reports it.
                std::uint8_t was = known[size_t(u.id)];
                if (was & KnownVisible) queueEvent(p, Event{EventType::UnitHide, u.id, u.owner, {}, u.position});
                if (was & KnownAccessible) {
                    queueEvent(p, Event{EventType::UnitEvade, u.id, u.owner, {}, u.position});
                    queueEvent(p, Event{EventType::UnitDestroy, u.id, u.owner, {}, u.position});
                }
                changed = changed || known[size_t(u.id)] != 0;
                known[size_t(u.id)] = 0;
            } else if (h.type == EventType::UnitComplete) {
                // Heard once the unit is done, by a player who can access it.
                if (accessible && u.alive && u.completed)
                    queueEvent(p, Event{EventType::UnitComplete, u.id, u.owner, {}, u.position});
            } else {
                // A player who loses a unit to another hears of it even when
                // the unit leaves its sight with the change.
                bool knewIt = (known[size_t(u.id)] & KnownAccessible) != 0;
                if (accessible || (h.type == EventType::UnitRenegade && knewIt))
                    queueEvent(p, Event{h.type, u.id, u.owner, {}, u.position});
            }
        }
        for (const auto& unit : unitList) {
            const SimUnit& u = *unit;
            std::uint8_t was = known[size_t(u.id)];
            if (!u.alive) continue;
            bool accessible = isAccessibleTo(p, u);
            bool visible = accessible && isVisibleTo(p, u);
            // A newly accessible unit is handled by reveal() alone, since there is no earlier
            // state to compare for hiding or evading.
            if (accessible && !(was & KnownAccessible)) {
                reveal(u);
                continue;
            }
            // Going from 3 to 0 gives hide and then evade; from 3 to 1, as when complete
            // information remains, only hide; from 1 to 3 only show.
            if ((was & KnownVisible) && !visible)
                queueEvent(p, Event{EventType::UnitHide, u.id, u.owner, {}, u.position});
            if (!accessible && (was & KnownAccessible))
                queueEvent(p, Event{EventType::UnitEvade, u.id, u.owner, {}, u.position});
            if (visible && (was & KnownAccessible) && !(was & KnownVisible))
                queueEvent(p, Event{EventType::UnitShow, u.id, u.owner, {}, u.position});
            std::uint8_t now = std::uint8_t((accessible ? KnownAccessible : 0) | (visible ? KnownVisible : 0));
            changed = changed || now != was;
            known[size_t(u.id)] = now;
        }
    }
    // Cleared after the loop over players, because each of them needs the full list.
    happenings.clear();
    return changed;
}

void Engine::deliverEvents(int p) {
    AIModule* m = modules[size_t(p)];
    std::vector<Event> events;
    // Taking the list away first lets callbacks queue new events without disturbing this loop;
    // those wait for the next delivery.
    events.swap(pendingEvents[size_t(p)]);
    // The view hears the events even when the player has no module; the event listener does not.
    views[size_t(p)]->hearFrame(events);
    if (!m) return;
    GameView& v = *views[size_t(p)];
    for (const Event& e : events) {
        if (eventListener) eventListener(p, e);
        Unit* u = e.unit >= 0 ? v.unitHandle(e.unit) : nullptr;
        switch (e.type) {
            case EventType::SendText: m->onSendText(e.text); break;
            case EventType::ReceiveText: m->onReceiveText(v.playerHandle(e.player), e.text); break;
            case EventType::PlayerLeft: m->onPlayerLeft(v.playerHandle(e.player)); break;
            case EventType::NukeDetect: m->onNukeDetect(e.position); break;
            case EventType::UnitDiscover: m->onUnitDiscover(u); break;
            case EventType::UnitEvade: m->onUnitEvade(u); break;
            case EventType::UnitShow: m->onUnitShow(u); break;
            case EventType::UnitHide: m->onUnitHide(u); break;
            case EventType::UnitCreate: m->onUnitCreate(u); break;
            case EventType::UnitDestroy: m->onUnitDestroy(u); break;
            case EventType::UnitMorph: m->onUnitMorph(u); break;
            case EventType::UnitRenegade: m->onUnitRenegade(u); break;
            case EventType::UnitComplete: m->onUnitComplete(u); break;
            case EventType::SaveGame: m->onSaveGame(e.text); break;
            default: break;  // the match's start, frames and end have calls of their own
        }
        // Once a callback has ended the match, the rest of this player's events are dropped.
        if (over) break;
    }
}

void Engine::leaveGame(int player) {
    SimPlayer& p = players[size_t(player)];
    if (p.left) return;
    p.left = true;
    // Marking the player as defeated is what takes it out of the count in decideByLeaving().
    p.defeated = true;
    for (int other = 0; other < neutralPlayer(); ++other)
        if (other != player) queueEvent(other, Event{EventType::PlayerLeft, -1, player, {}, Positions::None});
    decideByLeaving();
}

// The match is over once the players still in it are all allies.
void Engine::decideByLeaving() {
    std::vector<int> remaining;
    for (int p = 0; p < neutralPlayer(); ++p)
        if (!players[size_t(p)].defeated) remaining.push_back(p);
    // One player left is not its own enemy and so wins; two allies left win together. With nobody
    // left the match ends without a winner.
    for (int a : remaining)
        for (int b : remaining)
            if (isEnemy(a, b)) return;
    for (int p : remaining) players[size_t(p)].victorious = true;
    over = true;
}

void Engine::end() {
    // A separate flag is needed because over may already be set by decideByLeaving(), which does
    // not call onEnd. It is set before the callbacks, so a module that calls end() again does not
    // cause a second round.
    if (ended) return;
    over = true;
    ended = true;
    for (int p = 0; p < neutralPlayer(); ++p)
        if (modules[size_t(p)]) modules[size_t(p)]->onEnd(players[size_t(p)].victorious);
}

}  // namespace sim
