// The entry functions: parse results, plain-text fallback drawn as
// DrawText draws it, markup centred at the top, the context font setter,
// release, relay without a context, and the Content converter.
#include <gtest/gtest.h>

#include <new>

#include "xtp/markup/XTPMarkupConverters.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/markup/XTPMarkupGdiPlusApi.h"
#include "xtp/markup/XTPMarkupInlineCollection.h"
#include "xtp/markup/XTPMarkupRun.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/markup/tests/MarkupTextTesting.h"
#include "zel/testing/DibTarget.h"

// An element whose layout fails the way a full heap or a bad index would.
class CThrowingElement : public CXTPMarkupFrameworkElement {
  DECLARE_MARKUPCLASS(CThrowingElement)

 public:
  // A framework exception is thrown as a pointer and std::bad_alloc as an object, so no one typed
  // handler catches both. The flag lets a test send each kind through the entry functions.
  CSize MeasureOverride(CXTPMarkupDrawingContext*, CSize) override {
    if (m_bFrameworkException) AfxThrowInvalidArgException();
    throw std::bad_alloc();
  }
  // Static because XTPMarkupDrawText builds its own element from the text, and a test never gets a
  // pointer to that one.
  static BOOL m_bFrameworkException;
};
BOOL CThrowingElement::m_bFrameworkException = FALSE;
IMPLEMENT_MARKUPCLASS(L"Thrower", CThrowingElement, CXTPMarkupFrameworkElement)
void CThrowingElement::RegisterMarkupClass() {}

namespace {

using zel::testing::DibTarget;
typedef MarkupTextTest MarkupEntry;

// The columns and rows that hold ink (anything not white).
CRect InkBounds(const DibTarget& target) {
  // Starts inside out, so the first ink pixel sets all four sides. A target with no ink gives back
  // this start value, (300,60,0,0) for a 300 x 60 one, not an empty rectangle at the origin.
  CRect rc(target.width(), target.height(), 0, 0);
  for (int y = 0; y < target.height(); ++y)
    for (int x = 0; x < target.width(); ++x)
      if (target.Pixel(x, y) != RGB(255, 255, 255)) {
        rc.left = std::min<LONG>(rc.left, x);
        rc.top = std::min<LONG>(rc.top, y);
        // Right and bottom are exclusive: a single ink pixel at (7,3) gives (7,3,8,4).
        rc.right = std::max<LONG>(rc.right, x + 1);
        rc.bottom = std::max<LONG>(rc.bottom, y + 1);
      }
  return rc;
}

// White is what InkBounds takes for no ink, and the transparent mode keeps the text background
// from painting over it. The font stays selected, so the caller must keep it alive while the
// target draws.
void PrepareTarget(DibTarget& target, HFONT hFont) {
  target.Fill(0xFFFFFFFF);
  ::SelectObject(target.dc(), hFont);
  ::SetBkMode(target.dc(), TRANSPARENT);
  ::SetTextColor(target.dc(), RGB(0, 0, 0));
}

TEST_F(MarkupEntry, ParseAnswersNullForNothingToBuild) {
  // Nothing to build covers empty text, text without a tag, an element left open, null text and a
  // null context. Each gives null and no exception.
  EXPECT_EQ(XTPMarkupParse(m_pContext, L""), nullptr);
  EXPECT_EQ(XTPMarkupParse(m_pContext, L"Hello"), nullptr);
  EXPECT_EQ(XTPMarkupParse(m_pContext, L"<TextBlock>"), nullptr);
  EXPECT_EQ(XTPMarkupParse(m_pContext, nullptr), nullptr);
  EXPECT_EQ(XTPMarkupParse(nullptr, L"<TextBlock/>"), nullptr);
  CXTPMarkupUIElement* pElement = XTPMarkupParse(m_pContext, L"<TextBlock>a</TextBlock>");
  ASSERT_NE(pElement, nullptr);
  EXPECT_EQ(pElement->GetMarkupContext(), m_pContext);
  XTPMarkupRelease(pElement);
  // The release function takes the pointer by reference and clears it, so the second call below
  // gets null and has to do nothing.
  EXPECT_EQ(pElement, nullptr);
  XTPMarkupRelease(pElement);
  EXPECT_EQ(XTPMarkupMeasure(nullptr, 10, 10), CSize(0, 0));
  LRESULT lResult = 0;
  EXPECT_FALSE(XTPMarkupRelayMessage(nullptr, WM_MOUSEMOVE, 0, 0, &lResult));
}

// The context's reference count, read without changing it.
DWORD ContextRefs(CXTPMarkupContext* pContext) {
  // AddRef returns the raised count, hence the minus one: with 3 references it returns 4, Release
  // goes back to 3, and 3 is the answer.
  const DWORD nCount = pContext->AddRef();
  pContext->Release();
  return nCount - 1;
}

TEST_F(MarkupEntry, ParseGivesOneReferenceAndBadTextHoldsNothing) {
  // Later counts are compared with this one and not with a fixed number, so references the fixture
  // holds do not matter.
  const DWORD nBefore = ContextRefs(m_pContext);
  CXTPMarkupUIElement* pElement =
      XTPMarkupParse(m_pContext, L"<Border><TextBlock>a<Run>b</Run></TextBlock></Border>");
  ASSERT_NE(pElement, nullptr);
  EXPECT_EQ(pElement->GetRefCount(), 1u);
  // The tree's input elements keep the context alive while they live.
  EXPECT_GT(ContextRefs(m_pContext), nBefore);
  XTPMarkupRelease(pElement);
  EXPECT_EQ(ContextRefs(m_pContext), nBefore) << "the whole tree went with its one reference";

  // Text that builds nothing leaves no half-built tree holding the context.
  for (LPCWSTR lpszText : {L"", L"plain", L"<Border><TextBlock>a</Border>", L"<NoSuchElement/>",
                           L"<Border><Nowhere/></Border>", L"<Border Background='x y z'/>"}) {
    // The cases fail at different depths. The unknown Nowhere and the unreadable Background come
    // up when the parser is already inside a Border, so that Border must be let go as well.
    EXPECT_EQ(XTPMarkupParse(m_pContext, lpszText), nullptr) << lpszText;
    EXPECT_EQ(ContextRefs(m_pContext), nBefore) << lpszText;
  }
}

TEST(MarkupEntryContext, TheCreatorsReleaseLeavesTheContextToItsTrees) {
  CXTPGdiPlusApi* pApi = XTPGdiPlusApi();
  // The API object is shared by the whole process, so the test counts from the number of contexts
  // already alive.
  const int nLive = pApi->m_nContextCount;
  CXTPMarkupContext* pContext = new CXTPMarkupContext();
  pContext->m_bEnableGdiPlus = FALSE;
  EXPECT_EQ(pApi->m_nContextCount, nLive + 1);
  CXTPMarkupUIElement* pElement = XTPMarkupParse(pContext, L"<TextBlock>a</TextBlock>");
  ASSERT_NE(pElement, nullptr);
  // Gives up the test's only reference. From here pContext is valid only as long as the element
  // holds it, and it must not be used after the element's release below.
  pContext->Release();
  // Still alive: the element measures in it.
  EXPECT_EQ(pApi->m_nContextCount, nLive + 1);
  EXPECT_EQ(pElement->GetMarkupContext(), pContext);
  EXPECT_GT(XTPMarkupMeasure(pElement, 100, 100).cy, 0);
  XTPMarkupRelease(pElement);
  EXPECT_EQ(pApi->m_nContextCount, nLive) << "the last element ended the context";
}

TEST_F(MarkupEntry, PlainTextIsDrawnAsDrawTextWould) {
  // One target for DrawText itself, one drawn with a context and one without. The rectangle is set
  // again before each call because it is passed by a non-const pointer.
  DibTarget expected(200, 60), actual(200, 60), noContext(200, 60);
  for (DibTarget* t : {&expected, &actual, &noContext}) PrepareTarget(*t, m_hFont);
  RECT rc = {5, 5, 195, 55};
  ::DrawTextW(expected.dc(), L"Hello", -1, &rc, XTP_MARKUP_PLAINTEXT_FLAGS);
  // Pinned as a number: the expected picture uses the same constant, so a changed flag would alter
  // all the pictures alike and the pixel comparison would still pass.
  EXPECT_EQ(XTP_MARKUP_PLAINTEXT_FLAGS, 0x4A811u);
  rc = {5, 5, 195, 55};
  XTPMarkupDrawText(m_pContext, actual.dc(), L"Hello", &rc);
  rc = {5, 5, 195, 55};
  XTPMarkupDrawText(nullptr, noContext.dc(), L"Hello", &rc);
  // Fewer than 12000 white pixels means some text was drawn. Without this check three blank
  // targets would compare equal.
  EXPECT_LT(expected.CountColor(CRect(0, 0, 200, 60), RGB(255, 255, 255)), 200 * 60);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) {
      // ASSERT ends the test at the first differing pixel, where EXPECT could report thousands.
      ASSERT_EQ(actual.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
      ASSERT_EQ(noContext.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
    }
}

TEST_F(MarkupEntry, MarkupIsCentredAtTheTopInTheDCsFontAndColour) {
  struct Case {
    int width;  // of the rectangle
  } cases[] = {{200}, {20}};
  for (const Case& c : cases) {
    DibTarget target(300, 60);
    PrepareTarget(target, m_hFont);
    ::SetTextColor(target.dc(), RGB(255, 0, 0));
    const int nText = Extent(L"WWW").cx;
    RECT rc = {50, 10, 50 + c.width, 50};
    XTPMarkupDrawText(m_pContext, target.dc(), L"<TextBlock>WWW</TextBlock>", &rc);
    // For a text 60 wide, width 200 gives a left edge of 50 + 70 = 120, and width 20 gives 50 - 20
    // = 30, left of the rectangle. The ink is only bounded by the box, since glyphs need not fill
    // it to its edges.
    CRect ink = InkBounds(target);
    // The text's box starts at left + (width - text width) / 2, possibly left of the rectangle.
    const int nLeft = 50 + (c.width - nText) / 2;
    EXPECT_GE(ink.left, nLeft) << c.width;
    EXPECT_LE(ink.right, nLeft + nText) << c.width;
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, 10 + LineHeight());
    EXPECT_GT(target.CountColor(ink, RGB(255, 0, 0), 40), 0) << c.width;
    // The DC's colour stays the context's default.
    EXPECT_EQ(m_pContext->m_clrForeground, RGB(255, 0, 0));
  }
}

TEST_F(MarkupEntry, SetContextFontChangesWhatItIsGiven) {
  LOGFONTW lf = PinnedFont();
  lf.lfHeight = -30;
  HFONT hBig = ::CreateFontIndirectW(&lf);
  m_pContext->m_clrForeground = RGB(1, 2, 3);
  // COLORREF(-1) means keep the colour, and a null font in the next call means keep the font. Each
  // call therefore checks that the other value is untouched.
  XTPMarkupSetContextFont(m_pContext, hBig, COLORREF(-1));
  EXPECT_EQ(m_pContext->m_logFont.lfHeight, -30);
  EXPECT_EQ(m_pContext->m_clrForeground, RGB(1, 2, 3));
  XTPMarkupSetContextFont(m_pContext, nullptr, RGB(4, 5, 6));
  EXPECT_EQ(m_pContext->m_logFont.lfHeight, -30);
  EXPECT_EQ(m_pContext->m_clrForeground, RGB(4, 5, 6));
  XTPMarkupSetContextFont(nullptr, hBig, 0);
  ::DeleteObject(hBig);
}

TEST_F(MarkupEntry, RenderTakesBothArgumentOrders) {
  CXTPMarkupUIElement* pElement = XTPMarkupParse(m_pContext, L"<TextBlock Background='Blue'/>");
  ASSERT_NE(pElement, nullptr);
  DibTarget a(40, 40), b(40, 40);
  a.Fill(0xFFFFFFFF);
  b.Fill(0xFFFFFFFF);
  RECT rc = {10, 10, 30, 30};
  XTPMarkupRender(pElement, a.dc(), &rc);
  XTPMarkupRender(b.dc(), pElement, &rc);
  // A null element or a null DC must draw nothing.
  XTPMarkupRender(nullptr, a.dc(), &rc);
  XTPMarkupRender(pElement, nullptr, &rc);
  for (DibTarget* t : {&a, &b}) {
    EXPECT_TRUE(t->IsUniform(CRect(10, 10, 30, 30), RGB(0, 0, 255)));
    // 20 x 20 = 400 blue pixels counted over the whole target, so none lie outside the rectangle.
    EXPECT_EQ(t->CountColor(CRect(0, 0, 40, 40), RGB(0, 0, 255)), 400);
  }
  XTPMarkupRelease(pElement);
}

TEST_F(MarkupEntry, FailuresInsideTheTreeStayInside) {
  for (BOOL bFramework : {FALSE, TRUE}) {
    CThrowingElement::m_bFrameworkException = bFramework;
    CXTPMarkupUIElement* pElement = XTPMarkupParse(m_pContext, L"<Thrower/>");
    // Parsing does not measure, so the element is built without an exception. The failure comes
    // only with the layout that the calls below start.
    ASSERT_NE(pElement, nullptr);
    DibTarget target(20, 20);
    RECT rc = {0, 0, 20, 20};
    EXPECT_NO_THROW(XTPMarkupMeasure(pElement, 20, 20));
    EXPECT_NO_THROW(XTPMarkupRender(pElement, target.dc(), &rc));
    XTPMarkupRelease(pElement);
    EXPECT_NO_THROW(XTPMarkupDrawText(m_pContext, target.dc(), L"<Thrower/>", &rc));
  }
}

TEST_F(MarkupEntry, ContentTextBecomesATextBlockWithOneRun) {
  CXTPMarkupBuilder builder(m_pContext);
  CXTPMarkupString* pText = CXTPMarkupString::CreateValue(L"caption");
  CXTPMarkupObject* pResult = CXTPMarkupConverters::ConvertContent(&builder, pText);
  CXTPMarkupTextBlock* pBlock = MarkupDynamicCast<CXTPMarkupTextBlock>(pResult);
  ASSERT_NE(pBlock, nullptr);
  EXPECT_EQ(pBlock->GetMarkupContext(), m_pContext);
  ASSERT_EQ(pBlock->GetInlines()->GetCount(), 1);
  CXTPMarkupRun* pRun = MarkupDynamicCast<CXTPMarkupRun>(pBlock->GetInlines()->GetInline(0));
  ASSERT_NE(pRun, nullptr);
  // The run holds the very string object it was given, not a copy. The block and the string are
  // then released separately, since the conversion leaves the caller's reference alone.
  EXPECT_EQ(pRun->GetText(), pText);
  pResult->Release();
  pText->Release();
  // Anything else comes back with a reference more.
  CXTPMarkupInt* pNumber = new CXTPMarkupInt(3);
  EXPECT_EQ(CXTPMarkupConverters::ConvertContent(&builder, pNumber), pNumber);
  // One reference from new and one from the conversion, hence the two releases.
  EXPECT_EQ(pNumber->GetRefCount(), 2u);
  pNumber->Release();
  pNumber->Release();
}

}  // namespace
