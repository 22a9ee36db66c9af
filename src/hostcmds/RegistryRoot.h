// Registry root names of REGISTRY, @REGREAD and LIST REGKEYS/REGVALS.
#pragma once

#include <optional>
#include <string>

#include "host/SystemTypes.h"

namespace kv {

// The environment's own key under the current user.
inline const std::string SettingsRootKey = "Software\\Zemtrix\\Kestovane\\2.0\\";
// The area that the root name DEFAULT stands for.
inline const std::string UserScriptsKey = SettingsRootKey + "UserScripts\\";

// The root named by position in "ROOTCURUSERSLOCAL", or nothing.
std::optional<RegistryRootKey> RegistryRoot(const std::string& name);

// True for the root name DEFAULT (A..Z case ignored).
bool IsDefaultRoot(const std::string& name);

}  // namespace kv
