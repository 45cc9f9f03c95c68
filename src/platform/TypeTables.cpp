// Builds every derived part of the type tables before a match, so that the
// first look-ups during play cost no more than the rest.
#include "BulletType.h"
#include "DamageType.h"
#include "Error.h"
#include "ExplosionType.h"
#include "Game.h"
#include "GameType.h"
#include "Order.h"
#include "PlayerType.h"
#include "Race.h"
#include "TechType.h"
#include "UnitCommandType.h"
#include "UnitSizeType.h"
#include "UnitType.h"
#include "UpgradeType.h"
#include "WeaponType.h"

namespace BWAPI {

void BWAPI_init() {
    // Each call below builds its table's strings, sets and maps on first use
    // (a function-local static); later calls find them built.
    Races::allRaces();
    DamageTypes::allDamageTypes();
    UnitSizeTypes::allUnitSizeTypes();
    ExplosionTypes::allExplosionTypes();
    Orders::allOrders();
    UnitCommandTypes::allUnitCommandTypes();
    BulletTypes::allBulletTypes();
    WeaponTypes::allWeaponTypes();
    TechTypes::allTechTypes();
    UpgradeTypes::allUpgradeTypes();
    UnitTypes::allUnitTypes();
    Errors::allErrors();
    GameTypes::allGameTypes();
    PlayerTypes::allPlayerTypes();
}

// The stand-in host is no build of the real one, and no debug build of it.
int BWAPI_getRevision() { return 0; }
bool BWAPI_isDebug() { return false; }

}  // namespace BWAPI
