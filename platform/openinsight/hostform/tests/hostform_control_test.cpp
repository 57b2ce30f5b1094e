// The host form library with the probe control: the form's classes, the
// window chain a control finds its host and form by, calls by name, events,
// input and images.
#include "HostForm.h"
#include "HostProbeRegistration.h"
#include "zel/testing/MessagePump.h"

#include <olectl.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zel::host {

// Test names and messages tell the containers apart.
void PrintTo(Container container, std::ostream* os)
{
    *os << (container == Container::AtlAxWin ? "AtlAxWin" : "AtlAxWin100");
}

} // namespace zel::host

namespace {

using zel::testing::ProbeTest;
using zel::host::Container;
using zel::host::FormMode;
using zel::host::HostedControl;
using zel::host::HostForm;

std::wstring ClassOf(HWND hwnd)
{
    wchar_t name[256] = {};
    GetClassNameW(hwnd, name, 256);
    return name;
}

bool IsChild(HWND hwnd) { return (GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) != 0; }

RECT PlaceOnForm(HWND hwnd, HWND form)
{
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void ExpectRect(const RECT& r, int left, int top, int right, int bottom)
{
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

// The probe's picture at `r` of the image: a black frame on the edges of r,
// `fill` inside it.
void ExpectProbeAt(const zel::testing::DibTarget& dib, const RECT& r, COLORREF fill)
{
    const COLORREF frame = hostprobe::kFrameColor;
    EXPECT_TRUE(dib.IsUniform(RECT{r.left, r.top, r.right, r.top + 1}, frame));
    EXPECT_TRUE(dib.IsUniform(RECT{r.left, r.bottom - 1, r.right, r.bottom}, frame));
    EXPECT_TRUE(dib.IsUniform(RECT{r.left, r.top, r.left + 1, r.bottom}, frame));
    EXPECT_TRUE(dib.IsUniform(RECT{r.right - 1, r.top, r.right, r.bottom}, frame));
    EXPECT_TRUE(dib.IsUniform(RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, fill));
}

struct ModeCase {
    FormMode mode;
    const wchar_t* className;
};

void PrintTo(const ModeCase& c, std::ostream* os)
{
    *os << (c.mode == FormMode::Run ? "run" : "design");
}

class FormModeTest : public ProbeTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(FormModeTest, TheFormIsATopLevelWindowOfTheModesClass)
{
    HostForm form;
    ASSERT_TRUE(form.Create(GetModuleHandleW(nullptr), GetParam().mode));
    EXPECT_EQ(ClassOf(form.hwnd()), GetParam().className);
    EXPECT_FALSE(IsChild(form.hwnd()));
    EXPECT_EQ(GetAncestor(form.hwnd(), GA_PARENT), GetDesktopWindow());
    RECT client;
    GetClientRect(form.hwnd(), &client);
    ExpectRect(client, 0, 0, HostForm::kWidth, HostForm::kHeight);
}

// A control's window, walked up as the control base does: the first
// ancestor of an "AtlAxWin..." class is the host, and above it the first
// window of the form's class (or a top-level one) is the form.
TEST_P(FormModeTest, TheControlFindsItsContainerAndItsForm)
{
    HostForm form;
    ASSERT_TRUE(form.Create(GetModuleHandleW(nullptr), GetParam().mode));
    HRESULT hr = E_FAIL;
    HostedControl* control = form.AddControl(hostprobe::kProgId, RECT{30, 40, 130, 90},
                                             Container::AtlAxWin, &hr);
    ASSERT_NE(control, nullptr) << std::hex << hr;
    ASSERT_NE(control->window(), nullptr);

    HWND host = GetParent(control->window());
    EXPECT_EQ(host, control->host());
    EXPECT_TRUE(IsChild(control->window()));
    EXPECT_EQ(ClassOf(host), L"AtlAxWin");
    EXPECT_TRUE(IsChild(host));
    HWND formWindow = GetParent(host);
    EXPECT_EQ(formWindow, form.hwnd());
    EXPECT_EQ(ClassOf(formWindow), GetParam().className);
    EXPECT_FALSE(IsChild(formWindow));

    // The container sits where it was asked to, the control fills it.
    ExpectRect(PlaceOnForm(host, form.hwnd()), 30, 40, 130, 90);
    ExpectRect(PlaceOnForm(control->window(), form.hwnd()), 30, 40, 130, 90);
}

INSTANTIATE_TEST_SUITE_P(Modes, FormModeTest,
                         ::testing::Values(ModeCase{FormMode::Run, L"RTI_PrCl"},
                                           ModeCase{FormMode::Design, L"WINDOW"}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             return info.param.mode == FormMode::Run ? "Run" : "Design";
                         });

class ContainerTest : public ProbeTest, public ::testing::WithParamInterface<Container> {
protected:
    void SetUp() override
    {
        ProbeTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(form_.Create(GetModuleHandleW(nullptr)));
        HRESULT hr = E_FAIL;
        control_ = form_.AddControl(hostprobe::kProgId, RECT{20, 60, 140, 110}, GetParam(), &hr);
        if (!control_ && hr == HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND))
            GTEST_SKIP() << "this system has no container library for "
                         << (GetParam() == Container::AtlAxWin ? "AtlAxWin" : "AtlAxWin100");
        ASSERT_NE(control_, nullptr) << std::hex << hr;
        ASSERT_NE(control_->window(), nullptr);
    }

    HostForm form_;
    HostedControl* control_ = nullptr;
};

TEST_P(ContainerTest, TheContainerOfTheRequestedClassHoldsTheControl)
{
    EXPECT_EQ(ClassOf(control_->host()), zel::host::ContainerClass(GetParam()));
    EXPECT_EQ(ClassOf(control_->host()).rfind(L"AtlAxWin", 0), 0u);
    EXPECT_EQ(GetParent(control_->window()), control_->host());
    EXPECT_EQ(control_->progId(), hostprobe::kProgId);
    wchar_t text[64] = {};
    GetWindowTextW(control_->host(), text, 64);
    EXPECT_STREQ(text, hostprobe::kProgId);
    ASSERT_NE(control_->dispatch(), nullptr);
    ASSERT_NE(control_->unknown(), nullptr);
}

// The container made the control by its ProgID and initialised it: its
// properties were reset to their defaults exactly once (InitNew), so the host
// need not call InitNew itself.
TEST_P(ContainerTest, TheContainerInitialisesTheNewControlOnce)
{
    EXPECT_EQ(control_->GetProperty(L"ResetCount").Long(), 1);
    EXPECT_EQ(control_->GetProperty(L"Color").Long(), static_cast<long>(hostprobe::kDefaultColor));
}

TEST_P(ContainerTest, PropertiesAndMethodsByName)
{
    const auto put = control_->SetProperty(L"Color", static_cast<long>(RGB(200, 10, 60)));
    EXPECT_EQ(put.hr, S_OK);
    const auto get = control_->GetProperty(L"color");
    EXPECT_EQ(get.hr, S_OK);
    EXPECT_EQ(get.value.vt(), VT_I4);
    EXPECT_EQ(get.Long(), static_cast<long>(RGB(200, 10, 60)));

    // Arguments keep their order.
    const auto joined = control_->Call(L"Join", {L"first", L"second"});
    EXPECT_EQ(joined.hr, S_OK);
    EXPECT_EQ(joined.value.vt(), VT_BSTR);
    EXPECT_EQ(joined.Text(), L"first|second");
}

TEST_P(ContainerTest, FailuresComeBackWithTheirExceptionInfo)
{
    struct Case {
        const char* what;
        zel::host::DispResult result;
        HRESULT hr;
        SCODE scode;
        const wchar_t* description; // null: not checked
    };
    Case cases[] = {
        {"unknown name", control_->GetProperty(L"NoSuchMember"), DISP_E_UNKNOWNNAME, S_OK, L""},
        {"read-only put", control_->SetProperty(L"ResetCount", 5), DISP_E_EXCEPTION,
         CTL_E_SETNOTSUPPORTED, nullptr},
        {"raised by the method", control_->Call(L"Fail", {L"the probe failed"}), DISP_E_EXCEPTION,
         CTL_E_ILLEGALFUNCTIONCALL, L"the probe failed"},
        {"too few arguments", control_->Call(L"Join", {L"only"}), DISP_E_BADPARAMCOUNT, S_OK, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result.hr, c.hr);
        EXPECT_EQ(c.result.scode, c.scode);
        if (c.description) {
            EXPECT_EQ(c.result.description, c.description);
        }
    }
    // A failed put leaves the value.
    EXPECT_EQ(control_->GetProperty(L"ResetCount").Long(), 1);
}

TEST_P(ContainerTest, EventsOfTheDefaultSourceAreRecorded)
{
    EXPECT_TRUE(control_->events().empty());
    ASSERT_EQ(control_->RecordEvents(), S_OK);
    EXPECT_EQ(control_->RecordEvents(), S_FALSE);
    EXPECT_TRUE(IsEqualIID(control_->eventsIid(), hostprobe::kDiidEvents));

    control_->Click(POINT{12, 7});
    control_->SendKey(WM_KEYDOWN, 'A');
    const auto& events = control_->events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].dispid, hostprobe::kEventClicked);
    ASSERT_EQ(events[0].args.size(), 2u);
    EXPECT_EQ(V_I4(&events[0].args[0].get()), 12);
    EXPECT_EQ(V_I4(&events[0].args[1].get()), 7);
    EXPECT_EQ(events[1].dispid, hostprobe::kEventKeyDown);
    ASSERT_EQ(events[1].args.size(), 1u);
    EXPECT_EQ(V_I4(&events[1].args[0].get()), 'A');

    control_->ClearEvents();
    EXPECT_TRUE(control_->events().empty());
}

TEST_P(ContainerTest, PostedInputArrivesThroughTheMessageLoop)
{
    ASSERT_EQ(control_->RecordEvents(), S_OK);
    ASSERT_TRUE(control_->PostMouse(WM_LBUTTONDOWN, POINT{40, 25}, MK_LBUTTON));
    ASSERT_TRUE(control_->PostKey(WM_KEYDOWN, VK_F5));
    EXPECT_TRUE(control_->events().empty()); // nothing until the queue is pumped
    ASSERT_TRUE(zel::testing::PumpUntil([&] { return control_->events().size() >= 2; }, 2000));
    const auto& events = control_->events();
    EXPECT_EQ(events[0].dispid, hostprobe::kEventClicked);
    EXPECT_EQ(V_I4(&events[0].args[0].get()), 40);
    EXPECT_EQ(V_I4(&events[0].args[1].get()), 25);
    EXPECT_EQ(events[1].dispid, hostprobe::kEventKeyDown);
    EXPECT_EQ(V_I4(&events[1].args[0].get()), VK_F5);
}

TEST_P(ContainerTest, TheControlsOwnImage)
{
    const COLORREF fill = RGB(250, 200, 20);
    ASSERT_EQ(control_->SetProperty(L"Color", static_cast<long>(fill)).hr, S_OK);
    for (UINT message : {static_cast<UINT>(WM_PRINT), static_cast<UINT>(WM_PRINTCLIENT)}) {
        for (bool children : {true, false}) {
            SCOPED_TRACE(testing::Message() << "message " << message << " children " << children);
            auto image = control_->Capture(message, children);
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->width(), 120);
            EXPECT_EQ(image->height(), 50);
            ExpectProbeAt(*image, RECT{0, 0, 120, 50}, fill);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Containers, ContainerTest,
                         ::testing::Values(Container::AtlAxWin, Container::AtlAxWin100),
                         [](const ::testing::TestParamInfo<Container>& info) {
                             return info.param == Container::AtlAxWin ? "atl" : "atl100";
                         });

class FormTest : public ProbeTest {
protected:
    void SetUp() override
    {
        ProbeTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(form_.Create(GetModuleHandleW(nullptr)));
    }

    HostedControl* Add(const RECT& r, COLORREF color)
    {
        HRESULT hr = E_FAIL;
        HostedControl* control = form_.AddControl(hostprobe::kProgId, r, Container::AtlAxWin, &hr);
        EXPECT_NE(control, nullptr) << std::hex << hr;
        if (control) {
            EXPECT_EQ(control->SetProperty(L"Color", static_cast<long>(color)).hr, S_OK);
        }
        return control;
    }

    HostForm form_;
};

// The composed image holds each control's own pixels at its place on the
// form, and the form's face round them.
TEST_F(FormTest, TheComposedImageShowsEachControlAtItsPlace)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const RECT first = {50, 70, 150, 110};
    const RECT second = {300, 200, 421, 277};
    ASSERT_NE(Add(first, RGB(220, 30, 30)), nullptr);
    ASSERT_NE(Add(second, RGB(30, 30, 220)), nullptr);
    // Partly outside the client area: only what lies inside shows.
    const RECT clipped = {600, 440, 700, 500};
    ASSERT_NE(Add(clipped, RGB(30, 220, 30)), nullptr);

    auto image = form_.Capture();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->width(), HostForm::kWidth);
    ASSERT_EQ(image->height(), HostForm::kHeight);
    ExpectProbeAt(*image, first, RGB(220, 30, 30));
    ExpectProbeAt(*image, second, RGB(30, 30, 220));
    for (const RECT& r : {first, second}) {
        // One pixel outside each edge is the form's.
        EXPECT_EQ(image->Pixel(r.left - 1, r.top + 5), face);
        EXPECT_EQ(image->Pixel(r.right, r.top + 5), face);
        EXPECT_EQ(image->Pixel(r.left + 5, r.top - 1), face);
        EXPECT_EQ(image->Pixel(r.left + 5, r.bottom), face);
    }
    EXPECT_TRUE(image->IsUniform(RECT{601, 441, 640, 480}, RGB(30, 220, 30)));
    EXPECT_EQ(image->Pixel(600, 470), hostprobe::kFrameColor);
    // With controls on it the form shows no notice.
    EXPECT_TRUE(image->IsUniform(RECT{0, 0, 640, 60}, face));
}

// The form's own notice is drawn under the controls and the composition
// leaves it where no control covers it.
TEST_F(FormTest, AnEmptyFormShowsItsNoticeAndAControlRemovesIt)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    auto empty = form_.Capture();
    ASSERT_NE(empty, nullptr);
    EXPECT_GT(empty->CountColor(RECT{16, 16, 320, 48}, face), 0);
    EXPECT_LT(empty->CountColor(RECT{16, 16, 320, 48}, face), 304 * 32 - 50);

    HostedControl* control = Add(RECT{400, 300, 500, 350}, RGB(9, 99, 199));
    ASSERT_NE(control, nullptr);
    auto withControl = form_.Capture();
    EXPECT_TRUE(withControl->IsUniform(RECT{16, 16, 320, 48}, face));

    HWND host = control->host();
    HWND window = control->window();
    form_.RemoveControl(control);
    EXPECT_TRUE(form_.controls().empty());
    EXPECT_FALSE(IsWindow(host));
    EXPECT_FALSE(IsWindow(window));
    auto again = form_.Capture();
    EXPECT_LT(again->CountColor(RECT{16, 16, 320, 48}, face), 304 * 32 - 50);
    EXPECT_TRUE(again->IsUniform(RECT{400, 300, 500, 350}, face));
}

TEST_F(FormTest, ControlsWithoutARectangleFillRowsLeftToRight)
{
    HostedControl* controls[4] = {};
    for (HostedControl*& c : controls) {
        c = form_.AddControl(hostprobe::kProgId);
        ASSERT_NE(c, nullptr);
        // A control placed by rectangle takes no cell.
        if (c == controls[1]) {
            ASSERT_NE(Add(RECT{500, 400, 540, 420}, RGB(1, 1, 1)), nullptr);
        }
    }
    // 200 x 120 with margins of 16: a third in the first row would end at
    // 648, past the right margin at 624, so it starts the second row.
    ExpectRect(PlaceOnForm(controls[0]->host(), form_.hwnd()), 16, 16, 216, 136);
    ExpectRect(PlaceOnForm(controls[1]->host(), form_.hwnd()), 232, 16, 432, 136);
    ExpectRect(PlaceOnForm(controls[2]->host(), form_.hwnd()), 16, 152, 216, 272);
    ExpectRect(PlaceOnForm(controls[3]->host(), form_.hwnd()), 232, 152, 432, 272);
}

// Cells of their own sizes: a row is as tall as its tallest cell, and a
// cell that does not fit beside the others starts the next row.
TEST_F(FormTest, SizedCellsFlowInRowsOfTheirTallestCell)
{
    struct Case {
        SIZE cell;
        RECT expected;
    } cases[] = {
        {{100, 50}, {16, 16, 116, 66}},
        {{200, 120}, {132, 16, 332, 136}},
        {{276, 30}, {348, 16, 624, 46}}, // ends at the right margin: still fits
        {{20, 20}, {16, 152, 36, 172}},  // no room beside it: the next row
        {{100, 50}, {52, 152, 152, 202}},
        {{700, 300}, {16, 218, 716, 518}}, // wider than the form: a row of its own
        {{50, 50}, {16, 534, 66, 584}},
    };
    for (const Case& c : cases) {
        HostedControl* control = form_.AddControl(hostprobe::kProgId, c.cell);
        ASSERT_NE(control, nullptr);
        const RECT& e = c.expected;
        ExpectRect(PlaceOnForm(control->host(), form_.hwnd()), e.left, e.top, e.right, e.bottom);
    }
}

TEST_F(FormTest, FittingGrowsTheFormAndKeepsBottomBarsAtTheBottom)
{
    HostedControl* first = form_.AddBottomControl(hostprobe::kProgId, 22);
    HostedControl* second = form_.AddBottomControl(hostprobe::kProgId, 10);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ExpectRect(PlaceOnForm(first->host(), form_.hwnd()), 0, 458, 640, 480);
    ExpectRect(PlaceOnForm(second->host(), form_.hwnd()), 0, 448, 640, 458);

    // Nothing outside the form: fitting changes nothing.
    form_.FitToControls();
    RECT client;
    GetClientRect(form_.hwnd(), &client);
    ExpectRect(client, 0, 0, HostForm::kWidth, HostForm::kHeight);

    // A placed control past the right edge and a cell below the bottom.
    ASSERT_NE(Add(RECT{600, 20, 900, 60}, RGB(1, 2, 3)), nullptr);
    ASSERT_NE(form_.AddControl(hostprobe::kProgId, SIZE{300, 1000}), nullptr);
    form_.FitToControls();
    GetClientRect(form_.hwnd(), &client);
    ExpectRect(client, 0, 0, 900, 16 + 1000 + 16 + 32);
    ExpectRect(PlaceOnForm(first->host(), form_.hwnd()), 0, client.bottom - 22, 900, client.bottom);
    ExpectRect(PlaceOnForm(second->host(), form_.hwnd()), 0, client.bottom - 32, 900,
               client.bottom - 22);
}

TEST_F(FormTest, AnUnknownProgIdMakesNoContainer)
{
    HRESULT hr = S_OK;
    EXPECT_EQ(form_.AddControl(L"ZelTest.NoSuchControl.1", RECT{0, 0, 50, 50}, Container::AtlAxWin,
                               &hr),
              nullptr);
    EXPECT_TRUE(FAILED(hr));
    EXPECT_EQ(GetWindow(form_.hwnd(), GW_CHILD), nullptr);
    EXPECT_TRUE(form_.controls().empty());
}

} // namespace
