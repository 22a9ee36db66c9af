#include "win32/ide/SystemCaseTable.h"

#include "win32/host/WinApi.h"

namespace kv {

const CaseTable& SystemCaseTable() {
    static const CaseTable table = [] {
        CaseTable upper{};
        char codes[256];
        for (int code = 0; code < 256; ++code) codes[code] = static_cast<char>(code);
        // Code 0 is kept out: the conversion would take it for the end of a text.
        ::CharUpperBuffA(codes + 1, 255);
        for (int code = 0; code < 256; ++code) upper[code] = static_cast<unsigned char>(codes[code]);
        return upper;
    }();
    return table;
}

}  // namespace kv
