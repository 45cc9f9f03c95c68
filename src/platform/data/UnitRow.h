#pragma once
// One row of the unit type table, with chained constexpr setters so that the
// table reads field by field and stays constant-initialised.
#include <cstdint>

#include "IdList.h"
#include "TypeIds.h"

namespace BWAPI::data {

namespace UnitFlag {
enum : std::uint64_t {
    CanProduce = 1ull << 0,
    CanAttack = 1ull << 1,
    CanMove = 1ull << 2,
    Flyer = 1ull << 3,
    RegeneratesHP = 1ull << 4,
    Spellcaster = 1ull << 5,
    PermanentCloak = 1ull << 6,
    Invincible = 1ull << 7,
    Organic = 1ull << 8,
    Mechanical = 1ull << 9,
    Robotic = 1ull << 10,
    Detector = 1ull << 11,
    ResourceContainer = 1ull << 12,
    ResourceDepot = 1ull << 13,
    Refinery = 1ull << 14,
    Worker = 1ull << 15,
    RequiresPsi = 1ull << 16,
    RequiresCreep = 1ull << 17,
    TwoUnitsInOneEgg = 1ull << 18,
    Burrowable = 1ull << 19,
    Cloakable = 1ull << 20,
    Building = 1ull << 21,
    Addon = 1ull << 22,
    FlyingBuilding = 1ull << 23,
    Neutral = 1ull << 24,
    Hero = 1ull << 25,
    Powerup = 1ull << 26,
    Beacon = 1ull << 27,
    FlagBeacon = 1ull << 28,
    SpecialBuilding = 1ull << 29,
    Spell = 1ull << 30,
    ProducesLarva = 1ull << 31,
    MineralField = 1ull << 32,
    CanBuildAddon = 1ull << 33,
};
}  // namespace UnitFlag

// A unit type that must exist, and how many of it.
struct Requirement {
    int id;
    int count;
};

struct UnitRow {
    int id = U::None;
    const char* name = "";
    int race = R::None;

    int producer = U::None;
    int producerCount = 0;
    Requirement required[4] = {};
    int requiredCount = 0;
    int requiredTech = T::None;

    int hitPoints = 0;
    int shields = 0;
    int armor = 0;
    int maxEnergy = 0;
    int minerals = 0;
    int gas = 0;
    int buildTime = 0;
    int supplyRequired = 0;
    int supplyProvided = 0;
    int spaceRequired = 0;
    int spaceProvided = 0;
    int buildScore = 0;
    int destroyScore = 0;

    int size = S::None;
    int tileWidth = 0;
    int tileHeight = 0;
    int dimLeft = 0;
    int dimUp = 0;
    int dimRight = 0;
    int dimDown = 0;

    int seekRange = 0;
    int sightRange = 0;
    int groundWeapon = W::None;
    int maxGroundHits = 0;
    int airWeapon = W::None;
    int maxAirHits = 0;
    double topSpeed = 0.0;
    int acceleration = 0;
    int haltDistance = 0;
    int turnRadius = 0;

    // units.dat names each unit's armor upgrade itself; the upgrade table's
    // lists of users do not always agree with it (heroes, eggs, the Scarab).
    int armorUpgrade = G::None;
    int cloakingTech = T::None;

    std::uint64_t flags = 0;

    // Made by count units of producer (an add-on: by its parent building);
    // the host counts the producer among the required units as well.
    constexpr UnitRow from(int type, int count = 1) const {
        UnitRow r = needs(type, count);
        r.producer = type;
        r.producerCount = count;
        return r;
    }
    // The producer alone, not counted among the requirements (the Unknown
    // row answers an Unknown producer and nothing required).
    constexpr UnitRow madeBy(int type, int count) const {
        UnitRow r = *this;
        r.producer = type;
        r.producerCount = count;
        return r;
    }
    constexpr UnitRow needs(int type, int count = 1) const {
        UnitRow r = *this;
        r.required[r.requiredCount++] = Requirement{type, count};
        return r;
    }
    constexpr UnitRow tech(int t) const {
        UnitRow r = *this;
        r.requiredTech = t;
        return r;
    }
    constexpr UnitRow vital(int hp, int sh, int arm) const {
        UnitRow r = *this;
        r.hitPoints = hp;
        r.shields = sh;
        r.armor = arm;
        return r;
    }
    constexpr UnitRow energy(int e) const {
        UnitRow r = *this;
        r.maxEnergy = e;
        return r;
    }
    // Prices and build time in frames.
    constexpr UnitRow cost(int m, int g, int frames) const {
        UnitRow r = *this;
        r.minerals = m;
        r.gas = g;
        r.buildTime = frames;
        return r;
    }
    // Supply in doubled units: a Marine takes 2, a Supply Depot gives 16.
    constexpr UnitRow supply(int needed, int given) const {
        UnitRow r = *this;
        r.supplyRequired = needed;
        r.supplyProvided = given;
        return r;
    }
    constexpr UnitRow space(int needed, int given) const {
        UnitRow r = *this;
        r.spaceRequired = needed;
        r.spaceProvided = given;
        return r;
    }
    constexpr UnitRow score(int build, int destroy) const {
        UnitRow r = *this;
        r.buildScore = build;
        r.destroyScore = destroy;
        return r;
    }
    // Size class and the box around the centre; a unit's tile size follows
    // from the box unless tiles() sets it (buildings and resources do).
    constexpr UnitRow box(int sizeType, int left, int up, int right, int down) const {
        UnitRow r = *this;
        r.size = sizeType;
        r.dimLeft = left;
        r.dimUp = up;
        r.dimRight = right;
        r.dimDown = down;
        r.tileWidth = (left + 1 + right + 31) / 32;
        r.tileHeight = (up + 1 + down + 31) / 32;
        return r;
    }
    constexpr UnitRow tiles(int w, int h) const {
        UnitRow r = *this;
        r.tileWidth = w;
        r.tileHeight = h;
        return r;
    }
    // Seek and sight ranges, given in tiles as units.dat holds them.
    constexpr UnitRow ranges(int seekTiles, int sightTiles) const {
        UnitRow r = *this;
        r.seekRange = seekTiles * 32;
        r.sightRange = sightTiles * 32;
        return r;
    }
    constexpr UnitRow ground(int weapon, int hits = 1) const {
        UnitRow r = *this;
        r.groundWeapon = weapon;
        r.maxGroundHits = hits;
        return r;
    }
    constexpr UnitRow air(int weapon, int hits = 1) const {
        UnitRow r = *this;
        r.airWeapon = weapon;
        r.maxAirHits = hits;
        return r;
    }
    constexpr UnitRow moves(double speed, int accel, int halt, int turn) const {
        UnitRow r = *this;
        r.topSpeed = speed;
        r.acceleration = accel;
        r.haltDistance = halt;
        r.turnRadius = turn;
        return r;
    }
    constexpr UnitRow armorBy(int upgrade) const {
        UnitRow r = *this;
        r.armorUpgrade = upgrade;
        return r;
    }
    constexpr UnitRow cloakBy(int tech) const {
        UnitRow r = *this;
        r.cloakingTech = tech;
        return r;
    }
    constexpr UnitRow is(std::uint64_t f) const {
        UnitRow r = *this;
        r.flags |= f;
        return r;
    }
};

constexpr UnitRow unit(int id, const char* name, int race) {
    UnitRow r;
    r.id = id;
    r.name = name;
    r.race = race;
    return r;
}

// Where the host's unit table and its tech table disagree on who uses a
// tech, UnitType::abilities answers as the unit table: the tech is listed
// for the unit although the tech's users leave it out, or the reverse.
struct AbilityDifference {
    int unit;
    int tech;
    bool listed;
};
const AbilityDifference* abilityDifferencesBegin();
const AbilityDifference* abilityDifferencesEnd();

// The row of a unit type id; ids the table lacks answer the Unknown row.
const UnitRow& unitRow(int id);
// Every row, by ascending id.
const UnitRow* unitRowsBegin();
const UnitRow* unitRowsEnd();

}  // namespace BWAPI::data
