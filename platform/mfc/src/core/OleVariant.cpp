// COleVariant: construction, assignment, conversion, comparison and the
// variant record of archives.
#include <string.h>

#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"
#include "mfc/core/OleVariant.h"

namespace {

// Success codes other than S_OK pass as well. Running out of memory becomes a memory exception;
// other failures become a COleException that carries hr.
void CheckResult(HRESULT hr) {
  if (SUCCEEDED(hr)) return;
  if (hr == E_OUTOFMEMORY) AfxThrowMemoryException();
  AfxThrowOleException(hr);
}

// The explicit length keeps null characters inside the text, which a plain SysAllocString would
// cut at.
BSTR AllocOrThrow(LPCWSTR text, UINT nLength) {
  BSTR bstr = ::SysAllocStringLen(text, nLength);
  if (!bstr) AfxThrowMemoryException();
  return bstr;
}

BSTR AllocOrThrow(const CString& text) {
  return AllocOrThrow(text.GetString(), static_cast<UINT>(text.GetLength()));
}

bool BstrEqual(BSTR a, BSTR b) {
  // A null BSTR has length 0 and so equals an empty one; memcmp is then skipped and never sees the
  // null pointer.
  const UINT na = ::SysStringByteLen(a);
  return na == ::SysStringByteLen(b) && (na == 0 || memcmp(a, b, na) == 0);
}

// Element types whose bytes are the value.
bool IsPlainElement(VARTYPE vt) {
  // Types that hold pointers, such as VT_BSTR or VT_VARIANT, must stay off this list: ArraysEqual
  // would compare their addresses instead of their contents.
  switch (vt) {
    case VT_I1: case VT_UI1: case VT_I2: case VT_UI2: case VT_I4: case VT_UI4:
    case VT_INT: case VT_UINT: case VT_I8: case VT_UI8: case VT_R4: case VT_R8:
    case VT_CY: case VT_DATE: case VT_BOOL: case VT_ERROR:
      return true;
    default:
      return false;
  }
}

bool ArraysEqual(VARTYPE vt, SAFEARRAY* a, SAFEARRAY* b) {
  // One shared array equals itself whatever its element type. Two separate arrays must have plain
  // elements and the same shape, lower bounds included, before their bytes are compared.
  if (a == b) return true;
  if (!a || !b || !IsPlainElement(vt)) return false;
  const UINT dims = ::SafeArrayGetDim(a);
  if (dims != ::SafeArrayGetDim(b) || ::SafeArrayGetElemsize(a) != ::SafeArrayGetElemsize(b))
    return false;
  ULONG count = 1;
  for (UINT i = 0; i < dims; ++i) {
    if (a->rgsabound[i].lLbound != b->rgsabound[i].lLbound ||
        a->rgsabound[i].cElements != b->rgsabound[i].cElements)
      return false;
    count *= a->rgsabound[i].cElements;
  }
  // A 3 by 4 array of VT_I4 has count 12 and compares 48 bytes. A dimension without elements makes
  // this 0, and arrays of the same shape are then equal.
  const size_t bytes = static_cast<size_t>(count) * ::SafeArrayGetElemsize(a);
  return bytes == 0 || memcmp(a->pvData, b->pvData, bytes) == 0;
}

bool VariantsEqual(const VARIANT& a, const VARIANT& b) {
  // Nothing is converted for a comparison: a VT_I2 of 5 differs from a VT_I4 of 5.
  if (V_VT(&a) != V_VT(&b)) return false;
  const VARTYPE vt = V_VT(&a);
  // References are equal when they point to the same place; the values there are not read. This
  // test comes before VT_ARRAY because a by-reference array holds a pointer to the SAFEARRAY
  // pointer.
  if (vt & VT_BYREF) return V_BYREF(&a) == V_BYREF(&b);
  if (vt & VT_ARRAY) return ArraysEqual(vt & VT_TYPEMASK, V_ARRAY(&a), V_ARRAY(&b));
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    case VT_BOOL:
      // Any nonzero value counts as true, so 1 equals VARIANT_TRUE (-1).
      return (V_BOOL(&a) != 0) == (V_BOOL(&b) != 0);
    case VT_I1:
    case VT_UI1:
      // Signed and unsigned types share a case: the tags already match, and equal bits of one
      // width mean equal values.
      return V_UI1(&a) == V_UI1(&b);
    case VT_I2:
    case VT_UI2:
      return V_UI2(&a) == V_UI2(&b);
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
      return V_UI4(&a) == V_UI4(&b);
    case VT_I8:
    case VT_UI8:
      return V_UI8(&a) == V_UI8(&b);
    case VT_R4:
      return V_R4(&a) == V_R4(&b);
    case VT_R8:
      return V_R8(&a) == V_R8(&b);
    case VT_CY:
      return V_CY(&a).int64 == V_CY(&b).int64;
    case VT_DATE:
      return COleDateTime(V_DATE(&a)) == COleDateTime(V_DATE(&b));
    case VT_BSTR:
      return BstrEqual(V_BSTR(&a), V_BSTR(&b));
    case VT_UNKNOWN:
    case VT_DISPATCH:
      // Compares the interface pointers as they are, without QueryInterface, so two different
      // interface pointers of one object are unequal.
      return V_UNKNOWN(&a) == V_UNKNOWN(&b);
    case VT_DECIMAL: {
      const DECIMAL& da = V_DECIMAL(&a);
      const DECIMAL& db = V_DECIMAL(&b);
      // The scale takes part, so 1.0 and 1.00 are unequal although their values agree.
      return da.signscale == db.signscale && da.Hi32 == db.Hi32 && da.Lo64 == db.Lo64;
    }
    default:
      // A type not listed above is unequal even to itself.
      return false;
  }
}

}  // namespace

COleVariant::COleVariant(const VARIANT& varSrc) {
  ::VariantInit(this);
  // VariantCopy clears its destination first, so the VariantInit above is required: a random type
  // tag could make it free a garbage pointer.
  CheckResult(::VariantCopy(this, const_cast<VARIANT*>(&varSrc)));
}

COleVariant::COleVariant(LPCVARIANT pSrc) {
  ::VariantInit(this);
  // A null pointer leaves the variant VT_EMPTY.
  if (pSrc) CheckResult(::VariantCopy(this, const_cast<VARIANT*>(pSrc)));
}

COleVariant::COleVariant(const COleVariant& varSrc) : tagVARIANT() {
  ::VariantInit(this);
  CheckResult(::VariantCopy(this, const_cast<COleVariant*>(&varSrc)));
}

COleVariant::COleVariant(LPCWSTR lpszSrc) {
  V_VT(this) = VT_EMPTY;
  // A null pointer gives an empty VT_BSTR, not VT_EMPTY. The tag changes to VT_BSTR only once the
  // allocation has succeeded.
  V_BSTR(this) = AllocOrThrow(lpszSrc ? lpszSrc : L"", lpszSrc ? lstrlenW(lpszSrc) : 0);
  V_VT(this) = VT_BSTR;
}

COleVariant::COleVariant(LPCSTR lpszSrc) {
  V_VT(this) = VT_EMPTY;
  V_BSTR(this) = AllocOrThrow(CString(lpszSrc));
  V_VT(this) = VT_BSTR;
}

COleVariant::COleVariant(const CString& strSrc) {
  V_VT(this) = VT_EMPTY;
  V_BSTR(this) = AllocOrThrow(strSrc);
  V_VT(this) = VT_BSTR;
}

COleVariant::COleVariant(BYTE nSrc) {
  ::VariantInit(this);
  V_VT(this) = VT_UI1;
  V_UI1(this) = nSrc;
}

COleVariant::COleVariant(short nSrc, VARTYPE vtSrc) {
  ::VariantInit(this);
  // Only VT_BOOL is honoured here; any other vtSrc gives VT_I2.
  if (vtSrc == VT_BOOL) {
    V_VT(this) = VT_BOOL;
    V_BOOL(this) = nSrc ? VARIANT_TRUE : VARIANT_FALSE;
  } else {
    V_VT(this) = VT_I2;
    V_I2(this) = nSrc;
  }
}

COleVariant::COleVariant(int nSrc, VARTYPE vtSrc) {
  ::VariantInit(this);
  SetInteger(nSrc, vtSrc);
}

COleVariant::COleVariant(long lSrc, VARTYPE vtSrc) {
  ::VariantInit(this);
  SetInteger(lSrc, vtSrc);
}

// Overwrites the value without clearing it, so callers must make sure nothing is owned: the
// constructors come from VariantInit, and operator=(long) either clears first or finds a plain
// integer type. A vtSrc other than the three listed gives VT_I4.
void COleVariant::SetInteger(long lSrc, VARTYPE vtSrc) {
  switch (vtSrc) {
    case VT_BOOL:
      V_VT(this) = VT_BOOL;
      V_BOOL(this) = lSrc ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    case VT_ERROR:
      V_VT(this) = VT_ERROR;
      V_ERROR(this) = lSrc;
      break;
    case VT_INT:
      V_VT(this) = VT_INT;
      V_INT(this) = lSrc;
      break;
    default:
      V_VT(this) = VT_I4;
      V_I4(this) = lSrc;
      break;
  }
}

COleVariant::COleVariant(LONGLONG nSrc) {
  ::VariantInit(this);
  V_VT(this) = VT_I8;
  V_I8(this) = nSrc;
}

COleVariant::COleVariant(ULONGLONG nSrc) {
  ::VariantInit(this);
  V_VT(this) = VT_UI8;
  V_UI8(this) = nSrc;
}

COleVariant::COleVariant(float fltSrc) {
  ::VariantInit(this);
  V_VT(this) = VT_R4;
  V_R4(this) = fltSrc;
}

COleVariant::COleVariant(double dblSrc) {
  ::VariantInit(this);
  V_VT(this) = VT_R8;
  V_R8(this) = dblSrc;
}

COleVariant::COleVariant(const COleDateTime& dateSrc) {
  ::VariantInit(this);
  V_VT(this) = VT_DATE;
  // Only the day value is stored; a VT_DATE has no place for the status of a COleDateTime.
  V_DATE(this) = dateSrc.m_dt;
}

COleVariant::COleVariant(CY cySrc) {
  ::VariantInit(this);
  V_VT(this) = VT_CY;
  V_CY(this) = cySrc;
}

COleVariant& COleVariant::operator=(const COleVariant& varSrc) {
  // The cast picks the VARIANT overload; without it this operator would call itself forever.
  return *this = static_cast<const VARIANT&>(varSrc);
}

COleVariant& COleVariant::operator=(const VARIANT& varSrc) {
  if (&varSrc != this) CheckResult(::VariantCopy(this, const_cast<VARIANT*>(&varSrc)));
  return *this;
}

COleVariant& COleVariant::operator=(LPCVARIANT pSrc) {
  if (!pSrc) {
    Clear();
    return *this;
  }
  return *this = *pSrc;
}

COleVariant& COleVariant::operator=(LPCWSTR lpszSrc) {
  // Allocate before clearing: lpszSrc may be this variant's own BSTR.
  BSTR bstr = AllocOrThrow(lpszSrc ? lpszSrc : L"", lpszSrc ? lstrlenW(lpszSrc) : 0);
  Clear();
  V_VT(this) = VT_BSTR;
  V_BSTR(this) = bstr;
  return *this;
}

COleVariant& COleVariant::operator=(LPCSTR lpszSrc) { return *this = CString(lpszSrc); }

COleVariant& COleVariant::operator=(const CString& strSrc) {
  // Allocating before Clear keeps the old value if memory runs out.
  BSTR bstr = AllocOrThrow(strSrc);
  Clear();
  V_VT(this) = VT_BSTR;
  V_BSTR(this) = bstr;
  return *this;
}

COleVariant& COleVariant::operator=(BYTE nSrc) {
  // A VT_UI1 owns nothing, so the value can be replaced without a Clear.
  if (V_VT(this) != VT_UI1) {
    Clear();
    V_VT(this) = VT_UI1;
  }
  V_UI1(this) = nSrc;
  return *this;
}

COleVariant& COleVariant::operator=(short nSrc) {
  // A boolean variant stays boolean: assigning 5 stores VARIANT_TRUE. Any other type ends up as
  // VT_I2.
  if (V_VT(this) == VT_BOOL) {
    V_BOOL(this) = nSrc ? VARIANT_TRUE : VARIANT_FALSE;
    return *this;
  }
  if (V_VT(this) != VT_I2) {
    Clear();
    V_VT(this) = VT_I2;
  }
  V_I2(this) = nSrc;
  return *this;
}

COleVariant& COleVariant::operator=(int nSrc) { return *this = static_cast<long>(nSrc); }

COleVariant& COleVariant::operator=(long lSrc) {
  const VARTYPE vt = V_VT(this);
  // These three types survive the assignment and own nothing, so no Clear is needed. Assigning 7
  // to a VT_BOOL gives VARIANT_TRUE, while a VT_BSTR is freed and becomes a VT_I4 of 7.
  if (vt == VT_BOOL || vt == VT_ERROR || vt == VT_INT) {
    SetInteger(lSrc, vt);
    return *this;
  }
  Clear();
  SetInteger(lSrc, VT_I4);
  return *this;
}

COleVariant& COleVariant::operator=(LONGLONG nSrc) {
  Clear();
  V_VT(this) = VT_I8;
  V_I8(this) = nSrc;
  return *this;
}

COleVariant& COleVariant::operator=(ULONGLONG nSrc) {
  Clear();
  V_VT(this) = VT_UI8;
  V_UI8(this) = nSrc;
  return *this;
}

COleVariant& COleVariant::operator=(float fltSrc) {
  Clear();
  V_VT(this) = VT_R4;
  V_R4(this) = fltSrc;
  return *this;
}

COleVariant& COleVariant::operator=(double dblSrc) {
  Clear();
  V_VT(this) = VT_R8;
  V_R8(this) = dblSrc;
  return *this;
}

COleVariant& COleVariant::operator=(const COleDateTime& dateSrc) {
  Clear();
  V_VT(this) = VT_DATE;
  V_DATE(this) = dateSrc.m_dt;
  return *this;
}

COleVariant& COleVariant::operator=(CY cySrc) {
  Clear();
  V_VT(this) = VT_CY;
  V_CY(this) = cySrc;
  return *this;
}

bool COleVariant::operator==(const VARIANT& varSrc) const { return VariantsEqual(*this, varSrc); }

bool COleVariant::operator==(LPCVARIANT pSrc) const {
  // A null pointer equals nothing, not even an empty variant.
  return pSrc && VariantsEqual(*this, *pSrc);
}

void COleVariant::Clear() {
  // VariantClear can fail, for instance on a locked array, and the exception then leaves before
  // the tag is changed.
  CheckResult(::VariantClear(this));
  V_VT(this) = VT_EMPTY;
}

void COleVariant::ChangeType(VARTYPE vartype, LPVARIANT pSrc) {
  // Without a source the variant converts itself, and returns at once if it already has the type.
  if (!pSrc) pSrc = this;
  if (pSrc == this && V_VT(this) == vartype) return;
  // Through a temporary, so that a failure leaves this variant as it was.
  VARIANT converted;
  ::VariantInit(&converted);
  // On success the bits of converted move into this variant together with any BSTR or interface
  // they own, so converted itself must not be cleared.
  CheckResult(zel::mfc::ChangeVariantType(&converted, pSrc, 0, vartype));
  ::VariantClear(this);
  *static_cast<VARIANT*>(this) = converted;
}

// Takes over what varSrc owns without copying it. varSrc must be a different variant, since the
// Clear would empty it before the move.
void COleVariant::Attach(VARIANT& varSrc) {
  Clear();
  *static_cast<VARIANT*>(this) = varSrc;
  // Only the tag is reset; a VariantClear here would free what this variant now owns.
  V_VT(&varSrc) = VT_EMPTY;
}

// Hands ownership to the caller, who must clear the result. Nothing is copied or given an extra
// reference.
VARIANT COleVariant::Detach() {
  VARIANT result = *this;
  V_VT(this) = VT_EMPTY;
  return result;
}

CArchive& operator<<(CArchive& ar, const COleVariant& varSrc) {
  const VARTYPE vt = V_VT(&varSrc);
  // Types that cannot be stored are refused before anything is written, so no half record reaches
  // the archive.
  switch (vt) {
    case VT_EMPTY: case VT_NULL: case VT_BOOL: case VT_I1: case VT_UI1: case VT_I2:
    case VT_UI2: case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_ERROR:
    case VT_I8: case VT_UI8: case VT_R4: case VT_R8: case VT_DATE: case VT_CY: case VT_BSTR:
      break;
    default:
      AfxThrowArchiveException(CArchiveException::genericException);
  }
  // The type word comes first because operator>> uses it to choose how to read the value.
  ar << static_cast<WORD>(vt);
  switch (vt) {
    // VARIANT_TRUE (-1) is written as 0xFFFF, and the cast in operator>> turns it back into -1.
    case VT_BOOL: ar << static_cast<WORD>(V_BOOL(&varSrc)); break;
    case VT_I1: case VT_UI1: ar << V_UI1(&varSrc); break;
    case VT_I2: case VT_UI2: ar << V_UI2(&varSrc); break;
    case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_ERROR:
      ar << static_cast<DWORD>(V_UI4(&varSrc));
      break;
    case VT_I8: case VT_UI8: ar << static_cast<ULONGLONG>(V_UI8(&varSrc)); break;
    case VT_R4: ar << V_R4(&varSrc); break;
    case VT_R8: ar << V_R8(&varSrc); break;
    case VT_DATE: ar << V_DATE(&varSrc); break;
    // Written as low half, then high half; the reader depends on this order.
    case VT_CY: ar << static_cast<DWORD>(V_CY(&varSrc).Lo) << static_cast<LONG>(V_CY(&varSrc).Hi); break;
    case VT_BSTR: ar << zel::mfc::FromBSTR(V_BSTR(&varSrc)); break;
    default: break;  // VT_EMPTY, VT_NULL
  }
  return ar;
}

CArchive& operator>>(CArchive& ar, COleVariant& varSrc) {
  // Cleared first, so a read that fails later leaves varSrc empty.
  varSrc.Clear();
  WORD vt = VT_EMPTY;
  ar >> vt;
  VARIANT v;
  ::VariantInit(&v);
  switch (vt) {
    case VT_EMPTY: case VT_NULL: break;
    case VT_BOOL: {
      WORD w = 0;
      ar >> w;
      V_BOOL(&v) = static_cast<VARIANT_BOOL>(w);
      break;
    }
    case VT_I1: case VT_UI1: ar >> V_UI1(&v); break;
    case VT_I2: case VT_UI2: ar >> V_UI2(&v); break;
    case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_ERROR: {
      DWORD dw = 0;
      ar >> dw;
      V_UI4(&v) = dw;
      break;
    }
    case VT_I8: case VT_UI8: {
      ULONGLONG n = 0;
      ar >> n;
      V_UI8(&v) = n;
      break;
    }
    case VT_R4: ar >> V_R4(&v); break;
    case VT_R8: ar >> V_R8(&v); break;
    case VT_DATE: ar >> V_DATE(&v); break;
    case VT_CY: {
      DWORD lo = 0;
      LONG hi = 0;
      ar >> lo >> hi;
      V_CY(&v).Lo = lo;
      V_CY(&v).Hi = hi;
      break;
    }
    case VT_BSTR: {
      CString text;
      ar >> text;
      // The last step of this case that can throw, so the new BSTR cannot leak before Attach takes
      // it.
      V_BSTR(&v) = AllocOrThrow(text);
      break;
    }
    default:
      AfxThrowArchiveException(CArchiveException::genericException);
  }
  // The tag is set only after the value is complete. Until then v is VT_EMPTY and owns nothing, so
  // an exception needs no cleanup of v.
  V_VT(&v) = vt;
  varSrc.Attach(v);
  return ar;
}

namespace zel::mfc {

namespace {

// Target types for which ChangeVariantType checks the text first. Others, such as VT_DATE and
// VT_BSTR, go straight to VariantChangeType.
bool ParsesNumbers(VARTYPE vt) {
  switch (vt) {
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DECIMAL:
    case VT_BOOL:
      return true;
    default:
      return false;
  }
}

// An exponent marker followed by more than nine significant digits.
bool HasHugeExponent(const wchar_t* p) {
  if (!p) return false;
  for (; *p; ++p) {
    const wchar_t c = *p;
    // Both e and d are taken as exponent markers, in either case, and each one in the text is
    // tried.
    if (c != L'e' && c != L'E' && c != L'd' && c != L'D') continue;
    const wchar_t* q = p + 1;
    // Signs, blanks and separators in any number among the digits: the
    // parsers differ in what they take.
    auto isFiller = [](wchar_t ch) {
      return ch == L'+' || ch == L'-' || ch == L' ' || ch == L'\t' || ch == L',' || ch == L'.' ||
             ch == L'\'' || ch == 0xA0 || ch == 0x202F;
    };
    // Leading zeros do not count: 1e0012 has two digits and passes. 1e+1,234,567,890 has ten and
    // is refused, while 1e999999999 has nine and is left to the parser.
    int digits = 0;
    for (; (*q >= L'0' && *q <= L'9') || isFiller(*q); ++q)
      if (*q >= L'1' && *q <= L'9')
        ++digits;
      else if (*q == L'0' && digits > 0)
        ++digits;
    if (digits > 9) return true;
  }
  return false;
}

}  // namespace

HRESULT ChangeVariantType(VARIANT* pDest, const VARIANT* pSrc, USHORT wFlags, VARTYPE vt) {
  const VARIANT* pText = pSrc;
  // Looks through one level of variant reference to find the text. Only pText moves; the
  // conversion below still gets pSrc.
  if (V_VT(pText) == (VT_BYREF | VT_VARIANT) && V_VARIANTREF(pText)) pText = V_VARIANTREF(pText);
  const BSTR bstr = V_VT(pText) == VT_BSTR                                    ? V_BSTR(pText)
                    : V_VT(pText) == (VT_BYREF | VT_BSTR) && V_BSTRREF(pText) ? *V_BSTRREF(pText)
                                                                              : nullptr;
  // Stops such text before VariantChangeType sees it and leaves pDest untouched. In
  // COleVariant::ChangeType the failure becomes a COleException with DISP_E_OVERFLOW.
  if (bstr && ParsesNumbers(static_cast<VARTYPE>(vt & VT_TYPEMASK)) && HasHugeExponent(bstr))
    return DISP_E_OVERFLOW;
  return ::VariantChangeType(pDest, const_cast<VARIANT*>(pSrc), wFlags, vt);
}

}  // namespace zel::mfc
