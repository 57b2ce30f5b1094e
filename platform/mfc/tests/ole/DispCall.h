// Calls through IDispatch the way automation hosts make them: arguments
// given in declaration order are passed reversed, puts carry the named
// DISPID_PROPERTYPUT.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace zel::testing {

inline VARIANT I4(long n) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = n;
  return v;
}

inline VARIANT R8(double d) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_R8;
  v.dblVal = d;
  return v;
}

// Automation's true is VARIANT_TRUE, which is -1, so the C++ bool must not be stored directly.
inline VARIANT Bool(bool b) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_BOOL;
  v.boolVal = b ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

// The caller of Invoke frees it (DispCall does).
inline VARIANT Str(const wchar_t* s) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = ::SysAllocString(s);
  return v;
}

// Automation's mark for an omitted optional argument: VT_ERROR carrying DISP_E_PARAMNOTFOUND.
inline VARIANT Missing() {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_ERROR;
  v.scode = DISP_E_PARAMNOTFOUND;
  return v;
}

// p must point to storage of type vt that outlives the call. It stays the caller's: Invoke below
// does not clear it.
inline VARIANT ByRef(VARTYPE vt, void* p) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_BYREF | vt;
  v.byref = p;
  return v;
}

struct DispCall {
  HRESULT hr = E_FAIL;
  VARIANT result;
  EXCEPINFO info{};
  // Still 12345 after a call when the callee did not write an argument index.
  UINT argErr = 12345;

  DispCall() { ::VariantInit(&result); }
  DispCall(const DispCall&) = delete;
  ~DispCall() { Clear(); }

  void Clear() {
    ::VariantClear(&result);
    ::SysFreeString(info.bstrSource);
    ::SysFreeString(info.bstrDescription);
    ::SysFreeString(info.bstrHelpFile);
    // The strings were just freed; without this reset the next Clear or the destructor would free
    // them again.
    info = EXCEPINFO{};
    argErr = 12345;
  }

  std::wstring Description() const {
    return info.bstrDescription ? info.bstrDescription : L"";
  }
  std::wstring Source() const { return info.bstrSource ? info.bstrSource : L""; }

  // args in declaration order; bNamedPut adds DISPID_PROPERTYPUT to puts;
  // bExcepInfo false passes no EXCEPINFO.
  HRESULT Invoke(IDispatch* p, DISPID id, WORD wFlags, std::initializer_list<VARIANT> args,
                 bool bNamedPut = true, bool bExcepInfo = true) {
    Clear();
    std::vector<VARIANT> reversed(args.begin(), args.end());
    // This copy, not the one above, holds the reversed order: arguments a, b, c give rgvarg[0] = c
    // and rgvarg[2] = a.
    std::vector<VARIANT> rgvarg(reversed.rbegin(), reversed.rend());
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params{rgvarg.data(), nullptr, static_cast<UINT>(rgvarg.size()), 0};
    if ((wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) && bNamedPut) {
      params.rgdispidNamedArgs = &put;
      params.cNamedArgs = 1;
    }
    hr = p->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, wFlags, &params, &result,
                   bExcepInfo ? &info : nullptr, &argErr);
    // The copies are shallow, so this frees the BSTRs the caller passed in. An argument made with
    // Str is used up by one call and must not be passed again.
    for (VARIANT& v : rgvarg)
      if (!(v.vt & VT_BYREF)) ::VariantClear(&v);
    return hr;
  }
};

}  // namespace zel::testing
