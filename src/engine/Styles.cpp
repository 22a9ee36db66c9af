/*
 * Keeps the styles a script defines and turns colour names into colour values. DefineStyle builds
 * a record, resolves both colours through ColorByName and adds it to the list in the engine state,
 * where FindStyle looks names up. DefineStyle creates that list when it is still null, and
 * FindStyle then simply finds nothing.
 */
#include "engine/Styles.h"

#include <array>

#include "engine/EngineState.h"
#include "engine/EngineWords.h"
#include "engine/Readers.h"

namespace kv {

namespace {

using EngineWords::ColorName;
using EngineWords::Colors;

// In the order of the colour names.
constexpr std::array<Color, Colors.Size()> ColorValues = {
    0x8000000F, 0x000000, 0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
    0x808080,   0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFFFF00, 0xFFFFFF};

// The enumerator is the index, so the table must follow the order of the names; values left out at
// its end would be 0, black, without a compile error.
Color ValueOf(ColorName name) { return ColorValues[static_cast<std::size_t>(name)]; }

}  // namespace

const StyleRecord* FindStyle(const std::string& name) {
    const auto& styles = Engine().Styles;
    if (!styles) return nullptr;
    for (const auto& style : *styles)
        if (EqualsIgnoringAsciiCase(style->Name, name)) return style.get();
    return nullptr;
}

ColorLookup ColorByName(const std::string& text) {
    if (const std::optional<ColorName> exact = Colors.Exact(text)) return {ValueOf(*exact), false};
    const std::size_t position = Colors.Position(text);
    // 0 means the text was found nowhere: the background colour is returned and marked as failed.
    if (position == 0) return {ValueOf(ColorName::Background), true};
    return {ValueOf(Colors.FieldAt(position)), false};
}

bool DefineStyle(const StyleDefinition& definition) {
    EngineState& engine = Engine();
    if (FindStyle(definition.Name)) return false;
    if (!engine.Styles) engine.Styles = std::make_unique<StyleList>();
    bool failed = false;
    auto style = std::make_unique<StyleRecord>();
    style->Name = definition.Name.substr(0, StyleNameSize);
    ColorLookup back = ColorByName(definition.Background);
    ColorLookup fore = ColorByName(definition.Foreground);
    style->Background = back.Value;
    style->Foreground = fore.Value;
    failed = back.Failed || fore.Failed;
    if (definition.FontName.empty())
        failed = true;
    else
        style->FontName = definition.FontName.substr(0, StyleFontNameSize);
    // A refused size or font name keeps the record's default, 0 or empty.
    if (definition.FontSize < 7)
        failed = true;
    else
        style->FontSize = definition.FontSize;
    // Letters work in turn, so the last alignment wins: LC centres. Unknown letters are skipped
    // without failing.
    for (char c : UpperAscii(definition.Attributes)) {
        switch (c) {
            case 'B': style->Bold = true; break;
            case 'I': style->Italic = true; break;
            case 'L': style->Alignment = 0; break;
            case 'R': style->Alignment = 1; break;
            case 'C': style->Alignment = 2; break;
            default: break;
        }
    }
    engine.Styles->push_back(std::move(style));
    return !failed;
}

}  // namespace kv
