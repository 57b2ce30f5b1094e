// Brushes: colour text as a brush, equality without alpha, the gradient's
// representative colour in document order and the reading rules the back
// ends paint by, and points.
#include <gtest/gtest.h>

#include <string>

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupColor.h"
#include "xtp/markup/XTPMarkupPoint.h"
#include "xtp/markup/tests/MarkupTestTypes.h"

namespace {

// Has a temporary object of the type do the conversion, because ConvertFrom is called on an
// instance. Both helpers are released here, so the caller owns just the result, and gets null when
// the text does not convert.
CXTPMarkupObject* ConvertWith(CXTPMarkupType* pType, LPCWSTR text) {
  CXTPMarkupString* pText = CXTPMarkupString::CreateValue(text);
  CXTPMarkupObject* pTemporary = pType->CreateObject();
  CXTPMarkupObject* pResult = pTemporary->ConvertFrom(nullptr, pText);
  pTemporary->Release();
  pText->Release();
  return pResult;
}

// Offset first, so that rows of stops read by position; the constructor takes the colour first.
CXTPMarkupGradientStop* Stop(double dOffset, COLORREF clr) {
  return new CXTPMarkupGradientStop(clr, dOffset);
}

TEST(MarkupBrush, ColorTextGivesASolidBrush) {
  // The type asked for does not decide the class of the result: even the gradient type turns
  // colour text into a solid brush.
  for (CXTPMarkupType* pType : {MARKUP_TYPE(CXTPMarkupBrush), MARKUP_TYPE(CXTPMarkupSolidColorBrush),
                                MARKUP_TYPE(CXTPMarkupLinearGradientBrush)}) {
    CXTPMarkupSolidColorBrush* pBrush =
        MarkupDynamicCast<CXTPMarkupSolidColorBrush>(ConvertWith(pType, L"#80FF0000"));
    ASSERT_NE(pBrush, nullptr);
    EXPECT_EQ(pBrush->GetType(), MARKUP_TYPE(CXTPMarkupSolidColorBrush));
    // The text is alpha, red, green, blue, while a COLORREF keeps red in its low byte. So
    // #80FF0000 reads as 0x0000FF, and the alpha 0x80 has to be fetched from the colour object.
    EXPECT_EQ(pBrush->GetColor(), 0x0000FFu);
    CXTPMarkupColor* pColor =
        MarkupDynamicCast<CXTPMarkupColor>(pBrush->GetValue(CXTPMarkupSolidColorBrush::m_pColorProperty));
    ASSERT_NE(pColor, nullptr);
    EXPECT_EQ(pColor->GetAlpha(), 0x80);
    pBrush->Release();
  }
  CXTPMarkupSolidColorBrush* pNamed =
      MarkupDynamicCast<CXTPMarkupSolidColorBrush>(ConvertWith(MARKUP_TYPE(CXTPMarkupBrush), L"navy"));
  ASSERT_NE(pNamed, nullptr);
  EXPECT_EQ(pNamed->GetColor(), RGB(0, 0, 0x80));
  pNamed->Release();
  // Five digits are no colour form and the name is unknown. Both give null, which leaves nothing
  // to release.
  EXPECT_EQ(ConvertWith(MARKUP_TYPE(CXTPMarkupBrush), L"#12345"), nullptr);
  EXPECT_EQ(ConvertWith(MARKUP_TYPE(CXTPMarkupBrush), L"nocolour"), nullptr);
}

// Equality compares what GetColor answers, and that carries no alpha. The brushes live on the
// stack, so the end of the scope destroys them and Release is not called on them.
TEST(MarkupBrush, SolidEqualityIgnoresAlpha) {
  CXTPMarkupSolidColorBrush opaque(RGB(255, 0, 0));
  CXTPMarkupSolidColorBrush half(0x80, RGB(255, 0, 0));
  CXTPMarkupSolidColorBrush blue(RGB(0, 0, 255));
  CXTPMarkupSolidColorBrush unset;
  CXTPMarkupSolidColorBrush black(RGB(0, 0, 0));
  CXTPMarkupLinearGradientBrush gradient;
  // Asked from both sides, since equality has to be symmetric.
  EXPECT_TRUE(opaque.IsEqualTo(&half));
  EXPECT_TRUE(half.IsEqualTo(&opaque));
  EXPECT_FALSE(opaque.IsEqualTo(&blue));
  EXPECT_FALSE(opaque.IsEqualTo(&gradient));
  EXPECT_FALSE(opaque.IsEqualTo(nullptr));
  EXPECT_EQ(unset.GetColor(), 0u);
  EXPECT_TRUE(unset.IsEqualTo(&black)) << "an unset colour answers black";
  CXTPMarkupBrush plain;
  EXPECT_EQ(plain.GetColor(), 0u);
  // A brush made from a COLORREF (as the themes recolour their parts) is opaque.
  ASSERT_NE(opaque.GetColorValue(), nullptr);
  EXPECT_EQ(opaque.GetColorValue()->GetAlpha(), 0xFF);
  EXPECT_EQ(opaque.GetColor(), RGB(255, 0, 0));
}

// A gradient has two orders: GetColor follows the collection, GetSortedStops follows the offsets.
// The stops go in with offset 1 (red) before offset 0 (blue), so the two answers differ: red for
// GetColor, blue for the first sorted stop.
TEST(MarkupBrush, GradientColorIsTheFirstStopInDocumentOrder) {
  CXTPMarkupLinearGradientBrush* pBrush = new CXTPMarkupLinearGradientBrush();
  EXPECT_EQ(pBrush->GetColor(), 0u) << "no stops";
  ASSERT_NE(pBrush->GetGradientStops(), nullptr);
  // The collection is there from construction and has the brush as its logical parent, even before
  // a stop is added.
  EXPECT_EQ(pBrush->GetGradientStops()->GetLogicalParent(), pBrush);
  EXPECT_TRUE(pBrush->GetSortedStops().empty());

  pBrush->AddContent(nullptr, Stop(1, RGB(255, 0, 0)));
  pBrush->AddContent(nullptr, Stop(0, RGB(0, 0, 255)));
  EXPECT_EQ(pBrush->GetColor(), RGB(255, 0, 0));
  std::vector<XTP_MARKUP_GRADIENTSTOP> stops = pBrush->GetSortedStops();
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_EQ(stops[0].dOffset, 0);
  // The low three bytes of dwARGB are in COLORREF order, whatever the name suggests: opaque blue
  // is 0xFFFF0000 here.
  EXPECT_EQ(stops[0].dwARGB, 0xFF000000u | RGB(0, 0, 255)) << "painting starts with the second";

  CXTPMarkupSolidColorBrush* pOther = new CXTPMarkupSolidColorBrush(RGB(1, 1, 1));
  std::wstring message;
  try {
    // A refused object is reported by an exception thrown as a pointer. The message has to be
    // copied before Delete frees the exception, and the reference to the refused brush stays with
    // the test, which releases it below.
    pBrush->AddContent(nullptr, pOther);
  } catch (CXTPMarkupBuilderException* e) {
    message = e->GetMessage();
    e->Delete();
  }
  EXPECT_EQ(message,
            L"'CXTPMarkupSolidColorBrush' object cannot be added to 'CXTPMarkupGradientStops'. "
            L"Object cannot be converted to type 'CXTPMarkupGradientStop'");
  pOther->Release();

  // A brush without a collection takes no stops, quietly.
  pBrush->SetValue(CXTPMarkupLinearGradientBrush::m_pGradientStopsProperty, nullptr);
  // With the property set to null there is nothing to add to: the call must return without
  // throwing, and the colour falls back to 0.
  pBrush->AddContent(nullptr, Stop(0, 0));
  EXPECT_EQ(pBrush->GetColor(), 0u);
  pBrush->Release();

  CXTPMarkupLinearGradientBrush* pUnset = new CXTPMarkupLinearGradientBrush();
  // The stop counts as first although it has no colour, so the answer is 0, as for a brush without
  // stops.
  pUnset->AddContent(nullptr, new CXTPMarkupGradientStop());
  EXPECT_EQ(pUnset->GetColor(), 0u) << "a stop without colour";
  pUnset->Release();
}

TEST(MarkupBrush, ReadRulesOfTheBackEnds) {
  CXTPMarkupLinearGradientBrush* pBrush = new CXTPMarkupLinearGradientBrush();
  // Values that no expected answer uses, so a getter that leaves its outputs untouched fails the
  // test.
  double x = -1, y = -1;
  pBrush->GetStartPoint(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // Unset points give a diagonal from (0, 0) to (1, 1).
  pBrush->GetEndPoint(x, y);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 1);
  pBrush->SetValue(CXTPMarkupLinearGradientBrush::m_pEndPointProperty, new CXTPMarkupPoint(0.5, 0));
  pBrush->GetEndPoint(x, y);
  EXPECT_EQ(x, 0.5);
  EXPECT_EQ(y, 0);

  // Collection order: 0.5 A, unset offset B, 0.5 C, 1 D, and a stop without a colour.
  CXTPMarkupGradientStop* pNoOffset = new CXTPMarkupGradientStop();
  // Without an offset the stop reads as 0, so it is sorted to the front although it is added
  // second.
  pNoOffset->SetValue(CXTPMarkupGradientStop::m_pColorProperty, new CXTPMarkupColor(0xFF, RGB(0, 0, 200)));
  CXTPMarkupGradientStop* pNoColor = new CXTPMarkupGradientStop();
  // Without a colour the stop is kept and reads as ARGB 0, fully transparent, so it still takes
  // part in the blend.
  pNoColor->SetValue(CXTPMarkupGradientStop::m_pOffsetProperty, new CXTPMarkupDouble(0.75));
  pBrush->AddContent(nullptr, Stop(0.5, RGB(100, 0, 0)));
  pBrush->AddContent(nullptr, pNoOffset);
  pBrush->AddContent(nullptr, Stop(0.5, RGB(0, 100, 0)));
  pBrush->AddContent(nullptr, Stop(1, RGB(0, 0, 0)));
  pBrush->AddContent(nullptr, pNoColor);
  std::vector<XTP_MARKUP_GRADIENTSTOP> stops = pBrush->GetSortedStops();
  ASSERT_EQ(stops.size(), 5u);
  // The two stops at 0.5 must keep their collection order, red before green. A sort that is not
  // stable could swap them and change the colour on either side of 0.5.
  const double offsets[] = {0, 0.5, 0.5, 0.75, 1};
  const DWORD colors[] = {0xFF000000u | RGB(0, 0, 200), 0xFF000000u | RGB(100, 0, 0),
                          0xFF000000u | RGB(0, 100, 0), 0, 0xFF000000u};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(stops[i].dOffset, offsets[i]) << i;
    EXPECT_EQ(stops[i].dwARGB, colors[i]) << i;
  }

  // Positions outside the stops take the nearest end: -1 gives the first colour, 2 the last. 0.25
  // is halfway from blue 200 to red 100, hence (50, 0, 100). At exactly 0.5 the later of the two
  // equal stops wins. 0.625 is halfway from opaque green 100 to the transparent stop at 0.75, so
  // alpha blends too: 127.5 becomes 0x80 and green 50.
  struct Row {
    double t;
    DWORD argb;
  } rows[] = {
      {-1, 0xFF000000u | RGB(0, 0, 200)},   {0, 0xFF000000u | RGB(0, 0, 200)},
      {0.25, 0xFF000000u | RGB(50, 0, 100)}, {0.5, 0xFF000000u | RGB(0, 100, 0)},
      {0.625, 0x80000000u | RGB(0, 50, 0)}, {2, 0xFF000000u},
  };
  for (const Row& row : rows)
    EXPECT_EQ(CXTPMarkupLinearGradientBrush::GetColorAt(stops, row.t), row.argb) << row.t;
  // No stops give 0 instead of an access to an empty vector.
  EXPECT_EQ(CXTPMarkupLinearGradientBrush::GetColorAt({}, 0.5), 0u);
  pBrush->Release();
}

TEST(MarkupBrush, Points) {
  // Two decimal numbers with a comma between them; spaces around a number, a sign and a bare
  // leading or trailing dot are accepted. A semicolon, an exponent, a missing number or a third
  // one fails. Rows that fail leave x and y out, as the loop skips them before the comparison.
  struct Row {
    LPCWSTR text;
    bool ok;
    double x, y;
  } rows[] = {
      {L"0,0.5", true, 0, 0.5},   {L"0;0.5", false},        {L" 1 , -2 ", true, 1, -2},
      {L"+.5,5.", true, 0.5, 5}, {L"1,", false},           {L"1", false},
      {L"1,2,3", false},          {L"1e2,3", false},         {L"", false},
  };
  for (const Row& row : rows) {
    CXTPMarkupPoint* p =
        MarkupDynamicCast<CXTPMarkupPoint>(ConvertWith(MARKUP_TYPE(CXTPMarkupPoint), row.text));
    EXPECT_EQ(p != nullptr, row.ok) << std::wstring(row.text).size();
    if (!p) continue;
    EXPECT_EQ(p->x, row.x);
    EXPECT_EQ(p->y, row.y);
    p->Release();
  }
  // An instance made by the type itself, without text, starts at (0, 0).
  CXTPMarkupPoint* pMade = static_cast<CXTPMarkupPoint*>(MARKUP_TYPE(CXTPMarkupPoint)->CreateObject());
  EXPECT_EQ(pMade->x, 0);
  EXPECT_EQ(pMade->y, 0);
  pMade->Release();
}

}  // namespace
