// The list box control with a real list box window on a toolbar of a site
// that records 0x1003 and 0x1004: lines between the minimum and maximum,
// re-parenting, the "first n items" run of multiple selection, the keys it
// leaves to the bar, execution on release, copies, the exchange and a
// robustness run over damaged stored records.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "mfc/win/BarLayout.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlListBox.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControlPopupColor.h"
#include "xtp/commandbars/XTPControlSelector.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/tests/StoreBytes.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"

namespace {

constexpr int kId = 650;

class ListBoxControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(bed.pBar->GetSafeHwnd(), nullptr);
    list = new CXTPControlListBox;
    bed.pBar->GetControls()->AddControl(list, kId);
    bed.site.AddCommandHandler(kId);
    bed.site.onMessage = [this](const CCommandBarsTestSite::Message& m) {
      if (m.message == XTPWM_CONTROLNOTIFY && m.lParam)
        codes.push_back(static_cast<int>(reinterpret_cast<NMXTPCONTROL*>(m.lParam)->hdr.code));
    };
  }
  void TearDown() override { bed.site.onMessage = nullptr; }
  void AddItems(int nCount) {
    for (int i = 0; i < nCount; ++i) Window()->AddString((L"Item " + std::to_wstring(i)).c_str());
  }
  CXTPControlListBoxCtrl* Window() const { return list->GetListCtrl(); }
  void Place() {
    CClientDC dc(bed.pBar);
    list->SetRect(CRect(CPoint(4, 2), list->GetSize(&dc)));
  }
  // The mouse over item nIndex of the window.
  void HoverItem(int nIndex) {
    RECT rc;
    Window()->SendMessage(LB_GETITEMRECT, nIndex, reinterpret_cast<LPARAM>(&rc));
    Window()->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rc.left + 3, rc.top + 2));
  }
  std::vector<int> Selected() const {
    std::vector<int> items;
    for (int i = 0; i < Window()->GetCount(); ++i)
      if (Window()->GetSel(i) > 0) items.push_back(i);
    return items;
  }

  CCommandBarsTestBed bed;
  CXTPControlListBox* list = nullptr;  // held by the bar
  std::vector<int> codes;
};

TEST_F(ListBoxControlTest, LinesLieBetweenTheMinimumAndTheMaximum) {
  CClientDC dc(bed.pBar);
  list->GetSize(&dc);  // takes the paint manager's font
  const int nItemHeight = Window()->GetItemHeight(0);
  ASSERT_GT(nItemHeight, 0);
  const struct { int nItems, nLines; } cases[] = {{3, 3}, {20, 12}, {0, 1}, {12, 12}, {1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nItems);
    Window()->ResetContent();
    AddItems(c.nItems);
    EXPECT_EQ(list->GetSize(&dc), CSize(100, c.nLines * nItemHeight));
  }
  list->SetLinesMinMax(2, 4);
  Window()->ResetContent();
  EXPECT_EQ(list->GetSize(&dc).cy, 2 * nItemHeight);
}

TEST_F(ListBoxControlTest, TheWindowBecomesAChildOfTheBarAndFollowsTheControl) {
  CXTPControlListBox loose;
  HWND hLoose = loose.GetListCtrl()->GetSafeHwnd();
  ASSERT_NE(hLoose, nullptr);
  // A popup with a vertical scroll bar that tells its parent; the list box
  // drops the scroll bar while nothing needs it.
  const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongW(hLoose, GWL_STYLE));
  EXPECT_EQ(dwStyle & (WS_POPUP | WS_CHILD | WS_CLIPCHILDREN | LBS_NOTIFY | LBS_MULTIPLESEL),
            DWORD(WS_POPUP | WS_CLIPCHILDREN | LBS_NOTIFY));
  for (int i = 0; i < 40; ++i) loose.GetListCtrl()->AddString(L"line");
  ::SetWindowPos(hLoose, nullptr, 0, 0, 100, 60, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  EXPECT_TRUE(::GetWindowLongW(hLoose, GWL_STYLE) & WS_VSCROLL);
  EXPECT_EQ(::GetParent(hLoose), nullptr);

  HWND hWnd = Window()->GetSafeHwnd();
  EXPECT_EQ(::GetParent(hWnd), bed.pBar->GetSafeHwnd());
  EXPECT_TRUE(::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD);
  EXPECT_FALSE(::GetWindowLongW(hWnd, GWL_STYLE) & WS_POPUP);
  AddItems(3);
  Place();
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  ::MapWindowPoints(nullptr, bed.pBar->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc), 2);
  EXPECT_EQ(rc, list->GetRect());
  EXPECT_TRUE(::IsWindowVisible(hWnd));
  list->SetHideFlags(xtpHideGeneric);
  list->SetRect(CRect(4, 2, 50, 30));
  EXPECT_FALSE(::IsWindowVisible(hWnd));
  list->SetEnabled(FALSE);
  list->OnEnabledChanged();
  EXPECT_FALSE(::IsWindowEnabled(hWnd));
}

TEST_F(ListBoxControlTest, MultipleSelectionRunsFromTheFirstItemToTheHoveredOne) {
  list->SetMultiplSel(TRUE);
  EXPECT_TRUE(::GetWindowLongW(Window()->GetSafeHwnd(), GWL_STYLE) & LBS_MULTIPLESEL);
  AddItems(8);
  Place();
  codes.clear();
  HoverItem(4);
  EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(codes, (std::vector<int>{XTP_LBN_SELCHANGE}));
  HoverItem(1);
  EXPECT_EQ(Selected(), (std::vector<int>{0, 1}));
  HoverItem(0);
  EXPECT_EQ(Selected(), (std::vector<int>{0}));
  // A layout clears the selection and asks the site to refresh first.
  HoverItem(6);
  codes.clear();
  list->OnBeforeLayout(LM_HORZDOCK);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(codes, (std::vector<int>{XTP_LBN_POPUP}));
}

TEST(ListBoxInPopupTest, OpeningAsksTheSiteForItemsBeforeThePopupShows) {
  CCommandBarsTestBed bed;
  auto* pPopup = static_cast<CXTPControlPopup*>(bed.pBar->GetControls()->Add(xtpControlPopup, 651));
  pPopup->SetRect(CRect(4, 2, 40, 24));
  auto* pList = new CXTPControlListBox;
  pPopup->GetCommandBar()->GetControls()->AddControl(pList, kId);
  std::vector<BOOL> shownWhenAsked;
  bed.site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
    if (m.message != XTPWM_CONTROLNOTIFY || !m.lParam) return;
    if (reinterpret_cast<NMXTPCONTROL*>(m.lParam)->hdr.code != XTP_LBN_POPUP) return;
    shownWhenAsked.push_back(::IsWindowVisible(pPopup->GetCommandBar()->GetSafeHwnd()));
    // The site fills the list now.
    pList->GetListCtrl()->ResetContent();
    for (LPCWSTR item : {L"First", L"Second"}) pList->GetListCtrl()->AddString(item);
  };
  ASSERT_TRUE(bed.pBar->SetOpenPopup(pPopup->GetIndex(), FALSE));
  ASSERT_FALSE(shownWhenAsked.empty());
  EXPECT_FALSE(shownWhenAsked[0]);
  HWND hList = pList->GetListCtrl()->GetSafeHwnd();
  EXPECT_EQ(::GetParent(hList), pPopup->GetCommandBar()->GetSafeHwnd());
  EXPECT_TRUE(::IsWindowVisible(hList));
  EXPECT_EQ(pList->GetRect().Height(), 2 * pList->GetListCtrl()->GetItemHeight(0));
  bed.pBar->SetOpenPopup(-1, FALSE);
  bed.site.onMessage = nullptr;
}

TEST_F(ListBoxControlTest, SingleSelectionFollowsTheMouseAndALayoutClearsIt) {
  AddItems(5);
  Place();
  HoverItem(3);
  EXPECT_EQ(Window()->GetCurSel(), 3);
  list->OnBeforeLayout(LM_HORZDOCK);
  EXPECT_EQ(Window()->GetCurSel(), -1);
}

TEST_F(ListBoxControlTest, KeysGoToTheListButEnterTabAndEscapeStayWithTheBar) {
  AddItems(5);
  Place();
  for (UINT nKey : {VK_RETURN, VK_TAB, VK_ESCAPE})
    EXPECT_EQ(list->OnHookKeyDown(nKey, 0), 0) << nKey;
  codes.clear();
  Window()->SetCurSel(1);
  EXPECT_EQ(list->OnHookKeyDown(VK_DOWN, 0), 1);
  EXPECT_EQ(Window()->GetCurSel(), 2);
  EXPECT_EQ(codes, (std::vector<int>{XTP_LBN_SELCHANGE}));
  // A key the list does nothing with is still handled, silently.
  codes.clear();
  EXPECT_EQ(list->OnHookKeyDown(VK_F9, 0), 1);
  EXPECT_TRUE(codes.empty());
  // By keyboard the control executes; by mouse the window's release does.
  list->OnClick(TRUE);
  EXPECT_EQ(bed.site.m_commandCalls[kId], 1);
  list->OnClick(FALSE, CPoint(5, 5));
  EXPECT_EQ(bed.site.m_commandCalls[kId], 1);
  Window()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(bed.site.m_commandCalls[kId], 2);
}

TEST_F(ListBoxControlTest, ScrollingLeavesRedrawingOn) {
  AddItems(20);
  Place();
  ASSERT_EQ(Window()->GetTopIndex(), 0);
  Window()->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(Window()->GetTopIndex(), 1);
  // Redrawing is back on (switched off, a window loses its visible style).
  EXPECT_TRUE(::IsWindowVisible(Window()->GetSafeHwnd()));
}

TEST_F(ListBoxControlTest, TheMouseLockIsHeldExactlyWhileSelected) {
  CXTPMouseManager* pMouse = XTPMouseManager();
  const int nBefore = pMouse->m_nLock;
  list->OnSetSelected(1);
  EXPECT_EQ(pMouse->m_nLock, nBefore + 1);
  list->OnSetSelected(2);
  EXPECT_EQ(pMouse->m_nLock, nBefore + 1);
  list->OnSetSelected(0);
  EXPECT_EQ(pMouse->m_nLock, nBefore);
  list->OnSetSelected(0);
  EXPECT_EQ(pMouse->m_nLock, nBefore);
}

TEST_F(ListBoxControlTest, CopyTakesTheItemsAndTheSettings) {
  AddItems(4);
  list->SetWidth(140);
  list->SetLinesMinMax(2, 6);
  list->SetMultiplSel(TRUE);  // the window is new and empty
  EXPECT_EQ(Window()->GetCount(), 0);
  AddItems(3);
  CXTPControl* pClone = list->Clone();
  auto* pCopy = dynamic_cast<CXTPControlListBox*>(pClone);
  ASSERT_NE(pCopy, nullptr);
  EXPECT_EQ(pCopy->GetWidth(), 140);
  EXPECT_TRUE(pCopy->GetMultiplSel());
  EXPECT_EQ(pCopy->m_nListBoxLinesMin, 2);
  EXPECT_EQ(pCopy->m_nListBoxLinesMax, 6);
  ASSERT_EQ(pCopy->GetListCtrl()->GetCount(), 3);
  CString strItem;
  pCopy->GetListCtrl()->GetText(2, strItem);
  EXPECT_EQ(strItem, L"Item 2");
  EXPECT_NE(pCopy->GetListCtrl()->GetSafeHwnd(), Window()->GetSafeHwnd());
  pClone->InternalRelease();
}

// The control's record through the archive exchange.
zel::testing::Bytes Store(CXTPControl* pControl) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    CXTPPropExchangeArchive px(ar);
    px.m_nSchema = 39;
    pControl->DoPropExchange(&px);
  }
  return zel::testing::FileBytes(file);
}

void Load(CXTPControl* pControl, const zel::testing::Bytes& bytes) {
  CMemFile file;
  if (!bytes.empty()) file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  CXTPPropExchangeArchive px(ar);
  px.m_nSchema = 39;
  pControl->DoPropExchange(&px);
}

TEST_F(ListBoxControlTest, TheExchangeRestoresTheItemsInOrder) {
  list->SetMultiplSel(TRUE);
  list->SetWidth(120);
  list->SetLinesMinMax(3, 7);
  for (LPCWSTR item : {L"Zeta", L"Alpha", L"Mu"}) Window()->AddString(item);
  CXTPControlListBox loaded;
  Load(&loaded, Store(list));
  EXPECT_EQ(loaded.GetWidth(), 120);
  EXPECT_TRUE(loaded.GetMultiplSel());
  EXPECT_TRUE(::GetWindowLongW(loaded.GetListCtrl()->GetSafeHwnd(), GWL_STYLE) & LBS_MULTIPLESEL);
  EXPECT_EQ(loaded.m_nListBoxLinesMin, 3);
  EXPECT_EQ(loaded.m_nListBoxLinesMax, 7);
  std::vector<std::wstring> items;
  for (int i = 0; i < loaded.GetListCtrl()->GetCount(); ++i) {
    CString s;
    loaded.GetListCtrl()->GetText(i, s);
    items.push_back(static_cast<LPCWSTR>(s));
  }
  EXPECT_EQ(items, (std::vector<std::wstring>{L"Zeta", L"Alpha", L"Mu"}));
}

// Damaged stored records of the pickers load without crashing or hanging:
// a short stream raises the archive's exception, anything else loads.
TEST(PickerRecordsRobustnessTest, DamagedRecordsLoadOrRaiseTheArchiveException) {
  CXTPControlListBox listSample;
  for (LPCWSTR item : {L"One", L"Two", L"Three"}) listSample.GetListCtrl()->AddString(item);
  CXTPControlSelector selectorSample;
  CXTPControlButtonColor colorSample;
  colorSample.SetColor(RGB(1, 2, 3));
  const std::vector<zel::testing::Bytes> samples = {Store(&listSample), Store(&selectorSample),
                                                    Store(&colorSample)};
  zel::testing::FuzzOptions options;
  // Each list box load makes a new window: the count keeps the run short.
  options.count = 1500;
  CXTPControlListBox list;
  CXTPControlSelector selector;
  CXTPControlButtonColor color;
  zel::testing::FuzzBytes(
      samples,
      [&](const zel::testing::Bytes& bytes) -> std::string {
        for (int nKind = 0; nKind < 3; ++nKind) {
          CXTPControl* pTarget = nKind == 0   ? static_cast<CXTPControl*>(&list)
                                 : nKind == 1 ? static_cast<CXTPControl*>(&selector)
                                              : static_cast<CXTPControl*>(&color);
          if (nKind == 0) list.GetListCtrl()->ResetContent();
          const int nCause = zel::testing::ArchiveCause([&] { Load(pTarget, bytes); });
          if (nCause == -2) return "a framework exception other than the archive's";
          if (nKind == 0 && list.GetListCtrl()->GetCount() > static_cast<int>(bytes.size()))
            return "more items than the stream can hold";
        }
        return {};
      },
      options);
}

}  // namespace

namespace {

xtp_testing::Exchange ListBoxExchange(CXTPControlListBox* pControl) {
  return [pControl](CXTPPropExchange* pPX) {
    pPX->ExchangeSchema();
    pControl->DoPropExchange(pPX);
  };
}

std::vector<std::wstring> ListBoxItems(CXTPControlListBox& control) {
  std::vector<std::wstring> items;
  for (int i = 0; i < control.GetListCtrl()->GetCount(); ++i) {
    CString s;
    control.GetListCtrl()->GetText(i, s);
    items.push_back(static_cast<LPCWSTR>(s));
  }
  return items;
}

// A text store leaves empty items out: a damaged count is bounded by the
// items the store holds, as a list of objects is, rather than making that
// many empty items.
TEST(ListBoxStoresTest, TextStoresBoundADamagedItemCount) {
  CXTPControlListBox saved;
  for (LPCWSTR item : {L"Zeta", L"", L"Mu", L""}) saved.GetListCtrl()->AddString(item);
  const std::vector<std::wstring> items = ListBoxItems(saved);
  constexpr DWORD kTail = XTP_PROPEXCHANGE_MAX_SECTIONLESS_TAIL;
  const struct {
    DWORD nCount;
    size_t nItems;
  } cases[] = {
      {4, 4}, {2, 2}, {100000, 3}, {0x7FFFFFFF, 3}, {3 + kTail, 3 + kTail}, {4 + kTail, 3},
  };
  for (xtp_testing::Store store :
       {xtp_testing::Store::Ini, xtp_testing::Store::Registry, xtp_testing::Store::Xml}) {
    const std::string bytes = xtp_testing::SaveBytes(store, L"List", ListBoxExchange(&saved));
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << xtp_testing::StoreSuffix(store) << ", count " << c.nCount);
      const std::string damaged = xtp_testing::WithCount(store, bytes, 4, c.nCount);
      ASSERT_TRUE(c.nCount == 4 || damaged != bytes) << "no count in\n" << bytes;
      CXTPControlListBox loaded;
      xtp_testing::LoadBytes(store, L"List", damaged, ListBoxExchange(&loaded));
      std::vector<std::wstring> got = ListBoxItems(loaded);
      ASSERT_EQ(got.size(), c.nItems);
      got.resize(std::min(got.size(), items.size()));
      EXPECT_EQ(got, std::vector<std::wstring>(items.begin(), items.begin() + got.size()));
    }
  }
}

// Damaged INI files of the list box load without crashing or hanging, and
// make no more items than the numbers the file holds allow.
TEST(ListBoxStoresTest, LoadingDamagedIniItemsNeverCrashesOrHangs) {
  CXTPControlListBox saved;
  for (LPCWSTR item : {L"One", L"", L"Three"}) saved.GetListCtrl()->AddString(item);
  const std::string bytes = xtp_testing::SaveBytes(xtp_testing::Store::Ini, L"List", ListBoxExchange(&saved));
  zel::testing::FuzzOptions options;
  // Each input is a file written and read, into a new window: the count
  // keeps the run short.
  options.count = 300;
  zel::testing::FuzzText(
      {xtp_testing::detail::Wide(bytes)},
      [&](const std::wstring& text) -> std::string {
        CXTPControlListBox loaded;
        xtp_testing::LoadBytes(xtp_testing::Store::Ini, L"List",
                               xtp_testing::detail::Utf8(text.data(), text.size()),
                               ListBoxExchange(&loaded));
        const ULONGLONG nBound = static_cast<ULONGLONG>(xtp_testing::NumberLimit(text)) +
                                 XTP_PROPEXCHANGE_MAX_SECTIONLESS_TAIL;
        return static_cast<ULONGLONG>(loaded.GetListCtrl()->GetCount()) <= nBound
                   ? std::string()
                   : std::string("more items than the file numbers");
      },
      zel::testing::FromEnvironment(options));
}

}  // namespace
