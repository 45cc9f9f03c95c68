#pragma once
#include "tasks/economy/RecollectTask.h"

// Keeps up to three workers mining one mineral field near an own base.
class RecollectMinTask : public RecollectTask {
public:
    RecollectMinTask(BWAPI::Unit* field, Environment* environment);
    // One task for every field in reach of a finished, landed base that no
    // live task mines yet; all in one frame.
    static void generate(Environment* environment);

    // 30 while nothing is committed; rises with committed minerals against
    // the money in hand and with how few workers mine.
    void updatePriority() override;
    void evaluateStatus() override;
    // A worker already mining (any field) is left alone.
    bool execute(Agent* agent) override;
};
