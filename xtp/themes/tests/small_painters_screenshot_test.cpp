// The status bars and message bars of the looks, one row each, written as
// screenshots/small-painters.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/openinsight/hostform/FormImage.h"
#include "xtp/commandbars/XTPMessageBarPaintManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPStatusBar.h"
#include "xtp/themes/XTPMessageBarThemes.h"
#include "xtp/themes/XTPStatusBarThemes.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::DibTarget;

constexpr int kWidth = 420;
constexpr int kStatusHeight = 22;
constexpr int kMessageHeight = 30;
constexpr int kRowHeight = kStatusHeight + kMessageHeight + 12;

// A status bar window with a text pane, a disabled pane, a button pane and
// a switch pane of three switches on the dark part.
class DemoStatusBar : public CXTPStatusBar {
 public:
  DemoStatusBar() {
    CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, kWidth, kStatusHeight), nullptr, 0);
    AddPane(1)->m_strText = L"Ready";
    CXTPStatusBarPane* pDisabled = AddPane(2);
    pDisabled->m_strText = L"Disabled";
    pDisabled->m_nStyle = XTP_SBPS_DISABLED;
    CXTPStatusBarPane* pButton = AddPane(3);
    pButton->m_strText = L"Button";
    pButton->m_bButton = TRUE;
    pButton->m_nAlignment = 1;
    m_pHotPane = pButton;
    CXTPStatusBarPane* pSwitches = AddPane(4);
    pSwitches->m_arrSwitches.SetSize(3);
    pSwitches->m_arrSwitches[0].bChecked = TRUE;
    pSwitches->m_arrSwitches[1].bHot = TRUE;
    pSwitches->m_bDark = TRUE;  // the resource look's dark picture under it
  }
  ~DemoStatusBar() override { DestroyWindow(); }

  // The bar, its panes left to right, their borders and separators, the
  // gripper.
  void Draw(CXTPStatusBarPaintManager* pPainter, CDC* pDC) {
    pPainter->m_pStatusBar = this;
    const int widths[] = {120, 90, 80};
    int x = 2;
    for (int i = 0; i < GetPaneCount(); ++i) {
      CXTPStatusBarPane* pPane = GetPane(i);
      const int cx = pPane->IsSwitchPane()
                         ? pPainter->DrawStatusBarSwitchPane(nullptr, CRect(), pPane)
                         : widths[i];
      pPane->m_cxLeft = x;
      pPane->m_cxRight = x + cx;
      x += cx + 4;
    }
    pPainter->FillStatusBar(pDC, this);
    for (int i = 0; i < GetPaneCount(); ++i) {
      CXTPStatusBarPane* pPane = GetPane(i);
      const CRect rc(pPane->m_cxLeft, 2, pPane->m_cxRight, kStatusHeight - 1);
      if (i > 0) pPainter->DrawStatusBarPaneSeparator(pDC, rc, pPane);
      if (pPane->IsSwitchPane())
        pPainter->DrawStatusBarSwitchPane(pDC, rc, pPane);
      else
        pPainter->DrawStatusBarPaneEntry(pDC, rc, pPane);
      pPainter->DrawStatusBarPaneBorder(pDC, rc, pPane, FALSE);
    }
    pPainter->DrawStatusBarGripper(pDC, CRect(0, 0, kWidth, kStatusHeight));
    pPainter->m_pStatusBar = nullptr;
  }
};

void DrawMessageBar(CXTPMessageBarPaintManager* pPainter, CDC* pDC) {
  CXTPMessageBar bar;
  bar.m_rcClient.SetRect(0, 0, kWidth, kMessageHeight);
  bar.AddButton(10, CRect(kWidth - 110, 7, kWidth - 40, 23))->bHot = TRUE;
  bar.AddButton(SC_CLOSE, pPainter->GetCloseButtonRect(kWidth - 3, 3, kMessageHeight - 6));
  pPainter->FillMessageBar(pDC, &bar);
  for (int i = 0; i < bar.GetButtonCount(); ++i) pPainter->DrawMessageBarButton(pDC, bar.GetButton(i));
  const CRect rcMessage = pPainter->GetMessageRect(&bar);
  pDC->SetBkMode(TRANSPARENT);
  pDC->DrawText(L"A message for the user.",
                CRect(rcMessage.left + 6, rcMessage.top, rcMessage.right, rcMessage.bottom),
                DT_SINGLELINE | DT_VCENTER);
}

TEST(SmallPaintersScreenshot, WritesTheStatusAndMessageBarOfEachLook) {
  struct Row {
    XTPPaintTheme nTheme;
    // A painter of a later look over this theme, else the theme's own.
    std::unique_ptr<CXTPStatusBarPaintManager> (*status)(CXTPPaintManager*);
    std::unique_ptr<CXTPMessageBarPaintManager> (*message)(CXTPPaintManager*);
  };
  const Row rows[] = {
      {xtpThemeOffice2000, nullptr, nullptr},
      {xtpThemeOfficeXP, nullptr, nullptr},
      {xtpThemeOffice2003, nullptr, nullptr},
      {xtpThemeVisualStudio2010, nullptr, nullptr},
      {xtpThemeResource, nullptr, nullptr},
      {xtpThemeOffice2000,
       [](CXTPPaintManager* p) -> std::unique_ptr<CXTPStatusBarPaintManager> {
         p->m_clrStatusBackground = RGB(43, 87, 154);
         return std::make_unique<CXTPStatusBarThemeOffice2013>(p);
       },
       [](CXTPPaintManager* p) -> std::unique_ptr<CXTPMessageBarPaintManager> {
         return std::make_unique<CXTPMessageBarThemeOffice2013>(p);
       }},
      {xtpThemeOffice2000,
       [](CXTPPaintManager* p) -> std::unique_ptr<CXTPStatusBarPaintManager> {
         p->m_clrStatusBackground = RGB(0, 122, 204);
         return std::make_unique<CXTPStatusBarThemeVisualStudio2012>(p);
       },
       nullptr},
  };
  const int nRows = static_cast<int>(std::size(rows));
  DibTarget strip(kWidth + 20, kRowHeight * nRows + 10);
  strip.Fill(0xFFFFFFFF);
  DemoStatusBar bar;
  ASSERT_NE(bar.GetSafeHwnd(), nullptr);
  std::vector<COLORREF> corners;
  for (int i = 0; i < nRows; ++i) {
    CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(rows[i].nTheme);
    if (rows[i].nTheme == xtpThemeResource)
      pTheme->SetThemeResources(::GetModuleHandleW(nullptr), L"OFFICE2007BLUE_INI");
    pTheme->RefreshMetrics();
    pTheme->m_bThemedStatusBar = FALSE;  // the same picture whatever Wine's style
    auto pStatus = rows[i].status ? rows[i].status(pTheme) : nullptr;
    auto pMessage = rows[i].message ? rows[i].message(pTheme) : nullptr;
    DibTarget status(kWidth, kStatusHeight), message(kWidth, kMessageHeight);
    bar.Draw(pStatus ? pStatus.get() : pTheme->GetStatusBarPaintManager(),
             CDC::FromHandle(status.dc()));
    DrawMessageBar(pMessage ? pMessage.get() : pTheme->GetMessageBarPaintManager(),
                   CDC::FromHandle(message.dc()));
    const int y = 10 + kRowHeight * i;
    ::BitBlt(strip.dc(), 10, y, kWidth, kStatusHeight, status.dc(), 0, 0, SRCCOPY);
    ::BitBlt(strip.dc(), 10, y + kStatusHeight + 4, kWidth, kMessageHeight, message.dc(), 0, 0,
             SRCCOPY);
    corners.push_back(status.Pixel(kWidth / 2, 1));
    pStatus.reset();
    pMessage.reset();
    pTheme->InternalRelease();
  }
  // The flat looks fill their bars with their own colours.
  EXPECT_EQ(corners[5], RGB(43, 87, 154));
  EXPECT_EQ(corners[6], RGB(0, 122, 204));
  const std::wstring path = zel::testing::ScreenshotPath(L"small-painters");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(strip.bitmap(), path.c_str()));
}

}  // namespace
