// The program's own memcpy and memmove: in use, and right for every short
// length and every overlap.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "win32/host/WinApi.h"

namespace kv {
namespace {

using CopyFunction = void* (*)(void*, const void*, std::size_t);

// Through a pointer, so that the compiler cannot expand the calls itself.
volatile CopyFunction copyBytes = &std::memcpy;
// Overlapping ranges are tested through this pointer only, as memcpy does not allow them.
volatile CopyFunction moveBytes = &std::memmove;

// Functions of different types compare as void (*)(), the one type every
// function pointer converts to without a warning.
template <typename Function>
auto AsAnyFunction(Function function) {
    return reinterpret_cast<void (*)()>(function);
}

TEST(SmallCopies, TakeThePlaceOfTheDlls) {
    HMODULE crt = ::GetModuleHandleA("msvcrt.dll");
    ASSERT_NE(crt, nullptr);
    EXPECT_NE(AsAnyFunction(copyBytes), AsAnyFunction(::GetProcAddress(crt, "memcpy")));
    EXPECT_NE(AsAnyFunction(moveBytes), AsAnyFunction(::GetProcAddress(crt, "memmove")));
}

TEST(SmallCopies, EveryLengthAndOverlap) {
    // The highest offset plus the longest length is 20 + 70 = 90, so at least 70 bytes behind each
    // copy must stay untouched. Whole buffers are compared, which reveals writes outside the
    // range.
    constexpr int Size = 160;
    std::vector<unsigned char> original(Size);
    // Since 7 is odd, the 160 values are all different modulo 256, and a byte taken from the wrong
    // place shows.
    for (int i = 0; i < Size; ++i) original[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i * 7 + 1);
    for (int length = 0; length <= 70; ++length) {
        for (int from = 0; from <= 20; ++from) {
            // Offsets from 0 to 20 on both sides give overlaps in both directions, identical
            // ranges, separate ranges and many alignments.
            for (int to = 0; to <= 20; ++to) {
                // The expected bytes, copied one at a time through a buffer.
                std::vector<unsigned char> expected = original;
                // A snapshot of the source, because the expected bytes are written over the same
                // range.
                std::vector<unsigned char> moved(original.begin() + from,
                                                 original.begin() + from + length);
                for (int k = 0; k < length; ++k)
                    expected[static_cast<std::size_t>(to + k)] = moved[static_cast<std::size_t>(k)];

                std::vector<unsigned char> actual = original;
                void* result = moveBytes(actual.data() + to, actual.data() + from,
                                         static_cast<std::size_t>(length));
                ASSERT_EQ(result, actual.data() + to);
                ASSERT_EQ(actual, expected)
                    << "memmove of " << length << " bytes from " << from << " to " << to;

                // The filler 0xEE first occurs in the pattern at index 107, beyond the last source
                // index of 89, so a byte that was not copied cannot pass for a copied one.
                std::vector<unsigned char> target(Size, 0xEE), copyExpected(Size, 0xEE);
                for (int k = 0; k < length; ++k)
                    copyExpected[static_cast<std::size_t>(to + k)] = original[static_cast<std::size_t>(from + k)];
                copyBytes(target.data() + to, original.data() + from, static_cast<std::size_t>(length));
                ASSERT_EQ(target, copyExpected)
                    << "memcpy of " << length << " bytes from " << from << " to " << to;
            }
        }
    }
}

}  // namespace
}  // namespace kv
