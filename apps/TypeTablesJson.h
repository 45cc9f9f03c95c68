#pragma once
// The platform's type tables as JSON, for `quorbital data ...`: one object per
// type with its id, its name and the value of every method of the type;
// other types are referred to by name as the host spells them.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

nlohmann::json unitTypesJson();
nlohmann::json techTypesJson();
nlohmann::json upgradeTypesJson();
nlohmann::json weaponTypesJson();
nlohmann::json racesJson();
nlohmann::json unitSizeTypesJson();
nlohmann::json damageTypesJson();
nlohmann::json explosionTypesJson();
nlohmann::json ordersJson();

// A table `quorbital data NAME` prints, and its key among all the tables.
struct TypeTableJson {
    std::string name;
    std::string key;
    nlohmann::json (*build)();
};

// Every table, in the order `quorbital data` lists them.
const std::vector<TypeTableJson>& typeTablesJson();
// Every table under its key: the shape of the real host's tables file.
nlohmann::json allTypeTablesJson();
