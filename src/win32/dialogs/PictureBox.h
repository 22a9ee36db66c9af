// A picture control: shows a bitmap, an icon or a metafile at its own size or
// stretched, and reports mouse buttons pressed over it when clickable.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/DialogView.h"
#include "win32/host/Handles.h"
#include "win32/ui/Window.h"

namespace kv {

class PictureBox final : public ui::Window {
public:
    // button: 0 left, 1 right, 2 middle; x and y in the control's pixels.
    using ClickHandler = std::function<void(int button, int x, int y)>;

    // Throws nothing; Handle() is null when the system refused.
    PictureBox(HWND parent, int id, const RECT& bounds);

    // Replaces the picture; false (and the old picture kept) when the file is not one.
    bool Load(const std::string& file, PictureFormat format);
    // The picture's own size, 0 x 0 when empty.
    SIZE PictureSize() const;
    void SetStretch(bool stretch) { stretch_ = stretch; }
    void SetClicks(ClickHandler handler, HCURSOR cursor);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) const;
    void Clear();

    BitmapHandle bitmap_;
    IconHandle icon_;
    EnhancedMetafileHandle metafile_;
    SIZE size_{};
    bool stretch_ = false;
    ClickHandler clicks_;
    HCURSOR cursor_ = nullptr;
};

}  // namespace kv
