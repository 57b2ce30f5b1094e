// The text properties that runs inherit from their spans, text blocks and
// any ancestor element: font, decorations and the two brushes. All are
// attached, so markup may write them on any element.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupFrameworkContentElement.h"

class CXTPMarkupBrush;

class CXTPMarkupTextElement : public CXTPMarkupFrameworkContentElement {
  DECLARE_MARKUPCLASS(CXTPMarkupTextElement)

 public:
  // Effective values, borrowed; null when none.
  CXTPMarkupBrush* GetBackground() const;
  CXTPMarkupBrush* GetForeground() const;

  static CXTPMarkupDependencyProperty* m_pBackgroundProperty;
  static CXTPMarkupDependencyProperty* m_pForegroundProperty;
  static CXTPMarkupDependencyProperty* m_pFontSizeProperty;
  static CXTPMarkupDependencyProperty* m_pFontWeightProperty;
  static CXTPMarkupDependencyProperty* m_pFontFamilyProperty;
  static CXTPMarkupDependencyProperty* m_pFontStyleProperty;
  static CXTPMarkupDependencyProperty* m_pTextDecorationsProperty;
  static CXTPMarkupDependencyProperty* m_pFontQualityProperty;
  static CXTPMarkupDependencyProperty* m_pFontCharsetProperty;
};
