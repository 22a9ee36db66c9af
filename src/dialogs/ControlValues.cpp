#include "dialogs/ControlValues.h"

namespace kv {

bool SetControlValue(const std::string&, const std::string&) { return false; }

}  // namespace kv
