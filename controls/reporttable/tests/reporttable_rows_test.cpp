// The ReportTable's row, record and item properties by name on the control
// made by ProgID, its events from real input to its report window, and
// every member against hostile values and mutated texts.
#include "controls/reporttable/tests/ReportTableHosted.h"
#include "controls/reporttable/ZELReportTableCtrl.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

#include <fstream>

using namespace reporttable_hosted;

namespace {

using RowsHosted = HostedTable;

TEST_F(RowsHosted, RowDataOfGroupAndDataRows) {
  Columns();
  Rows({1, 2, 3});
  EXPECT_EQ(Get(L"RowData", 2), Join({L"name2", L"2", L"102"}, FM));
  EXPECT_EQ(Get(L"RowData", 0), L"");
  EXPECT_EQ(Get(L"RowData", 4), L"");
  // Fewer fields than columns: that many items; extra fields ignored.
  ASSERT_TRUE(Put(L"RowData", 2, L"short").ok());
  EXPECT_EQ(Get(L"RowData", 2), L"short");
  ASSERT_TRUE(Put(L"RowData", 3, Join({L"n", L"5", L"105", L"extra"}, FM)).ok());
  EXPECT_EQ(Get(L"RowData", 3), Join({L"n", L"5", L"105"}, FM));
  Set(L"GroupOrder", L"1");
  ASSERT_TRUE(Put(L"RowData", 1, L"changed").ok());  // a group row: nothing
  EXPECT_EQ(Get(L"RowData", 1), L"");
  EXPECT_EQ(Text(L"RecordList").find(L"changed"), std::wstring::npos);
}

TEST_F(RowsHosted, RowExpandedFollowsTheNearestGroupRow) {
  Columns();
  Set(L"LIST", Join({Join({L"a", L"1"}, VM), Join({L"a", L"2"}, VM), Join({L"b", L"3"}, VM)}, FM));
  Set(L"GroupOrder", L"1");
  ASSERT_EQ(Long(L"RowCount"), 5);  // a, 1, 2, b, 3
  EXPECT_EQ(GetLong(L"RowExpanded", 2), 1);
  ASSERT_TRUE(Put(L"RowExpanded", 1, 0L).ok());
  EXPECT_EQ(GetLong(L"RowExpanded", 1), 0);
  ASSERT_EQ(Long(L"RowCount"), 3);  // a, b, 3
  EXPECT_EQ(GetLong(L"RowExpanded", 3), 1);
  ASSERT_TRUE(Put(L"RowExpanded", 1, 1L).ok());
  ASSERT_TRUE(Put(L"RowExpanded", 5, 0L).ok());  // the data row's group b
  EXPECT_EQ(GetLong(L"RowExpanded", 4), 0);
  for (long row : {0L, 6L, -3L}) EXPECT_EQ(GetLong(L"RowExpanded", row), 0);
  ASSERT_TRUE(Call(L"ExpandAll").ok());
  EXPECT_EQ(Long(L"RowCount"), 5);
  ASSERT_TRUE(Call(L"CollapseAll").ok());
  EXPECT_EQ(Long(L"RowCount"), 2);
}

TEST_F(RowsHosted, RecordColorsUpdateOnlyTheFieldsGiven) {
  Columns();
  Rows({1, 2});
  Set(L"RecordColors", L"Red" + VM + FM + VM + L"Yellow");
  EXPECT_EQ(Text(L"RecordColors"), Join({L"Red" + VM + L"None", L"None" + VM + L"Yellow"}, FM));
  Set(L"RecordColors", VM + L"Blue");
  EXPECT_EQ(Text(L"RecordColors"), Join({L"Red" + VM + L"Blue", L"None" + VM + L"Yellow"}, FM));
}

TEST_F(RowsHosted, ItemsByColumnAndRecordNumber) {
  Set(L"ColumnList", Join({Join({L"Flag", L"T", L"60", L"0", L"1", L"", L"1", L"1", L"", L"", L"",
                                 L"", L"1", L"", L"Both"},
                                VM),
                           Join({L"Num", L"N", L"60"}, VM) /* a Preview column? no: typed N */},
                          FM));
  Set(L"LIST", Join({L"1" + SVM + L"text", L"4"}, VM) + FM + Join({L"0" + SVM + L"more", L"5"}, VM));
  EXPECT_EQ(Item(L"ItemValue", L"1;1"), L"1" + FM + L"text");
  EXPECT_EQ(Item(L"ItemValue", L"1;2"), L"0" + FM + L"more");
  EXPECT_EQ(Item(L"ItemText", L"1;1"), L"text");
  EXPECT_EQ(m_control->GetIndexed(L"ItemChecked", L"1;1").Long(), 1);
  ASSERT_TRUE(Put(L"ItemValue", L"1;2", L"1" + FM + L"set").ok());
  EXPECT_EQ(Item(L"ItemValue", L"1;2"), L"1" + FM + L"set");
  ASSERT_TRUE(Put(L"ItemText", L"2;2", L"12.5").ok());
  EXPECT_EQ(Item(L"ItemText", L"2;2"), L"12.5");
  // Images: 0 is none.
  EXPECT_EQ(m_control->GetIndexed(L"ItemImage", L"2;1").Long(), 0);
  ASSERT_TRUE(Put(L"ItemImage", L"2;1", 3L).ok());
  EXPECT_EQ(m_control->GetIndexed(L"ItemImage", L"2;1").Long(), 3);
  ASSERT_TRUE(Put(L"ItemImage", L"2;1", 0L).ok());
  EXPECT_EQ(m_control->GetIndexed(L"ItemImage", L"2;1").Long(), 0);
  // Hyperlinks and check boxes.
  ASSERT_TRUE(Put(L"ItemHyperlink", L"2;1", 1L).ok());
  EXPECT_EQ(m_control->GetIndexed(L"ItemHyperlink", L"2;1").Long(), 1);
  ASSERT_TRUE(Put(L"ItemHyperlink", L"2;1", 0L).ok());
  EXPECT_EQ(m_control->GetIndexed(L"ItemHyperlink", L"2;1").Long(), 0);
  ASSERT_TRUE(Put(L"ItemCheckBox", L"2;2", 0L).ok());
  EXPECT_EQ(m_control->GetIndexed(L"ItemCheckBox", L"2;2").Long(), 0);
  // Addresses out of range give nothing and change nothing.
  const std::wstring before = Text(L"RecordList");
  for (const wchar_t* index : {L"0;1", L"3;1", L"1;0", L"1;3", L"", L";", L"x", L"1", L"-1;-1"}) {
    EXPECT_EQ(Item(L"ItemValue", index), L"") << index;
    EXPECT_EQ(m_control->GetIndexed(L"ItemChecked", index).Long(), 0) << index;
    EXPECT_TRUE(Put(L"ItemText", index, L"zz").ok());
    EXPECT_TRUE(Put(L"ItemChecked", index, 1L).ok());
  }
  EXPECT_EQ(Text(L"RecordList"), before);
}

// The hosted table answers real input on its report window with its events.
TEST_F(RowsHosted, ClicksKeysAndSelectionReachTheHostAsEvents) {
  Columns();
  Rows({1, 2, 3});
  Set(L"FixedRowHeight", 30L);
  // Drawn once, so that the report has laid out its rows.
  ASSERT_NE(m_control->Capture(), nullptr);
  zel::testing::PumpFor(20);
  Events();
  // The header is under 30 pixels high: y 75 is on row 2.
  const POINT onName = {40, 75}, onAmount = {120, 75};
  Mouse(WM_LBUTTONDOWN, onAmount, MK_LBUTTON);
  Mouse(WM_LBUTTONUP, onAmount);
  std::vector<std::wstring> ev = Events();
  ASSERT_FALSE(ev.empty());
  EXPECT_EQ(ev.back(), L"3:2|Left|2|*");
  EXPECT_NE(std::find(ev.begin(), ev.end(), L"6:"), ev.end());
  Mouse(WM_LBUTTONDBLCLK, onName, MK_LBUTTON);
  Mouse(WM_LBUTTONUP, onName);
  ev = Events();
  EXPECT_NE(std::find(ev.begin(), ev.end(), L"4:2|Left|1|*"), ev.end());
  // Enter by its amount: 2 a double click, 1 a click, 0 nothing.
  struct Amount {
    long amount;
    std::vector<std::wstring> want;
  } amounts[] = {{2, {L"4:2|Enter|0|0,0"}}, {1, {L"3:2|Enter|0|0,0"}}, {0, {}}};
  for (const Amount& a : amounts) {
    Set(L"EnterKeyClickAmt", a.amount);
    Key(VK_RETURN);
    ev = Events();
    std::vector<std::wstring> clicks;
    for (const std::wstring& e : ev)
      if (e[0] == L'3' || e[0] == L'4') clicks.push_back(e.substr(0, e.rfind(L'|')) + L"|0,0");
    EXPECT_EQ(clicks, a.want) << a.amount;
  }
  // A right click on a data row: "Right" with its column.
  Mouse(WM_RBUTTONDOWN, onAmount, MK_RBUTTON);
  Mouse(WM_RBUTTONUP, onAmount);
  ev = Events();
  EXPECT_NE(std::find(ev.begin(), ev.end(), L"3:2|Right|2|*"), ev.end()) << ev.size();
  // A right click on the header names its column.
  POINT header = {120, 10};
  ::ClientToScreen(Report(), &header);
  ::SendMessageW(Report(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Report()),
                 MAKELPARAM(header.x, header.y));
  EXPECT_EQ(Events(), std::vector<std::wstring>{L"1:2|*"});
  // While BlockEvents is set nothing reaches the host.
  Set(L"BlockEvents", L"1");
  Mouse(WM_LBUTTONDOWN, onName, MK_LBUTTON);
  Mouse(WM_LBUTTONUP, onName);
  EXPECT_EQ(Events(), std::vector<std::wstring>{});
}

// Multiple selection by plain clicks: the rows in the order they were
// clicked; clearing the selection keeps that order.
TEST_F(RowsHosted, PlainClicksInModeTwoKeepTheOrderOfSelection) {
  Columns();
  Rows({1, 2, 3, 4});
  Set(L"FixedRowHeight", 30L);
  // Filling selected the first row: no selection, and no order, to start.
  ASSERT_TRUE(Call(L"UnselectAll").ok());
  EXPECT_EQ(Text(L"SelPosOrdered"), L"");
  Set(L"MultiSelect", 2L);
  ASSERT_NE(m_control->Capture(), nullptr);
  // Under a header below 30 pixels: rows 1, 2 and 3 at y 45, 75 and 105.
  for (int y : {105, 45, 75}) {
    Mouse(WM_LBUTTONDOWN, POINT{40, y}, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, POINT{40, y});
  }
  EXPECT_EQ(Text(L"SelPos"), Join({L"1", L"2", L"3"}, FM));
  EXPECT_EQ(Text(L"SelPosOrdered"), Join({L"3", L"1", L"2"}, FM));
  // A second click takes a row out.
  Mouse(WM_LBUTTONDOWN, POINT{40, 45}, MK_LBUTTON);
  Mouse(WM_LBUTTONUP, POINT{40, 45});
  EXPECT_EQ(Text(L"SelPosOrdered"), L"3" + FM + L"2");
  ASSERT_TRUE(Call(L"UnselectAll").ok());
  EXPECT_EQ(Text(L"SelPos"), L"");
  EXPECT_EQ(Text(L"SelPosOrdered"), L"3" + FM + L"2");
}

// A click on an item's check box: OnItemCheck with its new state.
TEST_F(RowsHosted, ACheckBoxClickFiresItemCheck) {
  Columns();
  Rows({1, 2, 3});
  ASSERT_TRUE(Put(L"ColumnCheckBox", 1, 1L).ok());
  Set(L"HeaderVisible", 0L);
  Set(L"FixedRowHeight", 30L);
  ASSERT_NE(m_control->Capture(), nullptr);
  Events();
  // Row 2 spans y 30 to 60; the box sits at the left of its cell.
  std::vector<std::wstring> checks;
  for (int pass = 0; pass < 2; pass++) {
    Mouse(WM_LBUTTONDOWN, POINT{9, 45}, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, POINT{9, 45});
    for (const std::wstring& e : Events())
      if (e[0] == L'2') checks.push_back(e);
  }
  EXPECT_EQ(checks, (std::vector<std::wstring>{L"2:2|1|1", L"2:2|1|0"}));
  EXPECT_EQ(m_control->GetIndexed(L"ItemChecked", L"1;2").Long(), 0);
}

// The frames of an image strip become the column and item images by number.
TEST_F(RowsHosted, ImageListFramesBecomeImagesByNumber) {
  Columns();
  Rows({1});
  zel::testing::TempDir dir;
  const std::wstring path = dir.Path() + L"\\strip.bmp";
  {
    std::ofstream file(path.c_str(), std::ios::binary);
    file << zel::testing::StripBmp(16, 16, {RGB(255, 0, 0), RGB(0, 200, 0), RGB(0, 0, 255)});
  }
  Set(L"ImageList", path + FM + L"3" + FM + L"None");
  EXPECT_EQ(Text(L"ImageList"), path + FM + L"3" + FM + L"None");
  // A reference that does not load leaves everything as it was.
  Set(L"ImageList", dir.Path() + L"\\missing.bmp" + FM + L"2");
  EXPECT_EQ(Text(L"ImageList"), path + FM + L"3" + FM + L"None");
  ASSERT_TRUE(Put(L"ColumnImage", 2, 2L).ok());
  auto shot = m_control->Capture(WM_PRINTCLIENT);
  ASSERT_NE(shot, nullptr);
  // Frame 2 (green) in the header of column 2, neither of the others.
  const RECT header = {80, 0, 160, 24};
  EXPECT_GT(shot->CountColor(header, RGB(0, 200, 0), 8), 20);
  EXPECT_EQ(shot->CountColor(header, RGB(255, 0, 0), 8), 0);
  EXPECT_EQ(shot->CountColor(header, RGB(0, 0, 255), 8), 0);
}

// Every member of the table with values it cannot use: no crash, a clear
// answer (a value, or an error the caller can read).
TEST_F(RowsHosted, EveryMemberAnswersHostileValues) {
  Columns();
  Rows({1, 2, 3});
  Set(L"GroupOrder", L"1");
  const AFX_DISPMAP* pMap = CZELReportTableCtrl::GetThisDispatchMap();
  VARIANT vNull;
  ::VariantInit(&vNull);
  V_VT(&vNull) = VT_BSTR;
  V_BSTR(&vNull) = nullptr;
  const std::vector<zel::testing::VariantArg> hostile = {
      zel::testing::VariantArg(vNull), L"", -1L, 0L, 2147483647L, -2147483647L - 1, 99999L,
      std::wstring(5000, L'9'), FM + FM + VM + SVM, L";;", L"3;2", L"-5;-5", L"\x1"};
  int nCalls = 0;
  for (const AFX_DISPMAP_ENTRY* e = pMap->lpEntries; e && e->lpszName; ++e) {
    if (e->lDispID >= 10000 || e->lDispID < 0) continue;  // the common members
    const size_t nParams = strlen(e->lpszParams);
    const bool bMethod = e->nKind == zel::mfc::dispMethod;
    // Two values meet only where a member takes two: an index and a value,
    // or two parameters.
    const size_t nFirst = (bMethod && nParams == 0) || (!bMethod && nParams == 0) ? 1 : hostile.size();
    const size_t nSecond = bMethod && nParams < 2 ? 1 : hostile.size();
    for (size_t i = 0; i < nFirst; i++) {
      for (size_t j = 0; j < nSecond; j++) {
        const VARIANT& a = hostile[i].get();
        const VARIANT& b = hostile[j].get();
        std::vector<VARIANT> args;
        if (bMethod) {
          for (size_t k = 0; k < nParams; k++) args.push_back(k % 2 ? b : a);
          std::reverse(args.begin(), args.end());
          m_control->Invoke(e->lDispID, DISPATCH_METHOD, args);
        } else {
          if (nParams == 1) args.push_back(a);
          if (j == 0) m_control->Invoke(e->lDispID, DISPATCH_PROPERTYGET, args);
          args.push_back(b);
          m_control->Invoke(e->lDispID, DISPATCH_PROPERTYPUT, args);
        }
        nCalls++;
      }
    }
    // The table still answers after each member's run.
    ASSERT_TRUE(m_control->GetProperty(L"RowCount").ok()) << ::testing::PrintToString(e->lpszName);
  }
  EXPECT_GT(nCalls, 500);
}

// The texts the host sets, mutated: the table survives and stays readable.
TEST_F(RowsHosted, MutatedTextsLeaveTheTableWhole) {
  Columns();
  Rows({1, 2, 3});
  const wchar_t* properties[] = {L"ColumnList", L"LIST",      L"SortOrder",   L"GroupOrder",
                                 L"SelPos",     L"RecordColors", L"RecordList", L"Theme",
                                 L"VerticalGridStyle", L"BackColor"};
  zel::testing::FuzzOptions options;
  options.count = 100;
  options.grammar.delimiters = FM + VM + SVM + L";";
  options.grammar.words = {L"Number", L"N", L"Both", L"Center", L"SUM", L"D", L"A", L"10"};
  for (const wchar_t* name : properties) {
    const std::wstring sample =
        std::wstring(name) == L"ColumnList"
            ? Join({Join({L"A", L"T", L"40", L"1", L"1", L"2", L"1", L"1", L"5", L"R", L"t", L"",
                          L"1", L"Arial" + SVM + L"-12", L"B", L"C", L"1"},
                         VM),
                    Join({L"B", L"N", L"40"}, VM)},
                   FM)
            : Join({Join({L"x", L"1", L"Red"}, VM), L"2" + VM + L"D", L"3"}, FM);
    // A look costs its painter: fewer inputs for it.
    options.count = std::wstring(name) == L"Theme" ? 40 : 100;
    zel::testing::FuzzText(
        {sample, L""},
        [&](const std::wstring& text) -> std::string {
          if (!m_control->SetProperty(name, text).ok()) return "the put failed";
          if (!m_control->GetProperty(name).ok()) return "the get failed";
          if (!m_control->GetProperty(L"ListEx").ok()) return "ListEx failed";
          // The insert reads what LIST reads; the item address its own text.
          if (std::wstring(name) == L"LIST") m_control->Call(L"INSERT", {2, text});
          m_control->GetIndexed(L"ItemValue", text);
          return std::string();
        },
        options);
  }
  // The indexed texts: a row, a column's font and footer, an item's value.
  struct Indexed {
    const wchar_t* name;
    long index;
    std::wstring sample;
  } indexed[] = {{L"RowData", 1, Join({L"x", L"1" + VM + L"2", L"3"}, FM)},
                 {L"ColumnFont", 1, Join({L"Arial", L"-12", L"700", L"1"}, SVM)},
                 {L"ColumnFooterText", 2, L"12.5"},
                 {L"ColumnFormula", 2, L"SUM"},
                 {L"ColumnCheckBoxAlignment", 1, L"Center"}};
  options.count = 100;
  for (const Indexed& x : indexed) {
    zel::testing::FuzzText(
        {x.sample, L""},
        [&](const std::wstring& text) -> std::string {
          if (!Put(x.name, x.index, text).ok()) return "the put failed";
          if (!m_control->GetIndexed(x.name, x.index).ok()) return "the get failed";
          if (!m_control->GetProperty(L"ColumnFooterList").ok()) return "the footers failed";
          return std::string();
        },
        options);
  }
}

}  // namespace
