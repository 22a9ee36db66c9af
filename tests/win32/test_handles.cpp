// The handle owners: each gives its kind of handle back to the system when it
// goes out of scope, and only then.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Win32TestSupport.h"
#include "win32/host/Handles.h"

namespace kv {
namespace {

// Counts closes instead of closing anything.
struct CountingTraits {
    using Handle = int;
    // The list belongs to the traits type and is shared by its owners, so a test has to clear it
    // before counting. The entries stand in the order of the closes.
    static inline std::vector<int> closed;
    // Zero stands for no handle, so the handles in the test start at 1.
    static Handle None() { return 0; }
    static void Close(Handle handle) { closed.push_back(handle); }
};
using Counted = UniqueHandle<CountingTraits>;

TEST(UniqueHandle, ClosesOnceWhateverHappensToIt) {
    CountingTraits::closed.clear();
    {
        Counted first(1);
        // The move has to leave None() behind in first. If both kept 1, it would be in the list
        // twice once the block ends.
        Counted second(std::move(first));
        EXPECT_FALSE(first) << "a moved-from owner holds nothing";
        EXPECT_EQ(second.Get(), 1);
        Counted third(3);
        third = std::move(second);   // 3 goes, 1 moves on
        EXPECT_EQ(CountingTraits::closed, std::vector<int>{3});
        // Reset gives back what third holds, the 1 that came from second, and then keeps 4, so the
        // list grows from {3} to {3, 1}.
        third.Reset(4);
        EXPECT_EQ(CountingTraits::closed, (std::vector<int>{3, 1}));
        *third.Receive() = 5;
        // Receive hands out the place of the handle for a call that fills it in. The 4 held until
        // then has to be closed first, or writing 5 over it would lose it.
        EXPECT_EQ(CountingTraits::closed, (std::vector<int>{3, 1, 4}));
        Counted given(6);
        // Release hands 6 to the caller and leaves the owner empty, so 6 is missing from the final
        // list.
        EXPECT_EQ(given.Release(), 6);
        Counted none;
        EXPECT_FALSE(none);
    }
    // Of the five owners leaving the block, third alone still holds something, so just 5 is added.
    EXPECT_EQ(CountingTraits::closed, (std::vector<int>{3, 1, 4, 5}))
        << "released and empty owners close nothing";
}

struct OwnerCase {
    const char* Kind;
    // Makes an object, owns it in a scope and tells whether the system still
    // has it while owned (first) and after the scope (second).
    std::function<std::pair<bool, bool>()> Check;
};

// Owner is named by the caller, while Make and Alive are deduced. The probe gets the raw value
// because it is asked once more when the owner no longer exists.
template <typename Owner, typename Make, typename Alive>
std::pair<bool, bool> OwnAndWatch(Make make, Alive alive) {
    // This copy owns nothing. After the scope it is a stale value that serves to ask the system
    // about it, so nothing that creates handles belongs between the end of the scope and the
    // second probe: the system may hand out the same value again.
    auto raw = make();
    bool whileOwned;
    {
        Owner owner(raw);
        // An owner that counts as empty makes this false without asking the probe, so a failed
        // creation is reported as not alive while owned.
        whileOwned = owner && alive(raw);
    }
    return {whileOwned, alive(raw)};
}

TEST(HandleOwners, EachKindIsGivenBackWhenTheScopeEnds) {
    test::TempFolder folder;
    const std::string file = folder.AddFile("held.txt", "x");
    // One bit per pixel: 32 pixels take 4 bytes a row, and 32 rows make 128 bytes.
    const BYTE andMask[4 * 32] = {}, xorMask[4 * 32] = {};
    // A cursor is an icon to the system.
    auto iconAlive = [](HICON icon) {
        ICONINFO info{};
        if (!::GetIconInfo(icon, &info)) return false;
        // GetIconInfo creates both bitmaps anew for its caller. Without these owners each probe of
        // an icon or cursor would leak them.
        BitmapHandle mask(info.hbmMask), colour(info.hbmColor);
        return true;
    };

    // The rows capture the folder, the file name, the masks and iconAlive by reference, so they
    // have to run while this test's locals exist.
    const std::vector<OwnerCase> cases = {
        {"file", [&] {
             // The probe ignores the handle and asks about the file by its path, which gives an
             // answer after the close as well.
             return OwnAndWatch<FileHandle>(
                 [&] {
                     return ::CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                          OPEN_EXISTING, 0, nullptr);
                 },
                 [&](HANDLE) { return !test::OpenedByNobody(file); });
         }},
        {"find", [&] {
             // A running search holds the folder it lists, so the folder's path is what gets
             // probed here.
             return OwnAndWatch<FindHandle>(
                 [&] {
                     WIN32_FIND_DATAA data;
                     return ::FindFirstFileA((folder.Path() + "\\*").c_str(), &data);
                 },
                 [&](HANDLE) { return !test::OpenedByNobody(folder.Path()); });
         }},
        {"kernel object", [] {
             // Windows destroys a named event when its last handle is closed, so opening it by
             // name tells whether the owner still has it.
             return OwnAndWatch<KernelHandle>(
                 [] { return ::CreateEventA(nullptr, TRUE, FALSE, "KvHandleOwnerTest"); },
                 [](HANDLE) {
                     // This second handle has to be closed before the probe returns. Left open, it
                     // would keep the event alive after the owner went.
                     KernelHandle again(::OpenEventA(SYNCHRONIZE, FALSE, "KvHandleOwnerTest"));
                     return static_cast<bool>(again);
                 });
         }},
        {"registry key", [] {
             return OwnAndWatch<RegistryKeyHandle>(
                 [] {
                     // Starting from null gives the owner a defined value if the key can't be
                     // opened.
                     HKEY key = nullptr;
                     ::RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key);
                     return key;
                 },
                 [](HKEY key) {
                     // No information is asked for; the result alone counts, which is success for
                     // an open key and an error for a closed one.
                     return ::RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr) == ERROR_SUCCESS;
                 });
         }},
        {"font", [] {
             // GetObjectType gives 0 for a deleted GDI object, so comparing it with the expected
             // kind covers the font, brush, bitmap and DC rows alike.
             return OwnAndWatch<FontHandle>(
                 [] {
                     return ::CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                                          0, 0, "MS Sans Serif");
                 },
                 [](HFONT font) { return ::GetObjectType(font) == OBJ_FONT; });
         }},
        {"brush", [] {
             return OwnAndWatch<BrushHandle>(
                 [] { return ::CreateSolidBrush(RGB(1, 2, 3)); },
                 [](HBRUSH brush) { return ::GetObjectType(brush) == OBJ_BRUSH; });
         }},
        {"bitmap", [] {
             return OwnAndWatch<BitmapHandle>(
                 [] { return ::CreateBitmap(4, 4, 1, 1, nullptr); },
                 [](HBITMAP bitmap) { return ::GetObjectType(bitmap) == OBJ_BITMAP; });
         }},
        {"memory DC", [] {
             // A DC from CreateCompatibleDC is given back with DeleteDC, unlike one borrowed with
             // GetDC, which needs ReleaseDC.
             return OwnAndWatch<CreatedDCHandle>(
                 [] { return ::CreateCompatibleDC(nullptr); },
                 [](HDC dc) { return ::GetObjectType(dc) == OBJ_MEMDC; });
         }},
        {"icon", [&] {
             return OwnAndWatch<IconHandle>(
                 [&] { return ::CreateIcon(nullptr, 32, 32, 1, 1, andMask, xorMask); },
                 iconAlive);
         }},
        {"cursor", [&] {
             return OwnAndWatch<CursorHandle>(
                 [&] { return ::CreateCursor(nullptr, 0, 0, 32, 32, andMask, xorMask); },
                 iconAlive);
         }},
        {"menu", [] {
             return OwnAndWatch<MenuHandle>([] { return ::CreatePopupMenu(); },
                                            [](HMENU menu) { return ::IsMenu(menu) != FALSE; });
         }},
        {"global memory", [] {
             // Movable memory is known by a handle instead of a pointer, and GlobalFlags can
             // report such a handle as invalid once it is freed.
             return OwnAndWatch<GlobalMemoryHandle>(
                 [] { return ::GlobalAlloc(GMEM_MOVEABLE, 16); },
                 [](HGLOBAL memory) { return ::GlobalFlags(memory) != GMEM_INVALID_HANDLE; });
         }},
        {"local memory", [] {
             return OwnAndWatch<LocalMemoryHandle>(
                 [] { return ::LocalAlloc(LMEM_MOVEABLE, 16); },
                 [](HLOCAL memory) { return ::LocalFlags(memory) != LMEM_INVALID_HANDLE; });
         }},
    };
    for (const OwnerCase& c : cases) {
        auto [whileOwned, afterwards] = c.Check();
        EXPECT_TRUE(whileOwned) << c.Kind << ": not alive while owned";
        EXPECT_FALSE(afterwards) << c.Kind << ": still alive after its owner went";
    }
}

TEST(HandleOwners, SelectedObjectPutsThePreviousOneBack) {
    CreatedDCHandle dc(::CreateCompatibleDC(nullptr));
    // Declared after the DC, the bitmap is deleted first. It must be out of the DC by then,
    // because a bitmap can't be deleted properly while it is selected.
    BitmapHandle bitmap(::CreateBitmap(4, 4, 1, 1, nullptr));
    // A new memory DC already holds a bitmap of one monochrome pixel, so there is something real
    // to put back.
    const HGDIOBJ original = ::GetCurrentObject(dc.Get(), OBJ_BITMAP);
    {
        SelectedObject selected(dc.Get(), bitmap.Get());
        EXPECT_EQ(::GetCurrentObject(dc.Get(), OBJ_BITMAP), bitmap.Get());
    }
    EXPECT_EQ(::GetCurrentObject(dc.Get(), OBJ_BITMAP), original);
}

TEST(HandleOwners, LockedGlobalUnlocksWhenTheScopeEnds) {
    GlobalMemoryHandle memory(::GlobalAlloc(GMEM_MOVEABLE, 8));
    {
        LockedGlobal<char> locked(memory.Get());
        ASSERT_NE(locked.Data(), nullptr);
        // GlobalAlloc may round the size up, so 8 is the least to expect, not the exact value.
        EXPECT_GE(locked.Size(), 8u);
        // The flags hold the lock count in their low bits; the mask leaves the count alone.
        EXPECT_EQ(::GlobalFlags(memory.Get()) & GMEM_LOCKCOUNT, 1u);
    }
    EXPECT_EQ(::GlobalFlags(memory.Get()) & GMEM_LOCKCOUNT, 0u);
    // Locking a null handle yields no data, and the destructor of this temporary has to cope with
    // that too.
    EXPECT_EQ(LockedGlobal<char>(nullptr).Data(), nullptr);
}

}  // namespace
}  // namespace kv
