// Text loading, data access, record layout upkeep and the state properties
// of a registered, hosted Editor: texts in memory the test owns (below 2 GB,
// where the host's long addresses reach), the component read through its
// window, and bad addresses refused without touching anything.
#include <windows.h>

#include <gtest/gtest.h>

#include <Scintilla.h>
#include <olectl.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zel/testing/Fuzz.h"
#include "zel/testing/LowBlock.h"
#include "zel/testing/RegisteredControlTest.h"

namespace {

constexpr wchar_t kProgId[] = L"ZEL.Editor.1";
constexpr UINT kGetMarginText = 99002;

using zel::testing::LowBlock;

// The tests reach the control by two ways: automation calls through m_control, and messages sent
// straight to its window.
class EditorRecord : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    // A fatal failure in the base class only returns from its own SetUp, so without this check the
    // code below would carry on after it.
    if (HasFatalFailure()) return;
    m_control = AddControl(kProgId, RECT{10, 10, 510, 410});
    ASSERT_NE(m_control, nullptr);
    m_hWnd = m_control->window();
    const std::wstring options = Text(L"ZELEditorOptions");
    ASSERT_GT(options.size(), 5u);
    // The field mark is read from the control, not fixed here, so the tests work with whichever
    // marks it uses. "Never" fills indexes 0 to 4, which puts the first delimiter at 5; the size
    // check above keeps that index in range.
    m_fm = options[5];  // after "Never"
    ASSERT_NE(m_block.as<void>(), nullptr);
  }
  sptr_t Sci(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
  }
  // Loads the text from the test's memory.
  zel::host::DispResult LoadW(const std::wstring& text, long type) {
    // Only the characters are copied, with no NUL behind them, so the control has to go by the
    // count it is given. The text must fit the block; nothing here checks that.
    std::memcpy(m_block.as<wchar_t>(), text.data(), text.size() * sizeof(wchar_t));
    return m_control->Call(L"LoadTextW", {m_block.address(), static_cast<long>(text.size()), type});
  }
  zel::host::DispResult LoadA(const std::string& text, long type) {
    std::memcpy(m_block.as<char>(), text.data(), text.size());
    return m_control->Call(L"LoadText", {m_block.address(), static_cast<long>(text.size()), type});
  }
  // A negative count first asks the control for the whole length. The answer goes to the second
  // half of the block, so that it cannot be mistaken for a text loaded into the first half. The
  // offset is in bytes but the count in characters, hence the step through char before the cast to
  // wchar_t.
  std::wstring ReadW(long count = -1) {
    if (count < 0) count = m_control->Call(L"GetDataLength").Long();
    const size_t at = m_block.size() / 2;
    const auto r = m_control->Call(L"GetDataW", {count, m_block.address(at)});
    EXPECT_TRUE(r.ok());
    return std::wstring(reinterpret_cast<const wchar_t*>(m_block.as<char>() + at),
                        static_cast<size_t>(r.Long()));
  }
  std::string ReadA() {
    const long count = m_control->Call(L"GetDataLength").Long();
    const size_t at = m_block.size() / 2;
    const auto r = m_control->Call(L"GetData", {count, m_block.address(at)});
    EXPECT_TRUE(r.ok());
    return std::string(m_block.as<char>() + at, static_cast<size_t>(r.Long()));
  }
  std::string Margin(int line) const {
    char buffer[100];
    // Filled with x and no NUL, so a buffer the control leaves untouched comes back as 100 letters
    // and not as an empty entry. strnlen keeps the read inside the buffer when no NUL was written.
    std::memset(buffer, 'x', sizeof(buffer));
    Sci(kGetMarginText, line, reinterpret_cast<LPARAM>(buffer));
    return std::string(buffer, strnlen(buffer, sizeof(buffer)));
  }
  std::vector<std::string> Margins() const {
    std::vector<std::string> out;
    for (int l = 0; l < Sci(SCI_GETLINECOUNT); ++l) out.push_back(Margin(l));
    return out;
  }
  // The delimiters are neighbouring code units: level 0 is the field mark, each deeper level is
  // one lower, and the record mark is one above. With a field mark of 0xFE, D(1) is 0xFD and RM()
  // is 0xFF.
  std::wstring D(int level) const { return std::wstring(1, static_cast<wchar_t>(m_fm - level)); }
  std::wstring RM() const { return std::wstring(1, static_cast<wchar_t>(m_fm + 1)); }

  HWND m_hWnd = nullptr;
  wchar_t m_fm = 0;
  LowBlock m_block{1 << 20};
};

using S = std::vector<std::string>;

TEST_F(EditorRecord, ANullTextLoadsAnEmptyDocumentWithOneField) {
  for (long type : {0L, 1L, 2L}) {
    // The count of 25 has no effect with a null address: the result is an empty document, not an
    // error.
    ASSERT_TRUE(m_control->Call(L"LoadTextW", {0L, 25L, type}).ok());
    EXPECT_EQ(Sci(SCI_GETLENGTH), 0);
    EXPECT_EQ(Margin(0), " <1>") << type;
    EXPECT_EQ(Margin(1), "") << "beyond the last entry";
    // An empty document still reports a length of 1, so this value is no count of characters to
    // expect back; the return value of GetDataW is.
    EXPECT_EQ(m_control->Call(L"GetDataLength").Long(), 1);
    EXPECT_EQ(m_control->Call(L"GetDataW", {0L, m_block.address()}).Long(), 0);
  }
}

TEST_F(EditorRecord, TheTypeChoosesWrappingColouringAndLexer) {
  struct Case {
    long type;
    int wrap;
    long colorize;
    const char* lexer;
  } cases[] = {{0, SC_WRAP_WORD, 0, ""},
               {2, SC_WRAP_NONE, 1, ""},
               {3, SC_WRAP_NONE, 0, "hypertext"},
               {4, SC_WRAP_NONE, 0, "xml"},
               {1, SC_WRAP_NONE, 0, ""}};
  for (const Case& c : cases) {
    ASSERT_TRUE(LoadW(L"<a>x</a>", c.type).ok());
    EXPECT_EQ(Sci(SCI_GETWRAPMODE), c.wrap) << c.type;
    EXPECT_EQ(Long(L"ColorizeEnabled"), c.colorize) << c.type;
    char name[32] = {};
    Sci(SCI_GETLEXERLANGUAGE, 0, reinterpret_cast<LPARAM>(name));
    EXPECT_STREQ(name, c.lexer) << c.type;
  }
  // This reads the state left by the last case, type 1. Another case at the end of the table would
  // change what is checked.
  EXPECT_EQ(Long(L"ShowLineNumbers"), 1) << "record mode";
}

TEST_F(EditorRecord, ALoadKeepsWhetherTheDocumentWasModified) {
  ASSERT_TRUE(LoadW(L"abc", 0).ok());
  EXPECT_EQ(Long(L"Modified"), 0);
  // An insertion sent to the window counts as an edit by the user would, and sets the modified
  // state that the next load must keep.
  Sci(SCI_INSERTTEXT, 0, reinterpret_cast<LPARAM>("x"));
  EXPECT_EQ(Long(L"Modified"), 1);
  ASSERT_TRUE(LoadW(L"def", 2).ok());
  EXPECT_EQ(Long(L"Modified"), 1);
  EXPECT_EQ(Long(L"CanUndo"), 0) << "the load empties the undo history";
}

TEST_F(EditorRecord, RecordsComeBackAsTheyWereLoaded) {
  const std::wstring record =
      L"A" + D(0) + L"B" + D(1) + L"b2" + RM() + L"C" + D(0) + L"x\r\ny" + D(0) + L"caf\u00e9";
  ASSERT_TRUE(LoadW(record, 1).ok());
  // The record mark starts the fields again at 1, the value delimiter stays inside the line of B,
  // and the line behind the CR LF gets an empty entry because it continues field 2.
  EXPECT_EQ(Margins(), (S{" <1>", " <2>", " <1>", " <2>", "", " <3>"}));
  EXPECT_EQ(ReadW(), record);
  // GetData: each delimiter as its low byte.
  std::string ansi;
  // Each character has to survive the cut to its low byte: U+00E9 becomes 0xE9, and a mark such as
  // 0xF0FE would become 0xFE.
  for (wchar_t ch : record) ansi += static_cast<char>(ch & 0xFF);
  EXPECT_EQ(ReadA(), ansi);
  // The same through the ANSI load.
  ASSERT_TRUE(LoadA(ansi, 1).ok());
  EXPECT_EQ(ReadW(), record);
  // Five characters are A, the field mark, B, the value delimiter and b, so the cut falls inside
  // the value b2.
  EXPECT_EQ(ReadW(5), record.substr(0, 5)) << "never more than the count";
}

TEST_F(EditorRecord, LoneLineEndsAndNulsInsideValuesComeBackAsTheLinesHoldThem) {
  // A lone LF inside a value is the line end in front of the next line,
  // kept as it stands, as is a CR LF.
  const std::wstring ends = L"a\nb" + D(0) + L"c" + D(0) + L"e\r\nf";
  ASSERT_TRUE(LoadW(ends, 1).ok());
  EXPECT_EQ(ReadW(), ends);
  // A line end counts with its own characters: 2 ends right behind the LF, and 4 right behind the
  // field mark.
  EXPECT_EQ(ReadW(2), L"a\n");
  EXPECT_EQ(ReadW(4), L"a\nb" + D(0));
  // A line is read up to a NUL: the rest of it and its line end are gone.
  const std::wstring nul = std::wstring(L"ab") + L'\0' + L"x" + D(0) + L"c" + D(0) + L"d";
  // The size passed on includes the NUL, so the load gets all 8 characters; 6 come back, without
  // the NUL and the x.
  ASSERT_TRUE(LoadW(nul, 1).ok());
  EXPECT_EQ(ReadW(), L"ab" + D(0) + L"c" + D(0) + L"d");
  EXPECT_EQ(ReadW(1), L"a");
}

TEST_F(EditorRecord, OutsideRecordModeWholeLinesComeBack) {
  ASSERT_TRUE(LoadW(L"A\r\nB", 0).ok());
  EXPECT_EQ(m_control->Call(L"GetFirstLine").Text(), L"A\r\n");
  EXPECT_EQ(ReadW(), L"A\r\nB");
  EXPECT_EQ(ReadW(3), L"A\r\n") << "no line beyond the count";
}

TEST_F(EditorRecord, BadAddressesAreRefusedWithoutTouchingAnything) {
  ASSERT_TRUE(LoadW(L"keep", 0).ok());
  SYSTEM_INFO si;
  ::GetSystemInfo(&si);
  // A committed page followed by a reserved one, below 2 GB.
  LowBlock probe(2 * si.dwPageSize);
  ASSERT_NE(probe.as<void>(), nullptr);
  // Decommitting the second page gives an exact end of readable memory. At page - 4 four bytes are
  // left where four wide characters need 8, and at page - 2 two bytes are left where LoadText
  // needs 4.
  ASSERT_TRUE(::VirtualFree(probe.as<char>() + si.dwPageSize, si.dwPageSize, MEM_DECOMMIT));
  const long page = static_cast<long>(si.dwPageSize);
  struct Case {
    const wchar_t* method;
    long address, count;
  } cases[] = {
      {L"LoadTextW", 16, 4},                       // unmapped
      {L"LoadTextW", probe.address(page - 4), 4},  // into the reserved page
      {L"LoadText", probe.address(page - 2), 4},
      {L"LoadText", probe.address(), -1},  // a negative length
  };
  for (const Case& c : cases) {
    const auto r = m_control->Call(c.method, {c.address, c.count, 0L});
    EXPECT_EQ(r.scode, E_INVALIDARG) << ::testing::PrintToString(c.method) << c.address;
    // The old text must still be there, which shows that the arguments are checked before the
    // document is replaced.
    EXPECT_EQ(m_control->Call(L"GetFirstLine").Text(), L"keep");
  }
  for (const wchar_t* method : {L"GetData", L"GetDataW"}) {
    EXPECT_EQ(m_control->Call(method, {5L, 16L}).scode, E_INVALIDARG);
    // A null address, which LoadTextW takes for an empty text, is refused as a target.
    EXPECT_EQ(m_control->Call(method, {5L, 0L}).scode, E_INVALIDARG);
    EXPECT_EQ(m_control->Call(method, {5L, probe.address(page - 2)}).scode, E_INVALIDARG);
  }
  // Four bytes are writable here and the document holds four characters, but five are asked for.
  // The buffer is checked for the full count before the first byte is written; a partial copy
  // would overwrite the letters q.
  std::memset(probe.as<char>(), 'q', 4);
  EXPECT_EQ(m_control->Call(L"GetData", {5L, probe.address(page - 4)}).scode, E_INVALIDARG);
  EXPECT_EQ(std::string(probe.as<char>(), 4), "qqqq") << "nothing written";
}

TEST_F(EditorRecord, EnterAndDeletionKeepTheLayout) {
  // Field 3 with values 1 to 4 on lines of their own (Enter in a value line
  // adds values), then field 4.
  ASSERT_TRUE(LoadW(L"a" + D(0) + L"b" + D(0) + L"v1" + D(0) + L"f4", 1).ok());
  // Line 2 is field 3; Enter at its end gives a value line only after an
  // expansion, so the entries are set up through new fields first.
  Sci(SCI_GOTOPOS, Sci(SCI_GETLINEENDPOSITION, 2));
  Sci(SCI_NEWLINE);
  EXPECT_EQ(Margins(), (S{" <1>", " <2>", " <3>", " <4>", " <5>"}));
  // The new line is an empty field, so it reads back as two field marks in a row.
  EXPECT_EQ(ReadW(), L"a" + D(0) + L"b" + D(0) + L"v1" + D(0) + D(0) + L"f4");
  // The new line removed again.
  Sci(SCI_DELETERANGE, Sci(SCI_GETLINEENDPOSITION, 2), 2);
  // The two characters deleted are the CR and LF behind field 3, so the empty line joins it and
  // the last field goes back from 5 to 4.
  EXPECT_EQ(Margins(), (S{" <1>", " <2>", " <3>", " <4>"}));
  // A line break inside a field continues it.
  Sci(SCI_GOTOPOS, 1);
  Sci(SCI_NEWLINE);
  EXPECT_EQ(Margins(), (S{" <1>", " <2>", " <3>", " <4>", " <5>"}))
      << "Enter in a field starts the next field";
}

TEST_F(EditorRecord, StatePropertiesDescribeTheDocument) {
  ASSERT_TRUE(LoadW(L"", 0).ok());
  EXPECT_EQ(Long(L"LineCount"), 1);
  EXPECT_EQ(Long(L"Length"), 0);
  EXPECT_EQ(Text(L"CurrPos"), L"1" + D(0) + L"1");
  EXPECT_EQ(Text(L"Selection"), L"0" + D(0) + L"0");

  ASSERT_TRUE(LoadW(L"0\r\n1\r\n\tx = ABC  y\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9", 0).ok());
  Sci(SCI_SETTABWIDTH, 4);
  Sci(SCI_GOTOPOS, Sci(SCI_POSITIONFROMLINE, 2) + 1);
  EXPECT_EQ(Text(L"CurrPos"), L"5" + D(0) + L"3");
  Sci(SCI_GOTOPOS, Sci(SCI_POSITIONFROMLINE, 2) + 8);  // right after ABC
  EXPECT_EQ(Text(L"CurrentWord"), L"ABC");
  Sci(SCI_GOTOPOS, Sci(SCI_POSITIONFROMLINE, 2) + 9);  // between two blanks
  EXPECT_EQ(Text(L"CurrentWord"), L"");

  // Lines are set counting from 1 and read back counting from 0. The blanks around a number are
  // ignored, 99 lies beyond the 10 lines and is dropped, and the repeated 2 counts once, which
  // leaves 1.
  Set(L"ErrorLines", L" 2\t" + D(0) + L"99" + D(0) + L"2");
  EXPECT_EQ(Text(L"ErrorLines"), L"1");
  Set(L"MismatchLines", L"3" + D(0) + L"1");
  // The list comes back in ascending order, whatever the order it was set in: 3 and 1 give 0 and
  // 2.
  EXPECT_EQ(Text(L"MismatchLines"), L"0" + D(0) + L"2");
  Set(L"ErrorLines", L"");
  EXPECT_EQ(Text(L"ErrorLines"), L"");

  // An end in front of the start leaves an empty selection at the end: 5 and 2 give 2 and 2.
  Set(L"Selection", L"5" + D(0) + L"2");
  EXPECT_EQ(Text(L"Selection"), L"2" + D(0) + L"2");
  // Positions count from 0 with CR and LF as one each, and the end is exclusive: 3 is the
  // character 1, 4 and 5 its line end, 6 the tab and 7 the x.
  Set(L"Selection", L"3" + D(0) + L"8");
  EXPECT_EQ(Text(L"SelectedText"), L"1\r\n\tx");

  Sci(SCI_LINESCROLL, 0, 4);
  Set(L"TopLine", L"1" + D(0) + L"1");
  EXPECT_EQ(Text(L"TopLine"), L"1" + D(0) + L"1");

  // 7 reads back as 1, so a caller cannot rely on getting the number it wrote.
  Set(L"EnableGotoSource", 7);
  EXPECT_EQ(Long(L"EnableGotoSource"), 1);
  for (const wchar_t* name : {L"LineCount", L"CurrPos", L"Modified", L"Length", L"CanUndo",
                              L"CanRedo", L"SelectedText", L"CurrentWord"})
    EXPECT_EQ(m_control->SetProperty(name, 1L).scode, CTL_E_SETNOTSUPPORTED)
        << ::testing::PrintToString(name);
}

TEST_F(EditorRecord, UndoInRecordModeRestoresTextAndKeepsTheSavePoint) {
  ASSERT_TRUE(LoadW(L"a" + D(0) + L"b", 1).ok());
  Sci(SCI_INSERTTEXT, 0, reinterpret_cast<LPARAM>("z"));
  EXPECT_EQ(Long(L"CanUndo"), 1);
  ASSERT_TRUE(m_control->Call(L"Undo").ok());
  EXPECT_EQ(ReadW(), L"a" + D(0) + L"b");
  // One undo leads back to the state the load left, which is the save point, so the document
  // counts as unmodified again.
  EXPECT_EQ(Long(L"Modified"), 0);
  ASSERT_TRUE(m_control->Call(L"Redo").ok());
  EXPECT_EQ(ReadW(), L"za" + D(0) + L"b");
  ::SendMessageW(m_hWnd, WM_UNDO, 0, 0);
  EXPECT_EQ(ReadW(), L"a" + D(0) + L"b") << "WM_UNDO runs Undo";
}

TEST_F(EditorRecord, RecordsWithRecordMarksAreFoldedUnderTheirHeaders) {
  ASSERT_TRUE(LoadW(L"a" + D(0) + L"b", 1).ok());
  EXPECT_EQ(Sci(SCI_GETMARGINWIDTHN, 1), 8);
  EXPECT_EQ(Sci(SCI_MARKERGET, 0), 0);
  ASSERT_TRUE(LoadW(L"a" + D(0) + L"x" + D(1) + L"y" + RM() + L"b" + D(0) + L"c", 1).ok());
  // Both loads are of type 1; the wider margin comes with the record mark in the text.
  EXPECT_EQ(Sci(SCI_GETMARGINWIDTHN, 1), 17);
  // 0x2400 is Scintilla's base level 0x400 with the header flag 0x2000, and 0x401 lies one level
  // below it. The first field of each record is its header.
  const int levels[] = {0x2400, 0x401, 0x2400, 0x401};
  for (int l = 0; l < 4; ++l) {
    EXPECT_EQ(Sci(SCI_GETFOLDLEVEL, l), levels[l]) << l;
    // The mask keeps only markers 2 and 3, so other markers on the line do not disturb the check.
    // The value 8 is marker 3, shown on an expanded header.
    EXPECT_EQ(Sci(SCI_MARKERGET, l) & 0xC, levels[l] == 0x2400 ? 8 : 0) << l;
  }
  // Enter at the end of the first record: the new line is no header.
  Sci(SCI_GOTOPOS, Sci(SCI_GETLINEENDPOSITION, 1));
  Sci(SCI_NEWLINE);
  EXPECT_EQ(Sci(SCI_GETFOLDLEVEL, 2), 0x401);
  EXPECT_EQ(Sci(SCI_GETFOLDLEVEL, 3), 0x2400);
  EXPECT_EQ(Margins(), (S{" <1>", " <2>", " <3>", " <1>", " <2>"}));
  // The empty field at the end of the first record shows as a field mark directly in front of the
  // record mark.
  EXPECT_EQ(ReadW(), L"a" + D(0) + L"x" + D(1) + L"y" + D(0) + RM() + L"b" + D(0) + L"c");
  // Colouring switched on in record mode still gives style 0, and keeps
  // the markers and levels.
  Set(L"ColorizeEnabled", 1);
  for (int i = 0; i < Sci(SCI_GETLENGTH); ++i) EXPECT_EQ(Sci(SCI_GETSTYLEAT, i), 0) << i;
  EXPECT_EQ(Sci(SCI_MARKERGET, 3) & 0xC, 8);
  EXPECT_EQ(Sci(SCI_GETFOLDLEVEL, 3), 0x2400);
}

TEST_F(EditorRecord, ExpandingSplitsValuesAndUndoRestoresTextAndEntries) {
  const std::wstring record = L"a" + D(0) + L"x" + D(1) + L"y" + RM() + L"p" + D(1) + L"q";
  ASSERT_TRUE(LoadW(record, 1).ok());
  const S loaded = {" <1>", " <2>", " <1>"};
  ASSERT_EQ(Margins(), loaded);
  Sci(SCI_GOTOLINE, 1);
  ASSERT_TRUE(m_control->Call(L"ExpandCurrLine").ok());
  const S expanded = {" <1>", "  <2,1>", "  <2,2>", " <1>"};
  EXPECT_EQ(Margins(), expanded);
  // The line break between the two values is read back as the value delimiter, so the record is
  // the same although the document has one line more.
  EXPECT_EQ(ReadW(), record);
  EXPECT_EQ(Long(L"Modified"), 0) << "expanding is no change of the record";

  ASSERT_TRUE(m_control->Call(L"Undo").ok());
  // The margin entries are compared as well as the text, since both have to follow an undo and a
  // redo.
  EXPECT_EQ(Margins(), loaded);
  EXPECT_EQ(ReadW(), record);
  EXPECT_EQ(Long(L"Modified"), 0);
  ASSERT_TRUE(m_control->Call(L"Redo").ok());
  EXPECT_EQ(Margins(), expanded);
  EXPECT_EQ(Long(L"Modified"), 0);

  // The header's values split too; collapsing one of them stops at the header.
  Sci(SCI_GOTOLINE, 3);
  ASSERT_TRUE(m_control->Call(L"ExpandCurrLine").ok());
  EXPECT_EQ(Margins(), (S{" <1>", "  <2,1>", "  <2,2>", "  <1,1>", "  <1,2>"}));
  // The collapse starts from <1,2> and must end at <1,1>. The line above that is <2,2> of the
  // previous record, which has to stay on its own.
  Sci(SCI_GOTOLINE, 4);
  ASSERT_TRUE(m_control->Call(L"CollapseCurrLine").ok());
  EXPECT_EQ(Margins(), (S{" <1>", "  <2,1>", "  <2,2>", " <1>"}));
  EXPECT_EQ(Sci(SCI_GETFOLDLEVEL, 3), 0x2400);
  Sci(SCI_GOTOLINE, 1);
  ASSERT_TRUE(m_control->Call(L"CollapseCurrLine").ok());
  EXPECT_EQ(Margins(), loaded);
  EXPECT_EQ(ReadW(), record);
  // A field line stays; a line without delimiters becomes value 1.
  ASSERT_TRUE(m_control->Call(L"CollapseCurrLine").ok());
  EXPECT_EQ(Margins(), loaded);
  Sci(SCI_GOTOLINE, 0);
  ASSERT_TRUE(m_control->Call(L"ExpandCurrLine").ok());
  EXPECT_EQ(Margin(0), "  <1,1>");
  // A single value has no delimiter to write, so the entry changes from <1> to <1,1> while the
  // record stays the same.
  EXPECT_EQ(ReadW(), record);
}

TEST_F(EditorRecord, ThreeValuesCollapseIntoTheirField) {
  const std::wstring record = L"a" + D(0) + L"x" + D(1) + L"y" + D(1) + L"z" + D(0) + L"f3";
  ASSERT_TRUE(LoadW(record, 1).ok());
  Sci(SCI_GOTOLINE, 1);
  ASSERT_TRUE(m_control->Call(L"ExpandCurrLine").ok());
  EXPECT_EQ(Margins(), (S{" <1>", "  <2,1>", "  <2,2>", "  <2,3>", " <3>"}));
  // Starting from the middle value makes the collapse gather lines both above and below the caret.
  Sci(SCI_GOTOLINE, 2);
  ASSERT_TRUE(m_control->Call(L"CollapseCurrLine").ok());
  EXPECT_EQ(Margins(), (S{" <1>", " <2>", " <3>"}));
  EXPECT_EQ(ReadW(), record);
}

TEST_F(EditorRecord, MarginClicksExpandCollapseAndToggle) {
  ::ShowWindow(m_form.hwnd(), SW_SHOW);
  ASSERT_TRUE(LoadW(L"h" + D(0) + L"a" + D(1) + L"b" + RM() + L"r2" + D(0) + L"s", 1).ok());
  // The x position adds up the widths of the margins to the left plus 2 pixels, so margin 1 is hit
  // at the width of margin 0 plus 2. The y position comes from the control's own place for the
  // line and thus holds when lines above it wrap.
  const auto click = [&](int margin, int line, WPARAM keys = 0) {
    int x = 2;
    for (int m = 0; m < margin; ++m) x += static_cast<int>(Sci(SCI_GETMARGINWIDTHN, m));
    const int y =
        static_cast<int>(Sci(SCI_POINTYFROMPOSITION, 0, Sci(SCI_POSITIONFROMLINE, line))) + 2;
    Sci(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(x, y));
    Sci(WM_LBUTTONUP, keys, MAKELPARAM(x, y));
  };
  // Only single presses are sent, no WM_LBUTTONDBLCLK, so the control itself has to recognise two
  // quick presses at one place as a double click.
  click(0, 1);
  click(0, 1);
  EXPECT_EQ(Margins(), (S{" <1>", "  <2,1>", "  <2,2>", " <1>", " <2>"}))
      << "a double click expands";
  click(0, 1);
  EXPECT_EQ(Margins(), (S{" <1>", "  <2,1>", "  <2,2>", " <1>", " <2>"}))
      << "a third click is no double click";
  click(0, 1, MK_SHIFT);
  EXPECT_EQ(Margins(), (S{" <1>", " <2>", " <1>", " <2>"})) << "with Shift it collapses";
  // Margin 1 toggles the second record's header and swaps its marker.
  click(1, 2);
  EXPECT_EQ(Sci(SCI_GETFOLDEXPANDED, 2), 0);
  // The value 4 is marker 2, which replaces marker 3 while the record is folded.
  EXPECT_EQ(Sci(SCI_MARKERGET, 2) & 0xC, 4);
  click(1, 2);
  EXPECT_EQ(Sci(SCI_GETFOLDEXPANDED, 2), 1);
  EXPECT_EQ(Sci(SCI_MARKERGET, 2) & 0xC, 8);
}

TEST_F(EditorRecord, MutatedRecordsLoadAndComeBackWithoutBreakingTheControl) {
  const std::wstring seed = L"A" + D(0) + L"B" + D(1) + L"c" + RM() + L"x\r\ny" + D(2) + L"z";
  zel::testing::FuzzOptions options;
  options.count = 1500;
  zel::testing::FuzzText(
      {seed},
      [&](const std::wstring& text) -> std::string {
        // A quarter of the block's bytes, taken as characters of two bytes each, fills at most
        // half of the block, so the text never reaches the part ReadW writes to.
        const std::wstring cut = text.substr(0, m_block.size() / 4);
        // The type depends on the text alone, so a failing text fails again with the same type: a
        // length of 7 gives 7 % 3 = 1, record mode.
        const long type = static_cast<long>(cut.size() % 3);
        if (!LoadW(cut, type).ok()) return "the load failed";
        const std::wstring back = ReadW();
        // Plain characters come back as they were; line ends and the other
        // marks are the layout's to write.
        bool plain = true;
        for (wchar_t ch : cut) plain = plain && ch >= 0x20 && ch < 0xD800;
        // The exact round trip is asked of record mode only. Elsewhere it is enough that the load
        // succeeds and the read returns.
        if (type == 1 && plain && back != cut) return "the record changed";
        return std::string();
      },
      options);
}

}  // namespace
