// The About dialog run modally and closed by a posted command, its picture
// painting, the etched separator and the link statics.
#include <gtest/gtest.h>

#include <vector>

#include "server/AboutDlg.h"
#include "server/ZELControlTable.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using zel::testing::DibDC;
using zel::testing::DibTarget;

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr std::uint32_t kMagenta = 0xFFFF00FF;

// --- The dialog ---

struct DialogSeen {
  CAboutDlg* pDlg = nullptr;
  HWND hDlg = nullptr;
  CString strCaption;
  CString strTexts[4];  // name, title, version, build
  DWORD dwWebStyle = 0;
  CWnd* pWebObject = nullptr;
  CWnd* pMailObject = nullptr;
  CWnd* pLineObject = nullptr;
  int nTicks = 0;
};
DialogSeen g_seen;

BOOL CALLBACK FindDialog(HWND hWnd, LPARAM) {
  WCHAR szClass[16];
  ::GetClassNameW(hWnd, szClass, 16);
  if (wcscmp(szClass, L"#32770") != 0 || !::IsWindowVisible(hWnd)) return TRUE;
  g_seen.hDlg = hWnd;
  return FALSE;
}

// Looks at the open dialog from inside its modal loop, then closes it.
void CALLBACK CloseAboutBox(HWND, UINT, UINT_PTR idTimer, DWORD) {
  if (++g_seen.nTicks > 100) ::KillTimer(nullptr, idTimer);  // never wait for ever
  ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, 0);
  if (!g_seen.hDlg) return;
  ::KillTimer(nullptr, idTimer);
  CWnd* pDlg = CWnd::FromHandle(g_seen.hDlg);
  pDlg->GetWindowText(g_seen.strCaption);
  const UINT ids[4] = {IDC_ZEL_ABOUT_NAME, IDC_ZEL_ABOUT_TITLE, IDC_ZEL_ABOUT_VERSION,
                       IDC_ZEL_ABOUT_BUILD};
  for (int i = 0; i < 4; ++i) pDlg->GetDlgItem(ids[i])->GetWindowText(g_seen.strTexts[i]);
  HWND hWeb = ::GetDlgItem(g_seen.hDlg, IDC_ZEL_ABOUT_LINK_WEB);
  g_seen.dwWebStyle = static_cast<DWORD>(::GetWindowLongW(hWeb, GWL_STYLE));
  g_seen.pWebObject = CWnd::FromHandlePermanent(hWeb);
  g_seen.pMailObject =
      CWnd::FromHandlePermanent(::GetDlgItem(g_seen.hDlg, IDC_ZEL_ABOUT_LINK_MAIL));
  g_seen.pLineObject = CWnd::FromHandlePermanent(::GetDlgItem(g_seen.hDlg, IDC_ZEL_ABOUT_LINE));
  ::PostMessageW(g_seen.hDlg, WM_COMMAND, IDOK, 0);
}

TEST(AboutDialog, RunsModallyWithItsTextsAndEndsWithOk) {
  CWnd form;
  ASSERT_TRUE(form.CreateEx(0, nullptr, L"form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                            nullptr, nullptr));
  CAboutDlg dlg(&form);
  EXPECT_EQ(dlg.m_nIDD, 1101u);
  EXPECT_EQ(dlg.m_strShortName, L"ZEL Controls");
  EXPECT_EQ(dlg.m_strVersion, L"4.1.11.0");
  EXPECT_EQ(dlg.m_strBuild, L"09/8/2020 10:52AM");
  EXPECT_TRUE(dlg.m_image.IsEmpty());

  g_seen = DialogSeen{};
  g_seen.pDlg = &dlg;
  ASSERT_TRUE(::SetTimer(nullptr, 0, 20, CloseAboutBox));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  ASSERT_TRUE(g_seen.hDlg) << "the dialog never showed";
  EXPECT_FALSE(::IsWindow(g_seen.hDlg));

  EXPECT_EQ(g_seen.strCaption, L"About ZEL Controls");
  EXPECT_EQ(g_seen.strTexts[0], L"ZEL Controls");
  EXPECT_EQ(g_seen.strTexts[1], dlg.m_strTitle);
  EXPECT_NE(g_seen.strTexts[2].Find(GetLibraryVersionText()), -1);
  EXPECT_NE(g_seen.strTexts[3].Find(GetLibraryBuildText()), -1);
  // The links and the line are our statics, and links see the mouse.
  EXPECT_EQ(g_seen.pWebObject, &dlg.m_linkWeb);
  EXPECT_EQ(g_seen.pMailObject, &dlg.m_linkMail);
  EXPECT_EQ(g_seen.pLineObject, &dlg.m_line);
  EXPECT_TRUE(g_seen.dwWebStyle & SS_NOTIFY);
  EXPECT_FALSE(dlg.m_linkWeb.m_strLink.IsEmpty());
  EXPECT_FALSE(dlg.m_linkMail.m_strLink.IsEmpty());
  EXPECT_NE(dlg.m_linkWeb.m_strCaption, L"");
  // The picture came from the resources.
  EXPECT_FALSE(dlg.m_image.IsEmpty());
  EXPECT_EQ(dlg.m_image.GetFrameWidth(), 48);
  EXPECT_EQ(dlg.m_image.GetHeight(), 48);
  // Ending the dialog gave the form back its input.
  EXPECT_TRUE(form.IsWindowEnabled());
}

TEST(AboutDialog, PictureSitsAtTwelveInsideASunkenEdge) {
  CAboutDlg dlg;
  ASSERT_TRUE(dlg.m_image.LoadFromResource(::GetModuleHandleW(nullptr), IDR_ZEL_ABOUT_IMAGE));
  DibTarget target(120, 90);
  target.Fill(kMagenta);
  DibDC dc(target);
  ASSERT_EQ(dc.GetSafeHdc(), target.dc());
  ASSERT_TRUE(dlg.DrawPicture(&dc, CRect(0, 0, 120, 90)));

  const COLORREF face = ::GetSysColor(COLOR_3DFACE);
  // Face everywhere outside the edge.
  for (POINT pt : {POINT{0, 0}, POINT{9, 30}, POINT{62, 30}, POINT{30, 9}, POINT{30, 62},
                   POINT{119, 89}})
    EXPECT_EQ(target.Pixel(pt.x, pt.y), face) << pt.x << "," << pt.y;
  // The edge: two pixels on every side, dark outside-top-left.
  EXPECT_EQ(target.Pixel(10, 30), ::GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(target.Pixel(11, 30), ::GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(target.Pixel(30, 10), ::GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(target.Pixel(61, 30), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(target.Pixel(60, 30), ::GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(target.Pixel(30, 61), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  // The picture at its natural size: the letter's white top bar from its
  // (10, 10), its blue ground in the corners.
  EXPECT_EQ(target.Pixel(12 + 20, 12 + 12), RGB(255, 255, 255));
  EXPECT_EQ(target.Pixel(12 + 37, 12 + 10), RGB(255, 255, 255));
  EXPECT_TRUE(target.IsUniform(CRect(12, 12, 12 + 10, 12 + 10), target.Pixel(12, 12), 30));
  EXPECT_GT(GetBValue(target.Pixel(12, 12)), 200);
  EXPECT_GT(GetBValue(target.Pixel(12 + 47, 12 + 47)), 100);
  EXPECT_LT(GetRValue(target.Pixel(12 + 47, 12 + 47)), 60);
}

TEST(AboutDialog, NoPictureDrawsNothing) {
  CAboutDlg dlg;
  DibTarget target(80, 80);
  target.Fill(kMagenta);
  DibDC dc(target);
  ASSERT_EQ(dc.GetSafeHdc(), target.dc());
  EXPECT_FALSE(dlg.DrawPicture(&dc, CRect(0, 0, 80, 80)));
  EXPECT_TRUE(target.IsUniform(CRect(0, 0, 80, 80), RGB(255, 0, 255)));
}

// --- The etched line ---

TEST(HorzEtchedLine, TwoPixelLineAtHalfTheHeight) {
  const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
  const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  for (int nHeight : {10, 9, 2, 30}) {
    SCOPED_TRACE(nHeight);
    DibTarget target(50, 40);
    target.Fill(kMagenta);
    DibDC dc(target);
    ASSERT_EQ(dc.GetSafeHdc(), target.dc());
    CHorzEtchedLine::DrawLine(&dc, CRect(0, 0, 50, nHeight));
    const int y = nHeight / 2;
    // Shadow along the top and the left end, highlight along the bottom and
    // the right end.
    EXPECT_TRUE(target.IsUniform(CRect(0, y, 49, y + 1), shadow));
    EXPECT_EQ(target.Pixel(49, y), light);
    EXPECT_TRUE(target.IsUniform(CRect(0, y + 1, 50, y + 2), light));
    // Nothing else.
    EXPECT_TRUE(target.IsUniform(CRect(0, 0, 50, y), RGB(255, 0, 255)));
    EXPECT_TRUE(target.IsUniform(CRect(0, y + 2, 50, 40), RGB(255, 0, 255)));
  }
}

// --- The link statics ---

// A parent that gives its children a font, as a dialog does.
class LinkParent {
 public:
  LinkParent() {
    m_hFont = ::CreateFontW(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                            L"Tahoma");
    WNDCLASSW wc{};
    wc.lpfnWndProc = &LinkParent::WndProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZelLinkTestParent";
    ::RegisterClassW(&wc);
    m_hWnd = ::CreateWindowExW(0, L"ZelLinkTestParent", L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 400,
                               200, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_hFont));
  }
  ~LinkParent() {
    ::DestroyWindow(m_hWnd);
    ::DeleteObject(m_hFont);
  }
  HWND AddStatic(const wchar_t* pszText) {
    return ::CreateWindowExW(0, L"STATIC", pszText, WS_CHILD | WS_VISIBLE | SS_LEFT, 10, 10, 300,
                             40, m_hWnd, reinterpret_cast<HMENU>(1107), ::GetModuleHandleW(nullptr),
                             nullptr);
  }
  HWND m_hWnd = nullptr;
  HFONT m_hFont = nullptr;

 private:
  static LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETFONT) return ::GetWindowLongPtrW(hWnd, GWLP_USERDATA);
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
  }
};

class CCountingLink : public CHyperlinkStatic {
 public:
  int m_nOpened = 0;

 protected:
  void OpenLinkTarget() override { ++m_nOpened; }
};

class HyperlinkStatic : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.m_hWnd);
    HWND hStatic = m_parent.AddStatic(L"Visit the site");
    ASSERT_TRUE(hStatic);
    ASSERT_TRUE(m_link.SubclassWindow(hStatic));
  }
  void TearDown() override {
    if (m_link.m_hWnd) m_link.DestroyWindow();
  }
  LinkParent m_parent;
  CCountingLink m_link;
};

TEST_F(HyperlinkStatic, SubclassingTakesTheCaptionAndTheMouse) {
  EXPECT_EQ(m_link.m_strCaption, L"Visit the site");
  EXPECT_TRUE(m_link.GetStyle() & SS_NOTIFY);
  EXPECT_TRUE(m_link.m_strLink.IsEmpty());
  EXPECT_EQ(m_link.m_hHandCursor, ::LoadCursor(nullptr, IDC_HAND));
  EXPECT_EQ(m_link.m_hArrowCursor, ::LoadCursor(nullptr, IDC_ARROW));
}

TEST_F(HyperlinkStatic, CaptionIsBlueUnderlinedInTheParentsFont) {
  // A yellow ground shows through a transparent caption.
  DibTarget target(300, 40);
  target.Fill(0xFFFFFF00);
  DibDC dc(target);
  ASSERT_EQ(dc.GetSafeHdc(), target.dc());
  m_link.DrawCaption(&dc);

  LOGFONT lf{};
  ASSERT_TRUE(m_link.m_bFontCreated);
  m_link.m_fontUnderline.GetLogFont(&lf);
  EXPECT_EQ(lf.lfHeight, -20);
  EXPECT_TRUE(lf.lfUnderline);

  const CRect rcCaption = m_link.GetCaptionRect();
  ASSERT_GT(rcCaption.Width(), 40);
  EXPECT_GE(rcCaption.Height(), 20);
  // Blue text, nothing in black, and the ground between the letters kept.
  EXPECT_GT(target.CountColor(rcCaption, kBlue, 40), 50);
  EXPECT_EQ(target.CountColor(CRect(0, 0, 300, 40), RGB(0, 0, 0), 60), 0);
  EXPECT_GT(target.CountColor(rcCaption, RGB(255, 255, 0)),
            rcCaption.Width() * rcCaption.Height() / 3);
  EXPECT_TRUE(target.IsUniform(CRect(rcCaption.right + 2, 0, 300, 40), RGB(255, 255, 0)));
  // An underline: one row blue across most of the caption.
  int nLongestRow = 0;
  for (int y = 0; y < rcCaption.bottom; ++y)
    nLongestRow = std::max(nLongestRow, target.CountColor(CRect(0, y, rcCaption.right, y + 1),
                                                          kBlue, 40));
  EXPECT_GT(nLongestRow, rcCaption.Width() * 9 / 10);
}

TEST_F(HyperlinkStatic, HandOverTheCaptionArrowElsewhereAndAfterLeaving) {
  const CRect rcCaption = m_link.GetCaptionRect();
  ASSERT_GT(rcCaption.Width(), 0);
  const HCURSOR hCross = ::LoadCursor(nullptr, IDC_CROSS);
  const HCURSOR hHand = ::LoadCursor(nullptr, IDC_HAND);
  const HCURSOR hArrow = ::LoadCursor(nullptr, IDC_ARROW);
  const LPARAM lInside = MAKELPARAM(5, 5);
  const LPARAM lBeside = MAKELPARAM(rcCaption.right + 10, 5);

  // The first move arms the leave tracking only.
  ::SetCursor(hCross);
  m_link.SendMessage(WM_MOUSEMOVE, 0, lInside);
  EXPECT_TRUE(m_link.m_bTracking);
  EXPECT_EQ(::GetCursor(), hCross);

  m_link.SendMessage(WM_MOUSEMOVE, 0, lInside);
  EXPECT_EQ(::GetCursor(), hHand);
  m_link.SendMessage(WM_MOUSEMOVE, 0, lBeside);
  EXPECT_EQ(::GetCursor(), hArrow);
  m_link.SendMessage(WM_MOUSEMOVE, 0, lInside);
  EXPECT_EQ(::GetCursor(), hHand);

  m_link.SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(m_link.m_bTracking);
  EXPECT_EQ(::GetCursor(), hArrow);
}

TEST_F(HyperlinkStatic, OnlyAPressOnTheCaptionOpensTheTarget) {
  const CRect rcCaption = m_link.GetCaptionRect();
  struct Case {
    POINT pt;
    int nOpened;
  };
  const Case cases[] = {
      {{1, 1}, 1},
      {{rcCaption.right - 1, rcCaption.bottom - 1}, 1},
      {{rcCaption.right + 1, 2}, 0},
      {{2, rcCaption.bottom + 1}, 0},
  };
  for (const Case& c : cases) {
    m_link.m_nOpened = 0;
    m_link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.pt.x, c.pt.y));
    EXPECT_EQ(m_link.m_nOpened, c.nOpened) << c.pt.x << "," << c.pt.y;
  }
}

TEST_F(HyperlinkStatic, DestroyingTheWindowDeletesTheFont) {
  m_link.GetCaptionRect();
  ASSERT_TRUE(m_link.m_bFontCreated);
  const HGDIOBJ hFont = m_link.m_fontUnderline.GetSafeHandle();
  ASSERT_TRUE(hFont);
  m_link.DestroyWindow();
  EXPECT_EQ(m_link.m_fontUnderline.GetSafeHandle(), nullptr);
  EXPECT_FALSE(m_link.m_bFontCreated);
  EXPECT_EQ(::GetObjectType(hFont), 0u) << "the font is still alive";
}

}  // namespace
