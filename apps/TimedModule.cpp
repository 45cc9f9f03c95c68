#include "TimedModule.h"

namespace {
volatile bool inside = false;
}  // namespace

bool TimedModule::insideModule() { return inside; }
void TimedModule::setInsideModule(bool on) { inside = on; }

template <class Call>
void TimedModule::timed(Call call) {
    auto start = std::chrono::steady_clock::now();
    inside = true;
    call();
    inside = false;
    auto spent = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
    pending += spent.count();
    total += spent.count();
}

void TimedModule::onStart() {
    timed([&] { inner.onStart(); });
    startTime += pending;
    pending = 0;
}
void TimedModule::onEnd(bool isWinner) { timed([&] { inner.onEnd(isWinner); }); }

void TimedModule::onFrame() {
    timed([&] { inner.onFrame(); });
    times.add(pending);
    pending = 0;
}

void TimedModule::onSendText(std::string text) { timed([&] { inner.onSendText(text); }); }
void TimedModule::onReceiveText(BWAPI::Player* p, std::string text) { timed([&] { inner.onReceiveText(p, text); }); }
void TimedModule::onPlayerLeft(BWAPI::Player* p) { timed([&] { inner.onPlayerLeft(p); }); }
void TimedModule::onNukeDetect(BWAPI::Position target) { timed([&] { inner.onNukeDetect(target); }); }
void TimedModule::onUnitDiscover(BWAPI::Unit* u) { timed([&] { inner.onUnitDiscover(u); }); }
void TimedModule::onUnitEvade(BWAPI::Unit* u) { timed([&] { inner.onUnitEvade(u); }); }
void TimedModule::onUnitShow(BWAPI::Unit* u) { timed([&] { inner.onUnitShow(u); }); }
void TimedModule::onUnitHide(BWAPI::Unit* u) { timed([&] { inner.onUnitHide(u); }); }
void TimedModule::onUnitCreate(BWAPI::Unit* u) { timed([&] { inner.onUnitCreate(u); }); }
void TimedModule::onUnitDestroy(BWAPI::Unit* u) { timed([&] { inner.onUnitDestroy(u); }); }
void TimedModule::onUnitMorph(BWAPI::Unit* u) { timed([&] { inner.onUnitMorph(u); }); }
void TimedModule::onUnitRenegade(BWAPI::Unit* u) { timed([&] { inner.onUnitRenegade(u); }); }
void TimedModule::onSaveGame(std::string name) { timed([&] { inner.onSaveGame(name); }); }
void TimedModule::onUnitComplete(BWAPI::Unit* u) { timed([&] { inner.onUnitComplete(u); }); }
void TimedModule::onPlayerDropped(BWAPI::Player* p) { timed([&] { inner.onPlayerDropped(p); }); }
