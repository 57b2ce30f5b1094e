// The tab strip and its tabs: keys while the strip has the focus, the popup
// of a minimised ribbon, accessibility, captions, hiding the selected tab,
// context headers and the text colour a tab is drawn in.
#include <gtest/gtest.h>

#include "xtp/commandbars/XTPControls.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"
#include "xtp/ribbon/XTPRibbonTabPopupToolBar.h"
#include "xtp/ribbon/XTPRibbonTabTheme.h"
#include "xtp/ribbon/tests/RibbonTesting.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "zel/testing/ArchiveBytes.h"

namespace {

VARIANT Child(long nChild) {
  VARIANT v;
  v.vt = VT_I4;
  v.lVal = nChild;
  return v;
}

long State(CXTPRibbonControlTab* pStrip, long nChild) {
  VARIANT v = {};
  EXPECT_EQ(pStrip->GetAccessibleState(Child(nChild), &v), S_OK);
  return v.lVal;
}

// Three tabs, the middle one selected, the strip focused.
struct FocusedStrip {
  FocusedStrip() {
    bed.AddTab(L"A");
    bed.AddTab(L"B");
    bed.AddTab(L"C");
    bed.pRibbon->SetCurSel(1);
    pStrip = bed.pRibbon->GetControlTab();
    pStrip->SetFocused(TRUE);
  }
  RibbonTestBed bed;
  CXTPRibbonControlTab* pStrip;
};

}  // namespace

TEST(RibbonTabStrip, ArrowKeysMoveBetweenTabsAndTurnForRightToLeft) {
  struct Case {
    BOOL bRtl;
    UINT nKey;
    int nSelected;
  };
  const Case cases[] = {{FALSE, VK_LEFT, 0}, {FALSE, VK_RIGHT, 2}, {TRUE, VK_LEFT, 2},
                        {TRUE, VK_RIGHT, 0}};
  for (const Case& c : cases) {
    FocusedStrip f;
    if (c.bRtl) {
      HWND hWnd = f.bed.pRibbon->GetSafeHwnd();
      ::SetWindowLongW(hWnd, GWL_EXSTYLE, ::GetWindowLongW(hWnd, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
    }
    EXPECT_TRUE(f.pStrip->OnHookKeyDown(c.nKey, 0)) << c.bRtl << " " << c.nKey;
    EXPECT_EQ(f.bed.pRibbon->GetCurSel(), c.nSelected) << c.bRtl << " " << c.nKey;
  }
  // At the end of the row the key is not used.
  FocusedStrip f;
  f.bed.pRibbon->SetCurSel(2);
  EXPECT_FALSE(f.pStrip->OnHookKeyDown(VK_RIGHT, 0));
  EXPECT_EQ(f.bed.pRibbon->GetCurSel(), 2);
  // Without the focus the strip takes no key.
  f.pStrip->SetFocused(FALSE);
  EXPECT_FALSE(f.pStrip->OnHookKeyDown(VK_LEFT, 0));
  EXPECT_EQ(f.bed.pRibbon->GetCurSel(), 2);
}

TEST(RibbonTabStrip, DownSelectsTheNextFocusableControlOrNone) {
  FocusedStrip f;
  // Only skip-focus and hidden controls besides the strip: nothing.
  f.bed.pRibbon->GetControlQuickAccess()->SetHideFlags(xtpHideGeneric);
  f.bed.pRibbon->GetControlQuickAccessMore()->SetHideFlags(xtpHideGeneric);
  EXPECT_TRUE(f.pStrip->OnHookKeyDown(VK_DOWN, 0));
  EXPECT_EQ(f.bed.pRibbon->GetSelected(), -1);

  CXTPRibbonGroup* pGroup = f.bed.AddGroup(f.bed.pRibbon->GetTab(1), L"Font", 100, 1);
  f.pStrip->SetFocused(TRUE);
  EXPECT_TRUE(f.pStrip->OnHookKeyDown(VK_DOWN, 0));
  EXPECT_EQ(f.bed.pRibbon->GetSelected(), pGroup->GetAt(0)->GetIndex());
}

TEST(RibbonTabStrip, SpaceOpensTheTabPopupOnlyWhileMinimised) {
  FocusedStrip f;
  EXPECT_FALSE(f.pStrip->OnHookKeyDown(VK_SPACE, 0));
  EXPECT_EQ(f.pStrip->GetCommandBar(), nullptr);

  f.bed.pRibbon->SetRibbonMinimized(TRUE);
  f.pStrip->SetFocused(TRUE);
  EXPECT_TRUE(f.pStrip->OnHookKeyDown(VK_SPACE, 0));
  auto* pPopup = dynamic_cast<CXTPRibbonTabPopupToolBar*>(f.pStrip->GetCommandBar());
  ASSERT_NE(pPopup, nullptr);
  EXPECT_EQ(pPopup->m_pRibbonTab, f.bed.pRibbon->GetTab(1));
  EXPECT_EQ(pPopup->m_pRibbonBar, f.bed.pRibbon);
  EXPECT_EQ(f.bed.pRibbon->GetOpenPopup(), f.pStrip->GetIndex());
  EXPECT_TRUE(f.pStrip->GetEnabled());
  f.bed.pCommandBars->ClosePopups();
}

TEST(RibbonTabStrip, PopupNeedsAMinimisedRibbonAndASelection) {
  FocusedStrip f;
  EXPECT_FALSE(f.pStrip->OnSetPopup(TRUE));
  EXPECT_FALSE(f.pStrip->IsPopupOpen());
  CRect rc(0, 0, 100, 30);
  f.pStrip->AdjustExcludeRect(rc, FALSE);
  EXPECT_EQ(rc.bottom, 29);
}

TEST(RibbonTabStrip, AccessibleRolesStatesAndNames) {
  FocusedStrip f;
  CXTPRibbonControlTab* pStrip = f.pStrip;
  VARIANT role = {};
  pStrip->GetAccessibleRole(Child(0), &role);
  EXPECT_EQ(role.lVal, 60);
  pStrip->GetAccessibleRole(Child(2), &role);
  EXPECT_EQ(role.lVal, 37);
  long nCount = 0;
  EXPECT_EQ(pStrip->GetAccessibleChildCount(&nCount), S_OK);
  EXPECT_EQ(nCount, 3);
  EXPECT_EQ(pStrip->GetAccessibleChildCount(nullptr), E_INVALIDARG);

  const long kTab = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
  const long kSelected = STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;
  EXPECT_EQ(State(pStrip, 1), kTab);
  EXPECT_EQ(State(pStrip, 2), kTab | kSelected);
  // The selected tab hidden underneath the strip: all five at once.
  f.bed.pRibbon->GetTab(1)->m_bVisible = FALSE;
  EXPECT_EQ(State(pStrip, 2), kTab | kSelected | STATE_SYSTEM_INVISIBLE);
  EXPECT_EQ(State(pStrip, 0) & STATE_SYSTEM_FOCUSABLE, STATE_SYSTEM_FOCUSABLE);

  VARIANT v = {};
  EXPECT_EQ(pStrip->GetAccessibleState(Child(4), &v), E_INVALIDARG);
  BSTR bstr = nullptr;
  EXPECT_EQ(pStrip->GetAccessibleName(Child(4), &bstr), E_INVALIDARG);

  f.bed.pRibbon->GetTab(0)->SetCaption(L"&Home");
  ASSERT_EQ(pStrip->GetAccessibleName(Child(1), &bstr), S_OK);
  EXPECT_STREQ(bstr, L"Home");
  ::SysFreeString(bstr);
  ASSERT_EQ(pStrip->GetAccessibleDefaultAction(Child(1), &bstr), S_OK);
  EXPECT_STREQ(bstr, L"Switch");
  ::SysFreeString(bstr);
  ASSERT_EQ(pStrip->GetAccessibleDefaultAction(Child(0), &bstr), S_OK);
  EXPECT_STREQ(bstr, L"Click");
  ::SysFreeString(bstr);

  // Selecting a child past the end clamps to the last tab.
  EXPECT_EQ(pStrip->AccessibleSelect(SELFLAG_TAKESELECTION, Child(9)), S_OK);
  EXPECT_EQ(f.bed.pRibbon->GetCurSel(), 2);
  EXPECT_EQ(pStrip->AccessibleDoDefaultAction(Child(1)), S_OK);
  EXPECT_EQ(f.bed.pRibbon->GetCurSel(), 0);
}

TEST(RibbonTabStrip, TooltipFallsBackToTheCaption) {
  RibbonTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonControlTab* pStrip = bed.pRibbon->GetControlTab();
  EXPECT_EQ(pStrip->GetItemTooltip(pTab), CString(L"Home"));
  pTab->SetTooltip(L"The home tab");
  EXPECT_EQ(pStrip->GetItemTooltip(pTab), CString(L"The home tab"));
  // The strip's painter is the ribbon painter's.
  EXPECT_EQ(pStrip->GetPaintManager(),
            bed.pRibbon->GetRibbonPaintManager()->GetTabPaintManager());
}

TEST(RibbonTabs, CaptionsReadUpperCaseOnlyWhenTheCommandBarsAskForIt) {
  RibbonTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"&Home");
  EXPECT_EQ(pTab->GetCaption(), CString(L"&Home"));
  bed.pCommandBars->m_bUpperCaseMenus = TRUE;
  EXPECT_EQ(pTab->GetCaption(), CString(L"&HOME"));
  EXPECT_EQ(pTab->m_strCaption, CString(L"&Home"));
  CXTPRibbonTab loose;
  loose.SetCaption(L"Loose");
  EXPECT_EQ(loose.GetCaption(), CString(L"Loose"));
}

TEST(RibbonTabs, HidingTheSelectedTabSelectsTheFirstFocusableFromTheStart) {
  RibbonTestBed bed;
  bed.AddTab(L"A")->SetEnabled(FALSE);
  CXTPRibbonTab* pB = bed.AddTab(L"B");
  bed.AddTab(L"C");
  CXTPRibbonTab* pD = bed.AddTab(L"D");
  bed.pRibbon->SetCurSel(3);
  pD->SetVisible(FALSE);
  EXPECT_EQ(bed.pRibbon->GetSelectedTab(), pB);
  // Hiding an unselected tab moves nothing.
  bed.pRibbon->GetTab(2)->SetVisible(FALSE);
  EXPECT_EQ(bed.pRibbon->GetSelectedTab(), pB);
  // The last focusable tab hidden: nothing is selected.
  pB->SetVisible(FALSE);
  EXPECT_EQ(bed.pRibbon->GetSelectedTab(), nullptr);
}

TEST(RibbonTabs, CopyTakesTheFieldsAndTheSelection) {
  RibbonTestBed bed;
  CXTPRibbonTab* pSource = bed.AddTab(L"Table");
  CXTPRibbonTab* pOther = bed.AddTab(L"Other");
  CXTPRibbonTab* pCopy = bed.AddTab(L"Copy");
  CXTPRibbonControlTab* pStrip = bed.pRibbon->GetControlTab();
  ASSERT_EQ(pStrip->GetSelectedItem(), pSource);
  pSource->SetContextColor(xtpRibbonTabContextColorPurple);
  pSource->SetContextCaption(L"Table Tools");
  pSource->SetID(42);
  pSource->SetTooltip(L"Tables");
  pSource->m_bVisible = FALSE;
  pCopy->Copy(pSource);
  EXPECT_EQ(pCopy->m_strCaption, CString(L"Table"));
  EXPECT_EQ(pCopy->GetContextColor(), 5);
  EXPECT_EQ(pCopy->GetContextCaption(), CString(L"Table Tools"));
  EXPECT_EQ(pCopy->GetID(), 42);
  EXPECT_EQ(pCopy->GetTooltip(), CString(L"Tables"));
  EXPECT_FALSE(pCopy->IsVisible());
  // The copy of the selected tab is selected; of another, changes nothing.
  EXPECT_EQ(pStrip->GetSelectedItem(), pCopy);
  pSource->Copy(pOther);
  EXPECT_EQ(pStrip->GetSelectedItem(), pCopy);
}

TEST(RibbonTabs, ContextHeadersTakeTheTabsColourAndCaption) {
  CXTPRibbonTab tab;
  tab.SetContextColor(xtpRibbonTabContextColorRed);
  tab.SetContextCaption(L"Table Tools");
  CXTPRibbonTabContextHeaders headers;
  auto* pHeader = new CXTPRibbonTabContextHeader(&tab);
  headers.Add(pHeader);
  EXPECT_EQ(pHeader->m_pFirstTab, &tab);
  EXPECT_EQ(pHeader->m_pLastTab, &tab);
  EXPECT_EQ(pHeader->m_strCaption, CString(L"Table Tools"));
  EXPECT_EQ(pHeader->m_nColor, 4);
  EXPECT_EQ(tab.GetContextHeader(), pHeader);
  pHeader->m_rcHeader = CRect(10, 0, 90, 20);
  auto* pSecond = new CXTPRibbonTabContextHeader(nullptr);
  pSecond->m_rcHeader = CRect(90, 0, 150, 20);
  headers.Add(pSecond);
  EXPECT_EQ(pSecond->m_pFirstTab, nullptr);
  EXPECT_EQ(headers.HitTest(CPoint(50, 5)), pHeader);
  EXPECT_EQ(headers.HitTest(CPoint(100, 5)), pSecond);
  EXPECT_EQ(headers.HitTest(CPoint(200, 5)), nullptr);
  headers.RemoveAll();
  EXPECT_EQ(headers.GetCount(), 0);

  const LPCTSTR names[] = {L"", L"BLUE", L"YELLOW", L"GREEN", L"RED", L"PURPLE", L"CYAN", L"ORANGE"};
  for (int i = 0; i <= 7; ++i) EXPECT_STREQ(XTPRibbonContextColorName(i), names[i]);
  EXPECT_STREQ(XTPRibbonContextColorName(8), L"");
}

TEST(RibbonTabs, TextColourFollowsTheTabsLook) {
  RibbonTestBed bed;
  CXTPRibbonTab* pA = bed.AddTab(L"A");
  CXTPRibbonTab* pB = bed.AddTab(L"B");
  CXTPRibbonControlTab* pStrip = bed.pRibbon->GetControlTab();
  auto* pColors = dynamic_cast<CXTPRibbonTabColorSet*>(pStrip->GetPaintManager()->GetColorSet());
  ASSERT_NE(pColors, nullptr);
  pColors->m_clrButtonText.SetCustomValue(RGB(1, 0, 0));
  pColors->m_clrSelectedText.SetCustomValue(RGB(2, 0, 0));
  pColors->m_clrHighlightText.SetCustomValue(RGB(3, 0, 0));
  pColors->m_clrDisabledText.SetCustomValue(RGB(4, 0, 0));

  EXPECT_EQ(pColors->GetItemTextColor(pA), RGB(2, 0, 0));
  EXPECT_EQ(pColors->GetItemTextColor(pB), RGB(1, 0, 0));
  pStrip->m_pHighlighted = pB;
  EXPECT_EQ(pColors->GetItemTextColor(pB), RGB(3, 0, 0));
  pB->SetEnabled(FALSE);
  EXPECT_EQ(pColors->GetItemTextColor(pB), RGB(4, 0, 0));
  // Minimised with no popup open, the selected tab looks normal unless
  // hot.
  bed.pRibbon->SetRibbonMinimized(TRUE);
  EXPECT_EQ(pColors->GetItemTextColor(pA), RGB(1, 0, 0));
  pStrip->m_pHighlighted = pA;
  EXPECT_EQ(pColors->GetItemTextColor(pA), RGB(3, 0, 0));
  // Not hot, it looks hot only while the strip is the bar's selected
  // control and has the focus.
  pStrip->m_pHighlighted = nullptr;
  const int nStrip = pStrip->GetIndex();
  for (BOOL bStripSelected : {FALSE, TRUE})
    for (BOOL bFocused : {FALSE, TRUE}) {
      bed.pRibbon->m_nSelected = bStripSelected ? nStrip : -1;
      pStrip->m_bFocused = bFocused;
      EXPECT_EQ(pColors->GetItemTextColor(pA),
                bStripSelected && bFocused ? RGB(3, 0, 0) : RGB(1, 0, 0))
          << bStripSelected << bFocused;
    }
  bed.pRibbon->m_nSelected = -1;
  pStrip->m_bFocused = FALSE;
}

TEST(RibbonTabs, SelectedIsExchangedAndTheLastSelectedWins) {
  RibbonTestBed source;
  source.AddTab(L"A");
  source.AddTab(L"B");
  source.AddTab(L"C");
  source.pRibbon->SetCurSel(2);
  CXTPRibbonControlTab* pStrip = source.pRibbon->GetControlTab();
  const zel::testing::Bytes bytes = zel::testing::ArchiveBytes([&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    pStrip->DoPropExchange(&px);
  });
  RibbonTestBed target;
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    target.pRibbon->GetControlTab()->DoPropExchange(&px);
  });
  EXPECT_EQ(target.pRibbon->GetCurSel(), 2);
  EXPECT_EQ(target.pRibbon->GetTab(0)->GetRibbonBar(), target.pRibbon);

  // Two tabs stored selected: the one loaded last is selected.
  source.pRibbon->GetControlTab()->m_pSelected = nullptr;
  CXTPRibbonTab* pFirst = source.pRibbon->GetTab(0);
  const zel::testing::Bytes twice = zel::testing::ArchiveBytes([&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    // Each tab written as if it were the selected one.
    CXTPPropExchangeEnumeratorPtr pEnumerator(px.GetEnumerator(L"Tab"));
    POSITION pos = pEnumerator->GetPosition(2);
    for (int i = 0; i < 2; ++i) {
      CXTPRibbonTab* pTab = source.pRibbon->GetTab(i);
      source.pRibbon->GetControlTab()->m_pSelected = pTab;
      CXTPPropExchangeSection sec(pEnumerator->GetNext(pos));
      CObject* pObject = pTab;
      sec->ExchangeObjectInstance(pObject, RUNTIME_CLASS(CXTPRibbonTab));
      pTab->DoPropExchange(sec);
    }
  });
  EXPECT_NE(pFirst, nullptr);
  RibbonTestBed last;
  zel::testing::LoadArchive(twice, [&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    last.pRibbon->GetControlTab()->DoPropExchange(&px);
  });
  EXPECT_EQ(last.pRibbon->GetCurSel(), 1);
}

TEST(RibbonTabStrip, FocusSelectsAFirstTabAndDeselectionTakesItAway) {
  RibbonTestBed bed;
  bed.AddTab(L"A")->SetEnabled(FALSE);
  CXTPRibbonTab* pB = bed.AddTab(L"B");
  CXTPRibbonControlTab* pStrip = bed.pRibbon->GetControlTab();
  pStrip->m_pSelected = nullptr;
  pStrip->SetFocused(TRUE);
  EXPECT_TRUE(pStrip->IsFocused());
  EXPECT_EQ(bed.pRibbon->GetSelectedTab(), pB);
  EXPECT_FALSE(pStrip->HasFocusRect());
  bed.pRibbon->SetTrackingMode(TRUE, FALSE, TRUE);
  EXPECT_TRUE(pStrip->HasFocusRect());
  bed.pRibbon->SetTrackingMode(FALSE);

  pStrip->SetFocused(FALSE);
  EXPECT_TRUE(pStrip->OnSetSelected(xtpSelectKeyboardNext));
  EXPECT_TRUE(pStrip->IsFocused());
  EXPECT_FALSE(pStrip->OnSetSelected(xtpSelectKeyboardNext));
  EXPECT_TRUE(pStrip->OnSetSelected(0));
  EXPECT_FALSE(pStrip->IsFocused());
}

TEST(RibbonTabStrip, AccessibleLocationAndHitTestUseTheTabRectangles) {
  RibbonTestBed bed;
  CXTPRibbonTab* pA = bed.AddTab(L"A");
  CXTPRibbonTab* pB = bed.AddTab(L"B");
  CXTPRibbonControlTab* pStrip = bed.pRibbon->GetControlTab();
  pStrip->SetRect(CRect(0, 20, 300, 45));
  pA->SetRect(CRect(10, 22, 60, 45));
  pB->SetRect(CRect(60, 22, 110, 45));
  pStrip->CXTPTabManager::m_rcControl = CRect(0, 20, 300, 45);
  pStrip->m_rcHeaderRect.SetRectEmpty();

  POINT origin = {0, 0};
  ::ClientToScreen(bed.pRibbon->GetSafeHwnd(), &origin);
  long x = 0, y = 0, cx = 0, cy = 0;
  ASSERT_EQ(pStrip->AccessibleLocation(&x, &y, &cx, &cy, Child(2)), S_OK);
  EXPECT_EQ(x, origin.x + 60);
  EXPECT_EQ(y, origin.y + 22);
  EXPECT_EQ(cx, 50);
  EXPECT_EQ(cy, 23);
  EXPECT_EQ(pStrip->AccessibleLocation(&x, &y, &cx, &cy, Child(3)), E_INVALIDARG);

  VARIANT hit = {};
  ASSERT_EQ(pStrip->AccessibleHitTest(origin.x + 70, origin.y + 30, &hit), S_OK);
  EXPECT_EQ(hit.vt, VT_I4);
  EXPECT_EQ(hit.lVal, 2);
  ASSERT_EQ(pStrip->AccessibleHitTest(origin.x + 200, origin.y + 100, &hit), S_OK);
  EXPECT_EQ(hit.lVal, 0);

  // Without a shown bar window every location is empty.
  ::ShowWindow(bed.pRibbon->GetSafeHwnd(), SW_HIDE);
  ASSERT_EQ(pStrip->AccessibleLocation(&x, &y, &cx, &cy, Child(2)), S_OK);
  EXPECT_EQ(cx, 0);
  EXPECT_NE(State(pStrip, 0) & STATE_SYSTEM_INVISIBLE, 0);
}

// The header list answers the point with the first header that holds it and
// deletes its headers when emptied.
TEST(RibbonContextHeaders, HitTestFindsTheHeaderUnderThePointAndEmptyingDeletesThem) {
  CXTPRibbonTabContextHeaders headers;
  auto* pLeft = new CXTPRibbonTabContextHeader(nullptr);
  pLeft->m_rcHeader = CRect(10, 0, 60, 20);
  auto* pRight = new CXTPRibbonTabContextHeader(nullptr);
  pRight->m_rcHeader = CRect(60, 0, 120, 20);
  headers.Add(pLeft);
  headers.Add(pRight);
  const struct {
    CPoint pt;
    CXTPRibbonTabContextHeader* pExpected;
  } cases[] = {
      {CPoint(10, 5), pLeft},  {CPoint(59, 19), pLeft}, {CPoint(60, 5), pRight},
      {CPoint(119, 0), pRight}, {CPoint(120, 5), nullptr}, {CPoint(30, 20), nullptr},
      {CPoint(9, 5), nullptr},
  };
  for (const auto& c : cases)
    EXPECT_EQ(headers.HitTest(c.pt), c.pExpected) << c.pt.x << "," << c.pt.y;
  headers.RemoveAll();
  EXPECT_EQ(headers.GetCount(), 0);
  EXPECT_EQ(headers.HitTest(CPoint(30, 5)), nullptr);
}
