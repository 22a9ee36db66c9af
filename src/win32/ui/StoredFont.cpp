/*
 * Creates GDI fonts from designed pixel heights or from stored point sizes, and reads existing
 * fonts back as records or descriptions. A negative height asks GDI for a letter height, a
 * positive one for a whole row including its internal leading. MakeStoredFont turns points into
 * pixels, and DescribeFont turns them back. Wherever a font is selected into a device context, the
 * previous one is put back before the context is released.
 */
#include "win32/ui/StoredFont.h"

namespace kv::ui {

namespace {

FontHandle MakeFont(const LOGFONTA& font) { return FontHandle(::CreateFontIndirectA(&font)); }

// The face name is cut to 31 characters, which leaves room for its ending zero.
LOGFONTA BaseFont(const char* face, int height) {
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    ::lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
    return font;
}

// Being called at all proves that the face exists; returning 0 ends the enumeration there.
int CALLBACK NoteFace(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

TEXTMETRICA ScreenMetrics(HFONT font) {
    HDC screen = ::GetDC(nullptr);
    HGDIOBJ previous = ::SelectObject(screen, font);
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(screen, &metrics);
    ::SelectObject(screen, previous);
    ::ReleaseDC(nullptr, screen);
    return metrics;
}

// Creating a font cannot answer this, as GDI quietly substitutes another face for a missing one.
// DEFAULT_CHARSET makes the search cover every character set.
bool FaceInstalled(const char* face) {
    LOGFONTA wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    ::lstrcpynA(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesExA(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
    ::ReleaseDC(nullptr, screen);
    return found;
}

}  // namespace

FontHandle MakePixelFont(const char* face, int pixelHeight) {
    const int height = Scaled(pixelHeight);
    // Made even on a scaled screen, because only the metrics of the selected font tell whether GDI
    // chose a bitmap face or a scalable one.
    FontHandle font = MakeFont(BaseFont(face, -height));
    const TEXTMETRICA metrics = ScreenMetrics(font.Get());
    // For a pixelHeight of 11 at 192 pixels per inch, the replacement below gets rows of 11 * 2496
    // / 1056 = 26 pixels.
    if (ScreenPixelsPerInch() == 96 || (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)))
        return font;
    // A bitmap face has the sizes it was drawn in, for 96 pixels per inch. On
    // a scaled screen the dialogs' scalable face draws the size, in rows as
    // high as the designs allow for: those of the bitmap faces at 96, 13
    // pixels for letters of 11.
    return MakeFont(BaseFont("MS Shell Dlg", ::MulDiv(pixelHeight, 13 * ScreenPixelsPerInch(), 11 * 96)));
}

// The size is in points, 72 to the inch: 10 points at 96 pixels per inch are 13.33, so the height
// asked for is -13.
FontHandle MakeStoredFont(const FontDescription& description, BYTE missingFacePitch) {
    LOGFONTA font = BaseFont(description.Name.c_str(),
                             -::MulDiv(description.Size, ScreenPixelsPerInch(), 72));
    // An installed face keeps its own pitch: a pitch asked for would outweigh the name.
    if (!FaceInstalled(font.lfFaceName)) font.lfPitchAndFamily = missingFacePitch;
    font.lfWeight = description.Bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = description.Italic;
    font.lfUnderline = description.Underline;
    font.lfStrikeOut = description.StrikeOut;
    return MakeFont(font);
}

// Tells what GDI really selected, not what was asked for. GetObjectA gives the request, and the
// metrics and face name of the selected font then overwrite its name, height, width, weight,
// character set and pitch. Italic, underline and strike-out stay as requested, and so does the
// whole record if either query fails.
LOGFONTA RealizedFont(HFONT font) {
    LOGFONTA realized{};
    ::GetObjectA(font, sizeof realized, &realized);
    HDC screen = ::GetDC(nullptr);
    HGDIOBJ previous = ::SelectObject(screen, font);
    TEXTMETRICA metrics{};
    char face[LF_FACESIZE] = {};
    if (::GetTextMetricsA(screen, &metrics) && ::GetTextFaceA(screen, LF_FACESIZE, face) > 0) {
        ::lstrcpynA(realized.lfFaceName, face, LF_FACESIZE);
        // A row of 16 pixels with 3 of internal leading gives -13, the letter height that
        // BaseFont's callers also pass as a negative number.
        realized.lfHeight = -(metrics.tmHeight - metrics.tmInternalLeading);
        // Zero lets GDI choose the width that suits the height.
        realized.lfWidth = 0;
        realized.lfWeight = metrics.tmWeight;
        realized.lfCharSet = metrics.tmCharSet;
        // TEXTMETRIC's pitch bit means variable pitch; LOGFONT's means fixed.
        realized.lfPitchAndFamily = static_cast<BYTE>(
            (metrics.tmPitchAndFamily & 0xF0) |
            ((metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) ? VARIABLE_PITCH : FIXED_PITCH));
    }
    ::SelectObject(screen, previous);
    ::ReleaseDC(nullptr, screen);
    return realized;
}

FontDescription DescribeFont(HFONT font, std::int32_t color) {
    LOGFONTA logical{};
    ::GetObjectA(font, sizeof logical, &logical);
    FontDescription description;
    description.Name = logical.lfFaceName;
    int height = logical.lfHeight < 0 ? -logical.lfHeight : logical.lfHeight;
    // MulDiv rounds to the nearest, which brings whole points back: a height of 13 at 96 pixels
    // per inch is 9.75, so 10 again.
    description.Size = ::MulDiv(height, 72, ScreenPixelsPerInch());
    description.Color = color;
    description.Bold = logical.lfWeight >= FW_BOLD;
    description.Italic = logical.lfItalic != 0;
    description.Underline = logical.lfUnderline != 0;
    description.StrikeOut = logical.lfStrikeOut != 0;
    return description;
}

// A control that was never given a font answers WM_GETFONT with null. The selection then fails,
// and the metrics are those of the font already in its device context.
TEXTMETRICA ControlTextMetrics(HWND control) {
    HDC dc = ::GetDC(control);
    HGDIOBJ previous =
        ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageA(control, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc, &metrics);
    ::SelectObject(dc, previous);
    ::ReleaseDC(control, dc);
    return metrics;
}

}  // namespace kv::ui
