// The call tips of a registered, hosted Editor: calls typed character by
// character, the tip window found among the control's children and compared,
// pixel for pixel, with the same signature drawn here; the host's answers
// given through the members as a host would after the events.
#include <windows.h>

#include <gtest/gtest.h>

#include <Scintilla.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/editor/ZELEditorCallTip.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/MessagePump.h"

#include "MetaDataText.h"
#include "TypingEditorTest.h"

namespace {

// Events() writes these numbers in front of the arguments, hence expectations such as "9()" and
// "10(UNKNOWN)".
constexpr DISPID kOnEscape = 9, kFunctionNeeded = 10;
// The style whose font gives the width of "(" in TipPlace.
constexpr int kStyleSystemVariable = 8;

using V = std::vector<std::wstring>;

// Every test starts with the focus in the control, the tip window found and no events recorded.
class EditorCallTips : public editor_test::TypingEditorTest {
 protected:
  void SetUp() override {
    TypingEditorTest::SetUp();
    // A failed ASSERT in the base's SetUp returns from that function alone, so without this check
    // the set-up would go on with a control that may be null.
    if (HasFatalFailure()) return;
    // A BASIC+ program: coloured, so brackets are operators.
    ReadOptions();
    // ReadOptions also sets m_fm, which the metadata tests pass to MetaText.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(m_control->Call(L"LoadTextW", {0L, 0L, 2L}).ok());
    ::SetFocus(m_hWnd);
    Settle();
    m_tip = TipWindow();
    ASSERT_NE(m_tip, nullptr);
    // Loading the program may have raised events of its own; the tests compare whole event lists
    // and must see only what they caused.
    m_control->ClearEvents();
  }
  // The call tip: the control's child without children of its own (the
  // function list holds a list view).
  HWND TipWindow() const {
    // The first direct child that has no children wins. Another childless window in the control
    // could be taken for the tip.
    for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT))
      if (::GetWindow(h, GW_CHILD) == nullptr) return h;
    return nullptr;
  }
  // Characters typed one by one, the state reported after each.
  void TypeSettled(const std::wstring& text) {
    // The control thus sees each bracket, comma and quote with the caret right behind it, as it
    // would with a user, and not one jump to the end of the text.
    for (wchar_t ch : text) {
      Type(std::wstring(1, ch));
      Settle();
    }
  }
  // IsWindowVisible is also false when a parent is hidden, so this relies on the host form being
  // shown, which the base fixture does.
  bool TipShown() const { return ::IsWindowVisible(m_tip) != FALSE; }
  // The tip's place in the control's client area.
  RECT TipRect() const {
    RECT rc;
    ::GetWindowRect(m_tip, &rc);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }
  // Where the tip of the "(" at nParen goes, below or above its line.
  POINT TipPlace(sptr_t nParen, bool bBelow) const {
    // The left edge lies just behind the bracket, the top two pixels off the line. With the line's
    // top at 40 and a height of 16, the tip's top is at 58 below and at 22 above.
    const int x = static_cast<int>(Sci(SCI_POINTXFROMPOSITION, 0, nParen) +
                                   Sci(SCI_TEXTWIDTH, kStyleSystemVariable,
                                       reinterpret_cast<LPARAM>("(")));
    const int nHeight = static_cast<int>(Sci(SCI_TEXTHEIGHT, 0));
    const int y = static_cast<int>(Sci(SCI_POINTYFROMPOSITION, 0, nParen)) +
                  (bBelow ? nHeight + 2 : -nHeight - 2);
    return POINT{x, y};
  }
  sptr_t LastParen() const {
    // One character more than the document holds, for the terminating null. The offset found is in
    // bytes, as Scintilla's positions are; with no "(" in the text the result is -1.
    std::string text(static_cast<size_t>(Sci(SCI_GETLENGTH)) + 1, '\0');
    Sci(SCI_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return static_cast<sptr_t>(text.rfind('('));
  }
  // The tip shows the signature with the parameter highlighted: its picture
  // is the one drawn here by the same class.
  void ExpectTip(const wchar_t* signature, int param) {
    // A failed ASSERT leaves this function only; the calling test goes on to its next step.
    ASSERT_TRUE(TipShown()) << signature;
    CZELEditorCallTip reference;
    reference.Parse(signature);
    // The same class resolves the index for the reference, so param need not be the number of
    // commas typed, only an index that resolves to the same parameter.
    reference.m_nCurParam = reference.ResolveParam(param);
    // Measuring needs just a device context, so one pixel will do; the real targets can be made
    // only once the size is known.
    zel::testing::DibTarget measure(1, 1);
    const CSize size = reference.Measure(CDC::FromHandle(measure.dc()));
    const RECT rc = TipRect();
    // The sizes must agree before the pixels are compared, since both pictures are made with the
    // reference's size and a larger tip would be cut off unnoticed.
    ASSERT_EQ(rc.right - rc.left, size.cx) << signature << " " << param;
    ASSERT_EQ(rc.bottom - rc.top, size.cy) << signature << " " << param;
    zel::testing::DibTarget expected(size.cx, size.cy), shown(size.cx, size.cy);
    CRect client(0, 0, size.cx, size.cy);
    reference.Draw(CDC::FromHandle(expected.dc()), client, client);
    ::SendMessageW(m_tip, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(shown.dc()), PRF_CLIENT);
    // The differences are counted and checked once, so a wrong picture gives one failure and not
    // one per pixel.
    int nDiffer = 0;
    for (int y = 0; y < size.cy; ++y)
      for (int x = 0; x < size.cx; ++x) nDiffer += expected.Pixel(x, y) != shown.Pixel(x, y);
    EXPECT_EQ(nDiffer, 0) << signature << " " << param;
  }
  // Waits out a slide (the system may animate tooltips).
  bool TipAt(POINT pt) const {
    return zel::testing::PumpUntil(
        [&] {
          // The rectangle is read afresh at each check, so a tip still on its way passes once it
          // arrives.
          const RECT rc = TipRect();
          return rc.left == pt.x && rc.top == pt.y;
        },
        2000);
  }

  HWND m_tip = nullptr;
};

TEST_F(EditorCallTips, AnOpenedCallShowsItsSignatureBesideTheParenthesis) {
  TypeSettled(L"x = Get_Property(");
  ASSERT_TRUE(TipShown());
  const POINT below = TipPlace(LastParen(), true);
  const RECT rc = TipRect();
  EXPECT_EQ(rc.left, below.x);
  EXPECT_EQ(rc.top, below.y);
  ExpectTip(L"Get_Property(Object, Property)", 0);
  // The info-tip fill inside a black frame, as printed by the tip itself.
  zel::testing::DibTarget dib(rc.right - rc.left, rc.bottom - rc.top);
  ::SendMessageW(m_tip, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
  const int w = dib.width(), h = dib.height();
  for (POINT corner : {POINT{0, 0}, POINT{w - 1, 0}, POINT{0, h - 1}, POINT{w - 1, h - 1}})
    EXPECT_EQ(dib.Pixel(corner.x, corner.y), RGB(0, 0, 0));
  // One pixel inside the frame at two opposite corners, which shows that the frame is one pixel
  // wide there and the fill reaches it.
  EXPECT_EQ(dib.Pixel(1, h - 2), ::GetSysColor(COLOR_INFOBK));
  EXPECT_EQ(dib.Pixel(w - 2, 1), ::GetSysColor(COLOR_INFOBK));
  EXPECT_EQ(::GetFocus(), m_hWnd) << "the tip takes no focus";
  // A function whose signature is already known is not asked for.
  EXPECT_EQ(Events({kFunctionNeeded}), V{});
}

TEST_F(EditorCallTips, TheHighlightFollowsTheArgumentsTyped) {
  // param counts from 0 within the signature. In the last case five commas are typed but the
  // highlight stays on index 3, the "..." that stands for all further elements.
  struct Case {
    const wchar_t* typed;
    const wchar_t* signature;
    int param;
  } cases[] = {
      {L"Alias_Table(a, b, ", L"Alias_Table(LocationList, Database, TableName, AliasName)", 2},
      // Commas inside strings and nested calls do not count.
      {L"Alias_Table(\"a,b\", ", L"Alias_Table(LocationList, Database, TableName, AliasName)", 1},
      {L"Alias_Table(Get_Property(x, y), ",
       L"Alias_Table(LocationList, Database, TableName, AliasName)", 1},
      // "<" and ">" are brackets.
      {L"Alias_Table(a<1, 2>, ", L"Alias_Table(LocationList, Database, TableName, AliasName)", 1},
      {L"Alias_Table(a, Get_Property(x, ", L"Get_Property(Object, Property)", 1},
      {L"XOMethod(h, m, ", L"XOMethod(hXO, Method [, Arg1, Arg2, Arg3, Arg4, Arg5])", 2},
      {L"Build_Struct(a, b, c, d, e, ", L"Build_Struct(StructName, Element1 [, Element2, ...])", 3},
  };
  for (const Case& c : cases) {
    // Emptied and settled first, so the tip of the previous case cannot pass for the next one's.
    SetText(L"");
    Settle();
    TypeSettled(c.typed);
    ExpectTip(c.signature, c.param);
  }
}

TEST_F(EditorCallTips, NoTipInStringsAndComments) {
  // An open string, a line that starts as a comment, and a comment after a statement.
  for (const wchar_t* typed : {L"x = \"Get_Property(", L"* Get_Property(", L"x = 1 ;* Get_Property("}) {
    SetText(L"");
    Settle();
    TypeSettled(typed);
    EXPECT_FALSE(TipShown()) << typed;
  }
  // The host is not asked either, so the call was not looked up at all.
  EXPECT_EQ(Events({kFunctionNeeded}), V{});
}

TEST_F(EditorCallTips, AnUnknownFunctionIsAskedForAndTheAnswerShownAtOnce) {
  TypeSettled(L"x = Unknown(");
  EXPECT_FALSE(TipShown());
  // The event carries the name in upper case, however it was typed.
  EXPECT_EQ(Events({kFunctionNeeded}), V{L"10(UNKNOWN)"});
  TypeSettled(L"1, ");
  EXPECT_EQ(Events({kFunctionNeeded}), V{L"10(UNKNOWN)"}) << "asked when a tip is wanted";
  // The host answers after the event.
  ASSERT_TRUE(m_control->Call(L"FunctionNeededResponse", {L"  UNKNOWN(First, Second)  "}).ok());
  // The blanks around the answer are gone and the name appears as typed, not as the host spelled
  // it. The caret is already behind "1, ", so the second parameter is highlighted.
  ExpectTip(L"Unknown(First, Second)", 1);
  // Asked again for a function the host does not answer, every time a tip
  // is looked for: with the tip shown, on every move inside its call.
  m_control->ClearEvents();
  // An unknown call nested in the second argument of a known one. How often it is asked for is not
  // fixed, so the test checks what each event names and that their number grows.
  TypeSettled(L"Other(");
  const V asked = Events({kFunctionNeeded});
  ASSERT_FALSE(asked.empty());
  for (const std::wstring& e : asked) EXPECT_EQ(e, L"10(OTHER)");
  TypeSettled(L"z");
  EXPECT_GT(Events({kFunctionNeeded}).size(), asked.size());
  // While the inner function has no signature, the tip of the outer call stays, still on its
  // second parameter.
  ExpectTip(L"Unknown(First, Second)", 1);
  // Answers without a name or a bracket change nothing.
  const RECT before = TipRect();
  for (const wchar_t* answer : {L"", L"   ", L"Other", L"(x)"})
    ASSERT_TRUE(m_control->Call(L"FunctionNeededResponse", {answer}).ok());
  EXPECT_TRUE(TipShown());
  const RECT after = TipRect();
  EXPECT_TRUE(::EqualRect(&before, &after));
}

TEST_F(EditorCallTips, EscapeClosesTheTipForTheLine) {
  TypeSettled(L"x = Get_Property(");
  ASSERT_TRUE(TipShown());
  // Escape has two stages: with a tip shown it closes the tip and the host hears nothing; with
  // none shown it raises the event. The order of the two halves of this test therefore matters.
  Key(VK_ESCAPE);
  Char(0x1B);
  Settle();
  EXPECT_FALSE(TipShown());
  EXPECT_EQ(Events({kOnEscape}), V{}) << "the first Escape closed the tip";
  TypeSettled(L"a, Get_Property(");
  EXPECT_FALSE(TipShown()) << "not again on this line";
  Key(VK_ESCAPE);
  Char(0x1B);
  EXPECT_EQ(Events({kOnEscape}), V{L"9()"});
  // Moving to a new line lifts the suppression that Escape set for the old one.
  Enter();
  Settle();
  TypeSettled(L"y = Get_Property(");
  EXPECT_TRUE(TipShown()) << "the caret has been on another line";
}

TEST_F(EditorCallTips, AClickOnTheTipHidesItAndReachesTheControl) {
  // The second line is long enough to lie under the tip, so the click has text to land on.
  SetText(L"\r\nabcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz");
  Caret(0);
  Settle();
  TypeSettled(L"Get_Property(");
  ASSERT_TRUE(TipShown());
  const RECT rc = TipRect();
  const POINT inTip = {5, 4};
  // inTip is in the tip's own coordinates; adding the tip's corner gives the same spot in the
  // control's.
  const POINT inControl = {rc.left + inTip.x, rc.top + inTip.y};
  const LPARAM lParam = MAKELPARAM(inTip.x, inTip.y);
  EXPECT_EQ(::SendMessageW(m_tip, WM_LBUTTONDOWN, MK_LBUTTON, lParam), 0);
  EXPECT_FALSE(TipShown());
  ::SendMessageW(m_tip, WM_LBUTTONUP, 0, lParam);
  // Messages still queued are delivered before the caret is read.
  zel::testing::DispatchPending();
  Settle();
  const sptr_t nClicked = Sci(SCI_POSITIONFROMPOINT, inControl.x, inControl.y);
  EXPECT_EQ(Sci(SCI_LINEFROMPOSITION, nClicked), 1);
  EXPECT_EQ(Sci(SCI_GETCURRENTPOS), nClicked) << "the click went on to the control";
}

TEST_F(EditorCallTips, ScrollingMovingKeysAndFocusLossHideTheTip) {
  struct Case {
    const char* name;
    std::function<void()> act;
  } cases[] = {
      {"vertical scroll", [&] { ::SendMessageW(m_hWnd, WM_VSCROLL, SB_LINEDOWN, 0); }},
      {"horizontal scroll", [&] { ::SendMessageW(m_hWnd, WM_HSCROLL, SB_LINERIGHT, 0); }},
      {"wheel",
       [&] {
         // WM_MOUSEWHEEL carries screen coordinates, unlike the button messages, so the window's
         // rectangle is used unmapped.
         RECT rc;
         ::GetWindowRect(m_hWnd, &rc);
         ::SendMessageW(m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA),
                        MAKELPARAM(rc.left + 50, rc.top + 50));
       }},
      {"focus loss", [&] { ::SetFocus(m_form.hwnd()); }},
      {"move",
       [&] {
         // SetWindowPos places a child relative to its parent, so the screen rectangle is mapped
         // to the parent before the shift by three pixels.
         RECT rc;
         ::GetWindowRect(m_hWnd, &rc);
         ::MapWindowPoints(nullptr, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(&rc), 2);
         ::SetWindowPos(m_hWnd, nullptr, rc.left + 3, rc.top + 3, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
       }},
      {"Ctrl+Down",
       [&] {
         // A sent WM_KEYDOWN does not change the key state, so Ctrl is set by hand, and released
         // again so that later typing is not taken for shortcuts.
         SetKeys(false, true);
         Key(VK_DOWN);
         SetKeys(false, false);
       }},
  };
  std::wstring lines;
  // Sixty lines of 124 characters, so that there is something to scroll both down and to the
  // right.
  for (int i = 0; i < 60; ++i) lines += L"x = " + std::wstring(120, L'y') + L"\r\n";
  for (const Case& c : cases) {
    SetText(lines);
    Caret(0);
    ::SetFocus(m_hWnd);
    Settle();
    TypeSettled(L"Get_Property(");
    ASSERT_TRUE(TipShown()) << c.name;
    c.act();
    EXPECT_FALSE(TipShown()) << c.name;
    // Its shown flag went with it: the toggle shows it again.
    ::SetFocus(m_hWnd);
    // Position 13, just behind the bracket: the toggle needs the caret inside the call, wherever
    // the action left it. The focus is put back for the same reason.
    Caret(static_cast<sptr_t>(std::wstring(L"Get_Property(").size()));
    ASSERT_TRUE(m_control->Call(L"ShowCallTip").ok());
    EXPECT_TRUE(TipShown()) << c.name;
  }
}

TEST_F(EditorCallTips, TheTipMovesAboveAndBelowTheLine) {
  SetText(L"\r\n\r\n");
  // Position 2 is the start of the second line, so the call has a line above it and one below.
  Sci(SCI_SETSEL, 2, 2);
  Settle();
  TypeSettled(L"Get_Property(");
  const sptr_t nParen = LastParen();
  ASSERT_TRUE(TipShown());
  ASSERT_TRUE(m_control->Call(L"MoveCallTipUp").ok());
  EXPECT_TRUE(TipAt(TipPlace(nParen, false)));
  ASSERT_TRUE(m_control->Call(L"MoveCallTipUp").ok());
  EXPECT_TRUE(TipAt(TipPlace(nParen, false))) << "already above";
  ASSERT_TRUE(m_control->Call(L"MoveCallTipDown").ok());
  EXPECT_TRUE(TipAt(TipPlace(nParen, true)));
  EXPECT_TRUE(TipShown());
}

TEST_F(EditorCallTips, ShowCallTipTogglesAndASelectionKeepsTheTipOffItsLines) {
  SetText(L"line 0\r\nx = Get_Property(a, b)\r\nline 2");
  const sptr_t nLine1 = Sci(SCI_POSITIONFROMLINE, 1);
  const sptr_t nInside = nLine1 + static_cast<sptr_t>(std::wstring(L"x = Get_Property(a, ").size());
  const sptr_t nParen = nLine1 + static_cast<sptr_t>(std::wstring(L"x = Get_Property").size());
  Caret(nInside);
  Settle();
  // Putting the caret into a finished call opens no tip; the toggle has to.
  EXPECT_FALSE(TipShown());
  ASSERT_TRUE(m_control->Call(L"ShowCallTip").ok());
  ExpectTip(L"Get_Property(Object, Property)", 1);
  ASSERT_TRUE(m_control->Call(L"ShowCallTip").ok());
  EXPECT_FALSE(TipShown());
  struct Case {
    sptr_t anchor;
    bool below;
  } cases[] = {{Sci(SCI_POSITIONFROMLINE, 2), true}, {0, false}};
  for (const Case& c : cases) {
    // SCI_SETSEL takes the anchor first and the caret second, so the caret stays inside the call
    // while the anchor lies on the line after it or at the start of the one before.
    Sci(SCI_SETSEL, c.anchor, nInside);
    Settle();
    EXPECT_FALSE(TipShown()) << "the anchor went to another line";
    ASSERT_TRUE(m_control->Call(L"ShowCallTip").ok());
    ASSERT_TRUE(TipShown());
    EXPECT_TRUE(TipAt(TipPlace(nParen, c.below))) << c.below;
    // Toggled off again, so that the next case starts without a tip.
    ASSERT_TRUE(m_control->Call(L"ShowCallTip").ok());
  }
}

TEST_F(EditorCallTips, AServiceDispatcherShowsTheTypedServicesParameters) {
  using editor_test::MetaText;
  // The signature comes first: the metadata only tells which parameters belong to which service.
  // The two lists run in parallel, so PutRow, the second service, goes with Table, Key and Record.
  ASSERT_TRUE(m_control->Call(L"FunctionNeededResponse", {L"Svc(Service, Args)"}).ok());
  ASSERT_TRUE(m_control
                  ->Call(L"MetaDataRequestedResponse",
                         {L"Svc", MetaText({L"", L"Service", L"1", L"2", L"1", L"",
                                            L"GetRow|PutRow", L"Table^Key|Table^Key^Record"}, m_fm)
                                      .GetString()})
                  .ok());
  TypeSettled(L"x = Svc(");
  // With no service typed yet the plain signature is shown.
  ExpectTip(L"Svc(Service, Args)", 0);
  TypeSettled(L"\"PutRow\", ");
  ExpectTip(L"Svc(\"PutRow\", Table, Key, Record)", 1);
  TypeSettled(L"t, k, ");
  // The service is argument 0, so after "t, k, " the caret is at index 3, Record.
  ExpectTip(L"Svc(\"PutRow\", Table, Key, Record)", 3);
  ASSERT_TRUE(m_control->Call(L"MetaDataRequestedResponse", {L"Svc", L""}).ok());
}

TEST_F(EditorCallTips, MutatedAnswersAndMetadataLeaveTheControlWhole) {
  using editor_test::MetaText;
  SetText(L"x = Fz(\"GetRow\", a, ");
  // The caret is set inside the unfinished call, so each toggle has a function to look up and the
  // mutated data is put to use.
  Caret(Sci(SCI_GETLENGTH));
  Settle();
  const std::wstring text = DocText();
  zel::testing::FuzzOptions options;
  options.count = 300;
  options.grammar.brackets = L"()[]";
  zel::testing::FuzzText(
      {L"Fz(Service, Args)", L"  FZ(A [, B, ...])  ", L"Fz(a], [b)"},
      [&](const std::wstring& answer) -> std::string {
        if (!m_control->Call(L"FunctionNeededResponse", {answer.c_str()}).ok())
          return "the answer failed";
        if (!m_control->Call(L"ShowCallTip").ok()) return "the toggle failed";
        // An empty string means the answer passed; otherwise the text says what went wrong.
        return DocText() == text ? std::string() : "the text changed";
      },
      options);
  // A well-formed signature again after the mutated ones, so that the metadata below belongs to a
  // known function.
  ASSERT_TRUE(m_control->Call(L"FunctionNeededResponse", {L"Fz(Service, Args)"}).ok());
  zel::testing::FuzzText(
      {MetaText({L"", L"Service", L"1", L"2", L"1", L"list", L"GetRow|PutRow", L"A^B|C",
                 L"list^|", L"list", L"x^y", L"1"},
                m_fm)
           .GetString()},
      [&](const std::wstring& meta) -> std::string {
        if (!m_control->Call(L"MetaDataRequestedResponse", {L"Fz", meta.c_str()}).ok())
          return "the answer failed";
        // Twice, because the tip may be shown or hidden after the previous round: one of the two
        // calls then asks for it to be shown with the new metadata.
        for (int i = 0; i < 2; ++i)
          if (!m_control->Call(L"ShowCallTip").ok()) return "the toggle failed";
        return DocText() == text ? std::string() : "the text changed";
      },
      options);
  ASSERT_TRUE(m_control->Call(L"MetaDataRequestedResponse", {L"Fz", L""}).ok());
}

}  // namespace
