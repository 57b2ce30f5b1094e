// The host's data through the registered control, created by ProgID and
// driven by name: the library's EditTable loads the stand-in shell library
// beside the program, which the test scripts and reads back. Then the data
// members on a control without a window.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "controls/edittable/tests/EditTableFixture.h"
#include "platform/openinsight/revshell/RevShellStandIn.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/TempDir.h"

namespace {

class EditTableHostedData : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be asked for
    // here.
    if (HasFatalFailure()) return;
    m_control = AddControl(L"ZEL.EditTable.1", RECT{10, 10, 310, 210});
    ASSERT_NE(m_control, nullptr);
    // The control's own delimiters: it joins Dimension with its field mark.
    const std::wstring dim = Text(L"Dimension");
    // One digit, the mark and one digit; with more digits the mark would not be at index 1.
    ASSERT_EQ(dim.size(), 3u);
    m_fm = dim.substr(1, 1);
    // The value mark is the character code just below the field mark.
    m_vm = std::wstring(1, static_cast<wchar_t>(m_fm[0] - 1));
    ASSERT_TRUE(m_standIn.ok());
    m_standIn.Reset();
  }

  // Sets a property that takes an index, passing the index first and the value second.
  zel::testing::DispResult Put(const wchar_t* name, const std::wstring& index,
                               const std::wstring& value) {
    DISPID id = 0;
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(m_control->IdOfName(name, &id), S_OK) << name;
    zel::testing::VariantArg a(index), b(value);
    return m_control->Invoke(id, DISPATCH_PROPERTYPUT, {a.get(), b.get()});
  }

  std::wstring m_fm, m_vm;
  zel::testing::RevShellStandIn m_standIn;
};

TEST_F(EditTableHostedData, ListArrayAndInValueByName) {
  Set(L"Dimension", L"2" + m_fm + L"1");
  // The part before the mark is empty and D follows it: field 1 is formatted when read through
  // LIST and Array, while INVALUE gives back the plain 5 and 6.
  ASSERT_TRUE(Put(L"CellConv", L"1;All", m_fm + L"D").ok());
  // Field marks separate fields and value marks their records: field 1 gets 5 and 6, field 2 only
  // x. Two values need two records, so the table grows from 2 by 1 to 2 by 2.
  Set(L"INVALUE", L"5" + m_vm + L"6" + m_fm + L"x");
  EXPECT_EQ(Text(L"Dimension"), L"2" + m_fm + L"2");
  // LIST goes record by record and Array field by field. The empty field 2 of record 2 is kept,
  // which is why both end in a value mark.
  EXPECT_EQ(Text(L"LIST"), L"D:5" + m_vm + L"x" + m_fm + L"D:6" + m_vm);
  EXPECT_EQ(Text(L"Array"), L"D:5" + m_vm + L"D:6" + m_fm + L"x" + m_vm);
  EXPECT_EQ(Text(L"INVALUE"), L"5" + m_vm + L"6" + m_fm + L"x" + m_vm);
  bool bFormatted = false;
  for (const auto& call : m_standIn.Calls()) {
    if (call.name == "RevOmniRoutine" && call.args[0] == "RUN FMT \"5\", \"D\"") bFormatted = true;
    if (call.name == "RevValidate") {
      EXPECT_EQ(call.rowDelimiter, "\xFF");
    }
  }
  EXPECT_TRUE(bFormatted);
  // The row delimiter is set once more after the last conversion.
  EXPECT_EQ(m_standIn.Calls().back().name, "RevSetRowDelimiter");

  // Three records of one value each: the record count follows the list, the field count stays 2.
  Set(L"LIST", L"a" + m_fm + L"b" + m_fm + L"c");
  EXPECT_EQ(Text(L"Dimension"), L"2" + m_fm + L"3");
  Set(L"TrimOutput", 0L);
  EXPECT_EQ(Long(L"TrimOutput"), 0);
}

TEST_F(EditTableHostedData, TitleListLeavesItsDumpsInTheCurrentDirectory) {
  zel::testing::TempDir dir;
  wchar_t previous[MAX_PATH];
  ::GetCurrentDirectoryW(MAX_PATH, previous);
  ASSERT_TRUE(::SetCurrentDirectoryW(dir.Path().c_str()));
  Set(L"Dimension", L"3" + m_fm + L"1");
  Set(L"TitleList", L"A" + m_vm + L"B");
  // The names are relative, so both files are looked up before the directory is changed back. The
  // checks wait until after that, as a failed ASSERT would return with the process still in the
  // temporary directory.
  const DWORD title = ::GetFileAttributesW(L"titlelistdump.txt");
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  const BOOL bDelimiters =
      ::GetFileAttributesExW(L"delimiterdump.txt", GetFileExInfoStandard, &data);
  ::SetCurrentDirectoryW(previous);
  EXPECT_NE(title, INVALID_FILE_ATTRIBUTES);
  ASSERT_TRUE(bDelimiters);
  EXPECT_EQ(data.nFileSizeLow, 12u);
  // Two titles for three fields; the third reads back empty behind the last value mark.
  EXPECT_EQ(Text(L"TitleList"), L"A" + m_vm + L"B" + m_vm);
}

// Every data member answers on a control that never got a window.
TEST(EditTableDataWithoutWindow, EveryMemberIsSafe) {
  auto* p = new CZELEditTableCtrl;
  // FALSE adds no reference, so pDisp is valid only as long as the control's own reference, which
  // ExternalRelease gives up at the end.
  IDispatch* pDisp = p->GetIDispatch(FALSE);
  zel::testing::DispatchDriver d(pDisp);
  // Setting TitleList can write dump files to the current directory, so a temporary one takes its
  // place meanwhile.
  zel::testing::TempDir dir;
  wchar_t previous[MAX_PATH];
  ::GetCurrentDirectoryW(MAX_PATH, previous);
  ::SetCurrentDirectoryW(dir.Path().c_str());
  for (const wchar_t* name : {L"LIST", L"Array", L"INVALUE", L"TitleList", L"MultilineDelim"}) {
    EXPECT_TRUE(d.SetProperty(name, std::wstring(L"a") + g_chFM + L"b").ok()) << name;
    EXPECT_TRUE(d.GetProperty(name).ok()) << name;
  }
  for (const wchar_t* name : {L"RowsToRecords", L"HeaderRowCount", L"TrimOutput"}) {
    EXPECT_TRUE(d.SetProperty(name, 3L).ok()) << name;
    EXPECT_TRUE(d.GetProperty(name).ok()) << name;
  }
  for (const wchar_t* name :
       {L"DataColumn", L"DataRow", L"RecordData", L"ColumnData", L"CellText", L"CellImage",
        L"HeaderText", L"HeaderImage", L"HeaderArrow", L"CellMerge", L"HeaderMerge"}) {
    DISPID id = 0;
    LPOLESTR n = const_cast<LPOLESTR>(name);
    ASSERT_EQ(pDisp->GetIDsOfNames(IID_NULL, &n, 1, LOCALE_USER_DEFAULT, &id), S_OK) << name;
    // A single cell, all cells, a lone number and a form with a letter prefix.
    for (const wchar_t* index : {L"1;1", L"All;All", L"1", L"C1;1"}) {
      zel::testing::VariantArg i(index), v(L"2");
      EXPECT_TRUE(d.Invoke(id, DISPATCH_PROPERTYPUT, {i.get(), v.get()}).ok()) << name;
      const auto get = d.Invoke(id, DISPATCH_PROPERTYGET, {i.get()});
      EXPECT_TRUE(get.ok()) << name;
      // The put succeeded, yet nothing of its "2" comes back.
      EXPECT_EQ(get.Text(), L"") << name << " " << index;
    }
  }
  ::SetCurrentDirectoryW(previous);
  p->ExternalRelease();
}

}  // namespace
