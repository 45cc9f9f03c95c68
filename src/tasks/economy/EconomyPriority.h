#pragma once

// The priority shape that the economy's tasks share: 60 for no need, rising
// towards 70 as the need x (never negative) grows, half way at x = 1000.
inline double economyPriority(double x) { return 60 + 10 * x / (x + 1000); }
