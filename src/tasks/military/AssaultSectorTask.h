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
    ~AssaultSectorTask() override;

    // Opens assaults on the most promising dangerous sectors: at most 25
    // in all, at most two on a sector.
    static void generate(Environment* environment);
    // How well the agent suits an assault on the sector when it gathers at
    // `point` (the sector's centre when None): near, fast, hard-hitting,
    // valuable, healthy units first; -1 for buildings, for workers while
    // the economy stands, and for walkers without a path.
    static double assaultAptitude(const MapSector* sector, Agent* agent, BWAPI::Position point);

    void updatePriority() override;
    void evaluateStatus() override;
    // None while a higher assault is still gathering; otherwise up to
    // `wanted`, never past 25.
    void updateNeedsMoreUnits() override;
    // At most one Medic for eight Marines of the group.
    double computeAptitude(Agent* agent) override;
    bool execute(Agent* agent) override;
    void addAgent(Agent* agent) override;
    int removeAgent(Agent* agent) override;

    MapSector* sector;
    int assaultIndex;
    bool attackReady = false;
    unsigned int wanted = 0;
    int engageRadius = 0;
    BWAPI::Position gatherPoint = BWAPI::Positions::None;
    double ownAntiAir = 0, ownAntiGround = 0;
    double enemyAirHitPoints = 0, enemyGroundHitPoints = 0;
    double enemyAntiAir = 0, enemyAntiGround = 0;
    double ownAirHitPoints = 0, ownGroundHitPoints = 0;
    BWAPI::Unit* target = nullptr;
    Agent* leader = nullptr;
    std::map<BWAPI::UnitType, int> heldTypes;

    static constexpr int MaxAssaults = 25;
    static constexpr int MaxGroup = 25;

private:
    // What the survey of the group found.
    struct Survey {
        BWAPI::Position centre;
        double airDamage = 0, groundDamage = 0;
        double airHitPoints = 0, groundHitPoints = 0;
        double airShare = 0;
        bool armed = false;
        int maxSight = 0;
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
};
