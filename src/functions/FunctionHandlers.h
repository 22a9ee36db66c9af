// The handlers of the @functions. Each reads its own arguments from the
// context, left to right, and fills result (which starts empty).
#pragma once

#include <string>

#include "engine/EngineState.h"
#include "engine/Extensions.h"

namespace kv {

using FunctionHandler = void (*)(StatementContext& ctx, std::string& result);

// Texts.
void AscFunction(StatementContext& ctx, std::string& result);
// The evaluator replaces the call only up to where its handler left Cursor. A handler that stops
// before the ")" leaves the rest of its call standing in the line behind the result.
void ChrFunction(StatementContext& ctx, std::string& result);
void CrFunction(StatementContext& ctx, std::string& result);
void TabFunction(StatementContext& ctx, std::string& result);
void LenFunction(StatementContext& ctx, std::string& result);
void PosFunction(StatementContext& ctx, std::string& result);
void SubstrFunction(StatementContext& ctx, std::string& result);
void UpperFunction(StatementContext& ctx, std::string& result);

// Comparisons and truth values.
void EqualFunction(StatementContext& ctx, std::string& result);
void GreaterFunction(StatementContext& ctx, std::string& result);
// Serves two names, NOT and NULL, and so stands twice in its range's handler array.
void NotFunction(StatementContext& ctx, std::string& result);
void ZeroFunction(StatementContext& ctx, std::string& result);
void OkFunction(StatementContext& ctx, std::string& result);

// Integer arithmetic.
void SumFunction(StatementContext& ctx, std::string& result);
// The signature must stay that of FunctionHandler, since the function table keeps plain pointers
// of that type.
void DiffFunction(StatementContext& ctx, std::string& result);
void ProdFunction(StatementContext& ctx, std::string& result);
void DivFunction(StatementContext& ctx, std::string& result);
void SuccFunction(StatementContext& ctx, std::string& result);
void PredFunction(StatementContext& ctx, std::string& result);

// The pure forms of the functions whose outcome their argument texts decide.
extern const PureFunction PureEqual;
// The extern matters: a const object at namespace scope is otherwise private to its source file,
// and the definitions could not be linked from elsewhere.
extern const PureFunction PureSum;
extern const PureFunction PureDiff;
extern const PureFunction PureProd;
extern const PureFunction PureDiv;
extern const PureFunction PureSucc;
extern const PureFunction PurePred;

// Real arithmetic and number layout.
void FaddFunction(StatementContext& ctx, std::string& result);
void FsubFunction(StatementContext& ctx, std::string& result);
void FmulFunction(StatementContext& ctx, std::string& result);
void FdivFunction(StatementContext& ctx, std::string& result);
void FlnFunction(StatementContext& ctx, std::string& result);
void FexpFunction(StatementContext& ctx, std::string& result);
void FormatFunction(StatementContext& ctx, std::string& result);

// Dates.
void DateTimeFunction(StatementContext& ctx, std::string& result);

// Key texts for sending keys.
void KeyFunction(StatementContext& ctx, std::string& result);
// The groups here go by subject, but the table goes by first letter: ALT and CTRL stand in the
// range up to C, KEY in H to M and SHIFT in S to T.
void AltFunction(StatementContext& ctx, std::string& result);
void CtrlFunction(StatementContext& ctx, std::string& result);
void ShiftFunction(StatementContext& ctx, std::string& result);

// The system, files and the environment.
void SysInfoFunction(StatementContext& ctx, std::string& result);
void VolInfoFunction(StatementContext& ctx, std::string& result);
// Reads a pattern and then the attribute letters. The result stays empty when no entry passes the
// search.
void FileFunction(StatementContext& ctx, std::string& result);
void NameFunction(StatementContext& ctx, std::string& result);
void ExtFunction(StatementContext& ctx, std::string& result);
void PathFunction(StatementContext& ctx, std::string& result);
void ShortNameFunction(StatementContext& ctx, std::string& result);
// Only the first character of the argument counts, so "c:\temp" asks for drive C. An empty
// argument means the current drive.
void CurDirFunction(StatementContext& ctx, std::string& result);
// Reads one argument and drops it, which moves Cursor off the "(" so that the evaluator replaces
// the call and not just its name.
void WinDirFunction(StatementContext& ctx, std::string& result);
void EnvFunction(StatementContext& ctx, std::string& result);
// Reads section, key and default, with "Scripts" for an empty section. All three are read before
// the key is checked, so Cursor has passed them even when an empty key sets the error and leaves
// result empty.
void IniReadFunction(StatementContext& ctx, std::string& result);
void RegReadFunction(StatementContext& ctx, std::string& result);
void MciFunction(StatementContext& ctx, std::string& result);
void RetCodeFunction(StatementContext& ctx, std::string& result);
void WinExistsFunction(StatementContext& ctx, std::string& result);
void WinPosFunction(StatementContext& ctx, std::string& result);

// Questions to the user and the script dialog.
void AskFunction(StatementContext& ctx, std::string& result);
void QueryFunction(StatementContext& ctx, std::string& result);
void InputFunction(StatementContext& ctx, std::string& result);
void FileDlgFunction(StatementContext& ctx, std::string& result);
void EventFunction(StatementContext& ctx, std::string& result);
void ClickFunction(StatementContext& ctx, std::string& result);
void DlgTextFunction(StatementContext& ctx, std::string& result);
void DdeItemFunction(StatementContext& ctx, std::string& result);

// The lists.
void CountFunction(StatementContext& ctx, std::string& result);
void ItemFunction(StatementContext& ctx, std::string& result);
void NextFunction(StatementContext& ctx, std::string& result);
void MatchFunction(StatementContext& ctx, std::string& result);
void IndexFunction(StatementContext& ctx, std::string& result);

}  // namespace kv
