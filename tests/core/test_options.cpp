/*
 * Checks the OPTION command, which stores engine settings and defines named styles, and the lookup
 * of colours by name. Plain settings outlast the run and are read after it. Styles are released
 * when a run ends, so those tests either pause the run or call the handler directly.
 */
#include "EngineFixture.h"
#include "engine/Errors.h"
#include "engine/Options.h"
#include "engine/Styles.h"
#include "engine/Utilities.h"

namespace kv {
namespace {

// Option names may be shortened, as FILE for FILENAME, and values are read in either case. FIELD
// keeps only the first character of its text. A REGBUF value that is no number is stored as
// NotANumber without an error.
TEST_F(EngineTest, OptionSettings) {
    Run({"OPTION FILENAME, short", "OPTION FIELD, ab", "OPTION REGBUF, 1024", "OPTION SLEEP, 10"});
    EXPECT_TRUE(Engine().ShortFileNames);
    EXPECT_EQ(Engine().FieldSeparator, 'a');
    EXPECT_EQ(Engine().RegistryBufferSize, 1024);
    EXPECT_EQ(Engine().SleepTime, 10);
    Run({"OPTION FILE, LONG", "OPTION REGBUF, lots"});
    EXPECT_FALSE(Engine().ShortFileNames);
    EXPECT_EQ(Engine().RegistryBufferSize, NotANumber);
}

// An empty option name counts as a missing parameter, whereas an unknown one gives
// InvalidListOperation.
TEST_F(EngineTest, OptionErrors) {
    struct Case {
        const char* Line;
        std::int32_t Code;
    } cases[] = {{"OPTION", Err::MissingParameter},
                 {"OPTION FILENAME", Err::MissingParameter},
                 {"OPTION COLOR, x", Err::InvalidListOperation},
                 {"OPTION NAMES, x", Err::InvalidListOperation},
                 {"OPTION , x", Err::MissingParameter}};
    for (const Case& c : cases) EXPECT_EQ(Run({c.Line}).Code, c.Code) << c.Line;
}

TEST_F(EngineTest, StyleWithAllParts) {
    // The parts follow in fixed order: name, font, size, letters, background, foreground. In BC
    // the B sets bold and the C gives alignment 2.
    RunPaused({"OPTION STYLE, Big, Arial, 14, BC, WHITE, RED"});
    const StyleRecord* big = FindStyle("big");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->FontName, "Arial");
    EXPECT_EQ(big->FontSize, 14);
    EXPECT_TRUE(big->Bold);
    EXPECT_FALSE(big->Italic);
    EXPECT_EQ(big->Alignment, 2);
    EXPECT_EQ(big->Background, 0xFFFFFFu);
    // Red sits in the lowest byte of a colour value, so RED is 0x0000FF.
    EXPECT_EQ(big->Foreground, 0x0000FFu);
}

TEST_F(EngineTest, StyleDefaults) {
    RunPaused({"OPTION STYLE, Plain"});
    const StyleRecord* plain = FindStyle("PLAIN");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->FontName, "MS Sans Serif");
    EXPECT_EQ(plain->FontSize, 8);
    EXPECT_EQ(plain->Alignment, 0);
    // The same value the colour name GRND stands for.
    EXPECT_EQ(plain->Background, 0x8000000Fu);
    EXPECT_EQ(plain->Foreground, 0u);
}

// Failing lines end a run and release its styles, so these call the handler.
void RunOption(const std::string& parameters) {
    StatementContext ctx = ContextAt(parameters);
    OptionCommand(ctx);
}

// A bad part reports InvalidParameter but does not stop the definition: size 6 is refused and
// leaves FontSize 0, and the style can still be found.
TEST_F(EngineTest, StyleFailuresStillDefine) {
    RunOption("STYLE, Tiny, Arial, 6");
    EXPECT_EQ(Engine().ErrorCode, Err::InvalidParameter);
    const StyleRecord* tiny = FindStyle("Tiny");
    ASSERT_NE(tiny, nullptr);
    EXPECT_EQ(tiny->FontSize, 0);
    // Cleared by hand, or the check after the second call would pass on the code left by the
    // first.
    Engine().ErrorCode = Err::None;
    RunOption("STYLE, Odd, Arial, 9, , XYZ");
    EXPECT_EQ(Engine().ErrorCode, Err::InvalidParameter);
    EXPECT_NE(FindStyle("Odd"), nullptr);
}

// Names are compared without regard to case, so BIG collides with Big and no second entry is
// added.
TEST_F(EngineTest, StyleDefinedTwice) {
    RunOption("STYLE, Big");
    RunOption("STYLE, BIG, Arial");
    EXPECT_EQ(Engine().ErrorCode, Err::StyleDefined);
    EXPECT_EQ(Engine().Styles->size(), 1u);
}

TEST_F(EngineTest, StyleNamesKeepSixteenCharacters) {
    // The first name has 17 letters and is stored without its Q. Lookups do not shorten the text
    // they are given, so the full name finds nothing.
    RunPaused({"OPTION STYLE, ABCDEFGHIJKLMNOPQ", "OPTION STYLE, s, f, 9, BIRLIC"});
    EXPECT_EQ(FindStyle("ABCDEFGHIJKLMNOPQ"), nullptr);
    EXPECT_NE(FindStyle("ABCDEFGHIJKLMNOP"), nullptr);
    const StyleRecord* s = FindStyle("s");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Italic);
    EXPECT_EQ(s->Alignment, 2);   // the last alignment letter wins
}

// A fragment is enough to name a colour, in either case: BLA finds BLACK, not BLUE. Unknown and
// empty text set Failed and return 0x8000000F, the same value as GRND, so a caller has to look at
// Failed to tell the two apart.
TEST(ColorByName, NamesAndFragments) {
    struct Case {
        const char* Text;
        Color Value;
        bool Failed;
    } cases[] = {
        {"BLACK", 0x000000, false}, {"black", 0x000000, false}, {"BLA", 0x000000, false},
        {"RED", 0x0000FF, false},   {"MAG", 0x800080, false},   {"GREEN", 0x008000, false},
        {"BLUE", 0x800000, false},  {"GRND", 0x8000000F, false}, {"white", 0xFFFFFF, false},
        {"XYZ", 0x8000000F, true},  {"", 0x8000000F, true},
    };
    for (const Case& c : cases) {
        ColorLookup lookup = ColorByName(c.Text);
        EXPECT_EQ(lookup.Value, c.Value) << c.Text;
        EXPECT_EQ(lookup.Failed, c.Failed) << c.Text;
    }
}

}  // namespace
}  // namespace kv
