// The adapter over a bare component window: the record margin's texts, the
// layout undo steps, completion reported after the insertion, the lexers,
// the dropped style bits and the word classes of both delimiter sets. The
// window's procedure is wrapped as the control wraps it: the adapter sees
// every message first, and the margin texts are answered here.
#include <windows.h>

#include <gtest/gtest.h>

#include <Scintilla.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "controls/editor/ZELEditorComponent.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/NotificationRecorder.h"

namespace {

// The text is copied because the pointer in a notification is good only while the notification is
// being handled. A null text is stored as an empty string, so the two can't be told apart here.
struct Notice {
  UINT code;
  Sci_Position position;
  int modificationType;
  std::string text;
};

class ComponentWindow;
// ComponentProc has no other way to its object than this pointer, so one ComponentWindow may live
// at a time. A second one would receive the first one's messages and clear the pointer when it
// goes.
ComponentWindow* g_window = nullptr;

// Joins the two message paths of the adapter. Messages sent to the component window run through
// ComponentProc, and notifications arriving at the parent run through Filter into m_notices.
class ComponentWindow {
 public:
  // The order matters: g_window is set before the window procedure is replaced, because
  // ComponentProc uses it unchecked. The component window is attached as its own owner, so the
  // margin questions come back to ComponentProc.
  ComponentWindow(int width = 400, int height = 160)
      : m_parent(RECT{0, 0, width + 40, height + 60}, WS_OVERLAPPEDWINDOW) {
    g_window = this;
    m_hParent = m_parent.hWnd();
    // Filter decides whether the owner sees a notification and writes the form it sees into out.
    // Tests therefore check the filtered copy, not what the component sent. While the component
    // window is being created m_hWnd is still null, so its notifications are skipped.
    m_parent.onMessage = [this](const zel::testing::Notification& n) {
      if (n.message != WM_NOTIFY) return;
      const auto* in = reinterpret_cast<const SCNotification*>(n.lParam);
      SCNotification out;
      if (in->nmhdr.hwndFrom == m_hWnd && m_component.Filter(*in, &out))
        m_notices.push_back({out.nmhdr.code, out.position, out.modificationType,
                             out.text != nullptr ? out.text : ""});
    };
    m_hWnd = ::CreateWindowExW(0, L"ZelScintilla", L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                               m_hParent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    m_pfnOld = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ComponentProc)));
    m_attached = m_component.Attach(m_hWnd, m_hWnd) != FALSE;
  }
  // The adapter lets go while the window still exists. g_window is cleared last, because
  // DestroyWindow still sends messages through ComponentProc, which would otherwise follow a null
  // pointer.
  ~ComponentWindow() {
    m_component.Detach();
    ::DestroyWindow(m_hWnd);
    g_window = nullptr;
  }

  sptr_t Send(UINT message, uptr_t wParam = 0, sptr_t lParam = 0) {
    return m_component.Send(message, wParam, lParam);
  }
  // Asks the component itself, without the answers the adapter keeps. Where the two differ on
  // purpose, as for SCI_GETMODIFY after an emptied history, a test compares Send with Direct.
  sptr_t Direct(UINT message, uptr_t wParam = 0, sptr_t lParam = 0) {
    return m_component.Direct(message, wParam, lParam);
  }
  sptr_t SendText(UINT message, uptr_t wParam, const char* text) {
    return Send(message, wParam, reinterpret_cast<sptr_t>(text));
  }
  // The first call passes no buffer and returns the length, the second fills exactly that many
  // bytes. A line without a margin text has length 0 and needs no second call.
  std::string MarginText(int line) {
    std::string s(static_cast<size_t>(Send(SCI_MARGINGETTEXT, line, 0)), '\0');
    if (!s.empty()) Send(SCI_MARGINGETTEXT, line, reinterpret_cast<sptr_t>(s.data()));
    return s;
  }
  void PrintClient(HDC dc) {
    ::SendMessageW(m_hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  }

  zel::testing::NotificationRecorder m_parent;  // the component's owner
  HWND m_hParent = nullptr;
  HWND m_hWnd = nullptr;
  bool m_attached = false;
  CZELEditorComponent m_component;
  std::map<int, std::string> m_marginTexts;  // what the owner answers
  // Lines in the order they were asked for, repeats included. Tests clear it before the step they
  // measure.
  std::vector<int> m_asked;
  std::vector<Notice> m_notices;

 private:
  // A message the adapter takes ends here with its result. The margin question is answered from
  // m_marginTexts, and the rest goes to the component's former procedure.
  static LRESULT CALLBACK ComponentProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ComponentWindow* w = g_window;
    LRESULT lResult = 0;
    if (w->m_component.PreWindowMessage(message, wParam, lParam, &lResult)) return lResult;
    if (message == WM_ZEL_GETMARGINTEXT) {
      const int line = static_cast<int>(wParam);
      w->m_asked.push_back(line);
      auto it = w->m_marginTexts.find(line);
      // A line without an entry leaves the caller's buffer untouched. Longer texts are cut to the
      // buffer's size, terminator included.
      if (it != w->m_marginTexts.end())
        lstrcpynA(reinterpret_cast<char*>(lParam), it->second.c_str(), ZEL_MARGIN_TEXT_BYTES);
      return 0;
    }
    return ::CallWindowProcW(w->m_pfnOld, hWnd, message, wParam, lParam);
  }
  WNDPROC m_pfnOld = nullptr;
};

// The window classes are registered once for the suite. The result is asserted in SetUp, so a
// failed registration fails each test before it tries to create a window.
class EditorComponent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_registered = Scintilla_RegisterClasses(::GetModuleHandleW(nullptr)) != 0;
  }
  void SetUp() override { ASSERT_TRUE(s_registered); }
  static inline bool s_registered = false;
};

// Each line ends with a line feed, so the component counts one more, empty line at the end:
// Lines(200) makes 201.
std::string Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

TEST_F(EditorComponent, MarginTextsAreAskedForTheShownLinesOnly) {
  ComponentWindow w;
  ASSERT_TRUE(w.m_attached);
  w.SendText(SCI_SETTEXT, 0, Lines(200).c_str());
  for (int i = 0; i < 200; ++i) w.m_marginTexts[i] = "F" + std::to_string(i);
  w.Send(SCI_SETMARGINWIDTHN, 0, 60);
  w.Send(SCI_SETFIRSTVISIBLELINE, 50);
  // Sent to the window, as the control's window procedure hands it on.
  ::SendMessageW(w.m_hWnd, SCI_SETRECORDMARGIN, 1, 0);
  EXPECT_TRUE(w.m_component.IsRecordMargin());
  EXPECT_EQ(w.Send(SCI_GETMARGINTYPEN, 0), SC_MARGIN_TEXT);
  // Switching the record margin on already asks for texts, so the list is cleared to leave just
  // the questions of the paint below.
  w.m_asked.clear();
  zel::testing::DibTarget dib(400, 160);
  w.PrintClient(dib.dc());
  const int shown = static_cast<int>(w.Send(SCI_LINESONSCREEN));
  ASSERT_GT(shown, 3);
  ASSERT_FALSE(w.m_asked.empty());
  EXPECT_EQ(*std::min_element(w.m_asked.begin(), w.m_asked.end()), 50);
  // The full lines run from 50 to 50 + shown - 1. One more is allowed for a line cut off at the
  // bottom edge.
  EXPECT_LE(*std::max_element(w.m_asked.begin(), w.m_asked.end()), 50 + shown);
  EXPECT_GE(static_cast<int>(w.m_asked.size()), shown);
  EXPECT_EQ(w.MarginText(50), "F50");
  EXPECT_EQ(w.MarginText(50 + shown - 1), "F" + std::to_string(50 + shown - 1));
  EXPECT_EQ(w.MarginText(10), "");
  EXPECT_EQ(w.Send(SCI_MARGINGETSTYLE, 50), ZEL_STYLE_LINENUMBER);
  // A changed answer reaches the component at the next paint; texts move
  // with their lines, and the next paint asks again.
  w.m_marginTexts[52] = "changed";
  w.SendText(SCI_INSERTTEXT, w.Send(SCI_POSITIONFROMLINE, 51), "new\n");
  w.PrintClient(dib.dc());
  EXPECT_EQ(w.MarginText(52), "changed");
  EXPECT_EQ(w.MarginText(53), "F53");

  // Switching off must also remove the stored texts and stop the questions, not just change the
  // margin's type.
  w.Send(SCI_SETRECORDMARGIN, 0);
  EXPECT_EQ(w.Send(SCI_GETMARGINTYPEN, 0), SC_MARGIN_NUMBER);
  EXPECT_EQ(w.MarginText(52), "");
  w.m_asked.clear();
  w.PrintClient(dib.dc());
  EXPECT_TRUE(w.m_asked.empty());
}

// An owner window of its own thread, answering "T" and the line.
class OwnerThread {
 public:
  // Returns once the window exists or its creation has failed. The wait is limited, so a thread
  // that gets stuck shows up as a null m_hWnd instead of a hanging test.
  OwnerThread() {
    m_hReady = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    m_thread = std::thread([this] {
      // An exception leaving a thread function would end the whole process. Caught here, it
      // releases the waiting constructor.
      try {
        Run();
      } catch (...) {
        ::SetEvent(m_hReady);
      }
    });
    ::WaitForSingleObject(m_hReady, 10000);
  }
  // A window can be destroyed only by the thread that created it, so the close is posted. The join
  // comes before the handle and the members go, since the thread uses them.
  ~OwnerThread() {
    if (m_hWnd != nullptr) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
    m_thread.join();
    ::CloseHandle(m_hReady);
  }
  HWND m_hWnd = nullptr;
  std::atomic<int> m_nAsked{0};
  std::atomic<int> m_nAskedElsewhere{0};  // outside the owner's thread

 private:
  void Run() {
    // Stored before the window is created, because Proc compares against it.
    m_nThread = ::GetCurrentThreadId();
    WNDCLASSW wc = {};
    wc.lpfnWndProc = &Proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZelComponentTestOwner";
    ::RegisterClassW(&wc);
    m_hWnd = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               wc.hInstance, this);
    ::SetEvent(m_hReady);
    // The loop ends when Proc clears m_hWnd; no quit message is posted.
    MSG msg;
    while (m_hWnd != nullptr && ::GetMessageW(&msg, nullptr, 0, 0) > 0) ::DispatchMessageW(&msg);
  }
  static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
      ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(
                                                   reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    // Null for a message that comes before WM_NCCREATE has stored the object, hence the checks
    // below.
    auto* self = reinterpret_cast<OwnerThread*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (message == WM_ZEL_GETMARGINTEXT && self != nullptr) {
      ++self->m_nAsked;
      // A sent message runs in the thread that owns the window. Calling the procedure directly
      // from the test's thread would run it there and be counted here.
      if (::GetCurrentThreadId() != self->m_nThread) ++self->m_nAskedElsewhere;
      const std::string text = "T" + std::to_string(wParam);
      lstrcpynA(reinterpret_cast<char*>(lParam), text.c_str(), ZEL_MARGIN_TEXT_BYTES);
      return 0;
    }
    if (message == WM_CLOSE) {
      ::DestroyWindow(hWnd);
      if (self != nullptr) self->m_hWnd = nullptr;
      return 0;
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
  }
  HANDLE m_hReady = nullptr;
  DWORD m_nThread = 0;
  std::thread m_thread;
};

TEST_F(EditorComponent, MarginTextsComeFromAnOwnerOfAnotherThread) {
  // In its own thread the owner's procedure is called; another thread's
  // owner is sent the question and answers it in its own thread.
  ComponentWindow w;
  w.SendText(SCI_SETTEXT, 0, Lines(20).c_str());
  w.Send(SCI_SETMARGINWIDTHN, 0, 60);
  OwnerThread owner;
  ASSERT_NE(owner.m_hWnd, nullptr);
  // Attaching the same window again replaces its owner. From here on ComponentProc must not be
  // asked, which the empty m_asked confirms.
  ASSERT_TRUE(w.m_component.Attach(w.m_hWnd, owner.m_hWnd));
  // The questions come with the switch itself, so no paint is needed before counting them.
  w.Send(SCI_SETRECORDMARGIN, 1);
  EXPECT_GT(owner.m_nAsked.load(), 3);
  EXPECT_EQ(owner.m_nAskedElsewhere.load(), 0);
  EXPECT_TRUE(w.m_asked.empty()) << "the component window's own procedure was asked";
  EXPECT_EQ(w.MarginText(0), "T0");
  EXPECT_EQ(w.MarginText(3), "T3");
}

TEST_F(EditorComponent, MarginTextsAreDrawnFromTheLeft) {
  ComponentWindow w;
  w.SendText(SCI_SETTEXT, 0, "a\nb\n");
  w.Send(SCI_STYLESETFORE, ZEL_STYLE_LINENUMBER, 0x000000);
  w.Send(SCI_STYLESETBACK, ZEL_STYLE_LINENUMBER, 0xFFFFFF);
  w.Send(SCI_SETMARGINWIDTHN, 0, 150);
  w.Send(SCI_SETMARGINWIDTHN, 1, 0);
  w.m_marginTexts[0] = "WW";
  w.Send(SCI_SETRECORDMARGIN, 1);
  zel::testing::DibTarget dib(400, 160);
  // Green is neither text nor background. The scan below takes a pixel as text only if all three
  // channels are dark, so unpainted green and white background both drop out.
  dib.Fill(0xFF00FF00);
  w.PrintClient(dib.dc());
  const int lineHeight = static_cast<int>(w.Send(SCI_TEXTHEIGHT, 0));
  // If no dark pixel is found, right stays -1. That is asserted first, because -1 would pass the
  // upper bound below.
  int left = 1000, right = -1;
  for (int y = 0; y < lineHeight; ++y) {
    for (int x = 0; x < 150; ++x) {
      const COLORREF c = dib.Pixel(x, y);
      if (GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  ASSERT_GE(right, 0) << "no text drawn in the margin";
  EXPECT_LT(left, 12);
  EXPECT_LT(right, 75);
}

// Keeps the order of the notices. SCN_MODIFIED also reports steps other than inserted or deleted
// text; dropping those leaves one notice for each text change.
std::vector<Notice> Only(const std::vector<Notice>& all, std::initializer_list<UINT> codes) {
  std::vector<Notice> out;
  for (const Notice& n : all) {
    if (std::find(codes.begin(), codes.end(), n.code) == codes.end()) continue;
    if (n.code == SCN_MODIFIED &&
        (n.modificationType & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) == 0)
      continue;
    out.push_back(n);
  }
  return out;
}

TEST_F(EditorComponent, LayoutStepsAreUndoneAndRedoneInOrderAmongTextChanges) {
  ComponentWindow w;
  w.SendText(SCI_SETTEXT, 0, "x\ny\nz\n");
  w.Send(SCI_EMPTYUNDOBUFFER);
  // One undo action holds four steps: insert "a", layout 1, insert "b", layout 2. A single undo
  // must walk them backwards and a single redo forwards.
  w.Send(SCI_BEGINUNDOACTION);
  w.SendText(SCI_INSERTTEXT, 0, "a");
  // The literal is split because "B" is a hex digit and would be read as part of the escape. The
  // byte 0xFE must come back unchanged.
  w.SendText(SCI_ADDLAYOUTUNDO, 1,
             "sA\xFE"
             "B");
  w.SendText(SCI_INSERTTEXT, 0, "b");
  ::SendMessageW(w.m_hWnd, SCI_ADDLAYOUTUNDO, 2, reinterpret_cast<LPARAM>("sC"));
  w.Send(SCI_ENDUNDOACTION);
  EXPECT_EQ(w.m_component.GetLayoutStepCount(), 2);

  w.m_notices.clear();
  w.Send(SCI_UNDO);
  std::vector<Notice> undo = Only(w.m_notices, {SCN_MODIFIED, SCN_LAYOUTUNDO, SCN_LAYOUTREDO});
  ASSERT_EQ(undo.size(), 4u);
  EXPECT_EQ(undo[0].code, SCN_LAYOUTUNDO);
  // For layout steps, position carries the number given with SCI_ADDLAYOUTUNDO, here 2, not a
  // place in the text.
  EXPECT_EQ(undo[0].position, 2);
  EXPECT_EQ(undo[0].text, "sC");
  EXPECT_EQ(undo[1].code, static_cast<UINT>(SCN_MODIFIED));
  EXPECT_EQ(undo[2].code, SCN_LAYOUTUNDO);
  EXPECT_EQ(undo[2].position, 1);
  EXPECT_EQ(undo[2].text,
            "sA\xFE"
            "B");
  EXPECT_EQ(undo[3].code, static_cast<UINT>(SCN_MODIFIED));

  w.m_notices.clear();
  w.Send(SCI_REDO);
  std::vector<Notice> redo = Only(w.m_notices, {SCN_MODIFIED, SCN_LAYOUTUNDO, SCN_LAYOUTREDO});
  ASSERT_EQ(redo.size(), 4u);
  EXPECT_EQ(redo[0].code, static_cast<UINT>(SCN_MODIFIED));
  EXPECT_EQ(redo[1].code, SCN_LAYOUTREDO);
  EXPECT_EQ(redo[1].text,
            "sA\xFE"
            "B");
  EXPECT_EQ(redo[2].code, static_cast<UINT>(SCN_MODIFIED));
  EXPECT_EQ(redo[3].code, SCN_LAYOUTREDO);
  EXPECT_EQ(redo[3].position, 2);

  // The layout steps belong to the undo history and must go with it, or a later undo could report
  // a step whose text changes are gone.
  w.Send(SCI_EMPTYUNDOBUFFER);
  EXPECT_EQ(w.m_component.GetLayoutStepCount(), 0);
  // Nothing is kept while the component records no undo steps.
  w.Send(SCI_SETUNDOCOLLECTION, 0);
  w.SendText(SCI_ADDLAYOUTUNDO, 0, "sD");
  EXPECT_EQ(w.m_component.GetLayoutStepCount(), 0);
}

// Scintilla announces the choice before it inserts the entry and reports the completion
// afterwards. The owner must get a single SCN_AUTOCSELECTION, sent when the text is already in
// place.
TEST_F(EditorComponent, ACompletionIsReportedOnceAtTheEndOfTheEntry) {
  ComponentWindow w;
  w.SendText(SCI_SETTEXT, 0, "x ab");
  w.Send(SCI_GOTOPOS, 4);
  w.Send(SCI_AUTOCSETSEPARATOR, '|');
  w.SendText(SCI_AUTOCSHOW, 2, "abcdef|abxyz");
  ASSERT_NE(w.Send(SCI_AUTOCACTIVE), 0);
  w.m_notices.clear();
  w.Send(SCI_AUTOCCOMPLETE);
  std::vector<Notice> chosen = Only(w.m_notices, {SCN_AUTOCSELECTION, SCN_AUTOCCOMPLETED});
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].code, static_cast<UINT>(SCN_AUTOCSELECTION));
  EXPECT_EQ(chosen[0].text, "abcdef");
  // The typed "ab" starts at 2 and is replaced by the six characters of "abcdef", so the entry
  // ends at 2 + 6 = 8.
  EXPECT_EQ(chosen[0].position, 8);
  EXPECT_EQ(w.Send(SCI_GETCURRENTPOS), 8);

  // A choice from a user list inserts nothing by itself and has its own notification, so it must
  // not appear as a completion.
  w.SendText(SCI_USERLISTSHOW, 1, "one|two");
  ASSERT_NE(w.Send(SCI_AUTOCACTIVE), 0);
  w.m_notices.clear();
  w.Send(SCI_AUTOCCOMPLETE);
  EXPECT_TRUE(Only(w.m_notices, {SCN_AUTOCSELECTION, SCN_AUTOCCOMPLETED}).empty());
}

std::string LexerName(ComponentWindow& w) {
  char name[64] = {};
  w.Send(SCI_GETLEXERLANGUAGE, 0, reinterpret_cast<sptr_t>(name));
  return name;
}

TEST_F(EditorComponent, TheOlderLexerNumbersChooseTheMarkupLexers) {
  ComponentWindow w;
  w.Send(ZEL_SCI_SETLEXER, ZEL_LEXER_HTML);
  EXPECT_EQ(LexerName(w), "hypertext");
  w.Send(ZEL_SCI_SETLEXER, ZEL_LEXER_XML);
  EXPECT_EQ(LexerName(w), "xml");
  w.Send(ZEL_SCI_SETLEXER, ZEL_LEXER_CONTAINER);
  EXPECT_EQ(w.Send(SCI_GETLEXER), 0);  // the container styles
  // Sent to the window, the older numbers work as well.
  ::SendMessageW(w.m_hWnd, ZEL_SCI_SETLEXER, ZEL_LEXER_XML, 0);
  EXPECT_EQ(LexerName(w), "xml");
}

TEST_F(EditorComponent, UnsavedChangesOutliveAnEmptiedUndoHistory) {
  ComponentWindow w;
  w.SendText(SCI_SETTEXT, 0, "abc");
  w.Send(SCI_SETSAVEPOINT);
  w.Send(SCI_EMPTYUNDOBUFFER);
  EXPECT_EQ(w.Send(SCI_GETMODIFY), 0) << "saved stays saved";
  w.SendText(SCI_INSERTTEXT, 0, "x");
  // The component takes an emptied history as its save point and forgets that "x" was never saved.
  // The adapter has to remember it, so Send and Direct differ below.
  w.Send(SCI_EMPTYUNDOBUFFER);
  EXPECT_EQ(w.Direct(SCI_GETMODIFY), 0) << "the component's own view";
  EXPECT_EQ(w.Send(SCI_GETMODIFY), 1);
  w.m_notices.clear();
  w.SendText(SCI_INSERTTEXT, 0, "y");
  // Undoing "y" brings the component back to its own save point. Leaving and reaching that point
  // must both be kept from the owner, because "x" is still unsaved.
  w.Send(SCI_UNDO);
  for (const Notice& n : w.m_notices)
    EXPECT_TRUE(n.code != SCN_SAVEPOINTREACHED && n.code != SCN_SAVEPOINTLEFT) << n.code;
  EXPECT_EQ(w.Send(SCI_GETMODIFY), 1) << "back at the emptied history is not saved";
  w.Send(SCI_SETSAVEPOINT);
  EXPECT_EQ(w.Send(SCI_GETMODIFY), 0);
}

TEST_F(EditorComponent, StyleBitsAreIgnoredAndEightBitsKept) {
  ComponentWindow w;
  w.SendText(SCI_SETTEXT, 0, "abc");
  EXPECT_EQ(w.Send(ZEL_SCI_SETSTYLEBITS, 5), 0);
  EXPECT_EQ(::SendMessageW(w.m_hWnd, ZEL_SCI_SETSTYLEBITS, 5, 0), 0);
  w.Send(SCI_STARTSTYLING, 0);
  // 200 needs all eight bits. Cut to five bits it would come back as 200 & 31 = 8.
  w.Send(SCI_SETSTYLING, 3, 200);
  // The component answers the style as a signed byte.
  EXPECT_EQ(w.Send(SCI_GETSTYLEAT, 1) & 0xFF, 200);
}

TEST_F(EditorComponent, BothDelimiterSetsHaveTheirWordClasses) {
  ComponentWindow w;
  w.SendText(SCI_SETWORDCHARS, 0,
             "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_$@.");
  struct Case {
    const char* text;
    int privateSet;
    // Positions count bytes. A mark that ends the word gives 2, right after "ab"; a two-byte
    // letter joins the halves and gives 2 + 2 + 2 = 6.
    sptr_t wordEnd;
  };
  // "ab", a delimiter, "cd": the private-use marks end a word, the lowered
  // ones are letters.
  const Case cases[] = {
      {"ab\xEF\x83\xBE"
       "cd",
       1, 2},
      {"ab\xEF\x83\xBA"
       "cd",
       1, 2},
      {"ab\xC3\xBE"
       "cd",
       0, 6},
      {"ab\xC3\xBA"
       "cd",
       0, 6},
  };
  for (const Case& c : cases) {
    w.Send(SCI_SETPRIVATEDELIMITERS, c.privateSet);
    EXPECT_EQ(w.m_component.GetPrivateDelimiters(), c.privateSet);
    w.SendText(SCI_SETTEXT, 0, c.text);
    EXPECT_EQ(w.Send(SCI_WORDENDPOSITION, 0, 1), c.wordEnd) << c.text;
  }
}

TEST_F(EditorComponent, AHiddenCaretLineStaysHiddenWhenItsColourChanges) {
  ComponentWindow w;
  w.Send(SCI_SETCARETLINEVISIBLE, 0);
  // The colour is set while the line is hidden. Send must return it without the line appearing,
  // and the component itself must have it once the line is shown.
  w.Send(SCI_SETCARETLINEBACK, 0xFFDFDF);
  EXPECT_EQ(w.Send(SCI_GETCARETLINEVISIBLE), 0);
  EXPECT_EQ(w.Send(SCI_GETCARETLINEBACK), 0xFFDFDF);
  w.Send(SCI_SETCARETLINEVISIBLE, 1);
  EXPECT_EQ(w.Send(SCI_GETCARETLINEVISIBLE), 1);
  EXPECT_EQ(w.Direct(SCI_GETCARETLINEBACK), 0xFFDFDF);
  w.Send(SCI_SETCARETLINEBACK, 0x123456);
  EXPECT_EQ(w.Direct(SCI_GETCARETLINEBACK), 0x123456);
  // Hiding the line again must not lose the colour set while it was visible.
  w.Send(SCI_SETCARETLINEVISIBLE, 0);
  EXPECT_EQ(w.Send(SCI_GETCARETLINEVISIBLE), 0);
  EXPECT_EQ(w.Send(SCI_GETCARETLINEBACK), 0x123456);
}

TEST_F(EditorComponent, NothingReachesADetachedComponent) {
  CZELEditorComponent component;
  EXPECT_EQ(component.Send(SCI_GETLENGTH), 0);
  EXPECT_EQ(component.Send(SCI_SETRECORDMARGIN, 1), 0);
  EXPECT_FALSE(component.IsRecordMargin());
  LRESULT r = 7;
  // False tells the calling window procedure to handle the message itself, even for a message an
  // attached adapter would take.
  EXPECT_FALSE(component.PreWindowMessage(SCI_SETRECORDMARGIN, 1, 0, &r));
  component.RefreshMarginTexts();
  EXPECT_FALSE(component.Attach(nullptr, nullptr));
}

}  // namespace
