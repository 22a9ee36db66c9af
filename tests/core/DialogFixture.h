// Runs of scripts that build dialogs on the fake host's dialog view.
#pragma once

#include <string>

#include "EngineFixture.h"
#include "dialogs/DialogState.h"

namespace kv {

class DialogTest : public EngineTest {
protected:
    FakeDialogView& view() { return host.dialogView; }

    // The fake control of that name; fails the test when there is none.
    FakeDialogView::Control& Control(const std::string& name) {
        std::int32_t position = FindControl(name);
        EXPECT_NE(position, 0) << "no control " << name;
        return view().At(position);
    }

    // Builds the dialog of one CREATE line and pauses, so that it stays up.
    FinishCall Create(const std::string& controls, const std::string& numbers = ",,,300,200") {
        return RunPaused({"DIALOG CREATE,Test" + numbers + "," + controls});
    }

    // More lines in the same paused run, from their first.
    FinishCall Then(const std::vector<std::string>& lines) {
        Engine().CurrentLine = 0;
        return RunPaused(lines);
    }
};

}  // namespace kv
