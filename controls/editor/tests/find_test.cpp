// Search, navigation, bookmarks, compile support, the renderings and the
// clipboard copies of a registered, hosted Editor, read back through the
// component's window and the clipboard; host texts mutated through them.
#include <windows.h>

#include <gtest/gtest.h>

#include <Scintilla.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "zel/testing/Fuzz.h"
#include "zel/testing/PrintedPages.h"

#include "HostedEditorTest.h"

namespace {

constexpr wchar_t kProgId[] = L"ZEL.Editor.1";
// Id of the event that the bookmark test filters on. Its two arguments are the 0-based line and
// the line's state after the toggle, 1 for set and 0 for cleared.
constexpr DISPID kBookmarkToggled = 17;

using editor_test::Join;
using editor_test::Split;

// Anchor first, caret second, so Sel(6, 0) is a backward selection and not equal to Sel(0, 6). A
// bare brace list could not stand in EXPECT_EQ, since the preprocessor would split the macro's
// arguments at its comma.
std::pair<sptr_t, sptr_t> Sel(sptr_t anchor, sptr_t caret) { return {anchor, caret}; }

class EditorFind : public editor_test::HostedEditorTest {
 protected:
  void SetUp() override {
    HostedEditorTest::SetUp();
    // A failed ASSERT in a called function returns from that function alone, so the failure has to
    // be asked for here before the next step builds on it.
    if (HasFatalFailure()) return;
    ReadOptions();
    if (HasFatalFailure()) return;
  }
  // Styles the text from 0 to its end (-1) at once. Scintilla otherwise styles when it paints, and
  // a test may read a rendering before that happens.
  void SetText(const std::wstring& text) {
    Set(L"Text", text);
    Sci(SCI_COLOURISE, 0, -1);
  }
  // Positions are byte offsets into the UTF-8 text, not characters: an e acute takes two. The
  // caret may lie before the anchor, as in Select(3, 2).
  void Select(sptr_t anchor, sptr_t caret) const { Sci(SCI_SETSEL, anchor, caret); }
  std::pair<sptr_t, sptr_t> AnchorAndCaret() const {
    return {Sci(SCI_GETANCHOR), Sci(SCI_GETCURRENTPOS)};
  }
  // 0-based, while GotoLine and GotoField count from 1: after GotoLine(101) this answers 100.
  sptr_t CaretLine() const { return Sci(SCI_LINEFROMPOSITION, Sci(SCI_GETCURRENTPOS)); }
  std::wstring Lines(int count) const {
    std::wstring text;
    for (int i = 0; i < count; ++i) text += (i ? L"\r\nline " : L"line ") + std::to_wstring(i);
    return text;
  }
  void SetCaretLineShown(const wchar_t* value) {
    m_bOptionsChanged = true;
    Set(L"ZELEditorOptions", OptionsWithCaretLine(value));
  }
  // Replaces the field at index 11 of the options and passes the others on as they were read. It
  // starts from m_options each time, so calls do not build on one another. The list must have at
  // least twelve fields.
  std::wstring OptionsWithCaretLine(const wchar_t* value) const {
    std::vector<std::wstring> fields = Split(m_options, m_fm);
    fields[11] = value;
    return Join(fields, m_fm);
  }
  // Argument order is text, case, whole words. The answer is 1 for a match, which is then
  // selected, and 0 for none.
  long Find(const wchar_t* method, const wchar_t* text, long matchCase = 0, long words = 0) {
    return m_control->Call(method, {text, matchCase, words}).Long();
  }
};

// --- Find and replace ---

TEST_F(EditorFind, FindNextSelectsEachMatchInTurnAndStopsAtTheEnd) {
  // Each search starts at the end of the current selection: from 0 it selects 0 to 1, from 1 it
  // selects 2 to 3, and from 3 nothing is left. A miss leaves the last match selected.
  SetText(L"aXa");
  Select(0, 0);
  EXPECT_EQ(Find(L"FindNext", L"a"), 1);
  EXPECT_EQ(AnchorAndCaret(), Sel(0, 1));
  EXPECT_EQ(Find(L"FindNext", L"a"), 1);
  EXPECT_EQ(AnchorAndCaret(), Sel(2, 3));
  EXPECT_EQ(Find(L"FindNext", L"a"), 0);
  EXPECT_EQ(AnchorAndCaret(), Sel(2, 3)) << "no wrap-around";
  EXPECT_EQ(Find(L"FindNext", L""), 0) << "an empty text is found nowhere";
  EXPECT_EQ(AnchorAndCaret(), Sel(2, 3));
}

TEST_F(EditorFind, FindHonoursCaseAndWholeWords) {
  // Without case "a" meets the A at 1, with case the a at 3. Whole words pass over the a in "ab".
  // In the last row the accented letter ending the first word does not count. The one standing
  // alone starts at 6, because the letter at 3 takes two bytes and the blank is at 5.
  struct Case {
    const wchar_t* text;
    const wchar_t* find;
    long matchCase, words;
    sptr_t start;  // -1: not found
  } cases[] = {
      {L"xA a", L"a", 0, 0, 1},
      {L"xA a", L"a", 1, 0, 3},
      {L"ab a", L"a", 0, 1, 3},
      {L"ab A", L"a", 1, 1, -1},
      {L"caf\u00e9 \u00e9", L"\u00e9", 0, 1, 6},
  };
  for (const Case& c : cases) {
    SetText(c.text);
    Select(0, 0);
    EXPECT_EQ(Find(L"FindNext", c.find, c.matchCase, c.words), c.start >= 0 ? 1 : 0) << c.text;
    // A match is selected forwards, so the anchor is its start. For a miss the returned 0 is all
    // there is to check.
    if (c.start >= 0) {
      EXPECT_EQ(Sci(SCI_GETANCHOR), c.start) << c.text;
    }
  }
}

TEST_F(EditorFind, FindPreviousSearchesBackAndNotFromTheStart) {
  SetText(L"aXa");
  // With the selection at 0 nothing lies before it. The a that starts there is not a previous
  // match.
  Select(0, 0);
  EXPECT_EQ(Find(L"FindPrevious", L"a"), 0);
  EXPECT_EQ(AnchorAndCaret(), Sel(0, 0));
  // The a at 2 to 3 is selected with the caret at its front. The search goes back from 2 and must
  // find the a at 0, not the selected one.
  Select(3, 2);
  EXPECT_EQ(Find(L"FindPrevious", L"a"), 1);
  EXPECT_EQ(AnchorAndCaret(), Sel(0, 1));
  EXPECT_EQ(Find(L"FindPrevious", L"a"), 0);
  EXPECT_EQ(AnchorAndCaret(), Sel(0, 1));
  // A match right before the selection.
  SetText(L"xaa");
  // Here the caret is at the far end, 3, and the search still starts from the front of the
  // selection, 2. Started from the caret, it would find the selected a again.
  Select(2, 3);
  EXPECT_EQ(Find(L"FindPrevious", L"a"), 1);
  EXPECT_EQ(AnchorAndCaret(), Sel(1, 2));
}

TEST_F(EditorFind, ReplaceNextReplacesAMatchingSelectionThenFinds) {
  // The selected A is replaced, which makes the text "bbXaXa", and the search goes on behind the
  // new text at 2. The next a is at 3, hence the selection 3 to 4.
  SetText(L"AXaXa");
  Select(0, 1);
  EXPECT_EQ(m_control->Call(L"ReplaceNext", {L"a", L"bb", 0L, 0L}).Long(), 1);
  EXPECT_EQ(Text(L"Text"), L"bbXaXa") << "compared without regard to case";
  EXPECT_EQ(AnchorAndCaret(), Sel(3, 4));
  // The selection "a" is not "A" when case counts, so it stays, and the search that follows finds
  // no "A" either.
  EXPECT_EQ(m_control->Call(L"ReplaceNext", {L"A", L"c", 1L, 0L}).Long(), 0);
  EXPECT_EQ(Text(L"Text"), L"bbXaXa") << "case differs: nothing replaced";
  Select(3, 4);
  EXPECT_EQ(m_control->Call(L"ReplaceNext", {L"a", L"c", 1L, 0L}).Long(), 1);
  EXPECT_EQ(Text(L"Text"), L"bbXcXa");
  // The result tells whether another match was found, not whether something was replaced: this
  // call replaces the last a and still answers 0.
  EXPECT_EQ(m_control->Call(L"ReplaceNext", {L"a", L"c", 1L, 0L}).Long(), 0);
  EXPECT_EQ(Text(L"Text"), L"bbXcXc");
}

TEST_F(EditorFind, ReplaceAllCountsSelectsTheLastAndUndoesInOneStep) {
  // The row "aa" with "aa" for "a" gives "aaaa" and a count of 2, so inserted text is not searched
  // again. With selection set to 1 the range 0 to 3 of "aaXaa" bounds the work and the last two
  // letters stay. In the accented row the text shrinks from five bytes to three, and the last
  // replacement ends at 3.
  struct Case {
    const wchar_t* text;
    const wchar_t* target;
    const wchar_t* replacement;
    long selection;
    std::pair<sptr_t, sptr_t> selected;  // before the call
    const wchar_t* result;
    long count;
    sptr_t lastEnd;  // the end of the last replacement
  } cases[] = {
      {L"aXa", L"a", L"bb", 0, {0, 0}, L"bbXbb", 2, 5},
      {L"XXa", L"a", L"bb", 0, {0, 0}, L"XXbb", 1, 4},
      {L"aXa", L"", L"bb", 0, {0, 0}, L"aXa", 0, 0},
      {L"aa", L"a", L"aa", 0, {0, 0}, L"aaaa", 2, 4},
      {L"aaXaa", L"a", L"b", 1, {0, 3}, L"bbXaa", 2, 2},
      {L"\u00e9X\u00e9", L"\u00e9", L"e", 0, {0, 0}, L"eXe", 2, 3},
  };
  for (const Case& c : cases) {
    SetText(c.text);
    // The undo history starts at the case's own text, so that the single undo below leads back to
    // it and cannot reach the loading of the text.
    Sci(SCI_EMPTYUNDOBUFFER);
    Select(c.selected.first, c.selected.second);
    EXPECT_EQ(m_control->Call(L"ReplaceAll", {c.target, c.replacement, 1L, 0L, c.selection}).Long(),
              c.count)
        << c.text;
    EXPECT_EQ(Text(L"Text"), c.result) << c.text;
    // With nothing replaced there is no last replacement to be selected and no step to undo.
    if (c.count == 0) continue;
    const std::wstring last = c.replacement;
    EXPECT_EQ(Text(L"SelectedText"), last) << c.text;
    EXPECT_EQ(Sci(SCI_GETSELECTIONEND), c.lastEnd) << c.text;
    // One undo has to take back the whole call, for example both replacements in "aXa".
    Sci(SCI_UNDO);
    EXPECT_EQ(Text(L"Text"), c.text) << "one undo step";
  }
}

// --- Lines, labels and marked lines ---

TEST_F(EditorFind, GotoLineSelectsTheLineUnlessTheCaretLineShowsAndCentresIt) {
  SetText(Lines(200));
  Select(5, 5);
  // The first argument is the line counted from 1, the second asks for the line to be selected. 0
  // and 201 lie just outside the 200 lines and must leave the selection alone.
  m_control->Call(L"GotoLine", {0L, 1L});
  EXPECT_EQ(AnchorAndCaret(), Sel(5, 5)) << "line 0 does not exist";
  m_control->Call(L"GotoLine", {201L, 1L});
  EXPECT_EQ(AnchorAndCaret(), Sel(5, 5));
  SetCaretLineShown(L"0");
  m_control->Call(L"GotoLine", {1L, 1L});
  EXPECT_EQ(AnchorAndCaret(), Sel(6, 0)) << "the whole first line";
  m_control->Call(L"GotoLine", {101L, 0L});
  EXPECT_EQ(CaretLine(), 100);
  EXPECT_EQ(Sci(SCI_GETANCHOR), Sci(SCI_GETCURRENTPOS));
  EXPECT_EQ(Sci(SCI_GETFIRSTVISIBLELINE), 100 - Sci(SCI_LINESONSCREEN) / 2);
  SetCaretLineShown(L"1");
  // The same call as above with the caret line displayed: the caret goes to the line's start and
  // nothing is selected, although the second argument asks for it.
  m_control->Call(L"GotoLine", {1L, 1L});
  EXPECT_EQ(AnchorAndCaret(), Sel(0, 0)) << "the caret line shows it";
}

TEST_F(EditorFind, GotoLabelGoesToTheTrackedLabel) {
  // With the caret line hidden the jump selects the line, and the selected text then shows which
  // one was reached.
  SetCaretLineShown(L"0");
  SetText(L"x = 1\r\nGoSub Here\r\nReturn\r\nHere:\r\ny = 2");
  Select(0, 0);
  m_control->Call(L"GotoLabel", {L"HERE"});
  EXPECT_EQ(CaretLine(), 3);
  EXPECT_EQ(Text(L"SelectedText"), L"Here:");
  Select(0, 0);
  m_control->Call(L"GotoLabel", {L"Nowhere"});
  EXPECT_EQ(AnchorAndCaret(), Sel(0, 0));
}

TEST_F(EditorFind, GotoMarkerWrapsBothWaysOverTheNavigationMarkers) {
  SetText(Lines(12));
  // Bookmark lines are 0-based. Starting from 9, next leads to 2 and then back to 9, and previous
  // from 2 leads to 9.
  Set(L"Bookmarks", L"2" + Fm() + L"9");
  Select(Sci(SCI_POSITIONFROMLINE, 9), Sci(SCI_POSITIONFROMLINE, 9));
  EXPECT_EQ(m_control->Call(L"GotoMarker").Long(), 1);
  EXPECT_EQ(CaretLine(), 2) << "wrapped to the top";
  EXPECT_EQ(m_control->Call(L"GotoMarker").Long(), 1);
  EXPECT_EQ(CaretLine(), 9);
  Select(Sci(SCI_POSITIONFROMLINE, 2), Sci(SCI_POSITIONFROMLINE, 2));
  EXPECT_EQ(m_control->Call(L"GotoMarkerPrev").Long(), 1);
  EXPECT_EQ(CaretLine(), 9) << "wrapped to the bottom";
  // Error lines (1-based) are in the set; folds are not.
  Set(L"ErrorLines", L"6");
  Sci(SCI_MARKERADD, 4, 3);
  Select(Sci(SCI_POSITIONFROMLINE, 2), Sci(SCI_POSITIONFROMLINE, 2));
  EXPECT_EQ(m_control->Call(L"GotoMarker").Long(), 1);
  EXPECT_EQ(CaretLine(), 5);

  // One bookmark remains, on the caret's own line. The two directions differ there: next answers
  // 0, previous finds the line itself and answers 1.
  m_control->Call(L"ClearBookmarks");
  Set(L"ErrorLines", L"");
  Set(L"Bookmarks", L"0");
  Select(0, 0);
  EXPECT_EQ(m_control->Call(L"GotoMarker").Long(), 0) << "only the caret line, the first";
  EXPECT_EQ(m_control->Call(L"GotoMarkerPrev").Long(), 1) << "the caret line itself";
  EXPECT_EQ(CaretLine(), 0);
  m_control->Call(L"ClearBookmarks");
  EXPECT_EQ(m_control->Call(L"GotoMarkerPrev").Long(), 0);
}

TEST_F(EditorFind, BookmarksAddToolTogglesFireAndClearingIsQuiet) {
  SetText(Lines(8));
  ASSERT_EQ(m_control->RecordEvents(), S_OK);
  Set(L"Bookmarks", L"3" + Fm() + L"5");
  EXPECT_EQ(Text(L"Bookmarks"), L"3" + Fm() + L"5");
  Set(L"Bookmarks", L"1" + Fm() + L"5" + Fm() + Fm() + L" 99");
  EXPECT_EQ(Text(L"Bookmarks"), L"1" + Fm() + L"3" + Fm() + L"5") << "added, each once";
  // Scintilla lets one marker number sit on a line more than once, and a delete takes off one of
  // them. Had 5 been added twice, it would still be listed after this.
  Sci(SCI_MARKERDELETE, 5, 0);
  EXPECT_EQ(Text(L"Bookmarks"), L"1" + Fm() + L"3") << "one removal clears a line";

  Select(Sci(SCI_POSITIONFROMLINE, 3), Sci(SCI_POSITIONFROMLINE, 3));
  // Drops what the steps above recorded, so that the list below starts with the first toggle.
  m_control->ClearEvents();
  m_control->Call(L"ToggleBookmark");
  m_control->Call(L"ToggleBookmark");
  std::vector<std::pair<long, long>> toggled;
  for (const auto& e : m_control->events()) {
    if (e.dispid != kBookmarkToggled) continue;
    ASSERT_EQ(e.args.size(), 2u);
    toggled.emplace_back(V_I4(&e.args[0].get()), V_I4(&e.args[1].get()));
  }
  EXPECT_EQ(toggled, (std::vector<std::pair<long, long>>{{3, 0}, {3, 1}}));
  EXPECT_EQ(Text(L"Bookmarks"), L"1" + Fm() + L"3");
  m_control->ClearEvents();
  m_control->Call(L"ClearBookmarks");
  EXPECT_EQ(Text(L"Bookmarks"), L"");
  // No event of any kind may come from clearing, not just no toggle event.
  EXPECT_TRUE(m_control->events().empty());
}

TEST_F(EditorFind, FieldsOutsideRecordModeAreLines) {
  SetText(Lines(5));
  EXPECT_EQ(m_control->Call(L"GetLineField", {2L}).Long(), -1);
  EXPECT_EQ(m_control->Call(L"GotoField", {3L}).Long(), 1);
  EXPECT_EQ(CaretLine(), 2);
  EXPECT_EQ(m_control->Call(L"GotoField", {9L}).Long(), 1) << "1 whether or not the line exists";
  EXPECT_EQ(CaretLine(), 2);
}

TEST_F(EditorFind, ConversionListsAreStoredAsGiven) {
  for (const wchar_t* name : {L"IConv", L"OConv"}) {
    EXPECT_EQ(Text(name), L"");
    // Marks inside the list must come back unchanged. Splitting it into entries is left to the
    // building of the edit menu.
    const std::wstring list = L"Date" + Vm() + L"D2/" + Fm() + L"Time" + Vm() + L"MT";
    Set(name, list);
    EXPECT_EQ(Text(name), list);
    Set(name, L"");
    EXPECT_EQ(Text(name), L"");
  }
}

// --- Compile support ---

TEST_F(EditorFind, AboutToCompileAddsThePragmaOnceBeforeTheFirstCodeLine) {
  struct Case {
    const wchar_t* source;
    const wchar_t* result;
  } cases[] = {
      // A precompiler header: the pragma before its first line of code.
      {L"Service Things(Ref A)\r\n* note\r\n! more\r\nX = 1",
       L"Service Things(Ref A)\r\n* note\r\n! more\r\n#pragma precomp ZEL_PreCompiler\r\nX = 1"},
      // Named only in a comment and a string: a pragma still goes in.
      {L"Service Things(A)\r\nX = 'ZEL_PreCompiler' ; * ZEL_PreCompiler",
       L"Service Things(A)\r\n#pragma precomp ZEL_PreCompiler\r\n"
       L"X = 'ZEL_PreCompiler' ; * ZEL_PreCompiler"},
      // The only pragma line inside a comment: another goes in.
      {L"Service Things(A)\r\n* #pragma precomp ZEL_PreCompiler\r\nY = 1",
       L"Service Things(A)\r\n* #pragma precomp ZEL_PreCompiler\r\n"
       L"#pragma precomp ZEL_PreCompiler\r\nY = 1"},
      // Every line after the header a comment: none.
      {L"Service Things(A)\r\n* a\r\n/* b */", L"Service Things(A)\r\n* a\r\n/* b */"},
      // Without precompiler constructs nothing is needed.
      {L"Subroutine Plain(A)\r\nX = 1", L"Subroutine Plain(A)\r\nX = 1"},
  };
  for (const Case& c : cases) {
    SetText(c.source);
    ASSERT_TRUE(m_control->Call(L"AboutToCompile").ok());
    EXPECT_EQ(Text(L"Text"), c.result) << c.source;
    m_control->Call(L"AboutToCompile");
    EXPECT_EQ(Text(L"Text"), c.result) << "not twice: " << c.source;
  }
}

TEST_F(EditorFind, ProcessVNAVsKeepsOnlyVariablesUsedUnassigned) {
  const std::wstring fm = Fm(), vm = Vm(), svm = Svm();
  struct Case {
    const wchar_t* source;
    std::wstring vnavs;
    // With 1, a variable passed bare to a call is dropped from the list. An expression such as X +
    // 1 is not, and with 0 the bare argument stays listed too.
    long noFunctions;
    std::wstring result;
  } cases[] = {
      {L"Function F(A)\r\nFor Each X In List\r\nNext X", L"X" + vm + L"2", 0, L""},
      {L"Function F(A)\r\nY = 1\r\nY = X + 1", L"X" + vm + L"3" + svm + L"7", 0, L"X" + vm + L"3"},
      {L"Function F(A)\r\nY = 1\r\nY = X + 1", L"X", 0, L"X" + vm + L"3"},
      {L"Function F(A)\r\nCall(A, X, B)", L"X" + vm + L"2", 1, L""},
      {L"Function F(A)\r\nCall(A, X, B)", L"X" + vm + L"2", 0, L"X" + vm + L"2"},
      {L"Function F(A)\r\nF(X)", L"X" + vm + L"2", 1, L""},
      {L"Function F(A)\r\nF(X + 1)", L"X" + vm + L"2", 1, L"X" + vm + L"2"},
      {L"Function F(A)\r\nReturn X Or 1", L"X" + vm + L"2", 0, L""},
      {L"Function F(A)\r\nReturn X", L"X" + vm + L"2", 0, L"X" + vm + L"2"},
      {L"Function F(A)\r\nY = 1", L"Q" + vm + L"2", 0, L""},
      {L"Function F(A)\r\nA = X\r\nB = Z", L" X" + vm + L"2 " + fm + fm + L"Z" + vm + L"3", 0,
       L"X" + vm + L"2" + fm + L"Z" + vm + L"3"},
  };
  for (const Case& c : cases) {
    // The method reads the lines it is given from the current text, so the source has to be loaded
    // first.
    SetText(c.source);
    EXPECT_EQ(m_control->Call(L"ProcessVNAVs", {c.vnavs, c.noFunctions}).Text(), c.result)
        << c.source << " / " << c.noFunctions;
  }
}

TEST_F(EditorFind, VnavsMarkTheirLines) {
  SetText(Lines(6));
  // Lines go in 1-based and are read back 0-based: 2 and 5 become 1 and 4. Y's second line, 1,
  // gets no mark, and Z names no line.
  Set(L"VNAVS", L"X" + Vm() + L"2" + Fm() + L"Y" + Vm() + L"5" + Svm() + L"1" + Fm() + L"Z");
  EXPECT_EQ(Text(L"VNAVS"), L"1" + Fm() + L"4");
  // SCI_MARKERGET answers a mask with one bit for each marker number, so bit 6 stands for marker
  // 6.
  EXPECT_EQ(Sci(SCI_MARKERGET, 1) & (1 << 6), 1 << 6);
  Set(L"VNAVS", L"X" + Vm() + L"3");
  EXPECT_EQ(Text(L"VNAVS"), L"2") << "earlier marks are removed";
}

TEST_F(EditorFind, DeclaredInsertsAndUnusedVariables) {
  SetText(
      L"Function F(A)\r\n* $INSERT InComment\r\n$INSERT MyInsert\r\n$Insert B\r\n"
      L"Next = 1\r\nY = B$ + Q\r\n$INSERT Last");
  const std::wstring fm = Fm(), vm = Vm();
  // The insert in the comment line is left out, the keyword is taken in either spelling, and the
  // last line counts although no line break follows it.
  EXPECT_EQ(Text(L"DeclaredInserts"), L"MyInsert" + fm + L"B" + fm + L"Last");
  EXPECT_EQ(m_control->Call(L"StripUsedVariables", {L"A" + vm + L"Q" + vm + L"C"}).Text(), L"C")
      << "A and Q occur as plain names";
  // A and C now occur only in a comment, which is not a use, so they stay in the list while B
  // goes.
  SetText(L"X = B\r\n* A C");
  EXPECT_EQ(m_control->Call(L"StripUsedVariables", {L"A" + vm + L"B" + vm + L"C"}).Text(),
            L"A" + vm + L"C");
}

// --- Renderings and copies ---

std::string ClipboardFormat(UINT format) {
  // Returns the whole memory block. GlobalSize may be larger than what was written, so callers cut
  // at a NUL or compare parts. A clipboard that cannot be opened gives a text of its own, distinct
  // from the empty string of an absent format.
  std::string out;
  if (!::OpenClipboard(nullptr)) return "<no clipboard>";
  if (HANDLE h = ::GetClipboardData(format)) {
    if (const char* p = static_cast<const char*>(::GlobalLock(h))) {
      // The handle belongs to the clipboard: it is not freed here, and its bytes are copied before
      // the clipboard is closed.
      out.assign(p, ::GlobalSize(h));
      ::GlobalUnlock(h);
    }
  }
  ::CloseClipboard();
  return out;
}

std::wstring ClipboardText() {
  const std::string bytes = ClipboardFormat(CF_UNICODETEXT);
  std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2);
  // Cuts off the terminator and whatever the block holds behind it.
  return text.substr(0, text.find(L'\0'));
}

void EmptyClipboard() {
  // The leading colons matter, since this helper has the name of the API function and would
  // otherwise call itself. Emptying first keeps an earlier copy from passing for a new one.
  if (::OpenClipboard(nullptr)) {
    ::EmptyClipboard();
    ::CloseClipboard();
  }
}

const std::wstring kFirstSpan =
    L"<font style=\"font-family: 'Consolas'; font-size: 10pt; color: #000000;\">";

TEST_F(EditorFind, TheHtmlPropertyRendersTheWholeDocumentAndIsReadOnly) {
  SetText(L"x < y & z");
  // Nothing is selected, and the whole text is still rendered, with the less-than sign and the
  // ampersand as entities.
  EXPECT_EQ(Text(L"HTML"), kFirstSpan + L"x &lt; y &amp; z</font>");
  EXPECT_FALSE(m_control->SetProperty(L"HTML", L"x").ok());
  EXPECT_FALSE(m_control->SetProperty(L"PrintFormat", L"x").ok());
  EXPECT_FALSE(m_control->SetProperty(L"DeclaredInserts", L"x").ok());
}

TEST_F(EditorFind, CopyPutsTheTextAndTheHtmlFormatBlock) {
  const UINT nHtml = ::RegisterClipboardFormatW(L"HTML Format");
  SetText(L"ab \u00e9 \U0001F600 cd");
  for (const auto& affixes : {std::make_pair(L"", L""), std::make_pair(L"<p>", L"</p>\u00e9")}) {
    Set(L"HTMLCopyPrefix", affixes.first);
    Set(L"HTMLCopySuffix", affixes.second);
    EmptyClipboard();
    // In bytes the b is at 1, the accented letter at 3, the emoji at 6 to 9 and the c at 11, so 1
    // to 12 covers "b" through "c".
    Select(1, 12);
    ASSERT_TRUE(m_control->Call(L"Copy").ok());
    EXPECT_EQ(ClipboardText(), L"b \u00e9 \U0001F600 c");
    const std::string block = ClipboardFormat(nHtml);
    const std::wstring fragment =
        std::wstring(affixes.first) + kFirstSpan + L"b \u00e9 \U0001F600 c</font>" + affixes.second;
    const int cb =
        ::WideCharToMultiByte(CP_UTF8, 0, fragment.data(), static_cast<int>(fragment.size()),
                              nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(cb), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, fragment.data(), static_cast<int>(fragment.size()),
                          utf8.data(), cb, nullptr, nullptr);
    // The header counts UTF-8 bytes, not characters. With empty affixes the fragment is 72 bytes
    // of opening tag, 11 of text and 7 of closing tag, so L is 90, EndFragment 224 and EndHTML
    // 262. The accented letter in the second suffix adds two bytes for one character.
    const size_t L = utf8.size();
    // At least, because the system may round the block up. The check also keeps the substr calls
    // below within range.
    ASSERT_GE(block.size(), L + 173) << "the block holds L + 173 bytes";
    char header[128];
    std::snprintf(header, sizeof(header),
                  "Version:0.9\r\nStartHTML:00000097\r\nEndHTML:%08zu\r\nStartFragment:00000134\r\n"
                  "EndFragment:%08zu\r\n",
                  172 + L, 134 + L);
    // The five header lines are 97 bytes long, which is why StartHTML is 97.
    EXPECT_EQ(block.substr(0, 97), header);
    EXPECT_EQ(block.substr(134, L), utf8);
    // The closing tag ends at 172 + L and a NUL follows. The explicit length 8 keeps that NUL in
    // the expected string.
    EXPECT_EQ(block.substr(172 + L - 7, 8), std::string("</html>\0", 8));
  }

  // The window's copy message copies the same way, without the component's own.
  Set(L"HTMLCopyPrefix", L"");
  Set(L"HTMLCopySuffix", L"");
  EmptyClipboard();
  Select(0, 2);
  EXPECT_EQ(::SendMessageW(m_hWnd, WM_COPY, 0, 0), 0);
  EXPECT_EQ(ClipboardText(), L"ab");
  EXPECT_NE(ClipboardFormat(nHtml).find("ab</font>"), std::string::npos);
}

TEST_F(EditorFind, CopiesForWebPagesAndBoardsAreTheirSource) {
  SetText(L"a<b");
  Select(0, 3);
  m_control->Call(L"CopyForHTML");
  // The markup itself is the clipboard's plain text, so that it can be pasted as page source.
  EXPECT_EQ(ClipboardText(), kFirstSpan + L"a&lt;b</font>");
  Set(L"BoardsCopyPrefix", L"[code]");
  Set(L"BoardsCopySuffix", L"[/code]");
  EXPECT_EQ(Text(L"BoardsCopyPrefix"), L"[code]");
  m_control->Call(L"CopyForMessageBoards");
  // The less-than sign stays as it is here. The tags stand in square brackets, and the suffix
  // comes before the closing pre tag.
  EXPECT_EQ(ClipboardText(),
            L"[code][<pre>][<font style=\"font-family: 'Consolas'; font-size: 10pt; "
            L"color: #000000;\">]a<b[</font>][/code][</pre>]");
}

TEST_F(EditorFind, ThePrintFormatNumbersLinesOnlyWhenAsked) {
  SetText(Lines(120));
  EXPECT_EQ(Long(L"PrintLineNumbers"), 0);
  EXPECT_EQ(Text(L"PrintFormat").find(L"<ln="), std::wstring::npos);
  Set(L"PrintLineNumbers", 7);
  // The property is kept as a yes or no, so 7 reads back as 1.
  EXPECT_EQ(Long(L"PrintLineNumbers"), 1);
  const std::wstring print = Text(L"PrintFormat");
  const std::wstring header = L"<font=Consolas><size=10><clr=000000><backclr=FFFFFF>";
  // Numbers are padded to the width of the largest, 120, so 1 gets two extra blanks. The tag is
  // then ten characters long.
  EXPECT_EQ(print.substr(0, header.size() + 10), header + L"<ln=   1 >");
  EXPECT_NE(print.find(L"\n<ln= 120 >line <clr=000080>119"), std::wstring::npos)
      << std::string(print.end() - 40, print.end());
}

TEST_F(EditorFind, AnUnknownPrinterHasNoPaperSize) {
  EXPECT_EQ(m_control->Call(L"GetDefaultPrinterSize", {L"No Such Printer 7"}).Long(), 0);
  // An empty name is not taken as the default printer.
  EXPECT_EQ(m_control->Call(L"GetDefaultPrinterSize", {L""}).Long(), 0);
}

TEST_F(EditorFind, TheDefaultPrinterAnswersThePaperSizeOfItsDeviceMode) {
  const std::wstring name = zel::testing::DefaultPrinterName();
  ASSERT_FALSE(name.empty()) << "no default printer: the run's queue is missing";
  // The paper of the printer's default device mode, asked the other way.
  HANDLE hPrinter = nullptr;
  ASSERT_TRUE(::OpenPrinterW(const_cast<LPWSTR>(name.c_str()), &hPrinter, nullptr));
  // With no buffer and mode 0 the call answers the size needed. That includes the driver's private
  // data behind DEVMODEW, so sizeof would not do.
  const LONG cb = ::DocumentPropertiesW(nullptr, hPrinter, const_cast<LPWSTR>(name.c_str()),
                                        nullptr, nullptr, 0);
  std::vector<BYTE> mode(cb > 0 ? cb : 1);
  auto* pMode = reinterpret_cast<DEVMODEW*>(mode.data());
  // DM_OUT_BUFFER has the printer's default settings written to the buffer, and IDOK reports
  // success.
  const LONG got = ::DocumentPropertiesW(nullptr, hPrinter, const_cast<LPWSTR>(name.c_str()),
                                         pMode, nullptr, DM_OUT_BUFFER);
  ::ClosePrinter(hPrinter);
  ASSERT_EQ(got, IDOK);
  // The run's PDF queue is set up for A4.
  EXPECT_EQ(pMode->dmPaperSize, DMPAPER_A4);
  EXPECT_EQ(m_control->Call(L"GetDefaultPrinterSize", {name}).Long(), pMode->dmPaperSize);
}

// --- Host texts ---

TEST_F(EditorFind, MutatedHostTextsThroughEveryListMember) {
  SetText(L"Function F(A)\r\n$INSERT Inc\r\nFor Each X In L\r\n  Y = X + F(Z, W)\r\nNext X");
  const std::wstring fm = Fm(), vm = Vm(), svm = Svm();
  zel::testing::FuzzOptions options;
  options.count = 1500;
  options.grammar.words = {L"X", L"Y", L"Z", L"Return", L"Each", L"$INSERT", L"("};
  // Taken before the first mutation, as none of the members called below may change the text.
  const long nLength = Long(L"Length");
  zel::testing::FuzzText(
      {L"X" + vm + L"3" + svm + L"1" + fm + L"Z" + vm + L"4", L"2" + fm + L"5", L"X" + vm + L"Y"},
      [&](const std::wstring& text) -> std::string {
        // One mutated text goes through six members, whatever kind of list it started as. A
        // returned string names the member that failed, and an empty one means the input passed.
        const auto vnavs = m_control->Call(L"ProcessVNAVs", {text, 1L});
        if (!vnavs.ok()) return "ProcessVNAVs failed";
        if (!m_control->SetProperty(L"VNAVS", text).ok()) return "VNAVS failed";
        if (!m_control->SetProperty(L"Bookmarks", text).ok()) return "Bookmarks failed";
        if (!m_control->Call(L"StripUsedVariables", {text}).ok()) return "Strip failed";
        if (!m_control->Call(L"FindNext", {text, 0L, 1L}).ok()) return "FindNext failed";
        if (!m_control->SetProperty(L"IConv", text).ok()) return "IConv failed";
        if (Long(L"Length") != nLength) return "the text changed";
        return std::string();
      },
      options);
  EXPECT_EQ(Long(L"Length"), nLength);
}

}  // namespace
