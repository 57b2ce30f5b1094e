// Text elements: the fonts runs inherit, the hyperlink's look, cursor and
// click, decorations drawn in their owner's colour, embedded elements,
// the walk over spans, hit tests down to the run, and content errors.
#include <gtest/gtest.h>

#include <string>

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/markup/XTPMarkupEventArgs.h"
#include "xtp/markup/XTPMarkupHyperlink.h"
#include "xtp/markup/XTPMarkupInlineCollection.h"
#include "xtp/markup/XTPMarkupInlineUIContainer.h"
#include "xtp/markup/XTPMarkupRun.h"
#include "xtp/markup/XTPMarkupSpan.h"
#include "xtp/markup/XTPMarkupTransform.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/markup/tests/MarkupTestElements.h"
#include "xtp/markup/tests/MarkupTextTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

typedef CXTPMarkupTextBlock TB;
typedef MarkupTextTest MarkupInline;

// The first leaf of the block, as a run.
CXTPMarkupRun* FirstRun(TB* pBlock) {
  return MarkupDynamicCast<CXTPMarkupRun>(pBlock->GetInlines()->GetInline(0)->GetFirstLeaf());
}

TEST_F(MarkupInline, RunFontsFollowInheritedValues) {
  struct Case {
    const wchar_t* markup;
    LONG height;
    LONG weight;
    BYTE italic;
    const wchar_t* face;
  } cases[] = {
      {L"<TextBlock>a</TextBlock>", -13, FW_NORMAL, 0, L"Tahoma"},
      {L"<TextBlock FontSize='12pt'>a</TextBlock>", -16, FW_NORMAL, 0, L"Tahoma"},
      {L"<TextBlock><Bold>a</Bold></TextBlock>", -13, 700, 0, L"Tahoma"},
      {L"<TextBlock><Bold FontWeight='Normal'>a</Bold></TextBlock>", -13, 400, 0, L"Tahoma"},
      {L"<TextBlock><Italic><Bold>a</Bold></Italic></TextBlock>", -13, 700, 1, L"Tahoma"},
      {L"<TextBlock FontFamily='Courier New' FontSize='20'><Span FontStyle='Italic'>a</Span></TextBlock>",
       -20, FW_NORMAL, 1, L"Courier New"},
      {L"<TextBlock FontQuality='ClearType'>a</TextBlock>", -13, FW_NORMAL, 0, L"Tahoma"},
      // Longer faces keep 31 characters.
      {L"<TextBlock FontFamily='abcdefghijklmnopqrstuvwxyz0123456789'>a</TextBlock>", -13, FW_NORMAL,
       0, L"abcdefghijklmnopqrstuvwxyz01234"},
  };
  for (const Case& c : cases) {
    TB* pBlock = BuildBlock(c.markup);
    ASSERT_NE(pBlock, nullptr) << c.markup;
    LOGFONTW lf;
    FirstRun(pBlock)->GetLogFont(&lf, nullptr);
    EXPECT_EQ(lf.lfHeight, c.height) << c.markup;
    EXPECT_EQ(lf.lfWeight, c.weight) << c.markup;
    EXPECT_EQ(lf.lfItalic, c.italic) << c.markup;
    EXPECT_STREQ(lf.lfFaceName, c.face) << c.markup;
    // Quality counts from Windows XP on (this system reports a later one).
    EXPECT_EQ(lf.lfQuality, wcsstr(c.markup, L"ClearType") ? CLEARTYPE_QUALITY : PinnedFont().lfQuality)
        << c.markup;
    pBlock->Release();
  }
}

TEST_F(MarkupInline, RotationTurnsTheGlyphsOnly) {
  TB* pBlock = BuildBlock(
      L"<TextBlock><TextBlock.RenderTransform><RotateTransform Angle='90'/></TextBlock.RenderTransform>"
      L"a</TextBlock>");
  ASSERT_NE(pBlock, nullptr);
  CXTPMarkupRenderTransform* pTransform =
      MarkupDynamicCast<CXTPMarkupRenderTransform>(pBlock->GetValue(TB::m_pRenderTransformProperty));
  ASSERT_NE(pTransform, nullptr);
  LOGFONTW lf;
  FirstRun(pBlock)->GetLogFont(&lf, pTransform);
  EXPECT_EQ(lf.lfEscapement, 2700);
  EXPECT_EQ(lf.lfOrientation, 2700);
  FirstRun(pBlock)->GetLogFont(&lf, nullptr);
  EXPECT_EQ(lf.lfEscapement, 0);
  pBlock->Release();
}

TEST_F(MarkupInline, HyperlinkIsBlueRedUnderThePointerAndShowsTheHand) {
  TB* pBlock = BuildBlock(L"<TextBlock><Hyperlink>link</Hyperlink> <Hyperlink Foreground='Lime'>"
                          L"own</Hyperlink></TextBlock>");
  ASSERT_NE(pBlock, nullptr);
  CXTPMarkupHyperlink* pLink = MarkupDynamicCast<CXTPMarkupHyperlink>(pBlock->GetInlines()->GetInline(0));
  CXTPMarkupHyperlink* pOwn = MarkupDynamicCast<CXTPMarkupHyperlink>(pBlock->GetInlines()->GetInline(2));
  ASSERT_TRUE(pLink && pOwn);
  CXTPMarkupRun* pRun = FirstRun(pBlock);
  ASSERT_NE(pRun->GetForeground(), nullptr);
  EXPECT_EQ(pRun->GetForeground()->GetColor(), RGB(0, 0, 255));
  pLink->SetValue(CXTPMarkupInputElement::m_pIsMouseOverProperty, CXTPMarkupBool::CreateValue(TRUE));
  EXPECT_EQ(pRun->GetForeground()->GetColor(), RGB(255, 0, 0));
  pLink->SetValue(CXTPMarkupInputElement::m_pIsMouseOverProperty, nullptr);
  EXPECT_EQ(pRun->GetForeground()->GetColor(), RGB(0, 0, 255));

  CXTPMarkupQueryCursorEventArgs* pArgs = new CXTPMarkupQueryCursorEventArgs();
  pLink->OnQueryCursor(pArgs);
  EXPECT_TRUE(pArgs->IsHandled());
  EXPECT_EQ(pArgs->m_hCursor, ::LoadCursorW(nullptr, IDC_HAND));
  pArgs->Release();

  // A Foreground written on the link wins over both of its style's colours.
  CXTPMarkupRun* pOwnRun = MarkupDynamicCast<CXTPMarkupRun>(pOwn->GetFirstLeaf());
  EXPECT_EQ(pOwnRun->GetForeground()->GetColor(), RGB(0, 255, 0));
  pOwn->SetValue(CXTPMarkupInputElement::m_pIsMouseOverProperty, CXTPMarkupBool::CreateValue(TRUE));
  EXPECT_EQ(pOwnRun->GetForeground()->GetColor(), RGB(0, 255, 0));
  pBlock->Release();
}

TEST_F(MarkupInline, HyperlinkClicksOnAReleaseAfterAPressWithoutCapture) {
  TB* pBlock = BuildBlock(L"<TextBlock><Hyperlink>link</Hyperlink></TextBlock>");
  ASSERT_NE(pBlock, nullptr);
  CXTPMarkupHyperlink* pLink = MarkupDynamicCast<CXTPMarkupHyperlink>(pBlock->GetInlines()->GetInline(0));
  InputLog().clear();
  pBlock->AddHandler(CXTPMarkupHyperlink::m_pClickEvent, new CTestDelegate(L"click", FALSE));
  auto Button = [&](bool bDown) {
    CXTPMarkupMouseButtonEventArgs* pArgs = new CXTPMarkupMouseButtonEventArgs(
        bDown ? CXTPMarkupInputElement::m_pMouseLeftButtonDownEvent
              : CXTPMarkupInputElement::m_pMouseLeftButtonUpEvent);
    if (bDown)
      pLink->OnMouseLeftButtonDown(pArgs);
    else
      pLink->OnMouseLeftButtonUp(pArgs);
    BOOL bHandled = pArgs->IsHandled();
    pArgs->Release();
    return bHandled;
  };
  EXPECT_FALSE(Button(false));  // no press yet
  EXPECT_TRUE(Button(true));
  EXPECT_FALSE(m_pContext->GetCaptureElement());
  EXPECT_TRUE(Button(false));
  EXPECT_FALSE(Button(false));
  // The click bubbles from the link to the block.
  EXPECT_EQ(InputLog(), std::vector<std::wstring>{L"click@TextBlock"});
  pBlock->Release();
}

// Through a host window and the relay, as a control hands its messages on.
TEST_F(MarkupInline, HyperlinkFollowsTheRelayedMouse) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"MarkupInlineHost";
  ::RegisterClassW(&wc);
  HWND hWnd = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 300, 50, nullptr, nullptr,
                                wc.hInstance, nullptr);
  ASSERT_NE(hWnd, nullptr);
  m_pContext->m_hContextWnd = hWnd;
  CXTPMarkupUIElement* pRoot = XTPMarkupParse(m_pContext, L"<TextBlock>see <Hyperlink>link</Hyperlink></TextBlock>");
  ASSERT_NE(pRoot, nullptr);
  TB* pBlock = static_cast<TB*>(pRoot);
  LayOut(pBlock, 300, 50);
  std::vector<TB::PieceInfo> pieces = pBlock->GetLinePieces(0);
  ASSERT_EQ(pieces.size(), 2u);
  CXTPMarkupRun* pLinkRun = MarkupDynamicCast<CXTPMarkupRun>(pieces[1].pInline);
  ASSERT_NE(pLinkRun, nullptr);
  InputLog().clear();
  pBlock->AddHandler(CXTPMarkupHyperlink::m_pClickEvent, new CTestDelegate(L"click", TRUE));
  CPoint ptLink = pieces[1].rc.CenterPoint(), ptText = pieces[0].rc.CenterPoint();
  LRESULT lResult = 0;
  XTPMarkupRelayMessage(pRoot, WM_MOUSEMOVE, 0, MAKELPARAM(ptLink.x, ptLink.y), &lResult);
  EXPECT_EQ(m_pContext->GetMouseOverElement(), pLinkRun);
  EXPECT_EQ(pLinkRun->GetForeground()->GetColor(), RGB(255, 0, 0));
  lResult = 0;
  EXPECT_TRUE(XTPMarkupRelayMessage(pRoot, WM_SETCURSOR, 0, 0, &lResult));
  EXPECT_EQ(lResult, 1);
  EXPECT_TRUE(XTPMarkupRelayMessage(pRoot, WM_LBUTTONDOWN, 0, MAKELPARAM(ptLink.x, ptLink.y), &lResult));
  EXPECT_TRUE(XTPMarkupRelayMessage(pRoot, WM_LBUTTONUP, 0, MAKELPARAM(ptLink.x, ptLink.y), &lResult));
  EXPECT_EQ(InputLog(), std::vector<std::wstring>{L"click@TextBlock"});
  XTPMarkupRelayMessage(pRoot, WM_MOUSEMOVE, 0, MAKELPARAM(ptText.x, ptText.y), &lResult);
  EXPECT_EQ(pLinkRun->GetForeground()->GetColor(), RGB(0, 0, 255));
  EXPECT_FALSE(XTPMarkupRelayMessage(pRoot, WM_SETCURSOR, 0, 0, &lResult));
  XTPMarkupRelease(pRoot);
  m_pContext->m_hContextWnd = nullptr;
  ::DestroyWindow(hWnd);
}

TEST_F(MarkupInline, UnderlineTakesTheColourOfTheElementThatSetIt) {
  TB* pBlock = BuildBlock(L"<TextBlock><Hyperlink><Underline><Run Foreground='Lime'>WWWW</Run>"
                          L"</Underline></Hyperlink></TextBlock>");
  ASSERT_NE(pBlock, nullptr);
  zel::testing::DibTarget target(120, 40);
  target.Fill(0xFFFFFFFF);
  CXTPMarkupDrawingContext dc(m_pContext, target.dc());
  pBlock->Measure(&dc, CSize(120, 40));
  pBlock->Arrange(CRect(0, 0, 120, 40));
  pBlock->Render(&dc);
  std::vector<TB::PieceInfo> pieces = pBlock->GetLinePieces(0);
  ASSERT_EQ(pieces.size(), 1u);
  CRect rc = pieces[0].rc;
  // Green text, one blue underline from the Underline's inherited colour.
  EXPECT_GT(target.CountColor(rc, RGB(0, 255, 0)), 0);
  int nBlueRows = 0;
  for (int y = 0; y < 40; ++y)
    if (target.CountColor(CRect(rc.left, y, rc.right, y + 1), RGB(0, 0, 255)) == rc.Width()) ++nBlueRows;
  EXPECT_GE(nBlueRows, 1);
  EXPECT_LE(nBlueRows, 2);
  pBlock->Release();
}

TEST_F(MarkupInline, EmbeddedElementsAndEmptySpansInTheWalk) {
  TB* pBlock = BuildBlock(L"<TextBlock>a<Span/><Span>b<TestElement/>c</Span>d</TextBlock>");
  ASSERT_NE(pBlock, nullptr);
  CXTPMarkupSpan* pSpan = MarkupDynamicCast<CXTPMarkupSpan>(pBlock->GetInlines()->GetInline(2));
  ASSERT_NE(pSpan, nullptr);
  CXTPMarkupInlineUIContainer* pContainer =
      MarkupDynamicCast<CXTPMarkupInlineUIContainer>(pSpan->GetInlines()->GetInline(1));
  ASSERT_NE(pContainer, nullptr);
  CTestElement* pElement = static_cast<CTestElement*>(pContainer->GetChild());
  pElement->m_szContent = CSize(9, 30);
  std::wstring walk;
  for (CXTPMarkupInline* p = pBlock->GetInlines()->GetInline(0)->GetFirstLeaf(); p; p = p->GetNextLeaf()) {
    if (CXTPMarkupRun* pRun = MarkupDynamicCast<CXTPMarkupRun>(p))
      walk += static_cast<LPCWSTR>(*pRun->GetText());
    else if (p == pContainer)
      walk += L"[e]";
    else
      walk += L"_";
  }
  EXPECT_EQ(walk, L"a_b[e]cd");
  LayOut(pBlock, 300);
  // The element is a word of its own size; the line is as high as it.
  EXPECT_EQ(pBlock->GetTextSize().cx, Extent(L"abcd").cx + 9);
  EXPECT_GE(pBlock->GetTextSize().cy, 30);
  EXPECT_EQ(pElement->GetFinalRect().Width(), 9);
  pBlock->Release();
}

TEST_F(MarkupInline, HitTestFindsTheRunUnderTheToolTipOfItsLink) {
  TB* pBlock = BuildBlock(L"<TextBlock><Hyperlink ToolTip='tip'>whole</Hyperlink></TextBlock>");
  ASSERT_NE(pBlock, nullptr);
  LayOut(pBlock, 300);
  std::vector<TB::PieceInfo> pieces = pBlock->GetLinePieces(0);
  ASSERT_EQ(pieces.size(), 1u);
  CXTPMarkupInputElement* pHit = pBlock->InputHitTest(pieces[0].rc.CenterPoint());
  ASSERT_EQ(pHit, pieces[0].pInline);
  // Up from the run the chain meets the link and its tip.
  CXTPMarkupObject* p = pHit;
  while (p && !MarkupDynamicCast<CXTPMarkupHyperlink>(p)) p = p->GetLogicalParent();
  ASSERT_NE(p, nullptr);
  CXTPMarkupString* pTip =
      MarkupDynamicCast<CXTPMarkupString>(p->GetValue(CXTPMarkupInputElement::m_pToolTipProperty));
  ASSERT_NE(pTip, nullptr);
  EXPECT_STREQ(*pTip, L"tip");
  // Beside the text: the block itself.
  EXPECT_EQ(pBlock->InputHitTest(CPoint(pieces[0].rc.right + 5, 2)), pBlock);
  pBlock->Release();
}

TEST_F(MarkupInline, ContentErrors) {
  struct Case {
    const wchar_t* markup;
    const wchar_t* error;
  } cases[] = {
      {L"<TextBlock><Run><Bold/></Run></TextBlock>",
       L"Cannot add content to an object of type 'CXTPMarkupRun'"},
      {L"<TextBlock><InlineUIContainer><Run/></InlineUIContainer></TextBlock>",
       L"'CXTPMarkupRun' object cannot be added to 'CXTPMarkupInlineUIContainer'. Object cannot be "
       L"converted to type 'CXTPMarkupUIElement'"},
      {L"<TextBlock><SolidColorBrush/></TextBlock>",
       L"'CXTPMarkupSolidColorBrush' object cannot be added to 'CXTPMarkupInlineCollection'. Object "
       L"cannot be converted to type 'CXTPMarkupInline'"},
      {L"<TextBlock TextWrapping='Sideways'/>", L"Cannot convert string in attribute 'TextWrapping'"},
  };
  for (const Case& c : cases) {
    CXTPMarkupUIElement* pRoot = Build(c.markup);
    EXPECT_EQ(pRoot, nullptr) << c.markup;
    if (pRoot) pRoot->Release();
    EXPECT_EQ(m_strError.rfind(c.error, 0), 0u)
        << std::string(m_strError.begin(), m_strError.end());
  }
}

}  // namespace
