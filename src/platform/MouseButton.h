#pragma once

namespace BWAPI {

enum MouseButton { M_LEFT = 0, M_RIGHT = 1, M_MIDDLE = 2, M_MAX };

}  // namespace BWAPI
