// Win32Host as the subject of the host-contract tests, on Wine's real system.
#include "HostContract.h"
#include "Win32TestSupport.h"
#include "support/RegistryRoot.h"
#include "win32/host/Win32Host.h"

namespace kv::contract {

namespace {

class Win32HostWorld final : public HostWorld {
public:
    Win32HostWorld() {
        char current[MAX_PATH] = {};
        ::GetCurrentDirectoryA(MAX_PATH, current);
        savedDirectory_ = current;
    }
    ~Win32HostWorld() override {
        for (HWND window : windows_) ::DestroyWindow(window);
        ::RegDeleteTreeA(HKEY_CURRENT_USER, scratchKey_.c_str());
        // The folder goes with its object; nobody may still stand in it.
        ::SetCurrentDirectoryA(savedDirectory_.c_str());
    }

    Host& Subject() override { return host_; }
    std::string Folder() override { return folder_.Path(); }
    char MissingDrive() override {
        const DWORD drives = ::GetLogicalDrives();
        for (int k = 25; k >= 0; --k)
            if (!(drives & (1u << k))) return static_cast<char>('A' + k);
        return 0;
    }
    void SetEnvironment(const std::string& name,
                        const std::optional<std::string>& value) override {
        ::SetEnvironmentVariableA(name.c_str(), value ? value->c_str() : nullptr);
    }
    std::string ScratchKey() override { return scratchKey_; }
    void OpenWindow(const std::string& title, const WindowRect& rect) override {
        static const bool registered = [] {
            WNDCLASSA windowClass{};
            windowClass.lpfnWndProc = ::DefWindowProcA;
            windowClass.hInstance = ::GetModuleHandleA(nullptr);
            windowClass.lpszClassName = ClassName;
            return ::RegisterClassA(&windowClass) != 0;
        }();
        (void)registered;
        windows_.push_back(::CreateWindowExA(0, ClassName, title.c_str(), WS_POPUP, rect.Left,
                                             rect.Top, rect.Right - rect.Left,
                                             rect.Bottom - rect.Top, nullptr, nullptr,
                                             ::GetModuleHandleA(nullptr), nullptr));
    }
    std::string WindowClass() override { return ClassName; }
    void MarkReadOnly(const std::string& file) override {
        ::SetFileAttributesA(file.c_str(), ::GetFileAttributesA(file.c_str()) | FILE_ATTRIBUTE_READONLY);
    }

private:
    static constexpr char ClassName[] = "TKvContractWindow";

    // Before the folder: the folder goes after the current directory is restored.
    std::string savedDirectory_;
    test::TempFolder folder_;
    Win32Host host_;
    // The process id keeps test processes running side by side off each other's key.
    const std::string scratchKey_ =
        UserScriptsKey + "KvContract" + std::to_string(::GetCurrentProcessId());
    std::vector<HWND> windows_;
};

}  // namespace

std::unique_ptr<HostWorld> MakeHostWorld() { return std::make_unique<Win32HostWorld>(); }

}  // namespace kv::contract
