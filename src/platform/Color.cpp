#include "Color.h"

namespace BWAPI {

namespace {

struct PaletteEntry {
    Color color;
    int red, green, blue;
};

// The named entries as the replay viewer paints them.
constexpr PaletteEntry NamedEntries[] = {
    {Colors::Red, 244, 4, 4},      {Colors::Blue, 12, 72, 204},    {Colors::Teal, 44, 180, 148},
    {Colors::Purple, 136, 64, 156}, {Colors::Orange, 248, 140, 20}, {Colors::Brown, 112, 48, 20},
    {Colors::White, 255, 255, 255}, {Colors::Yellow, 252, 252, 56}, {Colors::Green, 32, 192, 32},
    {Colors::Cyan, 0, 228, 252},    {Colors::Black, 0, 0, 0},       {Colors::Grey, 132, 132, 132},
};

const PaletteEntry* entryOf(int index) {
    for (const PaletteEntry& e : NamedEntries)
        if (e.color.getID() == index) return &e;
    return nullptr;
}

// The nearest entry by squared distance in red, green and blue; the first in
// the list on a tie.
int nearestIndex(int red, int green, int blue) {
    const PaletteEntry* best = nullptr;
    long bestDistance = 0;
    for (const PaletteEntry& e : NamedEntries) {
        long dr = e.red - red, dg = e.green - green, db = e.blue - blue;
        long distance = dr * dr + dg * dg + db * db;
        if (!best || distance < bestDistance) {
            best = &e;
            bestDistance = distance;
        }
    }
    return best->color.getID();
}

}  // namespace

Color::Color(int red, int green, int blue) : index(nearestIndex(red, green, blue)) {}

int Color::red() const {
    const PaletteEntry* e = entryOf(index);
    return e ? e->red : 0;
}

int Color::green() const {
    const PaletteEntry* e = entryOf(index);
    return e ? e->green : 0;
}

int Color::blue() const {
    const PaletteEntry* e = entryOf(index);
    return e ? e->blue : 0;
}

}  // namespace BWAPI
