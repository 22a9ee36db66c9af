// How WINDOW SEND types a key text: the messages, key-state changes and pauses
// that each byte of the text gives. Bytes 228..255 stand for keys and
// modifier changes; every other byte is a character or a control character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/KeyMessages.h"

namespace kv {

// The key bytes of a key text, as @KEY, @SHIFT, @CTRL and @ALT write them.
namespace KeyByte {
constexpr unsigned char FirstFunctionKey = 228;   // F1; F12 is 239
constexpr unsigned char FirstCursorKey = 240;     // HOME END UP DOWN LEFT RIGHT PGUP PGDN INS DEL
constexpr unsigned char ShiftDown = 250;
constexpr unsigned char ShiftUp = 251;
constexpr unsigned char CtrlDown = 252;
constexpr unsigned char CtrlUp = 253;
constexpr unsigned char AltDown = 254;
constexpr unsigned char AltUp = 255;
}  // namespace KeyByte

// What the system's keyboard layout says about keys.
class KeyLayout {
public:
    // The key of a character, without its shift state.
    virtual std::uint8_t CharacterKey(unsigned char character) const = 0;
    virtual std::uint32_t ScanCode(std::uint8_t virtualKey) const = 0;

protected:
    ~KeyLayout() = default;
};

struct PostedKeyMessage {
    std::uint32_t Message = 0;
    std::uint32_t WParam = 0;
    std::uint32_t LParam = 0;
    bool operator==(const PostedKeyMessage&) const = default;
};

// A modifier's entry in the keyboard state.
struct KeyStateChange {
    std::uint8_t VirtualKey = 0;
    bool Pressed = false;
    bool operator==(const KeyStateChange&) const = default;
};

// One byte's work: the key-state change first, then the messages in order,
// then the pause.
struct KeyStep {
    std::optional<KeyStateChange> KeyState;
    std::vector<PostedKeyMessage> Messages;
    std::int32_t PauseMs = 0;
};

// Carried from byte to byte: the latest modifier byte pressed a key, and
// system-key mode (between the Alt bytes).
struct KeySendingMode {
    bool ModifierDown = false;
    bool SystemKeys = false;
};

// The virtual key a byte is sent as.
std::uint8_t VirtualKeyOf(unsigned char byte, const KeyLayout& layout);

// The step of one byte; advances the mode.
KeyStep PlanKeyByte(unsigned char byte, KeySendingMode& mode, const KeyLayout& layout);

// The steps of a whole key text, starting with no modifier and no system keys;
// a modifier the text leaves pressed is released after its last byte.
std::vector<KeyStep> PlanKeys(const std::string& keys, const KeyLayout& layout);

}  // namespace kv
