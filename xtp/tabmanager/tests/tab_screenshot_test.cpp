// The demonstration picture of the tab strip: the four positions and the
// six layouts in the Office 2000 look, with icons, a selected, a hot and a
// disabled tab, scroll arrows and close buttons.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "FormImage.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/tests/XTPTestTabManager.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

// The array index is the icon index that FillDemoStrip registers, so the array needs at least the
// four entries its loop reads.
const COLORREF kTabIconColours[] = {RGB(200, 40, 40), RGB(40, 150, 40), RGB(40, 80, 200),
                                    RGB(200, 160, 20)};

// nTabs must be at least 3, since tabs 0, 1 and 2 are given special states below. Captions repeat
// after eight tabs and icons after four, so tab 5 is "Mail" with icon 1.
void FillDemoStrip(CXTPTestTabManager& m, int nTabs) {
  m.SetCloseButtonMode(xtpTabNavigateButtonAutomatic);
  const wchar_t* captions[] = {L"Document", L"Report", L"Settings", L"A long caption here",
                               L"Notes", L"Mail", L"Tasks", L"Calendar"};
  for (int i = 0; i < 4; ++i) m.SetIconColor(i, kTabIconColours[i]);
  for (int i = 0; i < nTabs; ++i) {
    CXTPTabManagerItem* pItem = m.AddItem(i);
    pItem->SetCaption(captions[i % 8]);
    pItem->SetImageIndex(i % 4);
  }
  // The selected and hot tabs are written straight into the fields, so the picture depends on
  // neither a click nor the real mouse position.
  m.m_pSelected = m.GetItem(1);
  m.m_pHighlighted = m.GetItem(0);
  m.GetItem(2)->SetEnabled(FALSE);
  m.GetPaintManager()->m_bHotTracking = TRUE;
  m.GetNavigateButtons()->GetAt(2)->SetFlags(xtpTabNavigateButtonAutomatic);
}

TEST(TabScreenshotTest, PositionsAndLayouts) {
  zel::testing::DibTarget sheet(980, 700);
  sheet.Fill(0xFFFFFFFF);
  CDC dc;
  dc.Attach(sheet.dc());
  std::vector<CRect> cells;
  // Position, layout and tabs must be in place before Layout, and Layout must run before the
  // drawing and before the header rectangle is read.
  auto draw = [&](int nPosition, int nLayout, CRect rc, int nTabs) {
    CXTPTestTabManager m;
    m.GetPaintManager()->SetPosition(nPosition);
    m.GetPaintManager()->SetLayout(nLayout);
    FillDemoStrip(m, nTabs);
    m.Layout(rc);
    m.GetPaintManager()->DrawTabControl(&m, &dc, rc);
    cells.push_back(m.GetHeaderRect());
  };
  // The four positions; more tabs than fit, so the arrows show.
  draw(xtpTabPositionTop, xtpTabLayoutAutoSize, CRect(10, 10, 470, 160), 6);
  draw(xtpTabPositionBottom, xtpTabLayoutAutoSize, CRect(500, 10, 970, 160), 6);
  draw(xtpTabPositionLeft, xtpTabLayoutAutoSize, CRect(10, 170, 470, 400), 6);
  draw(xtpTabPositionRight, xtpTabLayoutAutoSize, CRect(500, 170, 970, 400), 6);
  // The six layouts on top strips.
  const int layouts[] = {xtpTabLayoutAutoSize,   xtpTabLayoutSizeToFit, xtpTabLayoutFixed,
                         xtpTabLayoutCompressed, xtpTabLayoutMultiRow,  xtpTabLayoutRotated};
  for (int i = 0; i < 6; ++i) {
    // Three cells to a row: i = 4 gives x = 335 and y = 555. The last cell ends at 970 by 690,
    // inside the 980 by 700 sheet.
    int x = 10 + (i % 3) * 325, y = 410 + (i / 3) * 145;
    draw(xtpTabPositionTop, layouts[i], CRect(x, y, x + 310, y + 135), 5);
  }
  // The sheet owns the device context. Without the detach, the CDC destructor would delete it.
  dc.Detach();
  for (const CRect& rc : cells) {
    // An empty rectangle would make the colour test below meaningless, so it is ruled out first.
    EXPECT_FALSE(rc.IsRectEmpty());
    EXPECT_FALSE(sheet.IsUniform(rc, RGB(255, 255, 255))) << "drawn";
  }
  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-tabs");
  EXPECT_TRUE(zel::host::SaveDibPng(sheet.bitmap(), path.c_str()));
}

}  // namespace
