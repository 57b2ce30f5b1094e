// The Editor's BASIC+ colouring as the component holds it: the styles of
// each byte after the pass, pieces restyled from a later line, the debug
// marker, colouring switched off, text beyond U+FFFF, and the Text
// property. The control comes from the registered ZelControls.dll.
#include <windows.h>

#include <gtest/gtest.h>

#include <Scintilla.h>

#include <string>
#include <vector>

#include "zel/testing/RegisteredControlTest.h"

namespace {

constexpr wchar_t kProgId[] = L"ZEL.Editor.1";

class EditorColour : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    ::ShowWindow(m_form.hwnd(), SW_SHOW);
    m_control = AddControl(kProgId, RECT{10, 10, 510, 410});
    ASSERT_NE(m_control, nullptr);
    m_hWnd = m_control->window();
    ASSERT_NE(m_hWnd, nullptr);
  }

  sptr_t Sci(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
  }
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
      out += static_cast<char>(s < 10 ? '0' + s : 'a' + s - 10);
    }
    return out;
  }
  // Styles from line nLine on forgotten, so the next pass starts there.
  void RestyleFromLine(int nLine) const {
    const sptr_t start = Sci(SCI_POSITIONFROMLINE, nLine);
    Sci(SCI_STARTSTYLING, start);
    Sci(SCI_SETSTYLING, Sci(SCI_GETLENGTH) - start, 0);
    Sci(SCI_STARTSTYLING, start);
    Sci(SCI_COLOURISE, start, -1);
  }

  HWND m_hWnd = nullptr;
};

TEST_F(EditorColour, EveryByteTakesItsTokensClass) {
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
    const std::string whole = Styles();
    RestyleFromLine(c.line);
    EXPECT_EQ(Styles(), whole) << c.text;
  }
}

TEST_F(EditorColour, DebugLinesCarryTheDebugMarker) {
  SetUtf8("x = 1\r\nDebug\r\ny = 2");
  EXPECT_EQ(Sci(SCI_MARKERGET, 1) & 2, 2);
  EXPECT_EQ(Sci(SCI_MARKERGET, 0) & 2, 0);
  EXPECT_EQ(Sci(SCI_GETSTYLEAT, Sci(SCI_POSITIONFROMLINE, 1)), 10);
  // The statement removed and the line restyled: the marker goes.
  const sptr_t start = Sci(SCI_POSITIONFROMLINE, 1);
  Sci(SCI_SETTARGETSTART, start);
  Sci(SCI_SETTARGETEND, start + 5);
  Sci(SCI_REPLACETARGET, 5, reinterpret_cast<LPARAM>("z = 3"));
  Sci(SCI_COLOURISE, 0, -1);
  EXPECT_EQ(Sci(SCI_MARKERGET, 1) & 2, 0) << Styles();
}

TEST_F(EditorColour, ColouringOffGivesStyleZeroAndLeavesTheRest) {
  SetUtf8("If x Then\r\nDebug\r\nEnd");
  const std::string coloured = Styles();
  ASSERT_NE(coloured.find_first_not_of("0"), std::string::npos);
  Sci(SCI_SETFOLDLEVEL, 2, SC_FOLDLEVELBASE + 3);
  Set(L"ColorizeEnabled", 0);
  EXPECT_EQ(Styles(), std::string(coloured.size(), '0'));
  EXPECT_EQ(Sci(SCI_MARKERGET, 1) & 2, 2) << "markers stay";
  EXPECT_EQ(Sci(SCI_GETFOLDLEVEL, 2), SC_FOLDLEVELBASE + 3) << "fold levels stay";
  Set(L"ColorizeEnabled", 1);
  EXPECT_EQ(Styles(), coloured);
}

TEST_F(EditorColour, TextBeyondTheBasicPlaneKeepsLaterStylesInPlace) {
  // U+1F600 is four bytes in the document.
  SetUtf8("\xF0\x9F\x98\x80 If x Then");
  EXPECT_EQ(Styles(), "00009229092222");
}

TEST_F(EditorColour, TheTextPropertyRoundTripsAndUndoesInOneStep) {
  SetUtf8("old text");
  Sci(SCI_EMPTYUNDOBUFFER);
  const std::wstring text = L"caf\u00e9 = '\u00e9t\u00e9' \U0001F600\r\nIf x Then";
  Set(L"Text", text);
  EXPECT_EQ(Text(L"Text"), text);
  EXPECT_EQ(Sci(SCI_GETLENGTH), 31);
  Sci(SCI_UNDO);
  EXPECT_EQ(Text(L"Text"), L"old text") << "one undo gives the previous text back";
  EXPECT_EQ(Sci(SCI_CANUNDO), 0);
}

}  // namespace
