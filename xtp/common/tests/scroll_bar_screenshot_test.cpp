// The demonstration picture of the scroll-bar styles: for each style a
// vertical and a horizontal bar, each resting, with a pressed thumb and
// disabled, drawn by the control windows themselves.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FormImage.h"
#include "mfc/win/Wnd.h"
#include "xtp/common/XTPScrollBarCtrl.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::DibTarget;

const int kLength = 120, kThick = 17, kRow = kLength + 10, kLabel = 30, kGap = 10;
const COLORREF kSheet = RGB(255, 255, 255);

enum Look { Resting, PressedThumb, Disabled };

// Draws the bar through WM_PRINTCLIENT at (x, y) of the sheet.
void DrawCell(CXTPScrollBarCtrl* pBar, Look look, HDC hSheet, int x, int y) {
  SCROLLBAR_TRACKING track = {};
  pBar->EnableWindow(look != Disabled);
  if (look == PressedThumb) {
    pBar->m_pSBTrack = &track;
    pBar->m_spi.hotPart = XTP_HTSCROLLTHUMB;
  }
  POINT old;
  ::SetViewportOrgEx(hSheet, x, y, &old);
  ::SendMessageW(pBar->m_hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hSheet), PRF_CLIENT);
  ::SetViewportOrgEx(hSheet, old.x, old.y, nullptr);
  pBar->m_pSBTrack = nullptr;
  pBar->m_spi.hotPart = XTP_HTNONE;
}

// A fresh Wine prefix has no Marlett, and the arrows would show as digits:
// take Wine's own copy for this process when it is there.
void UseWineMarlett() {
  ::AddFontResourceExW(L"Z:\\usr\\share\\wine\\fonts\\marlett.ttf", FR_PRIVATE, nullptr);
}

TEST(XTPScrollBarScreenshot, EveryStyleSideBySide) {
  UseWineMarlett();
  CWnd parent;
  parent.Attach(::CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 400, 400,
                                  nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
  ASSERT_NE(parent.m_hWnd, nullptr);
  CXTPScrollBarCtrl vert, horz;
  ASSERT_TRUE(vert.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, {0, 0, kThick, kLength}, &parent, 1));
  ASSERT_TRUE(horz.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, {0, 0, kLength, kThick}, &parent, 2));
  SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 20, 30};
  vert.SetScrollInfo(&si, FALSE);
  horz.SetScrollInfo(&si, FALSE);

  const int width = kLabel + 3 * (kThick + kGap) + 3 * (kLength + kGap);
  const int styles = 15;
  DibTarget sheet(width, styles * kRow);
  sheet.Fill(0xFFFFFFFF);
  ::SetBkMode(sheet.dc(), TRANSPARENT);
  const Look looks[] = {Resting, PressedThumb, Disabled};
  for (int style = 0; style < styles; ++style) {
    SCOPED_TRACE(style);
    const int y = style * kRow + 5;
    const std::wstring label = std::to_wstring(style);
    ::SetTextColor(sheet.dc(), RGB(0, 0, 0));
    HGDIOBJ hOldFont = ::SelectObject(sheet.dc(), ::GetStockObject(DEFAULT_GUI_FONT));
    ::TextOutW(sheet.dc(), 4, y, label.c_str(), static_cast<int>(label.size()));
    ::SelectObject(sheet.dc(), hOldFont);
    vert.SetScrollBarStyle(style);
    horz.SetScrollBarStyle(style);
    int x = kLabel;
    RECT cells[6];
    for (int i = 0; i < 3; ++i, x += kThick + kGap) {
      DrawCell(&vert, looks[i], sheet.dc(), x, y);
      cells[i] = {x, y, x + kThick, y + kLength};
    }
    for (int i = 0; i < 3; ++i, x += kLength + kGap) {
      DrawCell(&horz, looks[i], sheet.dc(), x, y);
      cells[3 + i] = {x, y, x + kLength, y + kThick};
    }
    for (const RECT& rc : cells) EXPECT_FALSE(sheet.IsUniform(rc, kSheet)) << "drawn";
    // A disabled bar has no thumb: its middle matches its page.
    const int thumbRow = cells[0].top + vert.m_spi.thumbStart + 4;
    // The classic track brush is a checker: compare rows of one parity.
    int pageRow = cells[0].bottom - 30;
    if ((pageRow - thumbRow) % 2) --pageRow;
    bool differs = false;
    for (int px = 0; px < kThick; ++px)
      differs |= sheet.Pixel(cells[0].left + px, thumbRow) != sheet.Pixel(cells[0].left + px, pageRow);
    EXPECT_TRUE(differs) << "the resting bar shows its thumb";
    for (int px = 0; px < kThick; ++px)
      EXPECT_EQ(sheet.Pixel(cells[2].left + px, thumbRow), sheet.Pixel(cells[2].left + px, pageRow));
  }
  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-scrollbars");
  EXPECT_TRUE(zel::host::SaveDibPng(sheet.bitmap(), path.c_str()));
  vert.DestroyWindow();
  horz.DestroyWindow();
  ::DestroyWindow(parent.Detach());
}

}  // namespace
