#pragma once
// The keyboard's keys and the mouse's buttons.
#include "Key.h"
#include "MouseButton.h"
