#pragma once
#include "BWAPI.h"
#include "world/UnitMemory.h"

// How the bot weighs a unit as a target. Stateless.

// Whether the unit can hurt us: it has energy to cast with, a weapon, or
// it carries units.
bool isDangerous(BWAPI::Unit* unit);

// In the air: a flyer, or a lifted building. Air weapons reach it, ground weapons do not.
bool isFlying(BWAPI::Unit* unit);

// How urgent the unit is as a target; larger is more urgent, 0 never.
// Casters, cloaked units, armed units, Medics and Bunkers weigh most;
// a hurt unit weighs more than a healthy one.
double threatValue(BWAPI::Unit* unit);

// What losing a unit of the type costs its owner: its price, with gas
// weighing five times minerals, scaled up for depots, refineries, buildings
// and workers.
double typeValue(BWAPI::UnitType type);

// From 1 (unhurt) to 10 (nearly dead); 1 for a type without hit points.
double woundFactor(BWAPI::Unit* unit);
// The same, from what was last seen of the unit.
double woundFactor(const UnitMemory& memory);

// The damage of one shot of the type's ground, respectively air, weapon;
// 0 without such a weapon.
double groundDamage(BWAPI::UnitType type);
double airDamage(BWAPI::UnitType type);
