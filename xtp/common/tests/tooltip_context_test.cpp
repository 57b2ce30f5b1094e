// The tooltip context: what its filter tells the tooltip window for each
// mouse and key message (recorded on the window), the texts it hands on,
// its settings and the tool-info helpers of the hit tests.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerImageHandle.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/common/XTPToolTipContextToolTip.h"
#include "xtp/common/XTPToolTipHTML.h"
#include "xtp/common/XTPToolTipStyles.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/MessageRecorder.h"
#include "zel/testing/TestImages.h"

namespace {

using zel::testing::DibTarget;
using zel::testing::MessageRecorder;

// Turns a tool text into something a row can show. Null and LPSTR_TEXTCALLBACKW are answered first
// because neither points at characters. Each wide character is cut to one byte, which suits the
// ASCII texts of these tests.
std::string Narrow(LPCWSTR lpsz) {
  if (!lpsz) return "(null)";
  if (lpsz == LPSTR_TEXTCALLBACKW) return "(callback)";
  std::string s;
  for (; *lpsz; ++lpsz) s += static_cast<char>(*lpsz);
  return s;
}

// The texts the window was sent, in order; the recorder has the sequence.
struct SentTexts {
  std::vector<std::string> texts;
  // Copies the text while the message is being handled, as the sender's buffer need not outlive
  // the call. Each of the three text messages adds exactly one entry, with "-" for a null tool
  // info, because Traffic pairs entries with recorded messages by position.
  void Capture(UINT message, LPARAM lParam) {
    if (message == TTM_ADDTOOLW || message == TTM_UPDATETIPTEXTW)
      texts.push_back(lParam ? Narrow(reinterpret_cast<const TOOLINFOW*>(lParam)->lpszText) : "-");
    else if (message == TTM_SETTITLEW)
      texts.push_back(Narrow(reinterpret_cast<LPCWSTR>(lParam)));
  }
};

// The running fixture's recorder, through which the tips find it when they are created; null
// outside a fixture test, and then nothing is watched.
MessageRecorder* g_pRecorder = nullptr;

class RecordedFlatTip : public CXTPToolTipContextToolTip {
 public:
  RecordedFlatTip(CXTPToolTipContext* pContext, SentTexts* pTexts)
      : CXTPToolTipContextToolTip(pContext), m_pTexts(pTexts) {}
  // The recorder needs a window handle, so the watch can start only after the base class has
  // created the window. What the window receives during its own creation is therefore not among
  // the recorded rows.
  BOOL Create(CWnd* pParentWnd, DWORD dwStyle) override {
    BOOL bResult = CXTPToolTipContextToolTip::Create(pParentWnd, dwStyle);
    if (bResult && g_pRecorder) g_pRecorder->Watch(GetSafeHwnd(), "tip");
    return bResult;
  }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Captured before the base class handles the message, so the text is noted as it was sent.
    m_pTexts->Capture(message, lParam);
    return CXTPToolTipContextToolTip::WindowProc(message, wParam, lParam);
  }
  SentTexts* m_pTexts;
};

// The same recording for the system-style tooltip, whose base class is a different one; the rows
// of both kinds can then be compared in one format.
class RecordedStandardTip : public CXTPToolTipContext::CStandardToolTip {
 public:
  explicit RecordedStandardTip(SentTexts* pTexts) : m_pTexts(pTexts) {}
  BOOL Create(CWnd* pParentWnd, DWORD dwStyle) override {
    BOOL bResult = CStandardToolTip::Create(pParentWnd, dwStyle);
    if (bResult && g_pRecorder) g_pRecorder->Watch(GetSafeHwnd(), "tip");
    return bResult;
  }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    m_pTexts->Capture(message, lParam);
    return CStandardToolTip::WindowProc(message, wParam, lParam);
  }
  SentTexts* m_pTexts;
};

// What the host's hit test answers for the next message.
struct Tool {
  // -1 means that no tool is under the mouse, so a default Tool stands for empty space.
  INT_PTR nHit = -1;
  UINT_PTR uId = 0;
  CRect rc;
  const wchar_t* text = nullptr;
  const wchar_t* title = nullptr;
  const wchar_t* description = nullptr;
  UINT uFlags = 0;
  CXTPImageManager* pImages = nullptr;
};

// Stands in for the activation state of the real desktop, which a test run cannot rely on.
BOOL g_bTopLevelActive = TRUE;
BOOL TestTopLevelActive(HWND) { return g_bTopLevelActive; }
SHORT g_nButtonState = 0;
// Like GetKeyState, a negative value means the button is down: -128 has the high bit of the SHORT
// set. Other keys read as up.
SHORT WINAPI TestKeyState(int nKey) {
  return nKey == VK_LBUTTON ? g_nButtonState : 0;
}

class TestContext : public CXTPToolTipContext {
 public:
  // Both hooks go in before any message is filtered, so the filter asks the two globals above and
  // not the real window activation and mouse buttons.
  explicit TestContext(SentTexts* pTexts) : m_pTexts(pTexts) {
    m_pfnIsTopLevelActive = TestTopLevelActive;
    m_pfnGetKeyState = TestKeyState;
  }
  CWnd* CreateToolTip(CWnd* pOwner) override {
    // RichEdit and HTML also get the flat recording window: the filter picks what it sends by the
    // context's style, so their traffic can be checked without their own window classes. Styles
    // not named here get the base class's window, unrecorded.
    if (m_toolStyle == xtpToolTipStandard || m_toolStyle == xtpToolTipBalloon)
      return new RecordedStandardTip(m_pTexts);
    if (m_toolStyle == xtpToolTipFlat || m_toolStyle == xtpToolTipRichEdit ||
        m_toolStyle == xtpToolTipHTML)
      return new RecordedFlatTip(this, m_pTexts);
    return CXTPToolTipContext::CreateToolTip(pOwner);
  }
  INT_PTR OnToolHitTest(CWnd* pWnd, CPoint, TOOLINFO* pToolInfo) override {
    // A miss returns before the counter is raised, so m_nHitTests counts hits alone.
    if (m_next.nHit == -1) return -1;
    SetToolInfo(pToolInfo, pWnd->GetSafeHwnd(), m_next.rc, m_next.uId, m_next.text);
    // The flags are added after SetToolInfo and with an OR, so that those it has set itself stay.
    pToolInfo->uFlags |= m_next.uFlags;
    // The extended part is left alone for a plain tool, which lets the tests tell "nothing given"
    // from "given but empty".
    if (m_next.title || m_next.description || m_next.pImages)
      SetToolInfoExtended(pToolInfo, m_next.title, m_next.description, m_next.pImages);
    ++m_nHitTests;
    return m_next.nHit;
  }
  Tool m_next;
  int m_nHitTests = 0;
  SentTexts* m_pTexts;
};

class ToolTipContextTest : public ::testing::Test {
 protected:
  // The globals may still hold what the previous test set. The recorder must be in place before
  // the first hover, since a tip looks for it once, in Create.
  void SetUp() override {
    g_bTopLevelActive = TRUE;
    g_nButtonState = 0;
    g_pRecorder = &m_recorder;
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW));
    ASSERT_TRUE(m_host.CreateEx(0, lpszClass, L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                                300, 200, nullptr, nullptr));
    // Messages are sent to this child while the tip is to be owned by the top-level host, so the
    // two must be different windows.
    ASSERT_TRUE(m_child.CreateEx(0, lpszClass, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 200, 100,
                                 m_host.GetSafeHwnd(), nullptr));
  }
  void TearDown() override {
    // The context goes first, while the host that owns its tip window still exists: destroying an
    // owner takes its owned windows along. The recorder pointer is cleared last, so it stays valid
    // for the whole teardown.
    m_context.reset();
    m_child.DestroyWindow();
    m_host.DestroyWindow();
    g_pRecorder = nullptr;
  }
  TestContext& Context() {
    // Built on first use, so a test can reset m_context and get a fresh context, with no window
    // yet, from the next call.
    if (!m_context) m_context = std::make_unique<TestContext>(&m_texts);
    return *m_context;
  }
  // One message of the child at its client point (10, 10).
  void Send(UINT message, const Tool& tool) {
    // The hit test ignores the point and answers with this tool, so the tool alone decides what
    // the mouse is over, even for ToolB, whose rectangle does not contain (10, 10).
    Context().m_next = tool;
    POINT pt{10, 10};
    ::ClientToScreen(m_child.GetSafeHwnd(), &pt);
    Context().FilterToolTipMessage(&m_child, message, 0, 0, pt);
  }
  // The recorded traffic: "NAME wParam text" per row, from `from` on.
  std::vector<std::string> Traffic(size_t from = 0) const {
    // Messages missing from this table give no row. The entries with a text must be the same three
    // messages that SentTexts::Capture stores, or the texts would shift against the rows.
    static const struct {
      UINT message;
      const char* name;
      bool wparam;
      bool text;
    } names[] = {
        {TTM_ADDTOOLW, "ADDTOOL", false, true},     {TTM_DELTOOLW, "DELTOOL", false, false},
        {TTM_ACTIVATE, "ACTIVATE", true, false},    {TTM_RELAYEVENT, "RELAY", false, false},
        {TTM_SETTITLEW, "SETTITLE", true, true},    {TTM_UPDATETIPTEXTW, "UPDATETEXT", false, true},
        {TTM_SETDELAYTIME, "DELAY", true, false},   {TTM_SETMAXTIPWIDTH, "MAXWIDTH", false, false},
        {TTM_SETMARGIN, "MARGIN", false, false},    {TTM_SETTIPBKCOLOR, "BKCOLOR", false, false},
        {TTM_SETTIPTEXTCOLOR, "TEXTCOLOR", false, false}, {WM_SETFONT, "SETFONT", false, false},
        {WM_XTP_SETTOOLIMAGE, "IMAGE", false, false},
    };
    std::vector<std::string> rows;
    // Advances by one for each row with a text. Two ADDTOOL rows thus take the first and second
    // captured text, and a "?" shows that the texts ran out.
    size_t nText = 0;
    for (const auto& m : m_recorder.messages()) {
      // Only sent messages count; posted ones are not part of the filter's direct conversation
      // with the window.
      if (m.bPosted) continue;
      for (const auto& n : names) {
        if (n.message != m.message) continue;
        std::string row = n.name;
        if (n.wparam) row += " " + std::to_string(m.wParam);
        if (n.text) row += " " + (nText < m_texts.texts.size() ? m_texts.texts[nText++] : "?");
        // The handle differs from run to run, so the row says only whether there was one.
        if (m.message == WM_XTP_SETTOOLIMAGE) row += m.lParam ? " icon" : " none";
        rows.push_back(row);
      }
    }
    // The start is clamped to the number of rows, so a `from` past the end gives an empty list.
    return std::vector<std::string>(rows.begin() + static_cast<long>(std::min(from, rows.size())),
                                    rows.end());
  }
  void ClearTraffic() {
    // Both lists are emptied together; clearing one alone would pair later messages with earlier
    // texts.
    m_recorder.Clear();
    m_texts.texts.clear();
  }

  MessageRecorder m_recorder;
  SentTexts m_texts;
  CWnd m_host;
  CWnd m_child;
  // Declared last and so destroyed first: the context and its tips keep a pointer to m_texts.
  std::unique_ptr<TestContext> m_context;
};

Tool ToolA(const wchar_t* text = L"Open") {
  Tool t;
  t.nHit = 1;
  t.uId = 1;
  t.rc = CRect(0, 0, 50, 20);
  t.text = text;
  return t;
}
// Differs from ToolA in hit code, id, rectangle and text, so the filter is bound to see a new
// tool.
Tool ToolB() {
  Tool t;
  t.nHit = 2;
  t.uId = 2;
  t.rc = CRect(50, 0, 100, 20);
  t.text = L"Close";
  return t;
}
const std::vector<std::string> kCreated = {"SETFONT", "MAXWIDTH", "MARGIN", "ACTIVATE 0"};

TEST_F(ToolTipContextTest, TheFirstHoverCreatesConfiguresAndRegisters) {
  // Style, delays and colour are set before the first message, because the window is created and
  // configured by that message.
  Context().SetStyle(CXTPToolTipContext::xtpToolTipFlat);
  Context().m_nDelayInitial = 100;
  Context().m_nDelayAutoPop = 0x12345;  // the low word goes
  Context().m_clrBack = RGB(1, 2, 3);
  Send(WM_MOUSEMOVE, ToolA());
  // Configuration comes first and ends with ACTIVATE 0, so the tip is off while the tool is added;
  // it is turned on afterwards and then gets the mouse message relayed. DELAY 3 is TTDT_INITIAL
  // and DELAY 2 is TTDT_AUTOPOP. BKCOLOR appears because a colour was set; the text colour was
  // not, so it has no row.
  const std::vector<std::string> expected = {
      "SETFONT",     "MAXWIDTH",  "MARGIN",       "BKCOLOR",    "DELAY 3",
      "DELAY 2",     "ACTIVATE 0", "ADDTOOL Open", "SETTITLE 0 (null)", "ACTIVATE 1", "RELAY"};
  EXPECT_EQ(Traffic(), expected);
  auto* pTip = dynamic_cast<CXTPToolTipContextToolTip*>(Context().GetToolTip());
  ASSERT_NE(pTip, nullptr);
  // The message came for the child, but the owner is its top-level window.
  EXPECT_EQ(::GetWindow(pTip->GetSafeHwnd(), GW_OWNER), m_host.GetSafeHwnd());
  EXPECT_EQ(pTip->GetToolCount(), 1);
  EXPECT_TRUE(pTip->IsTipActive());
  const DWORD dwStyle = pTip->GetStyle();
  EXPECT_TRUE(dwStyle & (TTS_ALWAYSTIP | TTS_NOPREFIX));
  EXPECT_TRUE(dwStyle & CXTPToolTipContext::tipStyleNoShadow);
}

struct Step {
  UINT message;
  Tool tool;
};
// One scenario: `setup` works on a fresh context before any message, `before` brings the tip into
// its starting state, `between` changes the globals, and only the traffic of `steps` is compared
// with `expected`.
struct FilterCase {
  const char* name;
  std::function<void(TestContext&)> setup;
  std::vector<Step> before;  // traffic not checked
  std::vector<Step> steps;
  std::vector<std::string> expected;
  std::function<void()> between = nullptr;  // after `before`
};

TEST_F(ToolTipContextTest, TheFilterTellsTheWindowWhatChanged) {
  auto flat = [](TestContext& c) { c.SetStyle(CXTPToolTipContext::xtpToolTipFlat); };
  // Flat alone shows no title, even when the tool has one; this flag turns titles on.
  auto titles = [](TestContext& c) {
    c.SetStyle(CXTPToolTipContext::xtpToolTipFlat);
    c.m_bShowTitleAndDescription = TRUE;
  };
  // The title's ellipsis goes as a text's does, so the window gets "Save As"; the description then
  // replaces "Open" as the tip's text through UPDATETEXT.
  Tool titled = ToolA();
  titled.title = L"Save As...";
  titled.description = L"Saves a copy";
  // A title that only repeats the description would show the same word twice, so the expected rows
  // have neither a title nor an UPDATETEXT.
  Tool same = ToolA();
  same.title = L"Save";
  same.description = L"Save";
  // The hit code and id stay those of ToolA. With an unchanged id the old entry has to go before
  // the new one comes, the reverse of the order for a really new tool.
  Tool moved = ToolA();
  moved.rc = CRect(0, 20, 50, 40);
  // The flag travels in the tool info, so the hit test can ask for activation tool by tool
  // although the top level is inactive.
  Tool inactiveShown = ToolA();
  inactiveShown.uFlags = CXTPToolTipContext::ttfShowInactive;
  Tool none;

  // Cases with an empty `before` start without a window, so their rows open with the creation
  // messages SETFONT to ACTIVATE 0; the others list just the change. In the last case six messages
  // give four ACTIVATE 0 rows, as WM_PAINT and WM_SIZE leave the tip alone.
  const FilterCase cases[] = {
      {"a button held: nothing at all", flat, {}, {{WM_MOUSEMOVE, ToolA()}}, {}, [] { g_nButtonState = -128; }},
      {"inactive top level, tip hidden: the tool comes, no activation", flat, {},
       {{WM_MOUSEMOVE, ToolA()}},
       {"SETFONT", "MAXWIDTH", "MARGIN", "ACTIVATE 0", "ADDTOOL Open", "SETTITLE 0 (null)", "RELAY"},
       [] { g_bTopLevelActive = FALSE; }},
      {"inactive top level, bit 30: activated all the same", flat, {},
       {{WM_MOUSEMOVE, inactiveShown}},
       {"SETFONT", "MAXWIDTH", "MARGIN", "ACTIVATE 0", "ADDTOOL Open", "SETTITLE 0 (null)",
        "ACTIVATE 1", "RELAY"},
       [] { g_bTopLevelActive = FALSE; }},
      {"the same tool again: only relayed", flat, {{WM_MOUSEMOVE, ToolA()}},
       {{WM_MOUSEMOVE, ToolA()}, {WM_LBUTTONUP, ToolA()}}, {"RELAY", "RELAY"}},
      {"the same tool with a new rectangle: removed, then added", flat, {{WM_MOUSEMOVE, ToolA()}},
       {{WM_MOUSEMOVE, moved}},
       {"DELTOOL", "ADDTOOL Open", "SETTITLE 0 (null)", "ACTIVATE 1", "RELAY"}},
      {"a new tool: added before the old one goes", flat, {{WM_MOUSEMOVE, ToolA()}},
       {{WM_MOUSEMOVE, ToolB()}},
       {"ADDTOOL Close", "SETTITLE 0 (null)", "ACTIVATE 1", "RELAY", "DELTOOL"}},
      {"no tool any more: deactivated, the old one goes", flat, {{WM_MOUSEMOVE, ToolA()}},
       {{WM_MOUSEMOVE, none}, {WM_MOUSEMOVE, none}}, {"ACTIVATE 0", "RELAY", "DELTOOL"}},
      {"title and description", titles, {}, {{WM_MOUSEMOVE, titled}},
       {"SETFONT", "MAXWIDTH", "MARGIN", "ACTIVATE 0", "ADDTOOL Open", "SETTITLE 1 Save As",
        "UPDATETEXT Saves a copy", "ACTIVATE 1", "RELAY"}},
      {"a title equal to the description: no title", titles, {}, {{WM_MOUSEMOVE, same}},
       {"SETFONT", "MAXWIDTH", "MARGIN", "ACTIVATE 0", "ADDTOOL Open", "SETTITLE 0 (null)",
        "ACTIVATE 1", "RELAY"}},
      {"a trailing ellipsis goes", flat, {}, {{WM_MOUSEMOVE, ToolA(L"Open...")}},
       {"SETFONT", "MAXWIDTH", "MARGIN", "ACTIVATE 0", "ADDTOOL Open", "SETTITLE 0 (null)",
        "ACTIVATE 1", "RELAY"}},
      {"three full stops alone stay", flat, {}, {{WM_MOUSEMOVE, ToolA(L"...")}},
       {"SETFONT", "MAXWIDTH", "MARGIN", "ACTIVATE 0", "ADDTOOL ...", "SETTITLE 0 (null)",
        "ACTIVATE 1", "RELAY"}},
      {"kept ellipsis when stripping is off", [](TestContext& c) {
         c.SetStyle(CXTPToolTipContext::xtpToolTipFlat);
         // The text is the one of the stripping case above, so this flag is all that makes
         // "Open..." arrive whole.
         c.m_bStripEllipsis = FALSE;
       }, {}, {{WM_MOUSEMOVE, ToolA(L"Open...")}},
       {"SETFONT", "MAXWIDTH", "MARGIN", "ACTIVATE 0", "ADDTOOL Open...", "SETTITLE 0 (null)",
        "ACTIVATE 1", "RELAY"}},
      {"prefixes stripped without TTS_NOPREFIX", [](TestContext& c) {
         c.SetStyle(CXTPToolTipContext::xtpToolTipFlat);
         // Takes the style that SetStyle has just made and removes one bit, so Flat's other bits
         // stay. Without the bit the context strips the prefixes itself: "&Save && E&xit" loses
         // its single ampersands and keeps one of the pair, giving "Save & Exit".
         c.SetToolTipStyle(c.GetToolTipStyle() & ~TTS_NOPREFIX);
       }, {}, {{WM_MOUSEMOVE, ToolA(L"&Save && E&xit")}},
       {"SETFONT", "MAXWIDTH", "MARGIN", "ACTIVATE 0", "ADDTOOL Save & Exit", "SETTITLE 0 (null)",
        "ACTIVATE 1", "RELAY"}},
      {"prefixes kept with TTS_NOPREFIX", flat, {}, {{WM_MOUSEMOVE, ToolA(L"&Save")}},
       {"SETFONT", "MAXWIDTH", "MARGIN", "ACTIVATE 0", "ADDTOOL &Save", "SETTITLE 0 (null)",
        "ACTIVATE 1", "RELAY"}},
      {"Standard with common controls 5.80: titles", [](TestContext& c) {
         // The major version is in the high word and the minor in the low one: 5 and 0x50, which
         // is 80, make 5.80. No style is set, as Standard is the default.
         c.m_nComCtlVersion = 0x50050;
       }, {}, {{WM_MOUSEMOVE, ToolA()}},
       {"SETFONT", "MAXWIDTH", "MARGIN", "ACTIVATE 0", "ADDTOOL Open", "SETTITLE 0 (null)",
        "ACTIVATE 1", "RELAY"}},
      {"Standard before common controls 5.80: no titles", [](TestContext& c) {
         // Version 5.00, below the limit: even the SETTITLE that would clear a title must not be
         // sent.
         c.m_nComCtlVersion = 0x50000;
       }, {}, {{WM_MOUSEMOVE, ToolA()}},
       {"SETFONT", "MAXWIDTH", "MARGIN", "ACTIVATE 0", "ADDTOOL Open", "ACTIVATE 1", "RELAY"}},
      {"RichEdit: never a title", [](TestContext& c) {
         c.SetStyle(CXTPToolTipContext::xtpToolTipRichEdit);
         // The titles are asked for and the tool has one, so the missing SETTITLE is due to the
         // style alone; the tip's text stays "Open".
         c.m_bShowTitleAndDescription = TRUE;
       }, {}, {{WM_MOUSEMOVE, titled}},
       {"SETFONT", "MAXWIDTH", "MARGIN", "ACTIVATE 0", "ADDTOOL Open", "ACTIVATE 1", "RELAY"}},
      {"HTML: never a title", [](TestContext& c) { c.SetStyle(CXTPToolTipContext::xtpToolTipHTML); },
       {}, {{WM_MOUSEMOVE, ToolA()}},
       {"SETFONT", "MAXWIDTH", "MARGIN", "ACTIVATE 0", "ADDTOOL Open", "ACTIVATE 1", "RELAY"}},
      {"an image asked, none given", [](TestContext& c) {
         c.SetStyle(CXTPToolTipContext::xtpToolTipFlat);
         // Asking for images is enough to have the image message sent; without an image manager it
         // carries none, which clears what the window showed before.
         c.m_bShowImage = TRUE;
       }, {}, {{WM_MOUSEMOVE, ToolA()}},
       {"SETFONT", "MAXWIDTH", "MARGIN", "ACTIVATE 0", "ADDTOOL Open", "SETTITLE 0 (null)",
        "IMAGE none", "ACTIVATE 1", "RELAY"}},
      {"keys and presses hide; other messages do nothing", flat, {{WM_MOUSEMOVE, ToolA()}},
       {{WM_KEYDOWN, ToolA()}, {WM_PAINT, ToolA()}, {WM_RBUTTONDOWN, ToolA()},
        {WM_NCLBUTTONDBLCLK, ToolA()}, {WM_UNICHAR, ToolA()}, {WM_SIZE, ToolA()}},
       {"ACTIVATE 0", "ACTIVATE 0", "ACTIVATE 0", "ACTIVATE 0"}},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a context without a window, and the globals that an earlier `between`
    // changed put back.
    m_context.reset();
    g_bTopLevelActive = TRUE;
    g_nButtonState = 0;
    c.setup(Context());
    for (const Step& s : c.before) Send(s.message, s.tool);
    // Has to follow `before`, whose messages need the normal state, and come ahead of the steps it
    // is meant for. The traffic is cleared last, so nothing of the preparation is compared.
    if (c.between) c.between();
    ClearTraffic();
    for (const Step& s : c.steps) Send(s.message, s.tool);
    EXPECT_EQ(Traffic(), c.expected);
  }
}

TEST_F(ToolTipContextTest, TheImageComesFromTheToolsImageManagerByHitCode) {
  CXTPImageManager* pImages = new CXTPImageManager;
  HICON hIcon = zel::testing::MakeIcon(16, 16, [](int, int) { return zel::testing::Bgra{0, 0, 255, 255}; });
  // The icon is stored under 101, the image base 100 set below plus ToolA's hit code 1; the filter
  // has to form the same sum to find it.
  ASSERT_TRUE(pImages->SetIcon(CXTPImageManagerImageHandle(hIcon, FALSE), 101, 0, CSize(16, 16)));
  Context().SetStyle(CXTPToolTipContext::xtpToolTipFlat);
  Context().m_bShowImage = TRUE;
  Context().m_nImageBase = 100;
  Context().m_nImageWidth = 16;
  Tool tool = ToolA();
  tool.pImages = pImages;
  Send(WM_MOUSEMOVE, tool);
  auto* pTip = dynamic_cast<CXTPToolTipContextToolTip*>(Context().GetToolTip());
  ASSERT_NE(pTip, nullptr);
  ASSERT_NE(pTip->GetIcon(), nullptr);
  // The tip has the manager's own handle for command 101 at width 16, not some other icon.
  EXPECT_EQ(pTip->GetIcon(), pImages->GetImage(101, 16));
  const std::vector<std::string> traffic = Traffic();
  EXPECT_NE(std::find(traffic.begin(), traffic.end(), "IMAGE icon"), traffic.end());
  // Another tool without an image clears it.
  Send(WM_MOUSEMOVE, ToolB());
  EXPECT_EQ(pTip->GetIcon(), nullptr);
  // Gives up the reference the test has held since `new`, once the tip no longer shows an icon of
  // this manager.
  pImages->InternalRelease();
}

TEST_F(ToolTipContextTest, AVisibleTipIsHiddenWhileTheTopLevelIsInactive) {
  Context().SetStyle(CXTPToolTipContext::xtpToolTipFlat);
  Send(WM_MOUSEMOVE, ToolA());
  // Shown directly, without waiting for the tooltip delay. Visibility is what matters: a hidden
  // tip under an inactive top level still gets its tool, as the filter cases show.
  Context().GetToolTip()->ShowWindow(SW_SHOWNA);
  g_bTopLevelActive = FALSE;
  ClearTraffic();
  // Taken after the first hover, so that a hit test for ToolB would raise it by one.
  const int nHitTests = Context().m_nHitTests;
  Send(WM_MOUSEMOVE, ToolB());
  EXPECT_EQ(Traffic(), std::vector<std::string>{"ACTIVATE 0"});
  EXPECT_EQ(Context().m_nHitTests, nHitTests);  // stopped before the hit test
}

TEST_F(ToolTipContextTest, ANewOwnerRebuildsTheWindowAndStyleChangesReplaceIt) {
  Context().SetStyle(CXTPToolTipContext::xtpToolTipFlat);
  Send(WM_MOUSEMOVE, ToolA());
  CWnd* pTip = Context().GetToolTip();
  ASSERT_NE(pTip, nullptr);
  // The same style keeps the object; a bit of the window style replaces it.
  Context().SetStyle(CXTPToolTipContext::xtpToolTipFlat);
  EXPECT_EQ(Context().GetToolTip(), pTip);
  // Setting the value already in force must not cost the window, so the pointer has to be the same
  // afterwards.
  Context().SetToolTipStyle(Context().GetToolTipStyle());
  EXPECT_EQ(Context().GetToolTip(), pTip);
  Context().SetToolTipStyle(Context().GetToolTipStyle() | TTS_BALLOON);
  // The change throws the old tip away at once, but the replacement is made only by the next
  // hover.
  EXPECT_EQ(Context().GetToolTip(), nullptr);
  Send(WM_MOUSEMOVE, ToolB());
  ASSERT_NE(Context().GetToolTip(), nullptr);
  EXPECT_TRUE(Context().GetToolTip()->GetStyle() & TTS_BALLOON);

  // Another top level: the window goes and comes back owned by it.
  CWnd other;
  ASSERT_TRUE(other.CreateEx(0, AfxRegisterWndClass(0), L"other", WS_OVERLAPPEDWINDOW, 0, 0, 100,
                             100, nullptr, nullptr));
  pTip = Context().GetToolTip();
  // The handle is kept apart from the CWnd because the object survives the change of owner while
  // its window does not: same pointer, new handle.
  HWND hOld = pTip->GetSafeHwnd();
  // Send always goes through m_child, so the message for the other top level is put together here
  // and passed to the MSG form of the filter.
  Context().m_next = ToolA();
  MSG msg{};
  msg.hwnd = other.GetSafeHwnd();
  msg.message = WM_MOUSEMOVE;
  Context().FilterToolTipMessage(&other, &msg);
  EXPECT_EQ(Context().GetToolTip(), pTip);
  EXPECT_FALSE(::IsWindow(hOld));
  EXPECT_EQ(::GetWindow(pTip->GetSafeHwnd(), GW_OWNER), other.GetSafeHwnd());
  // The tip's window is owned by this one now and is destroyed with it; the context itself stays
  // until TearDown.
  other.DestroyWindow();
}

TEST_F(ToolTipContextTest, StylesMakeTheirWindowClasses) {
  CXTPToolTipContext context;
  // The last row casts a number that is no TipStyle, and expects the standard tip as the fallback.
  // The Markup row holds only while no creator is installed, which is why the test that installs
  // one puts the old one back.
  struct {
    CXTPToolTipContext::TipStyle style;
    const char* expected;
  } cases[] = {
      {CXTPToolTipContext::xtpToolTipStandard, "standard"},
      {CXTPToolTipContext::xtpToolTipBalloon, "standard"},
      {CXTPToolTipContext::xtpToolTipFlat, "flat"},
      {CXTPToolTipContext::xtpToolTipRichEdit, "richedit"},
      {CXTPToolTipContext::xtpToolTipLuna, "luna"},
      {CXTPToolTipContext::xtpToolTipOffice, "office"},
      {CXTPToolTipContext::xtpToolTipHTML, "html"},
      {CXTPToolTipContext::xtpToolTipMarkup, "office"},  // no creator installed here
      {CXTPToolTipContext::xtpToolTipOffice2013, "office2013"},
      {static_cast<CXTPToolTipContext::TipStyle>(42), "standard"},
  };
  for (const auto& c : cases) {
    context.SetStyle(c.style);
    // Only the CWnd object is made; no window exists yet, so a null owner will do and the caller
    // deletes the object.
    CWnd* p = context.CreateToolTip(nullptr);
    std::string kind = "?";
    // The general owner-drawn class is asked for last, so that a window of a class derived from it
    // is not reported as flat.
    if (dynamic_cast<CXTPToolTipContext::CStandardToolTip*>(p)) kind = "standard";
    else if (dynamic_cast<CXTPToolTipContext::CRichEditToolTip*>(p)) kind = "richedit";
    else if (dynamic_cast<CXTPToolTipContext::CLunaToolTip*>(p)) kind = "luna";
    else if (dynamic_cast<CXTPToolTipContext::COfficeToolTip*>(p)) kind = "office";
    else if (dynamic_cast<CXTPToolTipContext::CHTMLToolTip*>(p)) kind = "html";
    else if (dynamic_cast<CXTPToolTipContext::COffice2013ToolTip*>(p)) kind = "office2013";
    else if (dynamic_cast<CXTPToolTipContextToolTip*>(p)) kind = "flat";
    EXPECT_EQ(kind, c.expected) << "style " << c.style;
    // Standard tips fail this cast and have no context to check; the owner-drawn ones must know
    // the context that made them, since they draw by its settings.
    auto* pOwnerDrawn = dynamic_cast<CXTPToolTipContextToolTip*>(p);
    if (pOwnerDrawn) {
      EXPECT_EQ(pOwnerDrawn->GetContext(), &context);
    }
    delete p;
  }
}

// The Markup style's window comes from the installed creator, and only
// that style's.
CXTPToolTipContext* g_pCreatorContext = nullptr;
CWnd* g_pCreatorWindow = nullptr;
// Notes its argument and its result, so the test can tell whether it was called and that its
// window is passed on unchanged. The window belongs to the caller of CreateToolTip.
CWnd* MakeMarkupStandIn(CXTPToolTipContext* pContext) {
  g_pCreatorContext = pContext;
  g_pCreatorWindow = new CXTPToolTipContextToolTip(pContext);
  return g_pCreatorWindow;
}

TEST(XTPToolTipContext, TheMarkupStyleUsesTheInstalledCreator) {
  // The creator is shared by all contexts in the process, so the old one is saved here and
  // restored at the end.
  CXTPToolTipContext::PFNCREATEMARKUPTOOLTIP pfnOld = CXTPToolTipContext::GetMarkupToolTipCreator();
  CXTPToolTipContext::SetMarkupToolTipCreator(MakeMarkupStandIn);
  CXTPToolTipContext context;
  context.SetStyle(CXTPToolTipContext::xtpToolTipOffice);
  CWnd* pOffice = context.CreateToolTip(nullptr);
  EXPECT_NE(pOffice, nullptr);
  // Still null, so the creator was not asked for an Office tip although it was installed.
  EXPECT_EQ(g_pCreatorWindow, nullptr);
  delete pOffice;
  context.SetStyle(CXTPToolTipContext::xtpToolTipMarkup);
  CWnd* pMarkup = context.CreateToolTip(nullptr);
  EXPECT_EQ(pMarkup, g_pCreatorWindow);
  EXPECT_EQ(g_pCreatorContext, &context);
  delete pMarkup;
  CXTPToolTipContext::SetMarkupToolTipCreator(pfnOld);
  // The window is already deleted; with null here a repeated run can again show that Office does
  // not call the creator.
  g_pCreatorWindow = nullptr;
}

TEST(XTPToolTipContext, StylesSetTheirOwnBitsAndColours) {
  CXTPToolTipContext context;
  EXPECT_EQ(context.GetStyle(), CXTPToolTipContext::xtpToolTipStandard);
  EXPECT_EQ(context.GetToolTipStyle(), static_cast<DWORD>(TTS_NOPREFIX));
  EXPECT_EQ(context.m_nMaxTipWidth, ::GetSystemMetrics(SM_CXSCREEN) / 2);
  EXPECT_GE(context.m_nComCtlVersion, 0x40000u);
  // The bits the styles set for themselves; masking with them keeps TTS_NOPREFIX out of the
  // comparison.
  const DWORD own = CXTPToolTipContext::tipStyleLightFrame | CXTPToolTipContext::tipStyleNoShadow |
                    CXTPToolTipContext::tipStyleRounded;
  // The order is part of the test: Flat, Office, Luna, Office and Standard follow each other on
  // one context, so bits left over from the previous style would show up in the next check.
  struct {
    CXTPToolTipContext::TipStyle style;
    DWORD bits;
  } cases[] = {
      {CXTPToolTipContext::xtpToolTipFlat,
       CXTPToolTipContext::tipStyleLightFrame | CXTPToolTipContext::tipStyleNoShadow},
      {CXTPToolTipContext::xtpToolTipOffice, CXTPToolTipContext::tipStyleRounded},
      {CXTPToolTipContext::xtpToolTipLuna, 0},
      {CXTPToolTipContext::xtpToolTipOffice, CXTPToolTipContext::tipStyleRounded},
      {CXTPToolTipContext::xtpToolTipStandard, 0},
  };
  for (const auto& c : cases) {
    context.SetStyle(c.style);
    EXPECT_EQ(context.GetToolTipStyle() & own, c.bits) << "style " << c.style;
    EXPECT_TRUE(context.GetToolTipStyle() & TTS_NOPREFIX);
  }
  // Office brings its own text colour, and Luna after it must fall back to the system's. A colour
  // set in m_clrText or m_clrBack wins over both.
  context.SetStyle(CXTPToolTipContext::xtpToolTipOffice);
  EXPECT_EQ(context.GetTipTextColor(), RGB(76, 76, 76));
  context.SetStyle(CXTPToolTipContext::xtpToolTipLuna);
  EXPECT_EQ(context.GetTipTextColor(), CXTPColorManager::GetColor(COLOR_INFOTEXT));
  EXPECT_EQ(context.GetTipBackColor(), CXTPColorManager::GetColor(COLOR_INFOBK));
  context.m_clrText = RGB(1, 2, 3);
  context.m_clrBack = RGB(4, 5, 6);
  EXPECT_EQ(context.GetTipTextColor(), RGB(1, 2, 3));
  EXPECT_EQ(context.GetTipBackColor(), RGB(4, 5, 6));

  LOGFONTW lf, lfTitle;
  // The title font must differ in weight and keep the face, so a title and its text look alike.
  ASSERT_TRUE(context.GetFont()->GetLogFont(&lf));
  ASSERT_TRUE(context.GetTitleFont()->GetLogFont(&lfTitle));
  EXPECT_EQ(lf.lfWeight, FW_NORMAL);
  EXPECT_EQ(lfTitle.lfWeight, FW_BOLD);
  EXPECT_STREQ(lf.lfFaceName, lfTitle.lfFaceName);
}

TEST(XTPToolTipContext, DrawBackgroundFillsFramesAndSetsTheTextColour) {
  CXTPToolTipContext context;
  context.m_clrBack = RGB(255, 255, 200);
  context.m_clrText = RGB(10, 20, 30);
  // Flat has the light frame: top and left in the button face colour, right and bottom black.
  // Luna's frame is black all round.
  struct {
    CXTPToolTipContext::TipStyle style;
    COLORREF topLeft;
  } cases[] = {{CXTPToolTipContext::xtpToolTipLuna, RGB(0, 0, 0)},
               {CXTPToolTipContext::xtpToolTipFlat, ::GetSysColor(COLOR_BTNFACE)}};
  for (const auto& c : cases) {
    context.SetStyle(c.style);
    DibTarget target(60, 30);
    // Green appears in neither the frame nor the fill, so the pixel at (4, 4) proves that nothing
    // is drawn outside the rectangle.
    target.Fill(0xFF00FF00);
    context.DrawBackground(CDC::FromHandle(target.dc()), CRect(5, 5, 55, 25));
    EXPECT_EQ(target.Pixel(5, 10), c.topLeft);   // left edge
    EXPECT_EQ(target.Pixel(20, 5), c.topLeft);   // top edge
    // The right and bottom of a CRect are exclusive: with (5, 5, 55, 25) the last column is 54 and
    // the last row 24. The frame is one pixel wide, so the fill starts at 6.
    EXPECT_EQ(target.Pixel(54, 10), RGB(0, 0, 0));  // right edge
    EXPECT_EQ(target.Pixel(20, 24), RGB(0, 0, 0));  // bottom edge
    EXPECT_TRUE(target.IsUniform({6, 6, 54, 24}, RGB(255, 255, 200)));
    EXPECT_EQ(target.Pixel(4, 4), RGB(0, 255, 0));
    EXPECT_EQ(::GetTextColor(target.dc()), RGB(10, 20, 30));
  }
}

TEST(XTPToolTipContext, ToolInfoHelpersFillOnlyBlocksOfTheirSize) {
  TOOLINFOW ti{};
  // No size the helper knows, so it must leave the block as it is; the null text shows that it
  // did.
  ti.cbSize = 36;
  CXTPToolTipContext::SetToolInfo(&ti, reinterpret_cast<HWND>(1), CRect(1, 2, 3, 4), 7, L"x");
  EXPECT_EQ(ti.lpszText, nullptr);
  CXTPToolTipContext::SetToolInfo(nullptr, nullptr, CRect(), 0, L"x");  // nothing

  ti.cbSize = XTP_TOOLINFO_SIZE;
  CXTPToolTipContext::SetToolInfo(&ti, reinterpret_cast<HWND>(1), CRect(1, 2, 3, 4), 7, L"tip");
  EXPECT_EQ(ti.hwnd, reinterpret_cast<HWND>(1));
  EXPECT_EQ(ti.uId, 7u);
  EXPECT_TRUE(::EqualRect(&ti.rect, CRect(1, 2, 3, 4)));
  ASSERT_NE(ti.lpszText, nullptr);
  EXPECT_STREQ(ti.lpszText, L"tip");
  // The helper stored an allocated copy of the text, so whoever receives the tool info has to free
  // it.
  CXTPToolTipContext::FreeToolText(ti.lpszText);

  TOOLINFO_EXTRA extra{};
  // A made-up address: the helpers may store this pointer but must not use what it points to.
  CXTPImageManager* pImages = reinterpret_cast<CXTPImageManager*>(0x1234);
  ti.lParam = reinterpret_cast<LPARAM>(&extra);
  CXTPToolTipContext::SetToolInfoExtended(&ti, L"Title", L"Text", pImages);  // 40 bytes: nothing
  EXPECT_EQ(extra.pImageManager, nullptr);
  ti.cbSize = XTP_TOOLINFO_EXTENDED_SIZE;
  // Title and description are taken only as a pair: with one of them empty neither is stored,
  // while the image manager still is.
  CXTPToolTipContext::SetToolInfoExtended(&ti, L"Title", L"", pImages);  // one empty text
  EXPECT_EQ(extra.lpszTitle, nullptr);
  EXPECT_EQ(extra.lpszDescription, nullptr);
  EXPECT_EQ(extra.pImageManager, pImages);
  // Both texts are there now, so both are copied; the null manager replaces the one stored before.
  CXTPToolTipContext::FillInToolInfo(&ti, L"Title", L"Text", nullptr);
  EXPECT_STREQ(extra.lpszTitle, L"Title");
  EXPECT_STREQ(extra.lpszDescription, L"Text");
  EXPECT_EQ(extra.pImageManager, nullptr);
  CXTPToolTipContext::FreeToolText(extra.lpszTitle);
  CXTPToolTipContext::FreeToolText(extra.lpszDescription);
  ti.lParam = 0;
  CXTPToolTipContext::SetToolInfoExtended(&ti, L"Title", L"Text", pImages);  // no block: nothing
}

TEST(XTPToolTipContext, StripEllipsisCutsOnlyATrailingEllipsisOfALongerText) {
  // An ellipsis is cut only if something is left before it: "..." stays whole, while "...." loses
  // its last three characters and keeps one full stop.
  struct {
    const wchar_t* text;
    const wchar_t* expected;
  } cases[] = {{L"Open...", L"Open"}, {L"a...", L"a"}, {L"...", L"..."}, {L"..", L".."},
               {L"Open..", L"Open.."}, {L"Wait... now", L"Wait... now"}, {L"....", L"."},
               {L"", L""}};
  for (const auto& c : cases) {
    // Stripping writes into the text itself, so it needs an allocated copy; a string literal must
    // not be modified.
    LPWSTR lpsz = CXTPToolTipContext::AllocToolText(c.text);
    CXTPToolTipContext::StripEllipsis(lpsz);
    EXPECT_STREQ(lpsz, c.expected);
    CXTPToolTipContext::FreeToolText(lpsz);
  }
  // Neither value points at a text, so both must be recognised before any character is read.
  CXTPToolTipContext::StripEllipsis(nullptr);
  CXTPToolTipContext::StripEllipsis(LPSTR_TEXTCALLBACKW);
}

TEST(XTPToolTipContext, CancelToolTipsWithoutAWindowDoesNothing) {
  CXTPToolTipContext context;
  context.CancelToolTips();
  context.DeactivateToolTip();
  EXPECT_EQ(context.GetToolTip(), nullptr);
  // Reference counted: the last release deletes it.
  auto* pShared = new CXTPToolTipContext;
  pShared->InternalAddRef();
  // The count starts at 1 and the added reference makes it 2; InternalRelease returns what is
  // left, 1. The next call deletes the object, so its result is not read.
  EXPECT_EQ(pShared->InternalRelease(), 1u);
  pShared->InternalRelease();
}

// Tool texts, titles and descriptions are the host's: any of them goes
// through the filter's stripping and into the window unharmed.
class FuzzContext : public CXTPToolTipContext {
 public:
  INT_PTR OnToolHitTest(CWnd* pWnd, CPoint, TOOLINFO* pToolInfo) override {
    // The extended part is always filled in, unlike in TestContext, so titles and descriptions go
    // through the filter with every message.
    SetToolInfo(pToolInfo, pWnd->GetSafeHwnd(), CRect(0, 0, 50, 20), m_nId, m_pText);
    SetToolInfoExtended(pToolInfo, m_pTitle, m_pDescription, nullptr);
    return static_cast<INT_PTR>(m_nId);
  }
  UINT_PTR m_nId = 1;
  LPCWSTR m_pText = nullptr;
  LPCWSTR m_pTitle = nullptr;
  LPCWSTR m_pDescription = nullptr;
};

TEST(XTPToolTipContextFuzz, AnyHostTextPassesTheFilter) {
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"host", WS_OVERLAPPEDWINDOW, 0, 0, 200,
                            100, nullptr, nullptr));
  FuzzContext context;
  context.m_pfnIsTopLevelActive = TestTopLevelActive;
  context.m_pfnGetKeyState = TestKeyState;
  context.SetStyle(CXTPToolTipContext::xtpToolTipFlat);
  // Without this bit the context does the prefix stripping itself, which is the code the random
  // ampersands are meant for; titles are turned on for the same reason.
  context.SetToolTipStyle(context.GetToolTipStyle() & ~TTS_NOPREFIX);
  context.m_bShowTitleAndDescription = TRUE;
  zel::testing::FuzzOptions options;
  options.count = 4000;
  // Full stops, ampersands and blanks are favoured, as stripping depends on them.
  options.grammar.delimiters = L"&. ";
  options.grammar.words = {L"...", L"&&", L"&", L"\t", L"\r\n"};
  int n = 0;
  zel::testing::FuzzText(
      {L"&Open...", L"Save && Exit", L"...", L"A&&&B&"},
      [&](const std::wstring& text) -> std::string {
        ++n;
        // Alternates between 2 and 1, so each message brings a new tool: the text is registered
        // anew and the previous tool has to be removed.
        context.m_nId = 1 + n % 2;
        context.m_pText = text.c_str();
        context.m_pTitle = text.c_str();
        // With the same string for both, the title is dropped as a repetition. Every third text
        // gets "other" as its description, which usually differs and so takes the path with a
        // title.
        context.m_pDescription = (n % 3) ? text.c_str() : L"other";
        MSG msg{};
        msg.hwnd = host.GetSafeHwnd();
        msg.message = WM_MOUSEMOVE;
        context.FilterToolTipMessage(&host, &msg);
        auto* pTip = dynamic_cast<CXTPToolTipContextToolTip*>(context.GetToolTip());
        if (!pTip) return "no window";
        // The old tool is removed after the new one has been added, so a count of 2 would mean
        // that the removal was missed.
        if (pTip->GetToolCount() != 1) return "not one tool registered";
        // The tip shows the text or, beside a title, the description.
        const int nLongest = std::max(static_cast<int>(text.size()), 5);
        if (pTip->GetTool(0)->strText.GetLength() > nLongest) return "the text grew";
        return std::string();
      },
      options);
  host.DestroyWindow();
}

}  // namespace
