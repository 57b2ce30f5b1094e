// The base of the vector elements: fill, outline and stretch properties,
// and the stroke record each render or hit test builds from them.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupDeviceContext.h"
#include "xtp/markup/XTPMarkupFrameworkElement.h"

class CXTPMarkupBrush;
class CXTPMarkupDoubleCollection;

class CXTPMarkupShape : public CXTPMarkupFrameworkElement {
  DECLARE_MARKUPCLASS(CXTPMarkupShape)

 public:
  enum { stretchNone = 0, stretchFill = 1, stretchUniform = 2, stretchUniformToFill = 3 };

  CXTPMarkupBrush* GetFill() const;
  CXTPMarkupBrush* GetStroke() const;
  // Unset reads 1 while a Stroke is set, else 0.
  int GetStrokeThickness() const;
  int GetStretch() const;
  int GetSmoothingMode() const;
  // Shapes stretch for anything but None.
  BOOL IsStretched() const { return GetStretch() != stretchNone; }
  void GetStrokeStyle(MARKUP_STROKESTYLE* pStroke) const;

  // "Flat", "Square", "Round", "Triangle": the exact length, any case.
  static CXTPMarkupObject* ConvertLineCap(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject);
  // "Miter", "Bevel", "Round": five characters, any case.
  static CXTPMarkupObject* ConvertLineJoin(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject);
  // "Default", "None", "HighSpeed", "HighQuality", "AntiAlias".
  static CXTPMarkupObject* ConvertSmoothingMode(CXTPMarkupBuilder* pBuilder,
                                                CXTPMarkupObject* pObject);

  static CXTPMarkupDependencyProperty* m_pFillProperty;
  static CXTPMarkupDependencyProperty* m_pStrokeProperty;
  static CXTPMarkupDependencyProperty* m_pStrokeThicknessProperty;
  static CXTPMarkupDependencyProperty* m_pStretchProperty;
  static CXTPMarkupDependencyProperty* m_pStrokeDashArrayProperty;
  static CXTPMarkupDependencyProperty* m_pStrokeStartLineCapProperty;
  static CXTPMarkupDependencyProperty* m_pStrokeEndLineCapProperty;
  static CXTPMarkupDependencyProperty* m_pStrokeLineJoinProperty;
  static CXTPMarkupDependencyProperty* m_pSmoothingModeProperty;

 protected:
  int GetEnum(CXTPMarkupDependencyProperty* pProperty, int nDefault) const;
  int GetInt(CXTPMarkupDependencyProperty* pProperty) const;
  // The available size where stretched and bounded, else the natural one.
  CSize StretchSize(CSize szNatural, CSize szAvailable) const;
  // Natural size from geometry bounds: the extent from the origin for
  // geometry at non-negative coordinates, its own extent otherwise.
  static CSize SizeFromBounds(const CRect& rc);
};
