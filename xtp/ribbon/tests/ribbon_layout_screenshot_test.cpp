// The demonstration strip: one ribbon with three tabs and a context tab
// pair, its groups reduced at each level at three widths, drawn by the
// plain painter (build/<target>/screenshots/ribbon-layout.png).
#include <gtest/gtest.h>

#include "FormImage.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"
#include "xtp/ribbon/tests/RibbonLayoutTesting.h"

namespace {

using zel::testing::DibTarget;

struct GroupDescription {
  const wchar_t* caption;
  const char* controls;
};

// Fills the ribbon, lays it out at nWidth and draws it at y of the picture.
int DrawAtWidth(int nWidth, DibTarget& picture, int y, int* pnReduced, int* pnCollapsed) {
  LayoutTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPRibbonTab* pHome = pRibbon->AddTab(L"Home");
  pRibbon->AddTab(L"Insert");
  pRibbon->AddTab(L"View");
  for (const wchar_t* pszCaption : {L"Design", L"Layout"}) {
    CXTPRibbonTab* pTab = pRibbon->AddTab(pszCaption);
    pTab->SetContextColor(xtpRibbonTabContextColorOrange);
    pTab->SetContextCaption(L"Table Tools");
  }
  const GroupDescription groups[] = {{L"Clipboard", "LSSS"}, {L"Font", "SSSSSS"},
                             {L"Paragraph", "LLLL"}, {L"Styles", "LL|LL"},
                             {L"Editing", "SSS"}};
  int nId = 100;
  for (const GroupDescription& group : groups) {
    CXTPRibbonGroup* pGroup = AddDescribedGroup(bed, pHome, group.controls, nId,
                                                             group.caption);
    for (int i = 0; i < pGroup->GetCount(); ++i) {
      // A small icon for every button, so icon-only buttons show.
      HICON hIcon = ::LoadIconW(nullptr, MAKEINTRESOURCEW(32516));
      CXTPImageManagerImageHandle handle(::CopyIcon(hIcon), FALSE);
      pRibbon->GetImageManager()->SetIcon(handle, static_cast<UINT>(pGroup->GetAt(i)->GetID()), 0,
                                          CSize(16, 16));
      CString strCaption;
      strCaption.Format(L"Cmd %d", i + 1);
      pGroup->GetAt(i)->SetCaption(strCaption);
    }
    nId += 100;
  }
  const int nHeight = pRibbon->CalcDockingLayout(nWidth, LM_COMMIT | LM_HORZDOCK).cy;
  pRibbon->SetWindowPos(nullptr, 0, 0, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  pRibbon->CalcDockingLayout(nWidth, LM_COMMIT | LM_HORZDOCK);
  DibTarget dib(nWidth, nHeight);
  pRibbon->DrawCommandBar(CDC::FromHandle(dib.dc()), CRect(0, 0, nWidth, nHeight));
  ::BitBlt(picture.dc(), 0, y, nWidth, nHeight, dib.dc(), 0, 0, SRCCOPY);
  *pnReduced = 0;
  *pnCollapsed = 0;
  for (int i = 0; i < pHome->GetGroups()->GetCount(); ++i) {
    CXTPRibbonGroup* pGroup = pHome->GetGroups()->GetAt(i);
    if (pGroup->IsReduced()) ++*pnCollapsed;
    for (int j = 0; j < pGroup->GetCount(); ++j)
      if (pGroup->GetAt(j)->m_nGroupStyle == xtpButtonIcon) ++*pnReduced;
  }
  return nHeight;
}

}  // namespace

TEST(RibbonLayoutScreenshot, WritesTheDemonstrationStrip) {
  const int widths[] = {900, 560, 360};
  DibTarget picture(900, 3 * 170);
  picture.Fill(0xFFFFFFFF);
  int y = 0;
  int nIcons[3] = {}, nCollapsed[3] = {};
  for (int i = 0; i < 3; ++i) {
    const int nHeight = DrawAtWidth(widths[i], picture, y, &nIcons[i], &nCollapsed[i]);
    ASSERT_GT(nHeight, 100);
    // The group area is drawn in the plain painter's light face.
    EXPECT_EQ(picture.Pixel(widths[i] - 3, y + nHeight - 5), ::GetSysColor(COLOR_3DLIGHT)) << i;
    y += 170;
  }
  // Wide: nothing reduced to icons or collapsed; narrow: collapsed groups.
  EXPECT_EQ(nIcons[0] + nCollapsed[0], 0);
  EXPECT_GT(nIcons[1] + nCollapsed[1], 0);
  EXPECT_GT(nCollapsed[2], 0);
  const std::wstring path = zel::testing::ScreenshotPath(L"ribbon-layout");
  ASSERT_TRUE(zel::host::SaveDibPng(picture.bitmap(), path.c_str()));
  EXPECT_NE(::GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}
