/*
 * XORs a buffer with a running key that depends only on position, never on the data, which is why
 * a second pass restores it.
 */
#include "ide/Scramble.h"

namespace kv {

namespace {

// Executables already built carry these: they never change.
constexpr std::uint8_t StartKey = 0x6B;
constexpr std::uint8_t StepThreshold = 0x9C;
constexpr std::uint8_t StepAbove = 0x35;
constexpr std::uint8_t StepOtherwise = 0xC7;

}  // namespace

void Scramble(char* buffer, std::int32_t n) {
    std::uint8_t key = StartKey;
    for (std::int32_t i = 1; i < n; ++i) {
        buffer[i] = static_cast<char>(static_cast<std::uint8_t>(buffer[i]) ^ key);
        // The sum wraps at 8 bits: 0x6B steps to 0x32, then 0xF9, then 0x2E.
        key = static_cast<std::uint8_t>(key + (key > StepThreshold ? StepAbove : StepOtherwise));
    }
}

}  // namespace kv
