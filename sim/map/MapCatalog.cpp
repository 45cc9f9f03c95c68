#include "MapCatalog.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "MapLoader.h"
#include "engine/MessageText.h"

#ifndef QUORBITAL_MAPS_DIR
#define QUORBITAL_MAPS_DIR "maps"
#endif

namespace sim {

namespace fs = std::filesystem;

namespace {
const char* const mapExtension = ".qmap";
}

std::string MapCatalog::mapsDirectory() {
    const char* overridden = std::getenv("QUORBITAL_MAPS");
    if (overridden && *overridden) {
        return overridden;
    }
    return QUORBITAL_MAPS_DIR;
}

std::string MapCatalog::defaultMapName() { return "twin-rivers"; }

// The folder's *.qmap files sorted by stem; a missing folder has none.
std::vector<MapCatalog::Entry> MapCatalog::bundledFiles() {
    std::vector<Entry> entries;
    std::error_code error;
    fs::directory_iterator it(mapsDirectory(), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const fs::path& path = it->path();
        std::error_code typeError;
        if (path.extension() == mapExtension && it->is_regular_file(typeError)) {
            entries.push_back(Entry{path.stem().string(), path.string()});
        }
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.shortName < b.shortName; });
    return entries;
}

std::vector<MapInfo> MapCatalog::bundled() {
    std::vector<MapInfo> maps;
    for (const Entry& entry : bundledFiles()) {
        MapLoadResult loaded = MapLoader::loadFile(entry.path);
        if (!loaded.ok) {
            continue;
        }
        const MapData& map = loaded.map;
        maps.push_back(MapInfo{entry.shortName, map.name, static_cast<int>(map.startLocations.size()), map.width,
                               map.height, entry.path});
    }
    return maps;
}

MapLoadResult MapCatalog::resolve(const std::string& nameOrFile) {
    std::vector<Entry> files = bundledFiles();
    for (const Entry& entry : files) {
        if (entry.shortName == nameOrFile) {
            return MapLoader::loadFile(entry.path);
        }
    }
    for (const Entry& entry : files) {
        if (sameIgnoringCase(entry.shortName, nameOrFile)) {
            return MapLoader::loadFile(entry.path);
        }
    }
    for (const MapInfo& info : bundled()) {
        if (sameIgnoringCase(info.name, nameOrFile)) {
            return MapLoader::loadFile(info.path);
        }
    }
    std::error_code error;
    if (!nameOrFile.empty() && (fs::exists(nameOrFile, error) || looksLikePath(nameOrFile))) {
        return MapLoader::loadFile(nameOrFile);
    }
    MapLoadResult unknown;
    unknown.error = "unknown map " + quotedText(nameOrFile) + " (see 'quorbital maps')";
    return unknown;
}

bool MapCatalog::sameIgnoringCase(const std::string& a, const std::string& b) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// A user who typed a folder or the extension meant a file; telling them it
// does not open helps more than "unknown map".
bool MapCatalog::looksLikePath(const std::string& text) {
    fs::path path(text);
    return text.find('/') != std::string::npos || text.find('\\') != std::string::npos ||
           path.extension() == mapExtension;
}

}  // namespace sim
