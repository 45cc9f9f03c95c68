#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "BWAPI.h"
#include "map/MapCatalog.h"
#include "scenario/Scenario.h"

namespace {

using namespace BWAPI;

constexpr int FramesPerMinute = 24 * 60;  // a game minute at fastest speed

// The opening of the default map for one player, the other idle: a Command
// Center, its eight mineral fields and as many SCVs as asked for.
class MainBase {
public:
    explicit MainBase(int workers) {
        sim::MapLoadResult loaded = sim::MapCatalog::resolve(sim::MapCatalog::defaultMapName());
        EXPECT_TRUE(loaded.ok) << loaded.error;
        s = std::make_unique<sim::Scenario>(std::move(loaded.map), std::vector<sim::PlayerSetup>{
                                                                       {"Miner", Races::Terran},
                                                                       {"Idle", Races::Terran}});
        s->engine().setUpMeleeStart(1);
        s->engine().mechanics().matchRules().disableMeleeEnd();
        s->setSupply(0, 0, 400);
        s->advance();
        Unit* depot = nullptr;
        for (Unit* u : byId(s->self()->getUnits()))
            if (u->getType().isResourceDepot()) depot = u;
        for (Unit* m : byId(s->game().getMinerals()))
            if (m->getDistance(depot) < 200) fields.push_back(m);
        for (Unit* u : byId(s->self()->getUnits()))
            if (u->getType().isWorker()) scvs.push_back(u);
        // More SCVs in rows below the Command Center.
        for (int i = int(scvs.size()); i < workers; ++i)
            scvs.push_back(s->spawn(0, UnitTypes::Terran_SCV,
                                    Position(depot->getLeft() + 12 + 24 * (i % 5), depot->getBottom() + 14 + 24 * (i / 5))));
        s->advance();
    }

    // The host's sets are ordered by pointer; the scenario visits units by id.
    static std::vector<Unit*> byId(const std::set<Unit*>& units) {
        std::map<int, Unit*> ordered;
        for (Unit* u : units) ordered[u->getID()] = u;
        std::vector<Unit*> list;
        for (const auto& entry : ordered) list.push_back(entry.second);
        return list;
    }

    // Each SCV in turn to the next field, as a player spreads them.
    void spread() {
        for (size_t i = 0; i < scvs.size(); ++i) EXPECT_TRUE(scvs[i]->gather(fields[i % fields.size()]));
    }

    // What the real host's sample bot does each frame: every idle worker to
    // the mineral field nearest to it.
    void sendIdleWorkersToTheNearestField() {
        for (Unit* scv : scvs) {
            if (!scv->isIdle()) continue;
            Unit* nearest = nullptr;
            for (Unit* m : byId(s->game().getMinerals()))
                if (!nearest || scv->getDistance(m) < scv->getDistance(nearest)) nearest = m;
            if (nearest) scv->gather(nearest);
        }
    }

    int gathered() { return s->self()->gatheredMinerals(); }

    std::unique_ptr<sim::Scenario> s;
    std::vector<Unit*> fields;
    std::vector<Unit*> scvs;
};

// Income of a main base with one, two and three SCVs per field, beside the
// game's published figures (Liquipedia, "Mining": 65 minerals a game minute
// for each SCV up to one per patch; a base saturated at about three per patch
// with 1,285 a minute on 9 patches, about 143 a patch). Measured over three
// minutes after the first trips, each field's SCVs sent to it by the player.
// Two per patch: Liquipedia's table gives about 104 a patch, a straight line
// drawn between one and three per patch; with a patch idle about half the
// time under one SCV (legionbot, "Variations in SCV harvesting rate"), two
// come closer to filling it. Two fall between that line and twice one; the
// third still adds, and three come within 5 % of the game's saturation.
TEST(MiningScenarioTest, AMainBaseEarnsWhatTheGameGivesByWorkersPerField) {
    std::vector<double> perField;
    for (int workersPerField = 1; workersPerField <= 3; ++workersPerField) {
        MainBase base(8 * workersPerField);
        ASSERT_EQ(base.fields.size(), 8u);
        base.spread();
        base.s->advance(600);
        int before = base.gathered();
        base.s->advance(3 * FramesPerMinute);
        perField.push_back((base.gathered() - before) / 3.0 / double(base.fields.size()));
        std::printf("%d per field: %.1f minerals per field per game minute (%.1f per worker)\n", workersPerField,
                    perField.back(), perField.back() / workersPerField);
    }
    EXPECT_NEAR(perField[0], 65.0, 65.0 * 0.05);
    EXPECT_GT(perField[1], 104.0);
    EXPECT_LT(perField[1], 2 * perField[0]);
    EXPECT_GT(perField[2], perField[1] * 1.1);
    EXPECT_NEAR(perField[2], 143.0, 143.0 * 0.05);
}

// The real host's sample bot sends every idle worker to the field nearest to
// it. In the game workers that find their field taken turn to free fields
// nearby, so the base mines about as well as when the player spreads them.
TEST(MiningScenarioTest, WorkersSentToTheNearestFieldSpreadThemselves) {
    const int minutes = 10;
    MainBase nearest(10);
    for (int frame = 0; frame < minutes * FramesPerMinute; ++frame) {
        nearest.sendIdleWorkersToTheNearestField();
        nearest.s->advance();
    }
    MainBase spread(10);
    spread.spread();
    spread.s->advance(minutes * FramesPerMinute);
    std::printf("ten SCVs, ten game minutes: %d minerals sent to the nearest field, %d spread\n",
                nearest.gathered(), spread.gathered());
    EXPECT_GE(nearest.gathered(), spread.gathered() * 0.95);
    // The game: eight SCVs at 65 a minute, two more at about 40 (Liquipedia's
    // table: 9 SCVs 585 a minute, 11 SCVs 663), less the first trips.
    EXPECT_NEAR(nearest.gathered(), minutes * (8 * 65 + 2 * 40), minutes * 600 * 0.1);
}

}  // namespace
