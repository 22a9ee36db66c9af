// LIST reference, sub-command [, parameter ...]
#include "functions/ListCommand.h"

#include "dialogs/DialogState.h"
#include "engine/Errors.h"
#include "engine/Readers.h"
#include "engine/Utilities.h"
#include "functions/DirectorySearch.h"
#include "functions/FunctionWords.h"
#include "functions/ListFile.h"
#include "functions/ListTarget.h"
#include "hostcmds/RegistryAccess.h"
#include "support/RegistryRoot.h"

namespace kv {

namespace {

using FunctionWords::ListWord;

// Characters of a dropped file's path that are kept.
constexpr std::size_t MaxDroppedPathLength = 511;

// Assigns the code outright, replacing an error set earlier, whereas SetErrorUnlessSet is used
// where an earlier one should stand.
void SetListError() { Engine().ErrorCode = Err::InvalidListOperation; }

void Seek(StatementContext& ctx, ListTarget& target) {
    // Positions count from 0: a list of three items takes 0 to 2, and 3 is a range error. An empty
    // list refuses every index. A refused index leaves the position where it was.
    const std::int32_t index = TextToNumber(NextParameter(ctx));
    if (index >= 0 && index < target.TargetCount())
        target.SetTargetPosition(index);
    else
        Engine().ErrorCode = Err::ListIndexRange;
}

// Copies the source's items; the target is cleared first, so a list assigned
// to itself ends up empty.
void Assign(StatementContext& ctx, ListTarget& target) {
    // The source is resolved and checked before the target is cleared, so a bad reference costs
    // the target none of its items.
    std::unique_ptr<ListTarget> source = ResolveListRef(RequiredParameter(ctx));
    if (!source || !source->HasList()) {
        SetListError();
        return;
    }
    target.ClearTarget();
    target.AddItems(source->AllItems());
    target.SetTargetPosition(0);
}

// The found entries are added behind the items already there, as nothing is cleared first.
void FileList(StatementContext& ctx, ListTarget& target) {
    const std::string pattern = RequiredParameter(ctx);
    if (ErrorSet()) return;
    const DirListing listing = ParseAttributeLetters(NextParameter(ctx));
    SearchDirectory(pattern, listing.AttributeMask, [&](const DirEntry& entry) {
        // An entry that formats to the empty text is left out of the list.
        const std::string text = FormatDirEntry(listing, entry);
        if (!text.empty()) target.AddItem(text);
        return true;
    });
    target.SetTargetPosition(0);
}

// The paths of the dialog's last drop, in the order of the drop; the drop is
// used up.
void DropFile(ListTarget& target) {
    DialogState& dialog = Dialog();
    // A zero handle means that no drop is waiting.
    if (dialog.DialogExists && dialog.DropHandle != 0) {
        // The loop takes each path by value because it may be cut. The cut comes before the short
        // name is formed, so ShortFileName sees at most 511 characters.
        for (std::string path : View().DroppedFiles(dialog.DropHandle)) {
            if (path.size() > MaxDroppedPathLength) path.resize(MaxDroppedPathLength);
            target.AddItem(Engine().ShortFileNames ? ShortFileName(path) : path);
        }
        // The paths must be read before the drop is released. Zeroing the handle afterwards keeps
        // a second DROPFILE from reading or releasing the same drop again.
        View().ReleaseDrop(dialog.DropHandle);
        dialog.DropHandle = 0;
    }
    target.SetTargetPosition(0);
}

// Adds the names of the key's sub-keys or values to the items already there.
void RegistryNames(StatementContext& ctx, ListTarget& target, bool subKeys) {
    const std::string rootName = RequiredParameter(ctx);
    const std::string key = RequiredParameter(ctx);
    // Both parameters are read before the check, so one test covers a failure in either.
    if (ErrorSet()) return;
    const std::optional<RegistryPlace> place = ResolveRegistryPlace(rootName, key);
    if (!place) return;
    Host& host = TheHost();
    RegistryKeyScope open(host.OpenRegistryKey(place->Root, place->Path, true));
    if (!open.IsOpen()) return;
    const std::size_t bufferSize = RegistryBufferBytes();
    // No count is asked for: the index rises until a name is missing. A key with three names is
    // asked for 0, 1, 2 and 3, and the last request ends the loop. The list position is not moved
    // here.
    for (std::uint32_t index = 0;; ++index) {
        std::optional<std::string> name =
            subKeys ? host.RegistrySubKeyName(open.Key(), index, bufferSize)
                    : host.RegistryValueName(open.Key(), index, bufferSize);
        if (!name) break;
        target.AddItem(*name);
    }
}

// An empty list leaves the clipboard empty.
void Copy(ListTarget& target) {
    const std::vector<std::string> items = target.AllItems();
    if (items.empty())
        TheHost().ClearClipboard();
    else
        TheHost().SetClipboardText(FormatClipboardList(items));
}

void Paste(ListTarget& target) {
    // The clipboard is read before the target is cleared. A clipboard without text counts as empty
    // text, from which ParseClipboardList makes one empty line, so the list then holds one empty
    // item.
    const std::string text = TheHost().ClipboardText().value_or(std::string());
    target.ClearTarget();
    target.AddItems(ParseClipboardList(text));
}

}  // namespace

// Resolves the list first, then the sub-command, and leaves further parameters to the chosen
// branch, which reads them in script order. A reference that names nothing ends the command with
// the error ResolveListRef has set.
void ListCommand(StatementContext& ctx) {
    using FunctionWords::List;
    std::unique_ptr<ListTarget> target = ResolveListRef(RequiredParameter(ctx));
    if (!target) return;
    const std::string word = RequiredParameter(ctx);
    const std::optional<ListWord> sub = FindSubKeyword(word, List);
    // An empty slot takes CREATE only; any other word found, even between
    // keywords, is refused there.
    if (!target->HasList() && List.Position(word) > List.PositionOf(ListWord::Create)) {
        // This test comes before the one for an unknown word, so the branches below, apart from
        // CREATE, can rely on a list being there. NumberedList throws if its items are used
        // without one.
        SetListError();
        return;
    }
    if (!sub) {
        // An error already set while the parameters were read is kept, as it is nearer to the
        // cause.
        SetErrorUnlessSet(Err::InvalidListOperation);
        return;
    }
    switch (*sub) {
        case ListWord::Create:
            // SORTED counts in any ASCII case; another word or none gives an unsorted list.
            target->CreateList(EqualsIgnoringAsciiCase(NextParameter(ctx), "SORTED"));
            break;
        case ListWord::Close: target->CloseList(); break;
        case ListWord::Seek: Seek(ctx, *target); break;
        case ListWord::Assign: Assign(ctx, *target); break;
        case ListWord::LoadFile: {
            const std::string file = RequiredParameter(ctx);
            // An empty name skips the load, so the items stay. The name goes through
            // ResolveFileName here, while SAVEFILE passes its name on as written.
            if (!file.empty()) target->LoadTarget(ResolveFileName(file));
            break;
        }
        case ListWord::FileList: FileList(ctx, *target); break;
        case ListWord::DropFile: DropFile(*target); break;
        case ListWord::SaveFile: {
            const std::string file = RequiredParameter(ctx);
            if (!file.empty()) target->SaveTarget(file);
            break;
        }
        case ListWord::Put: target->PutAtPosition(NextParameter(ctx)); break;
        case ListWord::Add: target->AddItem(NextParameter(ctx)); break;
        case ListWord::Delete: target->DeleteCurrent(); break;
        case ListWord::Clear: target->ClearTarget(); break;
        // Both registry sub-commands share one routine; the flag picks sub-keys (true) or values
        // (false).
        case ListWord::RegKeys: RegistryNames(ctx, *target, true); break;
        case ListWord::RegVals: RegistryNames(ctx, *target, false); break;
        case ListWord::Insert: target->InsertAtPosition(NextParameter(ctx)); break;
        case ListWord::Copy: Copy(*target); break;
        case ListWord::Paste: Paste(*target); break;
    }
}

std::int32_t ListCommandCheck(WrittenParameters& parameters) {
    const std::optional<std::string> ref = parameters.Next();
    if (!parameters.NeedWord(ref)) return parameters.Outcome(0);
    // A name is a control only while the dialog shows; the run alone knows
    // whether it is refused before the word is read.
    if (!ListNumber(*ref))
        return parameters.Outcome(IsIdentifier(*ref) ? 0 : Err::InvalidListOperation);
    // An empty slot refuses more words, but a word that selects nothing is
    // refused everywhere.
    return SubCommandOutcome(parameters, parameters.Required(), FunctionWords::List,
                             Err::InvalidListOperation);
}

}  // namespace kv
