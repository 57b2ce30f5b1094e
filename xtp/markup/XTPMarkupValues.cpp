/*
 * Implements the value objects that markup text turns into, with their comparison, hashing and
 * conversion. ConvertFrom takes a string object and returns a new value, or null when it cannot
 * convert. The CreateValue functions hand out shared instances for frequent values, made on first
 * use and held by static pointers, so callers get a reference to an object that others may hold as
 * well.
 */
#include "xtp/markup/XTPMarkupValues.h"

#include <cwchar>
#include <cstdlib>

#include "core/graphics/ColorNames.h"
#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupString, CXTPMarkupObject)
IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupInt, CXTPMarkupObject)
IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupDouble, CXTPMarkupObject)
IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupEnum, CXTPMarkupObject)
IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupBool, CXTPMarkupObject)
IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupColorKey, CXTPMarkupObject)
IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupBrushKey, CXTPMarkupObject)

void CXTPMarkupString::RegisterMarkupClass() {}
void CXTPMarkupInt::RegisterMarkupClass() {}
void CXTPMarkupDouble::RegisterMarkupClass() {}
void CXTPMarkupEnum::RegisterMarkupClass() {}
void CXTPMarkupBool::RegisterMarkupClass() {}
void CXTPMarkupColorKey::RegisterMarkupClass() {}
void CXTPMarkupBrushKey::RegisterMarkupClass() {}

// A null on either side is never equal, not even to another null.
BOOL XTPMarkupNameEqualNoCase(LPCWSTR lpszText, LPCWSTR lpszName) {
  return lpszText && lpszName && zel::colors::CompareNameNoCase(lpszText, lpszName) == 0;
}

// Demands the very same class, so an object of a derived class is unequal; b may be null, a may
// not. Strings and doubles test with IsKindOf instead and accept derived classes.
static BOOL IsSameClass(const CXTPMarkupObject* a, const CXTPMarkupObject* b) {
  return b && a->GetType() == b->GetType();
}

// CXTPMarkupString

CXTPMarkupString::CXTPMarkupString(LPCWSTR lpszValue, int nLength) {
  // Null text becomes the empty string whatever length was passed. A length of 0 or more is taken
  // as it is, so the caller must supply that many characters.
  if (!lpszValue) nLength = 0;
  else if (nLength < 0) nLength = static_cast<int>(wcslen(lpszValue));
  m_nLength = nLength;
  // Up to 7 characters fit, as the inline array has an eighth place for the terminator.
  // m_lpszValue then points into the object itself.
  if (nLength <= kInlineLength) {
    // Most texts of markup are this short: moved here rather than by a
    // call to the run-time library.
    m_lpszValue = m_szInline;
    CopyShortText(m_szInline, lpszValue, nLength);
  } else {
    m_lpszValue = new WCHAR[nLength + 1];
    wmemcpy(m_lpszValue, lpszValue, nLength);
  }
  // Written for both branches, since neither copy brings a terminator along.
  m_lpszValue[nLength] = 0;
}

// Kept a loop: the compiler would otherwise make it the call it replaces.
__attribute__((optimize("no-tree-loop-distribute-patterns"))) void CXTPMarkupString::CopyShortText(
    LPWSTR lpszTo, LPCWSTR lpszFrom, int nLength) {
  for (int i = 0; i < nLength; ++i) lpszTo[i] = lpszFrom[i];
}

CXTPMarkupString::~CXTPMarkupString() {
  // Only a text longer than the inline array was allocated; the inline one goes with the object.
  if (m_lpszValue != m_szInline) delete[] m_lpszValue;
}

CXTPMarkupString* CXTPMarkupString::CreateValue(LPCWSTR lpszValue, int nLength) {
  static CXTPMarkupAutoPtr s_empty, s_space, s_lineFeed;
  CXTPMarkupAutoPtr* pShared = nullptr;
  LPCWSTR lpszShared = nullptr;
  // A text that starts with the terminator counts as empty even when nLength is greater.
  if (!lpszValue || nLength == 0 || lpszValue[0] == 0) {
    pShared = &s_empty;
    lpszShared = L"";
  } else if (lpszValue[1] == 0 && (lpszValue[0] == L' ' || lpszValue[0] == L'\n')) {
    pShared = lpszValue[0] == L' ' ? &s_space : &s_lineFeed;
    lpszShared = lpszValue[0] == L' ' ? L" " : L"\n";
  }
  if (!pShared) return new CXTPMarkupString(lpszValue, nLength);
  // The static pointer keeps its own reference, so the shared text outlives the callers' releases.
  if (!pShared->Get()) pShared->Assign(new CXTPMarkupString(lpszShared));
  return static_cast<CXTPMarkupString*>(pShared->AddRefGet());
}

// Multiplies by 33 and adds each character: "ab" gives 97 * 33 + 98 = 3299. Long texts wrap round
// in unsigned arithmetic, and equal texts get equal hashes.
UINT CXTPMarkupString::GetHash() const {
  UINT nHash = 0;
  for (int i = 0; i < m_nLength; ++i) nHash = nHash * 33 + m_lpszValue[i];
  return nHash;
}

BOOL CXTPMarkupString::IsEqualTo(const CXTPMarkupObject* pObject) const {
  if (!pObject || !pObject->IsKindOf(MARKUP_TYPE(CXTPMarkupString))) return FALSE;
  const CXTPMarkupString* pOther = static_cast<const CXTPMarkupString*>(pObject);
  // Lengths are compared first, so wmemcmp stays within both texts; characters after an embedded
  // terminator count too.
  return pOther->m_nLength == m_nLength &&
         wmemcmp(pOther->m_lpszValue, m_lpszValue, m_nLength) == 0;
}

// CXTPMarkupInt

BOOL CXTPMarkupInt::IsEqualTo(const CXTPMarkupObject* pObject) const {
  return IsSameClass(this, pObject) &&
         static_cast<const CXTPMarkupInt*>(pObject)->m_nValue == m_nValue;
}

CXTPMarkupObject* CXTPMarkupInt::ConvertFrom(CXTPMarkupBuilder*, CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  // Null only for an object that is not a string. Text without a number gives 0, and "12px" gives
  // 12, because _wtoi stops at the first character it cannot use.
  return pText ? new CXTPMarkupInt(_wtoi(*pText)) : nullptr;
}

// CXTPMarkupDouble

BOOL CXTPMarkupDouble::ReadNumber(LPCWSTR& p, double& dValue) {
  // Works on a copy, so p and dValue stay untouched when no number is found.
  LPCWSTR q = p;
  while (*q == L' ') ++q;
  bool bNegative = false;
  if (*q == L'-' || *q == L'+') bNegative = *q++ == L'-';
  double dResult = 0, dFactor = 1;
  bool bPoint = false, bDigits = false;
  // For "-12.5" the result goes 1, 12, then 12 + 5 * 0.1 = 12.5, and the sign is applied at the
  // end. A second point or an exponent letter ends the number.
  for (;; ++q) {
    if (*q >= L'0' && *q <= L'9') {
      bDigits = true;
      if (bPoint) {
        dFactor /= 10;
        dResult += (*q - L'0') * dFactor;
      } else {
        dResult = dResult * 10 + (*q - L'0');
      }
    } else if (*q == L'.' && !bPoint) {
      bPoint = true;
    } else {
      break;
    }
  }
  // A lone sign or point is no number, while "5." and ".5" are.
  if (!bDigits) return FALSE;
  while (*q == L' ') ++q;
  dValue = bNegative ? -dResult : dResult;
  p = q;
  return TRUE;
}

BOOL CXTPMarkupDouble::IsEqualTo(const CXTPMarkupObject* pObject) const {
  return pObject && pObject->IsKindOf(MARKUP_TYPE(CXTPMarkupDouble)) &&
         static_cast<const CXTPMarkupDouble*>(pObject)->m_dValue == m_dValue;
}

CXTPMarkupObject* CXTPMarkupDouble::ConvertFrom(CXTPMarkupBuilder*, CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) return nullptr;
  LPCWSTR p = *pText;
  double dValue = 0;
  // The number must reach the terminator: "12px" stops at "p" and is refused, unlike in
  // CXTPMarkupInt.
  if (!ReadNumber(p, dValue) || *p) return nullptr;
  return new CXTPMarkupDouble(dValue);
}

// CXTPMarkupEnum

CXTPMarkupEnum* CXTPMarkupEnum::CreateValue(int nValue) {
  // The cast turns negative values into large ones, so one test keeps both -1 and 8 away from the
  // array.
  if (static_cast<unsigned>(nValue) > 7) return new CXTPMarkupEnum(nValue);
  static CXTPMarkupAutoPtr s_values[8];
  CXTPMarkupAutoPtr& shared = s_values[nValue];
  if (!shared.Get()) shared.Assign(new CXTPMarkupEnum(nValue));
  return static_cast<CXTPMarkupEnum*>(shared.AddRefGet());
}

BOOL CXTPMarkupEnum::IsEqualTo(const CXTPMarkupObject* pObject) const {
  return IsSameClass(this, pObject) &&
         static_cast<const CXTPMarkupEnum*>(pObject)->m_nValue == m_nValue;
}

// CXTPMarkupBool

CXTPMarkupBool* CXTPMarkupBool::CreateValue(BOOL bValue) {
  static CXTPMarkupAutoPtr s_true, s_false;
  CXTPMarkupAutoPtr& shared = bValue ? s_true : s_false;
  if (!shared.Get()) shared.Assign(new CXTPMarkupBool(bValue));
  return static_cast<CXTPMarkupBool*>(shared.AddRefGet());
}

BOOL CXTPMarkupBool::IsEqualTo(const CXTPMarkupObject* pObject) const {
  // A plain comparison is enough because the constructor reduces every non-zero value to 1.
  return IsSameClass(this, pObject) &&
         static_cast<const CXTPMarkupBool*>(pObject)->m_bValue == m_bValue;
}

CXTPMarkupObject* CXTPMarkupBool::ConvertFrom(CXTPMarkupBuilder*, CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) return nullptr;
  if (XTPMarkupNameEqualNoCase(*pText, L"True")) return CreateValue(TRUE);
  if (XTPMarkupNameEqualNoCase(*pText, L"False")) return CreateValue(FALSE);
  // Other text, such as "1" or "yes", is a failed conversion and not FALSE.
  return nullptr;
}
