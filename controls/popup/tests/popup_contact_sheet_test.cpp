// A contact sheet of the popup in each of the control's fourteen themes: a
// caption, a hot link and a hot button, the Custom one with a pointer at the
// bottom; written as PNG for a reader to look at, and probed at its frames.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>

#include "controls/popup/ZELPopupControlEx.h"
#include "controls/popup/ZELPopupItem.h"
#include "controls/popup/ZELPopupResourceTheme.h"
#include "controls/popup/ZELPopupTheme.h"
#include "controls/popup/ZELPopupThemeNames.h"
#include "core/helpers/ZELDelimiters.h"
#include "platform/openinsight/hostform/FormImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

using zel::testing::DibDC;
using zel::testing::DibTarget;

TEST(PopupContactSheet, EveryThemeWithACaptionALinkAndAButton) {
  const wchar_t* themes[] = {L"Office2013", L"Office2010Black", L"Office2010Silver", L"Office2010Blue",
                             L"Office2007Black", L"Office2007Silver", L"Office2007Aqua", L"Office2007Blue",
                             L"Windows7", L"Office2000", L"OfficeXP", L"Office2003", L"Custom", L"MSN"};
  constexpr int kCellW = 190, kCellH = 160, kW = 170, kH = 130;
  DibTarget sheet(2 * kCellW, 7 * kCellH);
  sheet.Fill(0xFFFFFFFF);
  const std::wstring vm(1, g_chVM), svm(1, g_chSVM);
  std::set<COLORREF> corners;
  for (int i = 0; i < 14; ++i) {
    CXTPPopupControlEx popup;
    CString name;
    CXTPPopupPaintManager* pm = CreatePopupTheme(themes[i], name);
    ASSERT_EQ(CString(themes[i]), name);
    popup.SetTheme(pm);
    if (auto* pCustom = dynamic_cast<CZELPopupTheme*>(pm)) pCustom->m_nPointer = zelPopupPointerBottom;
    const std::wstring items[] = {
        L"40" + svm + L"28" + svm + L"120" + svm + L"18" + vm + L"New mail" + vm + vm + L"Tahoma" + svm +
            L"-13" + svm + L"700",
        L"40" + svm + L"50" + svm + L"120" + svm + L"18" + vm + L"Open the message" + vm + vm + vm + vm + L"1",
        L"50" + svm + L"78" + svm + L"70" + svm + L"22" + vm + L"Dismiss" + vm + vm + vm + L"Center" + svm +
            L"Center" + vm + L"0" + vm + L"1",
    };
    for (const std::wstring& text : items) {
      auto* p = new CZELPopupItem;
      popup.AddItem(p);
      p->SetProperties(text.c_str(), g_chVM);
    }
    // The link hot, the button pressed under the mouse.
    popup.m_pHotItem = popup.GetItem(1);
    DibTarget cell(kW, kH);
    cell.Fill(0xFFFFFFFF);
    {
      DibDC dc(cell);
      pm->DrawBackground(&dc, &popup, CRect(0, 0, kW, kH));
      for (int n = 0; n < popup.GetItemCount(); ++n) popup.GetItem(n)->Draw(&dc);
      popup.m_pHotItem = popup.m_pPressedItem = popup.GetItem(2);
      popup.GetItem(2)->Draw(&dc);
    }
    EXPECT_FALSE(cell.IsUniform({0, 0, kW, kH}, cell.Pixel(kW / 2, kH / 2))) << themes[i];
    if (auto* pRes = dynamic_cast<CZELPopupResourceTheme*>(pm)) {
      // The theme's own frame colour: its INI reached the painter.
      const COLORREF clrFrame = pRes->GetResourceImages()->GetIniColor(L"PopupControl", L"FrameBorder", 0xFFFFFFFF);
      ASSERT_NE(0xFFFFFFFFu, clrFrame) << themes[i];
      EXPECT_EQ(clrFrame, cell.Pixel(0, 0)) << themes[i];
    }
    corners.insert(cell.Pixel(kW / 2, kH - 20));
    const int x = (i % 2) * kCellW + 10, y = (i / 2) * kCellH + 22;
    ::BitBlt(sheet.dc(), x, y, kW, kH, cell.dc(), 0, 0, SRCCOPY);
    ::SetBkMode(sheet.dc(), TRANSPARENT);
    ::TextOutW(sheet.dc(), x, y - 18, themes[i], static_cast<int>(wcslen(themes[i])));
  }
  EXPECT_GE(corners.size(), 10u) << "the themes look alike";
  const std::wstring path = zel::testing::ScreenshotPath(L"popup_themes");
  EXPECT_TRUE(zel::host::SaveDibPng(sheet.bitmap(), path.c_str())) << "no picture at the screenshots folder";
}
