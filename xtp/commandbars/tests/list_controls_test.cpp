// The list controls over an MDI frame double: the window list, the
// toolbars list, the recent files, the workspace actions and the OLE verbs
// expanding after their placeholders.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "mfc/Core.h"
#include "mfc/ole/OleDocument.h"
#include "mfc/win/App.h"
#include "mfc/win/Frame.h"
#include "mfc/win/Module.h"
#include "mfc/win/RecentFileList.h"
#include "mfc/win/View.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControlListExpansion.h"
#include "xtp/commandbars/XTPControlOleItems.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControlRecentFileList.h"
#include "xtp/commandbars/XTPControlToolbars.h"
#include "xtp/commandbars/XTPControlWindowList.h"
#include "xtp/commandbars/XTPControlWorkspaceActions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPTabClientWnd.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;

// The program's application object, or one of the test's own while there
// is none; its recent-file list is given back as found.
class CTestApp {
 public:
  CTestApp() : m_pOwn(AfxGetApp() ? nullptr : new CWinApp(L"ListControlsApp")) {
    m_pSaved = AfxGetApp()->m_pRecentFileList;
    AfxGetApp()->m_pRecentFileList = nullptr;
  }
  ~CTestApp() {
    AfxGetApp()->m_pRecentFileList = m_pSaved;
    delete m_pOwn;
  }
  CWinApp* operator->() const { return AfxGetApp(); }

 private:
  CWinApp* m_pOwn;
  CRecentFileList* m_pSaved = nullptr;
};

class ListControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    XTPSetResourceModule(::GetModuleHandleW(nullptr));
    CXTPControlWindowList::s_nFirstMDIChild = 0xFF00;
    frame = new CMDIFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, L"ListControlsTest", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                              CRect(100, 100, 700, 500)));
    ::ShowWindow(frame->GetSafeHwnd(), SW_SHOWNA);
    bars = new CXTPCommandBars;
    bars->SetSite(frame);
    bars->CreateDockBars();
    popup = CXTPPopupBar::CreatePopupBar(bars);
  }
  void TearDown() override {
    popup->InternalRelease();
    bars->InternalRelease();
    if (::IsWindow(frame->GetSafeHwnd())) frame->DestroyWindow();
    XTPSetResourceModule(nullptr);
  }

  HWND AddChild(LPCWSTR lpszTitle, BOOL bVisible = TRUE) {
    auto* pChild = new CMDIChildWnd;
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                            reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr);
    EXPECT_TRUE(pChild->Create(lpszClass, lpszTitle, kChildStyle, CRect(0, 0, 200, 150), frame));
    if (!bVisible) ::ShowWindow(pChild->GetSafeHwnd(), SW_HIDE);
    return pChild->GetSafeHwnd();
  }
  void Activate(HWND hChild) {
    ::SendMessageW(frame->m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hChild), 0);
  }
  // What a bar's layout does first: every control, last to first.
  void Expand() {
    CXTPControls* pControls = popup->GetControls();
    for (int i = pControls->GetCount() - 1; i >= 0; --i) pControls->GetAt(i)->OnBeforeLayout(0);
  }
  std::vector<std::wstring> Captions() const {
    std::vector<std::wstring> captions;
    for (int i = 0; i < popup->GetControlCount(); ++i)
      captions.push_back(static_cast<LPCWSTR>(popup->GetControl(i)->GetCaption()));
    return captions;
  }
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (int i = 0; i < popup->GetControlCount(); ++i) ids.push_back(popup->GetControl(i)->GetID());
    return ids;
  }

  CMDIFrameWnd* frame = nullptr;      // deletes itself with its window
  CXTPCommandBars* bars = nullptr;    // one reference
  CXTPPopupBar* popup = nullptr;      // one reference
};

TEST(ListCaptionTest, NumbersAndAmpersands) {
  struct Case {
    LPCWSTR title;
    int n;
    LPCWSTR expected;
  } cases[] = {
      {L"A&B", 0, L"A&&B"},   {L"Doc", 1, L"&1 Doc"}, {L"Doc", 9, L"&9 Doc"},
      {L"Doc", 10, L"1&0 Doc"}, {L"a&&b", 11, L"11 a&&&&b"}, {nullptr, 2, L"&2 "},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(FormatListCaption(c.title, c.n), c.expected) << c.n;
}

TEST_F(ListControlsTest, TheMenuLoaderAndAddMakeTheListClasses) {
  struct Case {
    int id;
    BOOL temporary;
    const char* className;
  } cases[] = {
      {35000, FALSE, "CXTPControlWindowList"},      {35002, FALSE, "CXTPControlWorkspaceActions"},
      {59392, FALSE, "CXTPControlToolbars"},        {35003, FALSE, "CXTPControlRecentFileList"},
      {35003, TRUE, "CXTPControlButton"},
  };
  for (const Case& c : cases) {
    CXTPControl* pControl = popup->GetControls()->Add(xtpControlButton, c.id, nullptr, -1, c.temporary);
    ASSERT_NE(pControl, nullptr) << c.id;
    EXPECT_STREQ(pControl->GetRuntimeClass()->m_lpszClassName, c.className) << c.id;
    EXPECT_EQ(pControl->GetRuntimeClass()->m_wSchema, 0x80000027u) << c.id;
  }
  // The OLE placeholder only from a menu item with its text.
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  menu.AppendMenu(MF_STRING, 0xE210, L"<<OLE VERBS GO HERE>>");
  menu.AppendMenu(MF_STRING, 0xE210, L"Object");
  menu.AppendMenu(MF_STRING, 0xE110, L"Recent File");
  CXTPControls* pControls = popup->GetControls();
  pControls->RemoveAll();
  popup->LoadMenu(&menu);
  ASSERT_EQ(pControls->GetCount(), 3);
  EXPECT_STREQ(pControls->GetAt(0)->GetRuntimeClass()->m_lpszClassName, "CXTPControlOleItems");
  EXPECT_STREQ(pControls->GetAt(1)->GetRuntimeClass()->m_lpszClassName, "CXTPControlButton");
  EXPECT_STREQ(pControls->GetAt(2)->GetRuntimeClass()->m_lpszClassName,
               "CXTPControlRecentFileList");
  menu.DestroyMenu();
}

TEST_F(ListControlsTest, WindowListScansTheChildIds) {
  struct Case {
    const char* name;
    int children;
    int hidden;     // index of a hidden child, -1 none
    int gapAfter;   // children from here on get ids after a gap, -1 none
    std::vector<std::wstring> captions;
  } cases[] = {
      {"twelve give nine", 12, -1, -1,
       {L"&1 Doc 0", L"&2 Doc 1", L"&3 Doc 2", L"&4 Doc 3", L"&5 Doc 4", L"&6 Doc 5", L"&7 Doc 6",
        L"&8 Doc 7", L"&9 Doc 8"}},
      {"a hidden child is skipped", 4, 1, -1, {L"&1 Doc 0", L"&2 Doc 2", L"&3 Doc 3"}},
      {"a gap ends the scan", 4, -1, 2, {L"&1 Doc 0", L"&2 Doc 1"}},
  };
  for (const Case& c : cases) {
    std::vector<HWND> children;
    for (int i = 0; i < c.children; ++i) {
      CString strTitle;
      strTitle.Format(L"Doc %d", i);
      children.push_back(AddChild(strTitle, i != c.hidden));
    }
    for (int i = 0; i < c.children; ++i) {
      UINT nId = 0xFF00 + i + (c.gapAfter >= 0 && i >= c.gapAfter ? 1 : 0);
      ::SetWindowLongPtrW(children[i], GWLP_ID, nId);
    }
    Activate(children[0]);
    popup->GetControls()->RemoveAll();
    CXTPControl* pList = popup->GetControls()->Add(xtpControlButton, 35000);
    pList->SetFlags(xtpFlagWrapRow);
    Expand();
    Expand();  // a second layout replaces the items, it adds none
    std::vector<std::wstring> captions = Captions();
    ASSERT_FALSE(captions.empty()) << c.name;
    captions.erase(captions.begin());
    EXPECT_EQ(captions, c.captions) << c.name;
    EXPECT_EQ(pList->GetHideFlags(), DWORD(xtpHideGeneric)) << c.name;
    CXTPControl* pFirst = popup->GetControl(1);
    EXPECT_TRUE(pFirst->GetBeginGroup()) << c.name;
    EXPECT_TRUE(pFirst->GetChecked()) << c.name << ": the active child";
    EXPECT_EQ(pFirst->GetFlags(), DWORD(xtpFlagManualUpdate | xtpFlagWrapRow)) << c.name;
    EXPECT_EQ(pFirst->GetID(), 0xFF00) << c.name;
    EXPECT_TRUE(pFirst->GetTemporary()) << c.name;
    if (popup->GetControlCount() > 2) {
      EXPECT_FALSE(popup->GetControl(2)->GetChecked()) << c.name;
      EXPECT_EQ(popup->GetControl(2)->GetFlags(), DWORD(xtpFlagManualUpdate)) << c.name;
    }
    for (HWND hChild : children) ::SendMessageW(frame->m_hWndMDIClient, WM_MDIDESTROY,
                                               reinterpret_cast<WPARAM>(hChild), 0);
  }
}

TEST_F(ListControlsTest, WindowListDoublesAmpersandsAndFollowsTheActiveIdRange) {
  HWND hFirst = AddChild(L"A&B");
  HWND hSecond = AddChild(L"Second");
  ::SetWindowLongPtrW(hFirst, GWLP_ID, 0x8000);
  ::SetWindowLongPtrW(hSecond, GWLP_ID, 0x8005);
  Activate(hSecond);
  CXTPControl* pList = popup->GetControls()->Add(xtpControlButton, 35000);
  Expand();
  EXPECT_EQ(CXTPControlWindowList::s_nFirstMDIChild, 0x8000u);
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{pList->GetCaption().GetString(), L"&1 A&&B"}))
      << "the scan from 0x8000 meets the gap at 0x8001";
  // An active id outside both ranges leaves it.
  ::SetWindowLongPtrW(hSecond, GWLP_ID, 0x9000);
  Expand();
  EXPECT_EQ(CXTPControlWindowList::s_nFirstMDIChild, 0x8000u);
  ::SetWindowLongPtrW(hFirst, GWLP_ID, 1);
  ::SetWindowLongPtrW(hSecond, GWLP_ID, 2);
  Expand();
  EXPECT_EQ(CXTPControlWindowList::s_nFirstMDIChild, 1u);
  EXPECT_EQ(Ids(), (std::vector<int>{35000, 1, 2}));
}

TEST_F(ListControlsTest, WindowListShowsItselfWithoutChildrenOrInCustomizeMode) {
  CXTPControl* pList = popup->GetControls()->Add(xtpControlButton, 35000);
  AddChild(L"Doc");
  pList->SetHideFlags(xtpHideGeneric | xtpHideCustomize);
  bars->m_bCustomizeMode = TRUE;
  Expand();
  EXPECT_EQ(popup->GetControlCount(), 1);
  EXPECT_EQ(pList->GetHideFlags(), 0u);
  bars->m_bCustomizeMode = FALSE;
  Expand();
  EXPECT_EQ(popup->GetControlCount(), 2);
  // Over a site that is no MDI frame.
  CCommandBarsTestSite site;
  ASSERT_TRUE(site.CreateSite());
  bars->SetSite(&site);
  Expand();
  EXPECT_EQ(popup->GetControlCount(), 1);
  EXPECT_EQ(pList->GetHideFlags(), 0u);
  bars->SetSite(frame);
}

TEST_F(ListControlsTest, ThePlaceholdersDropOnlyIntoMenus) {
  CXTPToolBar* pToolBar = bars->AddCustomBar(L"Standard", 100);
  int ids[] = {35000, 59392, 35003};
  // Refused, the drop effect becomes none; accepted, it stays.
  auto check = [&](CXTPControl* pControl, int id) {
    int nEffect = DROPEFFECT_MOVE;
    EXPECT_TRUE(pControl->CanDropOnBar(popup, CPoint(0, 0), nEffect)) << id;
    EXPECT_EQ(nEffect, DROPEFFECT_MOVE) << id;
    EXPECT_FALSE(pControl->CanDropOnBar(pToolBar, CPoint(0, 0), nEffect)) << id;
    EXPECT_EQ(nEffect, DROPEFFECT_NONE) << id;
  };
  for (int id : ids) check(popup->GetControls()->Add(xtpControlButton, id), id);
  auto* pOle = new CXTPControlOleItems;
  check(pOle, 0xE210);
  pOle->InternalRelease();
  // The workspace actions go anywhere.
  CXTPControl* pActions = popup->GetControls()->Add(xtpControlButton, 35002);
  int nEffect = DROPEFFECT_MOVE;
  EXPECT_TRUE(pActions->CanDropOnBar(pToolBar, CPoint(0, 0), nEffect));
  EXPECT_EQ(nEffect, DROPEFFECT_MOVE);
}

TEST_F(ListControlsTest, ToolbarsListTogglesItsToolbarAndTheCheckFollows) {
  CXTPToolBar* pStandard = bars->AddCustomBar(L"Stan&dard", 100);
  CXTPToolBar* pHidden = bars->AddCustomBar(L"Not Listed", 101);
  pHidden->m_bContextMenuPresent = FALSE;
  CXTPToolBar* pFixed = bars->AddCustomBar(L"Fixed", 102);
  pFixed->m_bCloseable = FALSE;
  CXTPToolBar* pFormat = bars->AddCustomBar(L"Format", 103);
  pFormat->SetVisible(FALSE);
  CXTPControl* pList = popup->GetControls()->Add(xtpControlButton, 0xE800);
  pList->SetBeginGroup(TRUE);
  Expand();
  Expand();
  ASSERT_EQ(Captions(), (std::vector<std::wstring>{pList->GetCaption().GetString(),
                                                   L"Stan&&dard", L"Format"}));
  EXPECT_EQ(pList->GetHideFlags(), DWORD(xtpHideGeneric));
  CXTPControl* pItem = popup->GetControl(1);
  EXPECT_EQ(pItem->GetParameter(), L"CXTPControlToolbar");
  EXPECT_EQ(pItem->m_nTag, 0u);
  EXPECT_EQ(pItem->GetID(), 0xE800);
  EXPECT_TRUE(pItem->GetBeginGroup());
  EXPECT_FALSE(popup->GetControl(2)->GetBeginGroup());
  EXPECT_EQ(pItem->GetFlags(), DWORD(xtpFlagManualUpdate));
  EXPECT_TRUE(pItem->GetChecked());
  EXPECT_FALSE(popup->GetControl(2)->GetChecked());

  bars->GetOptions()->bDirtyState = FALSE;
  pItem->OnExecute();
  EXPECT_FALSE(pStandard->IsVisible());
  EXPECT_TRUE(bars->GetOptions()->bDirtyState);
  Expand();
  EXPECT_FALSE(popup->GetControl(1)->GetChecked());
  popup->GetControl(2)->OnExecute();
  EXPECT_TRUE(pFormat->IsVisible());
  // In customize mode only the placeholder shows.
  bars->m_bCustomizeMode = TRUE;
  Expand();
  EXPECT_EQ(popup->GetControlCount(), 1);
  EXPECT_EQ(pList->GetHideFlags(), 0u);
  bars->m_bCustomizeMode = FALSE;
}

TEST_F(ListControlsTest, ToolbarItemsAddTheCustomizeButtonWhenTheSiteOffersIt) {
  bars->AddCustomBar(L"Standard", 100);
  for (BOOL bAvail : {FALSE, TRUE}) {
    popup->GetControls()->RemoveAll();
    bars->m_bCustomizeAvail = bAvail;
    CXTPControlToolbars::AddToolbarItems(popup, 0, 0xE800, TRUE, FALSE);
    ASSERT_EQ(popup->GetControlCount(), bAvail ? 2 : 1);
    if (!bAvail) continue;
    CXTPControl* pCustomize = popup->GetControl(1);
    EXPECT_EQ(pCustomize->GetID(), 35001);
    EXPECT_TRUE(pCustomize->GetBeginGroup());
    EXPECT_FALSE(pCustomize->GetTemporary());
    EXPECT_EQ(pCustomize->GetCaption(), L"&Customize...");
  }
  bars->m_bCustomizeAvail = FALSE;
}

// A recent-file list whose entries carry their own captions and icons.
class CPinnedFileList : public CRecentFileList, public IXTPPinableRecentFileItems {
 public:
  CPinnedFileList() : CRecentFileList(0xE110, L"Recent", L"File%d", 4, -1) {
    m_strOriginal = L"PinableRecentFileList";
  }
  CString GetItemCaption(int nIndex) const override { return nIndex == 1 ? L"Pinned" : L""; }
  int GetItemIconId(int nIndex) const override { return 500 + nIndex; }
};

TEST_F(ListControlsTest, RecentFilesListTheNamesAfterThePlaceholder) {
  CTestApp app;
  WCHAR szDir[MAX_PATH] = {};
  ::GetCurrentDirectoryW(MAX_PATH, szDir);
  const CString strDir = CString(szDir) + L"\\";
  struct Case {
    const char* name;
    BOOL pinned;
    BOOL placeholderFirst;
  } cases[] = {{"plain, after a command", FALSE, FALSE},
               {"plain, first of its menu", FALSE, TRUE},
               {"pinnable", TRUE, FALSE}};
  for (const Case& c : cases) {
    CRecentFileList* pList = c.pinned
                                 ? static_cast<CRecentFileList*>(new CPinnedFileList)
                                 : new CRecentFileList(0xE110, L"Recent", L"File%d", 4, -1);
    (*pList)[0] = strDir + L"one.txt";
    (*pList)[1] = L"C:\\Other\\t&wo.txt";
    app->m_pRecentFileList = pList;
    popup->GetControls()->RemoveAll();
    if (!c.placeholderFirst) popup->GetControls()->Add(xtpControlButton, 100)->SetCaption(L"Open");
    CXTPControl* pFiles =
        popup->GetControls()->AddControl(new CXTPControlRecentFileList, 57616);
    Expand();
    Expand();
    const int nFirst = c.placeholderFirst ? 1 : 2;
    ASSERT_EQ(popup->GetControlCount(), nFirst + 2) << c.name;
    EXPECT_EQ(pFiles->GetHideFlags(), DWORD(xtpHideGeneric)) << c.name;
    CXTPControl* pItem = popup->GetControl(nFirst);
    EXPECT_EQ(pItem->GetCaption(), L"&1 one.txt") << c.name;
    EXPECT_EQ(pItem->GetParameter(), strDir + L"one.txt") << c.name;
    EXPECT_EQ(pItem->GetID(), 57616) << c.name;
    EXPECT_EQ(pItem->GetBeginGroup(), !c.placeholderFirst) << c.name;
    EXPECT_EQ(pItem->GetIconId(), c.pinned ? 500 : 57616) << c.name;
    CXTPControl* pSecond = popup->GetControl(nFirst + 1);
    EXPECT_EQ(pSecond->GetCaption(), c.pinned ? L"&2 Pinned" : L"&2 C:\\Other\\t&&wo.txt")
        << c.name;
    EXPECT_EQ(pSecond->GetID(), 57617) << c.name;
    EXPECT_FALSE(pSecond->GetBeginGroup()) << c.name;
    app->m_pRecentFileList = nullptr;
    delete pList;
  }
}

TEST_F(ListControlsTest, AnEmptyRecentFileListShowsThePlaceholderDisabled) {
  CTestApp app;
  app->m_pRecentFileList = new CRecentFileList(0xE110, L"Recent", L"File%d", 4, -1);
  CXTPControl* pFiles = popup->GetControls()->AddControl(new CXTPControlRecentFileList, 57616);
  pFiles->SetHideFlags(xtpHideGeneric);
  Expand();
  EXPECT_EQ(popup->GetControlCount(), 1);
  EXPECT_EQ(pFiles->GetHideFlags(), 0u);
  EXPECT_FALSE(pFiles->GetEnabled());
  bars->m_bCustomizeMode = TRUE;
  Expand();
  EXPECT_TRUE(pFiles->GetEnabled());
  bars->m_bCustomizeMode = FALSE;
  delete app->m_pRecentFileList;
  app->m_pRecentFileList = nullptr;
  // Without a list nothing changes.
  pFiles->SetHideFlags(xtpHideGeneric);
  Expand();
  EXPECT_EQ(pFiles->GetHideFlags(), DWORD(xtpHideGeneric));
}

TEST_F(ListControlsTest, WorkspaceActionsFollowTheTabGroups) {
  CXTPControl* pActions = popup->GetControls()->Add(xtpControlButton, 35002);
  pActions->SetBeginGroup(TRUE);
  Expand();
  EXPECT_EQ(popup->GetControlCount(), 1) << "no tab client";
  EXPECT_EQ(pActions->GetHideFlags(), 0u);

  CXTPTabClientWnd client;
  ASSERT_TRUE(client.Attach(frame));
  HWND hOne = AddChild(L"One");
  Expand();
  EXPECT_EQ(Ids(), (std::vector<int>{35002})) << "alone in its group";
  EXPECT_EQ(pActions->GetHideFlags(), DWORD(xtpHideGeneric));
  HWND hTwo = AddChild(L"Two");
  Activate(hTwo);
  Expand();
  Expand();
  EXPECT_EQ(Ids(), (std::vector<int>{35002, 9157, 9158}));
  EXPECT_TRUE(popup->GetControl(1)->GetBeginGroup());
  EXPECT_EQ(popup->GetControl(1)->GetCaption(), L"New Hori&zontal Tab Group");
  EXPECT_EQ(popup->GetControl(2)->GetCaption(), L"New &Vertical Tab Group");

  // Side by side: the second group's child can go back, not further.
  ASSERT_TRUE(client.OnWorkspaceCommand(9158));
  ASSERT_EQ(client.GetWorkspaceCount(), 2);
  EXPECT_EQ(client.FindWorkspace(hTwo), client.GetWorkspace(1));
  Expand();
  EXPECT_EQ(Ids(), (std::vector<int>{35002, 9155}));
  EXPECT_TRUE(popup->GetControl(1)->GetBeginGroup());
  Activate(hOne);
  Expand();
  EXPECT_EQ(Ids(), (std::vector<int>{35002, 9156})) << "the first group's child";
  client.Detach();
}

TEST_F(ListControlsTest, OleItemsNeedASelectedItem) {
  CXTPControl* pOle = popup->GetControls()->AddControl(new CXTPControlOleItems, 0xE210);
  pOle->SetHideFlags(0);
  Expand();
  EXPECT_EQ(popup->GetControlCount(), 1) << "no active view";
  EXPECT_EQ(pOle->GetHideFlags(), DWORD(xtpHideGeneric));
  // A stale verb popup directly after it goes.
  popup->GetControls()->Add(xtpControlPopup, 0, L"OLEMENUPOPUP", 1, TRUE);
  popup->GetControls()->Add(xtpControlButton, 1, L"", 2);
  Expand();
  EXPECT_EQ(Ids(), (std::vector<int>{0xE210, 1}));
  bars->m_bCustomizeMode = TRUE;
  Expand();
  EXPECT_EQ(pOle->GetHideFlags(), 0u);
  bars->m_bCustomizeMode = FALSE;
}

// Two verbs on the container's menu: the edit-menu builder makes a submenu.
class CVerbEnum : public IEnumOLEVERB {
 public:
  STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
    *ppv = (riid == IID_IUnknown || riid == IID_IEnumOLEVERB) ? this : nullptr;
    if (!*ppv) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++m_nRef; }
  STDMETHODIMP_(ULONG) Release() override {
    const ULONG n = --m_nRef;
    if (n == 0) delete this;
    return n;
  }
  STDMETHODIMP Next(ULONG celt, OLEVERB* rgelt, ULONG* pceltFetched) override {
    static const wchar_t* const kNames[] = {L"&Edit", L"&Open"};
    ULONG n = 0;
    for (; n < celt && m_nNext < 2; ++n, ++m_nNext) {
      const size_t cb = (wcslen(kNames[m_nNext]) + 1) * sizeof(wchar_t);
      auto* pszName = static_cast<LPOLESTR>(::CoTaskMemAlloc(cb));
      memcpy(pszName, kNames[m_nNext], cb);
      rgelt[n] = {static_cast<LONG>(m_nNext), pszName, 0, OLEVERBATTRIB_ONCONTAINERMENU};
    }
    if (pceltFetched) *pceltFetched = n;
    return n == celt ? S_OK : S_FALSE;
  }
  STDMETHODIMP Skip(ULONG) override { return E_NOTIMPL; }
  STDMETHODIMP Reset() override {
    m_nNext = 0;
    return S_OK;
  }
  STDMETHODIMP Clone(IEnumOLEVERB**) override { return E_NOTIMPL; }

 private:
  ULONG m_nNext = 0;
  ULONG m_nRef = 1;
};

class CVerbObject : public IOleObject {
 public:
  STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
    *ppv = (riid == IID_IUnknown || riid == IID_IOleObject) ? this : nullptr;
    if (!*ppv) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }   // on the stack
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP EnumVerbs(IEnumOLEVERB** ppEnum) override {
    *ppEnum = new CVerbEnum;
    return S_OK;
  }
  STDMETHODIMP GetUserType(DWORD, LPOLESTR* pszUserType) override {
    *pszUserType = static_cast<LPOLESTR>(::CoTaskMemAlloc(sizeof L"Sheet"));
    memcpy(*pszUserType, L"Sheet", sizeof L"Sheet");
    return S_OK;
  }
  STDMETHODIMP SetClientSite(IOleClientSite*) override { return E_NOTIMPL; }
  STDMETHODIMP GetClientSite(IOleClientSite**) override { return E_NOTIMPL; }
  STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return E_NOTIMPL; }
  STDMETHODIMP Close(DWORD) override { return S_OK; }
  STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
  STDMETHODIMP DoVerb(LONG, LPMSG, IOleClientSite*, LONG, HWND, LPCRECT) override {
    return E_NOTIMPL;
  }
  STDMETHODIMP Update() override { return E_NOTIMPL; }
  STDMETHODIMP IsUpToDate() override { return E_NOTIMPL; }
  STDMETHODIMP GetUserClassID(CLSID*) override { return E_NOTIMPL; }
  STDMETHODIMP SetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
  STDMETHODIMP GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
  STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  STDMETHODIMP Unadvise(DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
  STDMETHODIMP GetMiscStatus(DWORD, DWORD*) override { return E_NOTIMPL; }
  STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }
};

class CSelectingView : public CView {
 public:
  void OnDraw(CDC*) override {}
  BOOL IsSelected(const CObject* pDocItem) const override { return pDocItem == m_pSelected; }
  const CObject* m_pSelected = nullptr;
};

class CStateItem : public COleClientItem {
 public:
  using COleClientItem::COleClientItem;
  void SetState(UINT nState) { m_nItemState = nState; }
};

TEST_F(ListControlsTest, OleItemsShowTheSelectedObjectsVerbs) {
  auto* pChild = new CMDIChildWnd;
  ASSERT_TRUE(pChild->Create(nullptr, L"doc", kChildStyle, CRect(0, 0, 150, 100), frame));
  auto* pView = new CSelectingView;
  ASSERT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pChild,
                            AFX_IDW_PANE_FIRST));
  COleDocument doc;
  doc.AddView(pView);
  pChild->SetActiveView(pView);
  Activate(pChild->GetSafeHwnd());
  CVerbObject object;
  auto* pItem = new CStateItem(&doc);
  pItem->m_lpObject = &object;
  pItem->SetState(COleClientItem::loadedState);
  pView->m_pSelected = pItem;

  CXTPControl* pOle = popup->GetControls()->AddControl(new CXTPControlOleItems, 0xE210);
  Expand();
  Expand();
  ASSERT_EQ(popup->GetControlCount(), 2);
  auto* pVerbs = dynamic_cast<CXTPControlPopup*>(popup->GetControl(1));
  ASSERT_NE(pVerbs, nullptr);
  EXPECT_EQ(pVerbs->GetParameter(), L"OLEMENUPOPUP");
  EXPECT_EQ(pVerbs->GetCaption(), L"Sheet &Object");
  ASSERT_NE(pVerbs->GetCommandBar(), nullptr);
  CXTPCommandBar* pVerbBar = pVerbs->GetCommandBar();
  ASSERT_EQ(pVerbBar->GetControlCount(), 2);
  EXPECT_EQ(pVerbBar->GetControl(0)->GetID(), 0xE210);
  EXPECT_EQ(pVerbBar->GetControl(1)->GetID(), 0xE211);
  EXPECT_EQ(pOle->GetHideFlags(), DWORD(xtpHideGeneric));

  // Active in place: no verbs.
  pItem->SetState(COleClientItem::activeState);
  Expand();
  EXPECT_EQ(popup->GetControlCount(), 1);
  pItem->m_lpObject = nullptr;
  pView->m_pSelected = nullptr;
  pChild->DestroyWindow();
}

TEST_F(ListControlsTest, APopupBarsLayoutExpandsItsListsOnce) {
  AddChild(L"Doc");
  popup->GetControls()->Add(xtpControlButton, 100)->SetCaption(L"Cascade");
  popup->GetControls()->Add(xtpControlButton, 35000);
  ASSERT_TRUE(popup->Create());
  popup->CalcDynamicLayout(0, 0);
  popup->CalcDynamicLayout(0, 0);
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Cascade", L"", L"&1 Doc"}));
  EXPECT_FALSE(popup->GetControl(1)->IsVisible());
  popup->DestroyWindow();
}

}  // namespace
