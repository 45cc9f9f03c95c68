/*
 * Copies BWAPI's type properties into plain records, so that facts about a unit type can be read
 * from a table indexed by type ID.
 */
#include "UnitFacts.h"

#include <algorithm>
#include <vector>

namespace sim {

using namespace BWAPI;

namespace {

UnitFacts factsOf(UnitType t) {
    UnitFacts f;
    f.flyer = t.isFlyer();
    f.building = t.isBuilding();
    f.organic = t.isOrganic();
    f.mechanical = t.isMechanical();
    f.targetable = !t.isInvincible() && !t.isSpell();
    f.worker = t.isWorker();
    f.spell = t.isSpell();
    f.regeneratesHitPoints = t.regeneratesHP();
    f.burns = t.isBuilding() && t.getRace() == Races::Terran;
    f.canMove = t.canMove();
    f.addon = t.isAddon();
    // Workers don't count as armed even though they can attack, while a Bunker counts whatever
    // canAttack says.
    f.armed = (t.canAttack() && !t.isWorker()) || t == UnitTypes::Terran_Bunker;
    f.maxHitPoints = t.maxHitPoints();
    f.maxShields = t.maxShields();
    f.maxEnergy = t.maxEnergy();
    // The longest of the four distances from the centre, so a square of this half-size covers the
    // whole box.
    f.halfExtent = std::max({t.dimensionLeft(), t.dimensionRight(), t.dimensionUp(), t.dimensionDown()});
    f.dimensionLeft = t.dimensionLeft();
    f.dimensionUp = t.dimensionUp();
    f.dimensionRight = t.dimensionRight();
    f.dimensionDown = t.dimensionDown();
    f.seekRange = t.seekRange();
    f.sightRange = t.sightRange();
    f.detector = t.isDetector();
    f.groundWeapon = t.groundWeapon();
    f.airWeapon = t.airWeapon();
    return f;
}

}  // namespace

std::vector<UnitFacts> UnitFacts::buildTable() {
    std::vector<UnitFacts> table;
    for (UnitType t : UnitTypes::allUnitTypes()) {
        // The table grows to fit each ID, and IDs that no type uses keep a default record.
        if (size_t(t.getID()) >= table.size()) table.resize(size_t(t.getID()) + 1);
        table[size_t(t.getID())] = factsOf(t);
    }
    table.push_back(UnitFacts());
    return table;
}

}  // namespace sim
