#pragma once
#include <cstddef>
#include <string_view>

// The replay page's own files (viewer/), built into the program: the page
// template with its placeholders, its style sheet and its script.
struct ViewerAssets {
    static std::string_view html();
    static std::string_view style();
    static std::string_view script();
};
