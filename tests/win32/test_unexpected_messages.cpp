// Our window procedures take the system's creation messages only from the
// system: a WM_NCCREATE sent later, with no creation data or with another
// object's, leaves the window bound to its own object and its state intact.
#include <gtest/gtest.h>

#include "Win32TestSupport.h"
#include "win32/dialogs/DlgForm.h"
#include "win32/ui/TextEdit.h"
#include "win32/ui/Window.h"

namespace kv {
namespace {

// A window that counts the WM_USER messages its own object receives.
class Probe final : public ui::Window {
public:
    Probe() {
        RegisterClassOnce("KvBindingProbe", nullptr, nullptr);
        Creation creation;
        creation.Style = WS_OVERLAPPED;
        CreateOf("KvBindingProbe", creation);
    }
    int Seen = 0;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER) ++Seen;
        return DefaultHandling(message, wParam, lParam);
    }
};

TEST(UnexpectedMessages, ALateCreationMessageNeitherCrashesNorRebindsAWindowObject) {
    Probe probe, other;
    ASSERT_NE(probe.Handle(), nullptr);
    CREATESTRUCTA foreign{};
    foreign.lpCreateParams = &other;
    CREATESTRUCTA empty{};
    for (LPARAM data :
         {LPARAM{0}, reinterpret_cast<LPARAM>(&empty), reinterpret_cast<LPARAM>(&foreign)})
        ::SendMessageA(probe.Handle(), WM_NCCREATE, 0, data);
    ::SendMessageA(probe.Handle(), WM_USER, 0, 0);
    EXPECT_EQ(probe.Seen, 1);
    EXPECT_EQ(other.Seen, 0);
}

TEST(UnexpectedMessages, TheScriptDialogAndTheTextControlKeepTheirStateThroughALateCreation) {
    TDlgForm form;
    ::SetWindowTextA(form.Handle(), "Form");
    ::SendMessageA(form.Handle(), WM_NCCREATE, 0, 0);
    ::SendMessageA(form.Handle(), WM_CREATE, 0, 0);
    EXPECT_EQ(WindowText(form.Handle()), "Form");
    ControlRequest button;
    button.Name = "B1";
    button.Text = "Press";
    button.Width = 64;
    button.Height = 24;
    EXPECT_TRUE(form.AddControl(2, button)) << "the form still answers as itself";

    ui::RegisterTextEditClass();
    // A child of the form, destroyed with it.
    HWND edit = ::CreateWindowExA(0, ui::TextEditClass, "kept text", WS_CHILD, 0, 0, 100, 20,
                                  form.Handle(), nullptr, nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    ::SendMessageA(edit, WM_NCCREATE, 0, 0);
    EXPECT_EQ(WindowText(edit), "kept text");
    form.Destroy();
}

}  // namespace
}  // namespace kv
