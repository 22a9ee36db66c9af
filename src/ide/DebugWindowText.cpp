/*
 * Formats a snapshot of the engine's state without changing it. Variables come first in slot
 * order, then list items if asked for, all in one sequence; the line and flag texts are separate.
 * Empty variables and absent lists add nothing.
 */
#include "ide/DebugWindowText.h"

namespace kv {

namespace {

constexpr int FirstLetterSlot = 10;   // %A

char VariableName(int slot) {
    // Slot 9 gives '9', slot 10 'A' and slot 35 'Z'.
    return static_cast<char>(slot < FirstLetterSlot ? '0' + slot : 'A' + slot - FirstLetterSlot);
}

void AddListItems(const EngineState& engine, std::vector<std::string>& items) {
    for (int n = 0; n < ListCount; ++n) {
        const auto& list = engine.ListSlots[static_cast<std::size_t>(n)];
        if (!list) continue;
        std::int32_t position = engine.ListPositions[static_cast<std::size_t>(n)];
        for (std::int32_t k = 0; k < list->Count(); ++k) {
            std::string item(1, '$');
            item += std::to_string(n + 1);
            item += '[';
            item += std::to_string(k);
            // A position outside the list matches no k, so no item is marked.
            item += k == position ? "]>: " : "] : ";
            item += list->Item(k);
            items.push_back(std::move(item));
        }
    }
}

}  // namespace

DebugWindowTexts DebugWindowContent(const EngineState& engine, bool showLists) {
    DebugWindowTexts texts;
    for (int slot = 1; slot <= VariableCount; ++slot) {
        const std::string& value = engine.Variables[static_cast<std::size_t>(slot)];
        if (!value.empty()) texts.Items.push_back(std::string("%") + VariableName(slot) + ": " + value);
    }
    if (showLists) AddListItems(engine, texts.Items);
    // Widened before adding 1, so the largest 32-bit index cannot overflow.
    texts.LineText = "Line: " + std::to_string(static_cast<std::int64_t>(engine.CurrentLine) + 1);
    texts.OkText = engine.OkFlag ? "OK: True" : "OK: False";
    return texts;
}

}  // namespace kv
