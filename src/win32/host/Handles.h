// Owners of Win32 handles: each closes, frees or releases its handle when it
// goes out of scope, however the scope is left. Move-only, like the handle.
#pragma once

#include <utility>

#include "win32/host/WinApi.h"

#include <commctrl.h>

namespace kv {

// Owns one handle; Traits says what stands for none and how to close it.
template <typename Traits>
class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() noexcept = default;
    explicit UniqueHandle(Handle handle) noexcept : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { Reset(); }

    Handle Get() const noexcept { return handle_; }
    explicit operator bool() const noexcept { return handle_ != Traits::None(); }

    // Gives the handle up without closing it (to an owner such as a window).
    Handle Release() noexcept { return std::exchange(handle_, Traits::None()); }
    void Reset(Handle handle = Traits::None()) noexcept {
        Handle old = std::exchange(handle_, handle);
        if (old != Traits::None()) Traits::Close(old);
    }
    // For calls that return the handle through a pointer: closes the one held
    // and lets the call fill the slot.
    Handle* Receive() noexcept {
        Reset();
        return &handle_;
    }

private:
    Handle handle_ = Traits::None();
};

namespace handle_traits {

// Handles for which null stands for none.
template <typename H, auto CloseFunction>
struct NullIsNone {
    using Handle = H;
    static Handle None() { return nullptr; }
    static void Close(Handle handle) { CloseFunction(handle); }
};

// CreateFile and FindFirstFile report failure as INVALID_HANDLE_VALUE, not null.
template <auto CloseFunction>
struct InvalidIsNone {
    using Handle = HANDLE;
    static Handle None() { return INVALID_HANDLE_VALUE; }
    static void Close(Handle handle) { CloseFunction(handle); }
};

}  // namespace handle_traits

template <typename H, auto CloseFunction>
using NullableHandle = UniqueHandle<handle_traits::NullIsNone<H, CloseFunction>>;

using FileHandle = UniqueHandle<handle_traits::InvalidIsNone<&::CloseHandle>>;
using FindHandle = UniqueHandle<handle_traits::InvalidIsNone<&::FindClose>>;
// Processes, threads, tokens, events.
using KernelHandle = NullableHandle<HANDLE, &::CloseHandle>;
using RegistryKeyHandle = NullableHandle<HKEY, &::RegCloseKey>;
using FontHandle = NullableHandle<HFONT, &::DeleteObject>;
using BrushHandle = NullableHandle<HBRUSH, &::DeleteObject>;
using PenHandle = NullableHandle<HPEN, &::DeleteObject>;
using BitmapHandle = NullableHandle<HBITMAP, &::DeleteObject>;
using EnhancedMetafileHandle = NullableHandle<HENHMETAFILE, &::DeleteEnhMetaFile>;
using RegionHandle = NullableHandle<HRGN, &::DeleteObject>;
// A DC of our own making (CreateCompatibleDC, CreateDC); GetDC's is a WindowDC.
using CreatedDCHandle = NullableHandle<HDC, &::DeleteDC>;
// Only for icons and cursors that were created, not for shared ones from LoadIcon/LoadCursor.
using IconHandle = NullableHandle<HICON, &::DestroyIcon>;
using CursorHandle = NullableHandle<HCURSOR, &::DestroyCursor>;
// A menu that no window holds; Release it when a window takes it.
using MenuHandle = NullableHandle<HMENU, &::DestroyMenu>;
using ImageListHandle = NullableHandle<HIMAGELIST, &::ImageList_Destroy>;
using GlobalMemoryHandle = NullableHandle<HGLOBAL, &::GlobalFree>;
// Buffers the system allocates for us (FORMAT_MESSAGE_ALLOCATE_BUFFER).
using LocalMemoryHandle = NullableHandle<HLOCAL, &::LocalFree>;

// A window's DC (GetDC; null for the screen), released to that window.
class WindowDC {
public:
    explicit WindowDC(HWND window) noexcept : window_(window), dc_(::GetDC(window)) {}
    ~WindowDC() {
        if (dc_) ::ReleaseDC(window_, dc_);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    HDC Get() const noexcept { return dc_; }
    explicit operator bool() const noexcept { return dc_ != nullptr; }

private:
    HWND window_;
    HDC dc_;
};

// A GDI object selected into a DC; the DC's previous object goes back in
// when the scope ends, so the object can then be deleted.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) noexcept
        : dc_(dc), previous_(::SelectObject(dc, object)) {}
    ~SelectedObject() {
        if (previous_ && previous_ != HGDI_ERROR) ::SelectObject(dc_, previous_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Movable global memory locked for access; unlocked when the scope ends.
template <typename T>
class LockedGlobal {
public:
    explicit LockedGlobal(HGLOBAL memory) noexcept
        : memory_(memory), data_(memory ? static_cast<T*>(::GlobalLock(memory)) : nullptr) {}
    ~LockedGlobal() {
        if (data_) ::GlobalUnlock(memory_);
    }
    LockedGlobal(const LockedGlobal&) = delete;
    LockedGlobal& operator=(const LockedGlobal&) = delete;

    // Null when the memory could not be locked.
    T* Data() const noexcept { return data_; }
    std::size_t Size() const noexcept { return ::GlobalSize(memory_); }

private:
    HGLOBAL memory_;
    T* data_;
};

}  // namespace kv
