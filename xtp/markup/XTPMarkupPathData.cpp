/*
 * Turns path text into a fixed set of points and type bytes, and makes stretched copies of it.
 * ConvertFrom runs a CXTPMarkupPathParser over the string, and the parser hands its arrays to the
 * constructor here, which copies them and works out whole-number bounds. ScaleTo reads those
 * bounds and goes through the same constructor, so a copy has its own arrays and fresh bounds.
 * Element content takes another route: AddContent stores it as a property and leaves the points
 * alone.
 */
#include "xtp/markup/XTPMarkupPathData.h"

#include <cmath>
#include <cstring>

#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupPathGeometry.h"
#include "xtp/markup/XTPMarkupPathParser.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"Data", CXTPMarkupPathData, CXTPMarkupObject)

CXTPMarkupDependencyProperty* CXTPMarkupPathData::m_pPathGeometryProperty = nullptr;

void CXTPMarkupPathData::RegisterMarkupClass() {
  m_pPathGeometryProperty = CXTPMarkupDependencyProperty::Register(
      L"PathGeometry", MARKUP_TYPE(CXTPMarkupPathGeometry), MARKUP_TYPE(CXTPMarkupPathData));
}

namespace {

// Bounds are ints: coordinates past their range are held at its ends.
int PathDataBound(double d) {
  // Written as a negated test so that NaN, which fails the comparison, also takes this branch and
  // does not reach the cast.
  if (!(d > -2147483647.0)) return -0x7FFFFFFF;
  if (d > 2147483647.0) return 0x7FFFFFFF;
  return static_cast<int>(d);
}

}  // namespace

CXTPMarkupPathData::CXTPMarkupPathData(const MARKUP_POINTF* pPoints, const BYTE* pTypes,
                                       int nCount) {
  if (nCount <= 0 || !pPoints || !pTypes) return;
  m_nCount = nCount;
  m_pPoints = new MARKUP_POINTF[nCount];
  m_pTypes = new BYTE[nCount];
  memcpy(m_pPoints, pPoints, sizeof(MARKUP_POINTF) * nCount);
  memcpy(m_pTypes, pTypes, nCount);
  // Starts inside out so that an ordinary first point sets all four sides. Low sides round down
  // and high sides up: x values 2.3 and 7.6 give left 2 and right 8.
  CRect rc(0x7FFFFFFF, 0x7FFFFFFF, -0x7FFFFFFF, -0x7FFFFFFF);
  for (int i = 0; i < nCount; ++i) {
    if (pPoints[i].x > rc.right) rc.right = PathDataBound(std::ceil(pPoints[i].x));
    if (pPoints[i].y > rc.bottom) rc.bottom = PathDataBound(std::ceil(pPoints[i].y));
    if (pPoints[i].x < rc.left) rc.left = PathDataBound(std::floor(pPoints[i].x));
    if (pPoints[i].y < rc.top) rc.top = PathDataBound(std::floor(pPoints[i].y));
  }
  m_rcBounds = rc;
}

CXTPMarkupPathData::~CXTPMarkupPathData() {
  delete[] m_pPoints;
  delete[] m_pTypes;
}

CXTPMarkupObject* CXTPMarkupPathData::ConvertFrom(CXTPMarkupBuilder* pBuilder,
                                                  CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) return nullptr;
  CXTPMarkupPathParser parser(pBuilder, *pText, pText->GetLength());
  parser.Parse();
  return parser.CreateData();
}

void CXTPMarkupPathData::AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) {
  if (MarkupDynamicCast<CXTPMarkupPathGeometry>(pContent)) {
    SetValue(m_pPathGeometryProperty, pContent);
    return;
  }
  CXTPMarkupObject::AddContent(pBuilder, pContent);
}

CXTPMarkupPathData* CXTPMarkupPathData::ScaleTo(int nWidth, int nHeight) const {
  CRect rc = m_rcBounds;
  // Widened to double before subtracting, since bounds at both int ends would overflow an int.
  // With left 10, right 30 and nWidth 100, x = 15 becomes (15 - 10) * 100 / 20 = 25.
  double dWidth = static_cast<double>(rc.right) - rc.left;
  double dHeight = static_cast<double>(rc.bottom) - rc.top;
  MARKUP_POINTF* pPoints = new MARKUP_POINTF[m_nCount > 0 ? m_nCount : 1];
  for (int i = 0; i < m_nCount; ++i) {
    pPoints[i] = m_pPoints[i];
    if (dWidth != 0)
      pPoints[i].x = static_cast<float>((m_pPoints[i].x - rc.left) * nWidth / dWidth);
    if (dHeight != 0)
      pPoints[i].y = static_cast<float>((m_pPoints[i].y - rc.top) * nHeight / dHeight);
  }
  CXTPMarkupPathData* pCopy = new CXTPMarkupPathData(pPoints, m_pTypes, m_nCount);
  delete[] pPoints;
  pCopy->m_nFillRule = m_nFillRule;
  return pCopy;
}
