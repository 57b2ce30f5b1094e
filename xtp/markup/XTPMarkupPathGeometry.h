// The element form of path markup, accepted so that it parses; nothing
// reads it, and path data built this way has no points.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupPathGeometryFigures : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupPathGeometryFigures)
};

class CXTPMarkupPathGeometry : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupPathGeometry)

 public:
  // Figures becomes Figures; anything else is refused.
  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;

  static CXTPMarkupDependencyProperty* m_pFiguresProperty;
};
