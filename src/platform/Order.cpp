#include "Order.h"

#include <iterator>

#include "data/NamedTable.h"
#include "data/TypeIds.h"

// The host's order table: orders.dat ids, names as the host spells them.

namespace BWAPI {
namespace {

using namespace data;

constexpr NamedEntry entries[] = {
    {O::Die, "Die"},
    {O::Stop, "Stop"},
    {O::Guard, "Guard"},
    {O::PlayerGuard, "PlayerGuard"},
    {O::TurretGuard, "TurretGuard"},
    {O::BunkerGuard, "BunkerGuard"},
    {O::Move, "Move"},
    {O::AttackUnit, "AttackUnit"},
    {O::AttackTile, "AttackTile"},
    {O::Hover, "Hover"},
    {O::AttackMove, "AttackMove"},
    {O::InfestedCommandCenter, "InfestedCommandCenter"},
    {O::UnusedNothing, "UnusedNothing"},
    {O::UnusedPowerup, "UnusedPowerup"},
    {O::TowerGuard, "TowerGuard"},
    {O::VultureMine, "VultureMine"},
    {O::Nothing, "Nothing"},
    {O::Nothing3, "Nothing3"},
    {O::CastInfestation, "CastInfestation"},
    {O::InfestingCommandCenter, "InfestingCommandCenter"},
    {O::PlaceBuilding, "PlaceBuilding"},
    {O::BuildProtoss2, "BuildProtoss2"},
    {O::ConstructingBuilding, "ConstructingBuilding"},
    {O::Repair, "Repair"},
    {O::PlaceAddon, "PlaceAddon"},
    {O::BuildAddon, "BuildAddon"},
    {O::Train, "Train"},
    {O::RallyPointUnit, "RallyPointUnit"},
    {O::RallyPointTile, "RallyPointTile"},
    {O::ZergBirth, "ZergBirth"},
    {O::ZergUnitMorph, "ZergUnitMorph"},
    {O::ZergBuildingMorph, "ZergBuildingMorph"},
    {O::IncompleteBuilding, "IncompleteBuilding"},
    {O::BuildNydusExit, "BuildNydusExit"},
    {O::EnterNydusCanal, "EnterNydusCanal"},
    {O::Follow, "Follow"},
    {O::Carrier, "Carrier"},
    {O::ReaverCarrierMove, "ReaverCarrierMove"},
    {O::CarrierIgnore2, "CarrierIgnore2"},
    {O::Reaver, "Reaver"},
    {O::TrainFighter, "TrainFighter"},
    {O::InterceptorAttack, "InterceptorAttack"},
    {O::ScarabAttack, "ScarabAttack"},
    {O::RechargeShieldsUnit, "RechargeShieldsUnit"},
    {O::RechargeShieldsBattery, "RechargeShieldsBattery"},
    {O::ShieldBattery, "ShieldBattery"},
    {O::InterceptorReturn, "InterceptorReturn"},
    {O::BuildingLand, "BuildingLand"},
    {O::BuildingLiftOff, "BuildingLiftOff"},
    {O::DroneLiftOff, "DroneLiftOff"},
    {O::LiftingOff, "LiftingOff"},
    {O::ResearchTech, "ResearchTech"},
    {O::Upgrade, "Upgrade"},
    {O::Larva, "Larva"},
    {O::SpawningLarva, "SpawningLarva"},
    {O::Harvest1, "Harvest1"},
    {O::Harvest2, "Harvest2"},
    {O::MoveToGas, "MoveToGas"},
    {O::WaitForGas, "WaitForGas"},
    {O::HarvestGas, "HarvestGas"},
    {O::ReturnGas, "ReturnGas"},
    {O::MoveToMinerals, "MoveToMinerals"},
    {O::WaitForMinerals, "WaitForMinerals"},
    {O::MiningMinerals, "MiningMinerals"},
    {O::Harvest3, "Harvest3"},
    {O::Harvest4, "Harvest4"},
    {O::ReturnMinerals, "ReturnMinerals"},
    {O::Interrupted, "Interrupted"},
    {O::EnterTransport, "EnterTransport"},
    {O::PickupIdle, "PickupIdle"},
    {O::PickupTransport, "PickupTransport"},
    {O::PickupBunker, "PickupBunker"},
    {O::Pickup4, "Pickup4"},
    {O::PowerupIdle, "PowerupIdle"},
    {O::Sieging, "Sieging"},
    {O::Unsieging, "Unsieging"},
    {O::InitCreepGrowth, "InitCreepGrowth"},
    {O::SpreadCreep, "SpreadCreep"},
    {O::StoppingCreepGrowth, "StoppingCreepGrowth"},
    {O::GuardianAspect, "GuardianAspect"},
    {O::ArchonWarp, "ArchonWarp"},
    {O::CompletingArchonsummon, "CompletingArchonsummon"},
    {O::HoldPosition, "HoldPosition"},
    {O::Cloak, "Cloak"},
    {O::Decloak, "Decloak"},
    {O::Unload, "Unload"},
    {O::MoveUnload, "MoveUnload"},
    {O::FireYamatoGun, "FireYamatoGun"},
    {O::CastLockdown, "CastLockdown"},
    {O::Burrowing, "Burrowing"},
    {O::Burrowed, "Burrowed"},
    {O::Unburrowing, "Unburrowing"},
    {O::CastDarkSwarm, "CastDarkSwarm"},
    {O::CastParasite, "CastParasite"},
    {O::CastSpawnBroodlings, "CastSpawnBroodlings"},
    {O::CastEMPShockwave, "CastEMPShockwave"},
    {O::NukeWait, "NukeWait"},
    {O::NukeTrain, "NukeTrain"},
    {O::NukeLaunch, "NukeLaunch"},
    {O::NukePaint, "NukePaint"},
    {O::NukeUnit, "NukeUnit"},
    {O::CastNuclearStrike, "CastNuclearStrike"},
    {O::NukeTrack, "NukeTrack"},
    {O::CloakNearbyUnits, "CloakNearbyUnits"},
    {O::PlaceMine, "PlaceMine"},
    {O::RightClickAction, "RightClickAction"},
    {O::CastRecall, "CastRecall"},
    {O::TeleporttoLocation, "TeleporttoLocation"},
    {O::CastScannerSweep, "CastScannerSweep"},
    {O::Scanner, "Scanner"},
    {O::CastDefensiveMatrix, "CastDefensiveMatrix"},
    {O::CastPsionicStorm, "CastPsionicStorm"},
    {O::CastIrradiate, "CastIrradiate"},
    {O::CastPlague, "CastPlague"},
    {O::CastConsume, "CastConsume"},
    {O::CastEnsnare, "CastEnsnare"},
    {O::CastStasisField, "CastStasisField"},
    {O::CastHallucination, "CastHallucination"},
    {O::Hallucination2, "Hallucination2"},
    {O::ResetCollision, "ResetCollision"},
    {O::Patrol, "Patrol"},
    {O::CTFCOPInit, "CTFCOPInit"},
    {O::CTFCOPStarted, "CTFCOPStarted"},
    {O::CTFCOP2, "CTFCOP2"},
    {O::ComputerAI, "ComputerAI"},
    {O::AtkMoveEP, "AtkMoveEP"},
    {O::HarassMove, "HarassMove"},
    {O::AIPatrol, "AIPatrol"},
    {O::GuardPost, "GuardPost"},
    {O::RescuePassive, "RescuePassive"},
    {O::Neutral, "Neutral"},
    {O::ComputerReturn, "ComputerReturn"},
    {O::SelfDestrucing, "SelfDestrucing"},
    {O::Critter, "Critter"},
    {O::HiddenGun, "HiddenGun"},
    {O::OpenDoor, "OpenDoor"},
    {O::CloseDoor, "CloseDoor"},
    {O::HideTrap, "HideTrap"},
    {O::RevealTrap, "RevealTrap"},
    {O::Enabledoodad, "Enabledoodad"},
    {O::Disabledoodad, "Disabledoodad"},
    {O::Warpin, "Warpin"},
    {O::Medic, "Medic"},
    {O::MedicHeal1, "MedicHeal1"},
    {O::HealMove, "HealMove"},
    {O::MedicHeal2, "MedicHeal2"},
    {O::CastRestoration, "CastRestoration"},
    {O::CastDisruptionWeb, "CastDisruptionWeb"},
    {O::CastMindControl, "CastMindControl"},
    {O::DarkArchonMeld, "DarkArchonMeld"},
    {O::CastFeedback, "CastFeedback"},
    {O::CastOpticalFlare, "CastOpticalFlare"},
    {O::CastMaelstrom, "CastMaelstrom"},
    {O::JunkYardDog, "JunkYardDog"},
    {O::Fatal, "Fatal"},
    {O::None, "None"},
    {O::Unknown, "Unknown"},
};

const NamedTable<Order>& table() {
    static const NamedTable<Order> t(std::begin(entries), std::end(entries), O::IdCount, O::Unknown);
    return t;
}

}  // namespace

const std::string& Order::getName() const { return table().name(getID()); }
const char* Order::c_str() const { return getName().c_str(); }

namespace Orders {
const Order Die(O::Die);
const Order Stop(O::Stop);
const Order Guard(O::Guard);
const Order PlayerGuard(O::PlayerGuard);
const Order TurretGuard(O::TurretGuard);
const Order BunkerGuard(O::BunkerGuard);
const Order Move(O::Move);
const Order AttackUnit(O::AttackUnit);
const Order AttackTile(O::AttackTile);
const Order Hover(O::Hover);
const Order AttackMove(O::AttackMove);
const Order InfestedCommandCenter(O::InfestedCommandCenter);
const Order UnusedNothing(O::UnusedNothing);
const Order UnusedPowerup(O::UnusedPowerup);
const Order TowerGuard(O::TowerGuard);
const Order VultureMine(O::VultureMine);
const Order Nothing(O::Nothing);
const Order Nothing3(O::Nothing3);
const Order CastInfestation(O::CastInfestation);
const Order InfestingCommandCenter(O::InfestingCommandCenter);
const Order PlaceBuilding(O::PlaceBuilding);
const Order BuildProtoss2(O::BuildProtoss2);
const Order ConstructingBuilding(O::ConstructingBuilding);
const Order Repair(O::Repair);
const Order PlaceAddon(O::PlaceAddon);
const Order BuildAddon(O::BuildAddon);
const Order Train(O::Train);
const Order RallyPointUnit(O::RallyPointUnit);
const Order RallyPointTile(O::RallyPointTile);
const Order ZergBirth(O::ZergBirth);
const Order ZergUnitMorph(O::ZergUnitMorph);
const Order ZergBuildingMorph(O::ZergBuildingMorph);
const Order IncompleteBuilding(O::IncompleteBuilding);
const Order BuildNydusExit(O::BuildNydusExit);
const Order EnterNydusCanal(O::EnterNydusCanal);
const Order Follow(O::Follow);
const Order Carrier(O::Carrier);
const Order ReaverCarrierMove(O::ReaverCarrierMove);
const Order CarrierIgnore2(O::CarrierIgnore2);
const Order Reaver(O::Reaver);
const Order TrainFighter(O::TrainFighter);
const Order InterceptorAttack(O::InterceptorAttack);
const Order ScarabAttack(O::ScarabAttack);
const Order RechargeShieldsUnit(O::RechargeShieldsUnit);
const Order RechargeShieldsBattery(O::RechargeShieldsBattery);
const Order ShieldBattery(O::ShieldBattery);
const Order InterceptorReturn(O::InterceptorReturn);
const Order BuildingLand(O::BuildingLand);
const Order BuildingLiftOff(O::BuildingLiftOff);
const Order DroneLiftOff(O::DroneLiftOff);
const Order LiftingOff(O::LiftingOff);
const Order ResearchTech(O::ResearchTech);
const Order Upgrade(O::Upgrade);
const Order Larva(O::Larva);
const Order SpawningLarva(O::SpawningLarva);
const Order Harvest1(O::Harvest1);
const Order Harvest2(O::Harvest2);
const Order MoveToGas(O::MoveToGas);
const Order WaitForGas(O::WaitForGas);
const Order HarvestGas(O::HarvestGas);
const Order ReturnGas(O::ReturnGas);
const Order MoveToMinerals(O::MoveToMinerals);
const Order WaitForMinerals(O::WaitForMinerals);
const Order MiningMinerals(O::MiningMinerals);
const Order Harvest3(O::Harvest3);
const Order Harvest4(O::Harvest4);
const Order ReturnMinerals(O::ReturnMinerals);
const Order Interrupted(O::Interrupted);
const Order EnterTransport(O::EnterTransport);
const Order PickupIdle(O::PickupIdle);
const Order PickupTransport(O::PickupTransport);
const Order PickupBunker(O::PickupBunker);
const Order Pickup4(O::Pickup4);
const Order PowerupIdle(O::PowerupIdle);
const Order Sieging(O::Sieging);
const Order Unsieging(O::Unsieging);
const Order InitCreepGrowth(O::InitCreepGrowth);
const Order SpreadCreep(O::SpreadCreep);
const Order StoppingCreepGrowth(O::StoppingCreepGrowth);
const Order GuardianAspect(O::GuardianAspect);
const Order ArchonWarp(O::ArchonWarp);
const Order CompletingArchonsummon(O::CompletingArchonsummon);
const Order HoldPosition(O::HoldPosition);
const Order Cloak(O::Cloak);
const Order Decloak(O::Decloak);
const Order Unload(O::Unload);
const Order MoveUnload(O::MoveUnload);
const Order FireYamatoGun(O::FireYamatoGun);
const Order CastLockdown(O::CastLockdown);
const Order Burrowing(O::Burrowing);
const Order Burrowed(O::Burrowed);
const Order Unburrowing(O::Unburrowing);
const Order CastDarkSwarm(O::CastDarkSwarm);
const Order CastParasite(O::CastParasite);
const Order CastSpawnBroodlings(O::CastSpawnBroodlings);
const Order CastEMPShockwave(O::CastEMPShockwave);
const Order NukeWait(O::NukeWait);
const Order NukeTrain(O::NukeTrain);
const Order NukeLaunch(O::NukeLaunch);
const Order NukePaint(O::NukePaint);
const Order NukeUnit(O::NukeUnit);
const Order CastNuclearStrike(O::CastNuclearStrike);
const Order NukeTrack(O::NukeTrack);
const Order CloakNearbyUnits(O::CloakNearbyUnits);
const Order PlaceMine(O::PlaceMine);
const Order RightClickAction(O::RightClickAction);
const Order CastRecall(O::CastRecall);
const Order TeleporttoLocation(O::TeleporttoLocation);
const Order CastScannerSweep(O::CastScannerSweep);
const Order Scanner(O::Scanner);
const Order CastDefensiveMatrix(O::CastDefensiveMatrix);
const Order CastPsionicStorm(O::CastPsionicStorm);
const Order CastIrradiate(O::CastIrradiate);
const Order CastPlague(O::CastPlague);
const Order CastConsume(O::CastConsume);
const Order CastEnsnare(O::CastEnsnare);
const Order CastStasisField(O::CastStasisField);
const Order CastHallucination(O::CastHallucination);
const Order Hallucination2(O::Hallucination2);
const Order ResetCollision(O::ResetCollision);
const Order Patrol(O::Patrol);
const Order CTFCOPInit(O::CTFCOPInit);
const Order CTFCOPStarted(O::CTFCOPStarted);
const Order CTFCOP2(O::CTFCOP2);
const Order ComputerAI(O::ComputerAI);
const Order AtkMoveEP(O::AtkMoveEP);
const Order HarassMove(O::HarassMove);
const Order AIPatrol(O::AIPatrol);
const Order GuardPost(O::GuardPost);
const Order RescuePassive(O::RescuePassive);
const Order Neutral(O::Neutral);
const Order ComputerReturn(O::ComputerReturn);
const Order SelfDestrucing(O::SelfDestrucing);
const Order Critter(O::Critter);
const Order HiddenGun(O::HiddenGun);
const Order OpenDoor(O::OpenDoor);
const Order CloseDoor(O::CloseDoor);
const Order HideTrap(O::HideTrap);
const Order RevealTrap(O::RevealTrap);
const Order Enabledoodad(O::Enabledoodad);
const Order Disabledoodad(O::Disabledoodad);
const Order Warpin(O::Warpin);
const Order Medic(O::Medic);
const Order MedicHeal1(O::MedicHeal1);
const Order HealMove(O::HealMove);
const Order MedicHeal2(O::MedicHeal2);
const Order CastRestoration(O::CastRestoration);
const Order CastDisruptionWeb(O::CastDisruptionWeb);
const Order CastMindControl(O::CastMindControl);
const Order DarkArchonMeld(O::DarkArchonMeld);
const Order CastFeedback(O::CastFeedback);
const Order CastOpticalFlare(O::CastOpticalFlare);
const Order CastMaelstrom(O::CastMaelstrom);
const Order JunkYardDog(O::JunkYardDog);
const Order Fatal(O::Fatal);
const Order None(O::None);
const Order Unknown(O::Unknown);

Order getOrder(std::string name) { return table().find(name, Unknown); }
const std::set<Order>& allOrders() { return table().all(); }
void init() { table(); }
}  // namespace Orders

}  // namespace BWAPI
