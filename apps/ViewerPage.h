#pragma once
#include <string>

// The replay page as one self-contained HTML file: the page's own files, the
// unit types' sizes and prices, and a checked trace (see ViewerTrace).
class ViewerPage {
public:
    // `traceData`: the JSON array ViewerTrace made, already safe for a script element.
    static std::string html(const std::string& traceData);

    // Per unit type id: box, sight, hit points, kind and price, as the page draws and counts them.
    static std::string unitTypesJson();
};
