// The combo box and its list without input: creation by name, the list's
// size, icons and items in exchanges, measuring, the customize floor, the
// edit windows' library choice and clipboard commands.
#include <algorithm>
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBarEditCtrl.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/tests/ComboBoxTesting.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/tests/StoreBytes.h"
#include "zel/testing/Clipboard.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TestImages.h"

namespace {

// An exchange that logs every value stored into it, sections included, and
// answers loads from a table of values.
class CRecordingExchange : public CXTPPropExchange {
 public:
  // The loading flag and the schema are base class members and so are set in the body. The log is
  // only borrowed: it has to outlive the exchange and every section made from it.
  CRecordingExchange(BOOL bLoading, int nSchema, std::vector<std::wstring>* pLog, std::wstring prefix = L"")
      : m_pLog(pLog), m_prefix(std::move(prefix)) {
    m_bLoading = bLoading;
    m_nSchema = nSchema;
  }
  // Storing turns the value into text and logs it under the prefixed name. Loading looks the same
  // name up in the table; a missing name returns FALSE and leaves the variable as it was, since
  // the default argument is ignored. The logged value is taken before the table's value is
  // written.
  BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vt, void* pvProp, const void*) override {
    std::wstring value;
    if (vt == VT_LPSTR) value = static_cast<LPCWSTR>(*static_cast<CString*>(pvProp));
    // A BOOL is a full int in Windows code, so both types are read through the same pointer type.
    // Values of other types are logged with an empty text.
    if (vt == VT_I4 || vt == VT_BOOL) value = std::to_wstring(*static_cast<int*>(pvProp));
    if (m_bLoading) {
      auto it = s_values.find(m_prefix + pszPropName);
      if (it == s_values.end()) return FALSE;
      if (vt == VT_LPSTR) *static_cast<CString*>(pvProp) = it->second.c_str();
      if (vt == VT_I4 || vt == VT_BOOL) *static_cast<int*>(pvProp) = std::stoi(it->second);
    }
    m_pLog->push_back(m_prefix + pszPropName + L"=" + value);
    return TRUE;
  }
  // A section is a new exchange with a longer prefix that writes to the same log, so the log keeps
  // the true order across sections. Under "Items" the property "Item0" is logged as "Items/Item0".
  CXTPPropExchange* GetSection(LPCTSTR pszSection) override {
    auto* p = new CRecordingExchange(m_bLoading, m_nSchema, m_pLog, m_prefix + pszSection + L"/");
    p->m_bIsSection = TRUE;
    return p;
  }
  void StoreCount(DWORD dwCount) override { m_pLog->push_back(m_prefix + L"Count=" + std::to_wstring(dwCount)); }
  // A missing count loads as 0, which gives an empty list and not an error.
  DWORD LoadCount() override {
    auto it = s_values.find(m_prefix + L"Count");
    return it == s_values.end() ? 0 : static_cast<DWORD>(std::stoul(it->second));
  }
  // Static, so that the sections made during an exchange read the same table. A test that fills it
  // has to clear it again.
  static inline std::map<std::wstring, std::wstring> s_values;

 private:
  std::vector<std::wstring>* m_pLog;
  std::wstring m_prefix;
};

// Writes each item as text, colon and item data, such as "a:7". An empty item without data becomes
// ":0", so it still shows in a comparison.
std::vector<std::wstring> Items(CXTPControlComboBoxList* pList) {
  std::vector<std::wstring> items;
  for (int i = 0; i < pList->GetCount(); ++i) {
    CString s;
    pList->GetText(i, s);
    items.push_back(static_cast<LPCWSTR>(s) + std::wstring(L":") + std::to_wstring(pList->GetItemData(i)));
  }
  return items;
}

TEST(ComboBoxTest, CreatedByNameWithItsListWindowAndDefaults) {
  CObject* pObject = CRuntimeClass::CreateObject("CXTPControlComboBox");
  auto* pCombo = dynamic_cast<CXTPControlComboBox*>(pObject);
  ASSERT_NE(pCombo, nullptr);
  EXPECT_EQ(pCombo->GetType(), xtpControlComboBox);
  EXPECT_EQ(pCombo->GetWidth(), 100);
  EXPECT_EQ(pCombo->GetDropDownItemCount(), 12);
  auto* pList = dynamic_cast<CXTPControlComboBoxList*>(pCombo->GetCommandBar());
  ASSERT_NE(pList, nullptr);
  // The list window is made together with the combo but stays hidden, so items can be added before
  // the list has ever been opened.
  EXPECT_NE(pList->GetSafeHwnd(), nullptr);
  EXPECT_FALSE(::IsWindowVisible(pList->GetSafeHwnd()));
  EXPECT_EQ(pList->GetPosition(), xtpBarListBox);
  // Command bar objects are reference counted: they are released and not deleted. The list belongs
  // to the combo, so pList must not be used after this.
  pCombo->InternalRelease();
  // Both names have to create an object of the popup bar class or one derived from it. A null
  // result fails the check with the name shown, and the cast below then skips the release.
  for (const char* name : {"CXTPControlComboBoxList", "CXTPControlComboBoxPopupBar"}) {
    CObject* p = CRuntimeClass::CreateObject(name);
    EXPECT_TRUE(p && p->IsKindOf(RUNTIME_CLASS(CXTPControlComboBoxPopupBar))) << name;
    if (auto* pBar = dynamic_cast<CXTPCommandBar*>(p)) pBar->InternalRelease();
  }
}

TEST(ComboBoxTest, TheDropDownStyleMakesAndRemovesTheEdit) {
  CComboBoxTestBed t(FALSE);
  EXPECT_EQ(t.combo->GetEditCtrl(), nullptr);
  t.combo->SetDropDown(TRUE);
  ASSERT_NE(t.combo->GetEditCtrl(), nullptr);
  // The rectangle is set before the edit's window is asked for, because it decides where that
  // window lies.
  t.combo->SetRect(CRect(10, 2, 160, 24));
  EXPECT_EQ(t.combo->GetEditCtrl()->m_pControl, t.combo);
  // The handle is kept so that the test can tell the window was really destroyed and not just
  // hidden.
  HWND hEdit = t.Edit();
  ASSERT_NE(hEdit, nullptr);
  EXPECT_EQ(::GetParent(hEdit), t.Bar()->GetSafeHwnd());
  t.combo->SetEditText(L"kept");
  t.combo->SetDropDown(FALSE);
  EXPECT_FALSE(::IsWindow(hEdit));
  // The edit window is gone by now, so this text comes from the combo itself.
  EXPECT_EQ(t.combo->GetEditText(), L"kept");
}

// Worked from the combo's rectangle 10, 2, 160, 24: the left edge is 10 + label + 4, the right
// edge 160 - button - 3, and 3 pixels go at the top and bottom. Label 40 and button 15 give 54 and
// 142; the icon moves the left edge by 16 + 2 to 72.
TEST(ComboBoxTest, TheEditCoversTheTextPartBetweenLabelAndButton) {
  const struct {
    int nLabel, nThumb, nIcon;
    CRect rc;
  } cases[] = {
      {0, 0, 0, CRect(14, 5, 157, 21)},     // never measured
      {40, 15, 0, CRect(54, 5, 142, 21)},
      {40, 15, 1, CRect(72, 5, 142, 21)},  // the 16-pixel edit icon and 2
  };
  for (const auto& c : cases) {
    CComboBoxTestBed t(TRUE);
    if (c.nIcon) {
      t.bed->pCommandBars->GetImageManager()->SetIcon(
          CXTPImageManagerImageHandle(zel::testing::MakeIcon(16, 16, [](int, int) {
            return zel::testing::Bgra{0, 0, 255, 255};
          }), FALSE),
          77);
      t.combo->SetEditIconId(77);
    }
    // The widths normally come from measuring. Writing them directly makes the expected rectangle
    // independent of the font, and they have to be in place before SetRect positions the edit.
    t.combo->m_nLabelWidth = c.nLabel;
    t.combo->m_nThumbWidth = c.nThumb;
    t.combo->OnRefresh();
    t.combo->SetRect(CRect(10, 2, 160, 24));
    CRect rc;
    ::GetWindowRect(t.Edit(), &rc);
    ::MapWindowPoints(nullptr, t.Bar()->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc), 2);
    // The rectangle was mapped from the screen to the bar's client area, the coordinates in which
    // the combo's own rectangle is given.
    EXPECT_EQ(rc, c.rc) << "label " << c.nLabel << " icon " << c.nIcon;
  }
}

// Measuring is not free of side effects: DrawControl called with FALSE returns the size and also
// stores the label and button widths in the combo. The edit's position and the smallest width in
// customize mode are worked out from these.
TEST(ComboBoxTest, MeasuringWritesLabelAndButtonAndSetsTheCustomizeFloor) {
  CComboBoxTestBed t(TRUE);
  t.combo->SetCaption(L"&Find");
  t.combo->SetComboStyle(1);
  CXTPPaintManager* pPaintManager = t.combo->GetPaintManager();
  CClientDC dc(t.Bar());
  CSize sz = pPaintManager->DrawControl(&dc, t.combo, FALSE);
  EXPECT_EQ(sz.cx, 100);
  EXPECT_GE(t.combo->GetThumbWidth(), 15);
  // The caption has to be measured in the font the paint manager uses. The old font goes back in
  // before the device context is released.
  CFont* pOld = dc.SelectObject(pPaintManager->GetRegularFont());
  const int nCaption = dc.GetTextExtent(L"Find").cx;
  dc.SelectObject(pOld);
  // The ampersand marks the access key and takes no width, so "&Find" is measured as "Find", with
  // 5 pixels after it.
  EXPECT_EQ(t.combo->GetLabelWidth(), nCaption + 5);
  EXPECT_TRUE(t.combo->IsResizable());
  // The floor is the label, 5 pixels and the button. A caption of 22 pixels with a button of 15
  // gives 27 + 5 + 15 = 47, below which no room for text would be left.
  EXPECT_EQ(t.combo->GetMinResizeWidth(), nCaption + 5 + 5 + t.combo->GetThumbWidth());
  // Without the labelled style a toolbar's combo hides its caption.
  t.combo->SetComboStyle(0);
  pPaintManager->DrawControl(&dc, t.combo, FALSE);
  EXPECT_EQ(t.combo->GetLabelWidth(), 0);
}

// The height is the number of rows times the row height plus 4 for the frame. Thirty items stop at
// the default of 12 rows and get a scroll bar; three items get three rows; an empty list still
// shows one. With rows of 16 pixels, 12 rows make 196.
TEST(ComboBoxTest, TheListIsAsHighAsItsRowsUpToTheDropDownCount) {
  const struct {
    int nItems, nRows;
    bool bScroll;
  } cases[] = {{30, 12, true}, {3, 3, false}, {0, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nItems << " items");
    CComboBoxTestBed t(FALSE);
    for (int i = 0; i < c.nItems; ++i) t.combo->AddString((L"Item " + std::to_wstring(i)).c_str());
    ASSERT_TRUE(t.Bar()->SetOpenPopup(t.combo->GetIndex(), FALSE));
    HWND hList = t.List()->GetSafeHwnd();
    CRect rc;
    ::GetWindowRect(hList, &rc);
    EXPECT_EQ(rc.Height(), c.nRows * t.List()->GetItemHeight() + 4);
    // The list is as wide as the whole combo, label included, and not just its text part.
    EXPECT_EQ(rc.Width(), t.combo->GetRect().Width());
    EXPECT_EQ((::GetWindowLongW(hList, GWL_STYLE) & WS_VSCROLL) != 0, c.bScroll);
    // An index of -1 closes the open popup. The list window is hidden but not destroyed, so its
    // items survive until the next opening.
    t.Bar()->SetOpenPopup(-1, FALSE);
    EXPECT_FALSE(::IsWindowVisible(hList));
    EXPECT_TRUE(::IsWindow(hList));
  }
}

TEST(ComboBoxTest, ListIconsFollowTheBaseIdAndSetTheRowHeight) {
  CComboBoxTestBed t(FALSE, {L"a", L"b", L"c", L"d"});
  CXTPImageManager* pImages = t.bed->pCommandBars->GetImageManager();
  // Four different colours, so that a single pixel tells which icon was drawn.
  const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 0, 255)};
  for (int i = 0; i < 4; ++i) {
    COLORREF clr = colours[i];
    pImages->SetIcon(CXTPImageManagerImageHandle(zel::testing::MakeIcon(16, 20, [clr](int, int) {
                       // The pixel structure takes blue first, the reverse of the RGB macro.
                       return zel::testing::Bgra{GetBValue(clr), GetGValue(clr), GetRValue(clr), 255};
                     }), FALSE),
                     static_cast<UINT>(100 + i));
  }
  CXTPControlComboBoxList* pList = t.List();
  pList->SetCommandBars(t.bed->pCommandBars);
  // Row n shows the icon with the base id plus n, so row 3 has to show icon 103.
  pList->m_nListIconId = 100;
  // The base id was written straight into the member, so the list box is made anew for its row
  // height to follow the icon. The old items went with the old window and are added again.
  pList->DestroyWindow();
  pList->CreateListBox();
  for (int i = 0; i < 4; ++i) pList->AddString(L"x");
  // The icon is 20 pixels high and the row adds 4 around it.
  EXPECT_EQ(pList->GetItemHeight(), 20 + 4);

  // The list is drawn here without having been opened, so the link to its combo is set by hand and
  // taken away again before the test bed goes.
  pList->m_pControlPopup = t.combo;
  // The bitmap is exactly one row high, as the draw request below describes a single row.
  zel::testing::DibTarget dib(100, 24);
  DRAWITEMSTRUCT dis = {};
  dis.CtlType = ODT_LISTBOX;
  dis.itemID = 3;
  dis.hDC = dib.dc();
  dis.rcItem = CRect(0, 0, 100, 24);
  pList->DrawItem(&dis);
  // The icon starts at x = 2 and is 16 wide, so x = 10 and y = 12 hit its middle.
  EXPECT_EQ(dib.Pixel(2 + 8, 12), RGB(255, 0, 255)) << "icon 103 at left + 2";
  // Red is the icon of row 0. A single red pixel would mean that the base id was used without
  // adding the row.
  EXPECT_EQ(dib.CountColor(CRect(0, 0, 100, 24), RGB(255, 0, 0)), 0);
  pList->m_pControlPopup = nullptr;
}

// The last n values of an exchange log: a class's own values follow the
// record of its base class.
std::vector<std::wstring> Tail(const std::vector<std::wstring>& log, size_t n) {
  // A log shorter than n is returned whole. The comparison in the test then fails and prints what
  // was logged, where stepping back past the beginning would be undefined.
  return n > log.size() ? log : std::vector<std::wstring>(log.end() - static_cast<std::ptrdiff_t>(n), log.end());
}

// Each item is stored as its text followed by its data, and both names carry the item's index. The
// order matters for archives, which have no names to find a value by.
TEST(ComboBoxTest, TheListExchangesItsItemsInOrderAndOldSchemasSkipItemData) {
  CComboBoxTestBed t(FALSE, {L"a", L"b"});
  t.List()->SetItemData(0, 7);
  std::vector<std::wstring> log;
  CRecordingExchange store(FALSE, 39, &log);
  t.List()->DoPropExchange(&store);
  EXPECT_EQ(Tail(log, 6), (std::vector<std::wstring>{L"ListIconId=-1", L"Items/Count=2",
                                                     L"Items/Item0=a", L"Items/ItemData0=7",
                                                     L"Items/Item1=b", L"Items/ItemData1=0"}));
  // The popup bar's record comes first.
  ASSERT_GT(log.size(), 7u);
  EXPECT_EQ(log.front(), L"Type=2");
  // The list's own six values end the log, so the seventh from the end is the last value of the
  // base class.
  EXPECT_EQ(log[log.size() - 7], L"ContextMenu=0");

  // The table holds only the items. Every other property is missing and keeps the value the new
  // list already has.
  CRecordingExchange::s_values = {{L"Items/Count", L"2"}, {L"Items/Item0", L"a"},
                                  {L"Items/ItemData0", L"7"}, {L"Items/Item1", L"b"},
                                  {L"Items/ItemData1", L"0"}};
  const struct {
    int nSchema;
    std::vector<std::wstring> items;
  } cases[] = {{39, {L"a:7", L"b:0"}}, {36, {L"a:0", L"b:0"}}};
  // Both schemas read the same table with 7 as the data of "a". Schema 36 does not ask for item
  // data, so it comes out as 0; asking anyway would throw an old archive out of step.
  for (const auto& c : cases) {
    CComboBoxTestBed empty(FALSE);
    std::vector<std::wstring> loadLog;
    CRecordingExchange load(TRUE, c.nSchema, &loadLog);
    empty.List()->DoPropExchange(&load);
    EXPECT_EQ(Items(empty.List()), c.items) << "schema " << c.nSchema;
  }
  // The table is static and would otherwise answer loads in later tests.
  CRecordingExchange::s_values.clear();
}

// The schema decides which values are exchanged: schema 39 has ten of the combo's own, schema 8
// only the first three. A new setting has to be tied to a newer schema, or archives written
// earlier would be read out of step.
TEST(ComboBoxTest, TheComboExchangesItsSettingsBySchema) {
  CComboBoxTestBed t(TRUE);
  t.combo->SetEditHint(L"hint");
  std::vector<std::wstring> log;
  CRecordingExchange store(FALSE, 39, &log);
  t.combo->DoPropExchange(&store);
  EXPECT_EQ(Tail(log, 10), (std::vector<std::wstring>{L"DropDown=1", L"Width=100", L"ComboStyle=0",
                                                      L"EditHint=hint", L"ShellAutoCompleteFlags=0",
                                                      L"AutoComplete=0", L"EditIconId=0",
                                                      L"DropDownItemCount=12", L"EditStyle=0",
                                                      L"TextLimit=0"}));
  // The popup control's record first; above schema 18 it carries "Width" too.
  ASSERT_GT(log.size(), 11u);
  EXPECT_EQ(log.front(), L"Type=5");
  EXPECT_EQ(log[log.size() - 11], L"CommandBarId=0");
  // Once from the popup control's record and once from the combo's own.
  EXPECT_EQ(std::count(log.begin(), log.end(), L"Width=100"), 2);
  log.clear();
  // The same combo is stored again as an old schema. The hint is set but has no place there and is
  // left out.
  CRecordingExchange old(FALSE, 8, &log);
  t.combo->DoPropExchange(&old);
  EXPECT_EQ(Tail(log, 5), (std::vector<std::wstring>{L"CommandBarId=0", L"Style=0", L"DropDown=1",
                                                     L"Width=100", L"ComboStyle=0"}));
}

TEST(ComboBoxTest, LoadingDamagedItemStreamsNeverCrashesOrHangs) {
  // A valid stream: the list's items through the archive exchange.
  auto save = []() {
    CComboBoxTestBed t(FALSE, {L"first", L"second"});
    CMemFile file;
    {
      // The inner scope ends the archive before the file is measured, because the archive buffers
      // its output and writes the rest when it is closed.
      CArchive ar(&file, CArchive::store);
      CXTPPropExchangeArchive px(ar);
      t.List()->DoPropExchange(&px);
    }
    zel::testing::Bytes bytes(static_cast<size_t>(file.GetLength()));
    // Writing left the file position at the end, so it goes back to the beginning before the bytes
    // are read.
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
  };
  CComboBoxTestBed bed(FALSE);
  zel::testing::FuzzOptions options;
  // The count is a default that the environment may override for longer runs.
  options.count = 10000;
  zel::testing::FuzzBytes({save()}, [&](const zel::testing::Bytes& bytes) {
    // One list serves all inputs, so the items of the previous input are removed before the new
    // ones are counted.
    bed.List()->ResetContent();
    // The file works directly on the input's memory without copying it. The cast is possible
    // because the archive only reads from it.
    CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    try {
      CArchive ar(&file, CArchive::load);
      CXTPPropExchangeArchive px(ar);
      bed.List()->DoPropExchange(&px);
    } catch (CException* e) {
      // MFC exceptions are thrown as pointers and have to be freed with Delete. The items read
      // before the exception stay in the list and are counted below.
      e->Delete();  // a damaged stream is refused by the archive
    }
    // The bound ties the items to the input: a stream of 40 bytes may give at most 42. A damaged
    // count that was believed blindly would go far beyond it.
    return bed.List()->GetCount() <= 2 + static_cast<int>(bytes.size()) ? std::string()
                                                                        : std::string("more items than bytes");
  }, zel::testing::FromEnvironment(options));
}

// --- The edit windows ----------------------------------------------------------------

HMODULE WINAPI RefuseLibraries(LPCWSTR) { return nullptr; }

// A null loader stands for the normal way of loading the rich edit library. The refusing loader
// acts like a system without it; the edit then falls back to the classic class and has to keep and
// return its text just the same.
TEST(CommandBarEditCtrlTest, TheRichEditIsUsedWhenPresentAndTheClassicEditOtherwise) {
  const struct {
    CXTPCommandBarEditCtrl::PFNLOADLIBRARY pfn;
    const wchar_t* cls;
  } cases[] = {{nullptr, L"RichEdit20W"}, {RefuseLibraries, L"Edit"}};
  for (const auto& c : cases) {
    // Set before the test bed is made, because the window class is chosen when the edit window is
    // created.
    CXTPCommandBarEditCtrl::SetLibraryLoader(c.pfn);
    CComboBoxTestBed t(TRUE);
    t.combo->SetEditText(L"text");
    wchar_t szClass[32] = {};
    ::GetClassNameW(t.Edit(), szClass, 32);
    // Window class names are not case sensitive, so neither is the comparison.
    EXPECT_EQ(lstrcmpiW(szClass, c.cls), 0) << szClass;
    EXPECT_EQ(t.combo->GetEditCtrl()->GetText(), L"text");
    EXPECT_EQ(::GetDlgCtrlID(t.Edit()), 0);
  }
  // The loader is static and would otherwise apply to every edit made by later tests.
  CXTPCommandBarEditCtrl::SetLibraryLoader(nullptr);
}

// Copy needs only a selection, cut a selection and a writable edit, paste a writable edit and text
// on the clipboard. The read-only row separates them: copy stays on while cut and paste go off.
TEST(CommandBarEditCtrlTest, ClipboardCommandsFollowSelectionReadOnlyAndTheClipboard) {
  CComboBoxTestBed t(TRUE);
  CXTPCommandBarEditCtrl* pEdit = t.combo->GetEditCtrl();
  const struct {
    const char* name;
    LPCTSTR text;
    BOOL bSelectAll, bReadOnly, bClipboardText;
    BOOL bCut, bCopy, bPaste;
  } cases[] = {
      {"empty", L"", FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
      {"empty, text on the clipboard", L"", FALSE, FALSE, TRUE, FALSE, FALSE, TRUE},
      {"selected", L"abc", TRUE, FALSE, TRUE, TRUE, TRUE, TRUE},
      {"read-only, selected", L"abc", TRUE, TRUE, TRUE, FALSE, TRUE, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.bClipboardText) {
      ASSERT_TRUE(zel::testing::PutClipboardText(L"clip"));
    } else if (::OpenClipboard(nullptr)) {
      ::EmptyClipboard();
      ::CloseClipboard();
    }
    pEdit->SetWindowText(c.text);
    // From 0 to -1 selects the whole text, from 0 to 0 nothing.
    pEdit->SetSel(0, c.bSelectAll ? -1 : 0);
    pEdit->SetReadOnly(c.bReadOnly);
    EXPECT_EQ(pEdit->IsCommandEnabled(XTP_ID_EDIT_CUT), c.bCut);
    EXPECT_EQ(pEdit->IsCommandEnabled(XTP_ID_EDIT_COPY), c.bCopy);
    EXPECT_EQ(pEdit->IsCommandEnabled(XTP_ID_EDIT_PASTE), c.bPaste);
    // The update route answers the same.
    struct CRecordUI : CCmdUI {
      // The start value -1 differs from both answers, so an Enable that was never called cannot
      // pass for FALSE.
      int nEnabled = -1;
      void Enable(BOOL bOn) override { nEnabled = bOn; }
    } record;
    record.m_nID = XTP_ID_EDIT_PASTE;
    // The result says that the edit knows the command, not that the command is enabled. It has to
    // be TRUE for a disabled paste too, as otherwise the request would be routed on and another
    // target could enable it.
    EXPECT_TRUE(pEdit->OnCmdMsg(XTP_ID_EDIT_PASTE, static_cast<int>(CN_UPDATE_COMMAND_UI), &record, nullptr));
    EXPECT_EQ(record.nEnabled, c.bPaste);
  }
  pEdit->SetReadOnly(FALSE);
  pEdit->SetWindowText(L"abc");
  pEdit->SetSel(0, -1);
  // The last case left "clip" on the clipboard, so reading "abc" afterwards shows that this
  // command really copied.
  pEdit->OnCommand(XTP_ID_EDIT_COPY, 0);
  EXPECT_EQ(zel::testing::ClipboardText(), L"abc");
}

}  // namespace

namespace {

// The clone has to be complete without sharing anything: a common list would let a change in one
// combo show up in the other and would be released twice.
TEST(ComboBoxTest, AClonedComboHasItsOwnListWithTheItemsAndTheSettings) {
  CComboBoxTestBed t(TRUE, {L"a", L"b"});
  t.List()->SetItemData(1, 9);
  t.combo->SetEditHint(L"hint");
  t.combo->SetAutoComplete(TRUE);
  t.combo->SetDropDownItemCount(5);
  t.combo->SetComboStyle(1);
  auto* pClone = dynamic_cast<CXTPControlComboBox*>(t.combo->Clone(FALSE));
  ASSERT_NE(pClone, nullptr);
  auto* pList = dynamic_cast<CXTPControlComboBoxList*>(pClone->GetCommandBar());
  ASSERT_NE(pList, nullptr);
  EXPECT_NE(pList, t.List());
  // The item data is copied with the texts; 9 on the second item shows it.
  EXPECT_EQ(Items(pList), (std::vector<std::wstring>{L"a:0", L"b:9"}));
  EXPECT_NE(pClone->GetEditCtrl(), nullptr);
  EXPECT_EQ(pClone->GetEditHint(), L"hint");
  EXPECT_TRUE(pClone->m_bAutoComplete);
  EXPECT_EQ(pClone->GetDropDownItemCount(), 5);
  EXPECT_EQ(pClone->m_comboStyle, 1);
  // Equality is asked of the finished clone, so a setting that Clone leaves out but IsEqual
  // compares would show here.
  EXPECT_TRUE(pClone->IsEqual(t.combo));
  // The clone was never added to a bar, so the test holds it and has to release it.
  pClone->InternalRelease();
}

TEST(ComboBoxTest, ARightToLeftManagerMakesTheListReadRightToLeftWithoutMirroring) {
  for (BOOL bRTL : {TRUE, FALSE}) {
    CComboBoxTestBed t(FALSE, {L"a"});
    // The direction is set before the list gets its manager and is opened, so that it is known
    // when the list's styles are worked out. The second round checks that none of these styles is
    // set for a left-to-right manager.
    t.bed->pCommandBars->m_bRightToLeft = bRTL;
    t.List()->SetCommandBars(t.bed->pCommandBars);
    ASSERT_TRUE(t.Bar()->SetOpenPopup(t.combo->GetIndex(), FALSE));
    const DWORD dwExStyle = static_cast<DWORD>(::GetWindowLongW(t.List()->GetSafeHwnd(), GWL_EXSTYLE));
    EXPECT_EQ(dwExStyle & (WS_EX_RIGHT | WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR),
              bRTL ? DWORD(WS_EX_RIGHT | WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR) : 0u);
    // Full mirroring would also turn the window's x coordinates around, and with them its drawing
    // and mouse positions. Only the reading order, the alignment and the side of the scroll bar
    // change.
    EXPECT_EQ(dwExStyle & WS_EX_LAYOUTRTL, 0u);
    t.Bar()->SetOpenPopup(-1, FALSE);
  }
}

// An edit control as far as its window asks it.
class CEditOwnerStandIn : public CXTPControlButton, public CXTPEditCtrlOwner {
 public:
  CXTPControl* GetEditOwnerControl() override { return this; }
  void OnEditSetFocus(CWnd*) override { calls.push_back(L"setfocus"); }
  void OnEditKillFocus() override { calls.push_back(L"killfocus"); }
  void OnEditChanged() override { calls.push_back(L"changed"); }
  void GetCharFormat(CHARFORMAT2W& cf) override {
    // The mask limits the format to the two colours. The text colour stays at zero, which is black
    // on the white background.
    ZeroMemory(&cf, sizeof(cf));
    cf.dwMask = CFM_COLOR | CFM_BACKCOLOR;
    cf.crBackColor = RGB(255, 255, 255);
  }
  void SetEditTextStale() override { calls.push_back(L"stale"); }
  // Kept apart from the call log: the text is checked on its own after the window has been
  // destroyed.
  void StoreEditText(const CString& strText) override { stored = strText; }
  void OnExecute() override { calls.push_back(L"execute"); }
  std::vector<std::wstring> calls;
  CString stored;
};

TEST(ControlEditCtrlTest, TheEditControlsWindowRoutesFocusChangesEnterAndItsLastText) {
  CCommandBarsTestBed bed(TRUE);
  auto* pOwner = new CEditOwnerStandIn;
  bed.Add(800, CRect(10, 2, 160, 24), pOwner);
  CXTPControlEditCtrl edit;
  // The window reports to its control through this pointer, so it is set before the window exists
  // and can receive messages.
  edit.m_pControl = pOwner;
  ASSERT_TRUE(edit.CreateEdit(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, bed.pBar));
  edit.MoveWindow(CRect(12, 4, 150, 20));
  ::SetForegroundWindow(bed.site.GetSafeHwnd());
  edit.SetFocus();
  if (::GetFocus() != edit.GetSafeHwnd()) GTEST_SKIP() << "the edit window did not get the focus";
  // The flag holds back the change notice but not the mark that the stored text is out of date. So
  // "quiet" logs one "stale" and no "changed", and the typed letter then logs both.
  edit.m_bSuppressChange = TRUE;
  edit.SetWindowText(L"quiet");
  edit.m_bSuppressChange = FALSE;
  ::SendMessageW(edit.GetSafeHwnd(), WM_CHAR, 'x', 0);
  ::SendMessageW(edit.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0);
  ::SetFocus(bed.site.GetSafeHwnd());
  // Return has run the command without moving the focus; the loss of focus comes from the SetFocus
  // to the site and is logged last.
  PumpTestMessages(20);
  EXPECT_EQ(pOwner->calls, (std::vector<std::wstring>{L"setfocus", L"stale", L"stale", L"changed",
                                                      L"execute", L"killfocus"}));
  // Destroying the window hands its last text to the owner, so nothing typed is lost when the edit
  // goes away. Setting the text had left the caret at the start, in front of "quiet".
  edit.DestroyWindow();
  // The typed letter went in where the caret stood.
  EXPECT_EQ(std::wstring(static_cast<LPCWSTR>(pOwner->stored)), L"xquiet");
}

}  // namespace

namespace {

TEST(ComboBoxTest, InCustomizeModeAClickPicksTheComboWithoutOpeningItsList) {
  CComboBoxTestBed t(FALSE, {L"a"});
  t.bed->pCommandBars->m_bCustomizeMode = TRUE;
  // The press starts a drag; the button comes up before any move.
  ::PostMessageW(t.bed->site.GetSafeHwnd(), WM_LBUTTONUP, 0, 0);
  // The click starts a drag that waits for further mouse messages. Without the button release
  // already in the queue this call would not come back.
  t.combo->OnClick(FALSE, CPoint(150, 10));
  EXPECT_EQ(t.bed->pCommandBars->GetDragControl(), t.combo);
  // Picking the combo must not take it off its bar, since the pointer never moved.
  EXPECT_EQ(t.combo->GetParent(), t.bed->pBar);
  EXPECT_FALSE(t.combo->IsPopupOpen());
  EXPECT_FALSE(::IsWindowVisible(t.List()->GetSafeHwnd()));
  // The drag control is cleared while customize mode is still on, so the click below starts from
  // an ordinary state.
  t.bed->pCommandBars->SetDragControl(nullptr);
  t.bed->pCommandBars->m_bCustomizeMode = FALSE;
  // Out of customize mode the same click opens the list.
  t.combo->OnClick(FALSE, CPoint(150, 10));
  EXPECT_TRUE(t.combo->IsPopupOpen());
}

}  // namespace

namespace {

using xtp_testing::Store;

// The list's exchange under a root section of a store.
xtp_testing::Exchange ListExchange(CXTPControlComboBoxList* pList) {
  // The schema is exchanged first because the list's own exchange depends on it, for instance on
  // whether item data is read. The pointer is captured as it is, so the list has to outlive the
  // returned function.
  return [pList](CXTPPropExchange* pPX) {
    pPX->ExchangeSchema();
    pList->DoPropExchange(pPX);
  };
}

// A text store leaves empty items out, so a damaged count would make that
// many empty items: the count is bounded by the items the store holds, as a
// list of objects is (a stream ends at its last byte instead). The item
// data counts as held too.
TEST(ComboBoxTest, TextStoresBoundADamagedItemCount) {
  // The second item has neither text nor data and leaves no trace in a text store. The fourth has
  // no text but data 9, which is enough for it to count as held, so the store still accounts for
  // four items.
  CComboBoxTestBed t(FALSE, {L"first", L"", L"third", L""});
  t.List()->SetItemData(3, 9);
  const std::vector<std::wstring> saved = {L"first:0", L":0", L"third:0", L":9"};
  // The number of empty items that may follow the last one the store holds. A count of 4 + kTail
  // is still taken as it stands, one more is treated as damage and falls back to the 4 items held.
  // A count below 4, such as 2, just loads fewer.
  constexpr DWORD kTail = XTP_PROPEXCHANGE_MAX_SECTIONLESS_TAIL;
  const struct {
    DWORD nCount;
    size_t nItems;
  } cases[] = {
      {4, 4},  {2, 2}, {100000, 4}, {0x7FFFFFFF, 4},
      // Empty items may end the list, as many as a list of objects may.
      {4 + kTail, 4 + kTail},
      {5 + kTail, 4},
  };
  for (Store store : {Store::Ini, Store::Registry, Store::Xml}) {
    const std::string bytes = xtp_testing::SaveBytes(store, L"List", ListExchange(t.List()));
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << xtp_testing::StoreSuffix(store) << ", count " << c.nCount);
      // Replaces the stored count of 4 and leaves the items as they were saved.
      const std::string damaged = xtp_testing::WithCount(store, bytes, 4, c.nCount);
      // If the text did not change, no count was found and the case would prove nothing. The count
      // of 4 is exempt, as replacing it changes nothing.
      ASSERT_TRUE(c.nCount == 4 || damaged != bytes) << "no count in\n" << bytes;
      CComboBoxTestBed loaded(FALSE);
      xtp_testing::LoadBytes(store, L"List", damaged, ListExchange(loaded.List()));
      std::vector<std::wstring> items = Items(loaded.List());
      ASSERT_EQ(items.size(), c.nItems);
      // Only the first four items have a saved counterpart. With a count of 2 the saved list is
      // cut to two instead, and the additional empty items of the longest case are checked by
      // their number alone.
      items.resize(std::min<size_t>(items.size(), saved.size()));
      EXPECT_EQ(items, std::vector<std::wstring>(saved.begin(), saved.begin() + items.size()));
    }
  }
}

// Damaged INI files of the list load without crashing or hanging, and make
// no more items than the numbers the file holds allow.
TEST(ComboBoxTest, LoadingDamagedIniItemsNeverCrashesOrHangs) {
  CComboBoxTestBed t(FALSE, {L"first", L"", L"third"});
  t.List()->SetItemData(0, 5);
  // One valid file is the seed from which all damaged ones are made.
  const std::string bytes = xtp_testing::SaveBytes(Store::Ini, L"List", ListExchange(t.List()));
  CComboBoxTestBed bed(FALSE);
  zel::testing::FuzzOptions options;
  // Each input is a file written and read: the count keeps the run short.
  options.count = 400;
  zel::testing::FuzzText(
      {xtp_testing::detail::Wide(bytes)},
      [&](const std::wstring& text) -> std::string {
        // The list is reused for every input, so it is emptied first or earlier items would count
        // against the bound.
        bed.List()->ResetContent();
        xtp_testing::LoadBytes(Store::Ini, L"List", xtp_testing::detail::Utf8(text.data(), text.size()),
                               ListExchange(bed.List()));
        // The bound is the limit given by the numbers in the text plus the permitted empty tail.
        // It is summed in 64 bits because a damaged file can hold numbers near the 32-bit limit,
        // and a wrapped sum would be far too small.
        const ULONGLONG nBound =
            static_cast<ULONGLONG>(xtp_testing::NumberLimit(text)) + XTP_PROPEXCHANGE_MAX_SECTIONLESS_TAIL;
        return static_cast<ULONGLONG>(bed.List()->GetCount()) <= nBound
                   ? std::string()
                   : std::string("more items than the file numbers");
      },
      zel::testing::FromEnvironment(options));
}

}  // namespace
