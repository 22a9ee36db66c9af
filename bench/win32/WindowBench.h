// What the benchmarks of the environment's windows share: the clock, and
// settling the queue before a figure is read.
#pragma once

#include "win32/host/WinApi.h"

namespace kv::bench {

// Seconds, from the performance counter.
inline double Now() {
    LARGE_INTEGER frequency, now;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Dispatches every message waiting in the thread's queue.
inline void Settle() {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

}  // namespace kv::bench
