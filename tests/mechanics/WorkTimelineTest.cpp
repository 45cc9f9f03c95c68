// How long training, construction, add-ons, research and upgrades take, frame
// by frame, as the real host reports them to a bot. k counts the frames
// advanced since the order (or, for a structure, since it was first seen).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <list>
#include <ostream>
#include <string>
#include <vector>

#include "scenario/Scenario.h"

using namespace BWAPI;
using sim::Scenario;

namespace BWAPI {
// Failing rows name their type.
void PrintTo(UnitType type, std::ostream* out) { *out << type.getName(); }
}  // namespace BWAPI

namespace {

// Keeps letters and digits only, because GoogleTest refuses parameter names with spaces or
// punctuation. Names must also stay distinct after this filtering, or the suite cannot be
// registered. The cast matters because std::isalnum is undefined for negative char values.
std::string testName(const std::string& typeName) {
    std::string name;
    for (char c : typeName)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

// An open, revealed map with money, supply to spare and a row of places for
// the buildings a test needs.
class Workshop {
public:
    // The ten depots take slots 0 to 9, so the first building a test places goes into slot 10.
    // They also let placeRequirements() skip depots.
    Workshop() : s(128, 128) {
        s.revealMap();
        s.setResources(Scenario::Self, 100000, 100000);
        for (int i = 0; i < 10; ++i) place(UnitTypes::Terran_Supply_Depot);
    }

    // A finished building of that type in the next free place; an add-on
    // with a building of its kind that it stands beside.
    Unit* place(UnitType type) {
        // Twelve places to a row, 10 tiles apart, with rows 6 tiles apart: slot 10 is tile (102,
        // 2) and slot 12 starts the second row at (2, 8). The wide columns leave room for an
        // add-on on the right of its building.
        TilePosition at(2 + (slots % 12) * 10, 2 + (slots / 12) * 6);
        ++slots;
        if (!type.isAddon()) return s.spawnAtTile(Scenario::Self, type, at);
        // The pair uses up one slot, and the caller gets the add-on, not the building it stands
        // against.
        return attachTo(s.spawnAtTile(Scenario::Self, type.whatBuilds().first, at), type);
    }
    // A finished add-on of that type against the building.
    Unit* attachTo(Unit* building, UnitType addon) {
        // The add-on touches the building's right edge and their bottom edges line up. A 2x2
        // add-on for a 4x3 building at (40, 40) goes to (44, 41): 40 + 4 across, and 43 - 2 down.
        const TilePosition t = building->getTilePosition();
        const UnitType b = building->getType();
        const int bottom = t.y() + b.tileHeight();
        const TilePosition at(t.x() + b.tileWidth(), bottom - addon.tileHeight());
        return s.spawnAtTile(Scenario::Self, addon, at);
    }
    // What the type asks for before the maker can make it: an add-on of the
    // maker's own kind stands against the maker.
    void placeRequirements(UnitType type, Unit* maker) {
        // Needs a maker that already stands on the map, since its own type is skipped and its
        // add-on is attached to it. A Siege Tank's Machine Shop therefore joins the Factory under
        // test, while a Battlecruiser's Physics Lab goes through place() and brings its own
        // Science Facility. Only direct requirements are placed, not the requirements of those
        // buildings.
        for (const auto& [required, count] : type.requiredUnits()) {
            if (required == maker->getType() || required == UnitTypes::Terran_Supply_Depot) continue;
            if (required.isAddon() && required.whatBuilds().first == maker->getType())
                attachTo(maker, required);
            else
                for (int i = 0; i < count; ++i) place(required);
        }
    }
    int completed(UnitType type) { return s.self()->completedUnitCount(type); }

    Scenario s;

private:
    // Only ever grows, so a place is not handed out twice.
    int slots = 0;
};

// --- Training ---

class TrainingTimeline : public ::testing::TestWithParam<UnitType> {};

// With a build time of 360, the time left reads 360 at k = 0 and again at k = 1, then falls by one
// a frame to 1 at k = 360 and 0 at k = 361. The unit is counted as complete at k = 362. The
// missile shows 0 for one more frame and is complete at k = 363.
TEST_P(TrainingTimeline, ShowsTheFullTimeThenCountsDownAndTheUnitIsDoneTwoFramesAfterZero) {
    const UnitType type = GetParam();
    const UnitType producerType = type.whatBuilds().first;
    Workshop w;
    Unit* producer = w.place(producerType);
    w.placeRequirements(type, producer);
    w.s.advance();

    const int bt = type.buildTime();
    // The Nuclear Missile stays in its silo one frame longer.
    const int lastTrainingFrame = bt + 1 + (type == UnitTypes::Terran_Nuclear_Missile ? 1 : 0);
    // The expected totals are worked out before the order and then compared on every frame. This
    // pins down that the price and supply are taken at once, at k = 0, and that supply used does
    // not shift when the unit moves from the queue to the map.
    const int minerals = w.s.self()->minerals() - type.mineralPrice();
    const int gas = w.s.self()->gas() - type.gasPrice();
    const int supply = w.s.self()->supplyUsed() + type.supplyRequired();
    // A baseline rather than zero, so the check holds whatever the setup has already placed.
    const int done = w.completed(type);
    const std::list<UnitType> queue{type};

    ASSERT_TRUE(producer->train(type));
    // Runs one frame past the last training frame, so the branch for the finished unit is checked
    // exactly once. The assertions are fatal, so a wrong timeline stops at its first bad frame
    // instead of repeating the failure on each later one.
    for (int k = 0; k <= lastTrainingFrame + 1; ++k) {
        if (k > 0) w.s.advance();
        SCOPED_TRACE("k = " + std::to_string(k));
        ASSERT_EQ(w.s.self()->minerals(), minerals);
        ASSERT_EQ(w.s.self()->gas(), gas);
        ASSERT_EQ(w.s.self()->supplyUsed(), supply);
        if (k <= lastTrainingFrame) {
            ASSERT_TRUE(producer->isTraining());
            ASSERT_EQ(producer->getTrainingQueue(), queue);
            // The inner min holds the full time over k = 0 and k = 1, where bt + 1 - k would start
            // one too high. The outer max matters only for the missile, whose extra frame would
            // otherwise give -1.
            ASSERT_EQ(producer->getRemainingTrainTime(), std::max(0, std::min(bt, bt + 1 - k)));
            ASSERT_EQ(w.completed(type), done);
        } else {
            ASSERT_FALSE(producer->isTraining());
            ASSERT_TRUE(producer->isIdle());
            ASSERT_EQ(w.completed(type), done + 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    TerranUnits, TrainingTimeline,
    ::testing::Values(UnitTypes::Terran_SCV, UnitTypes::Terran_Marine, UnitTypes::Terran_Firebat,
                      UnitTypes::Terran_Medic, UnitTypes::Terran_Ghost, UnitTypes::Terran_Vulture,
                      UnitTypes::Terran_Siege_Tank_Tank_Mode, UnitTypes::Terran_Goliath, UnitTypes::Terran_Wraith,
                      UnitTypes::Terran_Dropship, UnitTypes::Terran_Science_Vessel, UnitTypes::Terran_Battlecruiser,
                      UnitTypes::Terran_Valkyrie, UnitTypes::Terran_Nuclear_Missile),
    [](const ::testing::TestParamInfo<UnitType>& info) { return testName(info.param.getName()); });

// Orders a Marine and then a Firebat at one Barracks, then cancels the Marine. Minerals follow the
// queue, while supply follows only its front entry.
TEST(TrainingQueue, EachUnitIsPaidWhenQueuedButOnlyTheOneInTrainingTakesSupply) {
    Workshop w;
    Unit* barracks = w.place(UnitTypes::Terran_Barracks);
    w.s.advance();
    const int minerals = w.s.self()->minerals();
    const int supply = w.s.self()->supplyUsed();
    const UnitType marine = UnitTypes::Terran_Marine, firebat = UnitTypes::Terran_Firebat;
    // The Firebat ordered below needs an Academy. It is spawned rather than built, so the minerals
    // baseline read above still holds.
    w.place(UnitTypes::Terran_Academy);

    ASSERT_TRUE(barracks->train(marine));
    w.s.advance(10);
    ASSERT_TRUE(barracks->train(firebat));
    EXPECT_EQ(w.s.self()->minerals(), minerals - marine.mineralPrice() - firebat.mineralPrice());
    EXPECT_EQ(w.s.self()->supplyUsed(), supply + marine.supplyRequired());
    // The same rule as in the training timeline, bt + 1 - k with k = 10: a build time of 360
    // leaves 351. Queueing the Firebat does not restart the count.
    EXPECT_EQ(barracks->getRemainingTrainTime(), marine.buildTime() - 9);  // still the Marine's

    // Slot 0 is the unit in training. Without another frame passing, the Marine's full price and
    // its supply come back, and the Firebat moves up, takes its own supply and starts with its
    // whole build time.
    ASSERT_TRUE(barracks->cancelTrain(0));
    EXPECT_EQ(w.s.self()->minerals(), minerals - firebat.mineralPrice());
    EXPECT_EQ(w.s.self()->supplyUsed(), supply + firebat.supplyRequired());
    EXPECT_EQ(barracks->getTrainingQueue(), std::list<UnitType>{firebat});
    EXPECT_EQ(barracks->getRemainingTrainTime(), firebat.buildTime());
}

// --- Construction by an SCV ---

class ConstructionTimeline : public ::testing::TestWithParam<UnitType> {};

// Here j counts from the first frame on which the SCV reports a structure, so the walk to the site
// is left out. With a build time of 600, the time left reads 600 at j = 0 and j = 1, then falls to
// 0 at j = 601. The structure is complete at j = 602 and the SCV is idle at j = 603.
TEST_P(ConstructionTimeline, TheStructureCountsDownFromItsFirstFrameAndTheSCVIsFreeAFrameAfterIt) {
    const UnitType type = GetParam();
    Workshop w;
    const TilePosition site(40, 40);
    // A refinery can only stand on a geyser, so a neutral one is put exactly on the site.
    if (type.isRefinery()) {
        Unit* geyser = w.s.spawnAtTile(w.s.neutralId(), UnitTypes::Resource_Vespene_Geyser, site);
        w.s.state(geyser).resources = 5000;
    }
    // The SCV starts 40 pixels left of the site's corner, at (1240, 1280), to keep the walk short.
    // The site itself lies well below the few rows that place() fills in this test.
    Unit* scv = w.s.spawn(Scenario::Self, UnitTypes::Terran_SCV, Position(site.x() * 32 - 40, site.y() * 32));
    w.placeRequirements(type, scv);
    w.s.advance();
    const int done = w.completed(type);

    ASSERT_TRUE(scv->build(site, type));
    // The limit turns an SCV that never starts building into a failure instead of an endless loop.
    for (int frames = 0; scv->getBuildUnit() == nullptr; ++frames) {
        ASSERT_LT(frames, 500) << "the SCV never laid the foundation";
        w.s.advance();
    }
    Unit* structure = scv->getBuildUnit();
    const int bt = type.buildTime();
    for (int j = 0; j <= bt + 3; ++j) {
        if (j > 0) w.s.advance();
        SCOPED_TRACE("j = " + std::to_string(j));
        if (j <= bt + 1) {
            // No lower bound is needed, as this branch ends at j = bt + 1, where the value is
            // exactly 0.
            ASSERT_EQ(structure->getRemainingBuildTime(), std::min(bt, bt + 1 - j));
            ASSERT_FALSE(structure->isCompleted());
            ASSERT_TRUE(structure->isConstructing());
            ASSERT_EQ(structure->getBuildType(), type);
            ASSERT_EQ(scv->getBuildType(), type);
            // Until completion the SCV and the structure each name the other as their build unit.
            ASSERT_EQ(scv->getBuildUnit(), structure);
            ASSERT_EQ(structure->getBuildUnit(), scv);
            ASSERT_EQ(w.completed(type), done);
        } else {
            ASSERT_TRUE(structure->isCompleted());
            ASSERT_EQ(w.completed(type), done + 1);
            // Not idle on the structure's first complete frame; idle on the next.
            ASSERT_EQ(scv->isIdle(), j == bt + 3);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    TerranBuildings, ConstructionTimeline,
    ::testing::Values(UnitTypes::Terran_Command_Center, UnitTypes::Terran_Supply_Depot, UnitTypes::Terran_Refinery,
                      UnitTypes::Terran_Barracks, UnitTypes::Terran_Engineering_Bay, UnitTypes::Terran_Academy,
                      UnitTypes::Terran_Bunker, UnitTypes::Terran_Missile_Turret, UnitTypes::Terran_Factory,
                      UnitTypes::Terran_Starport, UnitTypes::Terran_Armory, UnitTypes::Terran_Science_Facility),
    [](const ::testing::TestParamInfo<UnitType>& info) { return testName(info.param.getName()); });

// --- Add-ons ---

class AddonTimeline : public ::testing::TestWithParam<UnitType> {};

// With a build time of 600, the add-on is first seen at k = 1 with 599 frames left, reaches 0 at k
// = 600 and is complete at k = 601. That is a frame earlier than a trained unit with the same
// build time. Its building becomes idle on that same frame, with no delay like the SCV's.
TEST_P(AddonTimeline, IsFirstSeenWithAFrameGoneAndItsBuildingIsIdleOnceItIsDone) {
    const UnitType type = GetParam();
    const UnitType buildingType = type.whatBuilds().first;
    Workshop w;
    Unit* building = w.s.spawnAtTile(Scenario::Self, buildingType, TilePosition(40, 40));
    // Only add-ons of this building's own kind would be attached to it. A Nuclear Silo's Covert
    // Ops, for example, comes with a separate Science Facility, because the maker here is a
    // Command Center.
    w.placeRequirements(type, building);
    w.s.advance();
    const int done = w.completed(type);
    const int bt = type.buildTime();

    ASSERT_TRUE(building->buildAddon(type));
    EXPECT_EQ(building->getBuildType(), type);
    EXPECT_FALSE(building->isIdle());
    // The order shows on the building at once, but the add-on itself does not exist until a frame
    // has passed.
    EXPECT_EQ(building->getAddon(), nullptr);
    Unit* addon = nullptr;
    for (int k = 1; k <= bt + 1; ++k) {
        w.s.advance();
        SCOPED_TRACE("k = " + std::to_string(k));
        // Fetched once and kept, so the later frames follow the same unit. The last frame checks
        // that the building still names it as its add-on.
        if (k == 1) addon = building->getAddon();
        ASSERT_NE(addon, nullptr);
        if (k <= bt) {
            // Dated two frames before it is first seen.
            ASSERT_EQ(addon->getRemainingBuildTime(), std::min(bt, bt + 1 - (k + 1)));
            ASSERT_FALSE(addon->isCompleted());
            ASSERT_TRUE(addon->isConstructing());
            ASSERT_EQ(addon->getBuildType(), type);
            ASSERT_EQ(addon->getBuildUnit(), building);
            ASSERT_EQ(building->getBuildUnit(), addon);
            ASSERT_FALSE(building->isIdle());
            ASSERT_EQ(w.completed(type), done);
        } else {
            ASSERT_TRUE(addon->isCompleted());
            ASSERT_TRUE(building->isIdle());
            ASSERT_EQ(building->getAddon(), addon);
            ASSERT_EQ(w.completed(type), done + 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    TerranAddons, AddonTimeline,
    ::testing::Values(UnitTypes::Terran_Comsat_Station, UnitTypes::Terran_Nuclear_Silo,
                      UnitTypes::Terran_Machine_Shop, UnitTypes::Terran_Control_Tower, UnitTypes::Terran_Covert_Ops,
                      UnitTypes::Terran_Physics_Lab),
    [](const ::testing::TestParamInfo<UnitType>& info) { return testName(info.param.getName()); });

// --- Research and upgrades ---

struct Study {
    // One of the two is set and the other stays None. name() and the test look at tech first to
    // tell which kind they hold.
    TechType tech = TechTypes::None;
    UpgradeType upgrade = UpgradeTypes::None;
    std::string name() const { return tech != TechTypes::None ? tech.getName() : upgrade.getName(); }
};

void PrintTo(const Study& study, std::ostream* out) { *out << study.name(); }

// Collects the parameters from BWAPI's own type lists. Entries that no building researches or
// upgrades are dropped, because the test needs a lab to give the order to.
std::vector<Study> terranStudies() {
    std::vector<Study> studies;
    for (TechType t : TechTypes::allTechTypes())
        if (t.getRace() == Races::Terran && t.whatResearches() != UnitTypes::None) studies.push_back({t, {}});
    for (UpgradeType u : UpgradeTypes::allUpgradeTypes())
        if (u.getRace() == Races::Terran && u.whatUpgrades() != UnitTypes::None)
            studies.push_back({TechTypes::None, u});
    return studies;
}

class StudyTimeline : public ::testing::TestWithParam<Study> {};

// With a duration of 1000, the time left reads 1000 at k = 0 and 999 at k = 1, without the
// repeated first value seen in training. It is 0 at both k = 1000 and k = 1001, and the result is
// known at k = 1002. For upgrades only level 1 is covered.
TEST_P(StudyTimeline, CountsDownFromTheOrderAndIsKnownTwoFramesAfterZero) {
    const Study study = GetParam();
    const bool isTech = study.tech != TechTypes::None;
    const UnitType labType = isTech ? study.tech.whatResearches() : study.upgrade.whatUpgrades();
    Workshop w;
    Unit* lab = w.place(labType);
    // Some upgrades need a further building even for level 1. If the lab is itself an add-on,
    // place() has already given it a parent building.
    if (!isTech && study.upgrade.whatsRequired(1) != UnitTypes::None) w.place(study.upgrade.whatsRequired(1));
    w.s.advance();
    Player* self = w.s.self();
    const int t = isTech ? study.tech.researchTime() : study.upgrade.upgradeTime(1);
    // The lab and the player must both report the work, so a frame on which they disagree fails.
    auto working = [&] {
        return isTech ? lab->isResearching() && self->isResearching(study.tech)
                      : lab->isUpgrading() && self->isUpgrading(study.upgrade);
    };
    auto learnt = [&] {
        return isTech ? self->hasResearched(study.tech) : self->getUpgradeLevel(study.upgrade) == 1;
    };
    auto timeLeft = [&] { return isTech ? lab->getRemainingResearchTime() : lab->getRemainingUpgradeTime(); };

    ASSERT_TRUE(isTech ? lab->research(study.tech) : lab->upgrade(study.upgrade));
    for (int k = 0; k <= t + 2; ++k) {
        if (k > 0) w.s.advance();
        SCOPED_TRACE("k = " + std::to_string(k));
        if (k <= t + 1) {
            // The bound at 0 covers k = t + 1, where the work still counts as running but t - k
            // would be -1.
            ASSERT_EQ(timeLeft(), std::max(0, t - k));
            ASSERT_TRUE(working());
            ASSERT_FALSE(learnt());
        } else {
            ASSERT_FALSE(working());
            ASSERT_TRUE(lab->isIdle());
            ASSERT_EQ(lab->getOrder(), Orders::Nothing);
            ASSERT_TRUE(learnt());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TerranTechsAndUpgrades, StudyTimeline, ::testing::ValuesIn(terranStudies()),
                         [](const ::testing::TestParamInfo<Study>& info) { return testName(info.param.name()); });

}  // namespace
