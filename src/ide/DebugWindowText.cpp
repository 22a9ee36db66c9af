#include "ide/DebugWindowText.h"

namespace kv {

namespace {

constexpr int FirstLetterSlot = 10;   // %A

char VariableName(int slot) {
    // Slot 9 gives '9', slot 10 'A' and slot 35 'Z'.
    return static_cast<char>(slot < FirstLetterSlot ? '0' + slot : 'A' + slot - FirstLetterSlot);
}

void AddListItems(const DebugSnapshot& run, std::vector<std::string>& items) {
    for (int n = 0; n < ListCount; ++n) {
        const std::optional<DebugSnapshot::List>& list = run.Lists[static_cast<std::size_t>(n)];
        if (!list) continue;
        const std::int32_t count = static_cast<std::int32_t>(list->Items.size());
        for (std::int32_t k = 0; k < count; ++k) {
            std::string item(1, '$');
            item += std::to_string(n + 1);
            item += '[';
            item += std::to_string(k);
            item += k == list->Position ? "]>: " : "] : ";
            item += list->Items[static_cast<std::size_t>(k)];
            items.push_back(std::move(item));
        }
    }
}

}  // namespace

DebugWindowTexts DebugWindowContent(const DebugSnapshot& run, bool showLists) {
    DebugWindowTexts texts;
    for (int slot = 1; slot <= VariableCount; ++slot) {
        const std::string& value = run.Variables[static_cast<std::size_t>(slot)];
        if (!value.empty()) texts.Items.push_back(std::string("%") + VariableName(slot) + ": " + value);
    }
    if (showLists) AddListItems(run, texts.Items);
    texts.LineText = "Line: " + std::to_string(static_cast<std::int64_t>(run.CurrentLine) + 1);
    texts.OkText = run.OkFlag ? "OK: True" : "OK: False";
    return texts;
}

}  // namespace kv
