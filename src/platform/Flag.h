#pragma once

namespace BWAPI {

// Switches a module may turn on while its onStart runs.
namespace Flag {
enum Enum {
    CompleteMapInformation = 0,  // every unit accessible, not only those in sight
    UserInput = 1,               // the person at the keyboard may act too
    Max
};
}  // namespace Flag

}  // namespace BWAPI
