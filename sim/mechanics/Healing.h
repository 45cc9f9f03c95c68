#pragma once
#include <set>

namespace sim {

class Engine;
struct SimUnit;

// Medics: an idle Medic (or one healing her way somewhere) walks to the
// nearest hurt organic unit of her side and heals it, one patient per Medic.
class Healing {
public:
    static constexpr int HitPointsPerFrame = 200;   // 1/256 hit points
    static constexpr int EnergyPerFrame = 100;      // 1/256 energy: one energy for two hit points
    static constexpr int Range = 30;                // pixels, box to box: the game's reach of a heal

    explicit Healing(Engine& engine) : engine(engine) {}
    // Starts a frame: nobody is being healed yet.
    void beginFrame() { patients.clear(); }
    void act(SimUnit& medic);

private:
    void treat(SimUnit& medic, SimUnit& patient);
    void endTreatment(SimUnit& medic);
    SimUnit* findPatient(const SimUnit& medic) const;
    bool needsHealing(const SimUnit& medic, const SimUnit& patient) const;

    Engine& engine;
    std::set<int> patients;   // unit ids healed this frame
};

}  // namespace sim
