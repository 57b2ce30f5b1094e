// Real input on a display: SendInput reaches the control on a shown form.
#include "HostForm.h"
#include "HostProbeRegistration.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ScreenRead.h"

#include <gtest/gtest.h>

namespace {

using zel::host::Container;
using zel::host::HostedControl;
using zel::host::HostForm;

// Each test gets its own shown form with one control at 40,50 to 240,150 in the form, so 200 wide
// and 100 high. Points passed to InputClick must lie inside that size. The fixture does not free
// control_, which it gets from AddControl.
class DisplayTest : public zel::testing::ProbeTest {
protected:
    void SetUp() override
    {
        ProbeTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the form would be made on a failed base.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(form_.Create(GetModuleHandleW(nullptr)));
        HRESULT hr = E_FAIL;
        control_ = form_.AddControl(hostprobe::kProgId, RECT{40, 50, 240, 150}, Container::AtlAxWin, &hr);
        ASSERT_NE(control_, nullptr) << std::hex << hr;
        ShowWindow(form_.hwnd(), SW_SHOW);
        UpdateWindow(form_.hwnd());
        SetForegroundWindow(form_.hwnd());
        // Windows may refuse or delay SetForegroundWindow, and injected keys go to the foreground
        // window. The wait pumps messages until the form has really come to the front.
        ASSERT_TRUE(zel::testing::PumpUntil([&] { return GetForegroundWindow() == form_.hwnd(); }, 3000))
            << "the form did not come to the foreground";
        // Recording starts last, so nothing raised while the form was shown and activated can take
        // the place of events()[0] in a test.
        ASSERT_EQ(control_->RecordEvents(), S_OK);
    }

    HostForm form_;
    HostedControl* control_ = nullptr;
};

TEST_F(DisplayTest, AClickThroughSendInputReachesTheControlAtItsPoint)
{
    // The point counts from the control's own corner: 70,30 is 110,80 in the form, yet the event
    // must report 70 and 30.
    ASSERT_TRUE(control_->InputClick(POINT{70, 30}));
    ASSERT_TRUE(zel::testing::PumpUntil([&] { return !control_->events().empty(); }, 3000));
    const auto& e = control_->events()[0];
    EXPECT_EQ(e.dispid, hostprobe::kEventClicked);
    ASSERT_EQ(e.args.size(), 2u);
    EXPECT_EQ(V_I4(&e.args[0].get()), 70);
    EXPECT_EQ(V_I4(&e.args[1].get()), 30);
}

// The click activates the control and gives it the focus, where the key goes.
TEST_F(DisplayTest, AKeyThroughSendInputReachesTheClickedControl)
{
    ASSERT_TRUE(control_->InputClick(POINT{10, 10}));
    // Focus follows the click only once its messages are handled. A key sent earlier could go to
    // another window.
    ASSERT_TRUE(zel::testing::PumpUntil([&] { return GetFocus() == control_->window(); }, 3000));
    // The click has raised events of its own; they are dropped so that the first one left belongs
    // to the key.
    control_->ClearEvents();
    ASSERT_TRUE(control_->InputKey('K'));
    ASSERT_TRUE(zel::testing::PumpUntil([&] { return !control_->events().empty(); }, 3000));
    const auto& e = control_->events()[0];
    EXPECT_EQ(e.dispid, hostprobe::kEventKeyDown);
    ASSERT_EQ(e.args.size(), 1u);
    EXPECT_EQ(V_I4(&e.args[0].get()), 'K');
}

// A control that hides its window at run time leaves its container on the
// form: that place shows the form, after a restore from the icon too, on
// the screen as in the form's picture.
TEST_F(DisplayTest, AContainerWhoseControlIsHiddenShowsTheFormAfterARestore)
{
    const HWND container = control_->host();
    ASSERT_NE(control_->window(), nullptr);
    ShowWindow(control_->window(), SW_HIDE);
    ShowWindow(form_.hwnd(), SW_MINIMIZE);
    // The condition is never true, so this simply pumps messages for the whole time and lets the
    // minimise finish before the restore.
    zel::testing::PumpUntil([] { return false; }, 300);
    ShowWindow(form_.hwnd(), SW_RESTORE);
    zel::testing::ScreenReadOptions options;
    options.repaint = false;
    // The screen is read before the form is captured, so nothing that the capture does can change
    // what is found on the screen.
    auto screen = zel::testing::ReadScreen(form_.hwnd(), form_.hwnd(), options);
    auto printed = form_.Capture();
    ASSERT_NE(screen, nullptr) << "the form never came into view";
    ASSERT_NE(printed, nullptr);
    const RECT cell = zel::testing::WindowRectIn(container, form_.hwnd());
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_TRUE(screen->IsUniform(cell, face, 8)) << std::hex << screen->Pixel(cell.left + 5, cell.top + 5);
    EXPECT_TRUE(printed->IsUniform(cell, face, 8)) << std::hex << printed->Pixel(cell.left + 5, cell.top + 5);
}

class MdiFrameTest : public zel::testing::ProbeTest {};

TEST_F(MdiFrameTest, FormsAreMdiChildrenThatHostControls)
{
    zel::host::MdiFrame frame;
    ASSERT_TRUE(frame.Create(GetModuleHandleW(nullptr)));
    HostForm* first = frame.AddForm();
    HostForm* second = frame.AddForm();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    wchar_t cls[32] = {};
    GetClassNameW(first->hwnd(), cls, 32);
    EXPECT_STREQ(cls, zel::host::kFormClass);
    EXPECT_TRUE(first->isMdiChild());
    EXPECT_TRUE(GetWindowLongW(first->hwnd(), GWL_EXSTYLE) & WS_EX_MDICHILD);
    EXPECT_EQ(GetParent(first->hwnd()), frame.client());
    EXPECT_EQ(frame.ActiveChild(), second->hwnd());
    // The second form, added last, was the active one. The client window, not the frame, takes
    // this message, with the child to activate in wParam.
    SendMessageW(frame.client(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first->hwnd()), 0);
    EXPECT_EQ(frame.ActiveChild(), first->hwnd());
    HRESULT hr = E_FAIL;
    // The control goes on the second form while the first is active, so hosting must not depend on
    // the active child.
    HostedControl* control = second->AddControl(hostprobe::kProgId, RECT{10, 10, 110, 60}, Container::AtlAxWin, &hr);
    ASSERT_NE(control, nullptr) << std::hex << hr;
    EXPECT_TRUE(IsChild(second->hwnd(), control->window()));
}

} // namespace
