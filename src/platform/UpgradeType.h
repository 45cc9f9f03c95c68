/*
 * Declares the value type for an upgrade, held as an id, with its named constants and lookups.
 * Costs and times depend on a level that counts from 1, while the factor methods give the step
 * added for each further level. The whole set can be searched by name or walked through
 * allUpgradeTypes().
 */
#pragma once
#include <set>
#include <string>

#include "TypeId.h"

namespace BWAPI {

// Callers that use a returned Race or UnitType, or walk the set from whatUses(), need the full
// headers of those types.
class Race;
class UnitType;

class UpgradeType : public TypeId<UpgradeType> {
public:
    // Must stay the id of UpgradeTypes::None, so that a default-built value means no upgrade.
    constexpr UpgradeType() : TypeId(61) {}  // UpgradeTypes::None
    // Implicit on purpose of use: an int converts without a cast, so take care not to pass a level
    // where an upgrade is expected.
    constexpr UpgradeType(int id) : TypeId(id) {}

    const std::string& getName() const;
    const char* c_str() const;
    Race getRace() const;
    // Prices and times of the given level (1 is the first).
    int mineralPrice(int level = 1) const;
    // The increase per level above the first, not a multiplier: a factor of 75 adds 150 by level
    // 3.
    int mineralPriceFactor() const;
    int gasPrice(int level = 1) const;
    int gasPriceFactor() const;
    int upgradeTime(int level = 1) const;  // frames
    int upgradeTimeFactor() const;
    // The highest level whatsRequired() answers for; beyond it that method returns None.
    int maxRepeats() const;
    UnitType whatUpgrades() const;
    // The unit type that must exist before the given level can start.
    UnitType whatsRequired(int level = 1) const;
    // Refers to a set kept in the shared derived table, so it stays valid after the call and is
    // empty when no unit uses the upgrade.
    const std::set<UnitType>& whatUses() const;
};

namespace UpgradeTypes {
extern const UpgradeType Terran_Infantry_Armor;
extern const UpgradeType Terran_Vehicle_Plating;
extern const UpgradeType Terran_Ship_Plating;
extern const UpgradeType Zerg_Carapace;
extern const UpgradeType Zerg_Flyer_Carapace;
extern const UpgradeType Protoss_Ground_Armor;
extern const UpgradeType Protoss_Air_Armor;
extern const UpgradeType Terran_Infantry_Weapons;
extern const UpgradeType Terran_Vehicle_Weapons;
extern const UpgradeType Terran_Ship_Weapons;
extern const UpgradeType Zerg_Melee_Attacks;
extern const UpgradeType Zerg_Missile_Attacks;
extern const UpgradeType Zerg_Flyer_Attacks;
extern const UpgradeType Protoss_Ground_Weapons;
extern const UpgradeType Protoss_Air_Weapons;
extern const UpgradeType Protoss_Plasma_Shields;
extern const UpgradeType U_238_Shells;
extern const UpgradeType Ion_Thrusters;
extern const UpgradeType Titan_Reactor;
extern const UpgradeType Ocular_Implants;
extern const UpgradeType Moebius_Reactor;
extern const UpgradeType Apollo_Reactor;
extern const UpgradeType Colossus_Reactor;
extern const UpgradeType Ventral_Sacs;
extern const UpgradeType Antennae;
extern const UpgradeType Pneumatized_Carapace;
extern const UpgradeType Metabolic_Boost;
extern const UpgradeType Adrenal_Glands;
extern const UpgradeType Muscular_Augments;
extern const UpgradeType Grooved_Spines;
extern const UpgradeType Gamete_Meiosis;
extern const UpgradeType Metasynaptic_Node;
extern const UpgradeType Singularity_Charge;
extern const UpgradeType Leg_Enhancements;
extern const UpgradeType Scarab_Damage;
extern const UpgradeType Reaver_Capacity;
extern const UpgradeType Gravitic_Drive;
extern const UpgradeType Sensor_Array;
extern const UpgradeType Gravitic_Boosters;
extern const UpgradeType Khaydarin_Amulet;
extern const UpgradeType Apial_Sensors;
extern const UpgradeType Gravitic_Thrusters;
extern const UpgradeType Carrier_Capacity;
extern const UpgradeType Khaydarin_Core;
extern const UpgradeType Argus_Jewel;
extern const UpgradeType Argus_Talisman;
extern const UpgradeType Caduceus_Reactor;
extern const UpgradeType Chitinous_Plating;
extern const UpgradeType Anabolic_Synthesis;
extern const UpgradeType Charon_Boosters;
extern const UpgradeType None;
extern const UpgradeType Unknown;
// A result of None means the name of None was asked for, not that the search failed.
UpgradeType getUpgradeType(std::string name);  // Unknown when no upgrade has that name
// Every type the table holds, None and Unknown among them, in id order.
const std::set<UpgradeType>& allUpgradeTypes();
void init();  // builds the derived table now instead of on first use
}  // namespace UpgradeTypes

}  // namespace BWAPI
