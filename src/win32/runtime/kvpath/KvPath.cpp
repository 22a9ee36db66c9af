// kvpath.exe: the installer's PATH editor. Adds or removes one folder in the
// user's or the machine's PATH, of any length, and announces the change.
//
//   kvpath add|remove user|machine FOLDER
//
// Exit code: 0 the value changed, 1 there was nothing to do (the folder was
// already there, or was not), 2 usage or a registry error.
#include <string>

#include "support/PathEntries.h"
#include "win32/host/Handles.h"
#include "win32/host/WinApi.h"

namespace {

enum ExitCode { Changed = 0, NothingToDo = 1, Failed = 2 };

const wchar_t* const MachineEnvironment = L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";

// The value is kept as UTF-8 while it is edited, so that no character of it is lost.
std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                     nullptr, nullptr);
    std::string result(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size, nullptr,
                          nullptr);
    return result;
}

std::wstring Wide(const std::string& text) {
    if (text.empty()) return {};
    int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size);
    return result;
}

struct PathValue {
    bool exists = false;
    DWORD type = REG_EXPAND_SZ;
    std::wstring text;
};

bool ReadPath(HKEY key, PathValue& value) {
    DWORD size = 0;
    LONG status = ::RegQueryValueExW(key, L"Path", nullptr, &value.type, nullptr, &size);
    if (status == ERROR_FILE_NOT_FOUND) return true;
    if (status != ERROR_SUCCESS || (value.type != REG_SZ && value.type != REG_EXPAND_SZ)) return false;
    // Room for a terminator the stored value may lack.
    std::wstring buffer(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    if (::RegQueryValueExW(key, L"Path", nullptr, &value.type, reinterpret_cast<BYTE*>(buffer.data()), &size) !=
        ERROR_SUCCESS)
        return false;
    buffer.resize(size / sizeof(wchar_t));
    while (!buffer.empty() && buffer.back() == L'\0') buffer.pop_back();
    value.exists = true;
    value.text = buffer;
    return true;
}

bool WritePath(HKEY key, const PathValue& value) {
    // A value we made and emptied again goes, as it was not there before.
    if (value.text.empty()) return ::RegDeleteValueW(key, L"Path") == ERROR_SUCCESS;
    return ::RegSetValueExW(key, L"Path", 0, value.type, reinterpret_cast<const BYTE*>(value.text.c_str()),
                            static_cast<DWORD>((value.text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) return Failed;
    std::wstring action = argv[1], scope = argv[2];
    bool adding = action == L"add";
    if (!adding && action != L"remove") return Failed;
    if (scope != L"user" && scope != L"machine") return Failed;
    std::string folder = Utf8(argv[3]);
    // A ";" in the name would make two entries of one folder.
    if (folder.empty() || folder.find(';') != std::string::npos) return Failed;

    kv::RegistryKeyHandle key;
    HKEY root = scope == L"user" ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    const wchar_t* subkey = scope == L"user" ? L"Environment" : MachineEnvironment;
    if (::RegCreateKeyExW(root, subkey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, key.Receive(),
                          nullptr) != ERROR_SUCCESS)
        return Failed;
    PathValue value;
    if (!ReadPath(key.Get(), value)) return Failed;

    std::string before = Utf8(value.text);
    std::string after = adding ? kv::WithPathEntry(before, folder) : kv::WithoutPathEntry(before, folder);
    if (after == before) return NothingToDo;
    value.text = Wide(after);
    if (!WritePath(key.Get(), value)) return Failed;

    // Explorer and the programs it starts read the environment again.
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Environment"),
                          SMTO_ABORTIFHUNG, 5000, &ignored);
    return Changed;
}
