#include "dialogs/ControlValues.h"

namespace kv {

// No script dialog can be built yet, so no control takes a value.
bool SetControlValue(const std::string&, const std::string&) { return false; }

}  // namespace kv
