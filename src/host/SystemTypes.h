// Plain records through which the host reports files, the registry, windows
// and the system to the portable code.
#pragma once

#include <cstdint>
#include <string>

namespace kv {

// File-attribute bits as the file system stores them.
namespace FileAttribute {
constexpr std::uint32_t ReadOnly = 1;
constexpr std::uint32_t Hidden = 2;
constexpr std::uint32_t System = 4;
constexpr std::uint32_t Volume = 8;
constexpr std::uint32_t Directory = 16;
constexpr std::uint32_t Archive = 32;
}  // namespace FileAttribute

struct DirEntry {
    std::string Name{};
    std::string ShortName{};   // the 8.3 alternate name; empty when Name is one already
    std::uint32_t Attributes = 0;
    std::uint32_t Size = 0;   // low 32 bits
    std::uint32_t Time = 0;   // last write, local packed date-time stamp
};

enum class RegistryRootKey { ClassesRoot, CurrentUser, Users, LocalMachine };

// An open registry key; 0 stands for none.
using RegistryKey = std::uintptr_t;

// Registry value types as the registry stores them.
namespace RegistryType {
constexpr std::uint32_t String = 1;
constexpr std::uint32_t ExpandString = 2;
constexpr std::uint32_t Binary = 3;
constexpr std::uint32_t Number = 4;   // 32-bit, little-endian
}  // namespace RegistryType

struct RegistryValue {
    std::uint32_t Type = RegistryType::String;
    std::string Data;   // the raw bytes, a string with its terminating zero
};

// A top-level window; 0 stands for none.
using WindowHandle = std::uintptr_t;

struct WindowRect {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Where a window goes and how big it is, in screen coordinates.
struct WindowPlace {
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const WindowPlace&) const = default;
};

// How a window is shown.
enum class WindowShow { Restore, Maximized, Minimized, Normal, Hidden };

// Show states as WINPOS reports them.
namespace ShowState {
constexpr int Normal = 1;
constexpr int Minimized = 2;
constexpr int Maximized = 3;
}  // namespace ShowState

struct SystemInfo {
    std::uint32_t Version = 0;   // the system's packed version value
    std::int32_t ScreenWidth = 0;
    std::int32_t ScreenHeight = 0;
    std::int32_t PixelsPerInch = 0;
    std::uint64_t TotalMemory = 0;       // bytes
    std::uint64_t AvailableMemory = 0;   // bytes
    std::uint32_t MemoryLoad = 0;        // percent
};

struct VolumeSpace {
    std::uint32_t SectorsPerCluster = 0;
    std::uint32_t BytesPerSector = 0;
    std::uint32_t FreeClusters = 0;
    std::uint32_t TotalClusters = 0;
};

enum class DriveType { Unknown, Removable, Fixed, Network, CdRom, RamDisk };

struct MciReply {
    bool Ok = false;
    std::string Text;   // the reply, or the interpreter's error text
};

}  // namespace kv
