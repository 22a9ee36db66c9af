/*
 * Runs CLIPBOARD commands through the engine and looks at the host's clipboard afterwards. The
 * clipboard is an optional string, so having no text and having an empty text are different
 * results. It is set again before each table row, which keeps the rows independent.
 */
#include "EngineFixture.h"
#include "engine/Errors.h"

namespace kv {
namespace {

class ClipboardCommandTest : public EngineTest {};

// APPEND puts CR LF in front of the new text only when the clipboard already holds some, so "abc"
// with nothing to append still gains a line end.
TEST_F(ClipboardCommandTest, SetAppendAndClear) {
    struct Case {
        std::optional<std::string> Before;
        const char* Line;
        std::optional<std::string> After;
    } cases[] = {
        {"old", "CLIPBOARD SET,abc", "abc"},
        {"abc", "CLIPBOARD APPEND,def", "abc\r\ndef"},
        {std::nullopt, "CLIPBOARD APPEND,def", "def"},   // nothing, or no text
        {"", "CLIPBOARD APPEND,def", "def"},
        {"abc", "CLIPBOARD APPEND", "abc\r\n"},
        {"old", "CLIPBOARD SET", ""},                   // an empty text is still a text
        {"old", "CLIPBOARD SET,\"a, b\"", "a, b"},
        {"old", "CLIPBOARD CLEAR", std::nullopt},
        {"old", "clipboard cl", std::nullopt},
        {"old", "CLIPBOARD S,x", "x"},                  // S first stands at SET
    };
    for (const Case& c : cases) {
        host.clipboard = c.Before;
        EXPECT_EQ(Run({c.Line}).Code, Err::None) << c.Line;
        EXPECT_EQ(host.clipboard, c.After) << c.Line;
    }
}

// The text is evaluated before the clipboard is touched, so a bad function in it must leave "keep"
// in place.
TEST_F(ClipboardCommandTest, ErrorsLeaveTheClipboard) {
    struct Case {
        const char* Line;
        std::int32_t Code;
    } cases[] = {
        {"CLIPBOARD", Err::MissingParameter},
        {"CLIPBOARD ,x", Err::MissingParameter},
        {"CLIPBOARD COPY,x", Err::InvalidParameter},
        {"CLIPBOARD A,x", Err::InvalidParameter},   // A first stands inside CLEAR
        {"CLIPBOARD SET,@NOPE(x)", Err::InvalidFunction},
        {"CLIPBOARD APPEND,@NOPE(x)", Err::InvalidFunction},
    };
    for (const Case& c : cases) {
        host.clipboard = "keep";
        EXPECT_EQ(Run({c.Line}).Code, c.Code) << c.Line;
        EXPECT_EQ(host.clipboard, "keep") << c.Line;
    }
}

TEST_F(ClipboardCommandTest, OkFlagIsNotChanged) {
    // Both values are tried because a command that set the flag to a constant would pass with one
    // of them.
    for (bool ok : {true, false}) {
        Engine().OkFlag = ok;
        Run({"CLIPBOARD SET,x", "CLIPBOARD APPEND,y", "CLIPBOARD CLEAR"});
        EXPECT_EQ(Engine().OkFlag, ok);
    }
}

}  // namespace
}  // namespace kv
