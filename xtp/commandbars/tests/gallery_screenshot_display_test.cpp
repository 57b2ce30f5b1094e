// The gallery, progress, scroll-bar and slider controls as the screen
// shows them with the Office 2000 theme: a toolbar gallery with its button
// column beside a progress control at 60 %, a scroll bar and a slider;
// then the gallery's popup with label rows, a hot and a checked item and
// the resize gripper. Written as commandbars-gallery.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "FormImage.h"
#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlProgress.h"
#include "xtp/commandbars/XTPControlScrollBar.h"
#include "xtp/commandbars/XTPControlSlider.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/GalleryTesting.h"
#include "xtp/commandbars/tests/ScreenshotScenes.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::DibTarget;

// The image is two scenes wide, 800 by 250: the toolbar is captured into slot 0 and the open popup
// into slot 1.
constexpr int kSceneWidth = 400;
constexpr int kSceneHeight = 250;

TEST(CommandBarsGalleryScreenshot, ToolbarGalleryRangeControlsAndPopupGallery) {
  zel::testing::ParkPointer();
  // Both item sets are declared outside the block that holds the bed, so the galleries are
  // destroyed before the actions they point to.
  auto toolbarItems = std::make_unique<CGalleryTestItems>(CSize(32, 28));
  for (int i = 1; i <= 12; ++i) {
    CString s;
    s.Format(L"%d", i);
    toolbarItems->pItems->AddItem(i, s);
  }
  auto popupItems = std::make_unique<CGalleryTestItems>(CSize(40, 30));
  // The second action takes the id under which its gallery is added to the popup, so the two
  // galleries answer to different commands.
  popupItems->pAction->m_nId = 701;
  popupItems->pItems->AddLabel(L"Recently used");
  popupItems->AddNumbered(4);
  popupItems->pItems->AddLabel(L"All styles");
  popupItems->AddNumbered(10);
  // Labels count as entries: 0 is the first label, 1 to 4 its items, 5 the second label, so 7 is
  // the second item under "All styles". Its id is changed to 50 so that SetCheckedItem can name it
  // below.
  popupItems->pItems->GetItem(7)->m_nId = 50;  // the checked one
  {
    CCommandBarsTestBed bed(TRUE);
    ASSERT_NE(bed.pBar->GetSafeHwnd(), nullptr);
    // The theme replaces the bar's paint manager before any control is added, so the controls are
    // measured and drawn with the same metrics.
    CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(xtpThemeOffice2000);
    pTheme->RefreshMetrics();
    bed.pCommandBars->m_pPaintManager = pTheme;
    bed.pBar->m_barPosition = xtpBarTop;
    // Handled commands stay enabled through the command-state update.
    for (int nId : {CGalleryTestItems::kId, 701, 702, 603, 604, 605})
      bed.site.AddCommandHandler(nId);
    bed.site.SetWindowPos(nullptr, 60, 60, kSceneWidth, kSceneHeight,
                          SWP_NOZORDER | SWP_NOACTIVATE);
    bed.pBar->SetWindowPos(nullptr, 0, 0, kSceneWidth, 76, SWP_NOZORDER | SWP_NOACTIVATE);

    auto* pGallery = new CXTPControlGallery;
    bed.pBar->GetControls()->AddControl(pGallery, CGalleryTestItems::kId);
    pGallery->SetAction(toolbarItems->pAction);
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
    pGallery->SetCommandBar(pPopup);
    // The gallery holds its own reference from SetCommandBar, so the creator's reference is
    // dropped here while pPopup stays usable for the rest of the block.
    pPopup->InternalRelease();
    pGallery->SetRect(CRect(6, 6, 166, 70));

    auto* pPopupGallery = new CXTPControlGallery;
    pPopup->GetControls()->AddControl(pPopupGallery, 701);
    pPopupGallery->SetAction(popupItems->pAction);
    pPopupGallery->SetWidth(200);
    pPopupGallery->SetHeight(150);
    pPopupGallery->SetResizable(1);
    pPopup->GetControls()->Add(xtpControlButton, 702)->SetCaption(L"&More styles...");

    auto* pProgress = new CXTPControlProgress;
    bed.Add(603, CRect(180, 6, 390, 22), pProgress);
    pProgress->SetPos(60);
    auto* pScroll = new CXTPControlScrollBar;
    bed.Add(604, CRect(176, 24, 394, 46), pScroll);
    pScroll->SetPos(30);
    pScroll->m_nPage = 20;
    auto* pSlider = new CXTPControlSlider;
    bed.Add(605, CRect(176, 46, 394, 72), pSlider);
    pSlider->SetPos(70);
    bed.pBar->Redraw(nullptr, FALSE);

    EXPECT_TRUE(pGallery->m_bShowScrollBar);
    // The button column takes 16 pixels off the right of the gallery's rectangle: 166 - 16 = 150,
    // over the full height from 6 to 70.
    EXPECT_EQ(CRect(pGallery->m_spi.rcBar), CRect(150, 6, 166, 70));
    EXPECT_EQ(pProgress->GetPos(), 60);
    DibTarget target(2 * kSceneWidth, kSceneHeight);
    target.Fill(0xFFFFFFFF);
    CaptureSiteScene(bed.site, target, 0, {kSceneWidth, kSceneHeight});

    ASSERT_TRUE(bed.pBar->SetOpenPopup(pGallery->GetIndex(), FALSE));
    PumpTestMessages(100);
    ASSERT_TRUE(::IsWindowVisible(pPopup->GetSafeHwnd()));
    // The popup takes its resize mode from the gallery in it, which was made resizable above;
    // without that there would be no gripper in the picture.
    EXPECT_NE(pPopup->m_nResizeMode, 0);
    // Selection goes by index and checking by command id: 3 is the third item under "Recently
    // used", 50 the id given to entry 7.
    pPopupGallery->SetSelectedItem(3);
    pPopupGallery->SetCheckedItem(50);
    pPopup->Redraw(nullptr, FALSE);
    // Entry 0 is the first label. It must start a row and keep its own height, or the label rows
    // in the picture would be wrong.
    EXPECT_TRUE(pPopupGallery->GetPosition(0).startsRow);
    EXPECT_EQ(pPopupGallery->GetPosition(0).rect.Height(),
              pPopupGallery->GetPosition(0).item->GetSize().cy);
    CaptureSiteScene(bed.site, target, 1, {kSceneWidth, kSceneHeight});
    // The popup is closed before the bed goes, so no tracking is left running when the windows are
    // destroyed.
    bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);

    const std::wstring path = zel::testing::ScreenshotPath(L"commandbars-gallery");
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));
  }
}

}  // namespace
