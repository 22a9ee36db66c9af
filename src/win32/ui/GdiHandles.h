// Owning handles for the GDI and USER objects the windows make: each is
// released once, when its owner goes.
#pragma once

#include <utility>

#include "win32/host/WinApi.h"

namespace kv::ui {

// Move-only owner of one handle, with its release function fixed at compile time. The destructor,
// move assignment and replacement go through Reset, the one place that releases. Null means that
// nothing is owned.
template <typename Handle, auto Release>
class Owned {
public:
    Owned() = default;
    explicit Owned(Handle handle) : handle_(handle) {}
    ~Owned() { Reset(); }
    Owned(Owned&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.handle_, nullptr));
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    // Releases the old handle before it stores the new one, so the handle passed in must not be
    // the one already held.
    void Reset(Handle handle = nullptr) {
        if (handle_) Release(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = nullptr;
};

// DeleteObject fails while the object is selected into a device context, so select it out before
// its owner goes.
inline void ReleaseGdiObject(HGDIOBJ object) { ::DeleteObject(object); }
inline void ReleaseIcon(HICON icon) { ::DestroyIcon(icon); }
inline void ReleaseMenu(HMENU menu) { ::DestroyMenu(menu); }
inline void ReleaseMetafile(HENHMETAFILE metafile) { ::DeleteEnhMetaFile(metafile); }

using OwnedFont = Owned<HFONT, ReleaseGdiObject>;
using OwnedBrush = Owned<HBRUSH, ReleaseGdiObject>;
using OwnedBitmap = Owned<HBITMAP, ReleaseGdiObject>;
using OwnedIcon = Owned<HICON, ReleaseIcon>;
using OwnedMenu = Owned<HMENU, ReleaseMenu>;
using OwnedMetafile = Owned<HENHMETAFILE, ReleaseMetafile>;

}  // namespace kv::ui
