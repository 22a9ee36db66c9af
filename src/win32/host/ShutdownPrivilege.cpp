#include "win32/host/ShutdownPrivilege.h"

#include "win32/host/WinApi.h"

namespace kv {

bool EnableShutdownPrivilege() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        return false;
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    bool enabled =
        ::LookupPrivilegeValueA(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid) &&
        ::AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) &&
        // AdjustTokenPrivileges succeeds even when the token lacks the privilege.
        ::GetLastError() == ERROR_SUCCESS;
    ::CloseHandle(token);
    return enabled;
}

}  // namespace kv
