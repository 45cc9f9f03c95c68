#pragma once
#include <string>

// The replay page as one self-contained HTML file: the page's own files, the
// unit types' sizes and prices, and the replay of a checked trace (see
// ViewerTrace and ReplayPack), packed by CompressedText.
class ViewerPage {
public:
    // `packedTrace`: the trace's replay as CompressedText packs it.
    static std::string html(const std::string& packedTrace);

    // Per unit type id: box, sight, hit points, kind and price, as the page draws and counts them.
    static std::string unitTypesJson();
};
