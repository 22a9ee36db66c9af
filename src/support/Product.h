// The product's identity: one place for its name, version, publisher and
// registry key. The build reads the first three from here for the version
// resources and the installer (cmake/Product.cmake).
#pragma once

#include <string>

namespace kv {

inline const std::string ProductName = "Kestovane";
inline const std::string ProductVersion = "2.00";
inline const std::string ProductPublisher = "Zemtrix";
// The environment's own key under the current user.
inline const std::string SettingsRootKey = "Software\\Zemtrix\\Kestovane\\2.0\\";

}  // namespace kv
