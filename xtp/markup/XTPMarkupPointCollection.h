// Integer points read from text ("1,2 3,4", "1 2 3 4", "1, 2, 3, 4") with
// their bounds; never changed after it is made.
#pragma once

#include <windows.h>

#include <vector>

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupPointCollection : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupPointCollection)

 public:
  int GetCount() const { return static_cast<int>(m_arrPoints.size()); }
  const POINT* GetPoints() const { return m_arrPoints.empty() ? nullptr : &m_arrPoints[0]; }
  CRect GetBounds() const { return m_rcBounds; }

  // A new collection from a string; null for other values, decimals or
  // stray characters.
  CXTPMarkupObject* ConvertFrom(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject) override;
  // The points stretched to (0, 0, nWidth, nHeight); a direction without
  // extent keeps its values.
  void GetScaledPoints(std::vector<POINT>& arrPoints, int nWidth, int nHeight) const;

 private:
  std::vector<POINT> m_arrPoints;
  CRect m_rcBounds;
};
