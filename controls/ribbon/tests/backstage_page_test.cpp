// The backstage page on real windows: separators made from the page's
// markup, a host window embedded (restyled, filling the page, resized with
// it) and given back (hidden, its styles restored, detached, asked to
// close), the page's text while it holds none, and mutated page markup.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "controls/ribbon/backstage/ZELBackstagePage.h"
#include "markup/Markup.h"
#include "xtp/backstage/XTPRibbonBackstageSeparator.h"
#include "xtp/backstage/tests/BackstageTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/MessagePump.h"

namespace {

using zel::testing::DibTarget;

// A top-level host window holding the page, and windows that count the
// WM_CLOSE they receive.
class BackstagePage : public ::testing::Test {
 protected:
  void SetUp() override {
    // The host is made without WS_VISIBLE. IsWindowVisible is therefore false for whatever stands
    // beneath it, and tests on this host read the WS_VISIBLE bit of a child's style instead.
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"Host", WS_POPUP, CRect(0, 0, 400, 300),
                              nullptr, 0));
  }
  // The page goes first, while the host and the embedded window still exist, so it can give that
  // window back. Destroyed as a child of the page, the window would be gone with it. The messages
  // posted on the way are drained last, so none reaches the next test's count.
  void TearDown() override {
    page.DestroyWindow();
    host.DestroyWindow();
    // Some tests destroy a window themselves and a failed creation stores null; IsWindow passes
    // over both.
    for (HWND h : m_windows)
      if (::IsWindow(h)) ::DestroyWindow(h);
    zel::testing::DispatchPending();
  }

  // Letter case is switched off before the first FindElem, which lets a lower-case "separator"
  // element count as a Separator. FindElem moves onto the root element, where Create starts; text
  // without a root gives FALSE. The parser is a local, so the page must have read what it needs by
  // the time Create returns.
  BOOL CreatePage(const wchar_t* pszMarkup) {
    CMarkup xml(pszMarkup);
    xml.SetIgnoreCase(true);
    if (!xml.FindElem()) return FALSE;
    return page.Create(xml, &host);
  }

  static LRESULT CALLBACK CountingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // DefWindowProc answers WM_CLOSE with DestroyWindow, which would leave the later checks of
    // style and parent without a window.
    if (message == WM_CLOSE) {
      ++s_nCloses;
      return 0;  // the owner decides; the window stays for the test
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
  }
  HWND CreateHostWindow(DWORD dwStyle, DWORD dwExStyle = 0) {
    static const wchar_t* kClass = L"BackstagePageTestWindow";
    // The class is registered anew on each call. From the second call on, registration fails
    // because the class exists, and that result is ignored as the first registration still serves.
    WNDCLASSW wc = {};
    wc.lpfnWndProc = CountingProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = kClass;
    ::RegisterClassW(&wc);
    HWND hWnd = ::CreateWindowExW(dwExStyle, kClass, L"Form", dwStyle, 50, 50, 200, 150, nullptr,
                                  nullptr, wc.hInstance, nullptr);
    m_windows.push_back(hWnd);
    return hWnd;
  }

  CWnd host;
  CZELBackstagePage page;
  std::vector<HWND> m_windows;
  // Static because a window procedure has no fixture object. The count runs on across windows and
  // tests, so a test sets it to 0 just before the step it measures.
  static inline int s_nCloses = 0;
};

// The window's rectangle in its parent's client coordinates. GetWindowRect gives screen
// coordinates, and both corners are mapped as two points; for a window without a parent they stay
// screen coordinates.
CRect ChildRect(HWND hWnd) {
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  ::MapWindowPoints(nullptr, ::GetParent(hWnd), reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

// Five child elements leave two separators: one has no Key, one an empty Key, and the Label is
// another kind of element. Attributes left out count as 0, so "Lower", with neither Left nor
// Height, spans (0, 80) to (50, 80).
TEST_F(BackstagePage, IsAHiddenChildWithTheSeparatorsItsMarkupNames) {
  ASSERT_TRUE(
      CreatePage(L"<Page Key=\"Info\">"
                 L"<Separator Key=\"Line\" Left=\"10\" Top=\"40\" Width=\"300\" Height=\"1\"/>"
                 L"<separator Key=\"Lower\" Top=\"80\" Width=\"50\"/>"
                 L"<Separator Left=\"1\" Top=\"2\" Width=\"3\" Height=\"4\"/>"
                 L"<Separator Key=\"\" Width=\"3\" Height=\"4\"/>"
                 L"<Label Key=\"Other\" Width=\"3\" Height=\"4\"/>"
                 L"</Page>"));
  EXPECT_EQ(::GetParent(page.GetSafeHwnd()), host.GetSafeHwnd());
  // Masking with both bits and comparing with WS_CHILD alone checks two things at once: the child
  // bit is set and the visible bit is not.
  EXPECT_EQ(static_cast<DWORD>(::GetWindowLongPtrW(page.GetSafeHwnd(), GWL_STYLE)) &
                (WS_CHILD | WS_VISIBLE),
            static_cast<DWORD>(WS_CHILD));

  ASSERT_EQ(page.GetSeparators().GetCount(), 2);
  CXTPRibbonBackstageSeparator* pLine = page.GetSeparators().GetValue(L"Line");
  ASSERT_NE(pLine, nullptr);
  EXPECT_EQ(ChildRect(pLine->GetSafeHwnd()), CRect(10, 40, 310, 41));
  EXPECT_EQ(::GetDlgCtrlID(pLine->GetSafeHwnd()), 0xFFFF);
  EXPECT_TRUE(::GetWindowLongPtrW(pLine->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE);
  CXTPRibbonBackstageSeparator* pLower = page.GetSeparators().GetValue(L"Lower");
  ASSERT_NE(pLower, nullptr);
  EXPECT_EQ(ChildRect(pLower->GetSafeHwnd()), CRect(0, 80, 50, 80));
}

TEST_F(BackstagePage, AnEmptyPageSaysSoOnTheWindowColour) {
  ASSERT_TRUE(CreatePage(L"<Page/>"));
  page.SetWindowPos(nullptr, 0, 0, 240, 120, SWP_NOZORDER | SWP_SHOWWINDOW);
  DibTarget dib(240, 120);
  // The fill differs from the expected background, so a pixel the page leaves unpainted shows up
  // as a wrong colour.
  dib.Fill(0xFF123456);
  // WM_PRINTCLIENT paints into the given DC directly, which works although the host window is
  // hidden.
  page.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
  const COLORREF clrWindow = ::GetSysColor(COLOR_WINDOW);
  // The text stands in the middle; the corners are the window colour.
  EXPECT_EQ(dib.Pixel(2, 2), clrWindow);
  EXPECT_EQ(dib.Pixel(237, 117), clrWindow);
  // The bounds start inside out, so the first text pixel sets all four. If nothing is drawn nRight
  // stays -1, which the assertion after the loop catches.
  int nLeft = 240, nRight = -1, nTop = 120, nBottom = -1;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 240; ++x)
      if (dib.Pixel(x, y) != clrWindow) {
        nLeft = std::min(nLeft, x), nRight = std::max(nRight, x);
        nTop = std::min(nTop, y), nBottom = std::max(nBottom, y);
      }
  ASSERT_GE(nRight, 0) << "no text drawn";
  // The three pixels allow for integer halving and for the uneven blank space around glyphs.
  EXPECT_NEAR((nLeft + nRight) / 2, 120, 3);
  EXPECT_NEAR((nTop + nBottom) / 2, 60, 3);
  EXPECT_LE(nBottom - nTop, 14);  // the 11-pixel font
}

TEST_F(BackstagePage, TheSeparatorsBackgroundIsWhite) {
  ASSERT_TRUE(CreatePage(L"<Page><Separator Key=\"S\" Width=\"20\" Height=\"5\"/></Page>"));
  CXTPRibbonBackstageSeparator* pSeparator = page.GetSeparators().GetValue(L"S");
  ASSERT_NE(pSeparator, nullptr);
  pSeparator->SetTheme(0);
  // The bitmap has the separator's own size from the markup, 20 by 5, so a uniform result means
  // that the drawing reached every edge.
  DibTarget dib(20, 5);
  dib.Fill(0xFF123456);
  pSeparator->OnDraw(CDC::FromHandle(dib.dc()));
  EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 20, 5), RGB(255, 255, 255)));
}

TEST_F(BackstagePage, EmbedsAWindowAsABorderlessChildFillingThePage) {
  ASSERT_TRUE(CreatePage(L"<Page/>"));
  page.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOZORDER | SWP_SHOWWINDOW);
  // The frame bits are there to be removed, WS_CLIPSIBLINGS and WS_DISABLED to be kept. The
  // restored style is later compared with this very value, so it must name all the bits the window
  // has once created.
  const DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                        WS_MAXIMIZEBOX | WS_CLIPSIBLINGS | WS_DISABLED;
  const DWORD dwExStyle = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE |
                          WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES;
  HWND hForm = CreateHostWindow(dwStyle, dwExStyle);
  // Read back rather than taken from dwExStyle, since the system may adjust extended bits such as
  // WS_EX_WINDOWEDGE on creation.
  const DWORD dwSavedExStyle = static_cast<DWORD>(::GetWindowLongPtrW(hForm, GWL_EXSTYLE));
  page.EmbedWindow(hForm);

  EXPECT_EQ(page.GetEmbeddedWindow(), hForm);
  EXPECT_EQ(::GetParent(hForm), page.GetSafeHwnd());
  // On a child window the minimise and maximise box bits mean WS_GROUP and WS_TABSTOP, so leaving
  // them set would change keyboard navigation and not just the frame.
  const DWORD dwNow = static_cast<DWORD>(::GetWindowLongPtrW(hForm, GWL_STYLE));
  EXPECT_EQ(dwNow & (WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                     WS_MAXIMIZEBOX),
            0u);
  EXPECT_EQ(
      dwNow & (WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_DISABLED),
      static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_DISABLED));
  const DWORD dwExNow = static_cast<DWORD>(::GetWindowLongPtrW(hForm, GWL_EXSTYLE));
  EXPECT_EQ(
      dwExNow & (WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE), 0u);
  EXPECT_TRUE(dwExNow & WS_EX_MDICHILD);
  EXPECT_TRUE(dwExNow & WS_EX_ACCEPTFILES);
  EXPECT_EQ(ChildRect(hForm), CRect(0, 0, 300, 200));

  // Resizing the page resizes the window.
  page.SetWindowPos(nullptr, 0, 0, 350, 120, SWP_NOZORDER | SWP_NOMOVE);
  EXPECT_EQ(ChildRect(hForm), CRect(0, 0, 350, 120));

  // A second window replaces it: the first is hidden, restyled, detached and
  // asked to close.
  s_nCloses = 0;
  HWND hSecond = CreateHostWindow(WS_POPUP);
  page.EmbedWindow(hSecond);
  EXPECT_EQ(page.GetEmbeddedWindow(), hSecond);
  EXPECT_FALSE(::IsWindowVisible(hForm));
  EXPECT_EQ(static_cast<DWORD>(::GetWindowLongPtrW(hForm, GWL_STYLE)), dwStyle);
  EXPECT_EQ(static_cast<DWORD>(::GetWindowLongPtrW(hForm, GWL_EXSTYLE)), dwSavedExStyle);
  EXPECT_EQ(::GetParent(hForm), nullptr);
  EXPECT_EQ(s_nCloses, 0);  // posted, not sent
  // The counter covers both windows. Exactly one close after pumping means that the replaced
  // window was asked and the newly embedded one was not.
  zel::testing::DispatchPending();
  EXPECT_EQ(s_nCloses, 1);
}

TEST_F(BackstagePage, IgnoresWhatIsNoWindowAndForgetsAWindowDestroyedMeanwhile) {
  ASSERT_TRUE(CreatePage(L"<Page/>"));
  HWND hForm = CreateHostWindow(WS_POPUP);
  page.EmbedWindow(hForm);
  // A handle that was valid once, then null: neither may push out the window already embedded.
  HWND hGone = CreateHostWindow(WS_POPUP);
  ::DestroyWindow(hGone);
  page.EmbedWindow(hGone);
  page.EmbedWindow(nullptr);
  EXPECT_EQ(page.GetEmbeddedWindow(), hForm);

  ::DestroyWindow(hForm);
  s_nCloses = 0;
  // The embedded window died without the page being told. Releasing must drop the stale handle and
  // post no close, and a second release must find nothing to do.
  page.ReleaseWindow();
  EXPECT_EQ(page.GetEmbeddedWindow(), nullptr);
  page.ReleaseWindow();
  zel::testing::DispatchPending();
  EXPECT_EQ(s_nCloses, 0);
}

TEST_F(BackstagePage, DestroyingThePageGivesTheWindowBack) {
  ASSERT_TRUE(CreatePage(L"<Page/>"));
  HWND hForm = CreateHostWindow(WS_POPUP | WS_CAPTION);
  const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongPtrW(hForm, GWL_STYLE));
  page.EmbedWindow(hForm);
  s_nCloses = 0;
  page.DestroyWindow();
  // DestroyWindow takes children along, so the window survives only if the page detaches it before
  // its own window goes.
  EXPECT_TRUE(::IsWindow(hForm));
  EXPECT_EQ(::GetParent(hForm), nullptr);
  EXPECT_EQ(static_cast<DWORD>(::GetWindowLongPtrW(hForm, GWL_STYLE)), dwStyle);
  // Guards the comparison above: without a caption in the saved style, equality would not show
  // that a removed bit came back.
  EXPECT_TRUE(dwStyle & WS_CAPTION);
  zel::testing::DispatchPending();
  EXPECT_EQ(s_nCloses, 1);
}

TEST_F(BackstagePage, TheEmbeddedWindowFollowsTheBackstageView) {
  // The bed brings its own site window, and the page is made on that instead of on the fixture's
  // host. The form is embedded before the page becomes a tab, so its final size must come from the
  // view's later layout.
  backstage_testing::BackstageTestBed bed;
  CZELBackstagePage shown;
  CMarkup xml(L"<Page/>");
  ASSERT_TRUE(xml.FindElem());
  ASSERT_TRUE(shown.Create(xml, &bed.site));
  HWND hForm = CreateHostWindow(WS_POPUP | WS_CAPTION | WS_THICKFRAME);
  shown.EmbedWindow(hForm);
  bed.pView->AddTab(&shown, 100)->SetDefaultItem(TRUE);
  ASSERT_TRUE(bed.Open());
  // The page's client area is read afresh on each call, so the same check serves before and after
  // the site is resized. The empty-rectangle check keeps two zero sizes from passing as a match.
  auto expectFilled = [&] {
    CRect rcPage;
    ::GetClientRect(shown.GetSafeHwnd(), &rcPage);
    EXPECT_FALSE(rcPage.IsRectEmpty());
    EXPECT_EQ(ChildRect(hForm), rcPage);
  };
  expectFilled();
  ::SetWindowPos(bed.site.GetSafeHwnd(), nullptr, 0, 0, 450, 330,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  expectFilled();
  CRect rcView;
  ::GetClientRect(bed.ViewHwnd(), &rcView);
  EXPECT_EQ(ChildRect(shown.GetSafeHwnd()).right, rcView.right);
  bed.pView->Close();
  // Destroyed while the bed is still alive, so the form is given back before the site window goes.
  shown.DestroyWindow();
}

TEST_F(BackstagePage, MutatedPageMarkupNeverBreaksThePage) {
  // The second separator sits at the limits of a 32-bit int: Top 2147483647 plus Height 9 does not
  // fit. Mutations thus start next to overflow.
  const std::wstring seed =
      L"<Page Key=\"P\"><Separator Key=\"A\" Left=\"10\" Top=\"40\" Width=\"300\" Height=\"1\"/>"
      L"<Separator Key=\"B\" Left=\"-5\" Top=\"2147483647\" Width=\"2147483647\" "
      L"Height=\"9\"/></Page>";
  zel::testing::FuzzOptions options;
  options.count = 2000;  // each input makes windows
  options.grammar.brackets = L"<>\"\"";
  options.grammar.words = {L"Separator", L"Key",    L"Left",       L"Top",
                           L"Width",     L"Height", L"-2147483648"};
  zel::testing::FuzzText(
      {seed},
      [&](const std::wstring& text) -> std::string {
        CMarkup xml(text.c_str());
        // An empty string means that the input passed. Text without a root element has no page to
        // check.
        if (!xml.FindElem()) return {};
        int nChildren = 0;
        for (xml.ResetChildPos(); xml.FindChildElem();) ++nChildren;
        CZELBackstagePage fuzzed;
        if (!fuzzed.Create(xml, &host)) return "the page window was not made";
        CZELDblPtrMap<CXTPRibbonBackstageSeparator*>& separators = fuzzed.GetSeparators();
        std::string failure;
        // An upper bound and not an equality, because elements without a usable key, or of another
        // kind, make no separator.
        if (separators.GetCount() > nChildren) failure = "more separators than child elements";
        for (POSITION pos = separators.GetStartPosition(); pos && failure.empty();) {
          CString strKey;
          CXTPRibbonBackstageSeparator* pSeparator = nullptr;
          separators.GetNextAssoc(pos, strKey, pSeparator);
          if (!pSeparator || ::GetParent(pSeparator->GetSafeHwnd()) != fuzzed.GetSafeHwnd())
            failure = "a separator is not a window of the page";
        }
        // Reached after a failed check as well, so the windows of 2000 inputs do not pile up under
        // the host.
        fuzzed.DestroyWindow();
        return failure;
      },
      options);
}

}  // namespace
