#include "xtp/markup/XTPMarkupThickness.h"

#include <cwchar>
#include <cstdlib>

#include "xtp/markup/XTPMarkupCrt.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupThickness, CXTPMarkupObject)

void CXTPMarkupThickness::RegisterMarkupClass() {}

namespace {
const LPCWSTR kUnits[] = {L"pt", L"in", L"cm", L"mm"};
const LPCWSTR kUnitFormats[] = {L"%ipt, %ipt, %ipt, %ipt", L"%iin, %iin, %iin, %iin",
                                L"%icm, %icm, %icm, %icm", L"%imm, %imm, %imm, %imm"};
}  // namespace

CXTPMarkupThickness* CXTPMarkupThickness::CreateValue() {
  static CXTPMarkupAutoPtr s_empty;
  if (!s_empty.Get()) s_empty.Assign(new CXTPMarkupThickness(0));
  return static_cast<CXTPMarkupThickness*>(s_empty.AddRefGet());
}

BOOL CXTPMarkupThickness::IsEqualTo(const CXTPMarkupObject* pObject) const {
  if (!pObject || !pObject->IsKindOf(MARKUP_TYPE(CXTPMarkupThickness))) return FALSE;
  const CXTPMarkupThickness* p = static_cast<const CXTPMarkupThickness*>(pObject);
  return p->m_nLeft == m_nLeft && p->m_nTop == m_nTop && p->m_nRight == m_nRight &&
         p->m_nBottom == m_nBottom;
}

int CXTPMarkupThickness::GetUnit(LPCWSTR lpszValue) {
  size_t nLength = wcslen(lpszValue);
  if (nLength <= 2) return 0;
  for (int i = 0; i < 4; ++i)
    if (XTPMarkupNameEqualNoCase(lpszValue + nLength - 2, kUnits[i])) return i + 1;
  return 0;
}

int CXTPMarkupThickness::ToPixels(int nUnit, int nValue) {
  switch (nUnit) {
    case 1: return MulDiv(nValue, 96, 72);
    case 2: return nValue * 96;
    case 3: return static_cast<int>(nValue * 37.79528);
    case 4: return static_cast<int>(nValue * 3.779528);
    default: return nValue;
  }
}

CXTPMarkupObject* CXTPMarkupThickness::ConvertFrom(CXTPMarkupBuilder*, CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) return nullptr;
  LPCWSTR lpszValue = *pText;
  int nUnit = GetUnit(lpszValue);
  if (!wcschr(lpszValue, L',')) return new CXTPMarkupThickness(ToPixels(nUnit, _wtoi(lpszValue)));

  int n[4] = {};
  LPCWSTR lpszFormat = nUnit ? kUnitFormats[nUnit - 1] : L"%i, %i, %i, %i";
  if (XTPMarkupScanW(lpszValue, lpszFormat, &n[0], &n[1], &n[2], &n[3]) != 4) return nullptr;
  return new CXTPMarkupThickness(ToPixels(nUnit, n[0]), ToPixels(nUnit, n[1]),
                                 ToPixels(nUnit, n[2]), ToPixels(nUnit, n[3]));
}

CRect CXTPMarkupThickness::HelperDeflateRect(CRect rc, const CXTPMarkupThickness* pThickness) {
  if (!pThickness) return rc;
  // In 64 bits and pinned to the integer range: large thickness texts must
  // not wrap around.
  auto pin = [](long long n) {
    return static_cast<int>(n > 0x7FFFFFFF ? 0x7FFFFFFF : n < -0x7FFFFFFF ? -0x7FFFFFFF : n);
  };
  long long nWidth = 0LL + rc.Width() - pThickness->m_nLeft - pThickness->m_nRight;
  long long nHeight = 0LL + rc.Height() - pThickness->m_nTop - pThickness->m_nBottom;
  int nLeft = pin(0LL + rc.left + pThickness->m_nLeft), nTop = pin(0LL + rc.top + pThickness->m_nTop);
  return CRect(nLeft, nTop, pin(nLeft + (nWidth > 0 ? nWidth : 0)), pin(nTop + (nHeight > 0 ? nHeight : 0)));
}
