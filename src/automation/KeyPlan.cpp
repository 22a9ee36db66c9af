#include "automation/KeyPlan.h"

namespace kv {

namespace {

// Key-message flag bits: repeat count 1; bit 29 the Alt context; bits 30 and
// 31 the previous-state and transition bits of a release.
struct KeyMessages {
    std::uint32_t Char, KeyDown, KeyUp;
    std::uint32_t DownFlags, UpFlags;
};
constexpr KeyMessages PlainKeys{KeyMessage::Char, KeyMessage::KeyDown, KeyMessage::KeyUp,
                                0x00000001, 0xC0000001};
constexpr KeyMessages SystemKeys{KeyMessage::SysChar, KeyMessage::SysKeyDown,
                                 KeyMessage::SysKeyUp, 0x20000001, 0xE0000001};

constexpr std::uint8_t CursorKeys[] = {36, 35, 38, 40, 37, 39, 33, 34, 45, 46};
constexpr std::uint8_t ShiftKey = 16, ControlKey = 17, AltKey = 18;

constexpr std::int32_t CharacterPauseMs = 40;
constexpr std::int32_t KeyPauseMs = 250;

bool IsModifierByte(unsigned char byte) { return byte >= KeyByte::ShiftDown; }

bool PressesModifier(unsigned char byte) {
    return byte == KeyByte::ShiftDown || byte == KeyByte::CtrlDown || byte == KeyByte::AltDown;
}

}  // namespace

std::uint8_t VirtualKeyOf(unsigned char byte, const KeyLayout& layout) {
    if (byte < 32) return byte;
    if (byte < KeyByte::FirstFunctionKey) return layout.CharacterKey(byte);
    if (byte < KeyByte::FirstCursorKey) return static_cast<std::uint8_t>(byte - 116);
    if (byte < KeyByte::ShiftDown) return CursorKeys[byte - KeyByte::FirstCursorKey];
    if (byte < KeyByte::CtrlDown) return ShiftKey;
    if (byte < KeyByte::AltDown) return ControlKey;
    return AltKey;
}

KeyStep PlanKeyByte(unsigned char byte, KeySendingMode& mode, const KeyLayout& layout) {
    if (byte == KeyByte::AltDown) mode.SystemKeys = true;
    if (byte == KeyByte::AltUp) mode.SystemKeys = false;
    const KeyMessages& messages = mode.SystemKeys ? SystemKeys : PlainKeys;

    const std::uint8_t key = VirtualKeyOf(byte, layout);
    // The scan-code field of a key message is bits 16 to 23.
    const std::uint32_t scan = (layout.ScanCode(key) & 0xFF) << 16;
    const PostedKeyMessage down{messages.KeyDown, key, scan | messages.DownFlags};
    const PostedKeyMessage up{messages.KeyUp, key, scan | messages.UpFlags};

    KeyStep step;
    step.PauseMs = KeyPauseMs;
    if (IsModifierByte(byte)) {
        mode.ModifierDown = PressesModifier(byte);
        step.KeyState = KeyStateChange{key, mode.ModifierDown};
        step.Messages = {mode.ModifierDown ? down : up};
    } else if (byte < 32 || byte >= KeyByte::FirstFunctionKey || mode.ModifierDown) {
        // Keys, and characters while a modifier is held (as Ctrl+C needs).
        step.Messages = {down, up};
    } else {
        // A character message keeps the character's own case.
        step.Messages = {{messages.Char, byte, scan | messages.DownFlags}};
        step.PauseMs = CharacterPauseMs;
    }
    return step;
}

std::vector<KeyStep> PlanKeys(const std::string& keys, const KeyLayout& layout) {
    KeySendingMode mode;
    std::vector<KeyStep> steps;
    steps.reserve(keys.size());
    // Each modifier's press is remembered, so that one the text leaves down is
    // released at its end instead of staying pressed in the target's keyboard state.
    bool pressed[3] = {};
    constexpr unsigned char releases[3] = {KeyByte::ShiftUp, KeyByte::CtrlUp, KeyByte::AltUp};
    for (const char c : keys) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsModifierByte(byte)) pressed[(byte - KeyByte::ShiftDown) / 2] = PressesModifier(byte);
        steps.push_back(PlanKeyByte(byte, mode, layout));
    }
    for (int k = 0; k < 3; ++k)
        if (pressed[k]) steps.push_back(PlanKeyByte(releases[k], mode, layout));
    return steps;
}

}  // namespace kv
