// The ribbon's menus as a picture: the ribbon, its customize menu with
// offered commands, the context menu of a group control and the system
// menu with three recent files (one pinned) and two bottom buttons
// (build/<target>/screenshots/ribbon-menus.png).
#include <gtest/gtest.h>

#include <algorithm>

#include "FormImage.h"
#include "mfc/win/App.h"
#include "mfc/win/RecentFileList.h"
#include "xtp/commandbars/XTPControlRecentFileList.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonSystemMenuItems.h"
#include "xtp/ribbon/XTPRibbonSystemPopupBar.h"
#include "xtp/ribbon/tests/RibbonLayoutTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::DibTarget;

// A recent file list filled in memory. The base gets four slots and three are set, so index 3
// stays empty and the menu ends up with three file items. The pin answers come from the second
// base class, and the test installs an instance in the application, where the system menu finds
// it.
class CDemoRecentFiles : public CRecentFileList, public IXTPPinableRecentFileItems {
 public:
  CDemoRecentFiles() : CRecentFileList(57616, L"Recent", L"File%d", 4) {
    m_strOriginal = L"PinableRecentFileList";
    (*this)[0] = L"C:\\Reports\\Quarterly.txt";
    (*this)[1] = L"C:\\Reports\\R&D plan.txt";
    (*this)[2] = L"C:\\Reports\\Budget.txt";
  }
  CString GetItemCaption(int) const override { return L""; }
  int GetItemIconId(int) const override { return 0; }
  // The index counts from zero, so the pin falls on R&D plan.txt, which the test later expects as
  // the checked item.
  BOOL IsItemPinned(int n) const override { return n == 1; }
};

// The popup's window at its laid-out size, drawn into the picture at pt.
CSize DrawPopup(CXTPPopupBar* pPopup, DibTarget& picture, CPoint pt) {
  // An EXPECT, because gtest's ASSERT macros return without a value and this function returns a
  // size.
  EXPECT_TRUE(pPopup->Create());
  const CSize sz = pPopup->CalcDynamicLayout(0, 0);
  ::SetWindowPos(pPopup->GetSafeHwnd(), nullptr, 0, 0, sz.cx, sz.cy,
                 SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
  // The popup draws from the origin of a bitmap of its own size, and the copy then moves it to pt.
  // Drawing straight into the picture would need every coordinate shifted.
  DibTarget dib(sz.cx, sz.cy);
  pPopup->DrawCommandBar(CDC::FromHandle(dib.dc()), CRect(0, 0, sz.cx, sz.cy));
  ::BitBlt(picture.dc(), pt.x, pt.y, sz.cx, sz.cy, dib.dc(), 0, 0, SRCCOPY);
  return sz;
}

}  // namespace

TEST(RibbonMenusScreenshot, WritesTheMenusPicture) {
  CWinApp* pOwnApp = AfxGetApp() ? nullptr : new CWinApp(L"RibbonMenusApp");
  CRecentFileList* pSavedList = AfxGetApp()->m_pRecentFileList;
  CDemoRecentFiles recentFiles;
  AfxGetApp()->m_pRecentFileList = &recentFiles;
  XTPSetResourceModule(::GetModuleHandleW(nullptr));
  {
    // The bed lives in an inner block, so the ribbon and its menus are destroyed while the recent
    // file list and the application still exist.
    LayoutTestBed bed;
    CXTPRibbonBar* pRibbon = bed.pRibbon;
    CXTPRibbonControlSystemButton* pSystem = pRibbon->AddSystemButton();
    pSystem->SetCaption(L"File");
    CXTPRibbonTab* pHome = pRibbon->AddTab(L"Home");
    pRibbon->AddTab(L"Insert");
    CXTPRibbonGroup* pGroup = AddDescribedGroup(bed, pHome, "LSSS", 100, L"Clipboard");
    const wchar_t* captions[] = {L"Paste", L"Cut", L"Copy", L"Format"};
    // The loop runs to the group's count while captions holds four entries, so the letters in
    // "LSSS" and the captions must stay equal in number.
    for (int i = 0; i < pGroup->GetCount(); ++i) pGroup->GetAt(i)->SetCaption(captions[i]);
    // Offered commands, Save among them in the toolbar.
    auto* pOffered = new CXTPOriginalControls;
    pOffered->Add(xtpControlButton, 200)->SetCaption(L"Save");
    pOffered->Add(xtpControlButton, 201)->SetCaption(L"Undo");
    pOffered->Add(xtpControlButton, 202)->SetCaption(L"Redo");
    pRibbon->GetQuickAccessControls()->SetSnapshot(pOffered);
    // The same ID, 200, as the offered Save, which makes it the one offered command that the
    // toolbar already holds.
    pRibbon->GetQuickAccessControls()->Add(xtpControlButton, 200)->SetCaption(L"Save");
    const int nWidth = 900;
    // The first layout serves to learn the height for this width. The window then takes that size,
    // and the second layout arranges the controls for it.
    const int nHeight = pRibbon->CalcDockingLayout(nWidth, LM_COMMIT | LM_HORZDOCK).cy;
    pRibbon->SetWindowPos(nullptr, 0, 0, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    pRibbon->CalcDockingLayout(nWidth, LM_COMMIT | LM_HORZDOCK);

    const int nPictureWidth = 1400;
    // The menus start 10 below the ribbon, so 310 rows remain for them; BitBlt cuts off a taller
    // popup without an error.
    DibTarget picture(nPictureWidth, nHeight + 320);
    picture.Fill(0xFFFFFFFF);
    {
      DibTarget dib(nWidth, nHeight);
      pRibbon->DrawCommandBar(CDC::FromHandle(dib.dc()), CRect(0, 0, nWidth, nHeight));
      ::BitBlt(picture.dc(), 0, 0, nWidth, nHeight, dib.dc(), 0, 0, SRCCOPY);
    }
    int x = 10;
    const int y = nHeight + 10;

    CXTPPopupBar* pCustomize = pRibbon->CreateContextMenu(pRibbon->GetControlQuickAccess());
    ASSERT_NE(pCustomize, nullptr);
    const CSize szCustomize = DrawPopup(pCustomize, picture, CPoint(x, y));
    EXPECT_GT(szCustomize.cx, 100);
    // Each popup starts 10 to the right of the one before: a popup 200 wide at x 10 puts the next
    // at 220.
    x += szCustomize.cx + 10;
    pCustomize->InternalRelease();

    CXTPPopupBar* pContext = pRibbon->CreateContextMenu(pGroup->GetAt(1));
    ASSERT_NE(pContext, nullptr);
    const CSize szContext = DrawPopup(pContext, picture, CPoint(x, y));
    x += szContext.cx + 10;
    pContext->InternalRelease();

    // This popup belongs to the system button, so it is not released here, unlike the two menus
    // from CreateContextMenu.
    auto* pMenu = static_cast<CXTPRibbonSystemPopupBar*>(pSystem->GetCommandBar());
    CXTPControls* pItems = pMenu->GetControls();
    pItems->AddControl(new CXTPRibbonControlSystemPopupBarListItem, 300)->SetCaption(L"&New");
    pItems->AddControl(new CXTPRibbonControlSystemPopupBarListItem, 301)->SetCaption(L"&Open");
    pItems->AddControl(new CXTPRibbonControlSystemRecentFileList, 302)->SetCaption(L"Recent Documents");
    CXTPControl* pOptions = pItems->AddControl(new CXTPRibbonControlSystemPopupBarButton, 303);
    pOptions->SetCaption(L"Options");
    CXTPControl* pExit = pItems->AddControl(new CXTPRibbonControlSystemPopupBarButton, 304);
    pExit->SetCaption(L"Exit");
    // Drawing lays the menu out, and that expands the single recent list control into a heading
    // and its files. The item count and the indices below hold only after this call.
    const CSize szMenu = DrawPopup(pMenu, picture, CPoint(x, y));
    // Three recent files after the heading, the second pinned.
    ASSERT_EQ(pItems->GetCount(), 2 + 1 + 3 + 2);
    // Items 0 and 1 are New and Open, 2 is the heading and 3 to 5 are the files, so the file with
    // index n is item 3 + n.
    EXPECT_FALSE(pItems->GetAt(3)->GetChecked());
    EXPECT_TRUE(pItems->GetAt(4)->GetChecked());
    // The caption begins with an access digit counted from one, and the ampersand of the file name
    // is doubled so that it shows as a character instead of underlining the next one.
    EXPECT_EQ(pItems->GetAt(4)->GetCaption(), CString(L"&2 R&&D plan.txt"));
    // The bottom buttons stand in the bottom border, Options left of Exit.
    EXPECT_EQ(pOptions->GetRect().bottom, szMenu.cy - 3);
    EXPECT_EQ(pExit->GetRect().right, szMenu.cx - 5);
    EXPECT_LT(pOptions->GetRect().right, pExit->GetRect().left);
    EXPECT_LE(x + szMenu.cx, nPictureWidth);

    const std::wstring path = zel::testing::ScreenshotPath(L"ribbon-menus");
    ASSERT_TRUE(zel::host::SaveDibPng(picture.bitmap(), path.c_str()));
    EXPECT_NE(::GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
  }
  XTPSetResourceModule(nullptr);
  // The list is a local object, so the saved pointer goes back before it leaves scope. The delete
  // that follows does nothing when the application existed beforehand.
  AfxGetApp()->m_pRecentFileList = pSavedList;
  delete pOwnApp;
}
