// The system headers, included once for all Win32 code. Win32 code calls the
// A functions by their own names (MessageBoxA, PlaySoundA).
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <mmsystem.h>
#include <shellapi.h>
