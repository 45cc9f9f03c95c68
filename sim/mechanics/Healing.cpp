#include "Healing.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Geometry.h"
#include "mechanics/Vitals.h"

namespace sim {

using namespace BWAPI;

namespace {

bool looksForPatients(Order o) {
    return o == Orders::PlayerGuard || o == Orders::Medic || o == Orders::HoldPosition || o == Orders::HealMove ||
           o == Orders::Stop;
}

}  // namespace

void Healing::act(SimUnit& m) {
    if (!m.completed || m.isLoaded()) return;
    if (m.order == Orders::MedicHeal1) {
        SimUnit* patient = engine.unit(m.orderTarget);
        if (patient && needsHealing(m, *patient) && !patients.count(patient->id) &&
            Vitals::energy(m) >= EnergyPerFrame) {
            treat(m, *patient);
            return;
        }
        endTreatment(m);
    }
    if (!looksForPatients(m.order)) return;
    if (SimUnit* patient = Vitals::energy(m) >= EnergyPerFrame ? findPatient(m) : nullptr) {
        m.order = Orders::MedicHeal1;
        m.orderTarget = m.target = patient->id;
        treat(m, *patient);
        return;
    }
    if (m.order == Orders::HealMove && engine.mechanics().combat().walkTo(m, m.orderTargetPosition)) {
        m.order = Orders::PlayerGuard;
        m.orderTargetPosition = m.targetPosition = Positions::None;
    }
}

// Walks up to the patient, then heals it at the game's rate.
void Healing::treat(SimUnit& m, SimUnit& patient) {
    patients.insert(patient.id);
    if (boxDistance(m, patient) > Range) {
        engine.mechanics().combat().closeIn(m, patient, Range);
        return;
    }
    engine.mechanics().combat().halt(m);
    int most = patient.type.maxHitPoints() * Vitals::Unit;
    Vitals::setHitPoints(patient, std::min(most, Vitals::hitPoints(patient) + HitPointsPerFrame));
    patient.lastHealedFrame = engine.frame();
    Vitals::setEnergy(m, Vitals::energy(m) - EnergyPerFrame);
}

// Back to where she was going, or to rest.
void Healing::endTreatment(SimUnit& m) {
    bool underway = m.orderTargetPosition != Positions::None && m.orderTargetPosition != Positions::Unknown;
    m.order = underway ? Orders::HealMove : Orders::PlayerGuard;
    m.orderTarget = m.target = -1;
}

bool Healing::needsHealing(const SimUnit& m, const SimUnit& p) const {
    if (!p.alive || &p == &m || p.isLoaded() || !p.completed) return false;
    if (!p.type.isOrganic() || p.type.isBuilding()) return false;
    if (p.owner != m.owner && !engine.player(m.owner).allies.count(p.owner)) return false;
    return p.hitPoints < p.type.maxHitPoints() || p.hitPointDeficit > 0;
}

// The nearest hurt unit within the Medic's seek range that no other Medic
// is healing; the lowest id among equals.
SimUnit* Healing::findPatient(const SimUnit& m) const {
    int reach = m.type.seekRange();
    SimUnit* best = nullptr;
    int bestDistance = 0;
    auto consider = [&](const UnitGrid::Entry& e) {
        if (!e.hurt || !e.organic || e.building) return;
        SimUnit& p = *e.unit;
        if (!needsHealing(m, p) || patients.count(p.id)) return;
        int d = boxDistance(m, p);
        if (d > reach) return;
        if (!best || d < bestDistance || (d == bestDistance && p.id < best->id)) {
            best = &p;
            bestDistance = d;
        }
    };
    const UnitGrid& grid = engine.mechanics().combat().unitGrid();
    for (int p = 0; p < grid.players(); ++p)
        if (grid.hurtOrganicUnits(p) > 0 && (p == m.owner || engine.player(m.owner).allies.count(p)))
            grid.forEachNear(p, m.left(), m.top(), m.right(), m.bottom(), reach, consider);
    return best;
}

}  // namespace sim
