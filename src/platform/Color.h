#pragma once
// A colour of the game's 256-entry palette, named by its palette index.

namespace BWAPI {

class Color {
public:
    constexpr Color() : index(0) {}
    // From a palette index, as the real host allows.
    constexpr Color(int paletteIndex) : index(paletteIndex) {}
    // The named colour nearest to the red, green and blue given: the host
    // knows the twelve named entries of the palette, not the rest.
    Color(int red, int green, int blue);
    constexpr int getID() const { return index; }
    constexpr operator int() const { return index; }
    // The entry's red, green and blue, for the twelve named entries; other
    // indices answer 0.
    int red() const;
    int green() const;
    int blue() const;
    constexpr bool operator==(const Color& o) const { return index == o.index; }
    constexpr bool operator!=(const Color& o) const { return index != o.index; }
    constexpr bool operator<(const Color& o) const { return index < o.index; }

private:
    int index;
};

namespace Colors {
constexpr Color Red(111);
constexpr Color Blue(165);
constexpr Color Teal(159);
constexpr Color Purple(164);
constexpr Color Orange(179);
constexpr Color Brown(19);
constexpr Color White(255);
constexpr Color Yellow(135);
constexpr Color Green(117);
constexpr Color Cyan(128);
constexpr Color Black(0);
constexpr Color Grey(74);
// The colours are constants here; nothing needs building.
inline void init() {}
}  // namespace Colors

// Control bytes that colour the text that follows them in a drawn string.
namespace Text {
constexpr char Red = 0x06;
constexpr char Green = 0x07;
constexpr char White = 0x04;
constexpr char Yellow = 0x03;
}  // namespace Text

}  // namespace BWAPI
