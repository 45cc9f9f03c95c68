#include <gtest/gtest.h>

#include "BWAPI.h"
#include "module/QuorbitalAIModule.h"
#include "scenario/Scenario.h"

namespace {

using namespace BWAPI;

// A base with a charged Comsat Station and a squad of Marines; a cloaked
// enemy Wraith flies in. The bot must reveal it with a Scanner Sweep and
// then shoot it down.
TEST(CloakedRaiderScenarioTest, ACloakedWraithInSightOfTheBaseIsScannedAndAttacked) {
    sim::Scenario s;
    s.makeCurrent(0);
    QuorbitalAIModule module;
    s.engine().attachModule(0, &module);

    Unit* base = s.spawnAtTile(sim::Scenario::Self, UnitTypes::Terran_Command_Center, TilePosition(8, 8));
    Unit* comsat = s.spawnAtTile(sim::Scenario::Self, UnitTypes::Terran_Comsat_Station, TilePosition(12, 9));
    s.state(base).addon = s.state(comsat).id;
    s.state(comsat).energy = 200;
    for (int i = 0; i < 6; ++i) s.spawn(sim::Scenario::Self, UnitTypes::Terran_Marine, Position(300 + 20 * i, 420));
    s.setResources(sim::Scenario::Self, 0, 0);

    Unit* wraith = s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_Wraith, Position(1500, 400));
    s.state(wraith).cloaked = true;
    s.state(wraith).energy = 200;
    s.refresh();
    s.advance();  // the game starts
    ASSERT_TRUE(s.game(1).unitHandle(s.state(wraith).id)->move(Position(380, 380)));

    bool swept = false;
    int frames = 0;
    for (; frames < 24 * 60 && s.state(wraith).alive; ++frames) {
        s.advance();
        for (const sim::OrderRecord& order : s.ordersOf(comsat))
            swept = swept || (order.command == UnitCommandTypes::Use_Tech_Position && order.accepted);
    }
    EXPECT_TRUE(swept);
    EXPECT_FALSE(s.state(wraith).alive) << "the Wraith still flies after " << frames << " frames";
}

}  // namespace
