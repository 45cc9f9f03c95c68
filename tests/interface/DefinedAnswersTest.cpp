/*
 * Checks two tables of calls against one Terran Marine in a small match: questions that must come
 * back with a fixed answer, and commands that must fail with a stated error. The fixture builds
 * the match and runs it for a frame before either table is used. Each row pairs the call's name
 * with a lambda that receives the fixture, so the loops can run the rows alike and name the one
 * that fails. The second table also relies on the game's last error, which its rows share and
 * which has to be cleared between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scenario/Scenario.h"

using namespace BWAPI;
using sim::Scenario;

namespace {

// Calls whose mechanic the stand-in host does not have (other races'
// spells and units, power-ups, the person at the screen, the lobby) answer
// what a game without it shows, and commands for it are refused.
class DefinedAnswersTest : public ::testing::Test {
public:
    // GoogleTest builds a new fixture for each test and calls this first, so the two tests share
    // neither match nor marine.
    void SetUp() override {
        marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(300, 300));
        // Running a frame takes the match past its opening, where some calls behave differently:
        // enableFlag, for one, is accepted before the first frame and refused after it.
        s.advance();
    }
    Game& game() { return s.game(); }

    // The members are public because the lambdas reach them through a DefinedAnswersTest
    // reference. From the derived class that TEST_F generates, protected members could not be read
    // that way.
    Scenario s;
    // Borrowed from the scenario in SetUp; the fixture does not delete it.
    Unit* marine = nullptr;
};

// A row passes when holds returns true, so each lambda makes its own comparison, be it with 0,
// nullptr, false or an empty set.
struct Answer {
    const char* call;
    // The rows write auto& for the parameter and this signature fixes it to DefinedAnswersTest&.
    // That lets lambdas, each of a different type, sit in one vector.
    std::function<bool(DefinedAnswersTest&)> holds;
};

TEST_F(DefinedAnswersTest, QueriesWithoutAMechanicAnswerAsAGameWithoutIt) {
    // Not every answer is zero or empty: getFPS must give 24, getRemainingLatencyTime 84,
    // getMousePosition Positions::Unknown, and isLatComEnabled must be true. The loop assumes no
    // default, so a new row has to spell out its expected value in the lambda.
    const std::vector<Answer> answers = {
        {"Unit::getAcidSporeCount", [](auto& t) { return t.marine->getAcidSporeCount() == 0; }},
        {"Unit::getInterceptorCount", [](auto& t) { return t.marine->getInterceptorCount() == 0; }},
        {"Unit::getScarabCount", [](auto& t) { return t.marine->getScarabCount() == 0; }},
        {"Unit::getSpiderMineCount (no Vulture)",
         [](auto& t) { return t.marine->getSpiderMineCount() == 0; }},
        {"Unit::getSpellCooldown", [](auto& t) { return t.marine->getSpellCooldown() == 0; }},
        {"Unit::getDefenseMatrixPoints", [](auto& t) { return t.marine->getDefenseMatrixPoints() == 0; }},
        {"Unit::getDefenseMatrixTimer", [](auto& t) { return t.marine->getDefenseMatrixTimer() == 0; }},
        {"Unit::getEnsnareTimer", [](auto& t) { return t.marine->getEnsnareTimer() == 0; }},
        {"Unit::getIrradiateTimer", [](auto& t) { return t.marine->getIrradiateTimer() == 0; }},
        {"Unit::getLockdownTimer", [](auto& t) { return t.marine->getLockdownTimer() == 0; }},
        {"Unit::getMaelstromTimer", [](auto& t) { return t.marine->getMaelstromTimer() == 0; }},
        {"Unit::getOrderTimer", [](auto& t) { return t.marine->getOrderTimer() == 0; }},
        {"Unit::getPlagueTimer", [](auto& t) { return t.marine->getPlagueTimer() == 0; }},
        {"Unit::getRemoveTimer (no spell)", [](auto& t) { return t.marine->getRemoveTimer() == 0; }},
        {"Unit::getStasisTimer", [](auto& t) { return t.marine->getStasisTimer() == 0; }},
        {"Unit::getNydusExit", [](auto& t) { return t.marine->getNydusExit() == nullptr; }},
        {"Unit::getPowerUp", [](auto& t) { return t.marine->getPowerUp() == nullptr; }},
        {"Unit::getCarrier", [](auto& t) { return t.marine->getCarrier() == nullptr; }},
        {"Unit::getInterceptors", [](auto& t) { return t.marine->getInterceptors().empty(); }},
        {"Unit::getHatchery", [](auto& t) { return t.marine->getHatchery() == nullptr; }},
        {"Unit::getLarva", [](auto& t) { return t.marine->getLarva().empty(); }},
        {"Unit::hasNuke", [](auto& t) { return !t.marine->hasNuke(); }},
        {"Unit::isDefenseMatrixed", [](auto& t) { return !t.marine->isDefenseMatrixed(); }},
        {"Unit::isEnsnared", [](auto& t) { return !t.marine->isEnsnared(); }},
        {"Unit::isHallucination", [](auto& t) { return !t.marine->isHallucination(); }},
        {"Unit::isIrradiated", [](auto& t) { return !t.marine->isIrradiated(); }},
        {"Unit::isLockedDown", [](auto& t) { return !t.marine->isLockedDown(); }},
        {"Unit::isMaelstrommed", [](auto& t) { return !t.marine->isMaelstrommed(); }},
        {"Unit::isParasited", [](auto& t) { return !t.marine->isParasited(); }},
        {"Unit::isPlagued", [](auto& t) { return !t.marine->isPlagued(); }},
        {"Unit::isStasised", [](auto& t) { return !t.marine->isStasised(); }},
        {"Unit::isUnderDarkSwarm", [](auto& t) { return !t.marine->isUnderDarkSwarm(); }},
        {"Unit::isUnderDisruptionWeb", [](auto& t) { return !t.marine->isUnderDisruptionWeb(); }},
        {"Unit::isUnderStorm", [](auto& t) { return !t.marine->isUnderStorm(); }},
        {"Unit::isUnpowered", [](auto& t) { return !t.marine->isUnpowered(); }},
        {"Game::getNukeDots", [](auto& t) { return t.game().getNukeDots().empty(); }},
        {"Game::getSelectedUnits", [](auto& t) { return t.game().getSelectedUnits().empty(); }},
        {"Game::observers", [](auto& t) { return t.game().observers().empty(); }},
        {"Game::getMousePosition", [](auto& t) { return t.game().getMousePosition() == Positions::Unknown; }},
        {"Game::getMouseState", [](auto& t) { return !t.game().getMouseState(M_LEFT); }},
        {"Game::getKeyState", [](auto& t) { return !t.game().getKeyState(K_A); }},
        {"Game::getScreenBuffer", [](auto& t) { return t.game().getScreenBuffer() == nullptr; }},
        {"Game::hasCreep", [](auto& t) { return !t.game().hasCreep(TilePosition(5, 5)); }},
        {"Game::hasPower",
         [](auto& t) { return !t.game().hasPower(5, 5, 2, 2, UnitTypes::Protoss_Gateway); }},
        {"Game::hasPowerPrecise", [](auto& t) { return !t.game().hasPowerPrecise(Position(100, 100)); }},
        {"Game::getGroundHeight", [](auto& t) { return t.game().getGroundHeight(TilePosition(5, 5)) == 0; }},
        {"Game::isBattleNet", [](auto& t) { return !t.game().isBattleNet(); }},
        {"Game::getReplayFrameCount", [](auto& t) { return t.game().getReplayFrameCount() == 0; }},
        {"Game::countdownTimer", [](auto& t) { return t.game().countdownTimer() == 0; }},
        {"Game::getLastEventTime", [](auto& t) { return t.game().getLastEventTime() == 0; }},
        {"Game::getRevision", [](auto& t) { return t.game().getRevision() == 0; }},
        {"Game::isDebug", [](auto& t) { return !t.game().isDebug(); }},
        {"Game::getFPS", [](auto& t) { return t.game().getFPS() == 24; }},
        {"Game::getLatencyFrames",
         [](auto& t) { return t.game().getLatencyFrames() == Latency::SinglePlayer; }},
        {"Game::getRemainingLatencyTime", [](auto& t) { return t.game().getRemainingLatencyTime() == 84; }},
        {"Game::isLatComEnabled", [](auto& t) { return t.game().isLatComEnabled(); }},
        {"Player::isObserver", [](auto& t) { return !t.s.self()->isObserver(); }},
        {"Player::getCustomScore", [](auto& t) { return t.s.self()->getCustomScore() == 0; }},
        {"Player::repairedMinerals", [](auto& t) { return t.s.self()->repairedMinerals() == 0; }},
        {"Player::supplyUsed(Zerg)", [](auto& t) { return t.s.self()->supplyUsed(Races::Zerg) == 0; }},
    };
    // EXPECT rather than ASSERT lets the loop go on after a wrong answer, so one run names all the
    // rows that fail.
    for (const Answer& a : answers) EXPECT_TRUE(a.holds(*this)) << a.call;
}

// Unlike an Answer, a row here carries its expected value as data: give hands back the command's
// own result, where false is wanted, and the loop compares the error.
struct Refusal {
    const char* call;
    std::function<bool(DefinedAnswersTest&)> give;
    // Tells refusals apart by cause: setMap with a name must give Access_Denied, but with a null
    // pointer Invalid_Parameter.
    Error reason;
};

TEST_F(DefinedAnswersTest, CommandsWithoutAMechanicAreRefusedWithAReason) {
    // For the marine the reason depends on the obstacle. Commands its type cannot carry out, such
    // as burrow, give Incompatible_UnitType, while cancelMorph and the queued orders give
    // Incompatible_State. The queued rows hinge on the final true; without it, move would be an
    // ordinary order that a marine can obey.
    const std::vector<Refusal> refusals = {
        {"Unit::morph", [](auto& t) { return t.marine->morph(UnitTypes::Zerg_Lurker); },
         Errors::Incompatible_UnitType},
        {"Unit::burrow", [](auto& t) { return t.marine->burrow(); }, Errors::Incompatible_UnitType},
        {"Unit::unburrow", [](auto& t) { return t.marine->unburrow(); }, Errors::Incompatible_UnitType},
        {"Unit::cancelMorph", [](auto& t) { return t.marine->cancelMorph(); }, Errors::Incompatible_State},
        {"Unit::placeCOP", [](auto& t) { return t.marine->placeCOP(TilePosition(3, 3)); },
         Errors::Incompatible_UnitType},
        // The host keeps no queue of orders.
        {"Unit::move queued", [](auto& t) { return t.marine->move(Position(500, 500), true); },
         Errors::Incompatible_State},
        {"Unit::attack queued", [](auto& t) { return t.marine->attack(Position(500, 500), true); },
         Errors::Incompatible_State},
        {"Game::setAlliance", [](auto& t) { return t.game().setAlliance(t.s.enemy()); },
         Errors::Access_Denied},
        {"Game::setVision", [](auto& t) { return t.game().setVision(t.s.enemy()); }, Errors::Access_Denied},
        {"Game::setRevealAll", [](auto& t) { return t.game().setRevealAll(); }, Errors::Access_Denied},
        {"Game::setMap", [](auto& t) { return t.game().setMap("other.qmap"); }, Errors::Access_Denied},
        {"Game::setMap(null)", [](auto& t) { return t.game().setMap(nullptr); }, Errors::Invalid_Parameter},
    };
    for (const Refusal& r : refusals) {
        // The first three rows all expect Incompatible_UnitType, so an error left by the row
        // before could make a call that sets none look right. Clearing it ties the reason to this
        // row's call.
        game().setLastError(Errors::None);
        // The command runs here, inside give, so the error has to be read after this line.
        EXPECT_FALSE(r.give(*this)) << r.call;
        EXPECT_EQ(game().getLastError(), r.reason) << r.call << ": " << game().getLastError().toString();
    }
    // A refused command must leave no trace on the unit. Had a queued move or attack got through,
    // the marine would no longer be on PlayerGuard. The check comes once, after the loop, so it
    // shows that some row changed the marine but not which.
    EXPECT_EQ(marine->getOrder(), Orders::PlayerGuard);
    // Catches a command that was recorded as issued without changing the current order, which the
    // line above would miss.
    EXPECT_EQ(marine->getLastCommand().getType(), UnitCommandTypes::None);
}

}  // namespace
