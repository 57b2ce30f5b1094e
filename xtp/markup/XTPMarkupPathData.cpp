#include "xtp/markup/XTPMarkupPathData.h"

#include <cmath>
#include <cstring>

#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS(L"Data", CXTPMarkupPathData, CXTPMarkupObject)

void CXTPMarkupPathData::RegisterMarkupClass() {}

CXTPMarkupPathData::CXTPMarkupPathData(const MARKUP_POINTF* pPoints, const BYTE* pTypes,
                                       int nCount) {
  if (nCount <= 0 || !pPoints || !pTypes) return;
  m_nCount = nCount;
  m_pPoints = new MARKUP_POINTF[nCount];
  m_pTypes = new BYTE[nCount];
  memcpy(m_pPoints, pPoints, sizeof(MARKUP_POINTF) * nCount);
  memcpy(m_pTypes, pTypes, nCount);
  CRect rc(0x7FFFFFFF, 0x7FFFFFFF, -0x7FFFFFFF, -0x7FFFFFFF);
  for (int i = 0; i < nCount; ++i) {
    if (pPoints[i].x > rc.right) rc.right = static_cast<int>(std::ceil(pPoints[i].x));
    if (pPoints[i].y > rc.bottom) rc.bottom = static_cast<int>(std::ceil(pPoints[i].y));
    if (pPoints[i].x < rc.left) rc.left = static_cast<int>(std::floor(pPoints[i].x));
    if (pPoints[i].y < rc.top) rc.top = static_cast<int>(std::floor(pPoints[i].y));
  }
  m_rcBounds = rc;
}

CXTPMarkupPathData::~CXTPMarkupPathData() {
  delete[] m_pPoints;
  delete[] m_pTypes;
}
