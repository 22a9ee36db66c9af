// Win32Host: system information, volumes, the multimedia command interpreter
// and the locale's text comparison.
#include "support/Failures.h"
#include "win32/host/Handles.h"
#include "win32/host/SystemText.h"
#include "win32/host/Win32Host.h"

namespace kv {

namespace {

// 254 characters and the closing zero.
constexpr UINT MciBufferSize = 255;

}  // namespace

SystemInfo Win32Host::QuerySystemInfo() {
    SystemInfo info;
    // Packed: the lowest byte is the major version and the next the minor, so a low word of 0x0105
    // means 5.1.
    info.Version = ::GetVersion();
    info.ScreenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    info.ScreenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    // Without a device context PixelsPerInch keeps its initial value.
    if (WindowDC screen(nullptr); screen)
        info.PixelsPerInch = ::GetDeviceCaps(screen.Get(), LOGPIXELSY);
    MEMORYSTATUSEX memory{};
    // The call fails unless the structure's size is filled in first.
    memory.dwLength = sizeof memory;
    if (::GlobalMemoryStatusEx(&memory)) {
        info.TotalMemory = memory.ullTotalPhys;
        info.AvailableMemory = memory.ullAvailPhys;
        info.MemoryLoad = memory.dwMemoryLoad;
    }
    return info;
}

std::optional<VolumeSpace> Win32Host::QueryVolumeSpace(const std::string& root) {
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
    if (!SystemTakes(root) ||
        !::GetDiskFreeSpaceA(root.c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters,
                             &totalClusters))
        return std::nullopt;
    // The counts stay separate. Their product needs 64 bits: 8 sectors of 512 bytes times
    // 2,000,000 clusters is 8,192,000,000 bytes.
    return VolumeSpace{sectorsPerCluster, bytesPerSector, freeClusters, totalClusters};
}

// A volume without a label gives an empty string, while nullopt means the volume could not be
// read, as with an empty drive.
std::optional<std::string> Win32Host::VolumeLabel(const std::string& root) {
    char label[MAX_PATH + 1] = {};
    if (!SystemTakes(root) ||
        !::GetVolumeInformationA(root.c_str(), label, sizeof label, nullptr, nullptr, nullptr,
                                 nullptr, 0))
        return std::nullopt;
    return std::string(label);
}

DriveType Win32Host::QueryDriveType(const std::string& root) {
    if (!SystemTakes(root)) return DriveType::Unknown;
    switch (::GetDriveTypeA(root.c_str())) {
        case DRIVE_REMOVABLE: return DriveType::Removable;
        case DRIVE_FIXED: return DriveType::Fixed;
        case DRIVE_REMOTE: return DriveType::Network;
        case DRIVE_CDROM: return DriveType::CdRom;
        case DRIVE_RAMDISK: return DriveType::RamDisk;
        // Also takes DRIVE_NO_ROOT_DIR, so a root that does not exist counts as unknown.
        default: return DriveType::Unknown;
    }
}

// The text of the result has two meanings: the device's answer after success, the error message
// after failure.
MciReply Win32Host::SendMciCommand(const std::string& command) {
    char reply[MciBufferSize] = {};
    MCIERROR error = ::mciSendStringA(command.c_str(), reply, MciBufferSize, nullptr);
    if (error == 0) return {true, reply};
    // Zeroed so that the text stays empty if the system knows no message for the code.
    char text[MciBufferSize] = {};
    ::mciGetErrorStringA(error, text, MciBufferSize);
    return {false, text};
}

namespace {
// The comparison and its sort keys follow the same rules.
constexpr DWORD TextOrderFlags = NORM_IGNORECASE;
}  // namespace

int Win32Host::CompareTextIgnoringCase(const std::string& a, const std::string& b) {
    int order = ::CompareStringA(LOCALE_USER_DEFAULT, TextOrderFlags, a.data(),
                                 static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()));
    return order - CSTR_EQUAL;
}

std::string Win32Host::SortKeyIgnoringCase(const std::string& text) {
    // The empty text has no length to map; given with its closing zero, the
    // zero adds nothing to the key.
    const char* source = text.empty() ? "" : text.data();
    const int length = text.empty() ? -1 : static_cast<int>(text.size());
    const DWORD flags = LCMAP_SORTKEY | TextOrderFlags;
    // Most keys fit here, and one call makes them; a longer one is measured first.
    char buffer[256];
    int size = ::LCMapStringA(LOCALE_USER_DEFAULT, flags, source, length, buffer, sizeof buffer);
    if (size > 0) return std::string(buffer, static_cast<std::size_t>(size - 1));
    size = ::LCMapStringA(LOCALE_USER_DEFAULT, flags, source, length, nullptr, 0);
    if (size <= 0) throw KvError("The sort key of a text could not be made");
    std::string key(static_cast<std::size_t>(size), '\0');
    ::LCMapStringA(LOCALE_USER_DEFAULT, flags, source, length, key.data(), size);
    key.pop_back();   // the key's closing zero
    return key;
}

}  // namespace kv
