// The messages, key states and pauses that WINDOW SEND plans for each byte.
#include <gtest/gtest.h>

#include <map>

#include "automation/KeyPlan.h"

namespace kv {
namespace {

using namespace KeyMessage;

// Bit 0 is a repeat count of one, and bits 30 and 31 mark a key that was down and is now going up.
// The system-key pair on the next line adds bit 29, the Alt context: 0xC0000001 | 0x20000000 =
// 0xE0000001.
constexpr std::uint32_t Down = 0x00000001, Up = 0xC0000001;
constexpr std::uint32_t SysDown = 0x20000001, SysUp = 0xE0000001;

// Letters map to their capitals; scan codes come from a small table.
class TestLayout final : public KeyLayout {
public:
    // Only a to z move, by 32: 'c' (99) becomes 'C' (67). Digits, control codes and bytes above
    // 127 come back unchanged.
    std::uint8_t CharacterKey(unsigned char c) const override {
        return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 32) : c;
    }
    // A key missing from the table gives 0, so the expected messages for '1', 'x' or a function
    // key carry bare Down or Up flags with an empty scan field.
    std::uint32_t ScanCode(std::uint8_t key) const override {
        auto found = scans.find(key);
        return found == scans.end() ? 0 : found->second;
    }
    // Left public and mutable so that a test can plant an unusual scan code before planning.
    std::map<std::uint8_t, std::uint32_t> scans{{'A', 0x1E}, {'B', 0x30}, {'C', 0x2E},
                                                {'F', 0x21}, {13, 0x1C},  {16, 0x2A},
                                                {17, 0x1D},  {18, 0x38}};
};

// The scan code sits in bits 16 to 23 of the LParam: 0x1E becomes 0x001E0000, and with Down
// 0x001E0001.
std::uint32_t Scan(std::uint32_t code) { return code << 16; }

// Takes ints because codes such as 228 would not fit a signed char in a braced list. Appending one
// char at a time also keeps a zero byte, where a C string would end.
std::string Bytes(std::initializer_list<int> codes) {
    std::string text;
    for (int code : codes) text += static_cast<char>(code);
    return text;
}

// Joins the messages in step order and drops the step boundaries; tests that care which step sent
// a message index the steps instead.
std::vector<PostedKeyMessage> AllMessages(const std::vector<KeyStep>& steps) {
    std::vector<PostedKeyMessage> all;
    for (const KeyStep& step : steps) all.insert(all.end(), step.Messages.begin(), step.Messages.end());
    return all;
}

// Gives one entry per step, not per message, so comparing the result also pins the number of
// steps.
std::vector<std::int32_t> Pauses(const std::vector<KeyStep>& steps) {
    std::vector<std::int32_t> pauses;
    for (const KeyStep& step : steps) pauses.push_back(step.PauseMs);
    return pauses;
}

// GoogleTest builds a new fixture for each test, so a scan code changed in one test doesn't reach
// the next.
class KeyPlanTest : public ::testing::Test {
protected:
    std::vector<KeyStep> Plan(const std::string& keys) { return PlanKeys(keys, layout); }
    TestLayout layout;
};

// With no modifier down, a letter is a single Char message, while Enter (13) is a KeyDown and
// KeyUp pair within one step.
TEST_F(KeyPlanTest, CharactersThenEnter) {
    const std::vector<KeyStep> steps = Plan("abc\r");
    EXPECT_EQ(AllMessages(steps), (std::vector<PostedKeyMessage>{
                                      {Char, 'a', Scan(0x1E) | Down},
                                      {Char, 'b', Scan(0x30) | Down},
                                      {Char, 'c', Scan(0x2E) | Down},
                                      {KeyDown, 13, Scan(0x1C) | Down},
                                      {KeyUp, 13, Scan(0x1C) | Up},
                                  }));
    // Five messages but four pauses: 40 ms after a character, 250 ms after a key pair.
    EXPECT_EQ(Pauses(steps), (std::vector<std::int32_t>{40, 40, 40, 250}));
    for (const KeyStep& step : steps) EXPECT_FALSE(step.KeyState);
}

TEST_F(KeyPlanTest, CharactersKeepTheirOwnCase) {
    // The key drops the shift state, the character message keeps it.
    const std::vector<KeyStep> steps = Plan("A\xE3");
    // The scan code is looked up through the capital, but the message carries the byte itself.
    // 0xE3 read as a signed char would arrive as 0xFFFFFFE3.
    EXPECT_EQ(AllMessages(steps), (std::vector<PostedKeyMessage>{
                                      {Char, 'A', Scan(0x1E) | Down},
                                      {Char, 0xE3, Down},   // not sign-extended
                                  }));
}

// While Ctrl is down, 'c' is planned as a press and release of key 'C' instead of a Char message,
// and it gets the longer key pause of 250 ms.
TEST_F(KeyPlanTest, ControlWithACharacter) {
    const std::vector<KeyStep> steps = Plan(Bytes({KeyByte::CtrlDown, 'c', KeyByte::CtrlUp}));
    // Asserted, not just expected, because the lines below index three steps.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].KeyState, (KeyStateChange{17, true}));
    EXPECT_EQ(steps[0].Messages, (std::vector<PostedKeyMessage>{{KeyDown, 17, Scan(0x1D) | Down}}));
    EXPECT_FALSE(steps[1].KeyState);
    EXPECT_EQ(steps[1].Messages, (std::vector<PostedKeyMessage>{{KeyDown, 'C', Scan(0x2E) | Down},
                                                                {KeyUp, 'C', Scan(0x2E) | Up}}));
    EXPECT_EQ(steps[2].KeyState, (KeyStateChange{17, false}));
    EXPECT_EQ(steps[2].Messages, (std::vector<PostedKeyMessage>{{KeyUp, 17, Scan(0x1D) | Up}}));
    EXPECT_EQ(Pauses(steps), (std::vector<std::int32_t>{250, 250, 250}));
}

// The Alt byte is itself sent as a system key. Its release is not: the mode ends before that
// message is built, so KeyUp carries Up without bit 29.
TEST_F(KeyPlanTest, AltSwitchesToSystemKeysUntilItsRelease) {
    const std::vector<KeyStep> steps = Plan(Bytes({KeyByte::AltDown, 'f', KeyByte::AltUp}));
    EXPECT_EQ(AllMessages(steps), (std::vector<PostedKeyMessage>{
                                      {SysKeyDown, 18, Scan(0x38) | SysDown},
                                      {SysKeyDown, 'F', Scan(0x21) | SysDown},
                                      {SysKeyUp, 'F', Scan(0x21) | SysUp},
                                      // the release byte ends system-key mode first
                                      {KeyUp, 18, Scan(0x38) | Up},
                                  }));
    EXPECT_EQ(steps[0].KeyState, (KeyStateChange{18, true}));
    EXPECT_EQ(steps[2].KeyState, (KeyStateChange{18, false}));
}

// Two separate states meet here: system-key mode picks the Sys messages, and modifier-down picks a
// key pair over a character. With the first on and the second off, 'x' becomes SysChar with a 40
// ms pause.
TEST_F(KeyPlanTest, SystemCharacterWhileNoModifierIsDown) {
    // Shift's release clears modifier-down, but Alt's mode lasts until 255.
    const std::vector<KeyStep> steps =
        Plan(Bytes({KeyByte::AltDown, KeyByte::ShiftDown, KeyByte::ShiftUp, 'x'}));
    EXPECT_EQ(steps[1].Messages, (std::vector<PostedKeyMessage>{{SysKeyDown, 16, Scan(0x2A) | SysDown}}));
    EXPECT_EQ(steps[2].Messages, (std::vector<PostedKeyMessage>{{SysKeyUp, 16, Scan(0x2A) | SysUp}}));
    EXPECT_EQ(steps[3].Messages, (std::vector<PostedKeyMessage>{{SysChar, 'x', SysDown}}));
    EXPECT_EQ(steps[3].PauseMs, 40);
}

// The modifier stays in force for a run of characters: 'a' and '1' both become key pairs, and 'b'
// is a plain Char again once Shift is released.
TEST_F(KeyPlanTest, ModifierHeldAcrossSeveralBytes) {
    const std::vector<KeyStep> steps = Plan(Bytes({KeyByte::ShiftDown, 'a', '1', KeyByte::ShiftUp, 'b'}));
    EXPECT_EQ(AllMessages(steps), (std::vector<PostedKeyMessage>{
                                      {KeyDown, 16, Scan(0x2A) | Down},
                                      {KeyDown, 'A', Scan(0x1E) | Down},
                                      {KeyUp, 'A', Scan(0x1E) | Up},
                                      {KeyDown, '1', Down},
                                      {KeyUp, '1', Up},
                                      {KeyUp, 16, Scan(0x2A) | Up},
                                      {Char, 'b', Scan(0x30) | Down},
                                  }));
    EXPECT_EQ(Pauses(steps), (std::vector<std::int32_t>{250, 250, 250, 250, 40}));
}

// Modifier-down is one flag, not a count of held keys: Ctrl sets it, Shift sets it again, and
// Shift's release clears it for both.
TEST_F(KeyPlanTest, ModifierDownFollowsTheLatestModifierByte) {
    // Ctrl is still pressed in the keyboard state, but Shift's release came last.
    const std::vector<KeyStep> steps =
        Plan(Bytes({KeyByte::CtrlDown, KeyByte::ShiftDown, KeyByte::ShiftUp, 'x'}));
    EXPECT_EQ(steps[3].Messages, (std::vector<PostedKeyMessage>{{Char, 'x', Down}}));
}

// Modifiers still held when the text ends get release steps appended, so the plan can have more
// steps than bytes: Ctrl and 'c' are two bytes but three steps.
TEST_F(KeyPlanTest, ModifiersLeftDownAreReleasedAtTheEnd) {
    const std::vector<KeyStep> ctrl = Plan(Bytes({KeyByte::CtrlDown, 'c'}));
    ASSERT_EQ(ctrl.size(), 3u);
    EXPECT_EQ(ctrl[2].KeyState, (KeyStateChange{17, false}));
    EXPECT_EQ(ctrl[2].Messages, (std::vector<PostedKeyMessage>{{KeyUp, 17, Scan(0x1D) | Up}}));

    // Shift's release still comes in system-key mode; Alt's ends it.
    const std::vector<KeyStep> both = Plan(Bytes({KeyByte::AltDown, KeyByte::ShiftDown, 'x'}));
    // Three bytes plus two appended releases, Shift before Alt. The order shows in the messages,
    // since Alt's release ends system-key mode.
    ASSERT_EQ(both.size(), 5u);
    EXPECT_EQ(both[3].KeyState, (KeyStateChange{16, false}));
    EXPECT_EQ(both[3].Messages, (std::vector<PostedKeyMessage>{{SysKeyUp, 16, Scan(0x2A) | SysUp}}));
    EXPECT_EQ(both[4].KeyState, (KeyStateChange{18, false}));
    EXPECT_EQ(both[4].Messages, (std::vector<PostedKeyMessage>{{KeyUp, 18, Scan(0x38) | Up}}));

    // A modifier pressed and released again needs nothing more.
    EXPECT_EQ(Plan(Bytes({KeyByte::ShiftDown, KeyByte::ShiftUp, KeyByte::ShiftUp})).size(), 3u);
}

TEST_F(KeyPlanTest, FunctionAndCursorKeysArePairs) {
    const std::uint8_t cursorKeys[] = {36, 35, 38, 40, 37, 39, 33, 34, 45, 46};
    // Two mappings meet at 240. Below it the key is the byte less 116, so 228 gives 112 and 239
    // gives 123; from 240 the key comes from the table, so 240 gives 36 and 249 gives 46.
    for (int byte = 228; byte <= 249; ++byte) {
        const std::uint8_t key = byte < 240 ? static_cast<std::uint8_t>(byte - 116)
                                            : cursorKeys[byte - 240];
        const std::vector<KeyStep> steps = Plan(Bytes({byte}));
        EXPECT_EQ(steps[0].Messages, (std::vector<PostedKeyMessage>{{KeyDown, key, Down},
                                                                    {KeyUp, key, Up}}))
            << "byte " << byte;
        EXPECT_EQ(steps[0].PauseMs, 250) << "byte " << byte;
    }
    EXPECT_EQ(VirtualKeyOf(228, layout), 112);   // F1
    EXPECT_EQ(VirtualKeyOf(239, layout), 123);   // F12
}

// These bytes stay key pairs even with no modifier down, and the virtual key equals the byte. Byte
// 0 is included to show that it is planned and does not end the text.
TEST_F(KeyPlanTest, ControlCharactersAreTheirOwnKeys) {
    for (int byte : {0, 8, 9, 10, 27, 31}) {
        const std::vector<KeyStep> steps = Plan(Bytes({byte}));
        const auto key = static_cast<std::uint32_t>(byte);
        EXPECT_EQ(steps[0].Messages, (std::vector<PostedKeyMessage>{{KeyDown, key, Down},
                                                                    {KeyUp, key, Up}}))
            << "byte " << byte;
    }
}

TEST_F(KeyPlanTest, ScanCodeStaysInItsField) {
    // Shifted unmasked, 0xE01E would become 0xE01E0000 and set bits 29 to 31, turning a key press
    // into a system-key release. Only the low byte 0x1E may remain.
    layout.scans['A'] = 0xE01E;   // an extended form must not reach the flag bits
    EXPECT_EQ(Plan("a")[0].Messages[0].LParam, Scan(0x1E) | Down);
}

TEST_F(KeyPlanTest, EveryByteHasADefinedStep) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const std::vector<KeyStep> steps = Plan(all);
    // The modifier bytes come last in this text and leave nothing pressed; a modifier still held
    // would append a release and make 257 steps.
    ASSERT_EQ(steps.size(), 256u);
    for (int byte = 0; byte < 256; ++byte) {
        const KeyStep& step = steps[static_cast<std::size_t>(byte)];
        EXPECT_FALSE(step.Messages.empty()) << "byte " << byte;
        EXPECT_TRUE(step.PauseMs == 40 || step.PauseMs == 250) << "byte " << byte;
        // Only the six bytes from 250 to 255 change the keyboard state.
        EXPECT_EQ(step.KeyState.has_value(), byte >= 250) << "byte " << byte;
    }
}

}  // namespace
}  // namespace kv
