#include "win32/ide/ScriptColours.h"

#include <array>

#include "language/LineColours.h"
#include "win32/host/WinApi.h"

namespace kv {

namespace {

// One colour for each ColourKind, in its order, for a light window.
constexpr std::array<COLORREF, 9> LightColours{
    RGB(0, 0, 170),     // command
    RGB(210, 0, 0),     // invalid command
    RGB(128, 0, 128),   // label
    RGB(0, 128, 0),     // comment
    RGB(0, 110, 150),   // variable
    RGB(150, 75, 0),    // function
    RGB(210, 0, 0),     // invalid function
    RGB(100, 100, 100), // string
    RGB(200, 0, 130),   // BREAK
};

int Brightness(COLORREF colour) {
    return (GetRValue(colour) * 299 + GetGValue(colour) * 587 + GetBValue(colour) * 114) / 1000;
}

// Halfway to white, so that the same hues read on a dark window.
COLORREF Lightened(COLORREF colour) {
    const auto half = [](int part) { return static_cast<BYTE>(part + (255 - part) / 2); };
    return RGB(half(GetRValue(colour)), half(GetGValue(colour)), half(GetBValue(colour)));
}

}  // namespace

ui::TextEditColourer ScriptColourer() {
    std::array<COLORREF, 9> colours = LightColours;
    if (Brightness(::GetSysColor(COLOR_WINDOW)) < 128)
        for (COLORREF& colour : colours) colour = Lightened(colour);
    return [colours](std::string_view line, std::vector<ui::TextEditColourRun>& runs) {
        for (const ColourRun& run : LineColours(line))
            runs.push_back({static_cast<std::size_t>(run.Start), static_cast<std::size_t>(run.Length),
                            colours[static_cast<std::size_t>(run.Kind)]});
    };
}

}  // namespace kv
