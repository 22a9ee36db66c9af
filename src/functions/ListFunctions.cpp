// COUNT, ITEM, NEXT, MATCH, INDEX.
#include "engine/Errors.h"
#include "engine/Readers.h"
#include "engine/Utilities.h"
#include "functions/Arguments.h"
#include "functions/FunctionHandlers.h"
#include "functions/ListTarget.h"

namespace kv {

namespace {

// The list named by the next argument; error 4 and null when it names nothing
// or an empty slot.
std::unique_ptr<ListTarget> ListArgument(StatementContext& ctx) {
    std::unique_ptr<ListTarget> target = ResolveListRef(NextArgument(ctx));
    if (target && !target->HasList()) {
        Engine().ErrorCode = Err::InvalidListOperation;
        return nullptr;
    }
    return target;
}

// The item at the position; OkFlag false and the empty text when there is none.
bool ReadCurrentItem(ListTarget& target, std::string& result) {
    if (target.TargetCount() > 0 && target.PositionValid()) {
        result = target.CurrentItem();
        return true;
    }
    Engine().OkFlag = false;
    return false;
}

}  // namespace

void CountFunction(StatementContext& ctx, std::string& result) {
    if (std::unique_ptr<ListTarget> target = ListArgument(ctx))
        result = NumberToText(target->TargetCount());
}

void ItemFunction(StatementContext& ctx, std::string& result) {
    if (std::unique_ptr<ListTarget> target = ListArgument(ctx)) ReadCurrentItem(*target, result);
}

void NextFunction(StatementContext& ctx, std::string& result) {
    if (std::unique_ptr<ListTarget> target = ListArgument(ctx))
        if (ReadCurrentItem(*target, result)) target->AdvancePosition();
}

// Searches from the position on; a miss puts the position back.
void MatchFunction(StatementContext& ctx, std::string& result) {
    std::unique_ptr<ListTarget> target = ListArgument(ctx);
    if (!target) return;
    const std::int32_t saved = target->TargetPosition();
    if (saved < 0 && target->TargetCount() > 0) target->SetTargetPosition(0);
    const std::string pattern = UpperAscii(NextArgument(ctx));
    const std::int32_t found = pattern.empty() || !target->PositionValid()
                                   ? -1
                                   : target->FindContaining(target->TargetPosition(), pattern);
    if (found >= 0) {
        target->SetTargetPosition(found);
        result = "1";
    } else {
        target->SetTargetPosition(saved);
    }
}

void IndexFunction(StatementContext& ctx, std::string& result) {
    if (std::unique_ptr<ListTarget> target = ListArgument(ctx))
        result = NumberToText(target->TargetPosition());
}

}  // namespace kv
