#pragma once

// Type codes of the task classes. A task carries the code of its class and
// of every base class in its `types`, so that a query for Build finds every
// build task. Code 22 is not used.
namespace TaskType {
constexpr int Any = 0;  // every task
constexpr int Build = 1;
constexpr int BuildBarracks = 2;
constexpr int BuildEngineering = 3;
constexpr int BuildFactory = 4;
constexpr int BuildStarport = 5;
constexpr int BuildScienceFacility = 6;
constexpr int BuildAcademy = 7;
constexpr int BuildSupply = 8;
constexpr int BuildRefinery = 9;
constexpr int BuildCommand = 10;
constexpr int MoveCommand = 11;
constexpr int AddonBuild = 12;
constexpr int AddonBuildComSat = 13;
constexpr int AddonBuildMachineShop = 14;
constexpr int AddonBuildControlTower = 15;
constexpr int Train = 16;
constexpr int TrainWorker = 17;
constexpr int TrainMarine = 18;
constexpr int TrainMedic = 19;
constexpr int TrainSiegeTank = 20;
constexpr int TrainWraith = 21;
// Both gathering tasks, through their shared base RecollectTask.
constexpr int Recollect = 23;
constexpr int RecollectMin = 24;
constexpr int RecollectGas = 25;
constexpr int ExploreSector = 26;
constexpr int AssaultSector = 27;
constexpr int AttackUnit = 28;
constexpr int ProtectUnit = 29;
constexpr int ScanTarget = 30;
constexpr int Research = 31;
}  // namespace TaskType
