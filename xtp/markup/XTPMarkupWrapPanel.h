// A panel that flows its children in lines, horizontally unless told
// otherwise, starting a new line where the next item would not fit.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupPanel.h"

class CXTPMarkupWrapPanel : public CXTPMarkupPanel {
  DECLARE_MARKUPCLASS(CXTPMarkupWrapPanel)

 public:
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;

  BOOL IsHorizontal() const;

  static CXTPMarkupDependencyProperty* m_pOrientationProperty;
  static CXTPMarkupDependencyProperty* m_pItemWidthProperty;
  static CXTPMarkupDependencyProperty* m_pItemHeightProperty;

 private:
  // The item's size: ItemWidth/ItemHeight where set, else its desired size.
  CSize GetItemSize(CXTPMarkupUIElement* pChild) const;
  int GetItemLength(CXTPMarkupDependencyProperty* pProperty) const;
};
