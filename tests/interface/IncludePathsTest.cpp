// Bots for the real host include its headers by their folder, <BWAPI/Unit.h>;
// each such path must reach our interface.
#include <BWAPI/AIModule.h>
#include <BWAPI/Bullet.h>
#include <BWAPI/BulletType.h>
#include <BWAPI/Color.h>
#include <BWAPI/Constants.h>
#include <BWAPI/CoordinateType.h>
#include <BWAPI/DamageType.h>
#include <BWAPI/Error.h>
#include <BWAPI/Event.h>
#include <BWAPI/EventType.h>
#include <BWAPI/ExplosionType.h>
#include <BWAPI/Flag.h>
#include <BWAPI/Force.h>
#include <BWAPI/Game.h>
#include <BWAPI/GameType.h>
#include <BWAPI/Input.h>
#include <BWAPI/Latency.h>
#include <BWAPI/Order.h>
#include <BWAPI/Player.h>
#include <BWAPI/PlayerType.h>
#include <BWAPI/Position.h>
#include <BWAPI/Race.h>
#include <BWAPI/Region.h>
#include <BWAPI/TechType.h>
#include <BWAPI/TilePosition.h>
#include <BWAPI/TournamentAction.h>
#include <BWAPI/Type.h>
#include <BWAPI/Unit.h>
#include <BWAPI/UnitCommand.h>
#include <BWAPI/UnitCommandType.h>
#include <BWAPI/UnitSizeType.h>
#include <BWAPI/UnitType.h>
#include <BWAPI/UpgradeType.h>
#include <BWAPI/WeaponType.h>

#include <gtest/gtest.h>

namespace {

TEST(IncludePathsTest, TheHostsFolderPathsReachOurInterface) {
    BWAPI::TilePosition tile(3, 4);
    EXPECT_EQ(BWAPI::Position(tile), BWAPI::Position(96, 128));
    EXPECT_EQ(BWAPI::UnitTypes::Terran_Marine.getName(), "Terran Marine");
}

}  // namespace
