// The control base hosted as the host platform hosts it: a probe control on
// CZELOleBase, registered with regsvr32, in the container windows of a run
// form and a design form; driven by name through IDispatch.
#include <windows.h>

#include <olectl.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/openinsight/hostform/HostForm.h"
#include "server/tests/olebaseprobe/OleBaseProbeIds.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/Regsvr32.h"
#include "zel/testing/ScreenRead.h"

using zel::host::Container;
using zel::host::FormMode;
using zel::host::HostedControl;
using zel::host::HostForm;

namespace {

const wchar_t kFM = 0xF0FE;  // the delimiters of a current engine
const wchar_t kVM = 0xF0FD;

using zel::testing::BesideTest;

int Regsvr32() { return zel::testing::Regsvr32(L"ZelOleBaseProbe.dll"); }

std::wstring ClassOf(HWND h) {
  WCHAR sz[64] = {};
  ::GetClassNameW(h, sz, 64);
  return sz;
}

struct HostCase {
  FormMode mode;
  Container container;
  const wchar_t* formClass;
  const wchar_t* hostClass;
  const char* name;
};

class OleBaseHosted : public ::testing::TestWithParam<HostCase> {
 protected:
  static void SetUpTestSuite() { s_registered = Regsvr32() == 0; }
  void SetUp() override {
    ASSERT_TRUE(s_registered) << "regsvr32 of the probe DLL failed";
    ASSERT_TRUE(m_form.Create(::GetModuleHandleW(nullptr), GetParam().mode));
    HRESULT hr = E_FAIL;
    m_control =
        m_form.AddControl(olebaseprobe::kProgId, RECT{30, 40, 130, 100}, GetParam().container, &hr);
    ASSERT_NE(m_control, nullptr) << std::hex << hr;
    ASSERT_NE(m_control->window(), nullptr);
  }
  static inline bool s_registered = false;
  HostForm m_form;
  HostedControl* m_control = nullptr;
};

TEST_P(OleBaseHosted, TheContainerIsTheHostAndTheFormIsFound) {
  HWND h = m_control->window();
  const auto hHost = reinterpret_cast<HWND>(::SendMessageW(h, 0x468, 0, 0));
  const auto hForm = reinterpret_cast<HWND>(::SendMessageW(h, 0x469, 0, 0));
  EXPECT_EQ(hHost, m_control->host());
  EXPECT_EQ(ClassOf(hHost), std::wstring(GetParam().hostClass));
  EXPECT_EQ(hForm, m_form.hwnd());
  EXPECT_EQ(ClassOf(hForm), std::wstring(GetParam().formClass));
  EXPECT_EQ(::SendMessageW(h, 0x470, 0, 0), 0);
  EXPECT_TRUE(::GetWindowLongW(hForm, GWL_STYLE) & WS_CLIPCHILDREN);
}

TEST_P(OleBaseHosted, TheFormsBackgroundShowsAroundTheControlsDrawing) {
  auto image = m_control->Capture(WM_PRINTCLIENT, false);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Pixel(20, 20), olebaseprobe::kFillColor);
  // Both forms of the stand-in show the face colour: the run form erases
  // with it, a form in design gets it from the base.
  EXPECT_EQ(image->Pixel(0, 20), ::GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(image->Pixel(image->width() - 1, 0), ::GetSysColor(COLOR_BTNFACE));
}

TEST_P(OleBaseHosted, CommonPropertiesByName) {
  EXPECT_EQ(m_control->GetProperty(L"ProgID").Text(), L"ZEL.Button.1");
  auto version = m_control->GetProperty(L"Version").Text();
  EXPECT_EQ(version.substr(0, 9), std::wstring(L"4.1.11.0") + kFM);
  auto put = m_control->SetProperty(L"ProgID", L"x");
  EXPECT_EQ(put.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(put.scode, CTL_E_SETNOTSUPPORTED);

  EXPECT_TRUE(m_control->SetProperty(L"Border", L"f").ok());
  EXPECT_EQ(m_control->GetProperty(L"Border").Text(), L"Flat");
  EXPECT_TRUE(::GetWindowLongW(m_control->window(), GWL_STYLE) & WS_BORDER);
  EXPECT_FALSE(::GetWindowLongW(m_control->window(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_TRUE(m_control->SetProperty(L"Border", L"XP").ok());
  EXPECT_FALSE(::GetWindowLongW(m_control->window(), GWL_STYLE) & WS_BORDER);
  EXPECT_TRUE(::GetWindowLongW(m_control->window(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);

  std::wstring colors = std::wstring(1, kFM) + kFM + L"Red" + kVM + L"Blue";
  EXPECT_TRUE(m_control->SetProperty(L"BorderColors", colors).ok());
  const std::wstring none = std::wstring(L"None") + kVM + L"None" + kVM;
  EXPECT_EQ(m_control->GetProperty(L"BorderColors").Text(),
            none + kFM + none + kFM + L"Red" + kVM + L"Blue" + kVM + kFM + none);

  // The type library declares BlockEvents a text; the table takes a number.
  EXPECT_TRUE(m_control->SetProperty(L"BlockEvents", L"5").ok());
  auto block = m_control->GetProperty(L"BlockEvents");
  EXPECT_EQ(block.Long(), 1);
  EXPECT_TRUE(m_control->SetProperty(L"BlockEvents", 0).ok());
  EXPECT_EQ(m_control->GetProperty(L"BlockEvents").Long(), 0);

  EXPECT_TRUE(
      m_control->Call(L"Init", {std::wstring(L"<Control><Border Type=\"BS\"/></Control>")}).ok());
  EXPECT_EQ(m_control->GetProperty(L"Border").Text(), L"Bevel Sunken");
}

TEST_P(OleBaseHosted, FlatBorderPaintsAOnePixelShadowRing) {
  ASSERT_TRUE(m_control->SetProperty(L"Border", L"Flat").ok());
  HWND h = m_control->window();
  ::ShowWindow(m_form.hwnd(), SW_SHOWNA);  // hidden windows are not painted
  const zel::testing::ScreenRead screen(m_form.hwnd(), h);
  ASSERT_TRUE(screen.visible()) << "another window stays over the control";
  ::RedrawWindow(h, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  RECT rc;
  ::GetWindowRect(h, &rc);
  const int w = rc.right - rc.left, hgt = rc.bottom - rc.top;
  const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
  HDC dc = ::GetWindowDC(h);
  EXPECT_EQ(::GetPixel(dc, 0, hgt / 2), shadow);
  EXPECT_EQ(::GetPixel(dc, w - 1, hgt / 2), shadow);
  EXPECT_EQ(::GetPixel(dc, w / 2, 0), shadow);
  EXPECT_EQ(::GetPixel(dc, w / 2, hgt - 1), shadow);
  EXPECT_NE(::GetPixel(dc, 1, hgt / 2), shadow);  // one pixel only
  ::ReleaseDC(h, dc);
}

TEST_P(OleBaseHosted, EventsReachTheContainerUnlessBlocked) {
  ASSERT_EQ(m_control->RecordEvents(), S_OK);
  // The mouse hook finds the control from its window: a move over it is an enter.
  HWND h = m_control->window();
  ::SendMessageW(h, 0x473, 'A', 0);  // the hook key path must not fire anything
  EXPECT_TRUE(m_control->events().empty());
  ASSERT_TRUE(m_control->SetProperty(L"BlockEvents", L"1").ok());
  ::SendMessageW(h, WM_SETFOCUS, 0, 0);
  EXPECT_TRUE(m_control->events().empty());
  ASSERT_TRUE(m_control->SetProperty(L"BlockEvents", L"0").ok());
  ::SendMessageW(h, WM_KILLFOCUS, 0, 0);
  ASSERT_EQ(m_control->events().size(), 1u);
  EXPECT_EQ(m_control->events()[0].dispid, 10002);  // OnLostFocus
  ::SendMessageW(h, WM_SETFOCUS, 0, 0);
  ASSERT_EQ(m_control->events().size(), 2u);
  EXPECT_EQ(m_control->events()[1].dispid, 10001);  // OnGotFocus
}

// Each border type printed with WM_PRINT: the frame the window's own
// non-client paint shows, at the window's edge, and the client at its place
// inside. Run on one form: the frame does not depend on the host.
struct BorderCase {
  const wchar_t* type;
  int ring;              // the frame's width in pixels
  int outerLeft;         // system colour of the left edge's outer pixel, -1: themed or custom
};

// The probe alone on a run-time form, for the print tests.
class OleBasePrint : public ::testing::Test {
 protected:
  void Host(const RECT& rect) {
    ASSERT_EQ(Regsvr32(), 0) << "regsvr32 of the probe DLL failed";
    ASSERT_TRUE(m_form.Create(::GetModuleHandleW(nullptr), FormMode::Run));
    m_control = m_form.AddControl(olebaseprobe::kProgId, rect);
    ASSERT_NE(m_control, nullptr);
  }
  HostForm m_form;
  HostedControl* m_control = nullptr;
};

TEST_F(OleBasePrint, EveryBorderTypePrintsTheFrameItsWindowShows) {
  ASSERT_NO_FATAL_FAILURE(Host(RECT{30, 40, 130, 100}));
  HostedControl* control = m_control;
  HWND h = control->window();
  ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
  const zel::testing::ScreenRead screen(m_form.hwnd(), h);
  ASSERT_TRUE(screen.visible()) << "another window stays over the control";
  const BorderCase cases[] = {
      {L"None", 0, COLOR_BTNFACE},          {L"Bevel Sunken", 2, COLOR_BTNSHADOW},
      {L"Bevel Raised", 2, COLOR_3DLIGHT},  {L"Thin Raised", 1, COLOR_BTNHIGHLIGHT},
      {L"Thin Sunken", 1, COLOR_BTNSHADOW}, {L"Etched", 2, COLOR_BTNSHADOW},
      {L"Bump", 2, COLOR_3DLIGHT},          {L"Flat", 1, COLOR_BTNSHADOW},
      {L"XP", 2, -1},                       {L"XP Flat", 1, -1},
      {L"Custom Thick", 2, -1},             {L"Custom Thin", 2, -1},
  };
  for (const BorderCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::wstring(c.type).c_str());
    ASSERT_TRUE(control->SetProperty(L"Border", c.type).ok());
    if (c.type == std::wstring(L"Custom Thick") || c.type == std::wstring(L"Custom Thin")) {
      ASSERT_TRUE(control->SetProperty(L"BorderColors", L"Red").ok());
    }
    ::RedrawWindow(h, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    auto image = control->Capture(WM_PRINT, false);
    ASSERT_NE(image, nullptr);
    const int w = image->width(), hgt = image->height();
    RECT client;
    ::GetClientRect(h, &client);
    ::MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT window;
    ::GetWindowRect(h, &window);
    const int inset = client.left - window.left;
    // The probe fills its client two pixels in from the edge, over the
    // form's face colour.
    EXPECT_EQ(image->Pixel(inset + 1, hgt / 2), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(image->Pixel(inset + 2, hgt / 2), olebaseprobe::kFillColor);
    EXPECT_EQ(image->Pixel(w / 2, client.top - window.top + 2), olebaseprobe::kFillColor);
    if (c.outerLeft >= 0) {
      EXPECT_EQ(image->Pixel(0, hgt / 2), ::GetSysColor(c.outerLeft));
    }
    if (c.ring > 0) {
      EXPECT_NE(image->Pixel(0, hgt / 2), ::GetSysColor(COLOR_BTNFACE));
    }
    // Every pixel of the ring as the window's frame paint left it (a fade
    // of the themed types may still run: wait for its end).
    auto ringMatches = [&](std::wstring* first) {
      HDC dc = ::GetWindowDC(h);
      bool same = true;
      for (int y = 0; y < hgt && same; ++y)
        for (int x = 0; x < w && same; ++x) {
          const bool inRing = x < c.ring || y < c.ring || x >= w - c.ring || y >= hgt - c.ring;
          if (inRing && ::GetPixel(dc, x, y) != image->Pixel(x, y)) {
            same = false;
            if (first) *first = std::to_wstring(x) + L"," + std::to_wstring(y);
          }
        }
      ::ReleaseDC(h, dc);
      return same;
    };
    zel::testing::PumpUntil([&] { return ringMatches(nullptr); }, 1000);
    std::wstring at;
    EXPECT_TRUE(ringMatches(&at)) << "first differing pixel at " << std::string(at.begin(), at.end());
  }
}

// A control's standard scroll bars print as its window shows them: arrows,
// track and the thumb at its place.
TEST_F(OleBasePrint, StandardScrollBarsPrintAsTheWindowShowsThem) {
  ASSERT_NO_FATAL_FAILURE(Host(RECT{30, 40, 190, 160}));
  HostedControl* control = m_control;
  HWND h = control->window();
  ASSERT_TRUE(control->SetProperty(L"Border", L"Flat").ok());
  ::SetWindowLongW(h, GWL_STYLE, ::GetWindowLongW(h, GWL_STYLE) | WS_VSCROLL | WS_HSCROLL);
  const SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 20, 40, 0};
  ::SetScrollInfo(h, SB_VERT, &si, FALSE);
  ::SetScrollInfo(h, SB_HORZ, &si, FALSE);
  ::SetWindowPos(h, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
  const zel::testing::ScreenRead screen(m_form.hwnd(), h);
  ASSERT_TRUE(screen.visible()) << "another window stays over the control";
  ::RedrawWindow(h, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  auto image = control->Capture(WM_PRINT, false);
  ASSERT_NE(image, nullptr);
  RECT window;
  ::GetWindowRect(h, &window);
  SCROLLBARINFO vert = {sizeof(vert)}, horz = {sizeof(horz)};
  ASSERT_TRUE(::GetScrollBarInfo(h, OBJID_VSCROLL, &vert));
  ASSERT_TRUE(::GetScrollBarInfo(h, OBJID_HSCROLL, &horz));
  ASSERT_GT(vert.xyThumbBottom, vert.xyThumbTop) << "a thumb to print";
  // The box where the bars meet is not compared: Wine fills it one pixel
  // short of its top and left edges, where the print fills it whole.
  RECT box = {vert.rcScrollBar.left, horz.rcScrollBar.top, vert.rcScrollBar.right,
              horz.rcScrollBar.bottom};
  ::OffsetRect(&box, -window.left, -window.top);
  HDC dc = ::GetWindowDC(h);
  int differing = 0;
  std::string first;
  for (RECT bar : {vert.rcScrollBar, horz.rcScrollBar}) {
    ::OffsetRect(&bar, -window.left, -window.top);
    for (int y = bar.top; y < bar.bottom; ++y)
      for (int x = bar.left; x < bar.right; ++x) {
        const POINT pt = {x, y};
        if (::PtInRect(&box, pt) || ::GetPixel(dc, x, y) == image->Pixel(x, y)) continue;
        if (differing++ == 0) first = std::to_string(x) + "," + std::to_string(y);
      }
  }
  ::ReleaseDC(h, dc);
  EXPECT_EQ(differing, 0) << "first at " << first;
}

INSTANTIATE_TEST_SUITE_P(Hosts, OleBaseHosted,
                         ::testing::Values(HostCase{FormMode::Run, Container::AtlAxWin, L"RTI_PrCl",
                                                    L"AtlAxWin", "RunAtlAxWin"},
                                           HostCase{FormMode::Run, Container::AtlAxWin100,
                                                    L"RTI_PrCl", L"AtlAxWin100", "RunAtlAxWin100"},
                                           HostCase{FormMode::Design, Container::AtlAxWin,
                                                    L"WINDOW", L"AtlAxWin", "DesignAtlAxWin"}),
                         [](const ::testing::TestParamInfo<HostCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
