// The ribbon in customize mode: where a dragged control lands (its groups'
// free space, never beside the quick access buttons), the copies dropped
// into groups or beside the tab row, and a group picked for dragging by a
// click on its free space and framed while it is.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPCustomizeDragSource.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/tests/RibbonTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

// A ribbon laid out by hand, nothing measured: the tab row at the right,
// group 1 with buttons 101 and 102, group 2 with 201 and room to its
// right, a spare button 900 outside groups (hidden) to drag in.
class RibbonCustomizeTest : public ::testing::Test {
 protected:
  // Rectangles are set by hand after the groups and the selection exist, so every drop point in
  // the tests can be checked on paper. Both groups reach down to y 120 while their buttons end at
  // y 93, which leaves the strip y 93..119 as free space. Customize mode comes last, once the
  // whole bar stands.
  void SetUp() override {
    pRibbon->m_bCustomizable = TRUE;
    CXTPRibbonTab* pTab = bed.AddTab(L"Home");
    pGroup1 = bed.AddGroup(pTab, L"One", 101, 2);
    pGroup2 = bed.AddGroup(pTab, L"Two", 201, 1);
    pRibbon->SetCurSel(0);
    pRibbon->m_rcGroups = CRect(0, 25, 600, 120);
    pGroup1->m_rcGroup = CRect(0, 25, 100, 120);
    pGroup2->m_rcGroup = CRect(102, 25, 300, 120);
    Control(101)->SetRect(CRect(2, 27, 42, 93));
    Control(102)->SetRect(CRect(44, 27, 84, 93));
    Control(201)->SetRect(CRect(104, 27, 144, 93));
    pRibbon->GetControlTab()->SetRect(CRect(400, 0, 600, 23));
    Hide(pRibbon->GetControlQuickAccess());
    Hide(pRibbon->GetControlQuickAccessMore());
    pSpare = pRibbon->GetControls()->Add(xtpControlButton, 900);
    Hide(pSpare);
    bed.pCommandBars->SetCustomizeMode(TRUE);
  }

  // The flag is added to those already set, so other reasons for hiding the control are kept.
  static void Hide(CXTPControl* pControl) {
    pControl->SetHideFlags(pControl->GetHideFlags() | xtpHideGeneric);
  }
  // Returns the first match in the bar's order, or null. A dropped copy of 101 has the same id, so
  // tests take the pointer to the original before they drop.
  CXTPControl* Control(int nId) const {
    for (int i = 0; i < pRibbon->GetControlCount(); ++i)
      if (pRibbon->GetControl(i)->GetID() == nId) return pRibbon->GetControl(i);
    return nullptr;
  }
  // A quick access button standing at x 250..270 on the caption row.
  CXTPControl* AddQuickAccessButton() {
    // The button spans the same x range as part of group 2 (102..300), so a point such as x 262 is
    // beside the button and, at a lower y, also inside the group. The caller removes it again when
    // a later case must not see it.
    CXTPControl* pControl = pRibbon->GetQuickAccessControls()->Add(xtpControlButton, 700);
    pControl->SetRect(CRect(250, 0, 270, 20));
    return pControl;
  }
  // The group's ids in order, "|" before one that begins a group.
  static std::string Contents(CXTPRibbonGroup* pGroup) {
    // With 101 marked and 900 following it the result is "|101 900": the mark sits directly before
    // the id it belongs to.
    std::string s;
    for (int i = 0; i < pGroup->GetCount(); ++i) {
      if (!s.empty()) s += " ";
      if (pGroup->GetAt(i)->GetBeginGroup()) s += "|";
      s += std::to_string(pGroup->GetAt(i)->GetID());
    }
    return s;
  }
  // A drop in a group's free space is answered with this index and bAfter FALSE, meaning just
  // before the group's popup, which is the end of the group's own controls.
  int PopupIndex(CXTPRibbonGroup* pGroup) const { return pGroup->GetControlGroupPopup()->GetIndex(); }

  // Must stay declared before pRibbon, whose initializer reads bed.pRibbon; members are
  // initialized in declaration order.
  RibbonTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPRibbonGroup* pGroup1 = nullptr;
  CXTPRibbonGroup* pGroup2 = nullptr;
  CXTPControl* pSpare = nullptr;
};

// --- FindDropIndex ------------------------------------------------------------------

TEST_F(RibbonCustomizeTest, FindDropIndexKeepsTheBasePlaceBesideAControl) {
  CRect rcMarker;
  // Start values differ from the expected results, so a call that leaves its outputs alone fails
  // the test.
  int nIndex = -1;
  BOOL bAfter = FALSE;
  // x 30 lies right of 101's centre, (2 + 42) / 2 = 22, so the place is after 101. The marker
  // starts at the button's right edge, 42, is six pixels wide and as tall as the button.
  pRibbon->FindDropIndex(pSpare, CPoint(30, 50), rcMarker, nIndex, bAfter);
  EXPECT_EQ(nIndex, Control(101)->GetIndex());
  EXPECT_TRUE(bAfter);
  EXPECT_EQ(rcMarker, CRect(42, 27, 48, 93));
}

TEST_F(RibbonCustomizeTest, FindDropIndexTable) {
  enum Dragged { kSpare, k101 };
  struct Case {
    const char* name;
    Dragged dragged;
    CPoint pt;
    BOOL bQuickAccess;  // a quick access button at x 250..270
    BOOL bCustomizable;
    int nGroup;  // 0: no group marker, else the group whose popup is the index
  };
  // Point (22, 110) is within 101's x range but below its bottom edge at 93, hence in group 1's
  // free space, while (22, 60) is on the button. Point (262, 110) is inside group 2; (262, 122) is
  // below its bottom at 120 and so outside both groups.
  const Case cases[] = {
      {"own place, in the group's free space", k101, CPoint(22, 110), FALSE, TRUE, 1},
      {"own place, over itself", k101, CPoint(22, 60), FALSE, TRUE, 0},
      {"own place, a bar not customizable", k101, CPoint(22, 110), FALSE, FALSE, 0},
      {"beside quick access, in a group's free space", kSpare, CPoint(262, 110), TRUE, TRUE, 2},
      {"beside quick access, outside groups", kSpare, CPoint(262, 122), TRUE, TRUE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pRibbon->m_bCustomizable = c.bCustomizable;
    // Set opposite to m_bCustomizable: when the bar is not customizable the controls may still
    // move, and the third case then expects 101's own index without a group marker.
    bed.pCommandBars->m_bAllControlsMovable = !c.bCustomizable;
    CXTPControl* pQuickAccess = c.bQuickAccess ? AddQuickAccessButton() : nullptr;
    CXTPControl* pDragged = c.dragged == kSpare ? pSpare : Control(101);
    // A marker that is not empty, an impossible index and bAfter TRUE make sure the call really
    // wrote the values checked below.
    CRect rcMarker(1, 1, 2, 2);
    int nIndex = -2;
    BOOL bAfter = TRUE;
    pRibbon->FindDropIndex(pDragged, c.pt, rcMarker, nIndex, bAfter);
    if (c.nGroup) {
      CXTPRibbonGroup* pGroup = c.nGroup == 1 ? pGroup1 : pGroup2;
      const CRect g = pGroup->GetRect();
      // The group marker is a short bar in the top left corner, 6 wide and 20 high: (2, 27, 8, 47)
      // for group 1 and (104, 27, 110, 47) for group 2.
      EXPECT_EQ(rcMarker, CRect(g.left + 2, g.top + 2, g.left + 8, g.top + 22));
      EXPECT_EQ(nIndex, PopupIndex(pGroup));
      EXPECT_FALSE(bAfter);
    } else {
      // The base's candidate stays, without a marker.
      EXPECT_TRUE(rcMarker.IsRectEmpty());
      EXPECT_EQ(nIndex, pQuickAccess ? pQuickAccess->GetIndex() : pDragged->GetIndex());
    }
    // Both quick access cases add their own button, so the first one has to go before the second
    // is placed.
    if (pQuickAccess) pRibbon->GetQuickAccessControls()->Remove(pQuickAccess);
  }
}

TEST_F(RibbonCustomizeTest, DragOverAQuickAccessButtonShowsNoMarker) {
  AddQuickAccessButton();
  pRibbon->OnCustomizeDragEnter(pSpare, CPoint(262, 122));
  EXPECT_TRUE(pRibbon->m_rcMarker.IsRectEmpty());
  // Same x, twelve pixels higher: the point is now in group 2, and its marker replaces the empty
  // one. The button alone therefore does not suppress the marker.
  pRibbon->OnCustomizeDragOver(pSpare, CPoint(262, 110));
  EXPECT_EQ(pRibbon->m_rcMarker, CRect(104, 27, 110, 47));
}

// --- OnCustomizeDrop ----------------------------------------------------------------

TEST_F(RibbonCustomizeTest, DropTable) {
  struct Case {
    const char* name;
    BOOL bDragSpare;  // else 101
    BOOL bMark101;    // 101 begins a group beforehand
    CPoint pt;
    const char* pszGroup1;
    int nCopyAt;  // the copy's place in group 1
  };
  // The side follows the centre of the control hit: 101 has its centre at 22, 102 at (44 + 84) / 2
  // = 64. So x 10 is before 101, x 30 after it, and x 50 before 102, which is the same place as
  // after 101. A copy put before a marked control takes over the mark, so that the separator stays
  // in front of the whole run.
  const Case cases[] = {
      {"after 101", TRUE, FALSE, CPoint(30, 50), "101 900 102", 1},
      {"before 101, taking its mark", TRUE, TRUE, CPoint(10, 50), "|900 101 102", 0},
      {"after 101, the mark stays", TRUE, TRUE, CPoint(30, 50), "|101 900 102", 1},
      {"before 102", TRUE, FALSE, CPoint(50, 50), "101 900 102", 1},
      {"the group's free space: at its end", FALSE, FALSE, CPoint(22, 110), "101 102 101", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CXTPControl* p101 = Control(101);
    p101->SetBeginGroup(c.bMark101);
    const int nBefore = pRibbon->GetControlCount();
    CXTPControl* pDragged = c.bDragSpare ? pSpare : p101;
    int nEffect = xtpDropCopy;
    // The last argument is the point where the drag began. It is far from all drop points here, so
    // the small-movement rule for self-drops plays no part, even when 101 itself is dragged.
    pRibbon->OnCustomizeDrop(pDragged, nEffect, c.pt, CPoint(-100, -100));
    EXPECT_EQ(nEffect, xtpDropCopy);
    EXPECT_EQ(Contents(pGroup1), c.pszGroup1);
    // The source control stays where it was; exactly one control is added to the bar.
    EXPECT_EQ(pRibbon->GetControlCount(), nBefore + 1);
    // After a drop the new copy is the dragged control, which is how the test gets hold of it.
    CXTPControl* pCopy = bed.pCommandBars->GetDragControl();
    ASSERT_NE(pCopy, nullptr);
    EXPECT_NE(pCopy, pDragged);
    EXPECT_EQ(pCopy->m_pRibbonGroup, pGroup1);
    EXPECT_EQ(pGroup1->IndexOf(pCopy), c.nCopyAt);
    EXPECT_TRUE(pRibbon->m_rcMarker.IsRectEmpty());
    EXPECT_EQ(Contents(pGroup2), "201");
    // Undo for the next case.
    pGroup1->Remove(pCopy);
    p101->SetBeginGroup(FALSE);
    bed.pCommandBars->SetDragControl(nullptr);
  }
}

TEST_F(RibbonCustomizeTest, DropAfterTheTabRowAlignsRight) {
  struct Case {
    CPoint pt;
    BOOL bRightAlign;
  };
  // The tab row spans x 400..600 with its centre at 500, so 560 is after it and 440 before it.
  const Case cases[] = {{CPoint(560, 10), TRUE}, {CPoint(440, 10), FALSE}};
  // The tab row is no drop target unless every control may move.
  bed.pCommandBars->m_bAllControlsMovable = TRUE;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pt.x);
    int nEffect = xtpDropCopy;
    pRibbon->OnCustomizeDrop(pSpare, nEffect, c.pt, CPoint(-100, -100));
    CXTPControl* pCopy = bed.pCommandBars->GetDragControl();
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->m_pRibbonGroup, nullptr);
    // Read after the drop, because a copy inserted before the tab row pushes the row one place on;
    // the copy is then found at nTab - 1.
    const int nTab = pRibbon->GetControlTab()->GetIndex();
    EXPECT_EQ(pCopy->GetIndex(), c.bRightAlign ? nTab + 1 : nTab - 1);
    EXPECT_EQ((pCopy->GetFlags() & xtpFlagRightAlign) != 0, c.bRightAlign);
    // Cleared before the copy is removed, so the command bars do not keep a control that has left
    // the collection.
    bed.pCommandBars->SetDragControl(nullptr);
    pRibbon->GetControls()->Remove(pCopy);
  }
}

// Dropping a control on itself with a move copies nothing. The distance from the start point
// decides whether the mark changes, more than four pixels on either axis, and the side of the
// centre decides to what: right sets it, left clears it. Point (21, 65) moves only one pixel
// across but five down, so it counts, and being left of 22 it clears the mark.
TEST_F(RibbonCustomizeTest, ASelfDropBeyondFourPixelsTogglesTheMark) {
  struct Case {
    const char* name;
    int nMark;  // 101's mark beforehand
    CPoint ptDrop;
    BOOL bExpected;
  };
  // 101's centre is x 22; the drag starts there.
  const Case cases[] = {
      {"five right: after, a mark", FALSE, CPoint(27, 60), TRUE},
      {"four right: unchanged", FALSE, CPoint(26, 60), FALSE},
      {"five left: before, no mark", TRUE, CPoint(17, 60), FALSE},
      {"five down, left of centre: no mark", TRUE, CPoint(21, 65), FALSE},
      {"four left: unchanged", TRUE, CPoint(18, 60), TRUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CXTPControl* p101 = Control(101);
    p101->SetBeginGroup(c.nMark);
    const int nBefore = pRibbon->GetControlCount();
    int nEffect = xtpDropMove;
    pRibbon->OnCustomizeDrop(p101, nEffect, c.ptDrop, CPoint(22, 60));
    // The effect is turned from move to cancel in all cases, also when the mark was left
    // unchanged.
    EXPECT_EQ(nEffect, xtpDropCancel);
    EXPECT_EQ(p101->GetBeginGroup(), c.bExpected);
    EXPECT_EQ(pRibbon->GetControlCount(), nBefore);
  }
}

// --- A group as the dragged object --------------------------------------------------

TEST_F(RibbonCustomizeTest, AClickOnAGroupsFreeSpacePicksTheGroup) {
  struct Case {
    const char* name;
    BOOL bCustomizable;
    CPoint pt;
    BOOL bPicked;
  };
  // Point (60, 110) is below button 102, which ends at y 93, and inside group 1.
  const Case cases[] = {
      {"free space", TRUE, CPoint(60, 110), TRUE},
      {"not customizable", FALSE, CPoint(60, 110), FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lets go of the group the previous case picked; otherwise the second case would still find
    // group 1 as the drag object.
    bed.pCommandBars->SetDragControl(nullptr);
    pRibbon->m_bCustomizable = c.bCustomizable;
    ::SendMessageW(pRibbon->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.pt.x, c.pt.y));
    ::SendMessageW(pRibbon->GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(c.pt.x, c.pt.y));
    EXPECT_EQ(bed.pCommandBars->GetDragObject() == pGroup1, c.bPicked);
    // A picked group is reported by GetDragObject alone; GetDragControl answers null unless the
    // object is a control.
    EXPECT_EQ(bed.pCommandBars->GetDragControl(), nullptr);
  }
  // A control picked, or customize mode left, lets the group go.
  bed.pCommandBars->SetDragControl(Control(102));
  EXPECT_EQ(bed.pCommandBars->GetDragObject(), Control(102));
  bed.pCommandBars->SetDragObject(pGroup2);
  EXPECT_EQ(bed.pCommandBars->GetDragObject(), pGroup2);
  EXPECT_EQ(bed.pCommandBars->GetDragControl(), nullptr);
  bed.pCommandBars->SetCustomizeMode(FALSE);
  EXPECT_EQ(bed.pCommandBars->GetDragObject(), nullptr);
}

TEST_F(RibbonCustomizeTest, TheSiteHearsOfEachChangeOfTheDraggedObject) {
  const auto Click = [this](CPoint pt) {
    ::SendMessageW(pRibbon->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ::SendMessageW(pRibbon->GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
  };
  CXTPCommandBars* pBars = bed.pCommandBars;
  struct Step {
    const char* name;
    std::function<void()> act;
    int nNotices;  // 0x2857 sent to the site
  };
  // The steps build on each other: each starts with the object the one before it left, so their
  // order matters. One notice is expected when the object changes, none when the same one is set
  // again, whether by a click or a call.
  const Step steps[] = {
      {"a group picked by a click", [&] { Click(CPoint(60, 110)); }, 1},
      {"the same group again", [&] { Click(CPoint(60, 110)); }, 0},
      {"a control", [&] { pBars->SetDragControl(Control(102)); }, 1},
      {"another group", [&] { pBars->SetDragObject(pGroup2); }, 1},
      {"the same group", [&] { pBars->SetDragObject(pGroup2); }, 0},
      {"nothing", [&] { pBars->SetDragObject(nullptr); }, 1},
      {"nothing again", [&] { pBars->SetDragControl(nullptr); }, 0},
      {"the tab strip", [&] { pBars->SetDragObject(pRibbon->GetControlTab()); }, 1},
      {"a group over the strip", [&] { pBars->SetDragObject(pGroup1); }, 1},
      {"customize mode left", [&] { pBars->SetCustomizeMode(FALSE); }, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Drops earlier notices, so the count below belongs to this step.
    bed.site.Clear();
    step.act();
    EXPECT_EQ(bed.site.Count(0x2857), step.nNotices);
  }
  EXPECT_EQ(pBars->GetDragObject(), nullptr);
}

TEST_F(RibbonCustomizeTest, ThePickedGroupIsFramedTwice) {
  const CRect rcClient(0, 0, 600, 150);
  // The same bar is drawn into two equal bitmaps, before and after the group is picked, so that
  // any differing pixel comes from the pick.
  zel::testing::DibTarget plain(600, 150), framed(600, 150);
  pRibbon->DrawCommandBar(CDC::FromHandle(plain.dc()), rcClient);
  bed.pCommandBars->SetDragObject(pGroup2);
  pRibbon->DrawCommandBar(CDC::FromHandle(framed.dc()), rcClient);
  // Dotted frames at the group's edge and one pixel in; nothing else moves.
  const CRect g = pGroup2->GetRect();
  int nOnFrame = 0, nElsewhere = 0;
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 600; ++x) {
      if (plain.Pixel(x, y) == framed.Pixel(x, y)) continue;
      // The rectangle's right and bottom edges are exclusive. Group 2 is (102, 25, 300, 120), so
      // the outer frame runs along x 102 and 299 and y 25 and 119, the inner one along x 103 and
      // 298 and y 26 and 118.
      const BOOL bOuter = (x == g.left || x == g.right - 1 || y == g.top || y == g.bottom - 1);
      const BOOL bInner = (x == g.left + 1 || x == g.right - 2 || y == g.top + 1 || y == g.bottom - 2);
      // The comparisons above match whole rows and columns of the bitmap, so without PtInRect a
      // change at (10, 25), outside the group, would count as frame.
      if (g.PtInRect(CPoint(x, y)) && (bOuter || bInner))
        ++nOnFrame;
      else
        ++nElsewhere;
    }
  // Dotted lines change just part of the pixels they cover, so this is a lower bound, 198 pixels,
  // and not an exact count.
  EXPECT_GT(nOnFrame, g.Width());
  EXPECT_EQ(nElsewhere, 0);
}

}  // namespace
