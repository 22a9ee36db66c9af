// The product's identity: one place for its name, version and registry key.
#pragma once

#include <string>

namespace kv {

inline const std::string ProductName = "Kestovane";
inline const std::string ProductVersion = "2.00";
// The environment's own key under the current user.
inline const std::string SettingsRootKey = "Software\\Zemtrix\\Kestovane\\2.0\\";

}  // namespace kv
