// The backstage in the ribbon's demonstration picture: a ribbon whose File
// button opened the view, with two commands and two tabs, once with the
// tab whose page embeds an edit and once with the tab whose page carries a
// separator (an embedded window fills its page, so it would cover the
// separator), in the resource look on the Office 2010 Blue theme and in the
// Office 2013 look (build/<target>/screenshots/backstage.png).
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "FormImage.h"
#include "controls/ribbon/backstage/ZELBackstagePage.h"
#include "markup/Markup.h"
#include "xtp/backstage/XTPRibbonBackstageSeparator.h"
#include "xtp/backstage/XTPRibbonBackstageViewThemeOffice2013.h"
#include "xtp/backstage/XTPRibbonBackstageViewThemeResource.h"
#include "xtp/backstage/tests/BackstageTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using backstage_testing::BackstageTestBed;
using zel::testing::DibTarget;

constexpr int kWidth = 520;
constexpr int kHeight = 300;
constexpr int kGap = 10;

// One panel: the look's painters, the given tab active, composed at (x, y).
void DrawPanel(bool bOffice2013, int nActiveTab, DibTarget& picture, int x, int y) {
  BackstageTestBed bed;
  HWND hSite = bed.site.GetSafeHwnd();
  ::SetWindowPos(hSite, nullptr, 0, 0, kWidth, kHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  bed.pSystemButton->SetCaption(L"File");
  bed.pSystemButton->SetStyle(xtpButtonCaption);
  bed.AddTab(L"Home");
  bed.AddTab(L"Insert");
  const int nRibbonHeight = bed.pRibbon->CalcDockingLayout(kWidth, LM_COMMIT | LM_HORZDOCK).cy;
  bed.pRibbon->SetWindowPos(nullptr, 0, 0, kWidth, nRibbonHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  bed.pRibbon->CalcDockingLayout(kWidth, LM_COMMIT | LM_HORZDOCK);
  if (bOffice2013)
    bed.pView->SetBackstagePaintManager(new CXTPRibbonBackstageViewThemeOffice2013(0, 15, 7));

  bed.pView->AddCommand(200)->SetCaption(L"&Save");
  bed.pView->AddCommand(201)->SetCaption(L"&Close");

  CZELBackstagePage info;
  CMarkup infoXml(L"<Page/>");
  infoXml.FindElem();
  ASSERT_TRUE(info.Create(infoXml, &bed.site));
  HWND hEdit = ::CreateWindowExW(
      WS_EX_CLIENTEDGE, L"EDIT", L"Quarterly report\r\nAuthor: Planning\r\nPages: 12",
      WS_POPUP | WS_CAPTION | ES_MULTILINE, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  info.EmbedWindow(hEdit);

  CZELBackstagePage print;
  CMarkup printXml(
      L"<Page><Separator Key=\"Rule\" Left=\"20\" Top=\"40\" Width=\"300\" Height=\"5\"/></Page>");
  printXml.FindElem();
  ASSERT_TRUE(print.Create(printXml, &bed.site));
  CXTPRibbonBackstageSeparator* pRule = print.GetSeparators().GetValue(L"Rule");
  ASSERT_NE(pRule, nullptr);
  pRule->SetTheme(bOffice2013 ? CXTPRibbonBackstageSeparator::kThemeOffice2013
                              : CXTPRibbonBackstageSeparator::kThemeResource);

  CXTPControl* tabs[2] = {bed.pView->AddTab(&info, 202), bed.pView->AddTab(&print, 203)};
  tabs[0]->SetCaption(L"&Info");
  tabs[1]->SetCaption(L"&Print");
  tabs[nActiveTab]->SetDefaultItem(TRUE);

  ASSERT_TRUE(bed.Open());
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(bed.pView->GetControl(i)->GetEnabled()) << i;
  EXPECT_EQ(bed.pView->GetActivePage(), nActiveTab == 0 ? static_cast<CWnd*>(&info) : &print);

  DibTarget panel(kWidth, kHeight);
  ASSERT_TRUE(zel::host::ComposeWindow(hSite, panel.dc(), true));
  ::BitBlt(picture.dc(), x, y, kWidth, kHeight, panel.dc(), 0, 0, SRCCOPY);

  // The menu column of the look is where the view says.
  CRect rcView;
  ::GetWindowRect(bed.ViewHwnd(), &rcView);
  ::MapWindowPoints(nullptr, hSite, reinterpret_cast<POINT*>(&rcView), 2);
  const CRect rcItem = bed.pView->GetControl(3)->GetRect();
  const COLORREF clrMenu = panel.Pixel(rcView.left + 3, rcView.top + rcItem.top - 1);
  if (bOffice2013)
    EXPECT_EQ(clrMenu, CXTPRibbonBackstageViewThemeOffice2013::kBackground);
  else
    EXPECT_NE(clrMenu, RGB(255, 255, 255));

  bed.pView->Close();
  ::DestroyWindow(hEdit);
}

TEST(BackstageScreenshot, WritesTheBackstagePicture) {
  CXTPResourceImages* pImages = XTPResourceImages();
  ASSERT_TRUE(pImages->SetResourceModule(::GetModuleHandleW(nullptr), L"OFFICE2010BLUE.INI"));
  DibTarget picture(2 * kWidth + 3 * kGap, 2 * kHeight + 3 * kGap);
  picture.Fill(0xFFFFFFFF);
  for (int nLook = 0; nLook < 2; ++nLook)
    for (int nTab = 0; nTab < 2; ++nTab)
      DrawPanel(nLook == 1, nTab, picture, kGap + nTab * (kWidth + kGap),
                kGap + nLook * (kHeight + kGap));
  pImages->LoadIni(nullptr);

  const std::wstring path = zel::testing::ScreenshotPath(L"backstage");
  ASSERT_TRUE(zel::host::SaveDibPng(picture.bitmap(), path.c_str()));
  EXPECT_NE(::GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
