// LIST reference, sub-command [, parameter ...]
#include "functions/ListCommand.h"

#include "dialogs/DialogState.h"
#include "engine/Errors.h"
#include "engine/Readers.h"
#include "engine/Utilities.h"
#include "functions/DirectorySearch.h"
#include "functions/ListFile.h"
#include "functions/ListTarget.h"
#include "hostcmds/RegistryAccess.h"
#include "support/RegistryRoot.h"

namespace kv {

namespace {

const std::string SubCommands =
    "CREATECLOSEEKASSIGNLOADFILELISTDROPFILESAVEFILEPUTADDELETECLEAREGKEYSREGVALSINSERTCOPYPASTE";

namespace At {
constexpr std::int32_t Create = 1, Close = 7, Seek = 10, Assign = 14, LoadFile = 20,
                       FileList = 24, DropFile = 32, SaveFile = 40, Put = 48, Add = 51,
                       Delete = 53, Clear = 59, RegKeys = 63, RegVals = 70, Insert = 77,
                       Copy = 83, Paste = 87;
}

// Characters of a dropped file's path that are kept.
constexpr std::size_t MaxDroppedPathLength = 511;

void SetListError() { Engine().ErrorCode = Err::InvalidListOperation; }

void Seek(StatementContext& ctx, ListTarget& target) {
    const std::int32_t index = TextToNumber(NextParameter(ctx));
    if (index >= 0 && index < target.TargetCount())
        target.SetTargetPosition(index);
    else
        Engine().ErrorCode = Err::ListIndexRange;
}

// Copies the source's items; the target is cleared first, so a list assigned
// to itself ends up empty.
void Assign(StatementContext& ctx, ListTarget& target) {
    std::unique_ptr<ListTarget> source = ResolveListRef(RequiredParameter(ctx));
    if (!source || !source->HasList()) {
        SetListError();
        return;
    }
    target.ClearTarget();
    for (const std::string& item : source->AllItems()) target.AddItem(item);
    target.SetTargetPosition(0);
}

void FileList(StatementContext& ctx, ListTarget& target) {
    ctx.ScratchText = RequiredParameter(ctx);
    if (Engine().ErrorCode >= 1) return;
    ParseAttributeLetters(ctx, NextParameter(ctx));
    SearchDirectory(ctx, ctx.ScratchText, [&] {
        const std::string entry = FormatDirEntry(ctx);
        if (!entry.empty()) target.AddItem(entry);
        return true;
    });
    target.SetTargetPosition(0);
}

// The paths of the dialog's last drop, in the order of the drop; the drop is
// used up.
void DropFile(ListTarget& target) {
    DialogState& dialog = Dialog();
    if (dialog.DialogExists && dialog.DropHandle != 0) {
        for (std::string path : View().DroppedFiles(dialog.DropHandle)) {
            if (path.size() > MaxDroppedPathLength) path.resize(MaxDroppedPathLength);
            target.AddItem(Engine().ShortFileNames ? ShortFileName(path) : path);
        }
        View().ReleaseDrop(dialog.DropHandle);
        dialog.DropHandle = 0;
    }
    target.SetTargetPosition(0);
}

// Adds the names of the key's sub-keys or values to the items already there.
void RegistryNames(StatementContext& ctx, ListTarget& target, bool subKeys) {
    const std::string rootName = RequiredParameter(ctx);
    ctx.KeywordText = RequiredParameter(ctx);
    if (Engine().ErrorCode != 0) return;
    const std::optional<RegistryPlace> place = ResolveRegistryPlace(rootName, ctx.KeywordText);
    if (!place) return;
    Host& host = TheHost();
    RegistryKeyScope open(host.OpenRegistryKey(place->Root, place->Path, true));
    if (!open.IsOpen()) return;
    const std::size_t bufferSize = RegistryBufferBytes();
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
    const std::string text = TheHost().ClipboardText().value_or(std::string());
    target.ClearTarget();
    for (const std::string& line : ParseClipboardList(text)) target.AddItem(line);
}

}  // namespace

void ListCommand(StatementContext& ctx) {
    EngineState& engine = Engine();
    std::unique_ptr<ListTarget> target = ResolveListRef(RequiredParameter(ctx));
    if (!target) return;
    const std::int32_t position = FindSubKeyword(RequiredParameter(ctx), SubCommands);
    if (!target->HasList() && position > At::Create) {
        SetListError();
        return;
    }
    switch (position) {
        case At::Create: target->CreateList(UpperAscii(NextParameter(ctx)) == "SORTED"); break;
        case At::Close: target->CloseList(); break;
        case At::Seek: Seek(ctx, *target); break;
        case At::Assign: Assign(ctx, *target); break;
        case At::LoadFile: {
            const std::string file = RequiredParameter(ctx);
            if (!file.empty()) target->LoadTarget(ResolveFileName(file));
            break;
        }
        case At::FileList: FileList(ctx, *target); break;
        case At::DropFile: DropFile(*target); break;
        case At::SaveFile: {
            const std::string file = RequiredParameter(ctx);
            if (!file.empty()) target->SaveTarget(file);
            break;
        }
        case At::Put: target->PutAtPosition(NextParameter(ctx)); break;
        case At::Add: target->AddItem(NextParameter(ctx)); break;
        case At::Delete: target->DeleteCurrent(); break;
        case At::Clear: target->ClearTarget(); break;
        case At::RegKeys: RegistryNames(ctx, *target, true); break;
        case At::RegVals: RegistryNames(ctx, *target, false); break;
        case At::Insert: target->InsertAtPosition(NextParameter(ctx)); break;
        case At::Copy: Copy(*target); break;
        case At::Paste: Paste(*target); break;
        default:
            if (engine.ErrorCode == 0) SetListError();
            break;
    }
}

}  // namespace kv
