// The TextEdit window class and the edit control's messages.
#include "win32/ui/TextEdit.h"

#include <richedit.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "win32/ui/TextEditView.h"
#include "win32/ui/Window.h"

namespace kv::ui {

namespace {

// Each window makes its own view and frees it as it goes.
struct TextEditBinding {
    using Object = TextEditView;
    static TextEditView* Attach(HWND window, const CREATESTRUCTA&) { return new TextEditView(window); }
    static LRESULT Handle(TextEditView& view, UINT message, WPARAM wParam, LPARAM lParam) {
        return view.Handle(message, wParam, lParam);
    }
    static void Detach(TextEditView* view) { delete view; }
};

// The selection bounds of EM_SETSEL: -1 and values past the end mean the end.
std::size_t Bound(LPARAM value, std::size_t length) {
    if (value < 0) return length;
    return std::min(static_cast<std::size_t>(value), length);
}

}  // namespace

void RegisterTextEditClass() {
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    if (::GetClassInfoExA(instance, TextEditClass, &existing)) return;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = BoundProcedure<TextEditBinding, 0>;
    windowClass.cbWndExtra = sizeof(LONG_PTR);
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_IBEAM);
    windowClass.lpszClassName = TextEditClass;
    ::RegisterClassExA(&windowClass);
}

TextEditView::TextEditView(HWND window) : window_(window) { SetFont(nullptr, false); }

LRESULT TextEditView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    bool handled = true;
    LRESULT result = EditMessage(message, wParam, lParam, handled);
    if (handled) return result;
    switch (message) {
        case WM_CREATE: {
            const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            readOnly_ = (creation->style & ES_READONLY) != 0;
            if (creation->lpszName && !IS_INTRESOURCE(creation->lpszName))
                SetText(creation->lpszName);
            UpdateScrollBars();
            return 0;
        }
        case WM_PAINT: Paint(); return 0;
        case WM_ERASEBKGND: return 1;   // Paint covers every pixel
        case WM_SIZE:
            UpdateScrollBars();
            ScrollTo(topLine_, xOffset_);
            // A caret placed while the window had no room waits off screen.
            PlaceCaret();
            return 0;
        case WM_SETFOCUS:
            focused_ = true;
            ::CreateCaret(window_, nullptr, 1, lineHeight_);
            PlaceCaret();
            ::ShowCaret(window_);
            return 0;
        case WM_KILLFOCUS:
            focused_ = false;
            dragging_ = false;
            ::DestroyCaret();
            return 0;
        case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_HASSETSEL;
        case WM_KEYDOWN:
            if (wParam != VK_APPS) KeyDown(wParam);
            TakeTypedCharacter();
            return 0;
        case WM_UNICHAR: {
            if (wParam == UNICODE_NOCHAR) return TRUE;
            const auto code = static_cast<unsigned>(wParam);
            if (code < 0x10000) {
                UnicodeCharacter(static_cast<wchar_t>(code));
            } else {
                UnicodeCharacter(static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10)));
                UnicodeCharacter(static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
            }
            return 0;
        }
        // Shift+F10 and the Menu key ask for the pop-up menu, at the caret;
        // the system's own handling of F10 would also open the menu bar.
        case WM_SYSKEYDOWN:
            if (wParam != VK_F10 || ::GetKeyState(VK_SHIFT) >= 0) break;
            if (!(lParam & (1 << 30))) ::SendMessageA(window_, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window_), -1);
            return 0;
        case WM_KEYUP:
            if (wParam != VK_APPS) break;
            ::SendMessageA(window_, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window_), -1);
            return 0;
        case WM_CHAR: Char(wParam); return 0;
        case WM_LBUTTONDOWN:
            MouseDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, (wParam & MK_SHIFT) != 0);
            return 0;
        case WM_LBUTTONDBLCLK: DoubleClick({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
        case WM_MOUSEMOVE: MouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            if (dragging_) {
                dragging_ = false;
                ::KillTimer(window_, 1);
                if (message == WM_LBUTTONUP) ::ReleaseCapture();
            }
            return 0;
        case WM_TIMER: {
            // Dragging beyond the text's edge scrolls on.
            POINT cursor{};
            ::GetCursorPos(&cursor);
            ::ScreenToClient(window_, &cursor);
            MouseMove(cursor);
            return 0;
        }
        case WM_MOUSEWHEEL: Wheel(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
        case WM_VSCROLL: Scroll(SB_VERT, LOWORD(wParam)); return 0;
        case WM_HSCROLL: Scroll(SB_HORZ, LOWORD(wParam)); return 0;
        case WM_SETFONT: SetFont(reinterpret_cast<HFONT>(wParam), LOWORD(lParam) != 0); return 0;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
        case WM_ENABLE: Invalidate(); return 0;
        default: break;
    }
    return ::DefWindowProcA(window_, message, wParam, lParam);
}

LRESULT TextEditView::EditMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    const std::size_t length = model_.Buffer().Length();
    switch (message) {
        case WM_SETTEXT:
            SetText(lParam ? reinterpret_cast<const char*>(lParam) : "");
            return TRUE;
        case WM_GETTEXTLENGTH: return static_cast<LRESULT>(length);
        case WM_GETTEXT: {
            if (wParam == 0 || !lParam) return 0;
            // Straight from the buffer: the text may be megabytes.
            char* out = reinterpret_cast<char*>(lParam);
            const std::size_t count = model_.Buffer().CopyRange(0, static_cast<std::size_t>(wParam) - 1, out);
            out[count] = '\0';
            return static_cast<LRESULT>(count);
        }
        case EM_GETSEL: {
            const auto start = static_cast<DWORD>(model_.SelectionStart());
            const auto end = static_cast<DWORD>(model_.SelectionEnd());
            if (wParam) *reinterpret_cast<DWORD*>(wParam) = start;
            if (lParam) *reinterpret_cast<DWORD*>(lParam) = end;
            return MAKELRESULT(std::min<DWORD>(start, 0xFFFF), std::min<DWORD>(end, 0xFFFF));
        }
        case EM_SETSEL:
            // A start of -1 takes the selection away and leaves the caret.
            if (static_cast<int>(wParam) == -1)
                Select(model_.Caret(), model_.Caret());
            else
                Select(Bound(static_cast<int>(wParam), length), Bound(lParam, length));
            return 0;
        case TextEditReplaceRange: {
            const auto& range = *reinterpret_cast<const TextEditRange*>(wParam);
            Replace(range.Start, range.Length, range.Text, TextHistory::Kind::Other);
            ScrollCaretIntoView();
            return 0;
        }
        case TextEditSetColourer: {
            const auto* colourer = reinterpret_cast<const TextEditColourer*>(lParam);
            colourer_ = colourer ? *colourer : TextEditColourer{};
            Invalidate();
            return 0;
        }
        case TextEditSetGutter: {
            const auto* gutter = reinterpret_cast<const TextEditGutter*>(lParam);
            gutter_.reset();
            if (gutter) gutter_ = *gutter;
            UpdateScrollBars();
            PlaceCaret();
            Invalidate();
            return 0;
        }
        case EM_REPLACESEL:
            ReplaceSelection(lParam ? reinterpret_cast<const char*>(lParam) : "",
                             TextHistory::Kind::Other, wParam != 0);
            ScrollCaretIntoView();
            return 0;
        case EM_UNDO:
        case WM_UNDO: return Undo();
        case EM_CANUNDO: return model_.History().CanUndo();
        case EM_REDO: return Redo();
        case EM_CANREDO: return model_.History().CanRedo();
        case EM_EMPTYUNDOBUFFER: model_.History().Clear(); return 0;
        case EM_GETMODIFY: return model_.Modified();
        case EM_SETMODIFY: model_.SetModified(wParam != 0); return 0;
        case EM_GETLINECOUNT: return model_.Buffer().LineCount();
        case EM_LINEFROMCHAR:
            return model_.Buffer().LineOfOffset(static_cast<int>(wParam) < 0 ? model_.SelectionStart()
                                                                     : static_cast<std::size_t>(wParam));
        case EM_LINEINDEX: {
            const std::int32_t line = static_cast<int>(wParam) < 0 ? model_.Buffer().LineOfOffset(model_.Caret())
                                                                   : static_cast<std::int32_t>(wParam);
            if (line >= model_.Buffer().LineCount()) return -1;
            return static_cast<LRESULT>(model_.Buffer().LineStart(line));
        }
        case EM_LINELENGTH: {
            if (static_cast<int>(wParam) < 0) {
                // The unselected characters of the lines the selection touches.
                const std::int32_t first = model_.Buffer().LineOfOffset(model_.SelectionStart());
                const std::int32_t last = model_.Buffer().LineOfOffset(model_.SelectionEnd());
                return static_cast<LRESULT>(model_.SelectionStart() - model_.Buffer().LineStart(first) +
                                            model_.Buffer().LineStart(last) + model_.Buffer().LineLength(last) -
                                            model_.SelectionEnd());
            }
            if (wParam > length) return 0;
            return static_cast<LRESULT>(model_.Buffer().LineLength(model_.Buffer().LineOfOffset(wParam)));
        }
        case EM_GETLINE: {
            const auto line = static_cast<std::int32_t>(wParam);
            if (line < 0 || line >= model_.Buffer().LineCount() || !lParam) return 0;
            const std::size_t room = *reinterpret_cast<const WORD*>(lParam);
            std::string text = model_.Buffer().Line(line);
            const std::size_t count = std::min(room, text.size());
            std::memcpy(reinterpret_cast<char*>(lParam), text.data(), count);
            return static_cast<LRESULT>(count);
        }
        case EM_SETREADONLY:
            if (readOnly_ != (wParam != 0)) {
                readOnly_ = wParam != 0;
                Invalidate();
            }
            return TRUE;
        case TextEditGetReadOnly: return readOnly_;
        case EM_SCROLLCARET: ScrollCaretIntoView(); return 0;
        case EM_GETMARGINS: return MAKELRESULT(leftMargin_, rightMargin_);
        case EM_SETMARGINS:
            // EC_USEFONTINFO is all bits set: both margins from the font.
            if (wParam == EC_USEFONTINFO) {
                leftMargin_ = rightMargin_ = averageWidth_ / 2;
            } else {
                if (wParam & EC_LEFTMARGIN) leftMargin_ = static_cast<short>(LOWORD(lParam));
                if (wParam & EC_RIGHTMARGIN) rightMargin_ = static_cast<short>(HIWORD(lParam));
            }
            UpdateScrollBars();
            PlaceCaret();
            Invalidate();
            return 0;
        case EM_GETFIRSTVISIBLELINE: return topLine_;
        case EM_LINESCROLL:
            ScrollTo(topLine_ + static_cast<std::int32_t>(lParam),
                     xOffset_ + static_cast<int>(wParam) * averageWidth_);
            return TRUE;
        case EM_POSFROMCHAR: {
            const std::int32_t line = model_.Buffer().LineOfOffset(wParam);
            const int x = TextLeft() + ColumnX(line, wParam) - xOffset_;
            return MAKELRESULT(x, (line - topLine_) * lineHeight_);
        }
        case EM_CHARFROMPOS: {
            const std::size_t offset = OffsetAtPoint({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return MAKELRESULT(offset, model_.Buffer().LineOfOffset(offset));
        }
        // No limit: the text may be as long as memory allows.
        case EM_SETLIMITTEXT: return 0;
        case EM_GETLIMITTEXT: return 0x7FFFFFFE;
        case WM_CUT: Cut(); return 0;
        case WM_COPY: Copy(); return 0;
        case WM_PASTE: Paste(); return 0;
        case WM_CLEAR: Clear(); return 0;
        default: handled = false; return 0;
    }
}

}  // namespace kv::ui
