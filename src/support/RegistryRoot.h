// Registry root names of REGISTRY, @REGREAD and LIST REGKEYS/REGVALS.
#pragma once

#include <optional>
#include <string>

#include "host/SystemTypes.h"
#include "support/Keywords.h"
#include "support/Product.h"

namespace kv {

// The area that the root name DEFAULT stands for.
inline const std::string UserScriptsKey = SettingsRootKey + "UserScripts\\";

// The root names, in the order of RegistryRootKey.
inline constexpr KeywordTable<RegistryRootKey, 4> RegistryRootNames{
    "ROOTCURUSERSLOCAL", {"ROOT", "CUR", "USERS", "LOCAL"}};

// The root a name selects by position in RegistryRootNames, or nothing.
std::optional<RegistryRootKey> RegistryRoot(const std::string& name);

// A key under one of the registry roots.
struct RegistryPlace {
    RegistryRootKey Root;
    std::string Path;
};

// DEFAULT (A..Z case ignored) is the scripts' area under the current user;
// other names are roots by position. Nothing for a name that is neither.
std::optional<RegistryPlace> ResolveRegistryPlace(const std::string& rootName, const std::string& key);

}  // namespace kv
