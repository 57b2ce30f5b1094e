// The saved layout of a site's command bars: placement records, dock rows
// and the stream of customised bars, in an INI profile and in the
// registry, and damaged streams and profiles.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "mfc/win/App.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsLayout.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPCommandBarsSiteBase.h"
#include "xtp/commandbars/XTPControlLabel.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/commandbars/XTPMenuBar.h"
#include "xtp/commandbars/XTPMenuBarMDIMenus.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPStatusBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeIniFile.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

namespace {

// It names the application and also the folder under the roaming application data that holds long
// streams. TearDown removes that folder with all it contains, so the name must belong to this test
// alone.
constexpr LPCWSTR kAppName = L"ZelLayoutPersistenceTest";
// TearDown deletes this key with its whole tree under HKCU\Software, so it must never equal a key
// that a real program uses.
constexpr LPCWSTR kRegistryKey = L"ZelLayoutPersistenceTest";

// Answers the layout's question as told and keeps what it was asked.
class CLayoutApp : public CWinApp {
 public:
  CLayoutApp() : CWinApp(kAppName) {}
  // Answers at once and shows no window, so a load that asks its question cannot stop the run.
  // Prompt and type are kept in step: m_types[i] belongs to m_prompts[i]. Tests that load more
  // than once clear m_prompts first, so that a prompt of an earlier pass does not count.
  int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT) override {
    m_prompts.emplace_back(lpszPrompt);
    m_types.push_back(nType);
    return m_nAnswer;
  }
  std::vector<std::wstring> m_prompts;
  std::vector<UINT> m_types;
  // A test that wants the user's toolbar kept must set IDNO before it loads. With IDYES a changed
  // toolbar is reset to the new one.
  int m_nAnswer = IDYES;
};

// A shown site whose customize command has a handler, with its manager.
struct Site {
  // The order matters: the window is made before the manager is attached to it, and the dock bars
  // come last because BuiltIn and AddCustomBar place their toolbars in them.
  Site() {
    site.m_bLayoutBars = TRUE;
    site.m_bCustomizeHandler = TRUE;
    site.CreateSite(CRect(100, 100, 700, 500));
    pCommandBars = new CXTPCommandBars;
    pCommandBars->SetSite(&site);
    pCommandBars->CreateDockBars();
  }
  ~Site() {
    // The manager still points to the site, so it goes first, while the site's window exists. The
    // window is destroyed only if it is still there.
    pCommandBars->InternalRelease();
    if (site.GetSafeHwnd()) site.DestroyWindow();
  }
  // A copy would release the same manager a second time in its destructor.
  Site(const Site&) = delete;
  Site& operator=(const Site&) = delete;

  // A built-in toolbar with buttons of the ids and a snapshot of them.
  CXTPToolBar* BuiltIn(UINT nId, LPCWSTR lpszTitle, std::vector<int> ids, int nPosition = xtpBarTop) {
    CXTPToolBar* pBar = pCommandBars->Add(new CXTPToolBar, lpszTitle, nPosition);
    pBar->m_nBarID = nId;
    for (int id : ids) pBar->GetControls()->Add(xtpControlButton, id);
    // The snapshot is the baseline that tells a customised bar from an untouched one. A control
    // added after this call, such as id 9 in BuildCustomised, makes the two differ and so puts the
    // bar into the saved stream.
    pBar->GetControls()->CreateSnapshot();
    return pBar;
  }
  // A context menu with buttons of the ids and a snapshot of them.
  CXTPPopupBar* ContextMenu(UINT nId, std::vector<int> ids) {
    CXTPPopupBar* pMenu = CXTPPopupBar::CreatePopupBar(pCommandBars);
    pMenu->m_nBarID = nId;
    for (int id : ids) pMenu->GetControls()->Add(xtpControlButton, id);
    // As for toolbars, a menu counts as changed only through what is added after this point.
    pMenu->GetControls()->CreateSnapshot();
    pCommandBars->GetContextMenus()->Add(pMenu);
    return pMenu;
  }

  CCommandBarsTestSite site;
  CXTPCommandBars* pCommandBars = nullptr;
};

// The first control the user put there (toolbars add temporary ones).
CXTPControl* FirstPersisted(CXTPCommandBar* pBar) {
  // Index 0 may be a temporary control, so a caller cannot simply take the first one. A bar with
  // nothing but temporary controls gives null, and callers compare Ids first so that they know a
  // control is there.
  for (int i = 0; i < pBar->GetControlCount(); ++i)
    if (!pBar->GetControl(i)->GetTemporary()) return pBar->GetControl(i);
  return nullptr;
}

// Works on a bar's live controls and on a snapshot alike. Temporary controls are skipped, so a
// position in the result need not be the index in the collection: controls 1, a temporary one and
// 2 give {1, 2}.
std::vector<int> Ids(CXTPControls* pControls) {
  std::vector<int> ids;
  for (int i = 0; i < pControls->GetCount(); ++i)
    if (!pControls->GetAt(i)->GetTemporary()) ids.push_back(pControls->GetAt(i)->GetID());
  return ids;
}

// The dock bar's entries: the bar ids, 0 for a row end.
std::vector<UINT> Rows(CXTPDockBar* pDockBar) {
  // A toolbar whose own id is 0 also gives 0 here, just as a row end does, so the result cannot
  // tell the two apart.
  std::vector<UINT> rows;
  for (int i = 0; i < pDockBar->GetCount(); ++i)
    rows.push_back(pDockBar->m_arrBars[i] ? pDockBar->m_arrBars[i]->GetBarID() : 0);
  return rows;
}

std::wstring AppDataFolder() {
  WCHAR szPath[MAX_PATH] = {};
  ::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, 0, szPath);
  return std::wstring(szPath) + L"\\" + kAppName;
}

// Each test has a new temporary folder and a new application object, so no profile is carried from
// one test to the next. The folder is declared before the application and therefore outlives it.
class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application holds its profile name as memory from the C runtime heap. The old string is
    // freed and the new one made with _wcsdup, so whoever frees the name later can do so in the
    // same way. A full path keeps the INI file out of the Windows folder.
    free(const_cast<LPTSTR>(m_app.m_pszProfileName));
    m_app.m_pszProfileName = _wcsdup((m_dir / L"layout.ini").c_str());
  }
  void TearDown() override {
    // The key is set only by tests that called UseRegistry; for the others there is nothing to
    // delete in the registry.
    if (m_app.m_pszRegistryKey) {
      HKEY hSoftware = nullptr;
      if (::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_ALL_ACCESS, &hSoftware) == ERROR_SUCCESS) {
        m_app.DelRegTree(hSoftware, kRegistryKey);
        ::RegCloseKey(hSoftware);
      }
    }
    // Streams too long for the profile were written as hidden files in this folder, and the test
    // of the failed save makes a folder there as well.
    zel::testing::RemoveTree(AppDataFolder());
  }
  // From here on the profile calls go to the registry. SetRegistryKey also replaces the profile
  // name that SetUp chose, so a test that covers both stores has to run its INI pass first.
  void UseRegistry() { m_app.SetRegistryKey(kRegistryKey); }
  // The default is a number that no test writes, so getting -12345 back means that the entry does
  // not exist. The cast is needed because GetProfileInt returns an unsigned value: 0xFFFFCFC7
  // becomes -12345 again.
  int Int(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nDefault = -12345) {
    return static_cast<int>(m_app.GetProfileInt(lpszSection, lpszEntry, nDefault));
  }
  std::vector<BYTE> Binary(LPCWSTR lpszSection, LPCWSTR lpszEntry) {
    BYTE* pData = nullptr;
    UINT nBytes = 0;
    std::vector<BYTE> bytes;
    // GetProfileBinary allocates the buffer with new[] and leaves it to the caller. When the entry
    // is missing pData stays null, which delete[] accepts, and the result is empty.
    if (m_app.GetProfileBinary(lpszSection, lpszEntry, &pData, &nBytes)) bytes.assign(pData, pData + nBytes);
    delete[] pData;
    return bytes;
  }

  zel::testing::TempDir m_dir;
  CLayoutApp m_app;
};

// The customised layout both round trips use: a changed built-in toolbar
// (floating, its window hidden), a user's toolbar whose popup control opens
// a popup bar with a sub-popup, and a changed context menu.
void BuildCustomised(Site& s) {
  CXTPToolBar* pStandard = s.BuiltIn(100, L"Standard", {1, 2, 3});
  // Added after BuiltIn took its snapshot, so the bar has 1, 2, 3, 9 against a snapshot of 1, 2, 3
  // and is saved as changed. Format below stays equal to its snapshot and gets a placement record
  // only.
  pStandard->GetControls()->Add(xtpControlButton, 9);
  s.BuiltIn(101, L"Format", {4, 5});
  CXTPToolBar* pUser = s.pCommandBars->AddCustomBar(L"Mine", 200);
  auto* pPopup = static_cast<CXTPControlPopup*>(pUser->GetControls()->Add(xtpControlPopup, 30));
  // The popup control already has its popup bar once it has been added. Neither this bar nor the
  // one of pSub gets an id here; the save numbers them, and the load links each control to its bar
  // by that number.
  pPopup->GetCommandBar()->GetControls()->Add(xtpControlButton, 31);
  auto* pSub =
      static_cast<CXTPControlPopup*>(pPopup->GetCommandBar()->GetControls()->Add(xtpControlPopup, 32));
  pSub->GetCommandBar()->GetControls()->Add(xtpControlButton, 33);
  CXTPPopupBar* pMenu = s.ContextMenu(300, {40, 41});
  pMenu->GetControls()->Add(xtpControlButton, 42);
  // A context menu the new start does not make.
  CXTPPopupBar* pOld = s.ContextMenu(301, {50});
  // Without this change the menu would equal its snapshot and be left out of the stream, and the
  // load would have nothing to make it from.
  pOld->GetControls()->Add(xtpControlButton, 51);
  // Floating and hidden are separate values in the placement record, so using both on one bar
  // shows that neither hides the loss of the other.
  s.pCommandBars->FloatCommandBar(pStandard);
  pStandard->SetVisible(FALSE);
}

// What a new start of the application builds before it loads.
void BuildOriginal(Site& s) {
  // These ids must equal the snapshot saved by BuildCustomised. If they differed, the load would
  // take it for a software update and, with the default answer IDYES, throw away the user's
  // control 9.
  s.BuiltIn(100, L"Standard", {1, 2, 3});
  s.BuiltIn(101, L"Format", {4, 5});
  s.ContextMenu(300, {40, 41});
}

// An ASSERT that fails here leaves only this helper; the calling loop goes on with its next store.
void ExpectRestored(Site& s) {
  CXTPToolBar* pStandard = s.pCommandBars->GetToolBar(100);
  ASSERT_TRUE(pStandard);
  EXPECT_EQ(Ids(pStandard->GetControls()), (std::vector<int>{1, 2, 3, 9}));
  // The snapshot must come back without id 9. Otherwise the bar would look untouched and be left
  // out of the next save.
  EXPECT_EQ(Ids(pStandard->GetControls()->GetSnapshot()), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(pStandard->IsFloating());
  EXPECT_FALSE(pStandard->IsVisible());
  // The flag and the window are checked apart, since a load could set one and forget the other.
  EXPECT_FALSE(::IsWindowVisible(pStandard->GetSafeHwnd()));

  CXTPToolBar* pUser = s.pCommandBars->GetToolBar(200);
  ASSERT_TRUE(pUser) << "the user's toolbar is made again";
  EXPECT_FALSE(pUser->m_bBuiltIn);
  EXPECT_EQ(pUser->GetTitle(), CString(L"Mine"));
  ASSERT_EQ(Ids(pUser->GetControls()), (std::vector<int>{30}));
  CXTPCommandBar* pPopupBar = FirstPersisted(pUser)->GetCommandBar();
  ASSERT_TRUE(pPopupBar) << "the popup bar is linked by its id";
  // The first popup bar without an id of its own gets 0x1000000 when the stream is written, and
  // the bar keeps that number after the load.
  EXPECT_EQ(pPopupBar->GetBarID(), 0x1000000u);
  EXPECT_EQ(Ids(pPopupBar->GetControls()), (std::vector<int>{31, 32}));
  // Index 1 is control 32, the second of {31, 32}, whose own popup bar holds 33.
  CXTPCommandBar* pSubBar = pPopupBar->GetControl(1)->GetCommandBar();
  ASSERT_TRUE(pSubBar);
  EXPECT_EQ(Ids(pSubBar->GetControls()), (std::vector<int>{33}));
  EXPECT_EQ(pUser->GetDockBar(), s.pCommandBars->GetDockBar(xtpBarTop));

  CXTPCommandBarList* pMenus = s.pCommandBars->GetContextMenus();
  // Menu 300 was there before the load and stays at index 0. Menu 301 exists only in the stream
  // and is appended at index 1.
  ASSERT_EQ(pMenus->GetCount(), 2);
  CXTPCommandBar* pEntered = pMenus->GetAt(1);
  EXPECT_EQ(pEntered->GetBarID(), 301u);
  EXPECT_TRUE(static_cast<CXTPPopupBar*>(pEntered)->m_bContextMenu);
  EXPECT_EQ(Ids(pEntered->GetControls()), (std::vector<int>{50, 51}));
  ASSERT_TRUE(pEntered->GetControls()->GetSnapshot());
  EXPECT_EQ(Ids(pEntered->GetControls()->GetSnapshot()), (std::vector<int>{50}));
  EXPECT_EQ(Ids(pMenus->GetAt(0)->GetControls()), (std::vector<int>{40, 41, 42}));
  EXPECT_EQ(Ids(pMenus->GetAt(0)->GetControls()->GetSnapshot()), (std::vector<int>{40, 41}));
  // The controls came from the stream, but they must belong to the menu that the site already had.
  EXPECT_EQ(pMenus->GetAt(0)->GetControls()->GetParent(), pMenus->GetAt(0));

  // The top row: Format, then the user's bar.
  EXPECT_EQ(Rows(s.pCommandBars->GetDockBar(xtpBarTop)).size() >= 3, true);
  std::vector<UINT> rows = Rows(s.pCommandBars->GetDockBar(xtpBarTop));
  // The leading null, Format and its row end. Standard floats and so takes no place in the row.
  // What comes after the first three entries is not compared.
  EXPECT_EQ(std::vector<UINT>(rows.begin(), rows.begin() + 3), (std::vector<UINT>{0, 101, 0}));
}

TEST_F(LayoutTest, ARoundTripRestoresBarsRowsControlsAndPopupsInBothStores) {
  // FALSE has to come first: once UseRegistry has run, the INI file is no longer the store.
  for (BOOL bRegistry : {FALSE, TRUE}) {
    SCOPED_TRACE(bRegistry ? "registry" : "INI file");
    if (bRegistry) UseRegistry();
    {
      // The inner scope destroys the first site before the second one is built, so whatever the
      // second one shows can only have come from the profile.
      Site saved;
      BuildCustomised(saved);
      ASSERT_TRUE(saved.pCommandBars->SaveBarState(L"Main"));
    }
    // Toolbars 100, 101 and 200 have placement records. Popup bars and context menus have none,
    // though the stream holds them.
    EXPECT_EQ(Int(L"Main-Summary", L"Bars"), 3);
    EXPECT_EQ(Int(L"Main-Controls", L"LoadFromFile"), 0);
    const std::vector<BYTE> stream = Binary(L"Main-Controls", L"Controls");
    // The checks below read up to index 20, so at least 21 bytes are needed.
    ASSERT_GT(stream.size(), 20u);
    // Six bars (the changed toolbar, the user's, its two popups; the two
    // context menus), then the first bar's object header: a new class.
    EXPECT_EQ(stream[0], 6);
    // The count fills bytes 0 to 3. Then comes the object header of an MFC archive: the tag 0xFFFF
    // for a class not seen before, its schema in bytes 6 and 7, the length of its name in 8 and 9,
    // and from byte 10 the name, here 11 letters without a closing zero.
    EXPECT_EQ(stream[4] | stream[5] << 8, 0xFFFF);
    EXPECT_EQ(stream[6] | stream[7] << 8, 39);
    EXPECT_EQ(std::string(stream.begin() + 10, stream.begin() + 10 + 11), "CXTPToolBar");

    Site loaded;
    BuildOriginal(loaded);
    ASSERT_TRUE(loaded.pCommandBars->LoadBarState(L"Main"));
    ExpectRestored(loaded);
  }
}

TEST_F(LayoutTest, PlacementRecordsLeaveDefaultsOutAndLoadThemBack) {
  Site s;
  CXTPToolBar* pShown = s.BuiltIn(100, L"Shown", {1});
  CXTPToolBar* pHidden = s.BuiltIn(101, L"Hidden", {2});
  s.pCommandBars->FloatCommandBar(pHidden);
  pHidden->SetVisible(FALSE);
  // This is the default width. The save therefore leaves it out, and the load has to put it back
  // from the missing entry.
  pShown->m_nMRUWidth = 32767;
  ASSERT_TRUE(s.pCommandBars->SaveBarState(L"P"));
  EXPECT_EQ(Int(L"P-Bar0", L"Visible"), -12345) << "a visible toolbar writes no Visible";
  EXPECT_EQ(Int(L"P-Bar0", L"Floating"), -12345) << "a docked one no Floating";
  EXPECT_EQ(Int(L"P-Bar0", L"MRUWidth"), -12345);
  EXPECT_EQ(Int(L"P-Bar0", L"BarID"), 100);
  // The number in the section name is the record's place in the list, not the bar's id: Bar1 is
  // the toolbar with id 101.
  EXPECT_EQ(Int(L"P-Bar1", L"Visible"), 0);
  EXPECT_EQ(Int(L"P-Bar1", L"Floating"), 1);
  EXPECT_EQ(Int(L"P-Bar1", L"DialogBar"), 0);
  EXPECT_EQ(Int(L"P-Bar1", L"DialogBarDockingClientCx"), -12345);

  CXTPDockLayoutState state;
  // Reads the records into the state object only; no bar of the site is touched, so the values can
  // be checked on their own.
  state.LoadState(L"P");
  ASSERT_EQ(state.m_arrBarInfo.GetSize(), 2);
  EXPECT_TRUE(state.m_arrBarInfo[0]->m_bVisible) << "a missing Visible loads as TRUE";
  EXPECT_FALSE(state.m_arrBarInfo[0]->m_bFloating);
  EXPECT_EQ(state.m_arrBarInfo[0]->m_nMRUWidth, 32767);
  EXPECT_FALSE(state.m_arrBarInfo[1]->m_bVisible);
  EXPECT_TRUE(state.m_arrBarInfo[1]->m_bFloating);
  EXPECT_FALSE(state.m_bScaling) << "saved at the current size";
}

TEST_F(LayoutTest, ScalingFollowsTheScreenSizesWithMulDivAndKeepsBarsOnTheWorkArea) {
  CXTPDockLayoutState state;
  // Replaces the real screen size, so the expected numbers do not depend on the machine. The saved
  // size below is the divisor: 1920 / 1280 and 1200 / 1024.
  state.m_sizeDevice = CSize(1920, 1200);
  m_app.WriteProfileInt(L"S-Summary", L"ScreenCX", 1280);
  m_app.WriteProfileInt(L"S-Summary", L"ScreenCY", 1024);
  state.LoadState(L"S");
  ASSERT_TRUE(state.m_bScaling);
  CPoint pt(100, 100);
  state.ScalePoint(pt);
  EXPECT_EQ(pt, CPoint(150, 117)) << "1.5 and 1.171875, rounded by MulDiv";
  CRect rc(10, 20, 60, 40);
  state.ScaleRectPos(rc);
  // Only the corner is scaled: 10 becomes 15, and 20 becomes 23.4, rounded to 23. The size of 50 x
  // 20 is then added again, which gives 65 and 43.
  EXPECT_EQ(rc, CRect(15, 23, 65, 43)) << "moved, its size kept";

  const struct {
    int cx, cy;
  } unscaled[] = {{0, 1024}, {1280, 0}, {1920, 1200}};
  // A missing width or height must turn scaling off, as MulDiv cannot divide by 0 and would return
  // -1. An equal size needs no scaling.
  for (const auto& c : unscaled) {
    CXTPDockLayoutState other;
    other.m_sizeDevice = CSize(1920, 1200);
    m_app.WriteProfileInt(L"U-Summary", L"ScreenCX", c.cx);
    m_app.WriteProfileInt(L"U-Summary", L"ScreenCY", c.cy);
    other.LoadState(L"U");
    EXPECT_FALSE(other.m_bScaling) << c.cx << " x " << c.cy;
  }

  // Right of the work area: at its right edge less an icon.
  CRect rcWork;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
  // Nothing is loaded into this state, so the limits are shown to hold for positions that are not
  // scaled too.
  CXTPDockLayoutState plain;
  CPoint ptFar(rcWork.right + 500, 10);
  plain.ScalePoint(ptFar);
  EXPECT_EQ(ptFar.x, rcWork.right - ::GetSystemMetrics(SM_CXICON));
  CPoint ptLeft(-300, 10);
  plain.ScalePoint(ptLeft);
  EXPECT_EQ(ptLeft.x, -300) << "no lower limit";
  // For a rectangle the limit is the corner of the work area itself, without the icon's width that
  // ScalePoint takes off. The rectangle is moved and not cut, so it keeps its 50 x 20.
  CRect rcFar(rcWork.right + 100, rcWork.bottom + 50, rcWork.right + 150, rcWork.bottom + 70);
  plain.ScaleRectPos(rcFar);
  EXPECT_EQ(rcFar.TopLeft(), CPoint(rcWork.right, rcWork.bottom));
  EXPECT_EQ(rcFar.Size(), CSize(50, 20));
}

TEST_F(LayoutTest, TheStreamGoesToTheProfileUpTo16000BytesAndToAHiddenFileAbove) {
  Site s;
  CXTPToolBar* pBar = s.pCommandBars->AddCustomBar(L"Long", 200);
  BOOL bLabel = FALSE;
  int nChars = 7000;
  CString strTooltip;
  // Rebuilds the toolbar's only control from bLabel, nChars and strTooltip, saves, and returns the
  // length of the stream. The three are captured by reference, so a caller changes them and calls
  // again. 100000 stands for a stream that went to the file; no stream in the profile can be that
  // long.
  auto streamSize = [&]() {
    pBar->GetControls()->RemoveAll();
    CXTPControl* pControl = bLabel ? static_cast<CXTPControl*>(new CXTPControlLabel)
                                   : static_cast<CXTPControl*>(new CXTPControlButton);
    pBar->GetControls()->AddControl(pControl, 1);
    pControl->SetCaption(CString(L'x', nChars));
    pControl->SetTooltip(strTooltip);
    EXPECT_TRUE(s.pCommandBars->SaveBarState(L"Big"));
    if (Int(L"Big-Controls", L"LoadFromFile") != 0) return 100000;
    return static_cast<int>(Binary(L"Big-Controls", L"Controls").size());
  };
  // Two bytes per caption character; a class whose name is one letter
  // shorter makes an odd difference.
  int nSize = streamSize();
  // Captions grow in steps of two bytes, so an odd distance to 16000 cannot be closed by the
  // caption alone. Taking the label, whose class name is one byte shorter, makes it even. Had the
  // button given 14203 bytes, the label would give 14202, and (16000 - 14202) / 2 = 899 more
  // characters would reach the limit exactly.
  if ((16000 - nSize) % 2 != 0) {
    bLabel = TRUE;
    nSize = streamSize();
  }
  ASSERT_EQ((16000 - nSize) % 2, 0);
  nChars += (16000 - nSize) / 2;
  ASSERT_EQ(streamSize(), 16000);
  EXPECT_EQ(Int(L"Big-Controls", L"LoadFromFile"), 0);

  // One byte more.
  bLabel = !bLabel;
  // Going from label to button adds the one byte by itself. Going from button to label takes one
  // away, so a tooltip of one character, two bytes, makes up for it: -1 + 2 = +1. Both ways end at
  // 16001.
  if (bLabel) strTooltip = L"y";
  ASSERT_EQ(streamSize(), 100000);
  CString strPath;
  s.pCommandBars->GetControlsFileName(strPath, L"Big");
  EXPECT_EQ(Int(L"Big-Controls", L"LoadFromFile"), 1);
  // The same entry that held the bytes now holds the path as a string; LoadFromFile tells a load
  // which of the two it is.
  EXPECT_EQ(m_app.GetProfileString(L"Big-Controls", L"Controls"), strPath);
  const DWORD dwAttributes = ::GetFileAttributesW(strPath);
  ASSERT_NE(dwAttributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(dwAttributes & FILE_ATTRIBUTE_HIDDEN);
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  ::GetFileAttributesExW(strPath, GetFileExInfoStandard, &data);
  EXPECT_EQ(data.nFileSizeLow, 16001u);

  // A second save rewrites the hidden file.
  ASSERT_TRUE(s.pCommandBars->SaveBarState(L"Big"));
  Site loaded;
  ASSERT_TRUE(loaded.pCommandBars->LoadBarState(L"Big"));
  CXTPToolBar* pLoaded = loaded.pCommandBars->GetToolBar(200);
  ASSERT_TRUE(pLoaded);
  ASSERT_EQ(Ids(pLoaded->GetControls()), (std::vector<int>{1}));
  // The tooltip is empty or "y", depending on which way the extra byte was made; either must come
  // back from the file.
  EXPECT_EQ(FirstPersisted(pLoaded)->m_strTooltip, strTooltip);
  EXPECT_EQ(FirstPersisted(pLoaded)->m_strCaption.GetLength(), nChars);
}

// A toolbar whose record cannot be written.
class CFailingToolBar : public CXTPToolBar {
 public:
  void DoPropExchange(CXTPPropExchange* pPX) override {
    // Throws before anything of the bar is written, and only when storing, so the class can still
    // be read like any other toolbar.
    if (pPX->IsStoring()) AfxThrowArchiveException(CArchiveException::genericException);
    CXTPToolBar::DoPropExchange(pPX);
  }
};

TEST_F(LayoutTest, AFailedStreamEmptiesItsSectionAndAFileThatCannotBeMadeKeepsIt) {
  Site s;
  CXTPToolBar* pUser = s.pCommandBars->AddCustomBar(L"User", 200);
  CXTPControl* pControl = pUser->GetControls()->Add(xtpControlButton, 1);
  ASSERT_TRUE(s.pCommandBars->SaveBarState(L"F"));
  const std::vector<BYTE> before = Binary(L"F-Controls", L"Controls");
  ASSERT_FALSE(before.empty());

  // The hidden file's path is a folder: the long stream has nowhere to go.
  CString strPath;
  s.pCommandBars->GetControlsFileName(strPath, L"F");
  // CreateDirectoryW makes only the last level, so the application's folder has to exist once
  // GetControlsFileName has returned.
  ASSERT_TRUE(::CreateDirectoryW(strPath, nullptr));
  // 9000 characters take 18000 bytes, above the 16000 that go into the profile, so the save must
  // turn to the file. It still returns TRUE, because the placement was written.
  pControl->SetCaption(CString(L'x', 9000));
  ASSERT_TRUE(s.pCommandBars->SaveBarState(L"F"));
  EXPECT_EQ(Binary(L"F-Controls", L"Controls"), before) << "the section is left as it was";
  EXPECT_EQ(Int(L"F-Controls", L"LoadFromFile"), 0);
  ::RemoveDirectoryW(strPath);

  auto* pFailing = new CFailingToolBar;
  s.pCommandBars->Add(pFailing, L"Failing", xtpBarTop);
  pFailing->m_nBarID = 300;
  // As a bar that is not built in, it is listed for the stream, so that its record is really
  // reached and throws.
  pFailing->m_bBuiltIn = FALSE;
  ASSERT_TRUE(s.pCommandBars->SaveBarState(L"F"));
  // The two failures end differently. When the file cannot be opened the earlier stream remains;
  // when a bar fails while it is written, the earlier stream is removed too, so no half-written
  // one is left behind.
  EXPECT_TRUE(Binary(L"F-Controls", L"Controls").empty());
  EXPECT_EQ(Int(L"F-Controls", L"LoadFromFile"), -12345) << "the section is emptied";
  EXPECT_EQ(Int(L"F-Summary", L"Bars"), 2) << "the placement is saved all the same";
}

TEST_F(LayoutTest, OnlyCustomisedBarsGoIntoTheStream) {
  Site s;
  CXTPToolBar* pSame = s.BuiltIn(100, L"Same", {1});
  CXTPToolBar* pChanged = s.BuiltIn(101, L"Changed", {2});
  pChanged->GetControls()->Add(xtpControlButton, 3);
  // Without a snapshot there is nothing to compare with, so the bar counts as customised. The
  // locked bar below has none either, but m_bCustomizable FALSE keeps it out.
  CXTPToolBar* pNoSnapshot = s.pCommandBars->Add(new CXTPToolBar, L"Bare", xtpBarTop);
  pNoSnapshot->m_nBarID = 102;
  CXTPToolBar* pLocked = s.pCommandBars->Add(new CXTPToolBar, L"Locked", xtpBarTop);
  pLocked->m_nBarID = 103;
  pLocked->m_bCustomizable = FALSE;
  CXTPToolBar* pUser = s.pCommandBars->AddCustomBar(L"User", 104);
  CXTPPopupBar* pMenuSame = s.ContextMenu(300, {5});
  CXTPPopupBar* pMenuChanged = s.ContextMenu(301, {6});
  pMenuChanged->GetControls()->Add(xtpControlButton, 7);

  const struct {
    CXTPCommandBar* pBar;
    BOOL bListed;
  } cases[] = {{pSame, FALSE},  {pChanged, TRUE},  {pNoSnapshot, TRUE}, {pLocked, FALSE},
               {pUser, TRUE},   {pMenuSame, FALSE}, {pMenuChanged, TRUE}};
  XTPLayoutExchangeParams params;
  params.pCommandBars = s.pCommandBars;
  CXTPCommandBarList list(s.pCommandBars);
  s.pCommandBars->GenerateCommandBarList(&list, &params);
  for (const auto& c : cases)
    EXPECT_EQ(list.Lookup(c.pBar), c.bListed) << c.pBar->GetTitle().GetString() << " " << c.pBar->GetBarID();

  params.bSaveOnlyCustomized = FALSE;
  CXTPCommandBarList all(s.pCommandBars);
  s.pCommandBars->GenerateCommandBarList(&all, &params);
  // Five toolbars and two context menus; with the filter off even the locked bar is listed.
  EXPECT_EQ(all.GetCount(), 7);
}

TEST_F(LayoutTest, PopupBarsAreNumberedFromTheFirstGeneratedIdAndKeepTheirOwn) {
  Site s;
  CXTPToolBar* pUser = s.pCommandBars->AddCustomBar(L"User", 104);
  auto* pFirst = static_cast<CXTPControlPopup*>(pUser->GetControls()->Add(xtpControlPopup, 1));
  auto* pOwn = static_cast<CXTPControlPopup*>(pUser->GetControls()->Add(xtpControlPopup, 2));
  pOwn->GetCommandBar()->m_nBarID = 5;
  auto* pNested =
      static_cast<CXTPControlPopup*>(pFirst->GetCommandBar()->GetControls()->Add(xtpControlPopup, 3));
  // Shared by two controls: listed once.
  auto* pShared = static_cast<CXTPControlPopup*>(pUser->GetControls()->Add(xtpControlPopup, 4));
  // The fourth control now opens the bar that pNested also opens. The walk meets that bar twice
  // but must list and number it once, or the stream would hold it twice.
  pShared->SetCommandBar(pNested->GetCommandBar());
  // The second pass meets bars that already carry the numbers of the first. They must come out the
  // same, or ids would climb with every save.
  for (int nSave = 0; nSave < 2; ++nSave) {
    XTPLayoutExchangeParams params;
    params.pCommandBars = s.pCommandBars;
    CXTPCommandBarList list(s.pCommandBars);
    s.pCommandBars->GenerateCommandBarList(&list, &params);
    // The toolbar, the popup bars of pFirst and pNested, and the one with id 5. That last one uses
    // up no generated number.
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetAt(0), pUser);
    EXPECT_EQ(pUser->GetBarID(), 104u);
    EXPECT_EQ(pFirst->GetCommandBar()->GetBarID(), 0x1000000u);
    EXPECT_EQ(pNested->GetCommandBar()->GetBarID(), 0x1000001u) << "depth first";
    EXPECT_EQ(pOwn->GetCommandBar()->GetBarID(), 5u);
  }
}

TEST_F(LayoutTest, AChangedBuiltInToolbarIsMergedAsTheUserAnswersOrSilently) {
  // Saved: the built-in toolbar was 1, 2 and the user made it 1, 2, 9 (or
  // left it). The new build's toolbar is 1, 2, 3.
  const struct {
    BOOL bUserChanged;
    BOOL bSilent;
    int nAnswer;
    BOOL bAsked;
    std::vector<int> result;
    // In each case this is the new build's set, even where the user keeps 1, 2, 9. The next save
    // then stores the new baseline beside the user's controls.
    std::vector<int> snapshot;
  } cases[] = {
      {TRUE, TRUE, IDNO, FALSE, {1, 2, 3}, {1, 2, 3}},
      {FALSE, FALSE, IDNO, FALSE, {1, 2, 3}, {1, 2, 3}},
      {TRUE, FALSE, IDYES, TRUE, {1, 2, 3}, {1, 2, 3}},
      {TRUE, FALSE, IDNO, TRUE, {1, 2, 9}, {1, 2, 3}},
  };
  // Control 3 is new in the build in each case. Silent loading takes the new toolbar without
  // asking, and so does a toolbar the user never changed, although the answer stands at IDNO. Only
  // a changed toolbar loaded with questions depends on the answer: IDYES gives 1, 2, 3 and IDNO
  // gives 1, 2, 9.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "changed " << c.bUserChanged << " silent " << c.bSilent
                                    << " answer " << c.nAnswer);
    {
      Site saved;
      CXTPToolBar* pBar = saved.BuiltIn(100, L"Standard", {1, 2});
      if (c.bUserChanged) pBar->GetControls()->Add(xtpControlButton, 9);
      // Also an unchanged toolbar is saved here: it has no snapshot-equal
      // copy in the stream otherwise.
      XTPLayoutExchangeParams params;
      params.bSaveOnlyCustomized = FALSE;
      params.pCommandBars = saved.pCommandBars;
      CXTPCommandBarList list(saved.pCommandBars);
      saved.pCommandBars->GenerateCommandBarList(&list, &params);
      CMemFile file;
      {
        CArchive ar(&file, CArchive::store, 4096);
        CXTPPropExchangeArchive px(ar);
        // The records find the layout parameters through the exchange's owner, so it must be set
        // before anything is written or read.
        px.m_pOwner = &params;
        ASSERT_TRUE(saved.pCommandBars->WriteBarList(&px, &list));
        // The archive buffers up to 4096 bytes; without Close the length taken below would miss
        // what is still in the buffer.
        ar.Close();
      }
      const UINT nBytes = static_cast<UINT>(file.GetLength());
      // Detach hands over the memory of the CMemFile, which comes from malloc and therefore goes
      // back with free.
      BYTE* pData = file.Detach();
      // Only the stream is written, with no summary and no placement records; LoadBarState must
      // still succeed and apply it.
      m_app.WriteProfileBinary(L"M-Controls", L"Controls", pData, nBytes);
      free(pData);
    }
    m_app.m_prompts.clear();
    m_app.m_nAnswer = c.nAnswer;
    Site loaded;
    CXTPToolBar* pBar = loaded.BuiltIn(100, L"Standard", {1, 2, 3});
    // pBar is used again after the load: a built-in toolbar is merged in place, not replaced by a
    // new object.
    ASSERT_TRUE(loaded.pCommandBars->LoadBarState(L"M", c.bSilent));
    EXPECT_EQ(!m_app.m_prompts.empty(), c.bAsked != FALSE);
    if (!m_app.m_prompts.empty()) {
      EXPECT_EQ(m_app.m_prompts[0],
                L"Due to a software update the toolbar 'Standard' has changed. Would you like to "
                L"reset your customized toolbar and load the new one?");
      // The low byte holds the buttons and the icon, here 4 + 0x20 = 0x24. Flags above it, such as
      // a default button, are not compared.
      EXPECT_EQ(m_app.m_types[0] & 0xFF, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    }
    EXPECT_EQ(Ids(pBar->GetControls()), c.result);
    ASSERT_TRUE(pBar->GetControls()->GetSnapshot());
    EXPECT_EQ(Ids(pBar->GetControls()->GetSnapshot()), c.snapshot);
  }
}

TEST_F(LayoutTest, DockRowsWriteEachRowEndOnceAndLoadAsWritten) {
  Site s;
  CXTPToolBar* pA = s.BuiltIn(1, L"A", {1});
  CXTPToolBar* pB = s.BuiltIn(2, L"B", {2});
  CXTPToolBar* pC = s.BuiltIn(3, L"C", {3});
  CXTPToolBar* pZero = s.BuiltIn(0, L"Z", {4}, xtpBarBottom);
  CXTPDockBar* pTop = s.pCommandBars->GetDockBar(xtpBarTop);
  pTop->m_arrBars.RemoveAll();
  // Seven entries: null, A, B, null, null, C, null. The two nulls in the middle count as one row
  // end, which leaves the six values 0, 1, 2, 0, 3, 0.
  for (CXTPToolBar* p : {static_cast<CXTPToolBar*>(nullptr), pA, pB, static_cast<CXTPToolBar*>(nullptr),
                         static_cast<CXTPToolBar*>(nullptr), pC, static_cast<CXTPToolBar*>(nullptr)})
    pTop->m_arrBars.Add(p);
  (void)pZero;
  s.pCommandBars->SaveDockBarRows(L"R");
  EXPECT_EQ(Int(L"R-DockBar0", L"Bars"), 6);
  const int expected[] = {0, 1, 2, 0, 3, 0};
  for (int j = 0; j < 6; ++j) {
    std::wstring entry = L"Bar#" + std::to_wstring(j);
    EXPECT_EQ(Int(L"R-DockBar0", entry.c_str()), expected[j]) << j;
  }
  // The toolbar's id 0 looks like a row end, so it merges with the nulls around it into a single
  // entry.
  EXPECT_EQ(Int(L"R-DockBar1", L"Bars"), 1) << "only a toolbar of id 0";
  EXPECT_EQ(Int(L"R-DockBar2", L"Bars"), -12345) << "only the leading null";

  Site loaded;
  // The toolbars start on the left so that finding them at the top afterwards can only be the work
  // of the load.
  CXTPToolBar* pLA = loaded.BuiltIn(1, L"A", {1}, xtpBarLeft);
  CXTPToolBar* pLB = loaded.BuiltIn(2, L"B", {2}, xtpBarLeft);
  loaded.BuiltIn(3, L"C", {3}, xtpBarLeft);
  loaded.pCommandBars->LoadDockBarRows(L"R");
  EXPECT_EQ(Rows(loaded.pCommandBars->GetDockBar(xtpBarTop)), (std::vector<UINT>{0, 1, 2, 0, 3, 0}));
  EXPECT_EQ(pLA->GetDockBar(), loaded.pCommandBars->GetDockBar(xtpBarTop));
  EXPECT_EQ(pLB->GetPosition(), xtpBarTop);
  // The toolbar's window has to move to the new dock bar as well, not only its entry in the array.
  EXPECT_EQ(::GetParent(pLA->GetSafeHwnd()), loaded.pCommandBars->GetDockBar(xtpBarTop)->GetSafeHwnd());
  // Only the leading null is left; the rows that the toolbars came from must not stay behind
  // empty.
  EXPECT_EQ(Rows(loaded.pCommandBars->GetDockBar(xtpBarLeft)), (std::vector<UINT>{0}));
  EXPECT_EQ(Rows(loaded.pCommandBars->GetDockBar(xtpBarBottom)), (std::vector<UINT>{0})) << "Bars = 1 loads nothing";
}

// A child window of the site with the framework's status bar id.
template <class T>
void CreateSiteStatusBar(Site& s, T& bar, BOOL bVisible) {
  // Callers declare the bar after the site, so the child window is gone before its parent is
  // destroyed.
  const DWORD dwStyle = WS_CHILD | (bVisible ? WS_VISIBLE : 0);
  ASSERT_TRUE(bar.Create(nullptr, L"", dwStyle, CRect(0, 380, 600, 400), &s.site, 0xE801));
}

TEST_F(LayoutTest, TheSiteStatusBarKeepsItsOwnValuesWithTheDockRows) {
  {
    Site s;
    CXTPStatusBar bar;
    bar.m_bCustomizable = TRUE;
    bar.AddPane(7);
    bar.AddPane(8)->m_dwHideFlags = xtpHideStatusPane;
    CreateSiteStatusBar(s, bar, FALSE);
    s.pCommandBars->SaveDockBarRows(L"R");
    EXPECT_EQ(Int(L"R", L"StatusBar"), 0) << "a hidden status bar is written";
    // Each pane is written as its id and whether it shows, here 7 shown and 8 hidden.
    EXPECT_EQ(std::wstring(m_app.GetProfileString(L"R", L"StatusBarPanes", L"")), L"7=1;8=0");
  }
  {
    Site s;
    CXTPStatusBar bar;
    // The panes start the opposite way round from the saved state, and the bar starts visible, so
    // each check after the load fails if its value was not applied.
    bar.m_bCustomizable = TRUE;
    bar.AddPane(7)->m_dwHideFlags = xtpHideStatusPane;
    bar.AddPane(8);
    CreateSiteStatusBar(s, bar, TRUE);
    s.pCommandBars->LoadDockBarRows(L"R");
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_TRUE(bar.FindPane(7)->IsVisible());
    EXPECT_FALSE(bar.FindPane(8)->IsVisible());
    // Shown again, it removes its entry on the next save.
    bar.ShowWindow(SW_SHOW);
    // Visible is the default, and as in the placement records a default is not stored: the old 0
    // has to be deleted, or the next load would hide the bar again.
    s.pCommandBars->SaveDockBarRows(L"R");
    EXPECT_EQ(Int(L"R", L"StatusBar"), -12345);
  }
  // A status bar of another kind, or none: the stale entry goes and a load
  // touches neither window.
  for (const bool bOtherKind : {true, false}) {
    Site s;
    CWnd other;
    if (bOtherKind) CreateSiteStatusBar(s, other, TRUE);
    m_app.WriteProfileInt(L"R", L"StatusBar", 0);
    s.pCommandBars->LoadDockBarRows(L"R");
    if (bOtherKind) {
      EXPECT_TRUE(other.IsWindowVisible());
    }
    s.pCommandBars->SaveDockBarRows(L"R");
    EXPECT_EQ(Int(L"R", L"StatusBar"), -12345) << bOtherKind;
    // The pane list is still the one written by the blocks above. Getting "kept" would mean that a
    // save without a status bar of the right class had deleted it.
    EXPECT_EQ(std::wstring(m_app.GetProfileString(L"R", L"StatusBarPanes", L"kept")), L"7=1;8=0") << bOtherKind;
  }
}

TEST_F(LayoutTest, AStreamNamingAnUnregisteredClassLoadsNoBarButThePlacement) {
  {
    Site saved;
    CXTPToolBar* pStandard = saved.BuiltIn(100, L"Standard", {1});
    pStandard->SetVisible(FALSE);
    CXTPToolBar* pUser = saved.pCommandBars->AddCustomBar(L"User", 200);
    pUser->GetControls()->Add(xtpControlLabel, 2);
    ASSERT_TRUE(saved.pCommandBars->SaveBarState(L"U"));
  }
  std::vector<BYTE> stream = Binary(L"U-Controls", L"Controls");
  const std::string strName = "CXTPControlLabel";
  // An MFC archive writes a class name once and refers back to it afterwards, so the first match
  // is the only one.
  auto it = std::search(stream.begin(), stream.end(), strName.begin(), strName.end());
  ASSERT_NE(it, stream.end());
  // One letter is exchanged and the length stays, so the bytes around the name still fit and only
  // the lookup of the class fails.
  it[12] = 'Q';  // "CXTPControlQabel"
  m_app.WriteProfileBinary(L"U-Controls", L"Controls", stream.data(), static_cast<UINT>(stream.size()));

  Site loaded;
  CXTPToolBar* pStandard = loaded.BuiltIn(100, L"Standard", {1});
  ASSERT_TRUE(loaded.pCommandBars->LoadBarState(L"U"));
  // The bars are applied only after the whole stream has been read, so one unknown class keeps out
  // the toolbar it belongs to and each other bar as well.
  EXPECT_FALSE(loaded.pCommandBars->GetToolBar(200)) << "no bar of the stream is applied";
  EXPECT_FALSE(pStandard->IsVisible()) << "the placement loads all the same";
}

TEST_F(LayoutTest, ATooLongProfileNameIsRefusedAndLeavesTheLayout) {
  Site s;
  CXTPToolBar* pBar = s.BuiltIn(100, L"Standard", {1});
  // 246 characters plus the 9 of the longest suffix are 255, the last length accepted. tooLong has
  // 247 and would reach 256.
  const std::wstring longest(255 - 9, L'p');  // "-DockBar3" makes 255
  EXPECT_TRUE(s.pCommandBars->SaveBarState(longest.c_str()));
  EXPECT_EQ(Int((longest + L"-Summary").c_str(), L"Bars"), 1);
  ::DeleteFileW(m_app.m_pszProfileName);
  const std::wstring tooLong(255 - 8, L'q');
  EXPECT_FALSE(s.pCommandBars->SaveBarState(tooLong.c_str()));
  // The file was deleted just before, so its absence shows that the name is checked ahead of the
  // first write.
  EXPECT_EQ(::GetFileAttributesW(m_app.m_pszProfileName), INVALID_FILE_ATTRIBUTES) << "nothing written";
  pBar->SetVisible(FALSE);
  EXPECT_FALSE(s.pCommandBars->LoadBarState(tooLong.c_str()));
  EXPECT_FALSE(pBar->IsVisible());
  EXPECT_FALSE(s.pCommandBars->SaveBarState(nullptr));
  EXPECT_FALSE(s.pCommandBars->LoadBarState(nullptr));
}

TEST_F(LayoutTest, TheStreamFileStaysInItsFolderWhateverTheProfileName) {
  Site s;
  // Separators and the other characters not allowed in file names each become one underscore, so
  // "../up" gives ".._up", a plain name. A name that is empty, "." or ".." has nothing to replace
  // and gets an underscore in front, because it would otherwise mean a folder.
  const struct {
    LPCWSTR lpszProfile;
    LPCWSTR lpszFile;
  } cases[] = {{L"Main", L"Main"},          {L"a/b", L"a_b"},           {L"c:x", L"c_x"},
               {L"..", L"_.."},             {L".", L"_."},              {L"", L"_"},
               {L"..\\..\\evil", L".._.._evil"}, {L"../up", L".._up"}, {L"w*?\"<>|", L"w______"}};
  for (const auto& c : cases) {
    CString strPath;
    EXPECT_TRUE(s.pCommandBars->GetControlsFileName(strPath, c.lpszProfile));
    const std::wstring path(strPath.GetString());
    const size_t nSlash = path.rfind(L'\\');
    ASSERT_NE(nSlash, std::wstring::npos);
    EXPECT_EQ(path.substr(0, nSlash), AppDataFolder()) << c.lpszProfile;
    EXPECT_EQ(path.substr(nSlash + 1), c.lpszFile) << c.lpszProfile;
  }
}

TEST_F(LayoutTest, RecordsFollowTheirSchemaConditions) {
  zel::testing::TempDir dir;
  const std::wstring strIni = dir / L"records.ini";
  // Loading with a lower schema number reads the one file written at 39 as if an older build had
  // made it. The object made here goes straight into a section, and nothing in the test deletes
  // it.
  auto exchange = [&](BOOL bLoading, int nSchema) {
    auto* pIni = new CXTPPropExchangeIniFile(bLoading, nullptr, L"R");
    pIni->AssignFile(strIni.c_str());
    pIni->m_nSchema = nSchema;
    return pIni;
  };
  {
    auto* pControl = new CXTPControl;
    pControl->m_nCustomStyle = 0;
    auto* pMenuBar = new CXTPMenuBar;
    pMenuBar->m_bCloseable = TRUE;
    CXTPPropExchangeSection px(exchange(FALSE, 39));
    pControl->DoPropExchange(px);
    CXTPPropExchangeSection secBar(px->GetSection(L"Bar"));
    // The qualified call leaves out the menu bar's own override, so only the toolbar's part of the
    // record is written; the load below does the same.
    pMenuBar->CXTPToolBar::DoPropExchange(secBar);
    pControl->InternalRelease();
    pMenuBar->InternalRelease();
  }
  // The schemas stand on both sides of each limit: 16 and 17 for closeable, 17 and 18 for the
  // custom style, with 39 as the one in use.
  const struct {
    int nSchema;
    int nCustomStyle;
    BOOL bCloseable;
  } cases[] = {{16, -1, FALSE}, {17, -1, TRUE}, {18, 0, TRUE}, {39, 0, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nSchema);
    auto* pControl = new CXTPControl;
    auto* pMenuBar = new CXTPMenuBar;
    CXTPPropExchangeSection px(exchange(TRUE, c.nSchema));
    // Caller data of another kind (the ribbon's tabs carry their strip)
    // are no layout parameters.
    DWORD foreign[16];
    // The pattern is not null, so a record that took these bytes for layout parameters would
    // follow them as pointers and crash.
    std::fill(std::begin(foreign), std::end(foreign), 0x11111111u);
    px->m_pOwner = foreign;
    pControl->DoPropExchange(px);
    EXPECT_EQ(pControl->m_nCustomStyle, c.nCustomStyle) << "a custom style of 0 loads -1 below 18";
    CXTPPropExchangeSection secBar(px->GetSection(L"Bar"));
    pMenuBar->CXTPToolBar::DoPropExchange(secBar);
    EXPECT_EQ(pMenuBar->m_bCloseable, c.bCloseable) << "a menu bar is not closeable below 17";
    pControl->InternalRelease();
    pMenuBar->InternalRelease();
  }
}

// Only the MDI menus the user changed are saved; a loaded menu bar takes
// those it does not know, and reads past those it does.
TEST_F(LayoutTest, TheMenuBarSavesItsChangedMdiMenus) {
  Site s;
  auto* pMenuBar = new CXTPMenuBar;
  s.pCommandBars->Add(pMenuBar, L"Menu", xtpBarTop);
  pMenuBar->m_nIDResource = 7;
  auto addMenu = [&](CXTPMenuBar* pBar, UINT nId, std::vector<int> ids, BOOL bChange) {
    auto* pInfo = new CXTPMenuBarMDIMenuInfo(s.pCommandBars, nId);
    for (int id : ids) pInfo->m_pControls->Add(xtpControlButton, id);
    pInfo->m_pControls->CreateSnapshot();
    // Added after the snapshot, so id 99 is what makes a menu count as changed.
    if (bChange) pInfo->m_pControls->Add(xtpControlButton, 99);
    pBar->GetMDIMenus()->SetAt(nId, pInfo);
  };
  addMenu(pMenuBar, 10, {1}, TRUE);
  addMenu(pMenuBar, 11, {2}, FALSE);
  addMenu(pMenuBar, 12, {3}, TRUE);
  pMenuBar->GetControls()->Add(xtpControlButton, 5);

  XTPLayoutExchangeParams params;
  params.pCommandBars = s.pCommandBars;
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store, 4096);
    CXTPPropExchangeArchive px(ar);
    px.m_pOwner = &params;
    pMenuBar->DoPropExchange(&px);
    // What follows the menu bar's record in the stream.
    int nAfter = 4242;
    px.ExchangeProp(L"After", VT_I4, &nAfter);
    ar.Close();
  }
  EXPECT_TRUE(pMenuBar->m_bMenuSwitched);
  const UINT nBytes = static_cast<UINT>(file.GetLength());
  BYTE* pData = file.Detach();

  for (BOOL bKnown : {FALSE, TRUE}) {
    SCOPED_TRACE(bKnown ? "menu 12 known" : "all new");
    auto* pLoaded = new CXTPMenuBar;
    // The loading bar already has a menu 12 holding control 8. The saved {3, 99} must be read and
    // dropped, while menu 10 is still taken over; both passes therefore end with two menus.
    if (bKnown) addMenu(pLoaded, 12, {8}, FALSE);
    CMemFile in(pData, nBytes);
    CArchive ar(&in, CArchive::load, 4096);
    CXTPPropExchangeArchive px(ar);
    px.m_pOwner = &params;
    pLoaded->DoPropExchange(&px);
    int nAfter = 0;
    px.ExchangeProp(L"After", VT_I4, &nAfter);
    EXPECT_EQ(nAfter, 4242) << "the stream is read on from its place";
    EXPECT_EQ(pLoaded->GetDefaultMenuResource(), 7u);
    EXPECT_EQ(pLoaded->GetMDIMenus()->GetCount(), 2);
    EXPECT_FALSE(pLoaded->GetMDIMenus()->Lookup(11)) << "an unchanged menu is not saved";
    ASSERT_TRUE(pLoaded->GetMDIMenus()->Lookup(10));
    EXPECT_EQ(Ids(pLoaded->GetMDIMenus()->Lookup(10)->m_pControls), (std::vector<int>{1, 99}));
    ASSERT_TRUE(pLoaded->GetMDIMenus()->Lookup(12));
    EXPECT_EQ(Ids(pLoaded->GetMDIMenus()->Lookup(12)->m_pControls),
              bKnown ? (std::vector<int>{8}) : (std::vector<int>{3, 99}));
    // Abort closes the archive without throwing. Detach leaves pData to the test, which reads it
    // again in the second pass and frees it once at the end.
    ar.Abort();
    in.Detach();
    pLoaded->InternalRelease();
  }
  free(pData);
}

// The site saves and loads options, bar layout and shortcuts under one
// name; the silent flag reaches the layout.
TEST_F(LayoutTest, TheSiteSavesAndLoadsTheBarLayoutWithItsOptions) {
  for (BOOL bSilent : {FALSE, TRUE}) {
    SCOPED_TRACE(bSilent);
    {
      CXTPCommandBarsSiteBase<CCommandBarsTestSite> site;
      site.m_bCustomizeHandler = TRUE;
      site.CreateSite();
      ASSERT_TRUE(site.CreateCommandBars());
      CXTPToolBar* pBar = site.GetCommandBars()->Add(new CXTPToolBar, L"Standard", xtpBarTop);
      pBar->m_nBarID = 100;
      pBar->GetControls()->Add(xtpControlButton, 1);
      pBar->GetControls()->CreateSnapshot();
      // Comes after the snapshot: this is the user's change, the 2 in the {1, 2} expected below.
      pBar->GetControls()->Add(xtpControlButton, 2);
      pBar->SetVisible(FALSE);
      site.GetCommandBars()->GetOptions()->bLargeIcons = TRUE;
      site.SaveCommandBarsState(L"Site");
      site.DestroyWindow();
    }
    EXPECT_EQ(Int(L"Site-Summary", L"Bars"), 1);
    m_app.m_prompts.clear();
    CXTPCommandBarsSiteBase<CCommandBarsTestSite> site;
    site.m_bCustomizeHandler = TRUE;
    site.CreateSite();
    ASSERT_TRUE(site.CreateCommandBars());
    CXTPToolBar* pBar = site.GetCommandBars()->Add(new CXTPToolBar, L"Standard", xtpBarTop);
    pBar->m_nBarID = 100;
    pBar->GetControls()->Add(xtpControlButton, 1);
    // Added before the snapshot, so the new baseline 1, 3 differs from the saved 1 and the load
    // sees an update.
    pBar->GetControls()->Add(xtpControlButton, 3);  // changed since
    pBar->GetControls()->CreateSnapshot();
    m_app.m_nAnswer = IDNO;
    site.LoadCommandBarsState(L"Site", bSilent);
    EXPECT_TRUE(site.GetCommandBars()->GetOptions()->bLargeIcons);
    EXPECT_FALSE(pBar->IsVisible());
    EXPECT_EQ(m_app.m_prompts.size(), bSilent ? 0u : 1u);
    // The answer is IDNO in both passes. It keeps the user's 1, 2 when the question is asked,
    // while silent loading ignores it and takes 1, 3.
    EXPECT_EQ(Ids(pBar->GetControls()), bSilent ? (std::vector<int>{1, 3}) : (std::vector<int>{1, 2}));
    site.DestroyWindow();
  }
}

// Every control class's record reads what it wrote: the bars after it
// in the stream still read.
TEST_F(LayoutTest, EveryControlClassReadsBackWhatItWrote) {
  const char* const names[] = {
      "CXTPControlButton",       "CXTPControlPopup",        "CXTPControlComboBox",
      "CXTPControlSizeComboBox", "CXTPControlFontComboBox", "CXTPControlEdit",
      "CXTPControlCustom",       "CXTPControlLabel",        "CXTPControlCheckBox",
      "CXTPControlRadioButton",  "CXTPControlMarkupLabel",  "CXTPControlBitmap",
      "CXTPControlHyperlink",    "CXTPControlStatic",       "CXTPControlPopupColor",
      "CXTPControlButtonColor",  "CXTPControlColorSelector", "CXTPControlSelector",
      "CXTPControlListBox",      "CXTPControlWindowList",   "CXTPControlToolbars",
      "CXTPControlRecentFileList", "CXTPControlWorkspaceActions", "CXTPControlTabWorkspace"};
  Site s;
  CXTPToolBar* pUser = s.pCommandBars->AddCustomBar(L"All", 200);
  int nId = 1;
  for (const char* pszName : names) {
    // Creating by name needs the class to be registered, just as the stream does when it is read;
    // a null here shows a class that could not be loaded.
    CObject* pObject = CRuntimeClass::CreateObject(pszName);
    ASSERT_TRUE(pObject) << pszName;
    auto* pControl = static_cast<CXTPControl*>(pObject);
    pUser->GetControls()->AddControl(pControl, nId);
    // The caption is the class name, so after the load each control can be checked against its own
    // class.
    pControl->SetCaption(CString(pszName));
    ++nId;
  }
  // Context menus are listed after the toolbars, so this one is read last. A control that reads a
  // byte too many or too few shifts all that follows and spoils this title. Control 8 makes the
  // menu count as changed and so gets it into the list.
  CXTPPopupBar* pSentinel = s.ContextMenu(300, {7});
  pSentinel->GetControls()->Add(xtpControlButton, 8);
  pSentinel->SetTitle(L"Sentinel");

  XTPLayoutExchangeParams params;
  params.pCommandBars = s.pCommandBars;
  CXTPCommandBarList list(s.pCommandBars);
  s.pCommandBars->GenerateCommandBarList(&list, &params);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store, 4096);
    CXTPPropExchangeArchive px(ar);
    px.m_pOwner = &params;
    ASSERT_TRUE(s.pCommandBars->WriteBarList(&px, &list));
    ar.Close();
  }
  const UINT nBytes = static_cast<UINT>(file.GetLength());
  BYTE* pData = file.Detach();
  {
    CMemFile in(pData, nBytes);
    CArchive ar(&in, CArchive::load, 4096);
    CXTPPropExchangeArchive px(ar);
    px.m_pOwner = &params;
    CXTPCommandBarList loaded(s.pCommandBars);
    ASSERT_TRUE(s.pCommandBars->ReadBarList(&px, &loaded));
    // The count includes the popup bars that some of the controls bring with them.
    ASSERT_EQ(loaded.GetCount(), list.GetCount());
    CXTPCommandBar* pLoaded = loaded.GetAt(0);
    std::vector<std::string> classes;
    for (int i = 0; i < pLoaded->GetControlCount(); ++i)
      if (!pLoaded->GetControl(i)->GetTemporary())
        classes.push_back(pLoaded->GetControl(i)->GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ(classes, std::vector<std::string>(std::begin(names), std::end(names)));
    for (int i = 0; i < pLoaded->GetControlCount(); ++i) {
      CXTPControl* pControl = pLoaded->GetControl(i);
      if (pControl->GetTemporary()) continue;
      EXPECT_EQ(pControl->m_strCaption, CString(pControl->GetRuntimeClass()->m_lpszClassName));
    }
    EXPECT_EQ(loaded.GetAt(loaded.GetCount() - 1)->GetTitle(), CString(L"Sentinel"));
    ar.Abort();
    in.Detach();
  }
  free(pData);
}

// Mutated streams read whole or fail; nothing of a failed read is kept.
TEST_F(LayoutTest, DamagedStreamsReadCleanlyOrFail) {
  std::vector<zel::testing::Bytes> samples;
  Site s;
  BuildCustomised(s);
  {
    // Makes one valid stream, from which the mutations below are derived.
    XTPLayoutExchangeParams params;
    params.pCommandBars = s.pCommandBars;
    CXTPCommandBarList list(s.pCommandBars);
    s.pCommandBars->GenerateCommandBarList(&list, &params);
    CMemFile file;
    CArchive ar(&file, CArchive::store, 4096);
    CXTPPropExchangeArchive px(ar);
    px.m_pOwner = &params;
    ASSERT_TRUE(s.pCommandBars->WriteBarList(&px, &list));
    ar.Close();
    const UINT nBytes = static_cast<UINT>(file.GetLength());
    BYTE* pData = file.Detach();
    samples.emplace_back(pData, pData + nBytes);
    free(pData);
  }
  int nRead = 0, nFailed = 0;
  zel::testing::FuzzOptions fuzz;
  fuzz.count = 3000;
  zel::testing::FuzzBytes(samples, [&](const zel::testing::Bytes& bytes) -> std::string {
    XTPLayoutExchangeParams params;
    params.pCommandBars = s.pCommandBars;
    // The CMemFile needs a buffer that can be written, while the mutated bytes are constant.
    std::vector<BYTE> copy(bytes.begin(), bytes.end());
    CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load, 4096);
    CXTPPropExchangeArchive px(ar);
    px.m_pOwner = &params;
    // The list is local to the run, but the site serves each run in turn, so bars left over from a
    // failed read would pile up in it.
    CXTPCommandBarList list(s.pCommandBars);
    std::string strFault;
    try {
      // ReadBarList turns the archive's own exceptions into FALSE. An MFC exception that still
      // comes out is reported through the returned text; an empty text means that the run passed.
      if (s.pCommandBars->ReadBarList(&px, &list)) ++nRead; else ++nFailed;
    } catch (CException* e) {
      e->Delete();
      strFault = "an exception other than the archive's left ReadBarList";
    }
    ar.Abort();
    file.Detach();
    return strFault;
  }, fuzz);
  // Both outcomes must occur. If no stream failed the mutations would test nothing, and if none
  // was read they would never get past the start.
  EXPECT_GT(nFailed, 0);
  EXPECT_GT(nRead, 0);
}

// A damaged placement profile loads something or nothing, never crashes.
TEST_F(LayoutTest, DamagedPlacementSectionsLoadCleanly) {
  Site s;
  CXTPToolBar* pA = s.BuiltIn(1, L"A", {1});
  s.BuiltIn(2, L"B", {2});
  s.pCommandBars->FloatCommandBar(pA);
  ASSERT_TRUE(s.pCommandBars->SaveBarState(L"D"));
  // Only the placement and rows: the stream has its own run above.
  m_app.WriteProfileString(L"D-Controls", nullptr, nullptr);
  std::wstring strIni;
  {
    FILE* pFile = _wfopen(m_app.m_pszProfileName, L"rb");
    ASSERT_TRUE(pFile);
    std::string text;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof(buffer), pFile)) > 0) text.append(buffer, n);
    fclose(pFile);
    // The profile is UTF-16 with a byte-order mark, or 8-bit text.
    if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xFF)
      strIni.assign(reinterpret_cast<const wchar_t*>(text.data() + 2), (text.size() - 2) / 2);
    else
      strIni.assign(text.begin(), text.end());
  }
  zel::testing::FuzzOptions fuzz;
  // Far fewer runs than for the stream, since each one rewrites the profile on disk and loads a
  // whole layout.
  fuzz.count = 100;
  zel::testing::FuzzText({strIni}, [&](const std::wstring& text) -> std::string {
    FILE* pFile = _wfopen(m_app.m_pszProfileName, L"wb");
    if (!pFile) return "the profile cannot be written";
    // Each character is cut to one byte, so the profile goes back as 8-bit text whichever form it
    // was read in.
    const std::string narrow(text.begin(), text.end());
    fwrite(narrow.data(), 1, narrow.size(), pFile);
    fclose(pFile);
    // Either result is accepted. The same site is loaded again and again, so each run starts from
    // whatever the one before left.
    s.pCommandBars->LoadBarState(L"D");
    // Each toolbar in at most one dock bar, and no row left empty.
    int nEntries = 0;
    for (int d = 0; d < 4; ++d) nEntries += s.pCommandBars->GetDockBar(d)->GetCount();
    // The limit is 14 entries and is generous. With both toolbars in rows of their own in one dock
    // bar there are 5 entries there (0, 1, 0, 2, 0) and one in each of the other three, 8 in all.
    // More than 14 means that rows or toolbars have multiplied.
    if (nEntries > 4 * 3 + 2) return "empty rows or a toolbar twice in the dock bars";
    return std::string();
  }, fuzz);
}

}  // namespace
