// The Editor control as a host sees it: ZelControls.dll registered with
// regsvr32, the control created by ProgID on the host form (its window the
// component's, below a reflector) and driven by name through IDispatch, by
// component messages to its window, and from a second process on the
// session's options block.
#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include <gtest/gtest.h>

#include <Scintilla.h>
#include <uxtheme.h>

#include <algorithm>
#include <chrono>
#include <cwctype>
#include <random>
#include <string>
#include <vector>

#include "controls/editor/PngResource.h"
#include "controls/editor/ZELEditorCtrl.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ProcessRunner.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/Regsvr32.h"
#include "zel/testing/ScreenRead.h"
#include "zel/testing/SplitText.h"

using zel::host::HostedControl;
using zel::host::HostForm;

namespace {

// The version-dependent ProgID serves twice: to create the control, and as the expected answer of
// its own ProgID property, so both must change together.
constexpr wchar_t kProgId[] = L"ZEL.Editor.1";
// Must stay equal to the number of OnVScroll in the event list of the first test below.
constexpr DISPID kOnVScroll = 12;
// The two focus events have numbers of their own, outside the list of 1 to 17 checked against the
// type library, but they are recorded and counted like the others.
constexpr DISPID kOnGotFocus = 10001;
constexpr DISPID kOnLostFocus = 10002;

// Keeps empty pieces, also at the end: "a||b|" split at '|' gives "a", "", "b", "". An empty text
// gives no pieces rather than one empty piece. The field and style counts asserted below depend on
// this, since inheriting style entries consist of empty fields.
std::vector<std::wstring> Split(const std::wstring& text, wchar_t ch) {
  std::vector<std::wstring> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(ch, start);
    parts.push_back(text.substr(start, at == std::wstring::npos ? std::wstring::npos : at - start));
    if (at == std::wstring::npos) return parts;
    start = at + 1;
  }
}

using zel::testing::Join;

// Reads argument i of a recorded event as a long, converting from whatever type was sent. -999
// stands for a missing or unconvertible argument; the line numbers compared here start at 1, so it
// cannot pass for one.
long ArgLong(const zel::testing::RecordedInvoke& e, size_t i) {
  if (i >= e.args.size()) return -999;
  VARIANT v;
  ::VariantInit(&v);
  // The result goes to a separate VARIANT, so the recorded event keeps its own type and can be
  // read again. The cast is needed because the API takes its source as non-const.
  if (FAILED(::VariantChangeType(&v, const_cast<VARIANT*>(&e.args[i].get()), 0, VT_I4)))
    return -999;
  return V_I4(&v);
}

// Counts the events recorded since the last ClearEvents. A test that expects an exact number has
// to clear first, or events from the set-up are counted too.
int Count(const HostedControl& c, DISPID id) {
  int n = 0;
  for (const auto& e : c.events()) n += e.dispid == id ? 1 : 0;
  return n;
}

// The message carries no buffer size, so the array itself must be long enough for the face name.
// The window belongs to this process, which is why a plain pointer can be passed through
// SendMessage.
std::string StyleFont(HWND hWnd, int style) {
  char face[64] = {};
  ::SendMessageW(hWnd, SCI_STYLEGETFONT, style, reinterpret_cast<LPARAM>(face));
  return face;
}

// Gives each test a newly created control on a shown form, with event recording already on. The
// options text is delimited by characters that are learned at run time, so the tests build and
// split it through the helpers here instead of writing literals.
class EditorHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so without this check
    // the set-up would go on with a form that may not exist.
    if (HasFatalFailure()) return;
    ::ShowWindow(m_form.hwnd(), SW_SHOW);
    HRESULT hr = E_FAIL;
    m_control =
        m_form.AddControl(kProgId, RECT{10, 10, 410, 310}, zel::host::Container::AtlAxWin, &hr);
    ASSERT_NE(m_control, nullptr) << std::hex << hr;
    ASSERT_NE(m_control->window(), nullptr);
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
    m_hWnd = m_control->window();
    const std::wstring options = Options();
    ASSERT_GT(options.size(), 6u);
    // The first field of a fresh block is "Never", characters 0 to 4, so character 5 is the field
    // separator. This holds only while the block has its defaults: a block left over with "Always"
    // in front would yield a letter here, and every split would be wrong.
    m_fm = options[5];  // after "Never"
  }

  sptr_t Sci(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
  }
  void SetText(const std::string& text) const {
    Sci(SCI_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  std::wstring Options() const { return m_control->GetProperty(L"ZELEditorOptions").Text(); }
  std::vector<std::wstring> OptionFields() const { return Split(Options(), m_fm); }
  // The separators are neighbouring codes, each level one lower. With 0xF0FE between fields,
  // 0xF0FD separates the styles within field 14 and 0xF0FC the values within one style.
  wchar_t Vm() const { return static_cast<wchar_t>(m_fm - 1); }
  wchar_t Svm() const { return static_cast<wchar_t>(m_fm - 2); }
  // An options text: the current one with fields (1-based) replaced.
  std::wstring OptionsWith(std::initializer_list<std::pair<int, std::wstring>> changes) const {
    // The property takes the whole text, so the fields not named are sent back as they were read.
    // The numbers are not checked against the list: they must lie between 1 and the field count,
    // 21 for a fresh block.
    std::vector<std::wstring> fields = OptionFields();
    for (const auto& c : changes) fields[c.first - 1] = c.second;
    return Join(fields, m_fm);
  }
  // Resolves the name first, so that a missing "Style" member shows up as a failure of its own and
  // not just as an empty text.
  std::wstring Style(const wchar_t* name) const {
    DISPID id = 0;
    EXPECT_EQ(m_control->IdOfName(L"Style", &id), S_OK);
    return m_control->GetIndexed(L"Style", zel::testing::VariantArg(name)).Text();
  }
  // The result says that the call succeeded, not that a style changed: a write to an unknown name
  // also returns true.
  bool SetStyle(const wchar_t* name, const std::wstring& value) const {
    DISPID id = 0;
    EXPECT_EQ(m_control->IdOfName(L"Style", &id), S_OK);
    return m_control
        ->SetIndexed(L"Style", zel::testing::VariantArg(name), zel::testing::VariantArg(value))
        .ok();
  }
  // IsDirty answers S_OK for changed and S_FALSE for unchanged, so the test is for S_OK and not
  // for success. A control without the interface also counts as not dirty.
  bool IsDirty() const {
    IPersistStreamInit* p = nullptr;
    m_control->unknown()->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&p));
    const HRESULT hr = p != nullptr ? p->IsDirty() : E_FAIL;
    if (p) p->Release();
    return hr == S_OK;
  }
  // Saving with fClearDirty set is what resets the flag. The stream exists just for that call, and
  // its memory goes with its last release because it was created to own it.
  void ClearDirty() const {
    IPersistStreamInit* p = nullptr;
    m_control->unknown()->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&p));
    IStream* pStream = nullptr;
    ::CreateStreamOnHGlobal(nullptr, TRUE, &pStream);
    if (p && pStream) p->Save(pStream, TRUE);
    if (pStream) pStream->Release();
    if (p) p->Release();
  }

  // Belongs to the control made in SetUp. It is not refreshed when a test removes or replaces
  // m_control, so Sci must not be used after that.
  HWND m_hWnd = nullptr;
  wchar_t m_fm = 0;
};

TEST_F(EditorHosted, IdentityAndMembersMatchTheTypeLibrary) {
  zel::testing::ExpectControlIdentity(m_control->unknown(), CLSID_ZELEditor, L"ZEL Editor Control",
                                      0x220191);
  zel::testing::ExpectClassMatchesTypeLibrary(CZELEditorCtrl::GetThisDispatchMap(),
                                              DIID__DZELEditor, DIID__DZELEditorEvents,
                                              {{1, L"PosChanged", 2},
                                               {2, L"LengthChanged", 2},
                                               {3, L"ModifyChanged", 1},
                                               {4, L"SelectionChanged", 3},
                                               {5, L"UndoChanged", 2},
                                               {6, L"LabelListChanged", 2},
                                               {7, L"LabelChanged", 1},
                                               {8, L"OverwriteChanged", 1},
                                               {9, L"OnEscape", 0},
                                               {10, L"FunctionNeeded", 1},
                                               {11, L"LabelItemChanged", 3},
                                               {12, L"OnVScroll", 1},
                                               {13, L"OnOpenSource", 0},
                                               {14, L"MetaDataRequested", 1},
                                               {15, L"FindMenuClicked", 1},
                                               {16, L"WindowDataRequested", 1},
                                               {17, L"BookmarkToggled", 2}},
                                              CLSID_ZELEditor, L"ZELEditor", L"ZEL Editor Control");
  EXPECT_EQ(m_control->GetProperty(L"ProgID").Text(), kProgId);
  // The control also answers this window message, with 1.
  EXPECT_EQ(::SendMessageW(m_hWnd, ZEL_WM_GETCONTROLID, 0, 0), 1);
}

TEST_F(EditorHosted, TheWindowIsTheComponentSetUpByCreation) {
  wchar_t cls[64] = {};
  ::GetClassNameW(m_hWnd, cls, 64);
  EXPECT_STREQ(cls, L"ZelScintilla");
  // The container does not reflect: a reflector sits between.
  HWND hWndParent = ::GetParent(m_hWnd);
  ::GetClassNameW(hWndParent, cls, 64);
  EXPECT_STREQ(cls, L"ZelOleReflector");
  EXPECT_EQ(::GetParent(hWndParent), m_control->host());

  EXPECT_EQ(Sci(SCI_GETCODEPAGE), SC_CP_UTF8);
  // The library's additions reach the adapter through the window too.
  Sci(SCI_SETRECORDMARGIN, 1);
  // The additional message switches margin 0 between text and number type. Both directions are
  // checked, and the margin ends as the number margin that later checks expect.
  EXPECT_EQ(Sci(SCI_GETMARGINTYPEN, 0), SC_MARGIN_TEXT);
  Sci(SCI_SETRECORDMARGIN, 0);
  EXPECT_EQ(Sci(SCI_GETMARGINTYPEN, 0), SC_MARGIN_NUMBER);
  EXPECT_EQ(Sci(SCI_GETLEXER), 0);
  // Markers 0 to 4 and 6 are drawn from images; 5 is left out because it colours the background of
  // the line instead.
  for (int marker : {0, 1, 2, 3, 4, 6})
    EXPECT_EQ(Sci(SCI_MARKERSYMBOLDEFINED, marker), SC_MARK_RGBAIMAGE) << marker;
  EXPECT_EQ(Sci(SCI_MARKERSYMBOLDEFINED, 5), SC_MARK_BACKGROUND);
  // The folder mask is 0xFE000000, whose top bit is set, so the result can come back as a negative
  // number. Narrowing both sides to DWORD compares the bits and not the sign.
  EXPECT_EQ(static_cast<DWORD>(Sci(SCI_GETMARGINMASKN, 2)), static_cast<DWORD>(SC_MASK_FOLDERS));
  for (int margin : {0, 1, 2}) EXPECT_EQ(Sci(SCI_GETMARGINSENSITIVEN, margin), 1) << margin;
  EXPECT_EQ(Sci(SCI_GETCARETWIDTH), 2);
  EXPECT_EQ(Sci(SCI_GETCARETPERIOD), 500);
  EXPECT_EQ(Sci(SCI_AUTOCGETIGNORECASE), 1);
  EXPECT_EQ(Sci(SCI_AUTOCGETSEPARATOR), '|');
  EXPECT_EQ(Sci(SCI_STYLEGETEOLFILLED, 10), 1);
  EXPECT_EQ(Sci(SCI_GETTABWIDTH), 4);
  EXPECT_EQ(Sci(SCI_GETEDGECOLUMN), 72);
  EXPECT_EQ(Sci(SCI_GETUSETABS), 0);
  EXPECT_EQ(Sci(SCI_GETENDATLASTLINE), 0);  // a new block scrolls past the end
  EXPECT_EQ(Sci(SCI_GETBUFFEREDDRAW), 0);
  EXPECT_EQ(Sci(SCI_GETCARETLINEVISIBLE), 0);
  char words[128] = {};
  Sci(SCI_GETWORDCHARS, 0, reinterpret_cast<LPARAM>(words));
  // The component reports the characters in its own order, so both sides are sorted before they
  // are compared. The expected set has 66 characters, and the zeroed buffer of 128 leaves room for
  // them and a terminator.
  std::string sorted = words;
  std::sort(sorted.begin(), sorted.end());
  std::string expected = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_$@.";
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted, expected);
  // The styles of a new block.
  EXPECT_EQ(StyleFont(m_hWnd, STYLE_DEFAULT), "Courier New");
  EXPECT_EQ(Sci(SCI_STYLEGETSIZE, STYLE_DEFAULT), 10);
  // Colours are stored as 0xBBGGRR, so 0xFF0000 is blue. The options text holds the same value in
  // decimal, 16711680.
  EXPECT_EQ(Sci(SCI_STYLEGETFORE, 2), 0xFF0000);
  EXPECT_EQ(Sci(SCI_STYLEGETBACK, STYLE_LINENUMBER), 0xF0F0F0);
  EXPECT_EQ(StyleFont(m_hWnd, STYLE_CALLTIP), "Tahoma");
  EXPECT_EQ(Sci(SCI_STYLEGETBOLD, 10), 1);
  // The XP border: the client edge, no thin border.
  EXPECT_TRUE(::GetWindowLongW(m_hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_FALSE(::GetWindowLongW(m_hWnd, GWL_STYLE) & WS_BORDER);
  EXPECT_EQ(m_control->GetProperty(L"Border").Text(), L"XP");
  EXPECT_EQ(m_control->GetProperty(L"ShowLineNumbers").Long(), 0);
  EXPECT_EQ(m_control->GetProperty(L"ColorizeEnabled").Long(), 1);
}

// The clipboard is filled with a known text first, so that a cut, which would replace it, can be
// told from a plain delete.
TEST_F(EditorHosted, ShiftDeleteDeletesWithoutTouchingTheClipboard) {
  ASSERT_TRUE(::OpenClipboard(m_form.hwnd()));
  ::EmptyClipboard();
  // Ten bytes hold the four characters of "keep" and the terminator. The clipboard needs movable
  // memory and owns it once it is set, so the block is not freed here.
  HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, 10);
  memcpy(::GlobalLock(h), L"keep", 10);
  ::GlobalUnlock(h);
  ::SetClipboardData(CF_UNICODETEXT, h);
  ::CloseClipboard();
  SetText("hello world");
  Sci(SCI_SETSEL, 0, 5);
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  BYTE shifted[256];
  memcpy(shifted, keys, sizeof(keys));
  // The high bit marks a key as held down in this thread's key table. The table has to be changed
  // before SendKey and put back right after it, otherwise later keys in the process would also
  // look shifted.
  shifted[VK_SHIFT] = 0x80;
  ::SetKeyboardState(shifted);
  m_control->SendKey(WM_KEYDOWN, VK_DELETE);
  ::SetKeyboardState(keys);
  char text[32] = {};
  Sci(SCI_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, " world");
  ASSERT_TRUE(::OpenClipboard(m_form.hwnd()));
  // The handle stays the clipboard's, so it is unlocked but not freed.
  HANDLE hData = ::GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(hData, nullptr);
  EXPECT_STREQ(static_cast<const wchar_t*>(::GlobalLock(hData)), L"keep");
  ::GlobalUnlock(hData);
  ::CloseClipboard();
}

TEST_F(EditorHosted, TheLineNumberMarginHoldsOneDigitMoreThanTheCount) {
  // Measured in the line number style, because the margin width depends on that font and not on
  // the font of the text.
  const sptr_t digit = Sci(SCI_TEXTWIDTH, STYLE_LINENUMBER, reinterpret_cast<LPARAM>("9"));
  ASSERT_GT(digit, 0);
  struct Case {
    int lines;
    int digits;
  };
  // The digits are those of the line count plus one spare: 9 lines give 2, 10 give 3, 100 give 4.
  // The single line after the ten shows that the width also shrinks again.
  for (const Case& c : {Case{9, 2}, Case{10, 3}, Case{1, 2}, Case{100, 4}}) {
    std::string text;
    // One break fewer than the wanted lines, since the final "x" is a line by itself.
    for (int i = 1; i < c.lines; ++i) text += "x\n";
    SetText(text + "x");
    ASSERT_EQ(Sci(SCI_GETLINECOUNT), c.lines);
    // Switching the numbers off and on again makes the control work out the width from the present
    // line count.
    ASSERT_TRUE(m_control->SetProperty(L"ShowLineNumbers", 0L).ok());
    EXPECT_EQ(Sci(SCI_GETMARGINWIDTHN, 0), 0);
    EXPECT_EQ(m_control->GetProperty(L"ShowLineNumbers").Long(), 0);
    ASSERT_TRUE(m_control->SetProperty(L"ShowLineNumbers", 1L).ok());
    EXPECT_EQ(Sci(SCI_GETMARGINWIDTHN, 0), digit * c.digits) << c.lines << " lines";
    EXPECT_EQ(m_control->GetProperty(L"ShowLineNumbers").Long(), 1);
  }
}

TEST_F(EditorHosted, ScrollingFiresTheFirstVisibleLineButZoomingDoesNot) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "line\n";
  SetText(text);
  m_control->ClearEvents();
  // The wheel message carries screen coordinates, so a point inside the client area has to be
  // converted first.
  POINT pt = {100, 100};
  ::ClientToScreen(m_hWnd, &pt);
  ::SendMessageW(m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(pt.x, pt.y));
  ASSERT_EQ(Count(*m_control, kOnVScroll), 1);
  const long top = ArgLong(m_control->events().back(), 0);
  EXPECT_GT(top, 1);
  // The event counts lines from 1 and the component from 0: with line index 3 at the top, the
  // event carries 4.
  EXPECT_EQ(top, Sci(SCI_GETFIRSTVISIBLELINE) + 1);

  // Neither the wheel with Ctrl nor the wheel with Shift may report a vertical scroll. The zoom is
  // compared as well, to show that the Ctrl message really arrived.
  m_control->ClearEvents();
  const sptr_t zoom = Sci(SCI_GETZOOM);
  ::SendMessageW(m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA),
                 MAKELPARAM(pt.x, pt.y));
  ::SendMessageW(m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -WHEEL_DELTA), MAKELPARAM(pt.x, pt.y));
  EXPECT_EQ(Count(*m_control, kOnVScroll), 0);
  EXPECT_NE(Sci(SCI_GETZOOM), zoom);

  ::SendMessageW(m_hWnd, WM_VSCROLL, SB_LINEDOWN, 0);
  // No clearing is needed before this message, because the count was just shown to be zero.
  ASSERT_EQ(Count(*m_control, kOnVScroll), 1);
  EXPECT_EQ(ArgLong(m_control->events().back(), 0), Sci(SCI_GETFIRSTVISIBLELINE) + 1);
}

TEST_F(EditorHosted, FocusComesAndGoesWithItsEvents) {
  ::SetForegroundWindow(m_form.hwnd());
  // Bringing the form to the front can itself move the focus. Those messages are handled before
  // the events are cleared, so that the SetFocus below is the single cause of what is counted.
  zel::testing::PumpFor(50);
  m_control->ClearEvents();
  ::SetFocus(m_hWnd);
  zel::testing::PumpFor(20);
  EXPECT_EQ(Count(*m_control, kOnGotFocus), 1);
  EXPECT_EQ(Sci(SCI_GETFOCUS), 1);
  ::SetFocus(m_form.hwnd());
  zel::testing::PumpFor(20);
  EXPECT_EQ(Count(*m_control, kOnLostFocus), 1);
  EXPECT_EQ(Sci(SCI_GETFOCUS), 0);
}

TEST_F(EditorHosted, SuggestedColoursComeFromTheOptions) {
  EXPECT_EQ(m_control->GetProperty(L"SuggestedBackcolor").Long(), 0xFFFFFF);
  EXPECT_EQ(m_control->GetProperty(L"SuggestedForecolor").Long(), 0x000000);
  EXPECT_EQ(m_control->GetProperty(L"SuggestedDimmedColor").Long(), 0x7F7F7F);
  // The same value as field 11 of the default options: 6993407 is 0x6AB5FF.
  EXPECT_EQ(m_control->GetProperty(L"SuggestedSelectBackcolor").Long(), 0x6AB5FF);
  EXPECT_EQ(m_control->GetProperty(L"SuggestedSelectForecolor").Long(), 0xFFFFFF);
  // Writing must fail with this particular code, which tells a script that the property is
  // read-only, and not with a general error.
  const auto put = m_control->SetProperty(L"SuggestedDimmedColor", 5L);
  EXPECT_FALSE(put.ok());
  EXPECT_EQ(put.scode, CTL_E_SETNOTSUPPORTED);
}

TEST_F(EditorHosted, DisplayMembersReachTheComponent) {
  ASSERT_TRUE(m_control->SetProperty(L"ColorizeEnabled", 0L).ok());
  EXPECT_EQ(m_control->GetProperty(L"ColorizeEnabled").Long(), 0);
  ASSERT_TRUE(m_control->SetProperty(L"ReadOnly", 1L).ok());
  EXPECT_EQ(Sci(SCI_GETREADONLY), 1);
  EXPECT_EQ(m_control->GetProperty(L"ReadOnly").Long(), 1);
  // A value other than 0 counts as on and reads back as 1, so 7 does not survive.
  ASSERT_TRUE(m_control->SetProperty(L"Overwrite", 7L).ok());
  EXPECT_EQ(Sci(SCI_GETOVERTYPE), 1);
  EXPECT_EQ(m_control->GetProperty(L"Overwrite").Long(), 1);
  ASSERT_TRUE(m_control->SetProperty(L"EndAtLastLine", 1L).ok());
  EXPECT_EQ(m_control->GetProperty(L"EndAtLastLine").Long(), 1);
  const sptr_t zoom = Sci(SCI_GETZOOM);
  ASSERT_TRUE(m_control->Call(L"ZoomIn").ok());
  EXPECT_EQ(Sci(SCI_GETZOOM), zoom + 1);
  ASSERT_TRUE(m_control->Call(L"ZoomOut").ok());
  EXPECT_EQ(Sci(SCI_GETZOOM), zoom);
  ASSERT_TRUE(m_control->Call(L"SetEdgeColor", {0x123456L}).ok());
  EXPECT_EQ(Sci(SCI_GETEDGECOLOUR), 0x123456);
  ASSERT_TRUE(m_control->Call(L"SetCaretColors", {0x0000FFL, 0x00FF00L}).ok());
  EXPECT_EQ(Sci(SCI_GETCARETFORE), 0x0000FF);
  EXPECT_EQ(Sci(SCI_GETCARETLINEBACK), 0x00FF00);
  // Only this control changed: the options block keeps its colours.
  EXPECT_EQ(OptionFields()[6], L"14671871");
}

TEST_F(EditorHosted, AFreshSessionReadsTheDefaultOptions) {
  const std::vector<std::wstring> fields = OptionFields();
  ASSERT_EQ(fields.size(), 21u);
  // Field 14 is left null because it holds the whole nested list of styles, which is taken apart
  // below.
  const wchar_t* expected[21] = {L"Never",    L"4",    L"1", L"1",        L"None",    L"72",
                                 L"14671871", L"1",    L"0", L"16777215", L"6993407", L"0",
                                 L"16768991", nullptr, L"1", L"0",        L"2",       L"0",
                                 L"0",        L"1",    L"0"};
  for (int i = 0; i < 21; ++i)
    if (expected[i] != nullptr) {
      EXPECT_EQ(fields[i], expected[i]) << "field " << i + 1;
    }
  const std::vector<std::wstring> styles = Split(fields[13], Vm());
  ASSERT_EQ(styles.size(), 32u);
  const wchar_t s = Svm();
  // A style entry has eight values, each followed by the separator, the last one too: fore, back,
  // font, size and four that are 0 here.
  EXPECT_EQ(styles[0], L"0" + std::wstring(1, s) + L"16777215" + s + L"Courier New" + s + L"10" +
                           s + L"0" + s + L"0" + s + L"0" + s + L"0" + s);
  // An entry that inherits everything keeps its eight separators with nothing between them.
  EXPECT_EQ(styles[7], std::wstring(8, s));
}

// Options take effect in two steps. The write corrects the values and stores them in the shared
// block; the component follows only when UpdateZELEditorOptions is called.
TEST_F(EditorHosted, WrittenOptionsAreClampedAndShownAfterTheUpdate) {
  ClearDirty();
  ASSERT_TRUE(m_control
                  ->SetProperty(L"ZELEditorOptions",
                                OptionsWith({{2, L"0"}, {6, L"0"}, {1, L"always"}, {16, L"1"}}))
                  .ok());
  EXPECT_TRUE(IsDirty());
  std::vector<std::wstring> fields = OptionFields();
  // The keyword is accepted in any case and stored in its own spelling, while the two zeros are
  // raised to the minimum of 1. All of this is visible before the update.
  EXPECT_EQ(fields[0], L"Always");
  EXPECT_EQ(fields[1], L"1");
  EXPECT_EQ(fields[5], L"1");
  // The component keeps its settings until the update.
  EXPECT_EQ(Sci(SCI_GETTABWIDTH), 4);
  ASSERT_TRUE(m_control->Call(L"UpdateZELEditorOptions").ok());
  EXPECT_EQ(Sci(SCI_GETTABWIDTH), 1);
  EXPECT_EQ(Sci(SCI_GETEDGECOLUMN), 1);
  EXPECT_EQ(Sci(SCI_GETVIEWWS), 1);
  EXPECT_GT(Sci(SCI_GETMARGINWIDTHN, 0), 0);
  ASSERT_TRUE(m_control->SetProperty(L"ZELEditorOptions", OptionsWith({{2, L"50"}})).ok());
  // The upper limit for field 2 is 32, so 50 is cut to it. The mutation test below relies on the
  // same range of 1 to 32.
  EXPECT_EQ(OptionFields()[1], L"32");
}

TEST_F(EditorHosted, AnotherProcessSharesTheBlock) {
  const std::wstring peer = zel::testing::BesideTest(L"editor_options_peer.exe");
  // The separators differ between two character sets, and the peer has to be told which one this
  // session uses before it can read or write the block.
  const std::wstring set = m_fm == 0xF0FE ? L"high" : L"low";
  // The peer's write shows here after the update.
  const std::wstring text = OptionsWith({{2, L"9"}, {6, L"100"}});
  // The text is quoted as a single argument because font names such as "Courier New" contain
  // spaces.
  zel::testing::ProcessResult run =
      zel::testing::RunProcess(L"\"" + peer + L"\" " + set + L" write \"" + text + L"\"");
  ASSERT_EQ(run.ExitCode(), 0);
  // Reading shows the peer's 9 at once, since the property reads the shared block. The component
  // still has 4 until the update.
  EXPECT_EQ(OptionFields()[1], L"9");
  EXPECT_EQ(Sci(SCI_GETTABWIDTH), 4);
  ASSERT_TRUE(m_control->Call(L"UpdateZELEditorOptions").ok());
  EXPECT_EQ(Sci(SCI_GETTABWIDTH), 9);
  EXPECT_EQ(Sci(SCI_GETEDGECOLUMN), 100);
  // And the peer reads what is written here.
  ASSERT_TRUE(m_control->SetProperty(L"ZELEditorOptions", OptionsWith({{2, L"6"}})).ok());
  zel::testing::ProcessOptions options;
  options.captureOutput = true;
  run = zel::testing::RunProcess(L"\"" + peer + L"\" " + set + L" read", options);
  ASSERT_EQ(run.ExitCode(), 0);
  const std::string expectedStart = "Never";
  EXPECT_EQ(run.output.substr(0, expectedStart.size()), expectedStart);
  // The peer's output is UTF-8. Code 0xF0FE takes three bytes there (EF 83 BE) and 0xFE takes two
  // (C3 BE), so both the search and the skip below depend on the set.
  const size_t afterFirst = run.output.find(m_fm == 0xF0FE ? "\xEF\x83\xBE" : "\xC3\xBE");
  ASSERT_NE(afterFirst, std::string::npos);
  EXPECT_EQ(run.output.substr(afterFirst + (m_fm == 0xF0FE ? 3 : 2), 1), "6");
}

TEST_F(EditorHosted, StylesAreAddressedByNameInAnyCase) {
  const std::wstring keyword = Style(L"Keyword");
  EXPECT_EQ(Style(L"keyword"), keyword);
  EXPECT_EQ(Style(L"KEYWORD"), keyword);
  EXPECT_EQ(keyword.substr(0, 8), L"16711680");
  // Reading an unknown name answers with the default style instead of failing.
  EXPECT_EQ(Style(L"no such style"), Style(L"Default"));
  EXPECT_EQ(Split(m_control->Call(L"GetAllStyles").Text(), Vm()).size(), 32u);

  const std::wstring all = m_control->Call(L"GetAllStyles").Text();
  ClearDirty();
  // The write succeeds and marks the control as changed, yet no style is different afterwards.
  EXPECT_TRUE(SetStyle(L"no such style", std::wstring(L"255") + Svm()));
  EXPECT_EQ(m_control->Call(L"GetAllStyles").Text(), all);
  EXPECT_TRUE(IsDirty());
  // SetAllStyles is accepted but leaves the styles as they are.
  ASSERT_TRUE(m_control->Call(L"SetAllStyles", {L"anything"}).ok());
  EXPECT_EQ(m_control->Call(L"GetAllStyles").Text(), all);

  // A style's own field changes that style alone.
  EXPECT_TRUE(SetStyle(L"string", std::wstring(L"65280") + Svm()));
  EXPECT_EQ(Sci(SCI_STYLEGETFORE, 4), 0x00FF00);
  EXPECT_EQ(Style(L"String").substr(0, 5), L"65280");
  // The default re-applies the inheriting entries: "Operator" inherits.
  EXPECT_EQ(Sci(SCI_STYLEGETFORE, 7), 0x000000);
  // The empty value between the separators is the back colour, so this sets a red fore (255) and
  // the font only.
  EXPECT_TRUE(SetStyle(L"Default", std::wstring(L"255") + Svm() + Svm() + L"Lucida Console"));
  EXPECT_EQ(Sci(SCI_STYLEGETFORE, 0), 0x0000FF);
  // Style 7 has no values of its own and follows the default in colour and font. Style 4 was given
  // green above and keeps it.
  EXPECT_EQ(Sci(SCI_STYLEGETFORE, 7), 0x0000FF);
  EXPECT_EQ(StyleFont(m_hWnd, 7), "Lucida Console");
  EXPECT_EQ(Sci(SCI_STYLEGETFORE, 4), 0x00FF00);
  // The options block's styles stay as they were.
  EXPECT_EQ(Split(Split(Options(), m_fm)[13], Vm())[0].substr(0, 2), L"25");
  // A reset of an unknown name resets the default entry (not applied yet).
  ASSERT_TRUE(m_control->Call(L"ResetStyle", {L"no such style"}).ok());
  const wchar_t s = Svm();
  EXPECT_EQ(Style(L"Default"), L"0" + std::wstring(1, s) + L"16777215" + s + L"Courier New" + s +
                                   L"10" + s + L"0" + s + L"0" + s + L"0" + s + L"0" + s);
  EXPECT_EQ(Sci(SCI_STYLEGETFORE, 0), 0x0000FF);
}

TEST_F(EditorHosted, ABraceOnTheCaretLineKeepsTheCaretLineColour) {
  // Field 12 switches the caret line on and field 13 is its colour. The brace styles take that
  // colour as their back, otherwise a highlighted brace would break the coloured line.
  ASSERT_TRUE(
      m_control->SetProperty(L"ZELEditorOptions", OptionsWith({{12, L"1"}, {13, L"12345"}})).ok());
  ASSERT_TRUE(m_control->Call(L"UpdateZELEditorOptions").ok());
  EXPECT_EQ(Sci(SCI_STYLEGETBACK, STYLE_BRACELIGHT), 12345);
  EXPECT_EQ(Sci(SCI_STYLEGETBACK, STYLE_BRACEBAD), 12345);
  // A write applies the styles alone: the caret line still shows.
  ASSERT_TRUE(m_control->SetProperty(L"ZELEditorOptions", OptionsWith({{12, L"0"}})).ok());
  EXPECT_EQ(Sci(SCI_STYLEGETBACK, STYLE_BRACELIGHT), 12345);
  // The update turns the caret line off in the component, and the brace styles can then return to
  // white. Setting field 12 alone was not enough, because the component still showed the line.
  ASSERT_TRUE(m_control->Call(L"UpdateZELEditorOptions").ok());
  EXPECT_EQ(Sci(SCI_GETCARETLINEVISIBLE), 0);
  EXPECT_EQ(Sci(SCI_STYLEGETBACK, STYLE_BRACELIGHT), 0xFFFFFF);
}

TEST_F(EditorHosted, TheDebugMarkerTakesTheLighterColourAsItsFore) {
  // Drawn as a circle, the marker's back colour fills it. The line holds a
  // DEBUG statement, so colouring keeps the marker.
  SetText("Debug\nb\n");
  // Margin 1 gets a known width of 16 pixels, so the marker is visible and its centre lies 8
  // pixels in.
  Sci(SCI_SETMARGINWIDTHN, 1, 16);
  Sci(SCI_MARKERDEFINE, kMarkerDebug, SC_MARK_CIRCLE);
  Sci(SCI_MARKERADD, 0, kMarkerDebug);
  // Prints the control and reads the middle of the marker on the first line: past margin 0, half
  // of margin 1 across, and half a line height down.
  auto centre = [&] {
    auto image = m_control->Capture(WM_PRINTCLIENT, false);
    const int x = static_cast<int>(Sci(SCI_GETMARGINWIDTHN, 0)) + 8;
    return image->Pixel(x, static_cast<int>(Sci(SCI_TEXTHEIGHT, 0)) / 2);
  };
  struct Case {
    const wchar_t* debugStyle;  // fore, back
    // The darker of the two colours. The lighter one becomes the marker's fore and the other its
    // back, which fills the circle.
    COLORREF fill;
  };
  // Character 1 holds the place of the value separator, which is not known until run time. The
  // literals are split after it because the digits that follow would otherwise be read as part of
  // the hex escape.
  const Case cases[] = {
      {L"255\x01"
       L"16777215",
       RGB(255, 0, 0)},  // red on white: white is the fore
      {L"16777215\x01"
       L"255",
       RGB(255, 0, 0)},  // white on red: the same
      {L"0\x01"
       L"65535",
       RGB(0, 0, 0)},  // black on yellow: yellow is the fore
      // An inheriting back colour counts as stored (black): red is lighter.
      {L"255", RGB(0, 0, 0)},
  };
  for (const Case& c : cases) {
    std::wstring style = c.debugStyle;
    for (wchar_t& ch : style)
      if (ch == 1) ch = Svm();
    std::vector<std::wstring> fields = OptionFields();
    std::vector<std::wstring> styles = Split(fields[13], Vm());
    // Entry 10 is the style the debug marker takes its colours from. The list sits inside field
    // 14, so it is split, changed and joined at its own level before the whole options text is
    // joined.
    styles[10] = style + Svm() + Svm() + Svm() + Svm() + L"1" + Svm();
    fields[13] = Join(styles, Vm());
    ASSERT_TRUE(m_control->SetProperty(L"ZELEditorOptions", Join(fields, m_fm)).ok());
    ASSERT_TRUE(m_control->Call(L"UpdateZELEditorOptions").ok());
    EXPECT_EQ(centre(), c.fill) << CStringA(c.debugStyle).GetString();
  }
}

TEST_F(EditorHosted, TheViewEndsAtTheLastLineOnlyForAShortDocument) {
  struct Case {
    int lines;
    sptr_t endAtLastLine;
  };
  // Five lines fit in the window and a hundred do not. The last line is empty, so one break fewer
  // than the wanted count gives exactly that many lines.
  for (const Case& c : {Case{5, 1}, Case{100, 0}}) {
    std::string text;
    for (int i = 1; i < c.lines; ++i) text += "x\n";
    SetText(text);
    // The end of the view is decided during the update, so it has to be called again for each new
    // text.
    ASSERT_TRUE(m_control->Call(L"UpdateZELEditorOptions").ok());
    EXPECT_EQ(Sci(SCI_GETENDATLASTLINE), c.endAtLastLine) << c.lines;
  }
}

// The block is shared by the open editors and lasts as long as one of them is left. A control
// created after the last has gone starts from the defaults.
TEST_F(EditorHosted, TheLastEditorToCloseTakesTheOptionsWithIt) {
  ASSERT_TRUE(m_control->SetProperty(L"ZELEditorOptions", OptionsWith({{2, L"9"}})).ok());
  HRESULT hr = E_FAIL;
  HostedControl* second =
      m_form.AddControl(kProgId, RECT{420, 10, 620, 110}, zel::host::Container::AtlAxWin, &hr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Split(second->GetProperty(L"ZELEditorOptions").Text(), m_fm)[1], L"9");
  m_form.RemoveControl(second);
  // Closing one of two editors must not reset the block, so the 9 is still there.
  EXPECT_EQ(OptionFields()[1], L"9");
  // This was the last editor. The one created next reads 4 again, not the 9 written above.
  m_form.RemoveControl(m_control);
  m_control =
      m_form.AddControl(kProgId, RECT{10, 10, 410, 310}, zel::host::Container::AtlAxWin, &hr);
  ASSERT_NE(m_control, nullptr);
  EXPECT_EQ(OptionFields()[1], L"4");
}

TEST_F(EditorHosted, TheKeywordListIsRespelledOnlyAtCompletionLevelOne) {
  const std::wstring defaults = Text(L"DefaultKeywordList");
  ASSERT_EQ(Split(defaults, L'|').size(), 178u);
  EXPECT_EQ(Text(L"KeywordList"), defaults);
  ASSERT_EQ(OptionFields()[16], L"2");
  // Field 17 is still 2, so the write succeeds without effect.
  Set(L"KeywordList", L"END CASE|WHILE");
  EXPECT_EQ(Text(L"KeywordList"), defaults) << "ignored below level 1";

  Set(L"ZELEditorOptions", OptionsWith({{17, L"1"}}));
  ClearDirty();
  // At level 1 the written names change the spelling of entries that already exist. Matching
  // ignores case, "NotAnEntry" is dropped, and entries that are not named keep their default
  // spelling, so the count stays 178.
  Set(L"KeywordList", L"END CASE|WHILE|NotAnEntry");
  const std::vector<std::wstring> entries = Split(Text(L"KeywordList"), L'|');
  const std::vector<std::wstring> expected = Split(defaults, L'|');
  ASSERT_EQ(entries.size(), 178u);
  for (size_t i = 0; i < entries.size(); ++i) {
    std::wstring upper = expected[i];
    for (wchar_t& c : upper) c = static_cast<wchar_t>(::towupper(c));
    EXPECT_EQ(entries[i], expected[i] == L"End Case" || expected[i] == L"While" ? upper : expected[i]);
  }
  EXPECT_TRUE(IsDirty());
  EXPECT_EQ(Text(L"DefaultKeywordList"), defaults);
  EXPECT_FALSE(m_control->SetProperty(L"DefaultKeywordList", L"x").ok());

  // The list lives with the library: put the default spellings back.
  Set(L"KeywordList", defaults);
  EXPECT_EQ(Text(L"KeywordList"), defaults);
  // Must come after the list is restored, because a list written at level 2 would be ignored.
  Set(L"ZELEditorOptions", OptionsWith({{17, L"2"}}));
}

TEST_F(EditorHosted, TheLastEditorOfTheProcessTakesTheInsertNamesWithIt) {
  Set(L"Inserts", L"B_INSERT|a_insert");
  HostedControl* second = AddControl(kProgId, RECT{420, 10, 620, 110});
  ASSERT_NE(second, nullptr);
  // The names come back sorted without regard to case. By character code "B_INSERT" would stand
  // first, as capitals have lower codes.
  EXPECT_EQ(Text(L"Inserts", second), L"a_insert|B_INSERT") << "shared by the process";
  m_form.RemoveControl(m_control);
  // The removed control must not be reached through the fixture any more.
  m_control = nullptr;
  EXPECT_EQ(Text(L"Inserts", second), L"a_insert|B_INSERT") << "kept while an Editor is left";
  m_form.RemoveControl(second);
  HostedControl* third = AddControl(kProgId, RECT{10, 10, 410, 310});
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(Text(L"Inserts", third), L"") << "emptied with the last one";
  // The emptied list can be filled again by a new editor, so closing the last one does not leave
  // it unusable.
  Set(L"Inserts", L"Z", third);
  EXPECT_EQ(Text(L"Inserts", third), L"Z");
}

TEST_F(EditorHosted, TheLibraryHoldsTheBuiltInSignatures) {
  // The order counts, because name and signature are compared by position. A new signature needs
  // its name at the same place here, and both counts below raised.
  static const char kNames[] =
    "Abs|Activate_Save_Select|Alias_Table|Alpha|ANSI_UTF8|AppNote|Assigned|ATan|Attach_Table|"
    "BitAnd|BitNot|BitOr|BitXor|Blank_Struct|Btree.Extract|Btree.Read|Build_Struct|Calculate|"
    "CallFunction|CallSubroutine|Char|CheckLegalUser|Clear_Table|CloseAllNotes|CloseEngine|"
    "CloseNote|CloseNotesDB|CloseRequest|CloseQueue|Col1|Col2|Collect.IXVals|CompDoc|"
    "Compute_Dict|ContextMenu|Control_Off|Control_On|Copy_OS_To_Row|Copy_Row|Copy_Row_To_OS|"
    "Copy_Table|Copy_OSFile|Cos|Count|Create_Dialog|Create_Index|Create_Symbolic|"
    "Create_Table|Create_User|Create_Volume|Create_XML_XSD_Schema|CreateEngine|CreateNote|"
    "CreateNotesDatabase|CreateNotesForm|CreateNotesView|CreateQueue|CreateRequest|"
    "CreateSharedField|Date|DCount|Declare_FCNS|Define_Database|Define_Struct|Delay|Delete|"
    "Delete_Index|Delete_Row|Delete_Save_Select|Delete_Table|Delete_User|DeleteNote|"
    "DeleteNoteAttachment|DeleteNoteField|DeleteNotesDBUser|Detach_Table|Detach_Volume|"
    "Dialog_Box|Dict_Depend|Dir|DirList|DosTime|Drive|DSGetProperty|DSInstance|DSMethod|"
    "DSpace|DSSetProperty|EditFind|End_Dialog|End_Window|ETMethod|Exp|Extract|"
    "Extract_SI_Keys|Extract_XML_Schema_Name|Field|FieldCount|FieldStore|Fix_LH|Fmt|Format|"
    "Forward_Event|FSMSG|Get.RecCount|Get.Sort.File|Get_App_Info|Get_DB_Users|Get_Contract|"
    "Get_Dialog_Info|Get_Dialog_Params|Get_Env|Get_EventStatus|Get_Printer|Get_Property|"
    "Get_Repos_Entities|Get_SI_Values|Get_Status|Get_SysInfo|Get_XML_Value|GetANSIToUnicode|"
    "GetCurrentDir|GetDefaultCharacter|GetEntity|GetLanguageName|GetMenu|GetMinimumDelimiter|"
    "GetNetworkUserName|GetNoteAttachment|GetNoteField|GetNoteHandle|GetNoteID|GetPointer|"
    "GetReply|GetStatusText|GetUnicodeToANSI|GetValue|IConv|Index|Indexc|Index.Open|"
    "IndexLookup|IndexNotesDB|Inet_Aborted|Inet_Finalize|Inet_FormLoad|Inet_FormRead|"
    "Inet_FormWrite|Inet_Msg|Inet_OI_XML|Inet_QueryParam|Inet_Repos|Inet_Rlist|Inet_Security|"
    "Inet_Trace|InList|InMat|Insert|Int|IsEventContext|IsUnicode|IsUTF8|IssueNoteServerCmd|"
    "Len|List_Dict|List_Index|List_Index_Detailed|List_Keys|List_Tables|List_Users|"
    "List_Volume|ListBasic|ListFolderColumns|ListFormFields|ListNoteAttachments|"
    "ListNoteFields|ListNotesDatabases|ListNotesDBAAgents|ListNotesDBFolders|"
    "ListNotesDBForms|ListNotesDBMacros|ListNotesDBRoles|ListNotesDBUsers|ListNotesDBViews|"
    "ListNoteServers|ListSharedFields|ListViewColumns|Ln|Lock|Make.List|MAPIAddress|"
    "MAPIDeleteMail|MAPIDetails|MAPILogoff|MAPILogon|MAPIOpenMail|MAPIReadMail|MAPISaveMail|"
    "MAPISendDocuments|MAPISendMail|MatUnparse|Max|Message_Box|Min|MixedCase|Mod|Msg|"
    "Name_Volume|NameCap|Neg|NewEntity|Not|Num|OConv|OpenNote|OpenNoteID|OpenNotesDB|"
    "Parse_Struct|PollForReply|Popup|Pop.Select|Post_Event|Print_End|Print_Init|"
    "Print_SetFont|Print_SetFooter|Print_SetHeader|Print_Text|PrintLineFeed|PrintNewPage|"
    "PrintPageStatus|PrintRect|PrintSetBrush|PrintSetMargins|PrintSetPen|ProcessNotesAgent|"
    "ProcessNotesMacro|Push.Select|Pwr|QryGetProperty|QryInstance|QryMethod|QrySetProperty|"
    "Quote|Read_Column|Read_Row|Recompile_Proc|Reduce|Rem|Rename_Table|Replace|"
    "ReplicateNoteServer|Repository|RetStack|RGB|RList|Rnd|RowExists|RTP5|RunNotesMacro|"
    "Save_Env|Save_Select|Send_Event|Send_Info|Send_Message|SendResponse|Seq|Serial|"
    "Set_Bgnd_IX_Time|Set_Dialog_Info|Set_Dialog_Params|Set_Env|Set_EventStatus|Set_FSError|"
    "Set_IDXSvr|Set_MFS|Set_Printer|Set_Property|Set_Status|SetANSIToUnicode|SetDebugger|"
    "SetDefaultCharacter|SetInitDirOptions|SetMinimumDelimiter|SetNoteAttachment|"
    "SetNoteField|SetNotesDBRoles|SetNotesDBUser|SetUTF8|Sin|SortNotes|Space|Sqrt|"
    "Start_MDIChild|Start_VWForm|Start_Window|Status|Str|Struct_Flush|Struct_Len|"
    "Struct_To_Var|Sum|TableExists|Tan|Time|TimeDate|Transact|Trim|TrimB|TrimF|Unassigned|"
    "Update_Index|UpdateNote|UTF8_ANSI|Utility|V119|Validate|ValidateNotesMacro|"
    "Var_To_Struct|Verify_LH|VIMCloseContainer|VIMCloseSession|VIMDeleteMail|"
    "VIMGetDefaultSessionInfo|VIMGetMailCount|VIMGetMailHandle|VIMGetMailIDList|"
    "VIMGetMailPackage|VIMListAddressBooks|VIMMarkMailAsRead|VIMOpenContainer|VIMOpenSession|"
    "VIMReadAddressBook|VIMReadMail|VIMSaveFileAttachment|VIMSendMail|WaitForReply|"
    "Write_Column|Write_Row|Xlate|XML_Importer|XOGetProperty|XOInstance|XOMethod|"
    "XOSetProperty|XRef|Yield";
  // The fixture's control is already loaded from this library, so the handle can be looked up
  // without loading it again.
  HMODULE hModule = ::GetModuleHandleW(L"ZelControls.dll");
  ASSERT_NE(hModule, nullptr);
  HRSRC hResource = ::FindResourceW(hModule, MAKEINTRESOURCEW(5001), RT_RCDATA);
  ASSERT_NE(hResource, nullptr);
  const char* p = static_cast<const char*>(::LockResource(::LoadResource(hModule, hResource)));
  ASSERT_NE(p, nullptr);
  // Resource data has no terminator, so the length must come from the resource size.
  const std::string text(p, ::SizeofResource(hModule, hResource));
  ASSERT_GT(text.size(), 2u);
  EXPECT_NE(text.substr(text.size() - 2), "\r\n") << "no break after the last line";
  std::vector<std::string> lines;
  // A piece is added for the text after the last break as well. A break at the very end would
  // therefore show up as one empty line too many.
  for (size_t start = 0;;) {
    const size_t at = text.find("\r\n", start);
    lines.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 2;
  }
  std::vector<std::string> names;
  for (std::string rest = kNames;;) {
    const size_t at = rest.find('|');
    names.push_back(rest.substr(0, at));
    if (at == std::string::npos) break;
    rest.erase(0, at + 1);
  }
  // Both counts are asserted before the loop, which uses one index for the two lists.
  ASSERT_EQ(names.size(), 347u);
  ASSERT_EQ(lines.size(), 347u);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // The name is what stands before the first parenthesis. A line without one would be compared
    // whole and fail.
    EXPECT_EQ(line.substr(0, line.find('(')), names[i]) << i;
    EXPECT_EQ(line.back(), ')') << line;
    EXPECT_EQ(line.find_first_of("\r\n\t"), std::string::npos) << line;
  }
  for (const char* verbatim :
       {"Abs(Expression)", "Alias_Table(LocationList, Database, TableName, AliasName)",
        "Build_Struct(StructName, Element1 [, Element2, ...])",
        "CallFunction(Queue, ReturnValue, Function [, Arg1, ...])",
        "XOMethod(hXO, Method [, Arg1, Arg2, Arg3, Arg4, Arg5])", "Yield()"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), verbatim), lines.end()) << verbatim;
}

TEST_F(EditorHosted, EnumFontsListsEachFamilyOnce) {
  const std::vector<std::wstring> fonts = Split(m_control->Call(L"EnumFonts").Text(), m_fm);
  ASSERT_FALSE(fonts.empty());
  for (const std::wstring& f : fonts) EXPECT_FALSE(f.empty());
  std::vector<std::wstring> sorted = fonts;
  std::sort(sorted.begin(), sorted.end());
  // Once sorted, equal names stand next to each other, so finding no equal neighbours means that
  // no family is listed twice. The sorting is done on a copy.
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST_F(EditorHosted, PrintingShowsTheTextAreaAndTheMargin) {
  ASSERT_TRUE(m_control->SetProperty(L"ShowLineNumbers", 1L).ok());
  auto image = m_control->Capture(WM_PRINTCLIENT, false);
  ASSERT_NE(image, nullptr);
  const int margin = static_cast<int>(Sci(SCI_GETMARGINWIDTHN, 0));
  ASSERT_GT(margin, 4);
  const int h = image->height();
  // The strip lies at half height, where the empty document has no text, and stays 40 pixels clear
  // of the margin and the right edge.
  EXPECT_GT(image->CountColor(RECT{margin + 40, h / 2, image->width() - 40, h / 2 + 20}, 0xFFFFFF),
            100);
  // The strip is 20 pixels high, so margin * 10 is half of its area: more than half must have the
  // colour of the line number style.
  EXPECT_GT(image->CountColor(RECT{0, h / 2, margin, h / 2 + 20}, 0xF0F0F0), margin * 10);
}

TEST_F(EditorHosted, OnTheShownFormTheXpBorderFramesTheWindow) {
  // The frame's hot colour would show wherever earlier tests left the pointer.
  zel::testing::ParkPointer();
  zel::testing::PumpFor(200);
  RECT rc;
  ::GetWindowRect(m_hWnd, &rc);
  // Pixels read from the screen mean something only while no other window covers the editor, so
  // this is asserted before the first read.
  const zel::testing::ScreenRead screen(m_form.hwnd(), m_hWnd);
  ASSERT_TRUE(screen.visible()) << "another window stays over the Editor";
  // A window DC starts at the corner of the frame, so (0, 0) is the border itself. The client DC
  // used further down starts inside it.
  HDC hdc = ::GetWindowDC(m_hWnd);
  const COLORREF outer = ::GetPixel(hdc, 0, 0);
  const COLORREF inner = ::GetPixel(hdc, 1, 1);
  // rc is in screen coordinates, so the last row is the height less one and not rc.bottom.
  const COLORREF bottom = ::GetPixel(hdc, (rc.right - rc.left) / 2, rc.bottom - rc.top - 1);
  const COLORREF left = ::GetPixel(hdc, 0, (rc.bottom - rc.top) / 2);
  ::ReleaseDC(m_hWnd, hdc);
  if (::IsAppThemed() && ::IsThemeActive()) {
    // The themed edit frame: one colour all round, unlike the form and the text area.
    EXPECT_EQ(bottom, outer);
    EXPECT_EQ(left, outer);
    EXPECT_NE(outer, ::GetSysColor(COLOR_BTNFACE));
    EXPECT_NE(outer, 0xFFFFFFu);
  } else {
    // Without visual styles the XP border is a sunken edge.
    EXPECT_EQ(outer, ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(inner, ::GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(bottom, ::GetSysColor(COLOR_BTNHIGHLIGHT));
  }
  hdc = ::GetDC(m_hWnd);
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  EXPECT_EQ(::GetPixel(hdc, client.right - 20, client.bottom / 2), 0xFFFFFFu);
  ::ReleaseDC(m_hWnd, hdc);

  // Printed with its frame, the window shows what the screen shows.
  auto printed = m_control->Capture(WM_PRINT, false);
  ASSERT_NE(printed, nullptr);
  EXPECT_EQ(printed->Pixel(0, 0), outer);
  EXPECT_EQ(printed->Pixel(1, 1), inner);
  EXPECT_EQ(printed->Pixel((rc.right - rc.left) / 2, rc.bottom - rc.top - 1), bottom);
  EXPECT_EQ(printed->Pixel(0, (rc.bottom - rc.top) / 2), left);
  POINT origin = {0, 0};
  ::ClientToScreen(m_hWnd, &origin);
  // The printed image covers the whole window. These offsets turn a client position into a
  // position in that image.
  const int dx = origin.x - rc.left;
  const int dy = origin.y - rc.top;
  EXPECT_EQ(printed->Pixel(dx + client.right - 20, dy + client.bottom / 2), 0xFFFFFFu);
  ASSERT_TRUE(m_control->SetProperty(L"ShowLineNumbers", 1L).ok());
  printed = m_control->Capture(WM_PRINT, false);
  // Two pixels into the client area is inside the line number margin, which has just been switched
  // on.
  EXPECT_EQ(printed->Pixel(dx + 2, dy + client.bottom / 2), 0xF0F0F0u);
}

// Feeds damaged texts through the same write, style and update paths the other tests use. Writes
// have to succeed whatever the text holds, and the block must still be complete and within its
// limits at the end.
TEST_F(EditorHosted, MutatedOptionTextsAndStylesNeverBreakTheControl) {
  // The fixed seed gives the same sequence in each run, so the round number in a failure is enough
  // to repeat it.
  std::mt19937 rng(28);
  const std::wstring valid = Options();
  const wchar_t alphabet[] = {m_fm, Vm(), Svm(), L'0', L'9', L'-', L' ', L'x', L'\x00FC'};
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 400; ++i) {
    std::wstring text = valid;
    // The bound is drawn anew before each edit, but the first always happens and there can be no
    // sixth, so a text gets one to five changes.
    for (int e = 0; e < 1 + static_cast<int>(rng() % 5); ++e) {
      // Earlier edits can leave the text empty, and a remainder by zero must be avoided. Position
      // 0 is valid for all three edits even then.
      const size_t at = text.empty() ? 0 : rng() % text.size();
      switch (rng() % 3) {
        case 0:
          text.erase(at, 1 + rng() % 6);
          break;
        case 1:
          text.insert(at, 1, alphabet[rng() % (sizeof(alphabet) / sizeof(alphabet[0]))]);
          break;
        default:
          text.resize(at);
          break;
      }
    }
    ASSERT_TRUE(m_control->SetProperty(L"ZELEditorOptions", text).ok()) << i;
    // Every fourth round also writes a style from the start of the damaged text: rounds 0, 8, 16
    // go to "Default" and rounds 4, 12, 20 to "Keyword".
    if (i % 4 == 0) SetStyle(i % 8 ? L"Keyword" : L"Default", text.substr(0, rng() % 40));
    // Every fiftieth round passes the damaged options on to the component, not just to the block.
    if (i % 50 == 0) {
      ASSERT_TRUE(m_control->Call(L"UpdateZELEditorOptions").ok());
    }
  }
  const std::vector<std::wstring> fields = OptionFields();
  // However many separators were lost or added, the text read back has its 21 fields again.
  ASSERT_EQ(fields.size(), 21u);
  // std::stoi throws on a text that does not start with a number, so this also checks that the
  // field is still numeric.
  const int tab = std::stoi(fields[1]);
  EXPECT_GE(tab, 1);
  EXPECT_LE(tab, 32);
  EXPECT_GE(std::stoi(fields[5]), 1);
  EXPECT_TRUE(::IsWindow(m_hWnd));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(120));
}

TEST_F(EditorHosted, TheLibraryHoldsTheMarkerImagesAndTheMenu) {
  HMODULE hModule = ::GetModuleHandleW(L"ZelControls.dll");
  ASSERT_NE(hModule, nullptr);
  struct Case {
    UINT id;
    int x, y;
    COLORREF rgb;
  };
  const Case cases[] = {
      {5301, 6, 5, RGB(48, 96, 220)},   {5302, 8, 8, RGB(220, 32, 32)},
      {5303, 7, 7, RGB(255, 255, 255)}, {5304, 6, 8, RGB(0, 0, 0)},
      {5305, 8, 6, RGB(0, 0, 0)},       {5307, 6, 6, RGB(255, 208, 0)},
      {5308, 6, 7, RGB(64, 64, 64)},
  };
  for (const Case& c : cases) {
    UINT w = 0, h = 0;
    BYTE* pixels = LoadPngResource(c.id, hModule, &w, &h);
    ASSERT_NE(pixels, nullptr) << c.id;
    EXPECT_EQ(w, 16u);
    EXPECT_EQ(h, 16u);
    // Four bytes to a pixel in the order red, green, blue, alpha, sixteen pixels to a row. For
    // 5301 at (6, 5) the offset is (5 * 16 + 6) * 4 = 344.
    const BYTE* p = pixels + (c.y * 16 + c.x) * 4;
    EXPECT_EQ(RGB(p[0], p[1], p[2]), c.rgb) << c.id;
    EXPECT_EQ(p[3], 255) << c.id;
    EXPECT_EQ(pixels[3], 0) << c.id << ": the corner is transparent";
    // The pixels belong to the caller and are released with free, not delete.
    free(pixels);
  }
  // An id without an image gives null instead of an error. The sizes can be left out of the call.
  EXPECT_EQ(LoadPngResource(5306, hModule), nullptr);

  HMENU hMenu = ::LoadMenuW(hModule, MAKEINTRESOURCEW(5002));
  ASSERT_NE(hMenu, nullptr);
  ASSERT_EQ(::GetMenuItemCount(hMenu), 3);
  EXPECT_EQ(::GetMenuItemCount(::GetSubMenu(hMenu, 0)), 18);
  EXPECT_EQ(::GetMenuItemCount(::GetSubMenu(hMenu, 1)), 17);
  HMENU hMargin = ::GetSubMenu(hMenu, 2);
  ASSERT_EQ(::GetMenuItemCount(hMargin), 6);
  EXPECT_EQ(::GetMenuItemID(hMargin, 0), 5233u);
  EXPECT_EQ(::GetMenuItemID(hMargin, 5), 5235u);
  wchar_t caption[64] = {};
  ::GetMenuStringW(hMenu, 1, caption, 64, MF_BYPOSITION);
  EXPECT_STREQ(caption, L"Edit No Source");
  // The fourth entry of the first menu must be a popup of its own: for a plain item GetSubMenu
  // returns null.
  HMENU hDelimiters = ::GetSubMenu(::GetSubMenu(hMenu, 0), 3);
  ASSERT_NE(hDelimiters, nullptr);
  EXPECT_EQ(::GetMenuItemID(hDelimiters, 0), 5203u);
  ::DestroyMenu(hMenu);
}

TEST(EditorWithoutWindow, MembersAnswerZeroOrNothing) {
  // Created directly and not through a container, so no window exists and no message can reach a
  // component.
  auto* p = new CZELEditorCtrl;
  EXPECT_EQ(p->SendEditor(SCI_GETLENGTH), 0);
  EXPECT_EQ(p->GetReadOnly(), 0);
  EXPECT_EQ(p->GetOverwrite(), 0);
  EXPECT_EQ(p->GetShowLineNumbers(), 0);
  EXPECT_EQ(p->GetEndAtLastLine(), 0);
  // The length of a null BSTR is 0 as well, so null and empty both pass. The caller frees the
  // string in either case.
  BSTR options = p->GetZELEditorOptions();
  EXPECT_EQ(::SysStringLen(options), 0u);
  ::SysFreeString(options);
  // These calls have no result to compare. They show that the members can be used without a window
  // and do not fail.
  p->SetZELEditorOptions(L"Always");
  p->UpdateZELEditorOptions();
  p->SetShowLineNumbers(1);
  p->ZoomIn();
  p->SetCaretColors(1, 2);
  p->SetStyle(L"Default", L"255");
  // With no options to read from, the suggested colours fall back to those of the system.
  EXPECT_EQ(p->GetSuggestedBackcolor(), ::GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(p->GetSuggestedDimmedColor(), ::GetSysColor(COLOR_GRAYTEXT));
  EXPECT_EQ(p->GetSuggestedSelectBackcolor(), ::GetSysColor(COLOR_HIGHLIGHT));
  // The object counts its references and starts with one, so releasing that one destroys it. It
  // must not be deleted directly.
  p->ExternalRelease();
}

TEST(EditorMdi, AClickOnAnInactiveFormsEditorActivatesTheForm) {
  // This test does not use the fixture, so it has to register the library itself before creating a
  // control.
  ASSERT_EQ(zel::testing::Regsvr32(L"ZelControls.dll"), 0);
  zel::host::MdiFrame frame;
  ASSERT_TRUE(frame.Create(::GetModuleHandleW(nullptr)));
  HostForm* first = frame.AddForm();
  ASSERT_NE(first, nullptr);
  HRESULT hr = E_FAIL;
  HostedControl* editor =
      first->AddControl(kProgId, RECT{5, 5, 205, 105}, zel::host::Container::AtlAxWin, &hr);
  ASSERT_NE(editor, nullptr) << std::hex << hr;
  HostForm* second = frame.AddForm();
  ASSERT_NE(second, nullptr);
  // Adding the second form makes it the active one, which leaves the editor on an inactive form,
  // the state this test needs.
  ASSERT_EQ(frame.ActiveChild(), second->hwnd());
  ::SendMessageW(editor->window(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(frame.hwnd()),
                 MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
  // No button message was sent, so the change comes from the editor's answer to WM_MOUSEACTIVATE
  // alone.
  EXPECT_EQ(frame.ActiveChild(), first->hwnd());
}

}  // namespace
