/*
 * Assembles the replay page by filling the placeholders of an HTML template with the style sheet,
 * a table of unit types, the packed trace and the script. html makes the unit table itself through
 * unitTypesJson and copies everything into one string in a single forward pass.
 */
#include "ViewerPage.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "BWAPI.h"
#include "ViewerAssets.h"

using namespace BWAPI;

namespace {

// 1 for mineral fields, 2 for other resource containers except refineries, 0 for the rest.
// Minerals are tested first because they are containers too.
int resourceKind(const UnitType& type) {
    if (type.isMineralField()) return 1;
    return type.isResourceContainer() && !type.isRefinery() ? 2 : 0;
}

}  // namespace

std::string ViewerPage::unitTypesJson() {
    nlohmann::json types = nlohmann::json::object();
    for (const UnitType& t : UnitTypes::allUnitTypes()) {
        // JSON object keys are strings, so the id is written as text.
        types[std::to_string(t.getID())] = {
            {"w", t.width()},          {"h", t.height()},
            {"l", t.dimensionLeft()},  {"u", t.dimensionUp()},
            {"sight", t.sightRange()}, {"hp", t.maxHitPoints()},
            {"sh", t.maxShields()},    {"building", int(t.isBuilding())},
            {"flyer", int(t.isFlyer())}, {"worker", int(t.isWorker())},
            {"resource", resourceKind(t)}, {"price", t.mineralPrice() + t.gasPrice()}};
    }
    // Numbers and keys only: nothing in it can end the script element.
    return types.dump();
}

std::string ViewerPage::html(const std::string& packedTrace) {
    // Placeholders are looked for in the template only, in this order, so
    // nothing inserted is ever read as one.
    const std::string types = unitTypesJson();
    const std::pair<std::string_view, std::string_view> parts[] = {{"@@STYLE@@", ViewerAssets::style()},
                                                                   {"@@TYPES@@", types},
                                                                   {"@@TRACE@@", packedTrace},
                                                                   {"@@SCRIPT@@", ViewerAssets::script()}};
    std::string_view page = ViewerAssets::html();
    std::string out;
    // Room for the large parts at once; a low guess costs a reallocation, not correctness.
    out.reserve(page.size() + packedTrace.size() + 256 * 1024);
    std::size_t from = 0;
    for (const auto& [marker, text] : parts) {
        std::size_t at = page.find(marker, from);
        // A missing marker drops its text and leaves from unchanged, so the search for the next
        // one starts at the same place.
        if (at == std::string_view::npos) continue;
        out.append(page.substr(from, at - from));
        out.append(text);
        from = at + marker.size();
    }
    out.append(page.substr(from));
    return out;
}
