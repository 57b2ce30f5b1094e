// COleVariant: a VARIANT that owns its value (VariantCopy on copy,
// VariantClear on destruction), plus the currency text of the OLE
// conversions.
//
// Failures of the OLE functions raise COleException* with their HRESULT
// (CMemoryException* for E_OUTOFMEMORY).
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <type_traits>

#include "mfc/core/OleDateTime.h"
#include "mfc/core/String.h"

class CArchive;

typedef const VARIANT* LPCVARIANT;

class COleVariant : public tagVARIANT {
 public:
  COleVariant() noexcept { ::VariantInit(this); }
  COleVariant(const VARIANT& varSrc);  // deep copy
  COleVariant(LPCVARIANT pSrc);        // deep copy; null gives VT_EMPTY
  COleVariant(const COleVariant& varSrc);
  ~COleVariant() { ::VariantClear(this); }

  // VT_BSTR; a null pointer gives an empty BSTR. 8-bit text is converted with
  // the thread's ANSI code page.
  COleVariant(LPCWSTR lpszSrc);
  COleVariant(LPCSTR lpszSrc);
  COleVariant(const CString& strSrc);

  COleVariant(BYTE nSrc);                       // VT_UI1
  COleVariant(short nSrc, VARTYPE vtSrc = VT_I2);  // VT_I2 or VT_BOOL
  // VT_I4, VT_INT, VT_ERROR (the value is the SCODE) or VT_BOOL.
  COleVariant(int nSrc, VARTYPE vtSrc = VT_I4);
  COleVariant(long lSrc, VARTYPE vtSrc = VT_I4);
  COleVariant(LONGLONG nSrc);                   // VT_I8
  COleVariant(ULONGLONG nSrc);                  // VT_UI8
  COleVariant(float fltSrc);                    // VT_R4
  COleVariant(double dblSrc);                   // VT_R8
  // VT_BOOL from bool only: pointers must not turn into a bool variant.
  template <typename T, std::enable_if_t<std::is_same_v<T, bool>, int> = 0>
  COleVariant(T bSrc) noexcept {
    ::VariantInit(this);
    V_VT(this) = VT_BOOL;
    V_BOOL(this) = bSrc ? VARIANT_TRUE : VARIANT_FALSE;
  }
  COleVariant(const COleDateTime& dateSrc);     // VT_DATE of m_dt, whatever the status
  // VT_CY. Explicit, so that `ar << cy` does not become a variant record.
  explicit COleVariant(CY cySrc);

  COleVariant& operator=(const COleVariant& varSrc);
  COleVariant& operator=(const VARIANT& varSrc);
  COleVariant& operator=(LPCVARIANT pSrc);
  COleVariant& operator=(LPCWSTR lpszSrc);
  COleVariant& operator=(LPCSTR lpszSrc);
  COleVariant& operator=(const CString& strSrc);
  // The integer assignments keep a current type of VT_BOOL (as true or
  // false), and long/int keep VT_ERROR; otherwise the type becomes that of the
  // constructor.
  COleVariant& operator=(BYTE nSrc);
  COleVariant& operator=(short nSrc);
  COleVariant& operator=(int nSrc);
  COleVariant& operator=(long lSrc);
  COleVariant& operator=(LONGLONG nSrc);
  COleVariant& operator=(ULONGLONG nSrc);
  COleVariant& operator=(float fltSrc);
  COleVariant& operator=(double dblSrc);
  template <typename T, std::enable_if_t<std::is_same_v<T, bool>, int> = 0>
  COleVariant& operator=(T bSrc) {
    Clear();
    V_VT(this) = VT_BOOL;
    V_BOOL(this) = bSrc ? VARIANT_TRUE : VARIANT_FALSE;
    return *this;
  }
  COleVariant& operator=(const COleDateTime& dateSrc);
  COleVariant& operator=(CY cySrc);

  // Same type and same value: BSTRs by content (embedded NULs included),
  // dates by calendar time, interfaces and by-reference values by pointer,
  // arrays by shape and element bytes.
  bool operator==(const VARIANT& varSrc) const;
  bool operator==(LPCVARIANT pSrc) const;  // false for null
  // Exact match, so that comparing two COleVariants picks no pointer form.
  bool operator==(const COleVariant& varSrc) const {
    return *this == static_cast<const VARIANT&>(varSrc);
  }
  bool operator!=(const VARIANT& varSrc) const { return !(*this == varSrc); }
  bool operator!=(LPCVARIANT pSrc) const { return !(*this == pSrc); }
  bool operator!=(const COleVariant& varSrc) const { return !(*this == varSrc); }

  void Clear();  // VT_EMPTY
  // Converts pSrc (this variant when null) to vartype into this variant
  // (VariantChangeType, no flags). Nothing happens when the type is already
  // vartype. On failure this variant keeps its value.
  void ChangeType(VARTYPE vartype, LPVARIANT pSrc = nullptr);
  // Takes the value of varSrc over (varSrc becomes VT_EMPTY, not cleared).
  void Attach(VARIANT& varSrc);
  // Hands the value over; this variant becomes VT_EMPTY.
  VARIANT Detach();

  operator LPVARIANT() noexcept { return this; }
  operator LPCVARIANT() const noexcept { return this; }

 private:
  void SetInteger(long lSrc, VARTYPE vtSrc);
};

// Variant record: the type as a WORD, then the value:
//   VT_EMPTY, VT_NULL         nothing
//   VT_BOOL                   the 2-byte VARIANT_BOOL (0 or 0xFFFF)
//   VT_I1, VT_UI1             1 byte
//   VT_I2, VT_UI2             2 bytes
//   VT_I4, VT_UI4, VT_INT, VT_UINT, VT_ERROR   4 bytes
//   VT_I8, VT_UI8             8 bytes
//   VT_R4 4 bytes, VT_R8 and VT_DATE the 8-byte double
//   VT_CY                     the low DWORD, then the high LONG
//   VT_BSTR                   the archive's wide string (a null BSTR as "")
// Other types (arrays, by-reference, interfaces, VT_DECIMAL, ...) raise
// CArchiveException* genericException: on storing before anything is
// written, on loading after the type was read (the variant is then VT_EMPTY).
CArchive& operator<<(CArchive& ar, const COleVariant& varSrc);
CArchive& operator>>(CArchive& ar, COleVariant& varSrc);

namespace zel::mfc {

// The currency text of the OLE conversions (VarBstrFromCy).
CString CurrencyText(const CY& cy, DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT);

// VariantChangeType, except that a text whose number has an exponent past
// the 32-bit range ("1e2147483648") is DISP_E_OVERFLOW without being parsed:
// some system parsers read such exponents outside their tables. Every
// conversion of outside values goes through here.
HRESULT ChangeVariantType(VARIANT* pDest, const VARIANT* pSrc, USHORT wFlags, VARTYPE vt);

}  // namespace zel::mfc
