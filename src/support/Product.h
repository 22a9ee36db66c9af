// The product's identity: one place for its name, version, publisher,
// copyright line and registry key. The build reads the first four from here for the version
// resources and the installer (cmake/Product.cmake).
#pragma once

#include <string>

namespace kv {

inline const std::string ProductName = "Kestovane";
inline const std::string ProductVersion = "2.00";
inline const std::string ProductPublisher = "Zemtrix";
inline const std::string ProductCopyright = "Copyright (c) Zemtrix. All rights reserved.";
// The environment's own key under the current user.
inline const std::string SettingsRootKey = "Software\\Zemtrix\\Kestovane\\2.0\\";

}  // namespace kv
