// By-name operations on the controls of the showing script dialog.
#pragma once

#include <string>

namespace kv {

// Sets the value of the named control; false when no such control takes a value.
bool SetControlValue(const std::string& name, const std::string& value);

}  // namespace kv
