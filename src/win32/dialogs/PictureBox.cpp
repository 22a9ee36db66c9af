/*
 * Loads a picture file into a child window and draws it there at its own size or stretched to the
 * client area. Load decodes the file first and only then calls Clear and stores the new handle, so
 * at most one of the three handles is set and a failed load changes nothing. Paint draws whichever
 * handle is set, using the size_ that Load recorded. HandleMessage drives the painting, fills the
 * background through the parent and passes button presses to the click handler.
 */
#include "win32/dialogs/PictureBox.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <windowsx.h>

namespace kv {

namespace {

constexpr char ClassName[] = "KvPicture";
constexpr std::uint32_t PlaceableMetafileKey = 0x9AC6CDD7;
constexpr std::size_t PlaceableHeaderSize = 22;

// A file that cannot be opened gives an empty vector, which the callers' size checks then turn
// away.
std::vector<unsigned char> FileBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A Windows metafile, placeable or not, or an enhanced one, as an enhanced metafile.
HENHMETAFILE LoadMetafile(const std::string& file, SIZE& size) {
    HENHMETAFILE metafile = ::GetEnhMetaFileA(file.c_str());
    if (!metafile) {
        std::vector<unsigned char> bytes = FileBytes(file);
        std::size_t skip = 0;
        if (bytes.size() >= PlaceableHeaderSize) {
            // Lowest byte first: D7 CD C6 9A reads as 0x9AC6CDD7. The last byte is widened to
            // unsigned before the shift, because 0x9A << 24 does not fit a signed int.
            std::uint32_t key = bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                static_cast<std::uint32_t>(bytes[3]) << 24;
            if (key == PlaceableMetafileKey) skip = PlaceableHeaderSize;
        }
        // The smallest metafile header is 18 bytes; anything shorter is no metafile.
        if (bytes.size() < skip + 18) return nullptr;
        // The conversion wants the plain metafile, so the placeable header is left out of both the
        // pointer and the length.
        metafile = ::SetWinMetaFileBits(static_cast<UINT>(bytes.size() - skip), bytes.data() + skip,
                                        nullptr, nullptr);
    }
    if (!metafile) return nullptr;
    ENHMETAHEADER header{};
    ::GetEnhMetaFileHeader(metafile, sizeof header, &header);
    // The bounds include their last row and column, hence the + 1: 0 to 99 is 100 pixels.
    size = {header.rclBounds.right - header.rclBounds.left + 1,
            header.rclBounds.bottom - header.rclBounds.top + 1};
    return metafile;
}

// Works from the highest byte down, so 36 00 00 00 gives 0x36, or 54. It does not check the range:
// the caller must know that at + size lies within bytes, and size must be at most 4.
std::uint32_t LittleEndian(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k) value = value << 8 | bytes[at + static_cast<std::size_t>(k)];
    return value;
}

// A bitmap file whose pixels are all there; the system would read past the
// end of a cut one and show what it found.
bool CompleteBitmapFile(const std::string& file) {
    std::vector<unsigned char> bytes = FileBytes(file);
    // The file header and the info header together, 54 bytes. Every field read below ends by byte
    // 38, so the size check covers them all.
    constexpr std::size_t HeadersSize = 14 + 40;
    if (bytes.size() < HeadersSize || bytes[0] != 'B' || bytes[1] != 'M') return false;
    std::uint64_t offset = LittleEndian(bytes, 10, 4);
    auto width = static_cast<std::int32_t>(LittleEndian(bytes, 18, 4));
    auto height = static_cast<std::int32_t>(LittleEndian(bytes, 22, 4));
    std::uint32_t bitCount = LittleEndian(bytes, 28, 2);
    std::uint32_t compression = LittleEndian(bytes, 30, 4);
    std::uint64_t imageSize = LittleEndian(bytes, 34, 4);
    // A negative height is let through: it marks a bitmap stored from the top row down.
    if (width <= 0 || height == 0 || bitCount == 0) return false;
    if (compression == BI_RGB || compression == BI_BITFIELDS) {
        // Rows are padded to whole 4-byte units: 10 pixels of 24 bits are 240 bits, (240 + 31) /
        // 32 = 8 units, 32 bytes. With other compressions the size cannot be worked out this way,
        // and the header's own figure stands.
        std::uint64_t stride = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
        // Widened before the sign is turned, since the lowest 32-bit value has no positive
        // counterpart in 32 bits.
        imageSize = stride * static_cast<std::uint64_t>(height < 0 ? -static_cast<std::int64_t>(height) : height);
    }
    return offset + imageSize <= bytes.size();
}

// Falls back to 32 x 32 when the system gives no details. An icon without a colour bitmap keeps
// two masks stacked in one, so a 32 x 64 mask means a 32 x 32 icon.
SIZE IconSize(HICON icon) {
    ICONINFO info{};
    SIZE size{32, 32};
    if (::GetIconInfo(icon, &info)) {
        BITMAP bitmap{};
        if (::GetObjectA(info.hbmMask, sizeof bitmap, &bitmap))
            size = {bitmap.bmWidth, info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2};
        // GetIconInfo makes these bitmaps for the caller; left undeleted, they would leak at each
        // load.
        if (info.hbmMask) ::DeleteObject(info.hbmMask);
        if (info.hbmColor) ::DeleteObject(info.hbmColor);
    }
    return size;
}

}  // namespace

PictureBox::PictureBox(HWND parent, int id, const RECT& bounds) {
    RegisterClassOnce(ClassName, nullptr, nullptr);
    Creation creation;
    creation.Style = WS_CHILD | WS_VISIBLE;
    creation.Left = bounds.left;
    creation.Top = bounds.top;
    creation.Width = bounds.right - bounds.left;
    creation.Height = bounds.bottom - bounds.top;
    creation.Parent = parent;
    // For a child window the menu argument carries the control's identifier.
    creation.MenuOrId = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
    CreateOf(ClassName, creation);
}

// Drops the picture of any kind, so the handle Load stores next is the only one. Stretching and
// click settings stay.
void PictureBox::Clear() {
    bitmap_.Reset();
    icon_.Reset();
    metafile_.Reset();
    size_ = {};
}

bool PictureBox::Load(const std::string& file, PictureFormat format) {
    SIZE size{};
    switch (format) {
        case PictureFormat::Bitmap: {
            if (!CompleteBitmapFile(file)) return false;
            auto* bitmap = static_cast<HBITMAP>(
                ::LoadImageA(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
            if (!bitmap) return false;
            BITMAP info{};
            ::GetObjectA(bitmap, sizeof info, &info);
            Clear();
            bitmap_.Reset(bitmap);
            size = {info.bmWidth, info.bmHeight};
            break;
        }
        case PictureFormat::Icon:
        case PictureFormat::ExecutableIcon: {
            HICON icon = format == PictureFormat::Icon
                             ? static_cast<HICON>(::LoadImageA(nullptr, file.c_str(), IMAGE_ICON, 0,
                                                               0, LR_LOADFROMFILE | LR_DEFAULTSIZE))
                             : ::ExtractIconA(::GetModuleHandleA(nullptr), file.c_str(), 0);
            // ExtractIcon answers 1 for a file that is not an executable.
            if (!icon || icon == reinterpret_cast<HICON>(1)) return false;
            Clear();
            icon_.Reset(icon);
            size = IconSize(icon);
            break;
        }
        case PictureFormat::Metafile: {
            HENHMETAFILE metafile = LoadMetafile(file, size);
            if (!metafile) return false;
            Clear();
            metafile_.Reset(metafile);
            break;
        }
    }
    // Kept in a local until now because Clear zeroes size_. The repaint below also erases, or a
    // smaller picture would leave the edges of the old one showing.
    size_ = size;
    ::InvalidateRect(Handle(), nullptr, TRUE);
    return true;
}

SIZE PictureBox::PictureSize() const { return size_; }

// An empty handler turns off the cursor as well as the clicks. The cursor is not destroyed here,
// so it must stay valid while it is set.
void PictureBox::SetClicks(ClickHandler handler, HCURSOR cursor) {
    clicks_ = std::move(handler);
    cursor_ = cursor;
}

void PictureBox::Paint(HDC dc) const {
    RECT client;
    ::GetClientRect(Handle(), &client);
    // A client rectangle starts at 0, 0, so right and bottom are its width and height.
    SIZE target = stretch_ ? SIZE{client.right, client.bottom} : size_;
    if (bitmap_) {
        CreatedDCHandle memory(::CreateCompatibleDC(dc));
        // Declared after memory, so it is destroyed first, while the device context still exists.
        SelectedObject picture(memory.Get(), bitmap_.Get());
        ::SetStretchBltMode(dc, COLORONCOLOR);
        ::StretchBlt(dc, 0, 0, target.cx, target.cy, memory.Get(), 0, 0, size_.cx, size_.cy, SRCCOPY);
    } else if (icon_) {
        ::DrawIconEx(dc, 0, 0, icon_.Get(), target.cx, target.cy, 0, nullptr, DI_NORMAL);
    } else if (metafile_) {
        RECT bounds{0, 0, target.cx, target.cy};
        ::PlayEnhMetaFile(dc, metafile_.Get(), &bounds);
    }
}

LRESULT PictureBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            // Needed even with no picture: without BeginPaint the area stays invalid and WM_PAINT
            // keeps coming.
            HDC dc = ::BeginPaint(Handle(), &paint);
            Paint(dc);
            ::EndPaint(Handle(), &paint);
            return 0;
        }
        case WM_ERASEBKGND: {
            // The parent's background, as it paints it behind its static controls.
            auto dc = reinterpret_cast<HDC>(wParam);
            auto brush = reinterpret_cast<HBRUSH>(::SendMessageA(
                ::GetParent(Handle()), WM_CTLCOLORSTATIC, wParam, reinterpret_cast<LPARAM>(Handle())));
            RECT client;
            ::GetClientRect(Handle(), &client);
            ::FillRect(dc, &client, brush ? brush : ::GetSysColorBrush(COLOR_BTNFACE));
            // Tells the system the background is done, so it does not erase again.
            return TRUE;
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            if (clicks_) {
                int button = message == WM_LBUTTONDOWN ? 0 : message == WM_RBUTTONDOWN ? 1 : 2;
                // These macros keep the sign of a coordinate, which LOWORD and HIWORD would lose.
                clicks_(button, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            }
            return 0;
        case WM_SETCURSOR:
            // Only over the client area of a clickable picture; otherwise default handling picks
            // the cursor.
            if (clicks_ && cursor_ && LOWORD(lParam) == HTCLIENT) {
                ::SetCursor(cursor_);
                return TRUE;
            }
            break;
        default:
            break;
    }
    return DefaultHandling(message, wParam, lParam);
}

}  // namespace kv
