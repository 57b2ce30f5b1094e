// A control around one content element; text content becomes a text block.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupControl.h"

class CXTPMarkupThickness;

class CXTPMarkupContentControl : public CXTPMarkupControl {
  DECLARE_MARKUPCLASS(CXTPMarkupContentControl)

 public:
  int GetVisualChildrenCount() const override { return GetContent() ? 1 : 0; }
  CXTPMarkupVisual* GetVisualChild(int nIndex) const override;
  BOOL HasContent() const override { return GetContent() != nullptr; }
  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;

  // Borrowed, or null.
  CXTPMarkupUIElement* GetContent() const;
  // Borrowed; the shared zero thickness when unset.
  CXTPMarkupThickness* GetPadding() const;

  static CXTPMarkupDependencyProperty* m_pContentProperty;
};
