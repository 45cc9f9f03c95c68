#pragma once
// Reads the .qmap text format (see maps/README.md):
//
//   # comments start with '#' (outside the tile block)
//   name Twin Rivers
//   size 128 128
//   tiles
//   <height rows of width characters from . : # s m g>
//   end
//
// Every rule is checked; the first broken one is reported as
// "FILE:LINE:COLUMN: what is wrong" (1-based), and nothing half-loaded escapes.
#include <cstddef>
#include <string>
#include <vector>

#include "MapLoadResult.h"

namespace sim {

class MapLoader {
public:
    static constexpr int minSide = 8;    // tiles; small enough for test maps
    static constexpr int maxSide = 256;  // the largest the game knows
    static constexpr int maxStartLocations = 8;  // the game's player slots
    // A map of the largest size is about 66 KB; anything far bigger is not a map.
    static constexpr std::size_t maxFileBytes = std::size_t(4) << 20;

    // "FILE: cannot open: <reason>" when the file cannot be read.
    static MapLoadResult loadFile(const std::string& path);
    // fileName only names the text in messages and in MapData::fileName.
    static MapLoadResult parse(const std::string& text, const std::string& fileName);

private:
    struct Line {
        std::string text;  // without the line break (and a CR before it)
        int number = 0;
    };
    struct Word {
        std::string text;
        int column = 0;
    };
    struct Marker {
        char kind = 0;
        int x = 0;
        int y = 0;
        int line = 0;
        int column = 0;
    };

    MapLoader(const std::string& text, const std::string& fileName);

    bool run();
    bool readName();
    bool readSize();
    bool readTilesKeyword();
    bool readRows();
    bool readRow(const Line& line, int row);
    bool readEnd();
    bool readTrailer();
    bool placeFootprints();
    bool placeFootprint(const Marker& marker, std::vector<int>& owner, int index);
    bool requireStartLocation();
    void storeMarkers();

    const Line* nextHeaderLine();
    bool readSide(const Line& line, const Word& word, const char* what, int& side);

    bool fail(int line, int column, const std::string& message);
    bool failAtLine(const Line& line, int column, const std::string& message);
    bool failAtEndOfFile(const std::string& message);

    static std::vector<Line> splitLines(const std::string& text);
    static std::vector<Word> splitWords(const std::string& text);
    static bool isBlankOrComment(const std::string& text);
    static bool isTileCharacter(char c);
    static bool isTileRow(const std::string& text);
    static std::string trimmed(const std::string& text);
    static std::string quoted(const std::string& text);
    static std::size_t invalidUtf8At(const std::string& text);
    static std::string describeCharacter(char c);
    static std::string describeMarker(char kind);
    static std::string tileText(int x, int y);

    std::string fileName_;
    std::vector<Line> lines_;
    std::size_t next_ = 0;  // index of the next unread line
    int tilesLine_ = 0;     // line number of the "tiles" keyword
    std::vector<Marker> markers_;
    MapData map_;
    std::string error_;
};

}  // namespace sim
