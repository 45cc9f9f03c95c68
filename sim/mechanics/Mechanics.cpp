#include "Mechanics.h"

#include "engine/Engine.h"

namespace sim {

using namespace BWAPI;
namespace C = UnitCommandTypes;

Mechanics::Mechanics(Engine& engine)
    : engine(engine), producing(engine), mining(engine), casting(engine), moving(engine), fighting(engine),
      rules(engine) {}

void Mechanics::step() {
    producing.step();
    mining.step();
    casting.step();
    moving.step();
    fighting.step();
    rules.step();
}

UnitCommandType Mechanics::meaningOfRightClick(const SimUnit& unit, const UnitCommand& command) const {
    if (command.type != C::Right_Click_Unit || !command.target) return command.type;
    const SimUnit* target = engine.unit(command.target->getID());
    if (!target) return command.type;
    if (unit.type.isWorker()) {
        if (target->type.isMineralField()) return C::Gather;
        if (target->type.isRefinery() && target->owner == unit.owner) return C::Gather;
        if (target->type.isResourceDepot() && target->owner == unit.owner &&
            (unit.carryingMinerals || unit.carryingGas))
            return C::Return_Cargo;
        if (target->owner == unit.owner && target->type.isBuilding() && !target->completed) return C::Repair;
    }
    if (engine.isEnemy(unit.owner, target->owner) && (unit.type.canAttack() || unit.sieged)) return C::Attack_Unit;
    return command.type;
}

void Mechanics::order(SimUnit& unit, const UnitCommand& given) {
    UnitCommand command = given;
    command.type = meaningOfRightClick(unit, given);
    const UnitCommandType t = command.type;
    if (t == C::Attack_Unit || t == C::Attack_Position) {
        fighting.order(unit, command);
    } else if (t == C::Gather || t == C::Return_Cargo) {
        mining.order(unit, command);
    } else if (t == C::Cloak || t == C::Decloak || t == C::Use_Tech || t == C::Use_Tech_Position ||
               t == C::Use_Tech_Unit) {
        casting.order(unit, command);
    } else if (t == C::Move || t == C::Right_Click_Position || t == C::Right_Click_Unit || t == C::Patrol ||
               t == C::Hold_Position || t == C::Stop || t == C::Follow || t == C::Load || t == C::Unload ||
               t == C::Unload_All || t == C::Unload_All_Position) {
        moving.order(unit, command);
    } else {
        producing.order(unit, command);
    }
    if (unit.type.isWorker()) mining.leave(unit);
}

}  // namespace sim
