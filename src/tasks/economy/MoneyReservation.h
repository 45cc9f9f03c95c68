#pragma once

class Environment;

// The per-frame claim that a waiting task lays on the money in hand. Tasks
// are evaluated highest priority first; each one holds back its share of
// its price, plus a margin, from the tasks evaluated after it in the same
// frame, whether or not it can pay now. The share is the part of the price
// that the money left over covers (all of it when the price has no gas or
// no minerals). Returns whether the money left over pays the whole price.
bool reserveMoney(Environment* environment, int mineralPrice, int gasPrice);

// A live task's price, promised for its whole life: `sign` 1 when the task
// is made, -1 when it goes. The counters never fall below 0.
void commitMoney(Environment* environment, int mineralPrice, int gasPrice, int sign);
