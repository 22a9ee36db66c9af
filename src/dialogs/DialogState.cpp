/*
 * Holds the single dialog state shared by the dialog code, and finds controls in its component
 * list by name.
 */
#include "dialogs/DialogState.h"

#include "host/Host.h"
#include "support/Text.h"

namespace kv {

// Created on the first call and kept until the process ends.
DialogState& Dialog() {
    static DialogState state;
    return state;
}

DialogView& View() { return TheHost().ScriptDialogView(); }

std::int32_t FindControl(const std::string& name) {
    const std::vector<Component>& components = Dialog().Components;
    // Creation order decides: the first of two equal names wins.
    for (std::size_t position = FirstControlPosition; position < components.size(); ++position) {
        const Component& component = components[position];
        // Menu items share this list, hence the kind test.
        if (component.Kind == ComponentKind::Control && !component.Name.empty() &&
            EqualsIgnoringAsciiCase(component.Name, name))
            return static_cast<std::int32_t>(position);
    }
    return 0;
}

// "_a1" passes; "1a" and an empty text do not.
bool IsIdentifier(const std::string& text) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (text.empty() || !letter(text[0])) return false;
    for (char c : text)
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

}  // namespace kv
