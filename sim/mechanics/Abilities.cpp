/*
 * Turns ability commands into changes on a SimUnit and plays the longer ones out frame by frame.
 * order() settles cloaking, decloaking, sweeps and stims at once, while mines, EMP, healing and
 * flares are only written down as an order and target for step() to act on. The mine, EMP and
 * flare casts run again each frame, moving the caster until it is in place, and take their cost
 * only when the effect happens. Afterwards the caster returns to PlayerGuard.
 */
#include "Abilities.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Geometry.h"
#include "mechanics/UnitFacts.h"
#include "mechanics/Vitals.h"

namespace sim {

using namespace BWAPI;
namespace C = UnitCommandTypes;

void Abilities::step() {
    healing.beginFrame();
    // Taken before the loop, so a mine laid during this pass is first stepped in the next one.
    // Going by index also stays valid while createUnit adds units.
    size_t count = engine.units().size();
    for (size_t i = 0; i < count; ++i) {
        SimUnit& u = *engine.units()[i];
        if (!u.alive) continue;
        if (UnitFacts::of(u.type).spell) {
            expire(u);
            continue;
        }
        if (!regeneration.apply(u)) {
            // With no killer Combat credits nobody, but still releases cargo, builder and add-on
            // links, which a bare killUnit call here would skip.
            engine.mechanics().combat().destroy(u, nullptr);
            continue;
        }
        if (u.type == UnitTypes::Terran_Medic) healing.act(u);
        if (u.order == Orders::PlaceMine) placeMine(u);
        if (u.order == Orders::CastEMPShockwave) castShockwave(u);
        if (u.order == Orders::CastOpticalFlare) castOpticalFlare(u);
        if (u.stimFrames > 0) wearOffStim(u);
    }
}

// Healing or Optical Flare without a target matches no branch, so the unit keeps its current
// order. Energy is not checked here: cloak and sweep simply deduct it.
void Abilities::order(SimUnit& u, const UnitCommand& c) {
    TechType tech(c.extra);
    if (c.type == C::Cloak) {
        cloak(u);
        u.order = Orders::Cloak;
    } else if (c.type == C::Decloak) {
        u.cloaked = false;
        u.order = Orders::Decloak;
    } else if (tech == TechTypes::Scanner_Sweep) {
        sweep(u, c.position);
    } else if (tech == TechTypes::Spider_Mines) {
        u.order = Orders::PlaceMine;
        u.orderTargetPosition = u.targetPosition = c.position;
        u.orderTarget = u.target = -1;
    } else if (tech == TechTypes::EMP_Shockwave) {
        u.order = Orders::CastEMPShockwave;
        u.orderTargetPosition = u.targetPosition = c.position;
        u.orderTarget = u.target = -1;
    } else if (tech == TechTypes::Healing && c.target) {
        u.order = Orders::MedicHeal1;
        u.orderTarget = u.target = c.target->getID();
    } else if (tech == TechTypes::Stim_Packs) {
        stim(u);
    } else if (tech == TechTypes::Optical_Flare && c.target) {
        u.order = Orders::CastOpticalFlare;
        u.orderTarget = u.target = c.target->getID();
        u.orderTargetPosition = u.targetPosition = Positions::None;
    }
}

// Stimmed again, the timer starts over and the hit points are paid again.
void Abilities::stim(SimUnit& u) {
    // Costs are in whole points and scaled by Vitals::Unit. A unit at StimLeastHitPoints, 11, pays
    // 10 and keeps 1.
    Vitals::setHitPoints(u, Vitals::hitPoints(u) - StimHitPoints * Vitals::Unit);
    u.stimFrames = StimFrames;
    engine.mechanics().movement().refreshSpeed(u);
}

void Abilities::wearOffStim(SimUnit& u) {
    // Speed is refreshed only on the step that reaches 0. Combat reads stimFrames itself when it
    // sets a cooldown, so firing needs no refresh.
    if (--u.stimFrames == 0) engine.mechanics().movement().refreshSpeed(u);
}

// The Medic walks into the spell's reach, then blinds the target for good.
// A target gone from sight, or energy spent meanwhile, ends the cast.
void Abilities::castOpticalFlare(SimUnit& medic) {
    SimUnit* target = engine.unit(medic.orderTarget);
    TechType flare = TechTypes::Optical_Flare;
    bool castable = target && engine.isAccessibleTo(medic.owner, *target) && !medic.isLoaded() &&
                    Vitals::energy(medic) >= flare.energyUsed() * Vitals::Unit;
    // Runs every frame until the boxes are close enough, so the approach follows a target that
    // moves.
    if (castable && boxDistance(medic, *target) > flare.getWeapon().maxRange()) {
        engine.mechanics().combat().closeIn(medic, *target, flare.getWeapon().maxRange());
        return;
    }
    // A cast that is no longer possible skips this and still ends below, costing no energy.
    if (castable) {
        Vitals::setEnergy(medic, Vitals::energy(medic) - flare.energyUsed() * Vitals::Unit);
        target->blind = true;
    }
    engine.mechanics().combat().halt(medic);
    medic.order = Orders::PlayerGuard;
    medic.orderTarget = medic.target = -1;
}

void Abilities::cloak(SimUnit& u) {
    TechType tech = u.type == UnitTypes::Terran_Ghost ? TechTypes::Personnel_Cloaking : TechTypes::Cloaking_Field;
    u.cloaked = true;
    Vitals::setEnergy(u, Vitals::energy(u) - tech.energyUsed() * Vitals::Unit);
}

// The sweep is a short-lived detector of the Comsat's owner over the place.
void Abilities::sweep(SimUnit& comsat, Position where) {
    Vitals::setEnergy(comsat, Vitals::energy(comsat) - TechTypes::Scanner_Sweep.energyUsed() * Vitals::Unit);
    // Keeps the sweep on the map, at 32 pixels a tile: 128 tiles allow x from 0 to 4095.
    int x = std::clamp(where.x(), 0, engine.terrain().width() * 32 - 1);
    int y = std::clamp(where.y(), 0, engine.terrain().height() * 32 - 1);
    SimUnit& scan = engine.createUnit(comsat.owner, UnitTypes::Spell_Scanner_Sweep, Position(x, y));
    // expire() takes one off per step, so the sweep is killed on its 262nd.
    scan.spellTimer = ScannerSweepFrames;
    scan.order = Orders::Nothing;
}

void Abilities::expire(SimUnit& spell) {
    if (--spell.spellTimer <= 0) engine.killUnit(spell);
}

// The Vulture drives to the place and leaves a burrowed mine there, or as
// near to it as the ground lets it come.
void Abilities::placeMine(SimUnit& v) {
    if (v.spiderMineCount <= 0) {
        v.order = Orders::PlayerGuard;
        return;
    }
    // walkTo returns true once the walk has stopped, arrived or not, hence the mine goes at the
    // Vulture's own position. It recognises its walk by order and goal, so both must stay
    // unchanged on the way.
    if (!engine.mechanics().combat().walkTo(v, v.orderTargetPosition)) return;
    SimUnit& mine = engine.createUnit(v.owner, UnitTypes::Terran_Vulture_Spider_Mine, v.position);
    mine.burrowed = true;
    --v.spiderMineCount;
    v.order = Orders::PlayerGuard;
    v.orderTargetPosition = v.targetPosition = Positions::None;
}

// The Science Vessel flies within its spell's reach of the place, then every
// unit but itself within the blast loses all its shields and energy.
void Abilities::castShockwave(SimUnit& vessel) {
    Position where = vessel.orderTargetPosition;
    WeaponType blast = TechTypes::EMP_Shockwave.getWeapon();
    Movement& movement = engine.mechanics().movement();
    if (vessel.position.getApproxDistance(where) > blast.maxRange()) {
        if (movement.isWalking(vessel)) return;
        // A vessel that stopped short is sent on again unless Movement gave up; then the order
        // ends below with no energy spent.
        if (!movement.gaveUp(vessel)) {
            movement.moveTo(vessel, where);
            return;
        }
    } else {
        movement.halt(vessel);
        Vitals::setEnergy(vessel, Vitals::energy(vessel) - TechTypes::EMP_Shockwave.energyUsed() * Vitals::Unit);
        for (const auto& unit : engine.units()) {
            SimUnit& v = *unit;
            // Distance runs from the unit's box, so a large unit is caught by its edge even when
            // its centre lies outside the radius.
            if (&v == &vessel || !v.alive || v.isLoaded() || boxDistance(v, where) > blast.outerSplashRadius())
                continue;
            Vitals::setShields(v, 0);
            Vitals::setEnergy(v, 0);
        }
    }
    vessel.order = Orders::PlayerGuard;
    vessel.orderTargetPosition = vessel.targetPosition = Positions::None;
}

}  // namespace sim
