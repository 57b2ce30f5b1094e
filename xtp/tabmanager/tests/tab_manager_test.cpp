// The tab manager's model: adding and deleting tabs, palette colours, the
// selection after deletion, hit tests and focus that skip hidden and
// disabled tabs, scrolling, keys on both orientations, navigate-button
// visibility and hit tests, and the tooltip policy.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "xtp/common/XTPToolTipContext.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabManagerNavigateButtonClasses.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/tests/XTPTestTabManager.h"

namespace {

// Copies the captions in index order, so that a test can compare the whole strip in one assertion.
std::vector<CString> Captions(const CXTPTabManager& m) {
  std::vector<CString> v;
  for (int i = 0; i < m.GetItemCount(); ++i) v.push_back(m.GetItem(i)->GetCaption());
  return v;
}

TEST(TabManagerTest, AddItemOutOfRangeAppendsAndNumbers) {
  CXTPTestTabManager m;
  m.AddTabs(2);
  // Both -5 and a position past the end append. The strip grows to Tab 0, Tab 1, low, high, and
  // only then does index 0 insert in front and shift the others up by one.
  CXTPTabManagerItem* pLow = m.AddItem(-5);
  pLow->SetCaption(L"low");
  CXTPTabManagerItem* pHigh = m.AddItem(m.GetItemCount() + 3);
  pHigh->SetCaption(L"high");
  CXTPTabManagerItem* pFirst = m.AddItem(0);
  pFirst->SetCaption(L"first");
  EXPECT_EQ(Captions(m), (std::vector<CString>{L"first", L"Tab 0", L"Tab 1", L"low", L"high"}));
  for (int i = 0; i < m.GetItemCount(); ++i) {
    // The insertion at 0 moved four tabs, so this also checks that their stored indexes were
    // renumbered.
    EXPECT_EQ(m.GetItem(i)->GetIndex(), i);
    EXPECT_EQ(m.GetItem(i)->GetTabManager(), &m);
  }
}

TEST(TabManagerTest, PaletteColoursCycleThroughEight) {
  CXTPTestTabManager m;
  // Nine tabs are one more than the palette holds, so the ninth must repeat the colour of the
  // first: 8 % 8 = 0.
  m.AddTabs(9);
  const COLORREF expected[] = {RGB(138, 168, 228), RGB(255, 219, 117), RGB(189, 205, 159),
                               RGB(240, 158, 159), RGB(186, 166, 225), RGB(154, 191, 180),
                               RGB(247, 182, 131), RGB(216, 171, 192), RGB(138, 168, 228)};
  for (int i = 0; i < 9; ++i) {
    // A new tab stores a palette constant, not an RGB value. GetItemColor does the translation
    // when the colour is asked for.
    EXPECT_EQ(m.GetItem(i)->GetColor(), xtpTabColorBlue + static_cast<COLORREF>(i % 8)) << i;
    EXPECT_EQ(m.GetItemColor(m.GetItem(i)), expected[i]) << i;
  }
  // A real colour passes unchanged.
  m.GetItem(0)->SetColor(RGB(1, 2, 3));
  EXPECT_EQ(m.GetItemColor(m.GetItem(0)), RGB(1, 2, 3));
}

TEST(TabManagerTest, SelectionAfterDeletion) {
  struct Case {
    int nTabs, nSelected, nDeleted;
    const wchar_t* pszSelectedAfter;  // null: nothing selected
  };
  const Case cases[] = {
      {3, 2, 2, L"Tab 1"},  // the last: the new last
      {3, 1, 1, L"Tab 2"},  // the middle: the one that took its index
      {1, 0, 0, nullptr},   // the only one
      {3, 0, 2, L"Tab 0"},  // another: the selection stays
  };
  for (const Case& c : cases) {
    CXTPTestTabManager m;
    m.AddTabs(c.nTabs);
    m.SetSelectedItem(m.GetItem(c.nSelected));
    // The extra reference keeps the tab alive through DeleteItem, so that its count can still be
    // read afterwards.
    m.GetItem(c.nDeleted)->InternalAddRef();
    // The pointer is fetched before the deletion, because afterwards the same index may name
    // another tab or none.
    CXTPTabManagerItem* pDeleted = m.GetItem(c.nDeleted);
    EXPECT_TRUE(m.DeleteItem(c.nDeleted));
    if (c.pszSelectedAfter) {
      ASSERT_NE(m.GetSelectedItem(), nullptr);
      EXPECT_EQ(m.GetSelectedItem()->GetCaption(), c.pszSelectedAfter);
    } else {
      EXPECT_EQ(m.GetSelectedItem(), nullptr);
    }
    // The manager let go of its reference; ours is the last.
    EXPECT_EQ(pDeleted->m_dwRef, 1);
    pDeleted->InternalRelease();
  }
  CXTPTestTabManager m;
  m.AddTabs(2);
  // With two tabs the valid indexes are 0 and 1, so -1 and 2 are the nearest values outside on
  // either side. A refused deletion must leave the count alone.
  EXPECT_FALSE(m.DeleteItem(-1));
  EXPECT_FALSE(m.DeleteItem(2));
  EXPECT_EQ(m.GetItemCount(), 2);
}

TEST(TabManagerTest, DeleteAllItemsClearsEveryState) {
  CXTPTestTabManager m;
  m.AddTabs(3);
  m.SetSelectedItem(m.GetItem(1));
  // Each of the three states points at a different tab, so a field left uncleared cannot be hidden
  // by another one.
  m.m_pHighlighted = m.GetItem(2);
  m.m_pPressed = m.GetItem(0);
  m.DeleteAllItems();
  EXPECT_EQ(m.GetItemCount(), 0);
  EXPECT_EQ(m.GetSelectedItem(), nullptr);
  EXPECT_EQ(m.GetHighlightedItem(), nullptr);
  EXPECT_EQ(m.GetPressedItem(), nullptr);
}

TEST(TabManagerTest, DeletingTheHighlightedTabClearsIt) {
  CXTPTestTabManager m;
  m.AddTabs(3);
  // The highlight is a plain pointer to the tab. If it were kept after the deletion, it would
  // refer to a tab the manager has let go.
  m.m_pHighlighted = m.GetItem(1);
  m.DeleteItem(1);
  EXPECT_EQ(m.GetHighlightedItem(), nullptr);
}

TEST(TabManagerTest, HiddenAndDisabledTabsAreNeverHitOrFocused) {
  CXTPTestTabManager m;
  m.AddTabs(5);
  // Each tab is 50 wide, so x = 60 falls in tab 1 and x = 160 in tab 3, the only two left visible
  // and enabled.
  m.PlaceTabsInRow(50);
  m.GetItem(0)->m_bVisible = FALSE;
  m.GetItem(2)->SetEnabled(FALSE);
  m.GetItem(4)->m_bVisible = FALSE;
  EXPECT_EQ(m.HitTest(CPoint(10, 10)), nullptr);
  EXPECT_EQ(m.HitTest(CPoint(60, 10)), m.GetItem(1));
  EXPECT_EQ(m.HitTest(CPoint(110, 10)), nullptr);
  EXPECT_EQ(m.HitTest(CPoint(160, 10)), m.GetItem(3));
  EXPECT_EQ(m.HitTest(CPoint(210, 10)), nullptr);
  // Outside the header, outside the control.
  EXPECT_EQ(m.HitTest(CPoint(60, 30)), nullptr);
  EXPECT_EQ(m.HitTest(CPoint(60, -1)), nullptr);

  // The search starts beside the given index and not on it. So -1 going up begins with tab 0, and
  // the count, 5, going down begins with tab 4.
  EXPECT_EQ(m.FindNextFocusable(-1, +1), m.GetItem(1));
  EXPECT_EQ(m.FindNextFocusable(1, +1), m.GetItem(3));
  // The search does not wrap around: past the last usable tab the answer is null.
  EXPECT_EQ(m.FindNextFocusable(3, +1), nullptr);
  EXPECT_EQ(m.FindNextFocusable(5, -1), m.GetItem(3));
  EXPECT_EQ(m.FindNextFocusable(1, -1), nullptr);

  // Home and End reach the first and last focusable tab.
  EXPECT_TRUE(m.PerformKeyDown(m.m_hWnd, VK_END));
  // End lands on tab 3 and not on tab 4, because the last tab is hidden.
  EXPECT_EQ(m.GetSelectedItem(), m.GetItem(3));
  EXPECT_TRUE(m.PerformKeyDown(m.m_hWnd, VK_HOME));
  EXPECT_EQ(m.GetSelectedItem(), m.GetItem(1));
  EXPECT_TRUE(m.PerformKeyDown(m.m_hWnd, VK_RIGHT));
  // From tab 1 the key passes over the disabled tab 2 in a single step.
  EXPECT_EQ(m.GetSelectedItem(), m.GetItem(3));
  // Nothing further right: the key is still taken, the selection stays.
  EXPECT_TRUE(m.PerformKeyDown(m.m_hWnd, VK_RIGHT));
  EXPECT_EQ(m.GetSelectedItem(), m.GetItem(3));
}

// Left and Right move along top and bottom strips, Up and Down along side strips. An arrow across
// the strip is still reported as handled but leaves the selection at 1.
TEST(TabManagerTest, ArrowKeysFollowTheOrientation) {
  struct Case {
    int nPosition;
    UINT nKey;
    int nSelectedAfter;
  };
  // Starting from tab 1 of three.
  const Case cases[] = {
      {xtpTabPositionTop, VK_LEFT, 0},    {xtpTabPositionTop, VK_RIGHT, 2},
      {xtpTabPositionTop, VK_UP, 1},      {xtpTabPositionTop, VK_DOWN, 1},
      {xtpTabPositionBottom, VK_RIGHT, 2}, {xtpTabPositionLeft, VK_LEFT, 1},
      {xtpTabPositionLeft, VK_RIGHT, 1},  {xtpTabPositionLeft, VK_UP, 0},
      {xtpTabPositionRight, VK_DOWN, 2},
  };
  for (const Case& c : cases) {
    CXTPTestTabManager m;
    m.AddTabs(3);
    m.GetPaintManager()->SetPosition(c.nPosition);
    m.SetSelectedItem(m.GetItem(1));
    EXPECT_TRUE(m.PerformKeyDown(m.m_hWnd, c.nKey)) << c.nPosition << " " << c.nKey;
    EXPECT_EQ(m.GetSelectedItem()->GetIndex(), c.nSelectedAfter) << c.nPosition << " " << c.nKey;
  }
  CXTPTestTabManager m;
  // The return value tells whether the key was used: Home is refused on an empty strip, and Tab is
  // refused even when there are tabs.
  EXPECT_FALSE(m.PerformKeyDown(m.m_hWnd, VK_HOME));  // no tabs
  m.AddTabs(2);
  EXPECT_FALSE(m.PerformKeyDown(m.m_hWnd, VK_TAB));
  // Arrows without a selection do nothing.
  EXPECT_TRUE(m.PerformKeyDown(m.m_hWnd, VK_RIGHT));
  EXPECT_EQ(m.GetSelectedItem(), nullptr);
}

// In a mirrored window the tabs run from right to left, so Left goes to the higher index, from 1
// to 2, and Right comes back to 1.
TEST(TabManagerTest, RightToLeftWindowsSwapLeftAndRight) {
  CXTPTestTabManager m;
  m.AddTabs(3);
  m.SetSelectedItem(m.GetItem(1));
  ::SetWindowLongW(m.m_hWnd, GWL_EXSTYLE, ::GetWindowLongW(m.m_hWnd, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  // The style is read back because setting it does not prove that it was kept. Without the flag
  // the expectations below would not apply.
  if (!(::GetWindowLongW(m.m_hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL))
    GTEST_SKIP() << "the window system keeps no right-to-left layout flag here";
  m.PerformKeyDown(m.m_hWnd, VK_LEFT);
  EXPECT_EQ(m.GetSelectedItem()->GetIndex(), 2);
  m.PerformKeyDown(m.m_hWnd, VK_RIGHT);
  EXPECT_EQ(m.GetSelectedItem()->GetIndex(), 1);
}

TEST(TabManagerTest, ScrollingKeepsTheOffsetAtMostZero) {
  CXTPTestTabManager m;
  // Clearing the record sets the reposition count back, so the numbers below count only what the
  // scrolling causes.
  m.ClearRecord();
  m.OnScroll(FALSE);
  // At offset 0 there is nothing to scroll back to, and an unchanged offset asks for no new
  // layout.
  EXPECT_EQ(m.GetScrollOffset(), 0);
  EXPECT_EQ(m.m_nRepositions, 0);
  m.OnScroll(TRUE);
  // TRUE moves the tabs by one step, 20 before the test changes it, towards negative offsets.
  // FALSE moves them back.
  EXPECT_EQ(m.GetScrollOffset(), -20);
  EXPECT_EQ(m.m_nRepositions, 1);
  m.m_nScrollStep = 15;
  m.OnScroll(FALSE);
  // -20 + 15 = -5. The next step would give 10 and is cut to 0, which still differs from -5 and so
  // counts as a reposition.
  EXPECT_EQ(m.GetScrollOffset(), -5);
  m.OnScroll(FALSE);
  EXPECT_EQ(m.GetScrollOffset(), 0);
  EXPECT_EQ(m.m_nRepositions, 3);
  // 30 is cut to 0, the offset already in force, so the count stays at 3.
  m.SetScrollOffset(30);
  EXPECT_EQ(m.GetScrollOffset(), 0);
  EXPECT_EQ(m.m_nRepositions, 3);
  m.SetScrollOffset(-7);
  EXPECT_EQ(m.GetScrollOffset(), -7);
  EXPECT_EQ(m.m_nRepositions, 4);
}

TEST(TabManagerTest, SelectingRepositionsOnlyOnChange) {
  CXTPTestTabManager m;
  m.AddTabs(2);
  m.ClearRecord();
  m.SetSelectedItem(m.GetItem(1));
  // The second call names the tab that is already selected and must not start another layout.
  m.SetSelectedItem(m.GetItem(1));
  EXPECT_EQ(m.m_nRepositions, 1);
  // ClickItem asks OnBeforeItemClick and ignores no tab.
  m.ClickItem(nullptr);
  // A null tab neither clears the selection nor leaves a record of a click.
  EXPECT_EQ(m.GetSelectedItem(), m.GetItem(1));
  EXPECT_TRUE(m.m_arrClicks.empty());
}

// Each of the three strip buttons has an ID equal to its position. The first two start out
// automatic, while the close button starts with the flag for none and is therefore hidden until a
// caller changes it.
TEST(TabManagerTest, StripButtonsAndTheirDefaults) {
  CXTPTestTabManager m;
  CXTPTabManagerNavigateButtons* p = m.GetNavigateButtons();
  ASSERT_EQ(p->GetSize(), 3);
  EXPECT_EQ(p->GetAt(0)->GetID(), 0u);
  EXPECT_EQ(p->GetAt(0)->GetFlags(), xtpTabNavigateButtonAutomatic);
  EXPECT_EQ(p->GetAt(1)->GetID(), 1u);
  EXPECT_EQ(p->GetAt(1)->GetFlags(), xtpTabNavigateButtonAutomatic);
  EXPECT_EQ(p->GetAt(2)->GetID(), 2u);
  EXPECT_EQ(p->GetAt(2)->GetFlags(), xtpTabNavigateButtonNone);
  EXPECT_EQ(p->GetAt(2)->GetTooltip(), L"Close");
  EXPECT_EQ(p->GetAt(0)->GetSize(), CSize(14, 15));
}

TEST(TabManagerTest, CloseButtonVisibility) {
  CXTPTestTabManager m;
  // The mode is set before the tabs are added, as in each test here that goes on to read a tab's
  // own button.
  m.SetCloseButtonMode(xtpTabNavigateButtonAutomatic);
  m.AddTabs(2);
  CXTPTabManagerNavigateButton* pClose0 = m.GetItem(0)->GetNavigateButtons()->GetAt(0);
  CXTPTabManagerNavigateButton* pClose1 = m.GetItem(1)->GetNavigateButtons()->GetAt(0);
  // This is the button of the whole strip, a different object from the close buttons that the two
  // tabs carry.
  CXTPTabManagerNavigateButton* pStripClose = m.FindNavigateButton(xtpTabNavigateButtonClose);
  ASSERT_EQ(pClose0->GetItem(), m.GetItem(0));
  EXPECT_EQ(pClose0->GetTabManager(), &m);

  // Automatic: only on the selected tab, and only while it is closable.
  EXPECT_FALSE(m.IsNavigateButtonVisible(pClose0));
  m.SetSelectedItem(m.GetItem(0));
  EXPECT_TRUE(m.IsNavigateButtonVisible(pClose0));
  EXPECT_FALSE(m.IsNavigateButtonVisible(pClose1));
  m.GetItem(0)->SetClosable(FALSE);
  EXPECT_FALSE(m.IsNavigateButtonVisible(pClose0));

  // The strip's button follows the selected tab in automatic mode.
  pStripClose->SetFlags(xtpTabNavigateButtonAutomatic);
  // Tab 0 is still selected but no longer closable, and the strip's button follows it. Selecting
  // the closable tab 1 brings the button back.
  EXPECT_FALSE(m.IsNavigateButtonVisible(pStripClose));
  m.SetSelectedItem(m.GetItem(1));
  EXPECT_TRUE(m.IsNavigateButtonVisible(pStripClose));
  m.SetSelectedItem(nullptr);
  EXPECT_FALSE(m.IsNavigateButtonVisible(pStripClose));

  // Always: a tab's button while its tab is closable, the strip's always.
  pClose0->SetFlags(xtpTabNavigateButtonAlways);
  // Always drops the need for a selection, but a tab that is not closable still keeps its button
  // hidden.
  EXPECT_FALSE(m.IsNavigateButtonVisible(pClose0));
  m.GetItem(0)->SetClosable(TRUE);
  EXPECT_TRUE(m.IsNavigateButtonVisible(pClose0));
  pStripClose->SetFlags(xtpTabNavigateButtonAlways);
  EXPECT_TRUE(m.IsNavigateButtonVisible(pStripClose));
  pStripClose->SetFlags(7);
  // Value 7 hides a button that the flag before it had just shown, so an unknown flag counts as
  // hidden.
  EXPECT_FALSE(m.IsNavigateButtonVisible(pStripClose));
}

TEST(TabManagerTest, SettingATabsRectangleEmptiesItsButtonRectangles) {
  // A tab moved by hand must not keep its close button where it was.
  CXTPTestTabManager m;
  m.SetCloseButtonMode(xtpTabNavigateButtonAlways);
  m.AddTabs(1);
  CXTPTabManagerItem* pItem = m.GetItem(0);
  CXTPTabManagerNavigateButton* pClose = pItem->GetNavigateButtons()->GetAt(0);
  // The button gets a rectangle by hand, because one that was empty from the start would prove
  // nothing about SetRect.
  pClose->m_rcButton.SetRect(40, 2, 54, 17);
  pItem->SetRect(CRect(100, 0, 160, 20));
  EXPECT_EQ(pItem->GetRect(), CRect(100, 0, 160, 20));
  EXPECT_TRUE(pClose->m_rcButton.IsRectEmpty());
}

TEST(TabManagerTest, NoCloseButtonsWithoutTheMode) {
  CXTPTestTabManager m;
  m.AddTabs(1);
  // Without a close button mode the tab's collection exists but is empty, so its size can be read
  // without a null test.
  EXPECT_EQ(m.GetItem(0)->GetNavigateButtons()->GetSize(), 0);
}

TEST(TabManagerTest, DisabledButtonHidesWhatLiesBehind) {
  CXTPTestTabManager m;
  m.SetCloseButtonMode(xtpTabNavigateButtonAlways);
  m.AddTabs(2);
  m.PlaceTabsInRow(50);
  CXTPTabManagerNavigateButton* pArrow = m.GetNavigateButtons()->GetAt(1);
  CXTPTabManagerNavigateButton* pTabClose = m.GetItem(1)->GetNavigateButtons()->GetAt(0);
  // The rectangle lies inside tab 1, which spans 50 to 100, so the point (85, 5) is over both the
  // tab and its button.
  pTabClose->m_rcButton.SetRect(80, 2, 94, 17);
  int nIndex = -1;
  EXPECT_EQ(m.HitTestNavigateButton(FALSE, &nIndex, CPoint(85, 5)), pTabClose);
  // The index is the position within the collection that owns the button: 0 in the tab's own
  // collection here, 1 for the strip's arrow below.
  EXPECT_EQ(nIndex, 0);
  // With TRUE the tab's button is not found at the very point where FALSE finds it. The index
  // pointer may be null.
  EXPECT_EQ(m.HitTestNavigateButton(TRUE, nullptr, CPoint(85, 5)), nullptr);
  // A strip button over the tab's button wins; disabled, it hides both.
  pArrow->m_rcButton.SetRect(78, 0, 92, 15);
  EXPECT_EQ(m.HitTestNavigateButton(FALSE, &nIndex, CPoint(85, 5)), pArrow);
  EXPECT_EQ(nIndex, 1);
  // A disabled button ends the search instead of being passed over. Otherwise a click on a greyed
  // arrow would reach the tab's close button beneath it.
  pArrow->SetEnabled(FALSE);
  EXPECT_EQ(m.HitTestNavigateButton(FALSE, nullptr, CPoint(85, 5)), nullptr);
}

TEST(TabManagerTest, DestroyingTheHotButtonClearsTheField) {
  CXTPTestTabManager m;
  m.SetCloseButtonMode(xtpTabNavigateButtonAlways);
  m.AddTabs(1);
  m.m_pHighlightedNavigateButton = m.GetItem(0)->GetNavigateButtons()->GetAt(0);
  // Deleting the tab destroys its button as well. The manager's field is a plain pointer and would
  // be left dangling if it were not reset.
  m.DeleteItem(0);
  EXPECT_EQ(m.m_pHighlightedNavigateButton, nullptr);
}


// Policy 0 shows no tip, policy 1 shows each tip that has text, and policy 2 shows one only when
// the caption is cut off. With length 30 and content 60 policy 2 answers, with 60 and 60 it does
// not.
TEST(TabManagerTest, ToolTipPolicy) {
  struct Case {
    int nPolicy;
    int nLength, nContent;
    const wchar_t* pszTip;
    INT_PTR nExpected;
  };
  const Case cases[] = {
      {0, 30, 60, L"tip", -1}, {2, 60, 60, L"tip", -1}, {2, 30, 60, L"tip", 1},
      {1, 60, 60, L"tip", 1},  {1, 60, 60, L"", -1},
  };
  for (const Case& c : cases) {
    CXTPTestTabManager m;
    m.AddTabs(2);
    m.PlaceTabsInRow(50);
    m.GetPaintManager()->m_toolBehaviour = c.nPolicy;
    CXTPTabManagerItem* pItem = m.GetItem(1);
    // The lengths are written after the tabs are placed, so the case decides whether the caption
    // counts as cut off, whatever its text would measure.
    pItem->m_nLength = c.nLength;
    pItem->m_nContentLength = c.nContent;
    pItem->SetTooltip(c.pszTip);
    TTTOOLINFOW ti = {};
    ti.cbSize = sizeof(TTTOOLINFOW);
    // The result is the index of the tab under the point, x = 60 being in tab 1, or -1 for no tip.
    // The same number comes back in uId.
    EXPECT_EQ(m.PerformToolHitTest(m.m_hWnd, CPoint(60, 5), &ti), c.nExpected) << c.nPolicy;
    if (c.nExpected >= 0) {
      EXPECT_EQ(ti.hwnd, m.m_hWnd);
      EXPECT_EQ(ti.uId, 1u);
      EXPECT_EQ(CRect(ti.rect), pItem->GetRect());
      ASSERT_NE(ti.lpszText, nullptr);
      EXPECT_STREQ(ti.lpszText, c.pszTip);
      // The hit test hands the text over to its caller, who has to free it with this function.
      CXTPToolTipContext::FreeToolText(ti.lpszText);
    }
  }
}

TEST(TabManagerTest, ToolTipsOfButtonsAndLockedMouse) {
  CXTPTestTabManager m;
  m.AddTabs(1);
  m.PlaceTabsInRow(50);
  CXTPTabManagerNavigateButton* pClose = m.GetNavigateButtons()->GetAt(2);
  pClose->m_rcButton.SetRect(100, 0, 114, 15);
  TTTOOLINFOW ti = {};
  ti.cbSize = sizeof(TTTOOLINFOW);
  // The single tab ends at 50, so only the strip's close button lies under x = 105, and the answer
  // 2 is its ID. The tool behaviour has not been set by this point.
  EXPECT_EQ(m.PerformToolHitTest(m.m_hWnd, CPoint(105, 5), &ti), 2);
  ASSERT_NE(ti.lpszText, nullptr);
  EXPECT_STREQ(ti.lpszText, L"Close");
  CXTPToolTipContext::FreeToolText(ti.lpszText);
  pClose->SetTooltip(L"");
  // A button with an empty tooltip gives no tip, just like a tab with an empty one.
  EXPECT_EQ(m.PerformToolHitTest(m.m_hWnd, CPoint(105, 5), &ti), -1);
  m.GetItem(0)->SetTooltip(L"tip");
  m.GetPaintManager()->m_toolBehaviour = 1;
  m.m_bMouseLocked = TRUE;
  // The tab under this point has a tip and policy 1 would show it, so only the lock can explain
  // the -1.
  EXPECT_EQ(m.PerformToolHitTest(m.m_hWnd, CPoint(10, 5), &ti), -1);
  EXPECT_EQ(m.PerformToolHitTest(m.m_hWnd, CPoint(200, 5), &ti), -1);
}

}  // namespace
