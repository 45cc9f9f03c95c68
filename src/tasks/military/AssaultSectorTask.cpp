#include "tasks/military/AssaultSectorTask.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "agents/Agent.h"
#include "agents/AgentType.h"
#include "compat/Portability.h"
#include "market/TaskType.h"
#include "tasks/military/SquadTactics.h"
#include "world/Environment.h"
#include "world/MapSector.h"
#include "world/UnitValues.h"

using namespace BWAPI;

typedef std::vector<MapSector*> SectorList;

namespace {

const int MaxAssaultsPerSector = 2;
// Members the group needs before it weighs the enemy.
const unsigned int GroupToWeigh = 15;
// Fighters an attack leaves at home.
const int HomeGuard = 15;
// Marines for each Medic.
const int MarinesPerMedic = 8;
const int LeaderElectionFrames = 200;
const double Superiority = 1.5;
// How often an empty group looks again whether anybody could join it.
const int ServableCheckFrames = 50;

std::string sectorName(const MapSector* sector) {
    char text[32];
    portable::formatText(text, sizeof text, "%d,%d", sector->topLeft.x() / 10, sector->topLeft.y() / 10);
    return text;
}

// Sectors with fewer assaults first, then the more dangerous.
struct AssaultOrder {
    bool operator()(const MapSector* a, const MapSector* b) const {
        if (a->assaultCount != b->assaultCount) return a->assaultCount < b->assaultCount;
        return a->danger > b->danger;
    }
};

}  // namespace

const int AssaultSectorTask::MaxAssaults;
const int AssaultSectorTask::MaxGroup;

AssaultSectorTask::AssaultSectorTask(MapSector* sector, Environment* environment)
    : Task("Assault ", true, 100, environment),
      sector(sector),
      assaultIndex(sector->assaultCount),
      attackReady(false),
      wanted(0),
      engageRadius(0),
      gatherPoint(Positions::None),
      ownAntiAir(0),
      ownAntiGround(0),
      enemyAirHitPoints(0),
      enemyGroundHitPoints(0),
      enemyAntiAir(0),
      enemyAntiGround(0),
      ownAirHitPoints(0),
      ownGroundHitPoints(0),
      target(NULL),
      leader(NULL),
      servable(true) {
    types.insert(TaskType::AssaultSector);
    name += sectorName(sector);
    sector->assaultCount += 1;
    period = 50;
}

AssaultSectorTask::~AssaultSectorTask() { sector->assaultCount -= 1; }

// --- The generator ---

double AssaultSectorTask::assaultAptitude(const MapSector* sector, Agent* agent, Position point) {
    Unit* u = agent->unit;
    UnitType type = agent->unitType();
    if (type.isBuilding()) return -1.0;
    if (type.isWorker() && sector->environment->economyViable) return -1.0;
    // A sector without walkable ground has no centre to go to.
    Position destination = point == Positions::None ? Position(sector->center) : point;
    if (destination == Positions::None) return -1.0;
    double aptitude = 100.0 / (double(u->getDistance(destination)) + 1);
    if (type.isFlyer()) {
        aptitude *= 2;
    } else if (!destination.hasPath(u->getPosition())) {
        return -1.0;
    }
    double air = sector->airFraction, ground = 1 - air;
    double reach = agent->airWeaponRange() * air + agent->groundWeaponRange() * ground;
    double damage = agent->airWeaponDamage() * air + agent->groundWeaponDamage() * ground;
    return aptitude * reach * damage * typeValue(type) * woundFactor(u) * type.topSpeed();
}

void AssaultSectorTask::generate(Environment* environment) {
    int open = environment->countTasksOfType(TaskType::AssaultSector);
    if (open >= MaxAssaults) return;
    // Most frames no sector is dangerous: the fighters are listed only when one is.
    AgentMap fighters;
    bool listed = false;
    SectorList candidates;
    const Environment::SectorMap& sectors = environment->sectors;
    for (Environment::SectorMap::const_iterator entry = sectors.begin(); entry != sectors.end(); ++entry) {
        MapSector* sector = entry->second;
        if (sector->center == TilePositions::None || sector->assaultCount >= MaxAssaultsPerSector) continue;
        if (sector->danger <= 0) continue;
        if (!listed) {
            fighters = environment->completedAgents(AgentType::Attacker);
            listed = true;
        }
        for (AgentMap::const_iterator fighter = fighters.begin(); fighter != fighters.end(); ++fighter) {
            if (assaultAptitude(sector, fighter->second, Positions::None) != -1.0) {
                candidates.push_back(sector);
                break;
            }
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), AssaultOrder());
    for (SectorList::size_type i = 0; i < candidates.size(); ++i) {
        if (open >= MaxAssaults) return;
        environment->addTask(new AssaultSectorTask(candidates[i], environment));
        ++open;
    }
}

// --- Ranking and assignment ---

// Losses in the sector and a second assault on it lower the value; a group
// in contact outranks every gathering one.
void AssaultSectorTask::updatePriority() {
    double x = 40.0 / (sector->deaths + 40) * sector->danger / (assaultIndex + 1);
    double low = target ? 110 : 90;
    priority = low + 10 * x / (x + 1000);
}

// Asked before every handover: the tasks are walked in place rather than
// gathered into a new set each time.
void AssaultSectorTask::updateNeedsMoreUnits() {
    for (Taskset::const_iterator it = environment->tasks.begin(); it != environment->tasks.end(); ++it) {
        Task* other = *it;
        if (!(other->priority > priority) || !other->hasType(TaskType::AssaultSector)) continue;
        const AssaultSectorTask* above = static_cast<const AssaultSectorTask*>(other);
        if (!above->attackReady && above->servable) {
            needsMoreUnits = false;
            return;
        }
    }
    needsMoreUnits = agents.size() < std::min(wanted, unsigned(MaxGroup));
}

double AssaultSectorTask::computeAptitude(Agent* agent) {
    if (agent->unitType() == UnitTypes::Terran_Medic &&
        MarinesPerMedic * heldTypes[UnitTypes::Terran_Medic] >= heldTypes[UnitTypes::Terran_Marine])
        return -1.0;
    return assaultAptitude(sector, agent, gatherPoint);
}

void AssaultSectorTask::addAgent(Agent* agent) {
    agents.insert(agent);
    heldTypes[agent->unit->getType()] += 1;
    agent->mayRetreat = 0;
}

// A member lost counts as a death in the sector, which weighs on every
// assault of it for the rest of the game.
int AssaultSectorTask::removeAgent(Agent* agent) {
    if (agents.erase(agent) == 0) return 0;
    agent->mayRetreat = 1;
    Unit* u = agent->unit;
    if (u->getHitPoints() < 1 || !u->exists()) sector->deaths += 1;
    if (agent == leader) leader = NULL;
    heldTypes[u->getType()] -= 1;
    return 1;
}

// --- Evaluation ---

void AssaultSectorTask::evaluateStatus() {
    evaluate();
    if (sector->danger > 0) {
        status = TaskStatus::InProgress;
        canExecute = true;
        message = "No issues.";
    } else {
        status = TaskStatus::Completed;
        message = "Completed.";
    }
}

void AssaultSectorTask::evaluate() {
    engageRadius = 0;
    resync = false;
    attackReady = true;
    period = 50;
    gatherPoint = Positions::None;
    const unsigned int n = unsigned(agents.size());
    wanted = n;
    if (n == 0) {
        wanted = 1;
        attackReady = false;
        // Asked on the task's rhythm only: with nobody fit the answer means
        // a walk over every agent.
        if ((Broodwar->getFrameCount() - createdFrame) % ServableCheckFrames == 0)
            servable = anyAttackerFit();
        return;
    }
    servable = true;
    const Survey group = survey();
    gatherPoint = group.centre;
    followLeader(group.centre);
    chooseTarget(group.maxSight);
    engageRadius = int((0.25 * n + 12) * 10);

    // Without an enemy in reach and with a standing economy the group waits
    // to be big and strong enough; an unarmed group always waits.
    if ((environment->economyViable && !target && n < unsigned(MaxGroup)) || !group.armed) {
        if (n < GroupToWeigh || !outclassesEnemy(group)) {
            gather(n + 1);
            return;
        }
        if (environment->combatUnits() < int(n) + HomeGuard) {
            gather(n);
            return;
        }
    }
    if (target) engageRadius = int(1.5 * engageRadius);
    wanted = 0;
    period = 10;
    if ((Broodwar->getFrameCount() - createdFrame) % 10 == 0) resync = true;
}

AssaultSectorTask::Survey AssaultSectorTask::survey() const {
    Survey group;
    int flyers = 0;
    for (Agentset::const_iterator it = agents.begin(); it != agents.end(); ++it) {
        Agent* agent = *it;
        Unit* u = agent->unit;
        UnitType type = agent->unitType();
        group.airDamage += airDamage(type);
        group.groundDamage += groundDamage(type);
        double hp = u->getShields() + u->getHitPoints();
        if (isFlying(u)) {
            ++flyers;
            group.airHitPoints += hp;
        } else {
            group.groundHitPoints += hp;
        }
        group.armed = group.armed || type.canAttack();
        group.maxSight = std::max(group.maxSight, type.sightRange());
    }
    group.airShare = double(flyers) / double(agents.size());
    group.centre = SquadTactics::centreOf(agents);
    return group;
}

void AssaultSectorTask::followLeader(Position centre) {
    if (!leader || (Broodwar->getFrameCount() % LeaderElectionFrames == 0 && !target))
        leader = SquadTactics::electLeader(agents, centre, SquadTactics::Lead::Weakest);
    if (leader && leader->unit->getPosition() != Positions::None) gatherPoint = leader->unit->getPosition();
}

// Any enemy that can do harm comes before every harmless one; among each
// kind the most threatening wins.
void AssaultSectorTask::chooseTarget(int maxSight) {
    target = NULL;
    double best = 0;
    bool foundDangerous = false;
    // The real host hands out its own set, ordered by address: taken in as
    // ours, the units are visited by id as on our host.
    const Unitset units = Broodwar->getUnitsInRadius(gatherPoint, int(1.5 * maxSight));
    for (Unitset::const_iterator it = units.begin(); it != units.end(); ++it) {
        Unit* u = *it;
        if (!u->getPlayer()->isEnemy(environment->self) || !u->isDetected()) continue;
        double value = threatValue(u);
        bool dangerous = isDangerous(u);
        bool take = foundDangerous ? dangerous && value > best : dangerous || value > best;
        if (!take) continue;
        target = u;
        best = value;
        foundDangerous = foundDangerous || dangerous;
    }
}

bool AssaultSectorTask::outclassesEnemy(const Survey& group) {
    double enemyAir = 0, enemyGround = 0;
    int flyers = 0, memories = 0;
    enemyAirHitPoints = 0;
    enemyGroundHitPoints = 0;
    const SectorList quadrantSectors = environment->sectorsInQuadrant(environment->quadrantOf(sector));
    for (SectorList::size_type i = 0; i < quadrantSectors.size(); ++i) {
        const UnitMemoryset& enemies = quadrantSectors[i]->enemies;
        for (UnitMemoryset::const_iterator it = enemies.begin(); it != enemies.end(); ++it) {
            UnitMemory* memory = *it;
            ++memories;
            UnitType type = memory->type;
            double ad = airDamage(type), gd = groundDamage(type);
            // A Bunker fights with the four Marines it may hold.
            if (type == UnitTypes::Terran_Bunker) {
                ad += 4 * airDamage(UnitTypes::Terran_Marine);
                gd += 4 * groundDamage(UnitTypes::Terran_Marine);
            }
            if (type.isWorker()) {
                ad *= 0.1;
                gd *= 0.1;
            }
            enemyAir += ad;
            enemyGround += gd;
            if (ad + gd <= 0) continue;
            double hp = memory->hitPoints + memory->shields;
            if (type.isFlyer() || memory->lifted) {
                ++flyers;
                enemyAirHitPoints += hp;
            } else {
                enemyGroundHitPoints += hp;
            }
        }
    }
    double enemyFlyerShare = memories > 0 ? double(flyers) / memories : 0;
    ownAntiAir = enemyFlyerShare * group.airDamage * 5;
    ownAntiGround = (1 - enemyFlyerShare) * group.groundDamage * 5;
    enemyAntiAir = enemyAir * 5 * group.airShare;
    enemyAntiGround = (1 - group.airShare) * enemyGround * 5;
    ownAirHitPoints = group.airHitPoints;
    ownGroundHitPoints = group.groundHitPoints;
    return ownAntiAir >= Superiority * enemyAirHitPoints && ownAntiGround >= Superiority * enemyGroundHitPoints &&
           ownGroundHitPoints >= Superiority * enemyAntiGround && ownAirHitPoints >= Superiority * enemyAntiAir;
}

void AssaultSectorTask::gather(unsigned int wantedNow) {
    attackReady = false;
    Position open = environment->findOpenSector(gatherPoint);
    if (open != Positions::None) gatherPoint = open;
    wanted = wantedNow;
}

// The generator's test, asked of this task's sector: an assault that only
// flyers could reach, with no flyer left, or one that only workers could
// join once the economy stands again, waits for nobody.
bool AssaultSectorTask::anyAttackerFit() {
    const AgentMap& everyone = environment->agentsByUnit;
    for (AgentMap::const_iterator it = everyone.begin(); it != everyone.end(); ++it) {
        Agent* agent = it->second;
        if (!agent->hasType(AgentType::Attacker) || !agent->isUsable()) continue;
        if (assaultAptitude(sector, agent, Positions::None) != -1.0) return true;
    }
    return false;
}

// --- Execution ---

bool AssaultSectorTask::execute(Agent* agent) {
    double distance = agent->unit->getDistance(gatherPoint);
    SquadTactics::Situation situation;
    situation.gatherPoint = gatherPoint;
    situation.target = target;
    situation.near = distance <= engageRadius;
    situation.medicNear = distance <= 0.3 * engageRadius;
    situation.siegeTooFar = distance > 2.0 * engageRadius;
    situation.wraithEngagesAnywhere = true;
    situation.advanceTo = attackReady ? sector : NULL;
    return SquadTactics::act(agent, situation);
}
