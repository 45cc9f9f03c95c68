// The tech type table.
//
// Game data from techdata.dat as the host interface exposes it: race,
// research price, research time in frames, energy per use (in the energy
// units the game shows), the building that researches it, the weapon through
// which it acts, what it may target, the order a unit carries while using it
// and the unit types that use it, heroes included. The values are the real
// host's (release 3.7.4) answers: the cloaks, burrowing, siege mode and the
// two merges name no order there. Techs that every unit has from the start
// (Scanner Sweep, Defensive Matrix, Infestation, Dark Swarm, Parasite, Archon
// Warp, Dark Archon Meld, Feedback, Healing, Nuclear Strike) cost nothing and
// have no researcher.
#include <iterator>

#include "RowIndex.h"
#include "TechRow.h"

namespace BWAPI::data {
namespace {

constexpr TechRow rows[] = {
    // id, name, race, minerals, gas, research frames, energy, researcher, weapon,
    //   targets unit, targets position, order, users
    {T::Stim_Packs, "Stim Packs", R::Terran, 100, 100, 1200, 0, U::Terran_Academy, W::None, false,
     false, O::None, idsOf<8>({U::Terran_Marine, U::Hero_Gui_Montag, U::Hero_Jim_Raynor_Marine,
               U::Terran_Firebat})},
    {T::Lockdown, "Lockdown", R::Terran, 200, 200, 1500, 100, U::Terran_Covert_Ops, W::Lockdown,
     true, false, O::CastLockdown,
     idsOf<8>({U::Terran_Ghost, U::Hero_Sarah_Kerrigan, U::Hero_Samir_Duran, U::Hero_Alexei_Stukov,
               U::Hero_Infested_Duran})},
    {T::EMP_Shockwave, "EMP Shockwave", R::Terran, 200, 200, 1800, 100, U::Terran_Science_Facility,
     W::EMP_Shockwave, true, true, O::CastEMPShockwave,
     idsOf<8>({U::Terran_Science_Vessel, U::Hero_Magellan})},
    {T::Spider_Mines, "Spider Mines", R::Terran, 100, 100, 1200, 0, U::Terran_Machine_Shop,
     W::Spider_Mines, false, true, O::PlaceMine,
     idsOf<8>({U::Terran_Vulture, U::Hero_Jim_Raynor_Vulture})},
    {T::Scanner_Sweep, "Scanner Sweep", R::Terran, 0, 0, 0, 50, U::None, W::None, true, true,
     O::CastScannerSweep, idsOf<8>({U::Terran_Comsat_Station})},
    {T::Tank_Siege_Mode, "Tank Siege Mode", R::Terran, 150, 150, 1200, 0, U::Terran_Machine_Shop,
     W::None, false, false, O::None,
     idsOf<8>({U::Terran_Siege_Tank_Tank_Mode, U::Hero_Edmund_Duke_Tank_Mode,
               U::Hero_Edmund_Duke_Siege_Mode, U::Terran_Siege_Tank_Siege_Mode})},
    {T::Defensive_Matrix, "Defensive Matrix", R::Terran, 0, 0, 0, 100, U::None, W::None, true,
     false, O::CastDefensiveMatrix, idsOf<8>({U::Terran_Science_Vessel, U::Hero_Magellan})},
    {T::Irradiate, "Irradiate", R::Terran, 200, 200, 1200, 75, U::Terran_Science_Facility,
     W::Irradiate, true, false, O::CastIrradiate,
     idsOf<8>({U::Terran_Science_Vessel, U::Hero_Magellan})},
    {T::Yamato_Gun, "Yamato Gun", R::Terran, 100, 100, 1800, 150, U::Terran_Physics_Lab,
     W::Yamato_Gun, true, false, O::FireYamatoGun,
     idsOf<8>({U::Terran_Battlecruiser, U::Hero_Hyperion, U::Hero_Norad_II,
               U::Hero_Gerard_DuGalle})},
    {T::Cloaking_Field, "Cloaking Field", R::Terran, 150, 150, 1500, 25, U::Terran_Control_Tower,
     W::None, false, false, O::None, idsOf<8>({U::Terran_Wraith, U::Hero_Tom_Kazansky})},
    {T::Personnel_Cloaking, "Personnel Cloaking", R::Terran, 100, 100, 1200, 25,
     U::Terran_Covert_Ops, W::None, false, false, O::None,
     idsOf<8>({U::Terran_Ghost, U::Hero_Sarah_Kerrigan, U::Hero_Infested_Kerrigan,
               U::Hero_Samir_Duran, U::Hero_Alexei_Stukov, U::Hero_Infested_Duran})},
    {T::Burrowing, "Burrowing", R::Zerg, 100, 100, 1200, 0, U::Zerg_Hatchery, W::None, false, false,
     O::None, idsOf<8>({U::Zerg_Zergling, U::Zerg_Hydralisk, U::Zerg_Drone, U::Zerg_Defiler,
               U::Zerg_Infested_Terran, U::Zerg_Lurker})},
    {T::Infestation, "Infestation", R::Zerg, 0, 0, 0, 0, U::None, W::None, true, false,
     O::CastInfestation, idsOf<8>({U::Zerg_Queen, U::Hero_Matriarch})},
    {T::Spawn_Broodlings, "Spawn Broodlings", R::Zerg, 100, 100, 1200, 150, U::Zerg_Queens_Nest,
     W::Spawn_Broodlings, true, false, O::CastSpawnBroodlings,
     idsOf<8>({U::Zerg_Queen, U::Hero_Matriarch})},
    {T::Dark_Swarm, "Dark Swarm", R::Zerg, 0, 0, 0, 100, U::None, W::Dark_Swarm, true, true,
     O::CastDarkSwarm, idsOf<8>({U::Zerg_Defiler, U::Hero_Unclean_One})},
    {T::Plague, "Plague", R::Zerg, 200, 200, 1500, 150, U::Zerg_Defiler_Mound, W::Plague, true,
     true, O::CastPlague, idsOf<8>({U::Zerg_Defiler, U::Hero_Unclean_One})},
    {T::Consume, "Consume", R::Zerg, 100, 100, 1500, 0, U::Zerg_Defiler_Mound, W::Consume, true,
     false, O::CastConsume,
     idsOf<8>({U::Zerg_Defiler, U::Hero_Infested_Kerrigan, U::Hero_Unclean_One})},
    {T::Ensnare, "Ensnare", R::Zerg, 100, 100, 1200, 75, U::Zerg_Queens_Nest, W::Ensnare, true,
     true, O::CastEnsnare, idsOf<8>({U::Zerg_Queen, U::Hero_Matriarch, U::Hero_Infested_Kerrigan})},
    {T::Parasite, "Parasite", R::Zerg, 0, 0, 0, 75, U::None, W::Parasite, true, false,
     O::CastParasite, idsOf<8>({U::Zerg_Queen, U::Hero_Matriarch})},
    {T::Psionic_Storm, "Psionic Storm", R::Protoss, 200, 200, 1800, 75, U::Protoss_Templar_Archives,
     W::Psionic_Storm, true, true, O::CastPsionicStorm,
     idsOf<8>({U::Hero_Infested_Kerrigan, U::Protoss_High_Templar, U::Hero_Tassadar})},
    {T::Hallucination, "Hallucination", R::Protoss, 150, 150, 1200, 100,
     U::Protoss_Templar_Archives, W::None, true, false, O::CastHallucination,
     idsOf<8>({U::Protoss_High_Templar, U::Hero_Tassadar})},
    {T::Recall, "Recall", R::Protoss, 150, 150, 1800, 150, U::Protoss_Arbiter_Tribunal, W::None,
     true, true, O::CastRecall, idsOf<8>({U::Protoss_Arbiter, U::Hero_Danimoth})},
    {T::Stasis_Field, "Stasis Field", R::Protoss, 150, 150, 1500, 100, U::Protoss_Arbiter_Tribunal,
     W::Stasis_Field, true, true, O::CastStasisField,
     idsOf<8>({U::Protoss_Arbiter, U::Hero_Danimoth})},
    {T::Archon_Warp, "Archon Warp", R::Protoss, 0, 0, 0, 0, U::None, W::None, true, false, O::None,
     idsOf<8>({U::Protoss_High_Templar})},
    {T::Restoration, "Restoration", R::Terran, 100, 100, 1200, 50, U::Terran_Academy,
     W::Restoration, true, false, O::CastRestoration, idsOf<8>({U::Terran_Medic})},
    {T::Disruption_Web, "Disruption Web", R::Protoss, 200, 200, 1200, 125, U::Protoss_Fleet_Beacon,
     W::Disruption_Web, true, true, O::CastDisruptionWeb,
     idsOf<8>({U::Protoss_Corsair, U::Hero_Raszagal})},
    {T::Mind_Control, "Mind Control", R::Protoss, 200, 200, 1800, 150, U::Protoss_Templar_Archives,
     W::Mind_Control, true, false, O::CastMindControl, idsOf<8>({U::Protoss_Dark_Archon})},
    {T::Dark_Archon_Meld, "Dark Archon Meld", R::Protoss, 0, 0, 0, 0, U::None, W::None, true, false,
     O::None, idsOf<8>({U::Protoss_Dark_Templar})},
    {T::Feedback, "Feedback", R::Protoss, 0, 0, 0, 50, U::None, W::Feedback, true, false,
     O::CastFeedback, idsOf<8>({U::Protoss_Dark_Archon})},
    {T::Optical_Flare, "Optical Flare", R::Terran, 100, 100, 1800, 75, U::Terran_Academy,
     W::Optical_Flare, true, false, O::CastOpticalFlare, idsOf<8>({U::Terran_Medic})},
    {T::Maelstrom, "Maelstrom", R::Protoss, 100, 100, 1500, 100, U::Protoss_Templar_Archives,
     W::Maelstrom, true, true, O::CastMaelstrom, idsOf<8>({U::Protoss_Dark_Archon})},
    {T::Lurker_Aspect, "Lurker Aspect", R::Zerg, 200, 200, 1800, 0, U::Zerg_Hydralisk_Den, W::None,
     false, false, O::None, idsOf<8>({U::Zerg_Lurker})},
    {T::Healing, "Healing", R::Terran, 0, 0, 0, 1, U::None, W::None, true, true, O::MedicHeal1,
     idsOf<8>({U::Terran_Medic})},
    {T::None, "None", R::None, 0, 0, 0, 0, U::None, W::None, false, false, O::None, {}},
    {T::Unknown, "Unknown", R::Unknown, 0, 0, 0, 0, U::None, W::None, false, false, O::None, {}},
    {T::Nuclear_Strike, "Nuclear Strike", R::Terran, 0, 0, 0, 0, U::None, W::Nuclear_Strike, true,
     true, O::NukePaint, idsOf<8>({U::Terran_Ghost})},

};

static_assert(idsStrictlyAscending(rows), "tech rows must be listed by ascending id");
static_assert(idsInRange<T::IdCount>(rows), "tech row id outside the host's numbering");

constexpr auto index = buildRowIndex<T::IdCount>(rows);

}  // namespace

const TechRow& techRow(int id) { return rowOf<T::IdCount>(rows, index, id, T::Unknown); }
const TechRow* techRowsBegin() { return std::begin(rows); }
const TechRow* techRowsEnd() { return std::end(rows); }

}  // namespace BWAPI::data
