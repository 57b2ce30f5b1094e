/*
 * Registers the text properties that elements share, such as font, brushes and decorations, and
 * reads the two brushes back. All are attached and inherited, so a value set on an outer element
 * reaches the text inside it; CXTPMarkupTextBlock adds itself as an owner of the same property
 * objects instead of registering its own. The static pointers are null until RegisterMarkupClass
 * has run, so code that uses them must make sure of that first.
 */
#include "xtp/markup/XTPMarkupTextElement.h"

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupConverters.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"TextElement", CXTPMarkupTextElement, CXTPMarkupFrameworkContentElement)

CXTPMarkupDependencyProperty* CXTPMarkupTextElement::m_pBackgroundProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupTextElement::m_pForegroundProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupTextElement::m_pFontSizeProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupTextElement::m_pFontWeightProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupTextElement::m_pFontFamilyProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupTextElement::m_pFontStyleProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupTextElement::m_pTextDecorationsProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupTextElement::m_pFontQualityProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupTextElement::m_pFontCharsetProperty = nullptr;

// Every property has a null default, so readers have to cope with a missing value.
void CXTPMarkupTextElement::RegisterMarkupClass() {
  typedef CXTPMarkupPropertyMetadata M;
  typedef CXTPMarkupConverters C;
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupTextElement);
  // The two flag sets separate a change that only needs drawing again from one that can alter text
  // extents and so the line breaks. A property that affects widths must use dwMeasure, or lines
  // stay broken for the old font.
  const DWORD dwRender = M::MetadataInherits | M::MetadataAffectsRender;
  const DWORD dwMeasure = M::MetadataInherits | M::MetadataAffectsMeasure;
  m_pBackgroundProperty = CXTPMarkupDependencyProperty::RegisterAttached(
      L"Background", MARKUP_TYPE(CXTPMarkupBrush), pOwner, new M(nullptr, dwRender));
  m_pForegroundProperty = CXTPMarkupDependencyProperty::RegisterAttached(
      L"Foreground", MARKUP_TYPE(CXTPMarkupBrush), pOwner, new M(nullptr, dwRender));
  // The converter turns the markup value into the stored type. It is passed where the property
  // needs its own reading of that value; the others give only a default and flags.
  m_pFontSizeProperty = CXTPMarkupDependencyProperty::RegisterAttached(
      L"FontSize", MARKUP_TYPE(CXTPMarkupInt), pOwner, new M(nullptr, &C::ConvertSize, dwMeasure));
  m_pFontWeightProperty = CXTPMarkupDependencyProperty::RegisterAttached(
      L"FontWeight", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(nullptr, &C::ConvertFontWeight, dwMeasure));
  m_pFontFamilyProperty = CXTPMarkupDependencyProperty::RegisterAttached(
      L"FontFamily", MARKUP_TYPE(CXTPMarkupString), pOwner, new M(nullptr, dwMeasure));
  m_pFontStyleProperty = CXTPMarkupDependencyProperty::RegisterAttached(
      L"FontStyle", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(nullptr, &C::ConvertFontStyle, dwMeasure));
  m_pTextDecorationsProperty = CXTPMarkupDependencyProperty::RegisterAttached(
      L"TextDecorations", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(nullptr, &C::ConvertTextDecorations, dwRender));
  m_pFontQualityProperty = CXTPMarkupDependencyProperty::RegisterAttached(
      L"FontQuality", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(nullptr, &C::ConvertFontQuality, dwRender));
  m_pFontCharsetProperty = CXTPMarkupDependencyProperty::RegisterAttached(
      L"FontCharset", MARKUP_TYPE(CXTPMarkupInt), pOwner, new M(nullptr, dwRender));
}

// Returns a borrowed brush, inherited ones included, or null when none is set. The text block
// compares this pointer with its own background to avoid painting it twice.
CXTPMarkupBrush* CXTPMarkupTextElement::GetBackground() const {
  return MarkupDynamicCast<CXTPMarkupBrush>(GetValue(m_pBackgroundProperty));
}

// Null means that no colour was chosen here or further out; the text block then draws with its
// default brush.
CXTPMarkupBrush* CXTPMarkupTextElement::GetForeground() const {
  return MarkupDynamicCast<CXTPMarkupBrush>(GetValue(m_pForegroundProperty));
}
