// What every frame theme shares: the icon a window's frame shows, icon
// sizes, and the caption title split into its document and application
// parts.
#include <gtest/gtest.h>

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/Frame.h"
#include "xtp/commandbars/XTPFramePaintManager.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/TestImages.h"

namespace {

using zel::testing::DibTarget;

class CPlainFrame : public CXTPFramePaintManager {
 public:
  CPlainFrame() : CXTPFramePaintManager(nullptr) {}
  HRGN CalcFrameRegion(CXTPCommandBarsFrameHook*, int, int) override { return nullptr; }
  void DrawFrame(CDC*, CXTPCommandBarsFrameHook*) override {}
  void DrawCaptionButton(CDC*, CRect, int, BOOL, BOOL, BOOL) override {}
  void RefreshMetrics() override {}
};

HICON MakeIcon(int cx, int cy) {
  const int nBytes = (cx + 15) / 16 * 2 * cy;
  BYTE* pAnd = new BYTE[nBytes];
  BYTE* pXor = new BYTE[nBytes];
  memset(pAnd, 0, nBytes);
  memset(pXor, 0xFF, nBytes);
  HICON hIcon = ::CreateIcon(nullptr, cx, cy, 1, 1, pAnd, pXor);
  delete[] pAnd;
  delete[] pXor;
  return hIcon;
}

// What the test window answers to the icon queries.
HICON g_hGetIcon = nullptr;
HICON g_hDragIcon = nullptr;

LRESULT CALLBACK IconQueryProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  if (nMessage == WM_GETICON) return reinterpret_cast<LRESULT>(wParam == ICON_SMALL ? g_hGetIcon : nullptr);
  if (nMessage == WM_QUERYDRAGICON) return reinterpret_cast<LRESULT>(g_hDragIcon);
  return ::DefWindowProcW(hWnd, nMessage, wParam, lParam);
}

HWND MakeIconWindow(DWORD dwStyle, DWORD dwExStyle, HICON hClassSmall) {
  WNDCLASSEXW wc = {sizeof(wc)};
  wc.lpfnWndProc = IconQueryProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.hIconSm = hClassSmall;
  wc.lpszClassName = hClassSmall ? L"FramePainterIconClassSmall" : L"FramePainterIconClass";
  ::RegisterClassExW(&wc);
  return ::CreateWindowExW(dwExStyle, wc.lpszClassName, L"", dwStyle, 0, 0, 200, 100, nullptr,
                           nullptr, wc.hInstance, nullptr);
}

TEST(FramePaintManager, TheFrameIconFallsBackFromTheWindowToTheSystemLogo) {
  HICON hOwn = MakeIcon(16, 16), hClass = MakeIcon(16, 16), hDrag = MakeIcon(32, 32);
  HICON hLogo = ::LoadIconW(nullptr, IDI_WINLOGO);
  const DWORD kFramed = WS_OVERLAPPEDWINDOW;
  const struct {
    const char* name;
    DWORD dwStyle;
    DWORD dwExStyle;
    HICON hGet, hClassSmall, hDragAnswer;
    HICON hExpected;
  } cases[] = {
      {"its own", kFramed, 0, hOwn, hClass, hDrag, hOwn},
      {"its class'", kFramed, 0, nullptr, hClass, hDrag, hClass},
      {"the drag icon", kFramed, 0, nullptr, nullptr, hDrag, hDrag},
      {"the logo", kFramed, 0, nullptr, nullptr, nullptr, hLogo},
      {"a tool window", kFramed, WS_EX_TOOLWINDOW, hOwn, hClass, hDrag, nullptr},
      {"no system menu", WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME, 0, hOwn, hClass, hDrag, nullptr},
      {"a dialog frame", WS_POPUP | WS_DLGFRAME | WS_SYSMENU, 0, nullptr, nullptr, hDrag, nullptr},
      {"a modal frame", kFramed, WS_EX_DLGMODALFRAME, nullptr, nullptr, hDrag, nullptr},
      {"a modal frame's own", kFramed, WS_EX_DLGMODALFRAME, hOwn, nullptr, hDrag, hOwn},
  };
  CPlainFrame frame;
  for (const auto& c : cases) {
    g_hGetIcon = c.hGet;
    g_hDragIcon = c.hDragAnswer;
    HWND hWnd = MakeIconWindow(c.dwStyle, c.dwExStyle, c.hClassSmall);
    ASSERT_NE(hWnd, nullptr) << c.name;
    EXPECT_EQ(frame.GetFrameSmallIcon(hWnd), c.hExpected) << c.name;
    ::DestroyWindow(hWnd);
  }
  EXPECT_EQ(frame.GetFrameSmallIcon(nullptr), nullptr);
  // Monochrome icons (their mask is twice as high) and a colour one.
  EXPECT_EQ(CXTPFramePaintManager::GetIconSize(hDrag), CSize(32, 32));
  EXPECT_EQ(CXTPFramePaintManager::GetIconSize(hOwn), CSize(16, 16));
  HDC hScreen = ::GetDC(nullptr);
  HBITMAP hColor = ::CreateCompatibleBitmap(hScreen, 24, 20);
  HBITMAP hMask = ::CreateBitmap(24, 20, 1, 1, nullptr);
  ::ReleaseDC(nullptr, hScreen);
  ICONINFO info = {TRUE, 0, 0, hMask, hColor};
  HICON hColorIcon = ::CreateIconIndirect(&info);
  EXPECT_EQ(CXTPFramePaintManager::GetIconSize(hColorIcon), CSize(24, 20));
  ::DestroyIcon(hColorIcon);
  ::DeleteObject(hColor);
  ::DeleteObject(hMask);
  EXPECT_EQ(CXTPFramePaintManager::GetIconSize(nullptr), CSize(0, 0));
  ::DestroyIcon(hOwn);
  ::DestroyIcon(hClass);
  ::DestroyIcon(hDrag);
  g_hGetIcon = g_hDragIcon = nullptr;
}

const COLORREF kActive = RGB(0, 0, 255);
const COLORREF kInactive = RGB(0, 160, 0);
const COLORREF kTitle = RGB(255, 0, 0);

// Draws the caption text of a prefix-titled frame window into a strip.
struct TitleDrawing {
  int nRed = 0, nBlue = 0, nGreen = 0;
  int nBlueLeft = 0;  // in the left quarter of the strip
};

TitleDrawing DrawTitle(LPCWSTR lpszText, BOOL bActive, int nWidth, DWORD dwExStyle = 0,
                       BOOL bCentre = FALSE) {
  CFrameWnd* pFrame = new CFrameWnd;
  pFrame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | FWS_PREFIXTITLE, CRect(0, 0, 300, 100),
                 nullptr, nullptr, dwExStyle);
  pFrame->SetTitle(L"Frame");
  ::SetWindowTextW(pFrame->GetSafeHwnd(), lpszText);
  CPlainFrame frame;
  frame.m_clrFrameCaptionTextActive = kActive;
  frame.m_clrFrameCaptionTextInactive = kInactive;
  frame.m_clrFrameCaptionTextActiveTitle = kTitle;
  frame.m_bCaptionCenterAligned = bCentre;
  DibTarget dib(400, 20);
  dib.Fill(0xFFFFFFFF);
  CDC* pDC = CDC::FromHandle(dib.dc());
  ::SelectObject(dib.dc(), ::GetStockObject(SYSTEM_FONT));
  frame.DrawCaptionText(pDC, CRect(0, 0, nWidth, 20), pFrame->GetSafeHwnd(), bActive);
  TitleDrawing d;
  const RECT all = {0, 0, 400, 20};
  d.nRed = dib.CountColor(all, kTitle);
  d.nBlue = dib.CountColor(all, kActive);
  d.nGreen = dib.CountColor(all, kInactive);
  d.nBlueLeft = dib.CountColor({0, 0, 100, 20}, kActive);
  pFrame->DestroyWindow();
  return d;
}

TEST(FramePaintManager, APrefixTitleDrawsTheApplicationPartInTheTitleColourWhileActive) {
  const TitleDrawing active = DrawTitle(L"Letter.txt - Frame", TRUE, 400);
  EXPECT_GT(active.nBlue, 0) << "the document part";
  EXPECT_GT(active.nRed, 0) << "the application part";
  EXPECT_EQ(active.nGreen, 0);

  const TitleDrawing inactive = DrawTitle(L"Letter.txt - Frame", FALSE, 400);
  EXPECT_GT(inactive.nGreen, 0);
  EXPECT_EQ(inactive.nRed + inactive.nBlue, 0) << "one colour while inactive";

  const TitleDrawing rtl = DrawTitle(L"Letter.txt - Frame", TRUE, 400, WS_EX_LAYOUTRTL);
  EXPECT_GT(rtl.nBlue, 0);
  EXPECT_EQ(rtl.nRed, 0) << "right to left: the whole title in one colour";

  const TitleDrawing other = DrawTitle(L"Another window", TRUE, 400);
  EXPECT_GT(other.nBlue, 0);
  EXPECT_EQ(other.nRed, 0) << "a title not ending with the application's";
}

TEST(FramePaintManager, ACentredCaptionCentresAllButTheDocumentPart) {
  const TitleDrawing left = DrawTitle(L"Another window", TRUE, 400);
  EXPECT_GT(left.nBlueLeft, 0);
  const TitleDrawing centred = DrawTitle(L"Another window", TRUE, 400, 0, TRUE);
  EXPECT_GT(centred.nBlue, 0);
  EXPECT_EQ(centred.nBlueLeft, 0) << "a whole title is centred";
  const TitleDrawing split = DrawTitle(L"Letter.txt - Frame", TRUE, 400, 0, TRUE);
  EXPECT_GT(split.nBlueLeft, 0) << "the document part stays at the left";
  EXPECT_GT(split.nRed, 0);
}

TEST(FramePaintManager, ANarrowCaptionLeavesOutTheApplicationPart) {
  // Measure the document part's width with the font the drawing uses.
  DibTarget probe(10, 10);
  ::SelectObject(probe.dc(), ::GetStockObject(SYSTEM_FONT));
  SIZE sz = {};
  ::GetTextExtentPoint32W(probe.dc(), L"Letter.txt - ", 13, &sz);
  const TitleDrawing tight = DrawTitle(L"Letter.txt - Frame", TRUE, sz.cx + 2 + 5);
  EXPECT_EQ(tight.nRed, 0) << "5 pixels are not enough";
  const TitleDrawing room = DrawTitle(L"Letter.txt - Frame", TRUE, sz.cx + 2 + 12);
  EXPECT_GT(room.nRed, 0);
}

// 16 x 16, red on the left half and blue on the right.
HICON MakeHalvesIcon() {
  return zel::testing::MakeIcon(16, 16, [](int x, int) {
    return x < 8 ? zel::testing::Bgra{0, 0, 255, 255} : zel::testing::Bgra{255, 0, 0, 255};
  });
}

TEST(FramePaintManager, TheFrameIconKeepsItsMarginsAndIsNotMirroredOnAMirroredDC) {
  CPlainFrame frame;
  frame.m_hIconFrame = MakeHalvesIcon();
  frame.m_rcIconMargin = CRect(3, 0, 5, 0);
  for (bool bMirrored : {false, true}) {
    DibTarget dib(40, 20);
    dib.Fill(0xFFFFFFFF);
    if (bMirrored) ::SetLayout(dib.dc(), LAYOUT_RTL);
    CRect rcCaption(0, 0, 40, 20);
    frame.DrawFrameIcon(CDC::FromHandle(dib.dc()), nullptr, rcCaption);
    EXPECT_EQ(rcCaption.left, 3 + 16 + 5) << "the caption starts after the icon";
    // The icon's own size (no size set), centred: rows 2 to 17.
    const int x0 = bMirrored ? 40 - 3 - 16 : 3;  // physical columns
    EXPECT_EQ(dib.Pixel(x0 + 2, 10), RGB(255, 0, 0)) << "mirrored DC: " << bMirrored;
    EXPECT_EQ(dib.Pixel(x0 + 13, 10), RGB(0, 0, 255)) << "mirrored DC: " << bMirrored;
    EXPECT_EQ(dib.Pixel(x0 + 2, 1), RGB(255, 255, 255));
  }
  // A size set for the frame icon is the size drawn and skipped.
  frame.m_szIcon = CSize(10, 10);
  DibTarget dib(40, 20);
  dib.Fill(0xFFFFFFFF);
  CRect rcCaption(0, 0, 40, 20);
  frame.DrawFrameIcon(CDC::FromHandle(dib.dc()), nullptr, rcCaption);
  EXPECT_EQ(rcCaption.left, 3 + 10 + 5);
  EXPECT_EQ(dib.Pixel(3 + 12, 10), RGB(255, 255, 255)) << "nothing past the set size";
  EXPECT_EQ(dib.Pixel(3 + 2, 10), RGB(255, 0, 0));
  ::DestroyIcon(frame.m_hIconFrame);
}

TEST(FramePaintManager, TheBaseMeasuresFromTheCaptionHeight) {
  CPlainFrame frame;
  frame.m_nFrameCaptionHeight = 21;
  EXPECT_EQ(frame.GetCaptionButtonSize(SC_CLOSE), CSize(21, 21));
  EXPECT_EQ(frame.GetCaptionButtonMargins(), CRect(0, 0, 0, 0));
  CPlainFrame fresh;
  EXPECT_EQ(fresh.GetCaptionHeight(), ::GetSystemMetrics(SM_CYFRAME) +
                                          ::GetSystemMetrics(SM_CYCAPTION) -
                                          ::GetSystemMetrics(SM_CYBORDER));
}

}  // namespace
