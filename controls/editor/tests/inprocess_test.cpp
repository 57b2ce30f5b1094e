// The Editor made in the test process over a bare component window: the
// text helpers and the parenthesis highlight as the control sends it to the
// component (every message it sends is recorded).
#include <windows.h>

#include <gtest/gtest.h>

#include <Scintilla.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "controls/editor/ZELEditorCtrl.h"
#include "controls/editor/ZELEditorEventData.h"
#include "controls/editor/ZELEditorMetaData.h"
#include "controls/editor/ZELEditorVocabulary.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Fuzz.h"

// The control's protected state, as the tests reach it.
struct CZELEditorCtrlTestAccess {
  // The one bare window serves as both handles that Attach takes.
  static BOOL Attach(CZELEditorCtrl* p, HWND hWnd) { return p->m_component.Attach(hWnd, hWnd); }
  static void Detach(CZELEditorCtrl* p) { p->m_component.Detach(); }
  static CZELEditorComponent& Component(CZELEditorCtrl* p) { return p->m_component; }
  static std::wstring Data(CZELEditorCtrl* p) {
    // The length is asked for and handed on in the same expression, so it fits the text as it is
    // at that moment.
    return p->BuildData<std::wstring>(p->GetDataLength());
  }
  static std::string AnsiData(CZELEditorCtrl* p) {
    return p->BuildData<std::string>(p->GetDataLength());
  }
  static void FillDefaultStyles(CZELEditorCtrl* p) { FillDefaultStyleSet(p->m_aDefaultStyles); }
  static void SetEditMenu(CZELEditorCtrl* p, HMENU hMenu) {
    // The previous handle is let go before a new one is attached. The test stays the owner of its
    // menu and passes null here before it destroys it.
    p->m_menuEdit.Detach();
    if (hMenu != nullptr) p->m_menuEdit.Attach(hMenu);
  }
  static void SetPrintLineNumbers(CZELEditorCtrl* p, BOOL b) { p->m_bPrintLineNumbers = b; }
  static CString& EventObjectType(CZELEditorCtrl* p) { return p->m_strEventObjectType; }
  // Keeps the pointer, not a copy: the options must outlive their use by the control, or be taken
  // away again with null.
  static void SetOptions(CZELEditorCtrl* p, EDITOR_OPTIONS* pOptions) { p->m_pOptions = pOptions; }
  static CWindowWordList& WindowWords(CZELEditorCtrl* p) { return p->m_windowWords; }
};

namespace {

using Sent = std::tuple<UINT, uptr_t, sptr_t>;

class EditorInProcess : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Once per process: a second registration of the classes fails.
    if (!s_registered) s_registered = Scintilla_RegisterClasses(::GetModuleHandleW(nullptr)) != 0;
  }
  // Window, control, attachment, code page and observer, in that order. An ASSERT may stop it at
  // any step, which is why TearDown checks what exists.
  void SetUp() override {
    ASSERT_TRUE(s_registered);
    // A popup without WS_VISIBLE is not shown, so nothing here can rely on painting.
    m_hWnd = ::CreateWindowExW(0, L"ZelScintilla", L"", WS_POPUP, 0, 0, 400, 200, nullptr, nullptr,
                               ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_hWnd, nullptr);
    m_pCtrl = new CZELEditorCtrl;
    ASSERT_TRUE(CZELEditorCtrlTestAccess::Attach(m_pCtrl, m_hWnd));
    // From here on positions and lengths count UTF-8 bytes.
    m_pCtrl->SendEditor(SCI_SETCODEPAGE, SC_CP_UTF8);
    // Set last, so that the code page message above is not recorded.
    CZELEditorCtrlTestAccess::Component(m_pCtrl).SetSendObserver(&Record, this);
  }
  void TearDown() override {
    if (m_pCtrl != nullptr) {
      // The component lets go of the window first, then the control is released and the window
      // destroyed, so the component never holds a dead handle.
      CZELEditorCtrlTestAccess::Detach(m_pCtrl);
      m_pCtrl->ExternalRelease();
    }
    if (m_hWnd != nullptr) ::DestroyWindow(m_hWnd);
  }
  // Gets the fixture back from the context pointer given in SetUp and notes each message in the
  // order it was sent.
  static void Record(void* pContext, UINT message, uptr_t wParam, sptr_t lParam) {
    static_cast<EditorInProcess*>(pContext)->m_sent.emplace_back(message, wParam, lParam);
  }
  void SetUtf8(const std::string& text) {
    // SCI_SETTEXT reads up to a NUL, so the text must not contain one. Styling is asked for
    // directly, as the hidden window gets no paint to trigger it.
    m_pCtrl->SendEditor(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(text.c_str()));
    m_pCtrl->ColorizeRange(0, static_cast<int>(text.size()));
  }
  // The brace messages sent by one highlight with the anchor at nAnchor.
  std::vector<Sent> HighlightAt(int nAnchor, int* pOpen) {
    m_pCtrl->SendEditor(SCI_SETSEL, static_cast<uptr_t>(nAnchor), nAnchor);
    // Cleared after the selection is set, so that what remains was sent by the highlight itself.
    m_sent.clear();
    *pOpen = m_pCtrl->HighlightParentheses(nullptr);
    // The highlight sends other messages too, such as those that read the text, so the two brace
    // messages are picked out in their order.
    std::vector<Sent> braces;
    for (const Sent& s : m_sent)
      if (std::get<0>(s) == SCI_BRACEHIGHLIGHT || std::get<0>(s) == SCI_BRACEBADLIGHT)
        braces.push_back(s);
    return braces;
  }

  std::string Utf8Text() {
    // SCI_GETTEXT ends its output with a NUL, so the buffer is one byte longer than the text and
    // is cut back afterwards.
    std::string text(static_cast<size_t>(m_pCtrl->SendEditor(SCI_GETLENGTH)) + 1, '\0');
    m_pCtrl->SendEditor(SCI_GETTEXT, text.size(), reinterpret_cast<sptr_t>(text.data()));
    text.resize(text.size() - 1);
    return text;
  }

  // Shared by both fixtures in this file: SetUpTestSuite runs for each suite, while the window
  // classes can be registered just once.
  static inline bool s_registered = false;
  HWND m_hWnd = nullptr;
  CZELEditorCtrl* m_pCtrl = nullptr;
  std::vector<Sent> m_sent;
};

// The characters start at bytes 0, 1, 3, 6 and 10. One WCHAR cannot hold U+1F600, which needs two
// UTF-16 units, so U+FFFD is returned for it. The literal is split before the b because \x80b
// would be read as a single escape.
TEST_F(EditorInProcess, GetCharAtDecodesEachLengthAndStandsInBeyondTheBasicPlane) {
  // a, e acute (2 bytes), euro sign (3 bytes), U+1F600 (4 bytes), b.
  SetUtf8(
      "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
      "b");
  struct Case {
    int pos;
    WCHAR expected;
  } cases[] = {{0, L'a'}, {1, 0x00E9}, {3, 0x20AC}, {6, 0xFFFD}, {10, L'b'}};
  for (const Case& c : cases) EXPECT_EQ(m_pCtrl->GetCharAt(c.pos), c.expected) << c.pos;
}

TEST_F(EditorInProcess, TheParenthesisHighlightMarksPairsBadOnesAndSkipsStrings) {
  // The two messages that take off both kinds of mark, with -1 in place of a position.
  const Sent none[] = {{SCI_BRACEHIGHLIGHT, static_cast<uptr_t>(-1), -1},
                       {SCI_BRACEBADLIGHT, static_cast<uptr_t>(-1), 0}};
  // In the first row the parentheses are at 5, 9, 11 and 15. From 14 the pair at 9 and 11 is
  // closed already, so 5 and 15 belong together. In the fourth row those at 7 and 12 are inside
  // strings, and 5 pairs with 14. A lone one is marked as bad at its own position.
  struct Case {
    const char* text;
    int anchor;
    int open;
    std::vector<Sent> expected;
  } cases[] = {
      // Inside f( ... ) with a nested pair before the anchor.
      {"x = f(a, (b), c)", 14, 5, {{SCI_BRACEHIGHLIGHT, 5, 15}}},
      // An opening one with no closing one on the line.
      {"x = f(a, b", 8, 5, {{SCI_BRACEBADLIGHT, 5, 0}}},
      // A closing one alone.
      {"x = a) + 1", 2, -1, {{SCI_BRACEBADLIGHT, 5, 0}}},
      // The parentheses inside strings do not count.
      {"x = f(\")\", '(') + 1", 10, 5, {{SCI_BRACEHIGHLIGHT, 5, 14}}},
      {"x = \"(a)\"", 6, -1, {none[0], none[1]}},
  };
  for (const Case& c : cases) {
    SetUtf8(c.text);
    // -2 differs from the -1 that means no opening parenthesis, so a result that was never written
    // would show.
    int nOpen = -2;
    EXPECT_EQ(HighlightAt(c.anchor, &nOpen), c.expected) << c.text;
    EXPECT_EQ(nOpen, c.open) << c.text;
  }
}

TEST_F(EditorInProcess, AChosenEventGetsItsParameterListOnce) {
  const std::wstring vm(1, g_chVM), svm(1, g_chSVM);
  // One control type with two events and one parameter list. CLICK owns the list and GOTFOCUS has
  // none, so it gets empty parentheses. The type is matched without regard to case, as the second
  // row shows.
  SetEventData((L"BUTTON" + vm + L"CLICK" + svm + L"GOTFOCUS" + vm + L"Ctrl,Val\u00e9").c_str());
  struct Case {
    const wchar_t* type;  // the list's control type; empty: no event list
    UINT code;
    const char* text;
    const char* chosen;
    const char* after;
    // A byte position behind the closing parenthesis. "EVENT B.CLICK" is 13 bytes and "(Ctrl, Val"
    // brings it to 23. The accented letter takes two and the parenthesis one, which makes 26.
    int caret;
  } cases[] = {
      {L"BUTTON", SCN_AUTOCSELECTION, "EVENT B.CLICK", "CLICK", "EVENT B.CLICK(Ctrl, Val\xc3\xa9)",
       26},
      {L"button", SCN_AUTOCSELECTION, "EVENT B.GOTFOCUS", "GOTFOCUS", "EVENT B.GOTFOCUS()", 18},
      {L"", SCN_AUTOCSELECTION, "x = GetX", "GetX", "x = GetX", 8},
      {L"BUTTON", SCN_AUTOCCANCELLED, "EVENT B.", "", "EVENT B.", 8},
  };
  for (const Case& c : cases) {
    SetUtf8(c.text);
    const int nEnd = static_cast<int>(std::strlen(c.text));
    m_pCtrl->SendEditor(SCI_SETSEL, nEnd, nEnd);
    // The type marks the open list as an event list. Selection and cancelling both clear it, and
    // an empty one leaves the chosen word as it is.
    CZELEditorCtrlTestAccess::EventObjectType(m_pCtrl) = c.type;
    SCNotification n = {};
    n.nmhdr.code = c.code;
    n.position = nEnd;
    n.text = c.chosen;
    // The notification is made by hand and passed straight to the handler, so no list window has
    // to be open.
    m_pCtrl->OnNotifyReflect(n);
    EXPECT_EQ(Utf8Text(), c.after) << c.text;
    EXPECT_EQ(m_pCtrl->SendEditor(SCI_GETCURRENTPOS), c.caret) << c.text;
    EXPECT_EQ(m_pCtrl->SendEditor(SCI_GETANCHOR), c.caret) << c.text;
    EXPECT_TRUE(CZELEditorCtrlTestAccess::EventObjectType(m_pCtrl).IsEmpty()) << c.text;
    // A later pick is a plain word again.
    m_pCtrl->OnNotifyReflect(n);
    EXPECT_EQ(Utf8Text(), c.after) << c.text;
  }
  // The event data is not part of the control and would still be there for the next test.
  SetEventData(L"");
}

TEST_F(EditorInProcess, RecordsRoundTripWithEitherDelimiterSet) {
  // The marks are read when the lambda runs, not when it is defined, so the second call below
  // builds the same record with the other delimiter set.
  const auto record = [] {
    return std::wstring(L"A") + g_chFM + L"b" + g_chVM + L"c" + g_chRM + L"D" + g_chFM + L"x\r\ny";
  };
  // The first half needs the high set, which the end of the test puts back.
  ASSERT_EQ(g_bHighDelimiters, 1);
  std::wstring text = record();
  m_pCtrl->LoadTextUnits(text.c_str(), static_cast<int>(text.size()), 1);
  // Fields and records start new lines and so does the line break in the last field, while the
  // value mark stays within its line: A, b with c, D, x, y.
  EXPECT_EQ(m_pCtrl->SendEditor(SCI_GETLINECOUNT), 5);
  EXPECT_EQ(CZELEditorCtrlTestAccess::Data(m_pCtrl), text);
  std::string ansi;
  // Each mark is reduced to its low byte in the narrow form: 0xF0FE becomes 0xFE.
  for (wchar_t ch : text) ansi += static_cast<char>(ch & 0xFF);
  EXPECT_EQ(CZELEditorCtrlTestAccess::AnsiData(m_pCtrl), ansi);

  // An old engine's set: its own marks split the record as well.
  zel::ApplyEngineVersion(7, 1);
  text = record();
  // Position 1 is the field mark behind the A. This makes sure that the switch took place before
  // the round trip is tried.
  ASSERT_EQ(text[1], 0xFE);
  m_pCtrl->LoadTextUnits(text.c_str(), static_cast<int>(text.size()), 1);
  EXPECT_EQ(m_pCtrl->SendEditor(SCI_GETLINECOUNT), 5);
  EXPECT_EQ(CZELEditorCtrlTestAccess::Data(m_pCtrl), text);
  // The private marks still split, and come back as the process's own.
  const std::wstring high = std::wstring(L"A") + wchar_t(0xF0FE) + L"B";
  m_pCtrl->LoadTextUnits(high.c_str(), static_cast<int>(high.size()), 1);
  EXPECT_EQ(CZELEditorCtrlTestAccess::Data(m_pCtrl), L"A\u00feB");
  // The delimiters belong to the process. Setting the high bits turns 0x00FE back into 0xF0FE, and
  // the flag is restored with them, so that later tests find the high set.
  for (WCHAR* ch : {&g_chRM, &g_chFM, &g_chVM, &g_chSVM, &g_chTM, &g_chSTM})
    *ch = static_cast<WCHAR>(*ch | 0xF000);
  g_bHighDelimiters = 1;
}

TEST_F(EditorInProcess, ExpandingAllLinesSplitsEveryLevelHeadersIncluded) {
  // The first record has one field with two values, the first of which has two subvalues. The
  // second record has two fields.
  const std::wstring record =
      std::wstring(L"a") + g_chSVM + L"a2" + g_chVM + L"b" + g_chRM + L"d" + g_chFM + L"e";
  m_pCtrl->LoadTextUnits(record.c_str(), static_cast<int>(record.size()), 1);
  m_pCtrl->ExpandAllRecordLines();
  const CRecLayout& layout = m_pCtrl->GetRecLayout();
  std::vector<std::wstring> entries;
  for (int l = 0; l < layout.GetCount(); ++l) entries.emplace_back(layout.GetEntry(l).GetString());
  // The deeper the level, the further the label is indented. The record mark starts the field
  // count again, so d is field 1 and not field 2.
  EXPECT_EQ(entries, (std::vector<std::wstring>{L"   <1,1,1>", L"   <1,1,2>", L"  <1,2>", L" <1>",
                                                L" <2>"}));
  EXPECT_EQ(m_pCtrl->SendEditor(SCI_GETLINECOUNT), 5);
  // Each line break made by expanding has to turn back into the mark it replaced, or the data
  // would differ.
  EXPECT_EQ(CZELEditorCtrlTestAccess::Data(m_pCtrl), record);
  m_pCtrl->CollapseAllRecordLines();
  EXPECT_EQ(CZELEditorCtrlTestAccess::Data(m_pCtrl), record);
  EXPECT_EQ(m_pCtrl->SendEditor(SCI_GETLINECOUNT), 3) << "one line a field";
}

// --- Record mode, renderings from the component and the edit menu ---

std::wstring Wide(const CString& s) {
  // Copies by length, so a NUL inside the string would not cut the result short.
  return std::wstring(s.GetString(), static_cast<size_t>(s.GetLength()));
}

class EditorInProcessDocument : public EditorInProcess {
 protected:
  void SetUp() override {
    EditorInProcess::SetUp();
    // Without the control the next line would work on a null pointer.
    if (HasFatalFailure()) return;
    // The renderings take font and colours from this set, which gives the Consolas 10 point black
    // that the expected texts name.
    CZELEditorCtrlTestAccess::FillDefaultStyles(m_pCtrl);
  }
  // Record mode is the 1 in the last argument and plain text the 0. The length is given in UTF-16
  // units.
  void LoadRecord(const std::wstring& record) {
    m_pCtrl->LoadTextUnits(record.c_str(), static_cast<int>(record.size()), 1);
  }
  void LoadPlain(const std::wstring& text) {
    m_pCtrl->LoadTextUnits(text.c_str(), static_cast<int>(text.size()), 0);
  }
  sptr_t LineStart(int nLine) { return m_pCtrl->SendEditor(SCI_POSITIONFROMLINE, nLine); }
  // The bounds are byte positions and the end is not included: 0 to 5 covers a letter and a
  // four-byte emoji.
  std::wstring Html(int nStart, int nEnd) {
    CZELStringBuffer buffer;
    m_pCtrl->ExportHtml(buffer, nStart, nEnd, FALSE);
    return Wide(buffer.GetString());
  }
  std::wstring Print() {
    CZELStringBuffer buffer;
    m_pCtrl->BuildPrintFormat(buffer);
    return Wide(buffer.GetString());
  }
};

TEST_F(EditorInProcessDocument, FieldsOfARecordByLine) {
  // Field 3 has two values; field 5 continues on a second line.
  LoadRecord(std::wstring(L"A") + g_chFM + L"B" + g_chFM + L"c1" + g_chVM + L"c2" + g_chFM + L"D" +
             g_chFM + L"x\r\ny");
  m_pCtrl->ExpandAllRecordLines();
  // The expanded lines are A, B, c1, c2, D, x and y. Entry 3, counted from 0, is therefore c2, the
  // second value of field 3.
  ASSERT_EQ(Wide(m_pCtrl->GetRecLayout().GetEntry(3)), L"  <3,2>");
  struct Case {
    long line;
    long field;
  } cases[] = {{0, -1}, {1, 1}, {3, 3}, {4, 3}, {5, 4}, {6, 5}, {7, -1}, {8, -1}};
  for (const Case& c : cases) EXPECT_EQ(m_pCtrl->GetLineField(c.line), c.field) << c.line;
  EXPECT_EQ(m_pCtrl->GotoField(3), 1);
  // The caret goes to the line of the field's first value, and the anchor is at that line's end.
  EXPECT_EQ(m_pCtrl->SendEditor(SCI_LINEFROMPOSITION, m_pCtrl->SendEditor(SCI_GETCURRENTPOS)), 2);
  EXPECT_EQ(m_pCtrl->SendEditor(SCI_GETANCHOR), m_pCtrl->SendEditor(SCI_GETLINEENDPOSITION, 2));
  // In a record a field that is not there answers 0, and the caret stays where it was.
  EXPECT_EQ(m_pCtrl->GotoField(9), 0);
  EXPECT_EQ(m_pCtrl->SendEditor(SCI_LINEFROMPOSITION, m_pCtrl->SendEditor(SCI_GETCURRENTPOS)), 2);
}

TEST_F(EditorInProcessDocument, TheRecordRenderingsLabelTheLinesTheyCover) {
  LoadRecord(std::wstring(L"A") + g_chFM + L"<B>" + g_chRM + L"C" + g_chFM + L"D");
  // A, <B>, C and D. The record mark starts a new record at C, so the labels run 1, 2, 1, 2.
  ASSERT_EQ(m_pCtrl->SendEditor(SCI_GETLINECOUNT), 4);
  const std::wstring span =
      L"<font style=\"font-family: 'Consolas'; font-size: 10pt; color: #000000;\">";
  // Lines 1 and 2: their entries only.
  EXPECT_EQ(Html(static_cast<int>(LineStart(1)), static_cast<int>(LineStart(2) + 1)),
            L"<table> <tr> <td> <pre>" + span +
                L"&nbsp;&lt;2&gt;<br/>&nbsp;&lt;1&gt; </font> </pre> </td> <td> <pre>" + span +
                L"&lt;B&gt;<br/>C</font> </font></pre></td></tr></table>");
  // The selection on the last line: no tag.
  const sptr_t nLength = m_pCtrl->SendEditor(SCI_GETLENGTH);
  m_pCtrl->SendEditor(SCI_SETSEL, nLength, nLength);
  const std::wstring print = Print();
  // The search text starts with the end of the header, so no other tag can stand before the first
  // label. The labels appear although the test does not ask for line numbers. C, the first line
  // behind the record mark, has an extra tag.
  EXPECT_NE(print.find(L"FFFFFF>"
                       L"<ln= &lt;1&gt; >A\r\n<ln= &lt;2&gt; >&lt;B&gt;\r\n<ln= &lt;1&gt; ><hl>C"),
            std::wstring::npos)
      << std::string(print.begin(), print.end());
}

TEST_F(EditorInProcessDocument, PrintFormatWritesCharactersWholeAndTheSelectionBounds) {
  LoadPlain(L"a\U0001F600\nb\nc\nd\ne");
  CZELEditorCtrlTestAccess::SetPrintLineNumbers(m_pCtrl, TRUE);
  m_pCtrl->SendEditor(SCI_SETSEL, LineStart(1), LineStart(3) + 1);
  EXPECT_EQ(Print(),
            L"<font=Consolas><size=10><clr=000000><backclr=FFFFFF>"
            L"<ln= 1 >a\U0001F600\n<anc><ln= 2 >b\n<ln= 3 >c\n<ln= 4 >d\n<pos><ln= 5 >e");
  EXPECT_EQ(Html(0, 5),
            L"<font style=\"font-family: 'Consolas'; font-size: 10pt; "
            L"color: #000000;\">a\U0001F600</font>");
}

// The edit menu's first items as the resource has them.
HMENU MakeEditMenu() {
  // The tests address items by position: 0 and 1 are the conversion lists, 6 is the find item, and
  // there are eight in all. A change of order here has to be followed there.
  HMENU hMenu = ::CreatePopupMenu();
  ::AppendMenuW(hMenu, MF_STRING, 5201, L"IConv");
  ::AppendMenuW(hMenu, MF_STRING, 5202, L"OConv");
  ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
  // Once appended, the popup belongs to the menu and is destroyed with it.
  HMENU hDelimiters = ::CreatePopupMenu();
  ::AppendMenuW(hDelimiters, MF_STRING, 5203, L"@RM");
  ::AppendMenuW(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hDelimiters), L"Insert Delimiter");
  ::AppendMenuW(hMenu, MF_STRING, 5238, L"Insert ZEL_Precompiler");
  ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(hMenu, MF_STRING, 5236, L"Find");
  ::AppendMenuW(hMenu, MF_STRING, 5209, L"Goto Source");
  return hMenu;
}

std::wstring ItemText(HMENU hMenu, UINT nPosition) {
  // Read by position, since an item that has become a submenu can no longer be looked up by its
  // command id.
  wchar_t text[256] = {};
  ::GetMenuStringW(hMenu, nPosition, text, 256, MF_BYPOSITION);
  return text;
}

TEST_F(EditorInProcessDocument, TheEditMenuShowsTheConversionListsAndTheFindText) {
  HMENU hMenu = MakeEditMenu();
  CZELEditorCtrlTestAccess::SetEditMenu(m_pCtrl, hMenu);
  LoadPlain(L"hello world");
  // No conversion lists have been given yet, so both positions must stay plain, greyed items with
  // their own ids, 5201 and 5202.
  m_pCtrl->PrepareEditMenu();
  for (UINT n : {0u, 1u}) {
    EXPECT_EQ(::GetSubMenu(hMenu, static_cast<int>(n)), nullptr);
    EXPECT_EQ(::GetMenuItemID(hMenu, static_cast<int>(n)), 5201 + n);
    EXPECT_EQ(ItemText(hMenu, n), n == 0 ? L"IConv" : L"OConv");
    EXPECT_NE(::GetMenuState(hMenu, n, MF_BYPOSITION) & MF_GRAYED, 0u);
  }
  EXPECT_EQ(ItemText(hMenu, 6), L"Find \"hello\"") << "the word at the caret";

  std::wstring iconv;
  // Ten entries with blanks and a tab around the names. One more than the menu takes is needed to
  // show the limit, and the padding must not reach the captions.
  for (int i = 0; i < 10; ++i)
    iconv += (i ? std::wstring(1, g_chFM) : L"") + L" \tEntry" + std::to_wstring(i) + g_chVM +
             L"C" + std::to_wstring(i) + L" ";
  m_pCtrl->SetIConv(iconv.c_str());
  m_pCtrl->SetOConv((std::wstring(L"Date") + g_chVM + L"D2/").c_str());
  // The second round starts from a menu whose first two items are submenus already. They have to
  // be replaced in place, so the count stays at 8.
  for (int round = 0; round < 2; ++round) {
    m_pCtrl->PrepareEditMenu();
    EXPECT_EQ(::GetMenuItemCount(hMenu), 8) << "positions replaced, not added";
    HMENU hIConv = ::GetSubMenu(hMenu, 0);
    ASSERT_NE(hIConv, nullptr);
    EXPECT_EQ(ItemText(hMenu, 0), L"IConv");
    EXPECT_EQ(::GetMenuItemCount(hIConv), 9) << "the first nine";
    EXPECT_EQ(ItemText(hIConv, 0), L"Entry0\tC0");
    EXPECT_EQ(::GetMenuItemID(hIConv, 0), 5451u);
    // The ids run on from 5451, so the ninth entry has 5459.
    EXPECT_EQ(::GetMenuItemID(hIConv, 8), 5459u);
    HMENU hOConv = ::GetSubMenu(hMenu, 1);
    ASSERT_NE(hOConv, nullptr);
    EXPECT_EQ(ItemText(hOConv, 0), L"Date\tD2/");
    EXPECT_EQ(::GetMenuItemID(hOConv, 0), 5401u);
  }

  // Up to 22 characters are shown whole. From 23 on the caption has the first 20 and three dots,
  // while the text to find stays uncut.
  struct Case {
    std::wstring text;
    std::wstring caption;
  } cases[] = {
      {L"", L"Find"},
      {std::wstring(22, L'x'), L"Find \"" + std::wstring(22, L'x') + L"\""},
      {std::wstring(23, L'y'), L"Find \"" + std::wstring(20, L'y') + L"...\""},
  };
  for (const Case& c : cases) {
    LoadPlain(c.text + L" ");
    // Selects the text without the blank behind it. For the empty case this puts the caret before
    // that blank, where there is no word to offer.
    m_pCtrl->SendEditor(SCI_SETSEL, 0, static_cast<sptr_t>(c.text.size()));
    m_pCtrl->PrepareEditMenu();
    EXPECT_EQ(ItemText(hMenu, 6), c.caption);
    EXPECT_EQ(::GetMenuItemID(hMenu, 6), 5236u);
    EXPECT_EQ(Wide(m_pCtrl->GetFindText()), c.text) << "uncut";
  }
  // The control lets go of the menu before it is destroyed.
  CZELEditorCtrlTestAccess::SetEditMenu(m_pCtrl, nullptr);
  ::DestroyMenu(hMenu);
}

TEST_F(EditorInProcessDocument, MarkupKeepsItsLexersStylesInTheRenderings) {
  LoadPlain(L"");
  const std::wstring markup = L"<p class=\"a\">x &amp; y</p>\r\n<!-- note -->";
  m_pCtrl->LoadTextUnits(markup.c_str(), static_cast<int>(markup.size()), 3);
  // The rendering is run for its effect on the document: the style bytes read afterwards must
  // still be the lexer's.
  Print();
  const int nLength = static_cast<int>(m_pCtrl->SendEditor(SCI_GETLENGTH));
  std::string before;
  for (int i = 0; i < nLength; ++i)
    before += static_cast<char>(m_pCtrl->SendEditor(SCI_GETSTYLEAT, i));
  // If all styles were 0, the comparison below would hold for a text that was never styled.
  ASSERT_NE(before.find_first_not_of('\0'), std::string::npos) << "styled by the lexer";
  // The lexer styles everything anew, so equal bytes mean that the rendering had changed none of
  // them.
  m_pCtrl->SendEditor(SCI_COLOURISE, 0, -1);
  std::string after;
  for (int i = 0; i < nLength; ++i)
    after += static_cast<char>(m_pCtrl->SendEditor(SCI_GETSTYLEAT, i));
  EXPECT_EQ(before, after);
}

std::wstring ClipboardText() {
  std::wstring text;
  if (!::OpenClipboard(nullptr)) return L"<no clipboard>";
  if (HANDLE h = ::GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* p = static_cast<const wchar_t*>(::GlobalLock(h))) {
      // The assignment copies up to the first NUL, while the block is still locked.
      text = p;
      ::GlobalUnlock(h);
    }
  }
  ::CloseClipboard();
  return text;
}

TEST_F(EditorInProcessDocument, TheForumCopyWrapsCodeAndRendersRecords) {
  LoadPlain(L"If x < 1 Then y = 2");
  // 3 to 8 is "x < 1". The code goes into its wrapper as it stands, without entities.
  m_pCtrl->SendEditor(SCI_SETSEL, 3, 8);
  m_pCtrl->CopyForForums();
  EXPECT_EQ(ClipboardText(), L"<code lang=\"basicplus\">x < 1</code>");
  LoadRecord(std::wstring(L"A") + g_chFM + L"B");
  m_pCtrl->SendEditor(SCI_SETSEL, 0, 1);
  m_pCtrl->CopyForForums();
  EXPECT_EQ(ClipboardText(), Html(0, 1)) << "a record as its HTML rendering";
  // rfind from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(ClipboardText().rfind(L"<table>", 0), 0u);
}

TEST_F(EditorInProcessDocument, MutatedConversionListsBuildBoundedMenus) {
  HMENU hMenu = MakeEditMenu();
  CZELEditorCtrlTestAccess::SetEditMenu(m_pCtrl, hMenu);
  LoadPlain(L"word");
  const std::wstring fm(1, g_chFM), vm(1, g_chVM);
  zel::testing::FuzzOptions options;
  options.count = 5000;
  zel::testing::FuzzText(
      {L"Date" + vm + L"D2/" + fm + L" Time " + vm + L"MT" + fm + fm + L"X", L"A\tB" + vm + vm},
      [&](const std::wstring& text) -> std::string {
        // Both lists get the same text, and the menu is carried on from one input to the next, so
        // replacing the former submenus is tested as well.
        m_pCtrl->SetIConv(text.c_str());
        m_pCtrl->SetOConv(text.c_str());
        m_pCtrl->PrepareEditMenu();
        if (::GetMenuItemCount(hMenu) != 8) return "the menu grew or shrank";
        for (int n : {0, 1}) {
          HMENU hSub = ::GetSubMenu(hMenu, n);
          // The member sees the text up to its first NUL.
          if ((text.c_str()[0] == 0) != (hSub == nullptr)) return "a list without its submenu";
          // The count is -1 for a failed query, which the lower bound catches too.
          if (hSub != nullptr && (::GetMenuItemCount(hSub) < 1 || ::GetMenuItemCount(hSub) > 9))
            return "more than nine entries";
        }
        return std::string();
      },
      options);
  CZELEditorCtrlTestAccess::SetEditMenu(m_pCtrl, nullptr);
  ::DestroyMenu(hMenu);
}

// The texts the host gives completion (metadata, module names, function and
// insert names, window data) mutated, then lists asked for at every kind of
// place a call's argument can be typed.
TEST_F(EditorInProcess, CompletionSurvivesMutatedHostTexts) {
  EDITOR_OPTIONS options;
  InitEditorOptions(options);
  options.nAutoCompleteLevel = 2;
  // The control now points at a local variable, which is why the pointer is taken back at the end.
  CZELEditorCtrlTestAccess::SetOptions(m_pCtrl, &options);
  const std::wstring fm(1, g_chFM), vm(1, g_chVM), svm(1, g_chSVM);
  // Fields are split by field marks, and the lists within them by value and subvalue marks. This
  // gives the mutations a text with marks of all three levels to start from.
  const std::wstring metadata = fm + L"Service" + fm + L"1" + fm + L"2" + fm + L"1" + fm + fm +
                                L"GetX" + vm + L"SetY" + fm + L"Mode" + svm + L"Flag" + fm +
                                L"MODES" + svm + L"FLAGS" + fm + L"MODES" + vm + L"FLAGS" + fm +
                                L"Read" + svm + L"Write" + vm + L"On" + fm + L"0" + vm + L"1" + fm;
  const std::wstring dispatcher = fm + L"Module" + fm + L"2" + fm + L"3" + fm + L"1" + fm + fm +
                                  fm + fm + fm + fm + fm + fm + L"1";
  // Each probe's text and the word being typed at its end.
  struct Probe {
    const char* text;
    const wchar_t* word;
  } probes[] = {
      {"x = 1\ny = Svc('", L"'"},          {"x = 1\ny = Svc('GetX', R", L"R"},
      {"x = 1\ny = Svc('GetX', a, \"", L"\""}, {"x = 1\ny = Dsp('", L"'"},
      {"x = 1\ny = Dsp('MODA', '", L"'"},   {"x = 1\ny = Dsp('MODA', 'GetX', M", L"M"},
      {"x = 1\ny = Svc(f(1, ')'), \"O", L"\"O"}, {"x = 1\nGOSUB ", L"G"},
      {"x = 1\nEVENT ", L"E"},              {"x = 1\n$INSERT I", L"I"},
  };
  zel::testing::FuzzOptions fuzz;
  fuzz.count = 1500;
  fuzz.grammar.words = {L"GetX", L"MODA", L"Svc", L"'", L"\""};
  size_t nInput = 0;
  zel::testing::FuzzText(
      {metadata, dispatcher, L"MODA" + vm + L"MODB" + fm + L"Svc" + vm + L"Dsp",
       L"GetX" + fm + L"get_thing" + fm + L"Init", L"MYWIN" + fm + L"MYWIN.B1" + vm + vm + L"PUSH"},
      [&](const std::wstring& text) -> std::string {
        StoreMetaData(L"Svc", text.c_str());
        // Texts of odd length leave the second function with its intact data, so its lists are
        // built from good and from damaged input.
        StoreMetaData(L"Dsp", (text.size() % 2 ? dispatcher : text).c_str());
        AddServiceModules(text.c_str());
        m_pCtrl->AddKeywords(text.c_str());
        m_pCtrl->SetInserts(text.c_str());
        CZELEditorCtrlTestAccess::WindowWords(m_pCtrl).Load(text.c_str());
        // Showing a list costs a window: now and then.
        const bool bShow = nInput++ % 16 == 0;
        for (const Probe& probe : probes) {
          // The text is loaded anew for each probe, with the caret at its end, where the next
          // character would be typed.
          SetUtf8(probe.text);
          const int nEnd = static_cast<int>(std::strlen(probe.text));
          m_pCtrl->SendEditor(SCI_SETSEL, nEnd, nEnd);
          const char* pszList = m_pCtrl->BuildCompletionList(probe.word, TRUE);
          // No list at all is allowed. With MB_ERR_INVALID_CHARS the conversion answers 0 for a
          // malformed sequence, for example a name cut in the middle of a character.
          if (pszList != nullptr &&
              ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, pszList, -1, nullptr, 0) == 0)
            return std::string("a list that is no UTF-8 after ") + probe.text;
          if (bShow) {
            m_pCtrl->ShowWordCompletion();
            // Closes the first list, so that the next request starts without one open.
            m_pCtrl->SendEditor(SCI_AUTOCCANCEL);
            m_pCtrl->ShowContextList(FALSE, ' ');
            m_pCtrl->SendEditor(SCI_AUTOCCANCEL);
          }
          // Building or showing a list must not insert anything by itself, even if just one entry
          // fits.
          if (Utf8Text() != probe.text) return std::string("the text changed: ") + probe.text;
        }
        return std::string();
      },
      fuzz);
  // Done before the options go out of scope.
  CZELEditorCtrlTestAccess::SetOptions(m_pCtrl, nullptr);
  // The stored descriptions and function lists are kept outside the control, and later tests would
  // otherwise find the mutated texts.
  StoreMetaData(L"Svc", L"");
  StoreMetaData(L"Dsp", L"");
  ClearFunctionLists();
}

}  // namespace
