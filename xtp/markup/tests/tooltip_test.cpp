// Markup tooltips: the context's tooltip context and its hit test on the
// mouse-over chain, the relay of the host's mouse messages, and the Markup
// tip window's measuring and drawing with its plain-text fallback.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "xtp/common/XTPToolTipContext.h"
#include "xtp/common/XTPToolTipContextToolTip.h"
#include "xtp/common/XTPToolTipStyles.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/markup/XTPMarkupHyperlink.h"
#include "xtp/markup/XTPMarkupInputElement.h"
#include "xtp/markup/XTPMarkupObject.h"
#include "xtp/markup/XTPMarkupToolTip.h"
#include "xtp/markup/XTPMarkupTooltipContext.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/markup/tests/MarkupTextTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::testing::DibTarget;
using TOOLITEM = CXTPToolTipContextToolTip::TOOLITEM;

// Stands in for the check for an active top-level window. The host window is created without
// WS_VISIBLE, so the real state of the desktop must not decide whether a tip appears.
BOOL TipTestAlwaysActive(HWND) { return TRUE; }
// Zero means that the key or button is up, so a button really held down during the run has no
// effect.
SHORT WINAPI TipTestNoButtons(int) { return 0; }

// The innermost Hyperlink of the element and its logical parents.
CXTPMarkupInputElement* EnclosingHyperlink(CXTPMarkupObject* pObject) {
  // The walk starts at the object itself, so a Hyperlink passed in is its own answer. A null start
  // gives null.
  for (; pObject; pObject = pObject->GetLogicalParent())
    if (CXTPMarkupHyperlink* p = MarkupDynamicCast<CXTPMarkupHyperlink>(pObject)) return p;
  return nullptr;
}

// A host window, a context on it with the pinned font, and a tree rendered
// at kPlace.
class MarkupToolTips : public MarkupTextTest {
 protected:
  // The place lies away from the origin, so a tool rectangle reported without the offset would not
  // compare equal to it.
  static constexpr RECT kPlace = {20, 10, 220, 60};

  void SetUp() override {
    // The base goes first because the lines below use m_pContext.
    MarkupTextTest::SetUp();
    XTPMarkupInstallToolTipCreator();
    m_hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 100, nullptr, nullptr,
                               ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_hWnd, nullptr);
    // The context relays mouse messages to its tips only with a host window, and the same handle
    // comes back as the tool's hwnd.
    m_pContext->m_hContextWnd = m_hWnd;
    CXTPToolTipContext* pTips = m_pContext->GetToolTipContext();
    // Both hooks must be set before the first mouse message is sent, since that message may
    // already make a tip.
    pTips->m_pfnIsTopLevelActive = TipTestAlwaysActive;
    pTips->m_pfnGetKeyState = TipTestNoButtons;
  }
  void TearDown() override {
    // The tree goes while its context still stands, before the base fixture is torn down.
    XTPMarkupRelease(m_pRoot);
    // Cleared before the window is destroyed, so that the context is not left with a dead handle.
    m_pContext->m_hContextWnd = nullptr;
    ::DestroyWindow(m_hWnd);
    MarkupTextTest::TearDown();
  }
  // Replaces the current tree and renders the new one once into a bitmap that is then thrown away.
  // The rendering matters for its layout: it places the tree at kPlace, where the points made by
  // OnLine will find it.
  void Show(const std::wstring& text) {
    XTPMarkupRelease(m_pRoot);
    m_pRoot = XTPMarkupParse(m_pContext, text.c_str());
    ASSERT_NE(m_pRoot, nullptr);
    DibTarget target(300, 100);
    XTPMarkupRender(m_pRoot, target.dc(), &kPlace);
  }
  // Passes a message to the context as the host's window procedure would and returns whether it
  // was handled. The message's own result is dropped.
  BOOL Send(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = 0;
    return m_pContext->OnWndMsg(m_pRoot, message, wParam, lParam, &lResult);
  }
  // A point on the first line, x pixels into the block.
  static LPARAM OnLine(int x) { return MAKELPARAM(kPlace.left + x, kPlace.top + 3); }

  HWND m_hWnd = nullptr;
  CXTPMarkupUIElement* m_pRoot = nullptr;
};

TEST_F(MarkupToolTips, TheContextsTipsAreMarkupTipsOfThatContext) {
  // The cast proves the class of the tooltip context and gives access to GetMarkupContext.
  auto* pTips = dynamic_cast<CXTPMarkupContext::CTooltipContext*>(m_pContext->GetToolTipContext());
  ASSERT_NE(pTips, nullptr);
  EXPECT_EQ(pTips->GetStyle(), CXTPToolTipContext::xtpToolTipMarkup);
  EXPECT_EQ(pTips->GetMarkupContext(), m_pContext);
  // The Markup style takes no style bits of its own (no rounded corners).
  EXPECT_EQ(pTips->GetToolTipStyle() &
                (CXTPToolTipContext::tipStyleRounded | CXTPToolTipContext::tipStyleLightFrame |
                 CXTPToolTipContext::tipStyleNoShadow),
            0u);
}

TEST_F(MarkupToolTips, TheInnermostTextToolTipOfTheMouseOverChainIsTheTool) {
  // The width of the whole line, so nAB - 1 falls on its last pixel column, in the b outside the
  // link, while x = 1 falls in the a.
  const int nAB = Extent(L"a b").cx;
  struct {
    const wchar_t* text;
    int x;               // on the first line
    const wchar_t* tip;  // null: no tool
    // Rows that leave this out get false from aggregate initialisation.
    bool hyperlinkIsTool;
  } cases[] = {
      {L"<TextBlock><Hyperlink ToolTip='link'>a</Hyperlink> b</TextBlock>", 1, L"link", true},
      {L"<TextBlock><Hyperlink ToolTip='link'>a</Hyperlink> b</TextBlock>", nAB - 1, nullptr},
      {L"<TextBlock ToolTip='block'><Hyperlink ToolTip='link'>a</Hyperlink> b</TextBlock>", 1,
       L"link", true},
      {L"<TextBlock ToolTip='block'><Hyperlink ToolTip='link'>a</Hyperlink> b</TextBlock>", nAB - 1,
       L"block"},
      {L"<TextBlock ToolTip='block'><Hyperlink>a</Hyperlink> b</TextBlock>", 1, L"block"},
      // An element as ToolTip is no text: the next one out is taken.
      {L"<TextBlock ToolTip='outer'><Span><Span.ToolTip><Run>inner</Run></Span.ToolTip>a b"
       L"</Span></TextBlock>",
       1, L"outer"},
      {L"<TextBlock>a b</TextBlock>", 1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << std::string(c.text, c.text + wcslen(c.text)) << " x " << c.x);
    Show(c.text);
    // The move sets the mouse-over element, which the hit test below depends on, so it has to come
    // first.
    Send(WM_MOUSEMOVE, 0, OnLine(c.x));
    ASSERT_NE(m_pContext->GetMouseOverElement(), nullptr);
    TOOLINFOW ti{};
    ti.cbSize = XTP_TOOLINFO_SIZE;
    // The point lies far outside the block and a tool is still found: the answer comes from the
    // mouse-over chain and not from the coordinates.
    const INT_PTR nHit = m_pContext->OnToolHitTest(nullptr, CPoint(-100, -100), &ti);
    if (!c.tip) {
      EXPECT_EQ(nHit, -1);
      // The structure was zeroed, so a null text shows that the failed hit test left it alone.
      EXPECT_EQ(ti.lpszText, nullptr);
      continue;
    }
    ASSERT_NE(nHit, -1);
    ASSERT_NE(ti.lpszText, nullptr);
    EXPECT_STREQ(ti.lpszText, c.tip);
    // The tool's id is also the return value. For a link it is the address of the element that
    // carries the tip, as checked below.
    EXPECT_EQ(static_cast<INT_PTR>(ti.uId), nHit);
    EXPECT_EQ(ti.hwnd, m_hWnd);
    if (c.hyperlinkIsTool) {
      // The mouse-over element may lie inside the link, so the expected tool is found by climbing
      // from it to the Hyperlink.
      EXPECT_EQ(nHit, reinterpret_cast<INT_PTR>(EnclosingHyperlink(m_pContext->GetMouseOverElement())));
    }
    // A text element's tip covers its whole text block: here the root,
    // placed where it was rendered.
    if (MarkupDynamicCast<CXTPMarkupTextBlock>(m_pRoot)) {
      EXPECT_EQ(CRect(ti.rect), CRect(kPlace));
    }
    // The hit test hands the text over to its caller, who must free it with this function. Rows
    // without a tool have no text to free.
    CXTPToolTipContext::FreeToolText(ti.lpszText);
  }
}

TEST_F(MarkupToolTips, AnElementToolTipIsSkipped) {
  Show(L"<TextBlock><Span><Span.ToolTip><Run>inner</Run></Span.ToolTip>a</Span></TextBlock>");
  Send(WM_MOUSEMOVE, 0, OnLine(1));
  CXTPMarkupInputElement* pOver = m_pContext->GetMouseOverElement();
  ASSERT_NE(pOver, nullptr);
  // Proves first that an element tip really lies on the chain. Without this check the -1 below
  // could also mean that the markup had set no tip.
  bool bElementTip = false;
  for (CXTPMarkupObject* p = pOver; p; p = p->GetLogicalParent()) {
    CXTPMarkupObject* pTip = p->GetValue(CXTPMarkupInputElement::m_pToolTipProperty);
    // A tip counts as text only if its value is a CXTPMarkupString, so the Run found here is an
    // element tip.
    if (pTip && !MarkupDynamicCast<CXTPMarkupString>(pTip)) bElementTip = true;
  }
  ASSERT_TRUE(bElementTip);
  TOOLINFOW ti{};
  ti.cbSize = XTP_TOOLINFO_SIZE;
  EXPECT_EQ(m_pContext->OnToolHitTest(nullptr, CPoint(), &ti), -1);
  EXPECT_EQ(ti.lpszText, nullptr);
}

TEST_F(MarkupToolTips, ShortToolInfosAreNotFilledButTheToolIsAnswered) {
  Show(L"<TextBlock><Hyperlink ToolTip='link'>a</Hyperlink></TextBlock>");
  Send(WM_MOUSEMOVE, 0, OnLine(1));
  TOOLINFOW ti{};
  // Four bytes short of the size needed for filling. The id is still returned, but the text and
  // window stay as zeroed, which also means there is nothing to free.
  ti.cbSize = XTP_TOOLINFO_SIZE - 4;
  const INT_PTR nHit = m_pContext->OnToolHitTest(nullptr, CPoint(), &ti);
  EXPECT_EQ(nHit, reinterpret_cast<INT_PTR>(EnclosingHyperlink(m_pContext->GetMouseOverElement())));
  EXPECT_EQ(ti.lpszText, nullptr);
  EXPECT_EQ(ti.hwnd, nullptr);
  // Nothing under the pointer: no tool.
  Send(WM_MOUSELEAVE, 0, 0);
  // The full size is put back so that the -1 can only come from the missing mouse-over element.
  ti.cbSize = XTP_TOOLINFO_SIZE;
  EXPECT_EQ(m_pContext->OnToolHitTest(nullptr, CPoint(), &ti), -1);
}

// The entities in the attribute are decoded by the parser, so the tool's text is itself markup,
// ready for the tip window to parse.
TEST_F(MarkupToolTips, MouseMovesReachTheTipsWhichRegisterTheElementsTool) {
  Show(
      L"<TextBlock><Hyperlink ToolTip='&lt;Bold&gt;link&lt;/Bold&gt;'>a</Hyperlink> b</TextBlock>");
  CXTPToolTipContext* pTips = m_pContext->GetToolTipContext();
  // Without a root nothing is relayed.
  LRESULT lResult = 0;
  EXPECT_FALSE(m_pContext->OnWndMsg(nullptr, WM_MOUSEMOVE, 0, OnLine(1), &lResult));
  // No tip window exists yet. It is made when the first message is relayed, so its absence shows
  // that the call without a root went no further.
  EXPECT_EQ(pTips->GetToolTip(), nullptr);

  // The tips see the move, but the context does not claim it, so FALSE comes back and the host
  // goes on handling the message.
  EXPECT_FALSE(Send(WM_MOUSEMOVE, 0, OnLine(1)));
  auto* pWindow = dynamic_cast<CXTPToolTipContext::CMarkupToolTip*>(pTips->GetToolTip());
  ASSERT_NE(pWindow, nullptr);
  ASSERT_EQ(pWindow->GetToolCount(), 1);
  // The pointer is used only up to the next move, which takes this tool out of the window.
  TOOLITEM* pTool = pWindow->GetTool(0);
  EXPECT_EQ(pTool->hwnd, m_hWnd);
  EXPECT_EQ(pTool->uId,
            reinterpret_cast<UINT_PTR>(EnclosingHyperlink(m_pContext->GetMouseOverElement())));
  EXPECT_EQ(std::wstring(pTool->strText), L"<Bold>link</Bold>");
  // The tool covers the whole text block and not just the link's letters, so the pointer can leave
  // the link while still inside the rectangle.
  EXPECT_EQ(CRect(pTool->rect), CRect(kPlace));

  // Over text without a tip the tool goes.
  Send(WM_MOUSEMOVE, 0, OnLine(Extent(L"a b").cx - 1));
  // The window itself stays and just loses its tool, so pWindow can still be asked.
  EXPECT_EQ(pWindow->GetToolCount(), 0);
}

TEST_F(MarkupToolTips, AContextWithoutAHostRelaysNothing) {
  Show(L"<TextBlock ToolTip='t'>a</TextBlock>");
  // The block has a tip that would otherwise be shown, so the missing host window is the one
  // reason for silence. TearDown destroys the window through m_hWnd and does not need this handle.
  m_pContext->m_hContextWnd = nullptr;
  EXPECT_FALSE(Send(WM_MOUSEMOVE, 0, OnLine(1)));
  EXPECT_EQ(m_pContext->GetToolTipContext()->GetToolTip(), nullptr);
}

// The Markup tip window of a plain tooltip context.
class MarkupTipWindow : public MarkupTextTest {
 protected:
  void SetUp() override {
    MarkupTextTest::SetUp();
    XTPMarkupInstallToolTipCreator();
    m_hOwner = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 100, nullptr, nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_hOwner, nullptr);
    // The context's own font is deleted first because an MFC font object must be empty before it
    // can take a new handle. The pinned font makes the sizes comparable with those measured
    // through m_pContext.
    m_tips.m_fnt.DeleteObject();
    LOGFONTW lf = PinnedFont();
    m_tips.m_fnt.CreateFontIndirect(&lf);
    m_tips.m_clrText = RGB(0, 0, 0);
    // Four different margins, so that a mixed-up side changes the expected size or position.
    m_tips.m_rcMargin = CRect(1, 2, 3, 4);
    m_tips.m_nMaxTipWidth = 120;
  }
  void TearDown() override {
    // Both tips go before their owner. Windows destroys owned windows together with the owner,
    // which would pull the handles out from under the two objects.
    m_pMarkup.reset();
    m_pPlain.reset();
    ::DestroyWindow(m_hOwner);
    MarkupTextTest::TearDown();
  }
  // A created window of the style holding one tool of the text.
  CXTPToolTipContextToolTip* MakeTip(CXTPToolTipContext::TipStyle style, LPCWSTR lpszText) {
    // The style decides which class CreateToolTip makes and which bits GetToolTipStyle returns, so
    // it has to be set before both calls.
    m_tips.SetStyle(style);
    // The caller owns the window object returned here; MakeBoth puts it into a unique_ptr.
    auto* pTip = dynamic_cast<CXTPToolTipContextToolTip*>(m_tips.CreateToolTip(nullptr));
    if (!pTip) return nullptr;
    pTip->Create(CWnd::FromHandle(m_hOwner), m_tips.GetToolTipStyle() | TTS_ALWAYSTIP);
    TOOLINFOW ti{};
    ti.cbSize = XTP_TOOLINFO_SIZE;
    // The tool belongs to the tip window itself and gets an arbitrary id. Its rectangle stays
    // empty, since the tests ask for sizes and drawing directly and do not hover over it.
    ti.hwnd = pTip->GetSafeHwnd();
    ti.uId = 1;
    // The structure's field is not const, although adding a tool only reads the text.
    ti.lpszText = const_cast<LPWSTR>(lpszText);
    pTip->SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    return pTip;
  }
  // Makes a plain and a Markup window with the same text from one context, so font, margins and
  // maximum width agree. The Markup style is set last and stays set on m_tips.
  void MakeBoth(LPCWSTR lpszText) {
    m_pPlain.reset(MakeTip(CXTPToolTipContext::xtpToolTipFlat, lpszText));
    m_pMarkup.reset(dynamic_cast<CXTPToolTipContext::CMarkupToolTip*>(
        MakeTip(CXTPToolTipContext::xtpToolTipMarkup, lpszText)));
    ASSERT_NE(m_pPlain, nullptr);
    ASSERT_NE(m_pMarkup, nullptr);
  }
  // Prepares the device context with the tip's font, black text and a transparent background, then
  // draws the first tool over the whole bitmap. The margins are therefore left to DrawEntry.
  static void DrawContent(CXTPToolTipContextToolTip* pTip, DibTarget& t) {
    t.Fill(0xFFFFFFFF);
    ::SetBkMode(t.dc(), TRANSPARENT);
    ::SetTextColor(t.dc(), RGB(0, 0, 0));
    CDC* pDC = CDC::FromHandle(t.dc());
    CFont* pOld = pDC->SelectObject(pTip->GetContext()->GetFont());
    pTip->DrawEntry(pDC, pTip->GetTool(0), CRect(0, 0, t.width(), t.height()));
    // The context's font must be out of the device context before the bitmap goes or the font is
    // deleted.
    pDC->SelectObject(pOld);
  }
  // Walks over the size of a alone, so both bitmaps must be equally large. The callers make them
  // from one CSize.
  static bool SamePixels(const DibTarget& a, const DibTarget& b) {
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
  }

  HWND m_hOwner = nullptr;
  // Declared before the two windows, so it is destroyed after them; they point back to it as their
  // context.
  CXTPToolTipContext m_tips;
  std::unique_ptr<CXTPToolTipContextToolTip> m_pPlain;
  std::unique_ptr<CXTPToolTipContext::CMarkupToolTip> m_pMarkup;
};

TEST_F(MarkupTipWindow, TheMarkupStyleMakesTheMarkupWindowOnTheOfficeBackground) {
  m_tips.SetStyle(CXTPToolTipContext::xtpToolTipMarkup);
  // CreateToolTip gives an object the caller must delete, here through the base class. No window
  // handle is created in this test.
  std::unique_ptr<CWnd> pWnd(m_tips.CreateToolTip(nullptr));
  auto* pMarkup = dynamic_cast<CXTPToolTipContext::CMarkupToolTip*>(pWnd.get());
  ASSERT_NE(pMarkup, nullptr);
  EXPECT_NE(dynamic_cast<CXTPToolTipContext::COfficeToolTip*>(pMarkup), nullptr);
  EXPECT_EQ(pMarkup->GetContext(), &m_tips);
  ASSERT_NE(pMarkup->GetMarkupContext(), nullptr);
  // The tip has a markup context of its own without a host window, so that context relays no mouse
  // messages to further tips.
  EXPECT_EQ(pMarkup->GetMarkupContext()->m_hContextWnd, nullptr);
}

TEST_F(MarkupTipWindow, MarkupIsMeasuredForTheMaximumWidthPlusTheMargins) {
  struct {
    const wchar_t* text;
  } cases[] = {
      {L"<TextBlock><Bold>Hello</Bold> world</TextBlock>"},
      {L"<TextBlock TextWrapping='Wrap'>many words that wrap over more than one line of the "
       L"tip</TextBlock>"},
      {L"<TextBlock Foreground='Red'>one<LineBreak/>two</TextBlock>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::string(c.text, c.text + wcslen(c.text)));
    MakeBoth(c.text);
    const CSize sz = m_pMarkup->CalcToolSize(m_pMarkup->GetTool(0));
    // A tree exists only when the text parsed, so this rules out the plain-text path before the
    // sizes are compared.
    ASSERT_NE(m_pMarkup->GetMarkupElement(), nullptr);
    // The same text in a context given the tip's font, measured by hand.
    CXTPMarkupUIElement* pExpected = XTPMarkupParse(m_pContext, c.text);
    ASSERT_NE(pExpected, nullptr);
    // Of the 120 pixels, the left and right margins take 1 + 3 and a border of 3 on both sides
    // takes 6, which leaves 110 for the text. INT_MAX leaves the height open.
    const CSize szExpected = XTPMarkupMeasure(pExpected, 120 - (1 + 3 + 6), INT_MAX);
    // The same amounts are added back. Text measured as 80 x 16 would give a tip of 90 x 28, as 2
    // + 4 + 6 = 12 is added to the height.
    EXPECT_EQ(sz, CSize(szExpected.cx + 1 + 3 + 6, szExpected.cy + 2 + 4 + 6));
    EXPECT_LE(sz.cx, 120);
    EXPECT_GT(szExpected.cy, 0);

    // Drawn inside the margins + 3, as rendering the tree there draws it.
    DibTarget actual(sz.cx, sz.cy), expected(sz.cx, sz.cy);
    DrawContent(m_pMarkup.get(), actual);
    expected.Fill(0xFFFFFFFF);
    // Left 4, top 5, and 6 and 7 off the right and bottom. What remains is exactly the measured
    // size of the text.
    const RECT rcContent = {1 + 3, 2 + 3, sz.cx - 3 - 3, sz.cy - 4 - 3};
    XTPMarkupRender(pExpected, expected.dc(), &rcContent);
    // Makes sure the expected picture is not blank, since two blank bitmaps would also compare
    // equal.
    EXPECT_LT(expected.CountColor(CRect(0, 0, sz.cx, sz.cy), RGB(255, 255, 255)), sz.cx * sz.cy);
    EXPECT_TRUE(SamePixels(actual, expected));
    XTPMarkupRelease(pExpected);
  }
}

TEST_F(MarkupTipWindow, TextThatIsNoMarkupIsMeasuredAndDrawnAsPlainText) {
  // Bare words, an element left open, an unknown element, and characters that have a meaning in
  // markup: four ways for parsing to give no tree.
  const wchar_t* cases[] = {L"Just words", L"<TextBlock>unclosed", L"<Unknown/>", L"a < b & c"};
  for (const wchar_t* text : cases) {
    SCOPED_TRACE(testing::Message() << std::string(text, text + wcslen(text)));
    MakeBoth(text);
    const CSize sz = m_pMarkup->CalcToolSize(m_pMarkup->GetTool(0));
    EXPECT_EQ(m_pMarkup->GetMarkupElement(), nullptr);
    // Equal sizes are also needed for the pixel comparison below, so a difference ends the test
    // here.
    ASSERT_EQ(sz, m_pPlain->CalcToolSize(m_pPlain->GetTool(0)));
    ASSERT_GT(sz.cx, 0);
    DibTarget actual(sz.cx, sz.cy), expected(sz.cx, sz.cy);
    DrawContent(m_pMarkup.get(), actual);
    DrawContent(m_pPlain.get(), expected);
    EXPECT_LT(expected.CountColor(CRect(0, 0, sz.cx, sz.cy), RGB(255, 255, 255)), sz.cx * sz.cy);
    EXPECT_TRUE(SamePixels(actual, expected));
  }
}

TEST_F(MarkupTipWindow, AnEmptyTextIsNoTip) {
  // The tool is still added and can be asked for. Only its size tells that there is nothing to
  // show.
  MakeBoth(L"");
  EXPECT_EQ(m_pMarkup->CalcToolSize(m_pMarkup->GetTool(0)), CSize(0, 0));
  EXPECT_EQ(m_pMarkup->GetMarkupElement(), nullptr);
}

TEST_F(MarkupTipWindow, EachMeasuringReplacesTheTreeAndTheWindowReleasesItsObjects) {
  // Counted before the windows are made, so the last check covers what the Markup window creates
  // for itself as well as its tree.
  const LONG nBefore = CXTPMarkupObject::GetLiveObjectCount();
  MakeBoth(L"<TextBlock><Italic>first</Italic></TextBlock>");
  m_pMarkup->CalcToolSize(m_pMarkup->GetTool(0));
  CXTPMarkupUIElement* pFirst = m_pMarkup->GetMarkupElement();
  ASSERT_NE(pFirst, nullptr);
  // The extra reference keeps the first tree alive through the second measuring. Otherwise the new
  // tree could land at the same address and the comparison of pointers would mean nothing.
  pFirst->AddRef();
  m_pMarkup->CalcToolSize(m_pMarkup->GetTool(0));
  EXPECT_NE(m_pMarkup->GetMarkupElement(), nullptr);
  EXPECT_NE(m_pMarkup->GetMarkupElement(), pFirst);
  pFirst->Release();
  const LONG nShown = CXTPMarkupObject::GetLiveObjectCount();
  // Shows that there were objects to release, so the equality after the reset is not trivial.
  EXPECT_GT(nShown, nBefore);
  m_pMarkup.reset();
  EXPECT_EQ(CXTPMarkupObject::GetLiveObjectCount(), nBefore);
}

// Tool texts come from the host: any of them is measured and drawn, as
// markup or as plain text, and its tree goes with the next tip.
TEST_F(MarkupTipWindow, AnyToolTextIsMeasuredAndDrawn) {
  // One empty tool serves the whole run; its text is then replaced in place for the inputs.
  MakeBoth(L"");
  zel::testing::FuzzOptions options;
  options.count = 3000;
  options.grammar.brackets = L"<>''{}";
  options.grammar.delimiters = L"<>/=' &;#{}\r\n";
  options.grammar.words = {L"TextBlock", L"Run",          L"Bold",         L"Hyperlink",
                           L"ToolTip",   L"Span",         L"LineBreak",    L"TextWrapping",
                           L"Wrap",      L"TextTrimming", L"WordEllipsis", L"</",
                           L"/>",        L"FontSize",     L"Text"};
  // The count of 3000 is a default that the environment may replace.
  options = zel::testing::FromEnvironment(options);
  DibTarget target(200, 120);
  TOOLITEM* pTool = m_pMarkup->GetTool(0);
  // Measures and draws the tip, then shows an empty one, which lets the
  // tree go.
  auto show = [&](const std::wstring& text) {
    // An empty result string means success, and other strings name the failure. The text is
    // written straight into the tool, without a message to the window.
    pTool->strText = text.c_str();
    const CSize sz = m_pMarkup->CalcToolSize(pTool);
    if (sz.cx < 0 || sz.cy < 0) return std::string("negative size");
    if (text.empty() && sz != CSize(0, 0)) return std::string("a tip for no text");
    target.Fill(0xFFFFFFFF);
    // The rectangle is cut to the bitmap, so a tip 260 wide is drawn into 200.
    m_pMarkup->DrawEntry(CDC::FromHandle(target.dc()), pTool,
                         CRect(0, 0, std::min<LONG>(sz.cx, 200), std::min<LONG>(sz.cy, 120)));
    pTool->strText.Empty();
    m_pMarkup->CalcToolSize(pTool);
    return std::string();
  };
  zel::testing::FuzzText(
      {L"<TextBlock TextWrapping='Wrap'><Bold>Save</Bold> the document to a file</TextBlock>",
       L"<TextBlock TextTrimming='WordEllipsis'>a<LineBreak/><Hyperlink>b</Hyperlink></TextBlock>",
       L"plain text tip"},
      [&](const std::wstring& text) {
        // Taken anew for this text, because shared values made for earlier texts stay in the
        // count.
        LONG nBefore = CXTPMarkupObject::GetLiveObjectCount();
        std::string reason = show(text);
        if (!reason.empty()) return reason;
        // A shared value made for the first time stays; a second showing
        // must leave the count as it found it.
        if (CXTPMarkupObject::GetLiveObjectCount() != nBefore) {
          // The first showing may have created shared values, so the count is taken again before
          // the second. Growth in that second round means objects that belong to the tip itself.
          nBefore = CXTPMarkupObject::GetLiveObjectCount();
          reason = show(text);
          if (!reason.empty()) return reason;
          if (CXTPMarkupObject::GetLiveObjectCount() != nBefore)
            return std::string("markup objects left behind");
        }
        return std::string();
      },
      options);
}

TEST_F(MarkupTipWindow, WithoutACreatorTheOfficeWindowStandsIn) {
  // The creator is one setting for the whole process, so it is saved here and put back as soon as
  // the window is made, before the checks. Tests that run later rely on it.
  CXTPToolTipContext::PFNCREATEMARKUPTOOLTIP pfn = CXTPToolTipContext::GetMarkupToolTipCreator();
  CXTPToolTipContext::SetMarkupToolTipCreator(nullptr);
  m_tips.SetStyle(CXTPToolTipContext::xtpToolTipMarkup);
  std::unique_ptr<CWnd> pWnd(m_tips.CreateToolTip(nullptr));
  CXTPToolTipContext::SetMarkupToolTipCreator(pfn);
  EXPECT_NE(dynamic_cast<CXTPToolTipContext::COfficeToolTip*>(pWnd.get()), nullptr);
  EXPECT_EQ(dynamic_cast<CXTPToolTipContext::CMarkupToolTip*>(pWnd.get()), nullptr);
}

}  // namespace
