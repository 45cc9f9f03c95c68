#pragma once
// One row of the upgrade type table.
#include "IdList.h"
#include "TypeIds.h"

namespace BWAPI::data {

struct UpgradeRow {
    int id;
    const char* name;
    int race;
    int minerals;        // price of the first level
    int mineralFactor;   // added for each further level
    int gas;
    int gasFactor;
    int upgradeTime;     // frames for the first level
    int upgradeTimeFactor;
    int maxRepeats;
    int upgrader;
    int requiredPerLevel[3];  // the unit type needed before level 1, 2, 3 can start
    IdList<16> users;
    bool usedByEveryShieldedUnit;  // Plasma Shields: every shielded unit and structure but heroes
};

struct UnitRow;

// Whether the upgrade improves that unit type.
bool upgradeUsedBy(const UpgradeRow& upgrade, const UnitRow& unit);

const UpgradeRow& upgradeRow(int id);
const UpgradeRow* upgradeRowsBegin();
const UpgradeRow* upgradeRowsEnd();

}  // namespace BWAPI::data
