#pragma once
// The derived side of a small table that holds only names (races, damage
// types, orders, ...): the names as strings, the set of all its types and
// the name look-up, built once from the constant list of entries.
#include <set>
#include <string>
#include <vector>

#include "NameIndex.h"

namespace BWAPI::data {

struct NamedEntry {
    int id;
    const char* name;
    bool listed = true;  // among the set of all types; the name answers either way
};

template <class T>
class NamedTable {
public:
    // Entries with ids in [0, idCount); unknownId must be among them.
    NamedTable(const NamedEntry* begin, const NamedEntry* end, int idCount, int unknownId)
        : rowOfId(static_cast<std::size_t>(idCount), -1), unknown(unknownId) {
        for (const NamedEntry* e = begin; e != end; ++e) {
            rowOfId[static_cast<std::size_t>(e->id)] = static_cast<int>(names.size());
            names.emplace_back(e->name);
            if (e->listed) types.insert(T(e->id));
            byName.add(e->name, e->id);
        }
    }

    const std::string& name(int id) const {
        if (id >= 0 && id < static_cast<int>(rowOfId.size()) && rowOfId[id] >= 0) {
            return names[static_cast<std::size_t>(rowOfId[id])];
        }
        return names[static_cast<std::size_t>(rowOfId[unknown])];
    }
    const std::set<T>& all() const { return types; }
    T find(const std::string& name, T missing) const {
        return T(byName.find(name, missing.getID()));
    }

private:
    std::vector<int> rowOfId;
    std::vector<std::string> names;
    std::set<T> types;
    NameIndex byName;
    int unknown;
};

}  // namespace BWAPI::data
