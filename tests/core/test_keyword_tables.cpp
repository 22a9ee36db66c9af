// Every packed keyword string against the positions its keywords are
// documented at: a reordered or mistyped string moves a keyword and fails here.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/EngineWords.h"
#include "functions/FunctionWords.h"
#include "hostcmds/HostCommandWords.h"
#include "language/CommandWords.h"
#include "support/RegistryRoot.h"

namespace kv {
namespace {

// Pairs of keyword id and 1-based position. Table can't be deduced through its nested KeywordId,
// so it comes from the table argument alone, and callers can write the pairs as a plain braced
// list.
template <typename Table>
using Expected = std::initializer_list<std::pair<typename Table::KeywordId, std::size_t>>;

// Checks a table from both sides: the position it reports for an id, and the letters that stand at
// that position in the packed string.
template <typename Table>
void ExpectPositions(const Table& table, Expected<Table> expected) {
    // Catches a keyword added to a table without a position listed here, which the loop below
    // could not notice.
    EXPECT_EQ(expected.size(), Table::Size()) << table.Packed();
    for (const auto& [id, position] : expected) {
        const std::string_view keyword = table.Keyword(id);
        EXPECT_EQ(table.PositionOf(id), position) << keyword << " in " << table.Packed();
        // Positions count from 1 and substr from 0, hence the minus one. A listed position of 0
        // would wrap round and make substr throw.
        EXPECT_EQ(table.Packed().substr(position - 1, keyword.size()), keyword) << keyword;
    }
}

// A word selects a keyword only if its first occurrence in the packed string is where a keyword
// starts. "B" is found at 1 and gives Beep, though Break also begins with it; "BR" first occurs at
// 14 and gives Break.
TEST(KeywordTable, SelectsByFirstOccurrence) {
    using CommandWords::BelowD;
    using B = CommandWords::BelowDWord;
    // Selected and Position are separate results: "EEP" is found at 2, inside BEEP, yet selects
    // nothing. Position 0 means not found, which is also the answer for an empty word.
    struct Case {
        const char* Word;
        std::optional<B> Selected;
        std::size_t Position;
    } cases[] = {
        {"beep", B::Beep, 1},   {"CLIP", B::Clipboard, 5}, {"BR", B::Break, 14},
        {"B", B::Beep, 1},      {"EEP", std::nullopt, 2},  {"BREAKS", std::nullopt, 0},
        {"", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BelowD.Select(c.Word), c.Selected) << c.Word;
        EXPECT_EQ(BelowD.Position(c.Word), c.Position) << c.Word;
    }
}

TEST(KeywordTables, CommandWords) {
    using namespace CommandWords;
    using B = BelowDWord;
    ExpectPositions(BelowD, {{B::Beep, 1}, {B::Clipboard, 5}, {B::Break, 14}});
    using D = DToEWord;
    // Neighbours share letters: the last E of ELSE (7 to 10) starts END, whose D starts DDE, whose
    // E starts EXIT. EXIT must stand before EXITWIN, or the search for EXIT would stop at the
    // longer word.
    ExpectPositions(DToE, {{D::Dialog, 1}, {D::Else, 7}, {D::End, 10}, {D::Dde, 12},
                           {D::Exit, 14}, {D::Directory, 18}, {D::ExitWin, 27}});
    using F = FToMWord;
    // FILE has no letters of its own: it is the tail of INIFILE, which fills 16 to 22, so it
    // starts at 19.
    ExpectPositions(FToM, {{F::Gosub, 1}, {F::Goto, 6}, {F::If, 10}, {F::Info, 12},
                           {F::IniFile, 16}, {F::File, 19}, {F::List, 23}});
    using N = NToRWord;
    // RUN comes before RUNH, RUNM and RUNZ, so the bare word is found at 18 and not at the start
    // of a longer one.
    ExpectPositions(NToR, {{N::Registry, 1}, {N::Rem, 9}, {N::Repeat, 12}, {N::Run, 18},
                           {N::RunH, 21}, {N::RunM, 25}, {N::RunZ, 29}, {N::Play, 33},
                           {N::Option, 37}, {N::Parse, 43}});
    using S = AboveRWord;
    ExpectPositions(AboveR, {{S::Shift, 1}, {S::Title, 5}, {S::Until, 10}, {S::Wait, 15},
                             {S::Window, 19}, {S::Warn, 24}, {S::Shell, 28}});
}

TEST(KeywordTables, FunctionNames) {
    using namespace FunctionWords;
    using C = UpToCName;
    ExpectPositions(UpToC, {{C::Asc, 1}, {C::Chr, 3}, {C::Ask, 6}, {C::Click, 9}, {C::Count, 14},
                            {C::Cr, 19}, {C::CurDir, 21}, {C::Alt, 27}, {C::Ctrl, 30}});
    ExpectPositions(D, {{DName::Div, 1}, {DName::DdeItem, 4}, {DName::Diff, 11},
                        {DName::DlgText, 15}, {DName::DateTime, 22}});
    using E = EToGName;
    // FILE at 6 precedes FILEDLG at 56 so that the short name finds itself first. ENV starts on
    // FILE's last letter, at 9.
    ExpectPositions(EToG, {{E::Equal, 1}, {E::File, 6}, {E::Env, 9}, {E::Event, 12},
                           {E::Ext, 17}, {E::Greater, 20}, {E::Fadd, 27}, {E::Fsub, 31},
                           {E::Fmul, 35}, {E::Fdiv, 39}, {E::Fln, 43}, {E::Fexp, 46},
                           {E::Format, 50}, {E::FileDlg, 56}});
    using H = HToMName;
    ExpectPositions(HToM, {{H::IniRead, 1}, {H::Input, 8}, {H::Item, 13}, {H::Match, 16},
                           {H::Len, 21}, {H::Mci, 24}, {H::Index, 26}, {H::Key, 31}});
    using O = NToOName;
    ExpectPositions(NToO, {{O::Ok, 1}, {O::Name, 3}, {O::Next, 7}, {O::Not, 11}, {O::Null, 14}});
    using P = PToRName;
    ExpectPositions(PToR, {{P::Pred, 1}, {P::Pos, 5}, {P::Prod, 8}, {P::Query, 12},
                           {P::RegRead, 17}, {P::RetCode, 24}, {P::Path, 31}});
    using T = SToTName;
    ExpectPositions(SToT, {{T::Sum, 1}, {T::Succ, 4}, {T::Substr, 8}, {T::SysInfo, 14},
                           {T::Shift, 21}, {T::Tab, 25}, {T::ShortName, 28}});
    using U = FromUName;
    ExpectPositions(FromU, {{U::Zero, 1}, {U::Upper, 5}, {U::WinDir, 10}, {U::WinExists, 16},
                            {U::WinPos, 25}, {U::VolInfo, 31}});
}

TEST(KeywordTables, FunctionAndListWords) {
    using namespace FunctionWords;
    using S = SysInfoWord;
    // FREEMEM and MEMLOAD share three letters: the first fills 55 to 61 and the second starts at
    // 59.
    ExpectPositions(SysInfo, {{S::DosVer, 1}, {S::WinVer, 7}, {S::ScreenWidth, 13},
                              {S::ScreenHeight, 24}, {S::Win32, 36}, {S::PixPerIn, 41},
                              {S::TotMem, 49}, {S::FreeMem, 55}, {S::MemLoad, 59},
                              {S::KvVer, 66}});
    using K = EditingKey;
    // These entries start five characters apart whatever the length of the name, so Up takes as
    // much room as Home.
    ExpectPositions(EditingKeys, {{K::Home, 1}, {K::End, 6}, {K::Up, 11}, {K::Down, 16},
                                  {K::Left, 21}, {K::Right, 26}, {K::PgUp, 31}, {K::PgDn, 36},
                                  {K::Ins, 41}, {K::Del, 46}});
    using L = ListWord;
    // The longest overlap is FILE, which ends LOADFILE (20 to 27) and begins FILELIST at 24. CLOSE
    // and SEEK share SE at 10.
    ExpectPositions(List, {{L::Create, 1}, {L::Close, 7}, {L::Seek, 10}, {L::Assign, 14},
                           {L::LoadFile, 20}, {L::FileList, 24}, {L::DropFile, 32},
                           {L::SaveFile, 40}, {L::Put, 48}, {L::Add, 51}, {L::Delete, 53},
                           {L::Clear, 59}, {L::RegKeys, 63}, {L::RegVals, 70}, {L::Insert, 77},
                           {L::Copy, 83}, {L::Paste, 87}});
}

TEST(KeywordTables, EngineWords) {
    using namespace EngineWords;
    ExpectPositions(Block, {{BlockWord::If, 1}, {BlockWord::Else, 3}, {BlockWord::End, 6}});
    using O = OptionWord;
    ExpectPositions(Option, {{O::FileName, 1}, {O::Style, 9}, {O::FieldSep, 14}, {O::RegBuf, 22},
                             {O::SleepTime, 28}});
    using X = ExitWinWord;
    ExpectPositions(ExitWin, {{X::ShutDown, 1}, {X::PowerOff, 9}, {X::Reboot, 17}});
    using C = ColorName;
    // Sixteen entries of eight characters, so entry n, counted from 0, starts at 1 + 8n: White is
    // entry 15 and starts at 121.
    ExpectPositions(Colors, {{C::Background, 1}, {C::Foreground, 9}, {C::Black, 17},
                             {C::DarkRed, 25}, {C::DarkGreen, 33}, {C::Brown, 41},
                             {C::DarkBlue, 49}, {C::Magenta, 57}, {C::Gray, 65}, {C::Silver, 73},
                             {C::Red, 81}, {C::LightGreen, 89}, {C::Yellow, 97},
                             {C::LightBlue, 105}, {C::Cyan, 113}, {C::White, 121}});
}

TEST(KeywordTables, HostCommandWords) {
    using namespace HostCommandWords;
    // Each host command has its own table and id type, so the same word has a different position
    // in each: Delete is at 11 here, at 13 for Directory and at 6 for Registry.
    ExpectPositions(File, {{FileWord::Copy, 1}, {FileWord::Rename, 5}, {FileWord::Delete, 11},
                           {FileWord::SetDate, 17}});
    ExpectPositions(Directory, {{DirectoryWord::Create, 1}, {DirectoryWord::Change, 7},
                                {DirectoryWord::Delete, 13}});
    ExpectPositions(IniFile, {{IniFileWord::Open, 1}, {IniFileWord::Write, 5}});
    ExpectPositions(Registry, {{RegistryWord::Write, 1}, {RegistryWord::Delete, 6}});
    ExpectPositions(Clipboard, {{ClipboardWord::Clear, 1}, {ClipboardWord::Append, 6},
                                {ClipboardWord::Set, 12}});
    using R = RegistryRootKey;
    // The starts lie only four, three and five characters apart, so the packed root names are
    // shorter than the enumerator names.
    ExpectPositions(RegistryRootNames, {{R::ClassesRoot, 1}, {R::CurrentUser, 5}, {R::Users, 8},
                                        {R::LocalMachine, 13}});
}

}  // namespace
}  // namespace kv
