#include "tasks/military/SquadTactics.h"

#include <cstddef>

#include "agents/Agent.h"
#include "compat/Portability.h"
#include "world/MapSector.h"
#include "world/UnitValues.h"

using namespace BWAPI;

bool SquadTactics::act(Agent* agent, const Situation& situation) {
    UnitType type = agent->unitType();
    if (type == UnitTypes::Terran_Marine) return marine(agent, situation);
    if (type == UnitTypes::Terran_Medic) return medic(agent, situation);
    if (type == UnitTypes::Terran_Wraith) return wraith(agent, situation);
    if (type == UnitTypes::Terran_Siege_Tank_Tank_Mode) return tank(agent, situation);
    if (type == UnitTypes::Terran_Siege_Tank_Siege_Mode) return siegedTank(agent, situation);
    return regroup(agent->unit, situation);
}

bool SquadTactics::marine(Agent* agent, const Situation& situation) {
    Unit* u = agent->unit;
    if (!situation.near) return regroup(u, situation);
    if (situation.target) {
        Unit* inRange = agent->chooseTarget(true, false);
        return attack(agent, inRange ? inRange : situation.target);
    }
    if (situation.advanceTo) return advance(u, situation.advanceTo);
    return true;
}

// A Medic stays with the group and, in a fight, stops to heal where it is.
bool SquadTactics::medic(Agent* agent, const Situation& situation) {
    Unit* u = agent->unit;
    if (!situation.medicNear) return regroup(u, situation);
    if (situation.target && u->getOrder() != Orders::HealMove) return u->stop();
    if (situation.advanceTo) return advance(u, situation.advanceTo);
    return true;
}

bool SquadTactics::wraith(Agent* agent, const Situation& situation) {
    Unit* u = agent->unit;
    if (situation.target && (situation.near || situation.wraithEngagesAnywhere)) {
        if (!u->isCloaked() && u->canIssueCommand(UnitCommand::cloak(u))) return u->cloak();
        return attack(agent, situation.target);
    }
    if (u->isCloaked()) return u->decloak();
    return regroup(u, situation);
}

// In a fight a tank sieges when siege mode would reach a dangerous enemy,
// and otherwise shoots what tank mode reaches.
bool SquadTactics::tank(Agent* agent, const Situation& situation) {
    Unit* u = agent->unit;
    if (u->isSieged()) return true;
    if (!u->canIssueCommand(UnitCommand::siege(u))) return marine(agent, situation);
    if (!situation.near) return regroup(u, situation);
    if (!situation.target) return situation.advanceTo ? advance(u, situation.advanceTo) : u->siege();
    if (agent->chooseTarget(true, true)) return u->siege();
    if (Unit* t = agent->chooseTarget(true, false)) return attack(agent, t);
    if (agent->chooseTarget(false, true)) return u->siege();
    if (Unit* t = agent->chooseTarget(false, false)) return attack(agent, t);
    return attack(agent, situation.target);
}

// A sieged tank shoots what siege mode reaches and packs up when only tank
// mode would reach something, or when its group has moved on.
bool SquadTactics::siegedTank(Agent* agent, const Situation& situation) {
    Unit* u = agent->unit;
    if (!u->isSieged()) return true;
    if (situation.siegeTooFar) return u->unsiege();
    if (Unit* t = agent->chooseTarget(true, true)) return attack(agent, t);
    if (agent->chooseTarget(true, false)) return u->unsiege();
    if (Unit* t = agent->chooseTarget(false, true)) return attack(agent, t);
    if (agent->chooseTarget(false, false)) return u->unsiege();
    if (situation.advanceTo) return u->unsiege();
    return true;
}

bool SquadTactics::regroup(Unit* unit, const Situation& situation) { return unit->move(situation.gatherPoint); }

bool SquadTactics::advance(Unit* unit, MapSector* sector) {
    if (sector->containsPosition(unit->getOrderTargetPosition())) return true;
    return unit->move(Position(sector->center));
}

// A unit is never sent after what it cannot hit (a tank after a Wraith): it
// would chase it for nothing and leave its group. It keeps its place instead.
bool SquadTactics::attack(Agent* agent, Unit* target) {
    if (!canHit(agent, target)) return true;
    Unit* unit = agent->unit;
    if (target == unit->getOrderTarget() || target == unit->getTarget()) return true;
    return unit->attack(target);
}

bool SquadTactics::canHit(const Agent* agent, Unit* target) {
    return isFlying(target) ? agent->hasAirWeapon() : agent->hasGroundWeapon();
}

Position SquadTactics::centreOf(const Agentset& members) {
    portable::int64 x = 0, y = 0;
    for (Agentset::const_iterator it = members.begin(); it != members.end(); ++it) {
        const Agent* member = *it;
        x += member->unit->getPosition().x();
        y += member->unit->getPosition().y();
    }
    const portable::int64 n = portable::int64(members.size());
    return Position(int(x / n), int(y / n));
}

Agent* SquadTactics::electLeader(const Agentset& members, Position centre, Lead::Type lead) {
    Agent* best = NULL;
    double bestHealth = 0, bestSpeed = 0, bestDistance = 0;
    for (Agentset::const_iterator it = members.begin(); it != members.end(); ++it) {
        Agent* member = *it;
        Unit* u = member->unit;
        UnitType type = member->unitType();
        if (type.isFlyer() || !type.canAttack()) continue;
        double health = u->getShields() + u->getHitPoints();
        double speed = type.topSpeed();
        double distance = u->getPosition().getDistance(centre);
        bool healthier = lead == Lead::Weakest ? health < bestHealth : health > bestHealth;
        bool better = !best || healthier ||
                      (health == bestHealth && (speed < bestSpeed || (speed == bestSpeed && distance <= bestDistance)));
        if (better) {
            best = member;
            bestHealth = health;
            bestSpeed = speed;
            bestDistance = distance;
        }
    }
    return best;
}
