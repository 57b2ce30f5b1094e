/*
 * Supplies the neutral base of the leaf protocol and the walk from one leaf of text to the next.
 * The defaults describe an inline with no positions, no size and nothing to draw, so a derived
 * class overrides just what it has. GetNextLeaf relies on the index that the inline collection
 * gives each item and on the logical parents that link inline, collection and span.
 */
#include "xtp/markup/XTPMarkupInline.h"

#include "xtp/markup/XTPMarkupConverters.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupInlineCollection.h"
#include "xtp/markup/XTPMarkupSpan.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS_NOCREATE(nullptr, CXTPMarkupInline, CXTPMarkupTextElement)

CXTPMarkupDependencyProperty* CXTPMarkupInline::m_pBaselineAlignmentProperty = nullptr;

void CXTPMarkupInline::RegisterMarkupClass() {
  // There is no default value, which is why GetBaselineAlignment has to cope with null.
  m_pBaselineAlignmentProperty = CXTPMarkupDependencyProperty::Register(
      L"BaselineAlignment", MARKUP_TYPE(CXTPMarkupEnum), MARKUP_TYPE(CXTPMarkupInline),
      new CXTPMarkupPropertyMetadata(nullptr, &CXTPMarkupConverters::ConvertBaselineAlignment,
                                     CXTPMarkupPropertyMetadata::MetadataAffectsArrange));
}

CXTPMarkupInline::CXTPMarkupInline() = default;

// A plain inline is its own first leaf; the cast is needed because the walk hands out non-const
// inlines from const methods.
CXTPMarkupInline* CXTPMarkupInline::GetFirstLeaf() const { return const_cast<CXTPMarkupInline*>(this); }
int CXTPMarkupInline::GetFirstPosition() const { return -1; }
int CXTPMarkupInline::GetNextPosition(int) const { return -1; }
BOOL CXTPMarkupInline::IsWordBreak(int) const { return FALSE; }
BOOL CXTPMarkupInline::IsLineBreak(int) const { return FALSE; }
BOOL CXTPMarkupInline::IsCarriageReturn(int) const { return FALSE; }
BOOL CXTPMarkupInline::IsSpace(int) const { return FALSE; }
void CXTPMarkupInline::Arrange(CRect, int, int) {}
CSize CXTPMarkupInline::Measure(CXTPMarkupDrawingContext*, int, int) { return CSize(0, 0); }
void CXTPMarkupInline::Render(CXTPMarkupDrawingContext*, CRect, int, int) {}
void CXTPMarkupInline::PrepareMeasure(CXTPMarkupDrawingContext*, CXTPMarkupRenderTransform*) {}
int CXTPMarkupInline::GetDescent() const { return 0; }
// FALSE promises nothing about partial widths; a class whose widths do add up has to say so
// itself.
BOOL CXTPMarkupInline::HasAdditiveWidths(int, int) const { return FALSE; }

CXTPMarkupInputElement* CXTPMarkupInline::InputHitTest(CPoint) const {
  return const_cast<CXTPMarkupInline*>(this);
}

int CXTPMarkupInline::GetBaselineAlignment() const {
  CXTPMarkupEnum* pValue = MarkupDynamicCast<CXTPMarkupEnum>(GetValue(m_pBaselineAlignmentProperty));
  return pValue ? static_cast<int>(*pValue) : baselineBaseline;
}

// Up through the spans until one has a next sibling.
CXTPMarkupInline* CXTPMarkupInline::GetNextLeaf() const {
  const CXTPMarkupInline* pInline = this;
  for (;;) {
    CXTPMarkupInlineCollection* pCollection =
        MarkupDynamicCast<CXTPMarkupInlineCollection>(pInline->GetLogicalParent());
    if (!pCollection) return nullptr;
    // An inline never given an index has -1, so nNext is 0 and the test below fails instead of
    // returning the first item.
    int nNext = pInline->GetIndex() + 1;
    if (nNext > 0 && nNext < pCollection->GetCount())
      return pCollection->GetInline(nNext)->GetFirstLeaf();
    // A collection owned by something other than a span ends the walk. For a span at index 0
    // holding one run, with a second run at index 1, the first run has no sibling, the span does,
    // and the second run is returned.
    CXTPMarkupSpan* pSpan = MarkupDynamicCast<CXTPMarkupSpan>(pCollection->GetLogicalParent());
    if (!pSpan) return nullptr;
    pInline = pSpan;
  }
}
