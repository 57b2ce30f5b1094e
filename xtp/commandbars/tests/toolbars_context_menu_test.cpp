// What the manager puts into a toolbar's context menus: the copies of the
// controls its dock row hides, the customize sub-menus, the right-to-left
// flag of the toolbars popup.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/tests/DockingTestBed.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

CXTPPopupBar* g_pShown = nullptr;

// Ends the popup's loop from inside it.
void CALLBACK EscapeShown(HWND, UINT, UINT_PTR nTimer, DWORD) {
  ::KillTimer(nullptr, nTimer);
  if (g_pShown) g_pShown->ProcessSpecialKey(xtpKeyEscape);
}

class ToolBarsContextMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    XTPSetResourceModule(::GetModuleHandleW(nullptr));
    pFirst = bed.AddBar(100, 22);
    pSecond = bed.AddBar(100, 22);
    pFirst->m_strTitle = L"First";
    pSecond->m_strTitle = L"Second";
    pOther = bed.AddBar(100, 22, 0, xtpBarLeft);
    pOther->m_strTitle = L"Other";
    bed.Drop(pFirst, xtpBarTop, 0, 0, CSize(100, 22));
    bed.Drop(pSecond, xtpBarTop, 120, 0, CSize(100, 22));
    bed.pCommandBars->RecalcFrameLayout();
    popup = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
  }
  void TearDown() override {
    popup->InternalRelease();
    XTPSetResourceModule(nullptr);
  }

  CDockingTestBed bed;
  CFixedToolBar* pFirst = nullptr;
  CFixedToolBar* pSecond = nullptr;
  CFixedToolBar* pOther = nullptr;
  CXTPPopupBar* popup = nullptr;
};

TEST_F(ToolBarsContextMenuTest, HiddenRowControlsAreCopiedWithoutTheirPopups) {
  ASSERT_EQ(pFirst->GetDockBar(), pSecond->GetDockBar());
  CXTPControl* pWrapped = pFirst->GetControls()->Add(xtpControlButton, 200);
  pWrapped->SetHideFlags(xtpHideWrap);
  pWrapped->SetBeginGroup(TRUE);
  pFirst->GetControls()->Add(xtpControlButton, 201)->SetHideFlags(xtpHideWrap | xtpHideGeneric);
  pFirst->GetControls()->Add(xtpControlButton, 202);
  auto* pMenu = dynamic_cast<CXTPControlPopup*>(pSecond->GetControls()->Add(xtpControlPopup, 203));
  ASSERT_NE(pMenu, nullptr);
  CXTPPopupBar* pSub = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
  pSub->GetControls()->Add(xtpControlButton, 204);
  pMenu->SetCommandBar(pSub);
  pSub->InternalRelease();
  pMenu->SetHideFlags(xtpHideWrap);
  pOther->GetControls()->Add(xtpControlButton, 205)->SetHideFlags(xtpHideWrap);

  bed.pCommandBars->AddHiddenControls(pSecond, popup);
  ASSERT_EQ(popup->GetControlCount(), 2) << "flags exactly 2, this row only";
  CXTPControl* pCopy = popup->GetControl(0);
  EXPECT_EQ(pCopy->GetID(), 200);
  EXPECT_NE(pCopy, pWrapped);
  EXPECT_EQ(pCopy->GetHideFlags(), 0u);
  EXPECT_FALSE(pCopy->GetBeginGroup());
  auto* pMenuCopy = dynamic_cast<CXTPControlPopup*>(popup->GetControl(1));
  ASSERT_NE(pMenuCopy, nullptr);
  EXPECT_EQ(pMenuCopy->GetRuntimeClass(), pMenu->GetRuntimeClass());
  EXPECT_EQ(pMenuCopy->GetCommandBar(), pSub) << "copied without recursion: shared";

  // A floating bar has no row.
  CXTPPopupBar* pNone = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
  bed.pCommandBars->FloatCommandBar(pSecond);
  bed.pCommandBars->AddHiddenControls(pSecond, pNone);
  EXPECT_EQ(pNone->GetControlCount(), 0);
  pNone->InternalRelease();
}

TEST_F(ToolBarsContextMenuTest, TheExpandPopupListsWhatTheRowHides) {
  bed.pCommandBars->m_bCustomizeAvail = TRUE;
  pFirst->GetControls()->Add(xtpControlButton, 200)->SetHideFlags(xtpHideWrap);
  pSecond->GetControls()->Add(xtpControlButton, 203)->SetHideFlags(xtpHideWrap);
  const struct {
    DWORD dwFlags;
    std::vector<int> ids;
  } cases[] = {
      {0x3F, {200, 203, XTP_ID_TOOLBAR_ADDORREMOVE}},
      {0x20, {200}},  // not dockable: its own hidden controls only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dwFlags);
    pFirst->m_dwFlags = c.dwFlags;
    pFirst->FillExpandPopup(popup);
    std::vector<int> ids;
    for (int i = 0; i < popup->GetControlCount(); ++i) ids.push_back(popup->GetControl(i)->GetID());
    EXPECT_EQ(ids, c.ids);
  }
}

TEST_F(ToolBarsContextMenuTest, CustomizeMenuHasOneEntryPerRowBar) {
  pSecond->m_bCustomizable = FALSE;
  pFirst->GetControls()->Add(xtpControlButton, 300)->SetCaption(L"Bold");
  pSecond->GetControls()->Add(xtpControlButton, 301)->SetCaption(L"Italic");
  for (BOOL bAvail : {FALSE, TRUE}) {
    popup->GetControls()->RemoveAll();
    bed.pCommandBars->m_bCustomizeAvail = bAvail;
    bed.pCommandBars->AddCustomizeMenu(pFirst, popup);
    ASSERT_EQ(popup->GetControlCount(), bAvail ? 3 : 2);
    for (int i = 0; i < 2; ++i) {
      auto* pEntry = dynamic_cast<CXTPControlPopup*>(popup->GetControl(i));
      ASSERT_NE(pEntry, nullptr);
      EXPECT_EQ(pEntry->GetType(), xtpControlPopup);
      EXPECT_EQ(pEntry->GetFlags(), DWORD(xtpFlagManualUpdate));
      EXPECT_EQ(pEntry->GetCaption(), i == 0 ? L"First" : L"Second");
      const BOOL bEnabled = bAvail && i == 0;
      EXPECT_EQ(pEntry->GetEnabled(), bEnabled) << i;
      // Only an enabled one holds the bar's customize list.
      ASSERT_NE(pEntry->GetCommandBar(), nullptr);
      CXTPControls* pList = pEntry->GetCommandBar()->GetControls();
      ASSERT_EQ(pList->GetCount(), bEnabled ? 1 : 0) << i;
      if (bEnabled) {
        EXPECT_EQ(pList->GetAt(0)->GetCaption(), L"Bold");
        // A customize list: customize drags leave its entries alone.
        EXPECT_FALSE(pEntry->GetCommandBar()->IsCustomizable());
        EXPECT_FALSE(pList->GetAt(0)->IsMovable());
      }
    }
    if (!bAvail) continue;
    CXTPControl* pCustomize = popup->GetControl(2);
    EXPECT_EQ(pCustomize->GetID(), 35001);
    EXPECT_TRUE(pCustomize->GetBeginGroup());
  }
  // A floating bar alone.
  popup->GetControls()->RemoveAll();
  bed.pCommandBars->FloatCommandBar(pSecond);
  bed.pCommandBars->AddCustomizeMenu(pSecond, popup);
  ASSERT_EQ(popup->GetControlCount(), 2);
  EXPECT_EQ(popup->GetControl(0)->GetCaption(), L"Second");
  bed.pCommandBars->m_bCustomizeAvail = FALSE;
}

TEST_F(ToolBarsContextMenuTest, TheToolBarsPopupTakesTheManagersRightToLeftFlag) {
  for (BOOL bRightToLeft : {FALSE, TRUE}) {
    bed.pCommandBars->m_bRightToLeft = bRightToLeft;
    DWORD dwExStyle = 0;
    bed.site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
      if (m.message != 0x285B) return;
      g_pShown = reinterpret_cast<CXTPPopupBar*>(m.lParam);
      dwExStyle = g_pShown->GetSafeHwnd() ? g_pShown->GetExStyle() : 0;
      ::SetTimer(nullptr, 0, 20, &EscapeShown);
    };
    bed.pCommandBars->ShowToolBarsContextMenu(pFirst, 200, 200);
    bed.site.onMessage = nullptr;
    ASSERT_NE(g_pShown, nullptr);
    g_pShown = nullptr;
    EXPECT_EQ((dwExStyle & WS_EX_LAYOUTRTL) != 0, bRightToLeft != FALSE);
  }
  bed.pCommandBars->m_bRightToLeft = FALSE;
}

}  // namespace
