// A flat list of float points with GDI+ point-type bytes: low three bits 0
// start a figure, 1 a line end, 3 a cubic Bezier point; 0x80 closes the
// figure. Immutable after construction. Made from the path mini-language
// by ConvertFrom; the element form (PathGeometry, Figures) is only stored.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupObject.h"

struct MARKUP_POINTF {
  float x;
  float y;
};

class CXTPMarkupPathData : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupPathData)

 public:
  CXTPMarkupPathData() = default;
  // Copies the arrays and computes the bounds.
  CXTPMarkupPathData(const MARKUP_POINTF* pPoints, const BYTE* pTypes, int nCount);
  ~CXTPMarkupPathData() override;

  int GetCount() const { return m_nCount; }
  const MARKUP_POINTF* GetPoints() const { return m_pPoints; }
  const BYTE* GetTypes() const { return m_pTypes; }
  CRect GetBounds() const { return m_rcBounds; }

  // Path text to a new path data; null for other values. A text that does
  // not parse raises (a builder exception when there is a builder).
  CXTPMarkupObject* ConvertFrom(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject) override;
  // A PathGeometry becomes PathGeometry; anything else is refused.
  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;

  // A new copy stretched to (0, 0, nWidth, nHeight). A direction in which
  // the bounds have no extent keeps its coordinates.
  CXTPMarkupPathData* ScaleTo(int nWidth, int nHeight) const;

  int m_nFillRule = 0;
  // GDI+ pixel-offset mode of the outline; 0 stands for 4 (half).
  int m_nStrokePixelOffsetMode = 0;

  static CXTPMarkupDependencyProperty* m_pPathGeometryProperty;

 private:
  MARKUP_POINTF* m_pPoints = nullptr;
  int m_nCount = 0;
  BYTE* m_pTypes = nullptr;
  CRect m_rcBounds;
};
