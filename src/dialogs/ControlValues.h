// By-name operations on the controls of the showing script dialog, and the
// value rules they share with the control builder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

enum class ControlActionKind { Focus, Enable, Disable, Show, Hide };

// Sets the value of the named control; false when no such control takes a value.
bool SetControlValue(const std::string& name, const std::string& value);
// The named control's value; error 23 and the empty text when it has none.
std::string GetControlValue(const std::string& name);
// Empties the named control, or only a list box's selected line; error 23
// when it cannot be cleared.
void ClearControl(const std::string& name, bool selectedOnly);
void ControlAction(const std::string& name, ControlActionKind action);

// Fills a picture control from a file, shown on success and hidden on failure.
bool LoadPicture(std::int32_t position, const std::string& file);

// The items of a list box, combo box or radio group.
std::vector<std::string> ControlItems(std::int32_t position);
// A check box's state from a number: 1 checked, 2 grayed, anything else unchecked.
std::int32_t CheckStateOf(std::int32_t value);
// The index of the item equal to the text (case ignored), or -1.
std::int32_t ItemIndexOf(const std::vector<std::string>& items, const std::string& text);
// The file name ends in ".EXE", in any case.
bool IsExecutableName(const std::string& file);

}  // namespace kv
