#include "SeatChoice.h"

#include <filesystem>

#include "ModuleLibrary.h"
#include "engine/MessageText.h"
#include "opponents/OpponentCatalog.h"

namespace {

bool endsWith(const std::string& text, const std::string& ending) {
    return text.size() > ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

bool SeatChoice::isBuiltIn(const std::string& ai) { return sim::OpponentCatalog::exists(ai); }

bool SeatChoice::isLibraryPath(const std::string& ai) {
    if (ai.empty() || isBuiltIn(ai)) return false;
    return ai.find('/') != std::string::npos || ai.find('\\') != std::string::npos || endsWith(ai, ".so") ||
           endsWith(ai, ".dll");
}

std::string SeatChoice::problem(const std::string& ai) {
    if (isBuiltIn(ai) || isLibraryPath(ai)) return "";
    return "unknown opponent " + sim::quotedText(ai) +
           " (see 'quorbital opponents', or give the path of a module library)";
}

std::string SeatChoice::libraryFor(const std::string& ai, const std::string& modulePath) {
    if (ai == "quorbital") return modulePath.empty() ? ModuleLibrary::defaultPath() : modulePath;
    return isLibraryPath(ai) ? ai : "";
}

std::string SeatChoice::displayName(const std::string& ai) {
    if (!isLibraryPath(ai)) return sim::OpponentCatalog::displayName(ai);
    std::string name = std::filesystem::path(ai).stem().string();
    return name.empty() ? ai : name;
}
