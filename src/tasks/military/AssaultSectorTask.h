#pragma once
#include <map>

#include "BWAPI.h"
#include "market/Task.h"

class MapSector;

// Gathers a group of fighters and sends it into one sector where enemies
// are known, until nothing dangerous is known there any more. Every frame
// it judges whether the group is strong enough to attack, elects the
// weakest, slowest ground fighter as the leader the others keep to, and
// picks a focus target near the group; each member then acts by its type.
class AssaultSectorTask : public Task {
public:
    // The sector's assault count counts this task until it goes.
    AssaultSectorTask(MapSector* sector, Environment* environment);
    virtual ~AssaultSectorTask();

    // Opens assaults on the most promising dangerous sectors: at most 25
    // in all, at most two on a sector.
    static void generate(Environment* environment);
    // How well the agent suits an assault on the sector when it gathers at
    // `point` (the sector's centre when None): near, fast, hard-hitting,
    // valuable, healthy units first; -1 for buildings, for workers while
    // the economy stands, and for walkers without a path.
    static double assaultAptitude(const MapSector* sector, Agent* agent, BWAPI::Position point);

    virtual void updatePriority();
    virtual void evaluateStatus();
    // None while a higher assault that some agent could serve is still
    // gathering; otherwise up to `wanted`, never past 25.
    virtual void updateNeedsMoreUnits();
    // At most one Medic for eight Marines of the group.
    virtual double computeAptitude(Agent* agent);
    virtual bool execute(Agent* agent);
    virtual void addAgent(Agent* agent);
    virtual int removeAgent(Agent* agent);

    MapSector* sector;
    int assaultIndex;
    bool attackReady;
    unsigned int wanted;
    int engageRadius;
    BWAPI::Position gatherPoint;
    double ownAntiAir, ownAntiGround;
    double enemyAirHitPoints, enemyGroundHitPoints;
    double enemyAntiAir, enemyAntiGround;
    double ownAirHitPoints, ownGroundHitPoints;
    BWAPI::Unit* target;
    Agent* leader;
    // Some agent could join the group: it has members, or an attacker fit
    // for it was found when the empty group last looked. Only such a group
    // makes the lower assaults wait for it.
    bool servable;
    std::map<BWAPI::UnitType, int> heldTypes;

    static const int MaxAssaults = 25;
    static const int MaxGroup = 25;

private:
    // What the survey of the group found.
    struct Survey {
        Survey()
            : airDamage(0), groundDamage(0), airHitPoints(0), groundHitPoints(0), airShare(0), armed(false),
              maxSight(0) {}

        BWAPI::Position centre;
        double airDamage, groundDamage;
        double airHitPoints, groundHitPoints;
        double airShare;
        bool armed;
        int maxSight;
    };
    void evaluate();
    Survey survey() const;
    void followLeader(BWAPI::Position centre);
    void chooseTarget(int maxSight);
    // Whether the group outclasses the known enemies of the sector's
    // quadrant by half again; keeps the force figures.
    bool outclassesEnemy(const Survey& group);
    // Waits on open ground near the group.
    void gather(unsigned int wantedNow);
    // Whether some finished attacker is fit for the task.
    bool anyAttackerFit();
};
