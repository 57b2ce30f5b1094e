// The Editor's BASIC+ colouring as the component holds it: the styles of
// each byte after the pass, pieces restyled from a later line, the debug
// marker, colouring switched off, text beyond U+FFFF, and the Text
// property. The control comes from the registered ZelControls.dll.
#include <windows.h>

#include <gtest/gtest.h>

#include <Scintilla.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "zel/testing/MessagePump.h"

#include "HostedEditorTest.h"

namespace {

using editor_test::kProgId;

class EditorColour : public editor_test::HostedEditorTest {
 protected:
  void SetUp() override {
    HostedEditorTest::SetUp();
    // A fatal failure in the base's SetUp leaves only that function, so it has to be asked for
    // here before anything more is done with the control.
    if (HasFatalFailure()) return;
  }

  // The text goes straight to Scintilla, past the Text property. Styling otherwise happens only as
  // far as it is needed for display, so the pass over the whole text is requested at once.
  void SetUtf8(const std::string& text) const {
    Sci(SCI_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    Sci(SCI_COLOURISE, 0, -1);
  }
  // The style of each byte, one letter per byte: the class as a digit or
  // letter (0-9, then a=10 ... l=21).
  std::string Styles() const {
    const int n = static_cast<int>(Sci(SCI_GETLENGTH));
    std::string out;
    for (int i = 0; i < n; ++i) {
      const int s = static_cast<int>(Sci(SCI_GETSTYLEAT, i));
      // Two-digit styles become one letter so that the result lines up with the bytes: 13 gives
      // 'd'. A character of several bytes takes as many letters.
      out += static_cast<char>(s < 10 ? '0' + s : 'a' + s - 10);
    }
    return out;
  }
  // Styles from line nLine on forgotten, so the next pass starts there.
  void RestyleFromLine(int nLine) const {
    const sptr_t start = Sci(SCI_POSITIONFROMLINE, nLine);
    // The styles up to the end are set to 0, which also moves the end of the styled text there.
    // The second SCI_STARTSTYLING sets it back, so that the text from this line on counts as
    // unstyled again.
    Sci(SCI_STARTSTYLING, start);
    Sci(SCI_SETSTYLING, Sci(SCI_GETLENGTH) - start, 0);
    Sci(SCI_STARTSTYLING, start);
    Sci(SCI_COLOURISE, start, -1);
  }

};

TEST_F(EditorColour, EveryByteTakesItsTokensClass) {
  // Read the styles byte by byte under the text. In the first case "If" is 22, the blank 9, "Len"
  // ddd, "(" 7, x 0, "10" 33, the string 44444 with its quotes, and the comment from the star on
  // 555555. Line ends take 0, as the second case shows.
  struct Case {
    const char* text;
    const char* styles;
  } cases[] = {
      {"If Len(x) > 10 Then y = \"big\" ; * note", "229ddd70797933922229097944444979555555"},
      {"Lbl: GoSub A, B\r\n", "00079222229c79c00"},  // a statement after it: no label
      {"Lbl:\r\nGoSub A, B", "bbb700222229c79c"},
      {"x$ = @ID : @FM", "ii979888979111"},
      {"/* a */ 0x1F \\41\\", "66666669eeee9eeee"},
  };
  for (const Case& c : cases) {
    SetUtf8(c.text);
    EXPECT_EQ(Styles(), c.styles) << c.text;
  }
}

TEST_F(EditorColour, APieceStartingOnALaterLineGoesOnWithWhatWasOpen) {
  struct Case {
    const char* text;
    int line;  // restyled from here
  } cases[] = {
      {"x = \"a |\r\nb\" + 1\r\ny", 1},     // a string continued by "|"
      {"x = 'a |\nstill |\nb' : z\n", 2},   // over two lines, LF alone
      {"/* open\r\nstill\r\n*/ x = 1", 1},  // an open block comment
      {"/* a\r\n */\r\nx = 1 * 2", 2},      // "*/" just before the range
      {"* star |\r\ncontinued\r\nx", 1},    // a continued star comment
  };
  for (const Case& c : cases) {
    SetUtf8(c.text);
    // The result of the full pass is the measure: restyling from a later line has to give the same
    // bytes, although it starts in the middle of something opened above.
    const std::string whole = Styles();
    RestyleFromLine(c.line);
    EXPECT_EQ(Styles(), whole) << c.text;
  }
}

TEST_F(EditorColour, DebugLinesCarryTheDebugMarker) {
  SetUtf8("x = 1\r\nDebug\r\ny = 2");
  // SCI_MARKERGET gives a bit mask, so 2 stands for marker number 1.
  EXPECT_EQ(Sci(SCI_MARKERGET, 1) & 2, 2);
  EXPECT_EQ(Sci(SCI_MARKERGET, 0) & 2, 0);
  EXPECT_EQ(Sci(SCI_GETSTYLEAT, Sci(SCI_POSITIONFROMLINE, 1)), 10);
  // The statement removed and the line restyled: the marker goes.
  const sptr_t start = Sci(SCI_POSITIONFROMLINE, 1);
  Sci(SCI_SETTARGETSTART, start);
  // "Debug" and "z = 3" are both five bytes long, so the line keeps its place and only its content
  // changes.
  Sci(SCI_SETTARGETEND, start + 5);
  Sci(SCI_REPLACETARGET, 5, reinterpret_cast<LPARAM>("z = 3"));
  Sci(SCI_COLOURISE, 0, -1);
  EXPECT_EQ(Sci(SCI_MARKERGET, 1) & 2, 0) << Styles();
}

TEST_F(EditorColour, TheStyledLinesTakeTheFirstLinesLevelWithoutFlags) {
  SetUtf8("x = 1\r\ny = 2\r\nz = 3\r\nw = 4");
  Sci(SCI_SETFOLDLEVEL, 0, (SC_FOLDLEVELBASE + 5) | SC_FOLDLEVELHEADERFLAG);
  Sci(SCI_SETFOLDLEVEL, 1, (SC_FOLDLEVELBASE + 2) | SC_FOLDLEVELHEADERFLAG);
  Sci(SCI_SETFOLDLEVEL, 2, (SC_FOLDLEVELBASE + 7) | SC_FOLDLEVELWHITEFLAG);
  Sci(SCI_SETFOLDLEVEL, 3, (SC_FOLDLEVELBASE + 9) | SC_FOLDLEVELHEADERFLAG);
  RestyleFromLine(1);
  // Above the range and the range's own first line keep theirs.
  EXPECT_EQ(Sci(SCI_GETFOLDLEVEL, 0), (SC_FOLDLEVELBASE + 5) | SC_FOLDLEVELHEADERFLAG);
  EXPECT_EQ(Sci(SCI_GETFOLDLEVEL, 1), (SC_FOLDLEVELBASE + 2) | SC_FOLDLEVELHEADERFLAG);
  EXPECT_EQ(Sci(SCI_GETFOLDLEVEL, 2), SC_FOLDLEVELBASE + 2);
  EXPECT_EQ(Sci(SCI_GETFOLDLEVEL, 3), SC_FOLDLEVELBASE + 2);
}

TEST_F(EditorColour, ColouringOffGivesStyleZeroAndLeavesTheRest) {
  SetUtf8("If x Then\r\nDebug\r\nEnd");
  const std::string coloured = Styles();
  // If nothing had been coloured, the comparison with all zeros below would pass without proving
  // anything.
  ASSERT_NE(coloured.find_first_not_of("0"), std::string::npos);
  // This is set only after the pass, since a pass gives later lines the level of its first line.
  Sci(SCI_SETFOLDLEVEL, 2, SC_FOLDLEVELBASE + 3);
  Set(L"ColorizeEnabled", 0);
  // No new pass is requested between setting the property and reading the styles, so the setter
  // itself has to restyle the text, here and when it is switched on again.
  EXPECT_EQ(Styles(), std::string(coloured.size(), '0'));
  EXPECT_EQ(Sci(SCI_MARKERGET, 1) & 2, 2) << "markers stay";
  EXPECT_EQ(Sci(SCI_GETFOLDLEVEL, 2), SC_FOLDLEVELBASE + 3) << "fold levels stay";
  Set(L"ColorizeEnabled", 1);
  EXPECT_EQ(Styles(), coloured);
}

TEST_F(EditorColour, TextBeyondTheBasicPlaneKeepsLaterStylesInPlace) {
  // U+1F600 is four bytes in the document.
  SetUtf8("\xF0\x9F\x98\x80 If x Then");
  // Four zeros for the one character, then 9 for the blank, 22 for "If", 9, 0 for x, 9 and 2222
  // for "Then". Counting UTF-16 units instead would shift all the later styles by two.
  EXPECT_EQ(Styles(), "00009229092222");
}

TEST_F(EditorColour, TheTextPropertyRoundTripsAndUndoesInOneStep) {
  SetUtf8("old text");
  // This makes "old text" the state where the undo history begins. Only then does SCI_CANUNDO
  // giving 0 after one undo show that setting the property was a single step.
  Sci(SCI_EMPTYUNDOBUFFER);
  const std::wstring text = L"caf\u00e9 = '\u00e9t\u00e9' \U0001F600\r\nIf x Then";
  Set(L"Text", text);
  EXPECT_EQ(Text(L"Text"), text);
  // Each "é" takes two bytes and U+1F600 four: 5 for the first word, 3 for " = ", 7 for the quoted
  // word, 1 + 4, 2 for the line end and 9 for the last line make 31.
  EXPECT_EQ(Sci(SCI_GETLENGTH), 31);
  Sci(SCI_UNDO);
  EXPECT_EQ(Text(L"Text"), L"old text") << "one undo gives the previous text back";
  EXPECT_EQ(Sci(SCI_CANUNDO), 0);
}

}  // namespace

namespace {

// These numbers must match the control's event interface. With a wrong one Events finds nothing,
// and the checks that no event came would pass unnoticed.
constexpr DISPID kLabelListChanged = 6;
constexpr DISPID kLabelItemChanged = 11;
constexpr DISPID kMetaDataRequested = 14;
constexpr DISPID kWindowDataRequested = 16;

std::set<std::wstring> SetOf(const std::wstring& text, wchar_t ch) {
  std::set<std::wstring> items;
  // An empty text means no items rather than one empty item. A delimiter at the end does give an
  // empty item, so a list that wrongly ends in one fails the comparison, while order and
  // duplicates do not matter.
  if (text.empty()) return items;
  size_t start = 0;
  for (size_t at; (at = text.find(ch, start)) != std::wstring::npos; start = at + 1)
    items.insert(text.substr(start, at - start));
  items.insert(text.substr(start));
  return items;
}

class EditorAnalysis : public EditorColour {
 protected:
  void SetUp() override {
    EditorColour::SetUp();
    if (HasFatalFailure()) return;
    // Events are recorded only from here on. Tests that load a text first clear the list before
    // the edit they are about.
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
    // The delimiter is taken from the control's own list instead of being written down here. Index
    // 5 is right only while "Never", with its five letters, is the first option.
    m_fm = Text(L"ZELEditorOptions")[5];  // after "Never"
  }
  // The text arguments of the events with the id, in order.
  std::vector<std::vector<std::wstring>> Events(DISPID id) const {
    std::vector<std::vector<std::wstring>> out;
    for (const auto& e : m_control->events()) {
      if (e.dispid != id) continue;
      std::vector<std::wstring> args;
      for (const auto& a : e.args) {
        const VARIANT& v = a.get();
        // An argument that is no text, or a null string, becomes an empty entry, so that the
        // others keep their index.
        args.push_back(V_VT(&v) == VT_BSTR && V_BSTR(&v) != nullptr ? V_BSTR(&v) : L"");
      }
      out.push_back(args);
    }
    return out;
  }
  void Insert(int nLine, int nColumn, const char* text) const {
    // Scintilla counts positions in bytes, so the column is a byte offset and equals the character
    // only in plain ASCII lines.
    Sci(SCI_INSERTTEXT, Sci(SCI_POSITIONFROMLINE, nLine) + nColumn, reinterpret_cast<LPARAM>(text));
  }
  void Delete(int nLine, int nColumn, int nLength) const {
    Sci(SCI_DELETERANGE, Sci(SCI_POSITIONFROMLINE, nLine) + nColumn, nLength);
  }

  // The delimiter one level below: its code is one less than that of m_fm.
  wchar_t Vm() const { return static_cast<wchar_t>(m_fm - 1); }

};

TEST_F(EditorAnalysis, ChangingALabelReportsItsOldAndNewText) {
  Set(L"Text", L"x = 1\r\nSTART:\r\ny = 2");
  m_control->ClearEvents();
  Delete(1, 4, 1);  // START: -> STAR:
  Delete(1, 0, 4);  // STAR: -> :
  const auto events = Events(kLabelItemChanged);
  // One event for each deletion, and without pumping messages: the label is reported during the
  // edit itself.
  ASSERT_EQ(events.size(), 2u) << ::testing::PrintToString(Events(kLabelListChanged));
  EXPECT_EQ(events[0], (std::vector<std::wstring>{L"START", L"STAR", L""}));
  EXPECT_EQ(events[1], (std::vector<std::wstring>{L"STAR", L"", L""}));
  EXPECT_TRUE(Events(kLabelListChanged).empty());
  EXPECT_EQ(Text(L"LabelList"), L"");
}

TEST_F(EditorAnalysis, ANewLabelReportsEveryLabel) {
  Set(L"Text", L"A:\r\nx\r\nC: * note");
  const auto loaded = Events(kLabelListChanged);
  ASSERT_FALSE(loaded.empty());
  EXPECT_EQ(SetOf(loaded.back()[0], L','), (std::set<std::wstring>{L"A", L"C"}));
  m_control->ClearEvents();
  Insert(1, 0, "B:\r\n");
  const auto events = Events(kLabelListChanged);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(SetOf(events[0][0], L','), (std::set<std::wstring>{L"A", L"B", L"C"}));
  const std::wstring list = Text(L"LabelList");
  EXPECT_EQ(SetOf(list, m_fm), (std::set<std::wstring>{L"A", L"B", L"C"}));
  EXPECT_NE(list.back(), m_fm);
}

TEST_F(EditorAnalysis, TheNearestLabelIsTheLastOneAtOrAboveTheCaret) {
  Set(L"Text", L"0\r\n1\r\n2\r\nThree:\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n\r\n11");
  // The cases build on each other and must stay in this order: the first inserts "Ten:" below the
  // caret, the second deletes it again with the caret above every label, the third inserts it on
  // the caret's own line.
  struct Case {
    int caretLine;
    const char* edit;  // inserted on line 10, or null to delete it again
    const wchar_t* nearest;
  } cases[] = {{7, "Ten:", L"Three"}, {2, nullptr, L""}, {10, "Ten:", L"Ten"}};
  for (const Case& c : cases) {
    Sci(SCI_GOTOLINE, c.caretLine);
    if (c.edit != nullptr)
      Insert(10, 0, c.edit);
    else
      Delete(10, 0, 4);
    EXPECT_EQ(Text(L"NearestLabel"), c.nearest) << c.caretLine;
  }
}

TEST_F(EditorAnalysis, CallsOfUndescribedFunctionsAskForTheirMetaData) {
  Set(L"Text", L"Foo(1)\r\nBar(2)\r\nx = y + (z)");
  // Names come in capitals. Foo on the very first line is not asked for, which is why the later
  // text of this test begins with an empty line.
  EXPECT_EQ(SetOf(Text(L"FunctionsNeedingMetaData"), L','), (std::set<std::wstring>{L"BAR", L"Y"}));
  const auto asked = Events(kMetaDataRequested);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(SetOf(asked.back()[0], L','), (std::set<std::wstring>{L"BAR", L"Y"}));

  // Described functions are not asked for; an empty answer asks again.
  ASSERT_TRUE(m_control->Call(L"MetaDataRequestedResponse", {L"bar", L"x"}).ok());
  ASSERT_TRUE(m_control->Call(L"MetaDataRequestedResponse", {L"Y", L""}).ok());
  Insert(2, 0, " ");
  // The list holds what the last edited part needs, not what the whole text needs: this edit
  // touches only the line with y, and the next one, in Bar's line, empties the list although y is
  // still undescribed.
  EXPECT_EQ(Text(L"FunctionsNeedingMetaData"), L"Y") << "asked again after an empty answer";
  Insert(1, 0, " ");
  EXPECT_EQ(Text(L"FunctionsNeedingMetaData"), L"") << "Bar has its metadata";
  Set(L"Text", L"\r\nq = y(1)");
  EXPECT_EQ(Text(L"FunctionsNeedingMetaData"), L"Y");
  ASSERT_TRUE(m_control->Call(L"RemoveMetaData", {L"Foo"}).ok());
  // Removing the metadata puts FOO on the list at once, even though the present text does not call
  // it.
  EXPECT_EQ(SetOf(Text(L"FunctionsNeedingMetaData"), L','), (std::set<std::wstring>{L"FOO", L"Y"}));
  EXPECT_FALSE(m_control->SetProperty(L"FunctionsNeedingMetaData", L"x").ok());
  ASSERT_TRUE(m_control->Call(L"MetaDataRequestedResponse", {L"bar", L""}).ok());
}

TEST_F(EditorAnalysis, LabelsBeyondARemovedEndAreDropped) {
  Set(L"Text", L"A:\r\nx\r\nB:\r\nC:");
  EXPECT_EQ(SetOf(Text(L"LabelList"), m_fm), (std::set<std::wstring>{L"A", L"B", L"C"}));
  const sptr_t end = Sci(SCI_GETLINEENDPOSITION, 0);
  Sci(SCI_DELETERANGE, end, Sci(SCI_GETLENGTH) - end);
  EXPECT_EQ(Text(L"LabelList"), L"A");
}

TEST_F(EditorAnalysis, TheSourcesWindowIsAskedForAtOnceOrByTheTimer) {
  Set(L"Text", L"#WINDOW MyWin\r\nx = 1");
  auto asked = Events(kWindowDataRequested);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back()[0], L"MyWin");

  // With events blocked the request cannot go out when the text is set. It must not be lost, so it
  // has to come later from the timer, which needs messages to be pumped.
  Set(L"BlockEvents", 1);
  m_control->ClearEvents();
  Set(L"Text", L"#WINDOW Other\r\nx = 1");
  EXPECT_TRUE(Events(kWindowDataRequested).empty());
  Set(L"BlockEvents", 0);
  zel::testing::PumpUntil([&] { return !Events(kWindowDataRequested).empty(); }, 3000);
  asked = Events(kWindowDataRequested);
  ASSERT_EQ(asked.size(), 1u) << "the timer asks once";
  EXPECT_EQ(asked[0][0], L"Other");
  // The further 700 ms give the timer room to fire again; the count must stay at 1 although no
  // window data was supplied.
  zel::testing::PumpFor(700);
  EXPECT_EQ(Events(kWindowDataRequested).size(), 1u);
}

TEST_F(EditorAnalysis, WindowDataNamesTheCurrentWindowAndEndsTheRequests) {
  const std::wstring vm(1, static_cast<wchar_t>(m_fm - 1));
  Set(L"Text", L"#WINDOW MyWin\r\nx = 1");
  ASSERT_FALSE(Events(kWindowDataRequested).empty());
  // The first field holds the window's name, the second its control, and the name becomes the
  // current window.
  Set(L"WindowData",
      L"MYWIN" + vm + L"1" + std::wstring(1, m_fm) + L"BUTTON_1" + vm + vm + L"PUSHBUTTON");
  EXPECT_EQ(Text(L"CurrentWindow"), L"MYWIN");
  EXPECT_FALSE(m_control->SetProperty(L"CurrentWindow", L"OTHER").ok()) << "read-only";
  EXPECT_EQ(Text(L"CurrentWindow"), L"MYWIN");
  m_control->ClearEvents();
  Set(L"Text", L"#WINDOW mywin\r\nx = 2");
  EXPECT_TRUE(Events(kWindowDataRequested).empty()) << "the data is there, in any case";
  Set(L"EventData", L"BUTTON" + vm + L"CLICK" + vm + L"Ctrl");
  Set(L"Windows", L"MYWIN|OTHER");
  ASSERT_TRUE(m_control->Call(L"AddWindow", {L"THIRD"}).ok());
  // These take a value but read back empty, so a host cannot get from them what it put in.
  for (const wchar_t* name : {L"WindowData", L"EventData", L"Windows"})
    EXPECT_EQ(Text(name), L"") << name;
}

TEST_F(EditorAnalysis, AnEditedLineLosesItsCompilerMarks) {
  Set(L"Text", L"x = 1\r\ny = 2");
  for (int line : {0, 1}) {
    // SCI_MARKERADD takes the marker's number while SCI_MARKERGET returns bits: 4 and 6 together
    // are 0x10 + 0x40, the mask 0x50 below.
    Sci(SCI_MARKERADD, line, 4);  // error
    Sci(SCI_MARKERADD, line, 6);  // variable without a value
  }
  Insert(1, 0, " ");
  EXPECT_EQ(Sci(SCI_MARKERGET, 1) & 0x50, 0);
  EXPECT_EQ(Sci(SCI_MARKERGET, 0) & 0x50, 0x50) << "other lines keep theirs";
}

TEST_F(EditorAnalysis, ServiceModulesReadBackAsPairs) {
  Set(L"ServiceModules", std::wstring(L"modA") + Vm() + L"ModB" + m_fm + L"FnA" + Vm() + L"FnB");
  // Setting the property again adds to the pairs instead of replacing them all. "moda" meets the
  // earlier "modA" in another case, so its function changes to FnA2 while ModB stays.
  Set(L"ServiceModules", std::wstring(L"moda") + m_fm + L"FnA2");
  const std::wstring text = Text(L"ServiceModules");
  const size_t fm = text.find(m_fm);
  ASSERT_NE(fm, std::wstring::npos);
  const std::wstring modules = text.substr(0, fm), functions = text.substr(fm + 1);
  std::set<std::pair<std::wstring, std::wstring>> pairs;
  for (size_t i = 0, a = 0, b = 0;; ++i) {
    // Both lists are walked in step, since the n-th module belongs to the n-th function. At the
    // last item find gives npos, and the length computed from it reaches to the end of the text.
    const size_t na = modules.find(Vm(), a), nb = functions.find(Vm(), b);
    pairs.emplace(modules.substr(a, na - a), functions.substr(b, nb - b));
    if (na == std::wstring::npos || nb == std::wstring::npos) break;
    a = na + 1;
    b = nb + 1;
  }
  // Module names come back in capitals, function names as they were given. A set is compared
  // because the order of the pairs is left open.
  EXPECT_EQ(pairs, (std::set<std::pair<std::wstring, std::wstring>>{{L"MODA", L"FnA2"},
                                                                    {L"MODB", L"FnB"}}));
}

}  // namespace
