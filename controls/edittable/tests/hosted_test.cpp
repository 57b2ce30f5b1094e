// The EditTable as the host platform hosts it: ZelControls.dll registered
// with regsvr32, the control created by ProgID on a run form and driven by
// name through IDispatch; its identity, persistence and member list against
// the library's type library. Then the control made in the test process
// without a window, and two windows sharing the drop-down arrow.
#include <gtest/gtest.h>
#include <ocidl.h>
#include <olectl.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/edittable/tests/EditTableFixture.h"
#include "mfc/ole/TypeInfo.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/ProcessRunner.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/Regsvr32.h"
#include "zel/testing/TempDir.h"

using zel::host::HostedControl;
using zel::host::HostForm;

namespace {

constexpr wchar_t kProgId[] = L"ZEL.EditTable.1";

// The control's own delimiters: it joins Dimension with its field mark.
class EditTableHosted : public zel::testing::RegisteredControlTest {
 protected:
  // A fatal assertion in the base SetUp returns from that function alone, so HasFatalFailure is
  // asked before m_form is used. A fatal failure here also keeps the test body from running, so
  // tests can use m_c and m_fm unchecked.
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    HRESULT hr = E_FAIL;
    m_c = m_form.AddControl(kProgId, RECT{10, 10, 310, 210}, zel::host::Container::AtlAxWin, &hr);
    ASSERT_NE(m_c, nullptr) << std::hex << hr;
    ASSERT_NE(m_c->window(), nullptr);
    // The field mark is learnt from the control instead of being assumed. A new control answers
    // one column and one record, "1", mark, "1", so the text has three characters and the middle
    // one is the mark. A start size with two digits would break the size check below.
    const std::wstring dim = m_c->GetProperty(L"Dimension").Text();
    ASSERT_EQ(dim.size(), 3u);
    m_fm = dim.substr(1, 1);
  }

  // The name is looked up first with a non-fatal check, so a member that cannot be found is
  // reported by name and not just as a wrong text.
  std::wstring Get(const wchar_t* name, const std::wstring& index) {
    DISPID id = 0;
    EXPECT_EQ(m_c->IdOfName(name, &id), S_OK) << name;
    return m_c->GetIndexed(name, zel::testing::VariantArg(index)).Text();
  }
  // The result is handed back unchecked, because a caller may expect a refusal and compare its
  // scode, as the combo test does with CellComboRowData.
  zel::testing::DispResult Put(const wchar_t* name, const std::wstring& index,
                               const std::wstring& value) {
    DISPID id = 0;
    EXPECT_EQ(m_c->IdOfName(name, &id), S_OK) << name;
    return m_c->SetIndexed(name, zel::testing::VariantArg(index), zel::testing::VariantArg(value));
  }

  HostedControl* m_c = nullptr;
  std::wstring m_fm;
};

TEST_F(EditTableHosted, StartsWithOneColumnAndOneRecord) {
  const std::wstring fm = m_fm;
  // Two field marks are accepted, 0xFE and 0xF0FE. The tests therefore build the other delimiters
  // as offsets from whichever mark the control uses, not as fixed characters.
  EXPECT_TRUE(fm == L"\xFE" || fm == L"\xF0FE") << testing::PrintToString(fm);
  EXPECT_EQ(m_c->GetProperty(L"Dimension").Text(), L"1" + fm + L"1");
  EXPECT_EQ(m_c->GetProperty(L"Border").Text(), L"XP");
  EXPECT_EQ(m_c->GetProperty(L"ProgID").Text(), kProgId);
  EXPECT_EQ(Get(L"HeaderColumn", L"1"), L"40" + fm + L"1" + fm + L"1" + fm + L"0");
  EXPECT_EQ(m_c->GetProperty(L"Cancel").Long(), 0);
  EXPECT_EQ(m_c->GetProperty(L"DefaultCancelBehavior").Long(), 0);
  EXPECT_EQ(m_c->GetProperty(L"HANDLE").Long(),
            static_cast<long>(reinterpret_cast<INT_PTR>(m_c->window())));
  zel::testing::ExpectControlIdentity(m_c->unknown(), CLSID_ZELEditTable, L"ZEL EditTable Control");
}

TEST_F(EditTableHosted, HandleIsReadOnly) {
  const auto put = m_c->SetProperty(L"HANDLE", 5L);
  EXPECT_FALSE(put.ok());
  EXPECT_EQ(put.scode, CTL_E_SETNOTSUPPORTED);
}

TEST_F(EditTableHosted, DimensionAndCellPropertiesOverRanges) {
  // The record mark is one code above the field mark: 0xFF for 0xFE, or 0xF0FF for 0xF0FE.
  const std::wstring fm = m_fm, rm(1, static_cast<wchar_t>(m_fm[0] + 1));
  ASSERT_TRUE(m_c->SetProperty(L"Dimension", L"4" + fm + L"6").ok());
  EXPECT_EQ(m_c->GetProperty(L"Dimension").Text(), L"4" + fm + L"6");
  // An index is columns, a semicolon, then records, each a number, a range or All. This put covers
  // columns 2 to 3 in records 2 to 5. It gives two of the five colour fields, and the other three
  // still read None.
  ASSERT_TRUE(Put(L"CellColors", L"2-3;2-5", L"Red" + fm + L"Yellow").ok());
  EXPECT_EQ(Get(L"CellColors", L"2;3"),
            L"Red" + fm + L"Yellow" + fm + L"None" + fm + L"None" + fm + L"None");
  // A range is read cell by cell with the record mark between cells. Cell 1;2 lies outside the put
  // and gives five times None; cell 2;2 lies inside it and gives Red and Yellow first.
  EXPECT_EQ(Get(L"CellColors", L"1-2;2"), L"None" + fm + L"None" + fm + L"None" + fm + L"None" +
                                              fm + L"None" + rm + L"Red" + fm + L"Yellow" + fm +
                                              L"None" + fm + L"None" + fm + L"None");
  // The first field is left empty and reads back as Center, so an empty field does not blank the
  // setting. Reading All;All gives one set of fields, not one for each of the 24 cells.
  ASSERT_TRUE(Put(L"CellAlignment", L"All;All", fm + L"Right").ok());
  EXPECT_EQ(Get(L"CellAlignment", L"All;All"), L"Center" + fm + L"Right" + fm + L"Left");
  ASSERT_TRUE(Put(L"HeaderAlignment", L"All;1", L"Top").ok());
  EXPECT_EQ(Get(L"HeaderAlignment", L"3;1"), L"Top" + fm + L"Left" + fm + L"Left");
  // This index names a header that the put on All;1 did not reach, so its first field is still
  // Center and not Top.
  EXPECT_EQ(Get(L"HeaderAlignment", L"C1;3"), L"Center" + fm + L"Left" + fm + L"Left");
  // The grid is 4 by 6, so this index lies outside it and reads as empty text.
  EXPECT_EQ(Get(L"CellColors", L"9;9"), L"");
}

TEST_F(EditTableHosted, PersistsTwoZeros) {
  zel::testing::RecordingPropertyBag bag;
  IPersistPropertyBag* p = nullptr;
  ASSERT_EQ(m_c->unknown()->QueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&p)),
            S_OK);
  // The second TRUE asks for every property, even those at their defaults, so the two writes
  // counted next are all the control persists.
  ASSERT_EQ(p->Save(&bag, TRUE, TRUE), S_OK);
  ASSERT_EQ(bag.m_writes.size(), 2u);
  EXPECT_EQ(bag.m_writes[0].name, L"VerMajor");
  EXPECT_EQ(bag.m_writes[1].name, L"VerMinor");
  // The bag may hold the number in another variant type. It is converted to VT_I4 first, because
  // V_I4 reads that union member without looking at the type.
  COleVariant major = bag.m_values[L"VerMajor"];
  major.ChangeType(VT_I4);
  EXPECT_EQ(V_I4(&major), 0);
  // Any version read back leaves the settings as they are.
  ASSERT_TRUE(m_c->SetProperty(L"Dimension", L"3" + m_fm + L"2").ok());
  bag.m_values[L"VerMajor"] = COleVariant(9L);
  bag.m_values[L"VerMinor"] = COleVariant(4L);
  EXPECT_EQ(p->Load(&bag, nullptr), S_OK);
  EXPECT_EQ(m_c->GetProperty(L"Dimension").Text(), L"3" + m_fm + L"2");
  p->Release();
}

// ZelHostForm places the control with indexed values and delimiter names, as
// tools/show-controls does with the folder's show.properties.
TEST_F(EditTableHosted, HostFormSetsIndexedValuesByName) {
  wchar_t dir[MAX_PATH];
  ASSERT_GT(::GetTempPathW(MAX_PATH, dir), 0u);
  // The process id in the file name keeps two test runs on one machine from writing the same
  // picture.
  const std::wstring png =
      std::wstring(dir) + L"zel-edittable-" + std::to_wstring(::GetCurrentProcessId()) + L".png";
  auto run = [&](const std::wstring& sets) {
    return zel::testing::RunProcess(L"\"" + zel::testing::BesideTest(L"ZelHostForm.exe") +
                                    L"\" --control ZEL.EditTable.1,10,10,300,200 " + sets +
                                    L" --screenshot \"" + png + L"\"")
        .ExitCode();
  };
  EXPECT_EQ(run(L"--set Dimension=4@FM6 --set \"CellColors(1-2;All)=Red@FMYellow\" "
                L"--set \"HeaderColumn(1)=60\""),
            0);
  // Both cases must end with exit code 4. The first begins with a valid CellColors set, so the
  // failure comes from the unknown member after it; the second writes the read-only HANDLE.
  for (const wchar_t* bad : {L"\"CellColors(1;1)=Red\" --set NoSuchMember(1)=2", L"HANDLE=4"})
    EXPECT_EQ(run(std::wstring(L"--set ") + bad), 4) << bad;
  // The index lacks its closing parenthesis. Such a malformed argument has its own exit code, 2,
  // apart from the 4 of a set that fails.
  EXPECT_EQ(run(L"--set CellColors(1;1=Red"), 2);
  ::DeleteFileW(png.c_str());
}

// Event ids are part of the interface that callers bind to, so they are written out. They run from
// 1 to 33 without 15 and 16 and cannot be derived from an entry's place in the list.
TEST(EditTableTypeLib, MemberListMatchesTheLibrarysTypeLibrary) {
  zel::testing::ExpectClassMatchesTypeLibrary(
      CZELEditTableCtrl::GetThisDispatchMap(), DIID__DZELEditTable, DIID__DZELEditTableEvents,
      {{1, L"GotFocus", 0},
       {2, L"LostFocus", 0},
       {3, L"PosChanged", 4},
       {4, L"PosChanging", 4},
       {5, L"BeforeUpdate", 5},
       {6, L"AfterUpdate", 4},
       {7, L"VScroll", 0},
       {8, L"HScroll", 0},
       {9, L"BeforeNewRecords", 3},
       {10, L"AfterNewRecords", 3},
       {11, L"BeforeDeleteRecords", 2},
       {12, L"AfterDeleteRecords", 2},
       {13, L"OnClick", 5},
       {14, L"OnDblClick", 5},
       {17, L"OnMouseMove", 6},
       {18, L"OnOptionClick", 5},
       {19, L"OnHyperClick", 5},
       {20, L"OnCheckChanged", 3},
       {21, L"OnInvalidData", 4},
       {22, L"BeforeInsertRecords", 1},
       {23, L"AfterInsertRecords", 1},
       {24, L"OnButtonClick", 5},
       {25, L"OnChar", 3},
       {26, L"OnBalloonClicked", 4},
       {27, L"OnEditAttempt", 3},
       {28, L"OnComboClicked", 3},
       {29, L"OnHeaderClick", 5},
       {30, L"OnHeaderDblClick", 5},
       {31, L"OnHeaderHyperClick", 5},
       {32, L"BeforeEdit", 2},
       {33, L"OnKeyNavigationDone", 1}},
      CZELEditTableCtrl::guid, L"ZELEditTable", L"ZEL EditTable Control");
}

// --- In the test process ---

// Every member answers on a control that never got a window: getters as an
// index naming nothing, setters change nothing.
TEST(EditTableWithoutWindow, EveryMemberIsSafe) {
  auto* p = new CZELEditTableCtrl;
  // FALSE means that no reference is added. The pointer is borrowed from the control, so it gets
  // no Release of its own; ExternalRelease at the end drops the reference the object was created
  // with.
  IDispatch* pDisp = p->GetIDispatch(FALSE);
  zel::testing::DispatchDriver d(pDisp);
  EXPECT_EQ(d.GetProperty(L"HANDLE").Long(), 0);
  EXPECT_EQ(d.SetProperty(L"HANDLE", 1L).scode, CTL_E_SETNOTSUPPORTED);
  EXPECT_EQ(d.GetProperty(L"Dimension").Text(), std::wstring(L"0") + g_chFM + L"0");
  // The put reports success, yet the size stays 0 by 0. Without a window a setter is accepted and
  // ignored, so success here does not mean that the value was stored.
  EXPECT_TRUE(d.SetProperty(L"Dimension", std::wstring(L"5") + g_chFM + L"5").ok());
  EXPECT_EQ(d.GetProperty(L"Dimension").Text(), std::wstring(L"0") + g_chFM + L"0");
  EXPECT_TRUE(d.SetProperty(L"Cancel", 1L).ok());
  EXPECT_TRUE(d.SetProperty(L"DefaultCancelBehavior", 1L).ok());
  const wchar_t* indexed[] = {
      L"CellGridLines",   L"CellColors",   L"CellAlignment",    L"CellMultilined",
      L"CellPadding",     L"CellFont",     L"CellProtected",    L"CellReadOnly",
      L"CellEditMode",    L"CellCase",     L"CellProtection",   L"CellConv",
      L"CellImageLayout", L"CellPrompt",   L"CellSelColors",    L"CellSelPadding",
      L"HeaderAlignment", L"HeaderFont",   L"HeaderMultilined", L"HeaderPadding",
      L"HeaderColors",    L"HeaderColumn", L"HeaderRow",
  };
  for (const wchar_t* name : indexed) {
    DISPID id = 0;
    LPOLESTR n = const_cast<LPOLESTR>(name);
    ASSERT_EQ(pDisp->GetIDsOfNames(IID_NULL, &n, 1, LOCALE_USER_DEFAULT, &id), S_OK) << name;
    // One-part and two-part indexes are both tried on every name, so each property also meets the
    // form it does not normally take. None may fail, and each must read as empty even straight
    // after a put.
    for (const wchar_t* index : {L"1;1", L"All;All", L"1", L"All"}) {
      zel::testing::VariantArg i(index), v(L"1");
      const auto put = d.Invoke(id, DISPATCH_PROPERTYPUT, {i.get(), v.get()});
      EXPECT_TRUE(put.ok()) << name << " " << std::hex << put.hr;
      const auto get = d.Invoke(id, DISPATCH_PROPERTYGET, {i.get()});
      EXPECT_TRUE(get.ok()) << name;
      EXPECT_EQ(get.Text(), L"") << name << " " << index;
    }
  }
  p->ExternalRelease();
}

using EditTableTwoWindows = edittable_test::EditTableTest;

TEST_F(EditTableTwoWindows, ShareTheArrowUntilTheLastIsDestroyed) {
  EXPECT_EQ(CZELEditTableCtrl::GetWindowCount(), 1);
  CZELImage* pArrow = CZELEditTableCtrl::GetDropDownArrow();
  ASSERT_NE(pArrow, nullptr);
  // The library's cursors load with the control.
  for (int i = 0; i < 6; ++i) EXPECT_NE(edittable_test::Access(m_p).Cursor(i), nullptr) << i;
  ICONINFO info = {};
  ASSERT_TRUE(::GetIconInfo(edittable_test::Access(m_p).Cursor(0), &info));
  EXPECT_EQ(info.xHotspot, 15u);
  // GetIconInfo creates new bitmaps that the caller must delete. The colour bitmap is null for a
  // monochrome cursor, hence the checks.
  if (info.hbmMask) ::DeleteObject(info.hbmMask);
  if (info.hbmColor) ::DeleteObject(info.hbmColor);
  EXPECT_EQ(pArrow->GetFrameWidth(), 16);
  EXPECT_EQ(pArrow->GetHeight(), 16);
  CZELEditTableCtrl* pSecond = Add();
  ASSERT_NE(pSecond, nullptr);
  EXPECT_EQ(CZELEditTableCtrl::GetWindowCount(), 2);
  EXPECT_EQ(CZELEditTableCtrl::GetDropDownArrow(), pArrow);
  // The first window goes while the second still uses the arrow. The pointer must stay the same,
  // which shows that the picture belongs to the window count and not to the window that was there
  // first.
  m_p->DestroyWindow();
  EXPECT_EQ(CZELEditTableCtrl::GetWindowCount(), 1);
  EXPECT_EQ(CZELEditTableCtrl::GetDropDownArrow(), pArrow);
  pSecond->DestroyWindow();
  EXPECT_EQ(CZELEditTableCtrl::GetWindowCount(), 0);
  EXPECT_EQ(CZELEditTableCtrl::GetDropDownArrow(), nullptr);
  m_bAudit = false;
}

// The drop-down lists of the hosted control's Combo types on this thread.
BOOL CALLBACK CountComboList(HWND h, LPARAM l) {
  wchar_t title[32] = {};
  ::GetWindowTextW(h, title, 32);
  // A longer title is cut to 31 characters and an unreadable one stays empty, so neither can
  // match. The callback returns TRUE in every case, since FALSE would end the enumeration early
  // and give too low a count.
  if (std::wstring(title) == L"ComboPopup") ++*reinterpret_cast<int*>(l);
  return TRUE;
}

int CountComboLists() {
  int n = 0;
  ::EnumThreadWindows(::GetCurrentThreadId(), CountComboList, reinterpret_cast<LPARAM>(&n));
  return n;
}

// Combo cells by name on the hosted control: one list per distinct type, rows
// shared by the range, the chosen row's value and row, the read-only row.
TEST_F(EditTableHosted, ComboCellsShareTheirListAndRows) {
  const std::wstring fm = m_fm;
  // The lower delimiters count down from the field mark. With 0xFE they are 0xFD for values, 0xFB
  // between list columns and 0xFA between list rows.
  const std::wstring vm(1, static_cast<wchar_t>(fm[0] - 1)), tm(1, static_cast<wchar_t>(fm[0] - 3)),
      stm(1, static_cast<wchar_t>(fm[0] - 4));
  ASSERT_TRUE(m_c->SetProperty(L"Dimension", L"3" + fm + L"2").ok());
  const int nBefore = CountComboLists();
  // The list is stored by column: a and b form the first, x and y the second. Row 2 is therefore b
  // and y.
  const std::wstring code = L"Combo" + fm + vm + vm + L"a" + stm + L"b" + tm + L"x" + stm + L"y";
  ASSERT_TRUE(Put(L"CellType", L"1-2;1", code).ok());
  // The extra value 2 picks the second column as the value column. That makes this a different
  // type from the one above, so the four Combo cells share two lists and the count rises by 2, not
  // 4.
  ASSERT_TRUE(Put(L"CellType", L"3;1-2", code + vm + L"2").ok());
  EXPECT_EQ(CountComboLists(), nBefore + 2);
  ASSERT_TRUE(Put(L"CellComboSelPos", L"1-3;1", L"2").ok());
  EXPECT_EQ(Get(L"CellText", L"2;1"), L"b");
  EXPECT_EQ(Get(L"CellText", L"3;1"), L"y") << "the other list's value column";
  EXPECT_EQ(Get(L"CellComboRowData", L"1;1"), L"b" + fm + L"y");
  const std::wstring rows = L"p" + stm + L"q";
  ASSERT_TRUE(Put(L"CellComboData", L"1-3;1", rows).ok());
  // The three cells' rows come back joined by the value mark, whereas CellColors above joins its
  // cells with the record mark.
  EXPECT_EQ(Get(L"CellComboData", L"1-3;1"), rows + vm + rows + vm + rows);
  const auto put = Put(L"CellComboRowData", L"1;1", L"z");
  EXPECT_FALSE(put.ok());
  EXPECT_EQ(put.scode, CTL_E_SETNOTSUPPORTED);
  EXPECT_EQ(Get(L"CellType", L"1;2"), L"Text");
  // Turning every cell to Text leaves both Combo types without a user, and their two list windows
  // must go with them.
  ASSERT_TRUE(Put(L"CellType", L"1-3;1-2", L"Text").ok());
  EXPECT_EQ(CountComboLists(), nBefore) << "a list lives as long as its type";
  EXPECT_EQ(Get(L"CellComboSelPos", L"1;1"), L"2") << "a Text type leaves the word";
}

// The record and column methods reached by name through the registered
// control; their results cross as the type library declares them.
TEST_F(EditTableHosted, RecordAndColumnMethodsByName) {
  const std::wstring fm = m_fm, vm(1, static_cast<wchar_t>(m_fm[0] - 1));
  auto call = [&](const wchar_t* name, std::vector<zel::testing::VariantArg> args) {
    DISPID id = 0;
    EXPECT_EQ(m_c->IdOfName(name, &id), S_OK) << name;
    // Copying a VARIANT copies the structure but not the string it points to. args keeps owning
    // the strings and stays alive until Invoke has returned.
    std::vector<VARIANT> v;
    for (auto& a : args) v.push_back(a.get());
    return m_c->Invoke(id, DISPATCH_METHOD, v);
  };
  ASSERT_TRUE(m_c->SetProperty(L"Dimension", L"3" + fm + L"5").ok());
  // Position 99 is past the five records, so the new one is appended and the answer is its real
  // position, 6.
  EXPECT_EQ(call(L"InsertRecords", {99L, 1L}).Long(), 6);
  // Field marks separate records and value marks separate columns, so this inserts two records: a
  // and b, then c. With the appended one, 5 + 1 + 2 gives the 8 checked next.
  EXPECT_EQ(call(L"INSERT", {1L, L"a" + vm + L"b" + fm + L"c"}).Long(), 1);
  EXPECT_EQ(m_c->GetProperty(L"Dimension").Text(), L"3" + fm + L"8");
  EXPECT_EQ(Get(L"CellText", L"2;1"), L"b");
  // Position -1 appends. Two columns after the existing three become 4 and 5, and the answer is
  // the first of them. Deleting one column below leaves four.
  EXPECT_EQ(call(L"InsertColumns", {-1L, 2L}).Long(), 4);
  ASSERT_TRUE(call(L"DeleteColumns", {1L, 1L}).ok());
  // The count of 1000 is far above the eight records there are. The call still succeeds, and the
  // grid keeps one record instead of becoming empty.
  ASSERT_TRUE(call(L"DeleteRecords", {1L, 1000L}).ok());
  EXPECT_EQ(m_c->GetProperty(L"Dimension").Text(), L"4" + fm + L"1");
  ASSERT_TRUE(call(L"Clear", {2L}).ok());
  ASSERT_TRUE(call(L"Refresh", {}).ok());
  EXPECT_EQ(call(L"AddNewRecords", {2L, 0L}).Long(), 2);
  // Three records are the one that was left plus the two added, so Clear and Refresh did not
  // change the record count.
  EXPECT_EQ(m_c->GetProperty(L"Dimension").Text(), L"4" + fm + L"3");

  zel::testing::TempDir dir;
  const std::wstring file = dir.Path() + L"\\shot.bmp";
  EXPECT_EQ(call(L"SaveScreenShot", {file}).Long(), 1);
  EXPECT_NE(::GetFileAttributesW(file.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
