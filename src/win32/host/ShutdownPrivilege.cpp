/*
 * Turns on the shutdown privilege in the process token: open the token, look up the privilege's
 * identifier, then adjust.
 */
#include "win32/host/ShutdownPrivilege.h"

#include "win32/host/Handles.h"

namespace kv {

bool EnableShutdownPrivilege() {
    KernelHandle token;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY,
                            token.Receive()))
        return false;
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // The order matters: the lookup fills in the Luid that the adjustment reads, and GetLastError
    // must directly follow the adjustment.
    return ::LookupPrivilegeValueA(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid) &&
           ::AdjustTokenPrivileges(token.Get(), FALSE, &privileges, 0, nullptr, nullptr) &&
           // AdjustTokenPrivileges succeeds even when the token lacks the privilege.
           ::GetLastError() == ERROR_SUCCESS;
}

}  // namespace kv
