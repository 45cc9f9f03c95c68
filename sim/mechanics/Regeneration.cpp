/*
 * Applies one frame of passive change to a completed unit: energy first, then shields and hit
 * points, then burning. Gains are capped at the maximum, so nothing overshoots. A false result
 * means burning has used up the hit points; the caller must act on it, as the unit is not removed
 * here.
 */
#include "Regeneration.h"

#include <algorithm>

#include "engine/Engine.h"
#include "mechanics/UnitFacts.h"
#include "mechanics/UpgradeEffects.h"
#include "mechanics/Vitals.h"

namespace sim {

using namespace BWAPI;

namespace {

int cloakUpkeep(UnitType type) {
    if (type == UnitTypes::Terran_Wraith) return Regeneration::WraithCloakPerFrame;
    if (type == UnitTypes::Terran_Ghost) return Regeneration::GhostCloakPerFrame;
    return 0;
}

}  // namespace

int Regeneration::maxEnergy(const SimUnit& u) const {
    return UpgradeEffects::maxEnergy(u.type, engine.player(u.owner).upgradeLevels);
}

bool Regeneration::apply(SimUnit& u) {
    if (!u.completed) return true;
    const UnitFacts& f = UnitFacts::of(u.type);
    if (f.maxEnergy > 0) regainEnergy(u);
    if (f.maxShields > 0 && u.shields < f.maxShields)
        Vitals::setShields(u, std::min(Vitals::shields(u) + ShieldsPerFrame, f.maxShields * Vitals::Unit));
    if (f.regeneratesHitPoints && u.hitPoints < f.maxHitPoints)
        Vitals::setHitPoints(u, std::min(Vitals::hitPoints(u) + ZergHitPointsPerFrame, f.maxHitPoints * Vitals::Unit));
    return !f.burns || burn(u);
}

// A cloak that can no longer be paid for falls away.
void Regeneration::regainEnergy(SimUnit& u) {
    int energy = Vitals::energy(u);
    int upkeep = u.cloaked && !u.type.hasPermanentCloak() ? cloakUpkeep(u.type) : 0;
    if (upkeep > 0) {
        // Checked before this frame's gain is added: a Wraith with 20 steps left uncloaks, then
        // still gains 8. While cloaked it nets 8 - 21 = -13 a frame.
        if (energy < upkeep) {
            u.cloaked = false;
            upkeep = 0;
        }
        energy -= upkeep;
    }
    Vitals::setEnergy(u, std::min(energy + EnergyPerFrame, maxEnergy(u) * Vitals::Unit));
}

// Terran buildings below a third of their hit points lose them slowly until
// repaired or gone.
bool Regeneration::burn(SimUnit& u) {
    // Exactly a third does not burn: with a maximum of 1500, 500 holds and 499 burns.
    if (u.invincible || u.hitPoints * 3 >= UnitFacts::of(u.type).maxHitPoints) return true;
    Vitals::setHitPoints(u, Vitals::hitPoints(u) - BurnPerFrame);
    return Vitals::hitPoints(u) > 0;
}

}  // namespace sim
