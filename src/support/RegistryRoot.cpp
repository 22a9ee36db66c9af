#include "support/RegistryRoot.h"

#include "support/Text.h"

namespace kv {

std::optional<RegistryRootKey> RegistryRoot(const std::string& name) {
    if (name.empty()) return std::nullopt;
    switch (std::string("ROOTCURUSERSLOCAL").find(UpperAscii(name))) {
        case 0: return RegistryRootKey::ClassesRoot;
        case 4: return RegistryRootKey::CurrentUser;
        case 7: return RegistryRootKey::Users;
        case 12: return RegistryRootKey::LocalMachine;
        default: return std::nullopt;
    }
}

std::optional<RegistryPlace> ResolveRegistryPlace(const std::string& rootName, const std::string& key) {
    if (UpperAscii(rootName) == "DEFAULT")
        return RegistryPlace{RegistryRootKey::CurrentUser, UserScriptsKey + key};
    const std::optional<RegistryRootKey> root = RegistryRoot(rootName);
    if (!root) return std::nullopt;
    return RegistryPlace{*root, key};
}

}  // namespace kv
