/*
 * Resolves a root name and key to a registry root and path, testing the alias DEFAULT before the
 * root table.
 */
#include "support/RegistryRoot.h"

#include "support/Text.h"

namespace kv {

std::optional<RegistryRootKey> RegistryRoot(const std::string& name) {
    // U is first found inside CUR and selects nothing; US selects USERS.
    return RegistryRootNames.Select(name);
}

std::optional<RegistryPlace> ResolveRegistryPlace(const std::string& rootName, const std::string& key) {
    if (EqualsIgnoringAsciiCase(rootName, "DEFAULT"))
        return RegistryPlace{RegistryRootKey::CurrentUser, UserScriptsKey + key};
    const std::optional<RegistryRootKey> root = RegistryRoot(rootName);
    if (!root) return std::nullopt;
    return RegistryPlace{*root, key};
}

}  // namespace kv
