// The privilege Windows NT requires before ExitWindowsEx may shut down.
#pragma once

namespace kv {

// Enables SE_SHUTDOWN_NAME in this process's token; false when the token
// does not hold it or cannot be adjusted.
bool EnableShutdownPrivilege();

}  // namespace kv
