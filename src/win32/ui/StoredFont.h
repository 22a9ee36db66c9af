// Fonts as the settings store describes them, made real and read back.
#pragma once

#include "win32/host/SettingsStore.h"
#include "win32/host/WinApi.h"
#include "win32/host/Handles.h"
#include "win32/ui/DisplayScale.h"

namespace kv::ui {

// A font of a face and a designed pixel height (character height at 96 pixels
// per inch), at the screen's scaling.
FontHandle MakePixelFont(const char* face, int pixelHeight);
// The described font at the screen's resolution. Where the system lacks its
// face, the font mapper picks one of missingFacePitch (pitch and family, as
// LOGFONT has them) in its place.
FontHandle MakeStoredFont(const FontDescription& description,
                          BYTE missingFacePitch = DEFAULT_PITCH | FF_DONTCARE);
// The font the system really draws for the logical one: the face, height,
// weight and character set it picked, where the face asked for is missing.
LOGFONTA RealizedFont(HFONT font);
// The metrics of the font a control draws its text in.
TEXTMETRICA ControlTextMetrics(HWND control);
// What the settings store keeps of a font; color is the text colour it is shown in.
FontDescription DescribeFont(HFONT font, std::int32_t color);

}  // namespace kv::ui
