// Win32Host: INI files and the registry.
#include "win32/host/SystemText.h"
#include "win32/host/Win32Host.h"

namespace kv {

namespace {

// Reads and writes INI texts and registry data, mostly turning a system failure into a default, an
// empty result, 0 or false. Registry work goes through a handle: opening or creating a key yields
// it, the value and enumeration calls take it, and CloseRegistryKey must end it. Deleting goes by
// root and path instead. Registry reads use the caller's buffer size, while INI reads grow their
// own buffer.
HKEY RootHandle(RegistryRootKey root) {
    switch (root) {
        case RegistryRootKey::ClassesRoot: return HKEY_CLASSES_ROOT;
        case RegistryRootKey::CurrentUser: return HKEY_CURRENT_USER;
        case RegistryRootKey::Users: return HKEY_USERS;
        case RegistryRootKey::LocalMachine: return HKEY_LOCAL_MACHINE;
    }
    return HKEY_CURRENT_USER;
}

HKEY AsHkey(RegistryKey key) { return reinterpret_cast<HKEY>(key); }
RegistryKey FromHkey(HKEY key) { return reinterpret_cast<RegistryKey>(key); }

// The name an enumeration call gives into a buffer of bufferSize characters;
// nothing past the last entry or when the name does not fit.
template <typename Enumerate>
std::optional<std::string> EnumeratedName(std::size_t bufferSize, Enumerate enumerate) {
    std::string name(bufferSize, '\0');
    // Going in, length is the room including the closing zero; coming out, it is the name without
    // it. For "Run" a bufferSize of 4 is enough and length returns 3; with 3 the call fails, and
    // the caller sees the same empty result as past the last entry.
    DWORD length = static_cast<DWORD>(bufferSize);
    if (enumerate(name.data(), &length) != ERROR_SUCCESS) return std::nullopt;
    name.resize(length);
    return name;
}

}  // namespace

std::string Win32Host::ReadIniString(const std::string& file, const std::string& section,
                                     const std::string& key, const std::string& defaultValue) {
    if (!SystemTakes(file, section, key, defaultValue)) return defaultValue;
    std::string buffer(256, '\0');
    // A cut text returns size - 1. With 256 that is 255, and 255 + 1 < 256 is false, so the buffer
    // doubles to 512 and the text is read again. A text of 254 characters passes at once.
    for (;;) {
        DWORD size = static_cast<DWORD>(buffer.size());
        DWORD length = ::GetPrivateProfileStringA(section.c_str(), key.c_str(),
                                                  defaultValue.c_str(), buffer.data(), size,
                                                  file.c_str());
        // A text that fills the buffer to the last character may have been cut.
        if (length + 1 < size) {
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// An empty value is stored as an empty entry; only a null pointer would delete the key, and
// c_str() never gives one. Failures are not reported.
void Win32Host::WriteIniString(const std::string& file, const std::string& section,
                               const std::string& key, const std::string& value) {
    if (!SystemTakes(file, section, key, value)) return;
    ::WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str());
}

RegistryKey Win32Host::OpenRegistryKey(RegistryRootKey root, const std::string& path,
                                       bool fullAccess) {
    HKEY key = nullptr;
    // Full access is refused on keys the user may only read, so callers that just read should not
    // ask for it.
    REGSAM access = fullAccess ? KEY_ALL_ACCESS : KEY_READ;
    if (!SystemTakes(path) ||
        ::RegOpenKeyExA(RootHandle(root), path.c_str(), 0, access, &key) != ERROR_SUCCESS)
        return 0;
    return FromHkey(key);
}

// Opens the key if it already exists and creates missing parents on the way. The result is open
// for writing too.
RegistryKey Win32Host::CreateRegistryKey(RegistryRootKey root, const std::string& path) {
    HKEY key = nullptr;
    if (!SystemTakes(path) ||
        ::RegCreateKeyExA(RootHandle(root), path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return 0;
    return FromHkey(key);
}

void Win32Host::CloseRegistryKey(RegistryKey key) { ::RegCloseKey(AsHkey(key)); }

// The system refuses a key that still has subkeys, so those must be deleted first.
bool Win32Host::DeleteRegistryKey(RegistryRootKey root, const std::string& path) {
    return SystemTakes(path) && ::RegDeleteKeyA(RootHandle(root), path.c_str()) == ERROR_SUCCESS;
}

std::optional<std::uint32_t> Win32Host::RegistryValueType(RegistryKey key,
                                                          const std::string& name) {
    DWORD type = 0;
    if (!SystemTakes(name) ||
        ::RegQueryValueExA(AsHkey(key), name.c_str(), nullptr, &type, nullptr, nullptr) !=
            ERROR_SUCCESS)
        return std::nullopt;
    return type;
}

std::optional<RegistryValue> Win32Host::ReadRegistryValue(RegistryKey key,
                                                          const std::string& name,
                                                          std::size_t bufferSize) {
    if (!SystemTakes(name)) return std::nullopt;
    RegistryValue value;
    value.Data.resize(bufferSize);
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(bufferSize);
    if (::RegQueryValueExA(AsHkey(key), name.c_str(), nullptr, &type,
                           reinterpret_cast<BYTE*>(value.Data.data()), &size) != ERROR_SUCCESS)
        return std::nullopt;
    value.Type = type;
    // The system has put the true byte count in size. Text usually includes its closing zero, so a
    // stored "abc" gives 4 bytes. A value larger than bufferSize has already ended as nullopt.
    value.Data.resize(size);
    return value;
}

// The bytes are stored exactly as given, so for text types Data must carry the closing zero
// itself.
bool Win32Host::WriteRegistryValue(RegistryKey key, const std::string& name,
                                   const RegistryValue& value) {
    return SystemTakes(name) &&
           ::RegSetValueExA(AsHkey(key), name.c_str(), 0, value.Type,
                            reinterpret_cast<const BYTE*>(value.Data.data()),
                            static_cast<DWORD>(value.Data.size())) == ERROR_SUCCESS;
}

// Callers count index up from 0 until nothing comes back. Adding or deleting subkeys meanwhile can
// shift the positions.
std::optional<std::string> Win32Host::RegistrySubKeyName(RegistryKey key, std::uint32_t index,
                                                         std::size_t bufferSize) {
    return EnumeratedName(bufferSize, [&](char* name, DWORD* length) {
        return ::RegEnumKeyExA(AsHkey(key), index, name, length, nullptr, nullptr, nullptr,
                               nullptr);
    });
}

std::optional<std::string> Win32Host::RegistryValueName(RegistryKey key, std::uint32_t index,
                                                        std::size_t bufferSize) {
    return EnumeratedName(bufferSize, [&](char* name, DWORD* length) {
        return ::RegEnumValueA(AsHkey(key), index, name, length, nullptr, nullptr, nullptr,
                               nullptr);
    });
}

}  // namespace kv
