// The state-change events, keys, typing aids and editing commands of a
// registered, hosted Editor: keys and characters sent to its window with
// the key state set, events recorded, the text read back through the
// component's window and the clipboard.
#include <windows.h>

#include <gtest/gtest.h>

#include <Scintilla.h>
#include <ocidl.h>
#include <olectl.h>

#include <cstring>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "zel/testing/Clipboard.h"
#include "zel/testing/LowBlock.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ModalDialogDriver.h"

#include "TypingEditorTest.h"

namespace {

constexpr wchar_t kProgId[] = L"ZEL.Editor.1";
constexpr DISPID kPosChanged = 1, kLengthChanged = 2, kModifyChanged = 3, kSelectionChanged = 4,
                 kUndoChanged = 5, kLabelChanged = 7, kOverwriteChanged = 8, kOnEscape = 9;

using zel::testing::ClipboardText;
using zel::testing::LowBlock;
using zel::testing::PutClipboardText;
using zel::testing::ModalDialogDriver;

// A browser document as far as the copy reads it: each name answers with
// what its function puts in the result.
class FakeDispatch : public IDispatch {
 public:
  using Member = std::function<HRESULT(VARIANT*)>;
  explicit FakeDispatch(std::map<std::wstring, Member> members) : m_members(std::move(members)) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (riid == IID_IUnknown || riid == IID_IDispatch) {
      *ppv = this;
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refs; }
  ULONG STDMETHODCALLTYPE Release() override { return --m_refs; }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* p) override {
    *p = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT n, LCID,
                                          DISPID* ids) override {
    if (n != 1) return E_INVALIDARG;
    DISPID id = 1;
    for (const auto& m : m_members) {
      if (m.first == names[0]) {
        ids[0] = id;
        return S_OK;
      }
      ++id;
    }
    ids[0] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result,
                                   EXCEPINFO*, UINT*) override {
    DISPID n = 1;
    for (const auto& m : m_members) {
      if (n++ == id) {
        if (result == nullptr) return E_POINTER;
        return m.second(result);
      }
    }
    return DISP_E_MEMBERNOTFOUND;
  }
  ULONG refs() const { return m_refs; }

 private:
  std::map<std::wstring, Member> m_members;
  ULONG m_refs = 1;
};

FakeDispatch::Member GivesObject(IDispatch* p) {
  return [p](VARIANT* v) {
    if (p != nullptr) {
      V_VT(v) = VT_DISPATCH;
      V_DISPATCH(v) = p;
      p->AddRef();
    } else {
      V_VT(v) = VT_EMPTY;
    }
    return S_OK;
  };
}

class EditorKeys : public editor_test::TypingEditorTest {
 protected:
  void SetUp() override {
    TypingEditorTest::SetUp();
    if (HasFatalFailure()) return;
    ReadOptions();
  }
  std::vector<std::wstring> StateEvents() const {
    return Events({kPosChanged, kLengthChanged, kModifyChanged, kSelectionChanged, kUndoChanged,
                   kOverwriteChanged});
  }
  void LoadEmptyProgram() {
    ASSERT_TRUE(m_control->Call(L"LoadTextW", {0L, 0L, 2L}).ok());
    Settle();
    m_control->ClearEvents();
  }
};

using V = std::vector<std::wstring>;

// --- Events ---

TEST_F(EditorKeys, OneTypedCharacterReportsTheStateInOrder) {
  LoadEmptyProgram();
  Char(L'x');
  Settle();
  EXPECT_EQ(StateEvents(), (V{L"3(1)", L"2(1,1)", L"1(2,1)", L"4(2,2,)", L"5(1,0)"}));
  m_control->ClearEvents();
  Settle();
  EXPECT_EQ(StateEvents(), V{}) << "nothing new to report";
}

TEST_F(EditorKeys, BlockedOrFrozenTypingIsNeverReported) {
  for (int frozen = 0; frozen < 2; ++frozen) {
    LoadEmptyProgram();
    IOleControl* pControl = nullptr;
    if (frozen) {
      pControl = Query<IOleControl>(m_control, IID_IOleControl);
      ASSERT_NE(pControl, nullptr);
      pControl->FreezeEvents(TRUE);
    } else {
      Set(L"BlockEvents", 1L);
    }
    Char(L'x');
    Settle();
    if (frozen) {
      pControl->FreezeEvents(FALSE);
      pControl->Release();
    } else {
      Set(L"BlockEvents", 0L);
    }
    Settle();
    EXPECT_EQ(StateEvents(), V{}) << "frozen " << frozen;
    EXPECT_EQ(DocText(), L"x");
  }
}

TEST_F(EditorKeys, ASelectionReportsItselfAndEmptiesTheConversions) {
  SetText(L"abc def");
  Caret(0);
  Settle();
  Set(L"OConv", L"MD2");
  Set(L"IConv", L"MD2");
  m_control->ClearEvents();
  Sci(SCI_SETSEL, 0, 3);
  Settle();
  EXPECT_EQ(Events({kSelectionChanged}), V{L"4(1,4,)"});
  EXPECT_EQ(Text(L"OConv"), L"");
  EXPECT_EQ(Text(L"IConv"), L"");
}

TEST_F(EditorKeys, LabelChangedOnlyAcrossLabels) {
  SetText(L"One:\r\nx = 1\r\ny = 2\r\nTwo:\r\nz = 3\r\n");
  Caret(Sci(SCI_POSITIONFROMLINE, 1));
  Settle();
  EXPECT_EQ(Events({kLabelChanged}), V{L"7(One)"});
  m_control->ClearEvents();
  Key(VK_DOWN);
  Settle();
  Key(VK_RIGHT);
  Settle();
  EXPECT_EQ(Events({kLabelChanged}), V{}) << "still under One";
  EXPECT_EQ(Events({kPosChanged}), (V{L"1(1,3)", L"1(2,3)"}));
  m_control->ClearEvents();
  Caret(Sci(SCI_POSITIONFROMLINE, 4));
  Settle();
  EXPECT_EQ(Events({kLabelChanged}), V{L"7(Two)"});
}

TEST_F(EditorKeys, EscapeFiresOnEscapeUnlessItClosedTheCompletionList) {
  SetText(L"x");
  Key(VK_ESCAPE);
  Char(0x1B);
  EXPECT_EQ(Events({kOnEscape}), V{L"9()"});
  m_control->ClearEvents();
  Sci(SCI_AUTOCSHOW, 0, reinterpret_cast<LPARAM>("alpha beta"));
  ASSERT_NE(Sci(SCI_AUTOCACTIVE), 0);
  Key(VK_ESCAPE);
  Char(0x1B);
  EXPECT_EQ(Sci(SCI_AUTOCACTIVE), 0);
  EXPECT_EQ(Events({kOnEscape}), V{});
}

TEST_F(EditorKeys, OverwriteChangesAreReported) {
  SetText(L"x");
  Settle();
  m_control->ClearEvents();
  Key(VK_INSERT);
  Settle();
  EXPECT_EQ(Events({kOverwriteChanged}), V{L"8(1)"});
  EXPECT_EQ(Long(L"Overwrite"), 1);
}

// --- Keys ---

TEST_F(EditorKeys, ShiftBackspaceAndShiftDeleteStepToTabStops) {
  struct Case {
    const wchar_t* text;
    sptr_t caret;
    WPARAM key;
    const wchar_t* after;
  } cases[] = {
      {L"ab      x", 8, VK_BACK, L"ab  x"},
      {L"ab   x", 5, VK_BACK, L"ab  x"},
      {L"ab x", 4, VK_BACK, L"ab "},  // no blank before the caret: the component's own
      {L"ab      x", 2, VK_DELETE, L"ab    x"},
      {L"abcde   x", 5, VK_DELETE, L"abcdex"},
      {L"abc     x", 3, VK_DELETE, L"abc    x"},
      {L"ab", 1, VK_DELETE, L"a"},
  };
  for (const Case& c : cases) {
    SetText(c.text);
    Caret(c.caret);
    SetKeys(true, false);
    Key(c.key);
    if (c.key == VK_BACK) Char(L'\b');
    SetKeys(false, false);
    EXPECT_EQ(DocText(), c.after) << c.text << " at " << c.caret;
  }
}

TEST_F(EditorKeys, DeletingAcrossHiddenLinesAsksFirst) {
  for (int answer : {IDNO, IDYES}) {
    SetText(L"a\r\nhead\r\nhidden\r\nb\r\n");
    Sci(SCI_SETFOLDLEVEL, 1, SC_FOLDLEVELBASE | SC_FOLDLEVELHEADERFLAG);
    Sci(SCI_SETFOLDLEVEL, 2, SC_FOLDLEVELBASE + 1);
    Sci(SCI_FOLDLINE, 1, SC_FOLDACTION_CONTRACT);
    ASSERT_EQ(Sci(SCI_GETFOLDEXPANDED, 1), 0);
    Sci(SCI_SETSEL, 0, Sci(SCI_POSITIONFROMLINE, 3));
    std::wstring text;
    ModalDialogDriver drive(L"Delete Hidden Lines?",
                            {[&](HWND h) { text = ModalDialogDriver::MessageBoxText(h); },
                             [answer](HWND h) { ModalDialogDriver::Answer(h, answer); }});
    Key(VK_DELETE);
    EXPECT_EQ(drive.StepsRun(), 2u);
    EXPECT_EQ(text, L"Hidden lines will be deleted. Are you sure?");
    EXPECT_EQ(DocText(), answer == IDNO ? L"a\r\nhead\r\nhidden\r\nb\r\n" : L"b\r\n");
  }
}

TEST_F(EditorKeys, CtrlKeysRunTheMethods) {
  LoadEmptyProgram();
  Type(L"ab");
  SetKeys(false, true);
  Key('Z');
  SetKeys(false, false);
  EXPECT_EQ(DocText(), L"");
  SetKeys(false, true);
  Key('Y');
  SetKeys(false, false);
  EXPECT_EQ(DocText(), L"ab");
  Sci(SCI_SETSEL, 0, 2);
  SetKeys(false, true);
  Key('C');
  SetKeys(false, false);
  EXPECT_EQ(ClipboardText(), L"ab");
  Caret(2);
  ASSERT_TRUE(PutClipboardText(L"cd"));
  SetKeys(false, true);
  Key('V');
  SetKeys(false, false);
  EXPECT_EQ(DocText(), L"abcd");
}

// --- Typing aids on the document ---

TEST_F(EditorKeys, EnterIndentsAndWritesTheBlockEndAsItsOwnUndoStep) {
  LoadEmptyProgram();
  Type(L"  If x Then   ");
  Enter();
  EXPECT_EQ(DocText(), L"  If x Then\r\n      \r\n  end");
  EXPECT_EQ(Sci(SCI_GETCURRENTPOS), Sci(SCI_GETLINEENDPOSITION, 1));
  m_control->Call(L"Undo");
  EXPECT_EQ(DocText(), L"  If x Then\r\n      ");
  m_control->Call(L"Undo");
  EXPECT_EQ(DocText(), L"  If x Then   ");
}

TEST_F(EditorKeys, TypedBlockEndsAlignWithTheirOpener) {
  LoadEmptyProgram();
  Type(L"If a Then");
  Enter();
  Type(L"x = 1");
  Enter();
  // The block end was written below; type another closing line over it.
  EXPECT_EQ(DocText(), L"If a Then\r\n    x = 1\r\n    \r\nend");
  Type(L"end");
  // Not a function name: the completion list the word opened is closed.
  Sci(SCI_AUTOCCANCEL);
  Enter();
  EXPECT_EQ(Sci(SCI_GETLINECOUNT), 5);
  const std::wstring text = DocText();
  EXPECT_EQ(text.substr(0, text.find(L"\r\n", 22)), L"If a Then\r\n    x = 1\r\nend")
      << "the typed end moved back to the opener's indentation";
}

TEST_F(EditorKeys, BlanksBecomeTabsWhenTabsAreUsed) {
  SetOption(18, L"1");
  LoadEmptyProgram();
  Type(L"    ");
  EXPECT_EQ(DocText(), L"\t");
  Type(L"x = \"a    ");
  EXPECT_EQ(DocText(), L"\tx = \"a    ") << "blanks in a string stay";
}

TEST_F(EditorKeys, AssignmentAlignmentIsOneUndoStep) {
  SetOption(21, L"1");
  SetText(L"x = 1\r\nlongname += 2\r\n");
  Caret(3);
  Type(L" ");
  EXPECT_EQ(DocText(), L"x         =  1\r\nlongname += 2\r\n");
  m_control->Call(L"Undo");
  EXPECT_EQ(DocText(), L"x =  1\r\nlongname += 2\r\n");
}

// --- Commands ---

TEST_F(EditorKeys, AutoCommentTogglesLines) {
  struct Case {
    const wchar_t* text;
    sptr_t anchor, caret;
    const wchar_t* after;
  } cases[] = {
      {L"   x = 1", 4, 4, L"*   x = 1"},
      {L"*   x = 1", 4, 4, L"   x = 1"},
      {L"x = 1", 0, 0, L"*x = 1"},
      {L"ab", 0, 0, L"* ab"},
      {L"  * note", 0, 0, L"  note"},
      {L"* a\r\nb\r\n", 0, 6, L"* a\r\n* b\r\n"},
      {L"* a\r\n*  b\r\n", 0, 9, L"a\r\n  b\r\n"},
      // A selection ending at a line start leaves that line alone.
      {L"a\r\nb\r\nc", 0, 6, L"* a\r\n* b\r\nc"},
  };
  for (const Case& c : cases) {
    SetText(c.text);
    Sci(SCI_SETSEL, c.anchor, c.caret);
    ASSERT_TRUE(m_control->Call(L"AutoComment").ok());
    EXPECT_EQ(DocText(), c.after) << c.text;
  }
}

TEST_F(EditorKeys, LineCommands) {
  SetText(L"only");
  ASSERT_TRUE(m_control->Call(L"DeleteLine").ok());
  EXPECT_EQ(DocText(), L"");
  SetText(L"a\r\nb\r\nc");
  Caret(Sci(SCI_POSITIONFROMLINE, 1));
  m_control->Call(L"DeleteLine");
  EXPECT_EQ(DocText(), L"a\r\nc");
  Caret(Sci(SCI_POSITIONFROMLINE, 1));
  m_control->Call(L"DeleteLine");
  EXPECT_EQ(DocText(), L"a");

  SetText(L"a\r\nb\r\nc");
  m_control->Call(L"ReplaceLines", {2L, 1L, L"x"});
  EXPECT_EQ(DocText(), L"a\r\nb\r\nc") << "2..1 is no range";
  m_control->Call(L"ReplaceLines", {2L, 4L, L"x"});
  EXPECT_EQ(DocText(), L"a\r\nb\r\nc");
  Caret(Sci(SCI_POSITIONFROMLINE, 2) + 1);
  m_control->Call(L"ReplaceLines", {2L, 3L, L"x\r\nyy"});
  EXPECT_EQ(DocText(), L"a\r\nx\r\nyy");
  EXPECT_EQ(Sci(SCI_GETCURRENTPOS), Sci(SCI_POSITIONFROMLINE, 2) + 1) << "line and column kept";

  SetText(L"    x = 1");
  Caret(6);
  m_control->Call(L"InsertLine");
  EXPECT_EQ(DocText(), L"\r\n    x = 1");
  EXPECT_EQ(Sci(SCI_GETCURRENTPOS), 0);
}

TEST_F(EditorKeys, InsertTextTakesTheLineIndentation) {
  SetText(L"    \r\nz");
  Caret(4);
  ASSERT_TRUE(m_control->Call(L"InsertText", {L"a\r\nb", 0L, 0L}).ok());
  EXPECT_EQ(DocText(), L"    a\r\n    b\r\nz");
  SetText(L"  ");
  Caret(2);
  m_control->Call(L"InsertText", {L"f(\r\n)", 4L, 0L});
  EXPECT_EQ(DocText(), L"  f(\r\n  )");
  EXPECT_EQ(Sci(SCI_GETCURRENTPOS), 2 + 6) << "the offset behind the line end moved";
  SetText(L"x");
  Caret(1);
  m_control->Call(L"InsertText", {L"abc", 1L, 3L});
  EXPECT_EQ(Sci(SCI_GETSELECTIONSTART), 2);
  EXPECT_EQ(Sci(SCI_GETSELECTIONEND), 4);
}

TEST_F(EditorKeys, ConvertCaseCyclesAndKeepsTheSelection) {
  SetText(L"hello world");
  Sci(SCI_SETSEL, 11, 0);
  for (const wchar_t* next : {L"Hello World", L"HELLO WORLD", L"hello world"}) {
    m_control->Call(L"ConvertCase");
    EXPECT_EQ(DocText(), next);
  }
  EXPECT_EQ(Sci(SCI_GETANCHOR), 11);
  EXPECT_EQ(Sci(SCI_GETCURRENTPOS), 0);
  Caret(3);
  m_control->Call(L"ConvertCase");
  EXPECT_EQ(DocText(), L"hello world") << "an empty selection changes nothing";
}

TEST_F(EditorKeys, SimpleCommandsReachTheComponent) {
  SetText(L"abc");
  m_control->Call(L"SelectAll");
  EXPECT_EQ(Sci(SCI_GETSELECTIONEND) - Sci(SCI_GETSELECTIONSTART), 3);
  ASSERT_TRUE(PutClipboardText(L"-"));
  ::SendMessageW(m_hWnd, WM_CUT, 0, 0);
  EXPECT_EQ(DocText(), L"");
  EXPECT_EQ(ClipboardText(), L"abc");
  ::SendMessageW(m_hWnd, WM_PASTE, 0, 0);
  EXPECT_EQ(DocText(), L"abc");
  Sci(SCI_SETSEL, 1, 2);
  m_control->Call(L"Delete");
  EXPECT_EQ(DocText(), L"ac");
  EXPECT_EQ(Long(L"Modified"), 1);
  Settle();
  m_control->ClearEvents();
  m_control->Call(L"SetSavePoint");
  EXPECT_EQ(Long(L"Modified"), 0);
  EXPECT_EQ(Events({kModifyChanged}), V{L"3(0)"});
  SetText(L"ab\r\ncd");
  Sci(SCI_SETSEL, 0, 6);
  m_control->Call(L"ShiftRight");
  EXPECT_EQ(DocText(), L"    ab\r\n    cd");
  m_control->Call(L"ShiftLeft");
  EXPECT_EQ(DocText(), L"ab\r\ncd");
}

TEST_F(EditorKeys, RecordPastesAreCheckedByTheLineDepth) {
  LowBlock block(1 << 16);
  ASSERT_NE(block.as<void>(), nullptr);
  const wchar_t vm = static_cast<wchar_t>(m_fm - 1);
  const std::wstring fm(1, m_fm), rm(1, static_cast<wchar_t>(m_fm + 1));
  const auto load = [&](const std::wstring& record) {
    std::memcpy(block.as<wchar_t>(), record.data(), record.size() * sizeof(wchar_t));
    ASSERT_TRUE(
        m_control->Call(L"LoadTextW", {block.address(), static_cast<long>(record.size()), 1L})
            .ok());
  };
  struct Case {
    std::wstring paste;
    bool expand;  // into a value line
    std::wstring message;
    int lines;  // after the paste
  } cases[] = {
      {L"x" + std::wstring(1, vm) + L"y", false, L"", 2},
      {L"x" + fm + L"y", false, L"", 3},
      {L"x" + rm + L"y", false, L"Cannot paste text with RECORD MARKS or greater into fields.", 2},
      {L"\u20AC", false, L"", 2},
      {L"x" + fm + L"y", true, L"Cannot paste text with FIELD MARKS or greater into values.", 3},
      {L"x" + std::wstring(1, vm) + L"y", true, L"", 4},
  };
  for (const Case& c : cases) {
    load(L"A" + fm + L"b" + std::wstring(1, vm) + L"c");
    Caret(Sci(SCI_POSITIONFROMLINE, 1));
    if (c.expand) {
      ASSERT_TRUE(m_control->Call(L"ExpandCurrLine").ok());
    }
    ASSERT_EQ(Sci(SCI_GETLINECOUNT), c.expand ? 3 : 2);
    Caret(Sci(SCI_POSITIONFROMLINE, 1));
    ASSERT_TRUE(PutClipboardText(c.paste));
    std::wstring shown;
    ModalDialogDriver drive(L"Paste Error",
                            {[&](HWND h) { shown = ModalDialogDriver::MessageBoxText(h); },
                             [](HWND h) { ModalDialogDriver::Answer(h, IDOK); }},
                            3000);
    ASSERT_TRUE(m_control->Call(L"Paste").ok());
    EXPECT_EQ(shown, c.message) << "paste " << c.lines;
    EXPECT_EQ(Sci(SCI_GETLINECOUNT), c.lines) << "expand " << c.expand;
  }
}

TEST_F(EditorKeys, TheBrowserSelectionGoesToTheClipboard) {
  LowBlock block(1 << 16);
  ASSERT_NE(block.as<void>(), nullptr);
  const auto text = [](const wchar_t* s) {
    return [s](VARIANT* v) {
      V_VT(v) = VT_BSTR;
      V_BSTR(v) = ::SysAllocString(s);
      return S_OK;
    };
  };
  // The fakes live in the low block, where the host's long numbers reach.
  auto* range = new (block.as<char>()) FakeDispatch({{L"Text", text(L"picked text")}});
  auto* noText = new (block.as<char>() + 256) FakeDispatch({{L"Text", [](VARIANT* v) {
                                                               V_VT(v) = VT_I4;
                                                               V_I4(v) = 5;
                                                               return S_OK;
                                                             }}});
  auto* selection =
      new (block.as<char>() + 512) FakeDispatch({{L"CreateRange", GivesObject(range)}});
  auto* selectionNoRange =
      new (block.as<char>() + 768) FakeDispatch({{L"CreateRange", GivesObject(nullptr)}});
  auto* selectionNoText =
      new (block.as<char>() + 1024) FakeDispatch({{L"CreateRange", GivesObject(noText)}});
  auto* doc = new (block.as<char>() + 1280) FakeDispatch({{L"Selection", GivesObject(selection)}});
  auto* docNoSelection =
      new (block.as<char>() + 1536) FakeDispatch({{L"Selection", GivesObject(nullptr)}});
  auto* docNoRange =
      new (block.as<char>() + 1792) FakeDispatch({{L"Selection", GivesObject(selectionNoRange)}});
  auto* docNoText =
      new (block.as<char>() + 2048) FakeDispatch({{L"Selection", GivesObject(selectionNoText)}});
  // Plain data: a first pointer to readable memory that holds no code.
  auto* plain = reinterpret_cast<void**>(block.as<char>() + 4096);
  plain[0] = plain;
  plain[1] = plain;
  plain[2] = plain;
  const auto number = [&](const void* p) {
    return static_cast<long>(reinterpret_cast<uintptr_t>(p));
  };

  for (long n :
       {0L, 1L, number(plain), number(docNoSelection), number(docNoRange), number(docNoText)}) {
    ASSERT_TRUE(PutClipboardText(L"before"));
    ASSERT_TRUE(m_control->Call(L"CopyFromShellExplorerDoc", {n}).ok()) << n;
    EXPECT_EQ(ClipboardText(), L"before") << n;
  }
  m_control->Call(L"CopyFromShellExplorerDoc", {number(doc)});
  EXPECT_EQ(ClipboardText(), L"picked text");
  for (FakeDispatch* p : {range, noText, selection, selectionNoRange, selectionNoText, doc})
    EXPECT_EQ(p->refs(), 1u) << "every object the copy took was released";
  for (FakeDispatch* p : {range, noText, selection, selectionNoRange, selectionNoText, doc,
                          docNoSelection, docNoRange, docNoText})
    p->~FakeDispatch();
}

}  // namespace
