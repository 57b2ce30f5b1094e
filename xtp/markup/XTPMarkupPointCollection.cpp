/*
 * Reads a list of whole-number points from text, keeps their bounds and hands out scaled copies.
 * ConvertFrom calls PointCollectionReadNumber twice per point, both calls moving the same pointer,
 * and makes the collection only once all the text has been read. GetScaledPoints overwrites the
 * caller's vector and leaves the stored points as they are.
 */
#include "xtp/markup/XTPMarkupPointCollection.h"

#include <algorithm>

#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupPointCollection, CXTPMarkupObject)

void CXTPMarkupPointCollection::RegisterMarkupClass() {}

namespace {

// One integer with its separator; false on anything else. Values past the
// int range are held at its ends.
bool PointCollectionReadNumber(LPCWSTR& p, LONG& nValue) {
  while (*p == L' ') ++p;
  bool bNegative = *p == L'-';
  if (bNegative) ++p;
  long long n = 0;
  bool bDigits = false;
  for (; *p && *p != L' ' && *p != L','; ++p) {
    if (*p < L'0' || *p > L'9') return false;
    bDigits = true;
    // Stops growing past the int range, so n cannot overflow, while the loop goes on checking
    // digits: 99999999999 ends up as 2147483647.
    if (n < 0x80000000LL) n = n * 10 + (*p - L'0');
  }
  if (!bDigits) return false;
  // Takes one separator; the space in "1, 2" is left to the next call's first loop.
  if (*p) ++p;
  if (bNegative) n = -n;
  nValue = static_cast<LONG>(std::max(-0x7FFFFFFFLL, std::min(n, 0x7FFFFFFFLL)));
  return true;
}

}  // namespace

CXTPMarkupObject* CXTPMarkupPointCollection::ConvertFrom(CXTPMarkupBuilder*,
                                                         CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) return nullptr;
  std::vector<POINT> points;
  LPCWSTR p = *pText;
  while (*p) {
    POINT pt;
    // An odd count of numbers fails on the second read, as in "1,2 3".
    if (!PointCollectionReadNumber(p, pt.x) || !PointCollectionReadNumber(p, pt.y)) return nullptr;
    while (*p == L' ') ++p;
    points.push_back(pt);
  }
  CXTPMarkupPointCollection* pResult = new CXTPMarkupPointCollection();
  pResult->m_arrPoints.swap(points);
  if (!pResult->m_arrPoints.empty()) {
    CRect rc(0x7FFFFFFF, 0x7FFFFFFF, -0x7FFFFFFF, -0x7FFFFFFF);
    for (const POINT& pt : pResult->m_arrPoints) {
      rc.left = std::min(rc.left, pt.x);
      rc.top = std::min(rc.top, pt.y);
      rc.right = std::max(rc.right, pt.x);
      rc.bottom = std::max(rc.bottom, pt.y);
    }
    pResult->m_rcBounds = rc;
  }
  return pResult;
}

void CXTPMarkupPointCollection::GetScaledPoints(std::vector<POINT>& arrPoints, int nWidth,
                                                int nHeight) const {
  arrPoints = m_arrPoints;
  const CRect& rc = m_rcBounds;
  // In 64 bits: a wide collection times a wide box passes the int range.
  long long dx = static_cast<long long>(rc.right) - rc.left;
  long long dy = static_cast<long long>(rc.bottom) - rc.top;
  for (POINT& pt : arrPoints) {
    // Multiplies before dividing, so the fraction is dropped only at the end: for x from 0 to 3
    // and nWidth 10, x = 1 becomes 10 / 3 = 3.
    if (dx != 0) pt.x = static_cast<LONG>((pt.x - static_cast<long long>(rc.left)) * nWidth / dx);
    if (dy != 0) pt.y = static_cast<LONG>((pt.y - static_cast<long long>(rc.top)) * nHeight / dy);
  }
}
