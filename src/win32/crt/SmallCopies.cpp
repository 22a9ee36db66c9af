// memcpy and memmove for every Windows program of ours, in place of the ones
// msvcrt.dll exports.
//
// std::string copies a few bytes at every turn (names, parameters, values).
// The msvcrt.dll that Wine provides spends much longer on such a short copy
// than the copy itself takes, which made a counting loop about a third slower
// under Wine. These definitions are linked into each program as an object of
// its own (the kvsmallcopies object library), ahead of the DLL's import
// library, so that every call in the program reaches them: ours, the C++
// library's and GoogleTest's alike. Calls inside the DLLs keep their own.
#include <cstddef>
#include <cstdint>

namespace {

// Safe for overlapping ranges: short copies load everything before the first
// store, long ones run in the direction that reads each byte before it is
// overwritten.
void CopyBytes(unsigned char* d, const unsigned char* s, std::size_t n) {
    if (n <= 16) {
        if (n >= 8) {
            std::uint32_t a, b, c, e;
            __builtin_memcpy(&a, s, 4);
            __builtin_memcpy(&b, s + 4, 4);
            __builtin_memcpy(&c, s + n - 8, 4);
            __builtin_memcpy(&e, s + n - 4, 4);
            __builtin_memcpy(d, &a, 4);
            __builtin_memcpy(d + 4, &b, 4);
            __builtin_memcpy(d + n - 8, &c, 4);
            __builtin_memcpy(d + n - 4, &e, 4);
        } else if (n >= 4) {
            std::uint32_t a, b;
            __builtin_memcpy(&a, s, 4);
            __builtin_memcpy(&b, s + n - 4, 4);
            __builtin_memcpy(d, &a, 4);
            __builtin_memcpy(d + n - 4, &b, 4);
        } else if (n > 0) {
            const unsigned char a = s[0], b = s[n / 2], c = s[n - 1];
            d[0] = a;
            d[n / 2] = b;
            d[n - 1] = c;
        }
        return;
    }
    if (d <= s || d >= s + n) {
        __asm__ volatile("rep movsb" : "+D"(d), "+S"(s), "+c"(n) : : "memory");
    } else {
        d += n - 1;
        s += n - 1;
        __asm__ volatile("std\n\trep movsb\n\tcld" : "+D"(d), "+S"(s), "+c"(n) : : "memory");
    }
}

}  // namespace

extern "C" void* memcpy(void* destination, const void* source, std::size_t count) {
    CopyBytes(static_cast<unsigned char*>(destination), static_cast<const unsigned char*>(source),
              count);
    return destination;
}

extern "C" void* memmove(void* destination, const void* source, std::size_t count) {
    CopyBytes(static_cast<unsigned char*>(destination), static_cast<const unsigned char*>(source),
              count);
    return destination;
}
