// Dispatch tables: the members a class answers through IDispatch, each with
// its external name, a fixed DISPID, its types and the C++ members behind it.
//
//   class CThing : public CCmdTarget, public zel::mfc::CComIdentity {
//     DECLARE_DISPATCH_MAP()
//     long Add(long a, long b);
//     BSTR GetName(); void SetName(LPCTSTR);
//     long m_nCount; void OnCountChanged();
//   };
//   BEGIN_DISPATCH_MAP(CThing, CCmdTarget)
//     DISP_FUNCTION_ID(CThing, "Add", 1, Add, VT_I4, VTS_I4 VTS_I4)
//     DISP_PROPERTY_EX_ID(CThing, "Name", 2, GetName, SetName, VT_BSTR)
//     DISP_PROPERTY_NOTIFY_ID(CThing, "Count", 3, m_nCount, OnCountChanged, VT_I4)
//   END_DISPATCH_MAP()
//
// The table, not the type library, defines the types: arguments are coerced
// to the table's VARTYPE with VariantChangeType and results carry it. Every
// entry is checked at compile time: the C++ signature must fit the VARTYPEs
// (VT_I2 short, VT_I4 long/int/OLE_COLOR/OLE_HANDLE, VT_R4 float, VT_R8 and
// VT_DATE double, VT_CY CY, VT_BOOL BOOL, VT_BSTR LPCTSTR parameter and BSTR
// (caller frees) or CString result, VT_DISPATCH LPDISPATCH (a result carries
// a reference), VT_UNKNOWN LPUNKNOWN, VT_VARIANT const VARIANT* parameter and
// VARIANT result, VT_UI1 BYTE, VT_EMPTY a void result; by-reference VTS_P*
// parameters are pointers to the VARIANT field: short*, long*, float*,
// double*, CY*, BSTR*, LPDISPATCH*, VARIANT_BOOL* (VTS_PBOOL), VARIANT*).
// Read-only properties name SetNotSupported as their setter.
//
// Invoke: property puts (DISPATCH_PROPERTYPUT and/or PUTREF, the value in
// rgvarg[0], the named DISPID_PROPERTYPUT optional); gets and methods with
// DISPATCH_METHOD, DISPATCH_PROPERTYGET or both (a property answers a method
// call without parameters as a get); missing trailing VTS_VARIANT parameters
// arrive as VT_ERROR DISP_E_PARAMNOTFOUND; by-reference arguments are passed
// through (VT_BYREF of the type, or of a VARIANT, which is coerced in place);
// DISP_E_BADPARAMCOUNT, DISP_E_TYPEMISMATCH (*puArgErr the rgvarg index),
// DISP_E_MEMBERNOTFOUND, DISP_E_NONAMEDARGS; framework exceptions become
// DISP_E_EXCEPTION with EXCEPINFO (see mfc/ole/DispatchException.h), other
// C++ exceptions E_UNEXPECTED.
#pragma once

#include <windows.h>

#include <oaidl.h>
#include <oleauto.h>
#include <olectl.h>

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "mfc/core/String.h"
#include "mfc/ole/ComIdentity.h"
#include "mfc/ole/DispatchException.h"
#include "mfc/ole/Vts.h"

// OLE's standard property types carried as plain ones.
#ifndef VT_COLOR
#define VT_COLOR VT_I4
#endif
#ifndef VT_HANDLE
#define VT_HANDLE VT_I4
#endif
#ifndef VT_FONT
#define VT_FONT VT_DISPATCH
#endif
#ifndef VT_PICTURE
#define VT_PICTURE VT_DISPATCH
#endif

struct AFX_DISPMAP_ENTRY;

namespace zel::mfc {

// The arguments of one call in declaration order (rgvarg reversed), with the
// VARTYPE each is coerced to; a property put's value comes last.
struct DispArgs {
  VARIANTARG* const* ppArgs;
  const VARTYPE* pVts;
  const UINT* pArgIndex;  // rgvarg index of each, for puArgErr
  UINT nArgs;
};

// A type-erased call of one table entry: converts the arguments, calls the
// member, stores a result of type vtResult into pResult (may be null).
using DispInvokeFn = HRESULT (*)(CComIdentity* pThis, const DispArgs& args, VARTYPE vtResult,
                                 VARIANT* pResult, UINT* puArgErr);

enum DispKind : BYTE { dispMethod, dispProperty, dispParamProperty };

}  // namespace zel::mfc

struct AFX_DISPMAP_ENTRY {
  LPCTSTR lpszName;        // external name; null ends the table
  DISPID lDispID;
  const char* lpszParams;  // VTS string (a put's value excluded)
  VARTYPE vt;              // result or property type in the table
  VARTYPE vtIdl;           // type the member list declares for the IDL
  BYTE nKind;              // zel::mfc::DispKind
  bool bTableOnly;         // answered by name but absent from the type library
  zel::mfc::DispInvokeFn pfnGet;  // method, or property get (null: none)
  zel::mfc::DispInvokeFn pfnSet;  // property put (null: none)
};

struct AFX_DISPMAP {
  const AFX_DISPMAP* (*pfnGetBaseMap)();
  const AFX_DISPMAP_ENTRY* lpEntries;
  mutable void* pIndex;  // name and DISPID index, built on first use
};

namespace zel::mfc {

// The entry for dispid in pMap's chain (derived tables first), or null.
const AFX_DISPMAP_ENTRY* FindDispEntry(const AFX_DISPMAP* pMap, DISPID dispid);
// The entry named lpszName (without regard to case), or null.
const AFX_DISPMAP_ENTRY* FindDispEntry(const AFX_DISPMAP* pMap, LPCOLESTR lpszName);

// IDispatch::Invoke over a table for any object (CComIdentity's IDispatch
// calls it).
HRESULT DispatchInvoke(CComIdentity* pThis, const AFX_DISPMAP* pMap, DISPID dispid, WORD wFlags,
                       DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                       UINT* puArgErr);
// IDispatch::GetIDsOfNames over a table: rgszNames[0] the member, further
// names (parameters) are unknown; DISPID_UNKNOWN and DISP_E_UNKNOWNNAME for
// each name not found.
HRESULT DispatchGetIDsOfNames(const AFX_DISPMAP* pMap, LPOLESTR* rgszNames, UINT cNames,
                              DISPID* rgDispId);

// A copy of entry marked as answered by name only (not in the type library).
constexpr AFX_DISPMAP_ENTRY TableOnly(AFX_DISPMAP_ENTRY entry) {
  entry.bTableOnly = true;
  return entry;
}
// A copy of entry whose type in the IDL is vtIdl.
constexpr AFX_DISPMAP_ENTRY WithIdlType(AFX_DISPMAP_ENTRY entry, VARTYPE vtIdl) {
  entry.vtIdl = vtIdl;
  return entry;
}

namespace disp {

// ---- Compile-time agreement of C++ types and VARTYPEs ----

template <class T>
consteval bool ParamFits(BYTE vts) {
  using U = std::remove_cv_t<T>;
  if (vts & VT_MFCBYREF) {
    const BYTE vt = vts & ~VT_MFCBYREF;
    if constexpr (std::is_pointer_v<U> && !std::is_const_v<std::remove_pointer_t<U>>) {
      using P = std::remove_pointer_t<U>;
      switch (vt) {
        case VT_I2: return std::is_same_v<P, short>;
        case VT_BOOL: return std::is_same_v<P, VARIANT_BOOL>;
        case VT_I4: case VT_ERROR: return std::is_same_v<P, long>;
        case VT_R4: return std::is_same_v<P, float>;
        case VT_R8: case VT_DATE: return std::is_same_v<P, double>;
        case VT_CY: return std::is_same_v<P, CY>;
        case VT_BSTR: return std::is_same_v<P, BSTR>;
        case VT_DISPATCH: return std::is_same_v<P, IDispatch*>;
        case VT_UNKNOWN: return std::is_same_v<P, IUnknown*>;
        case VT_VARIANT: return std::is_same_v<P, VARIANT>;
        case VT_UI1: return std::is_same_v<P, BYTE>;
        default: return false;
      }
    }
    return false;
  }
  switch (vts) {
    case VT_I2: return std::is_same_v<U, short>;
    case VT_I4: return std::is_same_v<U, long> || std::is_same_v<U, int> ||
                       std::is_same_v<U, unsigned long> || std::is_same_v<U, unsigned int>;
    case VT_ERROR: return std::is_same_v<U, long>;
    case VT_R4: return std::is_same_v<U, float>;
    case VT_R8: case VT_DATE: return std::is_same_v<U, double>;
    case VT_CY: return std::is_same_v<U, CY>;
    case VT_BOOL: return std::is_same_v<U, int> || std::is_same_v<U, bool>;
    case VT_BSTR: return std::is_same_v<U, const wchar_t*>;
    case VT_DISPATCH: return std::is_same_v<U, IDispatch*>;
    case VT_UNKNOWN: return std::is_same_v<U, IUnknown*>;
    case VT_VARIANT: return std::is_same_v<U, const VARIANT*>;
    case VT_UI1: return std::is_same_v<U, BYTE>;
    case VT_UI2: return std::is_same_v<U, unsigned short>;
    case VT_UI4: return std::is_same_v<U, unsigned long> || std::is_same_v<U, unsigned int>;
    default: return false;
  }
}

template <class T>
consteval bool ResultFits(VARTYPE vt) {
  using U = std::remove_cv_t<T>;
  if (vt == VT_EMPTY) return std::is_void_v<U>;
  if constexpr (std::is_void_v<U>) {
    return false;
  } else {
    switch (vt) {
      case VT_BSTR: return std::is_same_v<U, BSTR> || std::is_same_v<U, CString>;
      case VT_VARIANT: return std::is_same_v<U, VARIANT>;
      case VT_BOOL: return std::is_same_v<U, int> || std::is_same_v<U, bool>;
      default: return vt < 0x40 && ParamFits<U>(static_cast<BYTE>(vt));
    }
  }
}

// What a member variable of type T may be declared as.
template <class T>
consteval bool MemberFits(VARTYPE vt) {
  if constexpr (std::is_same_v<T, CString>) return vt == VT_BSTR;
  else return vt != VT_BSTR && vt != VT_VARIANT && ResultFits<T>(vt);
}

template <class F>
struct MemberTraits;
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...)> {
  using Result = R;
  static constexpr size_t nArgs = sizeof...(A);
  template <size_t... I>
  static consteval bool ParamsFit(const char* vts, std::index_sequence<I...>) {
    return (true && ... && ParamFits<A>(static_cast<BYTE>(vts[I])));
  }
  // The VARTYPE of the last parameter fits vt (a setter's value).
  static consteval bool LastFits(VARTYPE vt) {
    if constexpr (sizeof...(A) == 0) {
      return false;
    } else {
      using Last = std::tuple_element_t<sizeof...(A) - 1, std::tuple<A...>>;
      return vt < 0x40 && ParamFits<Last>(static_cast<BYTE>(vt));
    }
  }
  template <size_t... I>
  static consteval bool LeadFit(const char* vts, std::index_sequence<I...>) {
    using T = std::tuple<A...>;
    return (true && ... && ParamFits<std::tuple_element_t<I, T>>(static_cast<BYTE>(vts[I])));
  }
};
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...) const> : MemberTraits<R (C::*)(A...)> {};

consteval size_t VtsLength(const char* vts) {
  size_t n = 0;
  while (vts[n] != 0) ++n;
  return n;
}

// Reached only when an entry's types do not fit its C++ member: the entry
// is then no constant expression and the build fails here.
inline void DispatchEntryTypesDoNotMatchTheMember() {}

template <class F>
consteval bool MethodFits(const char* vts, VARTYPE vtResult) {
  using T = MemberTraits<F>;
  return VtsLength(vts) == T::nArgs && T::ParamsFit(vts, std::make_index_sequence<T::nArgs>()) &&
         ResultFits<typename T::Result>(vtResult);
}

// A setter: void(P..., T) with P fitting vts and T fitting vt, or void()
// (SetNotSupported and its kind, which throw).
template <class F>
consteval bool SetterFits(const char* vts, VARTYPE vt) {
  using T = MemberTraits<F>;
  if (!std::is_void_v<typename T::Result>) return false;
  if constexpr (T::nArgs == 0) {
    return true;
  } else {
    return VtsLength(vts) + 1 == T::nArgs &&
           T::LeadFit(vts, std::make_index_sequence<T::nArgs - 1>()) && T::LastFits(vt);
  }
}

template <class F>
consteval bool GetterFits(const char* vts, VARTYPE vt) {
  using T = MemberTraits<F>;
  if constexpr (std::is_void_v<typename T::Result>) {
    return T::nArgs == 0;  // GetNotSupported and its kind
  } else {
    return MethodFits<F>(vts, vt);
  }
}

// ---- Run-time conversion ----

// Shared parts of the holders (Dispatch.cpp).
HRESULT CoerceArg(VARIANT* pTemp, const VARIANTARG* pArg, VARTYPE vt);
HRESULT PrepareByRef(VARIANTARG* pArg, VARTYPE vt, VARIANT* pTemp, void** ppField);
void StoreNumber(VARIANT* pResult, VARTYPE vt, double value);
void StoreInteger(VARIANT* pResult, VARTYPE vt, LONGLONG value);
extern const VARIANT g_varParamNotFound;

template <class T>
T ReadNumber(const VARIANT& v) {
  switch (v.vt) {
    case VT_I2: return static_cast<T>(v.iVal);
    case VT_I4: return static_cast<T>(v.lVal);
    case VT_ERROR: return static_cast<T>(v.scode);
    case VT_R4: return static_cast<T>(v.fltVal);
    case VT_R8: return static_cast<T>(v.dblVal);
    case VT_DATE: return static_cast<T>(v.date);
    case VT_BOOL: return v.boolVal ? static_cast<T>(1) : static_cast<T>(0);
    case VT_UI1: return static_cast<T>(v.bVal);
    case VT_UI2: return static_cast<T>(v.uiVal);
    case VT_UI4: return static_cast<T>(v.ulVal);
    default: return T();
  }
}

// Holds one converted argument for the duration of a call.
template <class T, class = void>
struct Arg {
  VARIANT m_temp;
  Arg() { ::VariantInit(&m_temp); }
  ~Arg() { ::VariantClear(&m_temp); }
  Arg(const Arg&) = delete;
  HRESULT Load(VARIANTARG* pArg, VARTYPE vt) { return CoerceArg(&m_temp, pArg, vt); }
  T Get() const { return ReadNumber<T>(m_temp); }
};

template <>
struct Arg<CY> : Arg<long> {
  CY Get() const { return m_temp.cyVal; }
};

// A null BSTR reaches the member as kNullStringArg, an empty text that
// only its address tells from an empty BSTR (AfxIsNullStringArg).
inline constexpr wchar_t kNullStringArg[1] = L"";

template <>
struct Arg<const wchar_t*> : Arg<long> {
  const wchar_t* Get() const { return m_temp.bstrVal ? m_temp.bstrVal : kNullStringArg; }
};

template <>
struct Arg<IDispatch*> : Arg<long> {
  IDispatch* Get() const { return m_temp.pdispVal; }
};

template <>
struct Arg<IUnknown*> : Arg<long> {
  IUnknown* Get() const { return m_temp.punkVal; }
};

template <>
struct Arg<const VARIANT*> {
  const VARIANT* m_p = nullptr;
  HRESULT Load(VARIANTARG* pArg, VARTYPE) {
    m_p = (pArg->vt == (VT_BYREF | VT_VARIANT)) ? pArg->pvarVal : pArg;
    return S_OK;
  }
  const VARIANT* Get() const { return m_p; }
};

// By-reference: a pointer straight into the caller's VARIANT where possible.
template <class T>
struct Arg<T*, std::enable_if_t<!std::is_const_v<T>>> {
  VARIANT m_temp;
  void* m_pField = nullptr;
  Arg() { ::VariantInit(&m_temp); }
  ~Arg() { ::VariantClear(&m_temp); }
  Arg(const Arg&) = delete;
  HRESULT Load(VARIANTARG* pArg, VARTYPE vt) {
    return PrepareByRef(pArg, vt & ~VT_MFCBYREF, &m_temp, &m_pField);
  }
  T* Get() const { return static_cast<T*>(m_pField); }
};

template <class T>
void StoreResult(VARIANT* pResult, VARTYPE vt, T&& value) {
  using U = std::remove_cv_t<std::remove_reference_t<T>>;
  if constexpr (std::is_same_v<U, BSTR>) {
    if (pResult) {
      pResult->vt = VT_BSTR;
      pResult->bstrVal = value;
    } else {
      ::SysFreeString(value);
    }
  } else if constexpr (std::is_same_v<U, CString>) {
    if (pResult) {
      pResult->vt = VT_BSTR;
      pResult->bstrVal = ::SysAllocString(value.GetString());
      if (pResult->bstrVal == nullptr) AfxThrowMemoryException();
    }
  } else if constexpr (std::is_same_v<U, VARIANT>) {
    VARIANT v = value;
    if (pResult) *pResult = v;
    else ::VariantClear(&v);
  } else if constexpr (std::is_same_v<U, IDispatch*> || std::is_same_v<U, IUnknown*>) {
    if (pResult) {
      pResult->vt = std::is_same_v<U, IDispatch*> ? VT_DISPATCH : VT_UNKNOWN;
      pResult->punkVal = value;
    } else if (value) {
      value->Release();
    }
  } else if constexpr (std::is_same_v<U, CY>) {
    if (pResult) {
      pResult->vt = VT_CY;
      pResult->cyVal = value;
    }
  } else if constexpr (std::is_floating_point_v<U>) {
    if (pResult) StoreNumber(pResult, vt, static_cast<double>(value));
  } else {
    if (pResult) StoreInteger(pResult, vt, static_cast<LONGLONG>(value));
  }
}

template <class Class, auto pfn, class Traits, class... A, size_t... I>
HRESULT CallWith(CComIdentity* pThis, const DispArgs& args, VARTYPE vtResult, VARIANT* pResult,
                 UINT* puArgErr, std::index_sequence<I...>) {
  std::tuple<Arg<A>...> holders;
  HRESULT hr = S_OK;
  UINT failed = 0;
  bool ok = (true && ... &&
             (SUCCEEDED(hr = std::get<I>(holders).Load(args.ppArgs[I], args.pVts[I])) ||
              ((failed = I), false)));
  if (!ok) {
    if (puArgErr) *puArgErr = args.pArgIndex[failed];
    return hr;
  }
  Class* pObject = static_cast<Class*>(pThis);
  using R = typename Traits::Result;
  if constexpr (std::is_void_v<R>) {
    (pObject->*pfn)(std::get<I>(holders).Get()...);
    (void)vtResult;
  } else {
    StoreResult(pResult, vtResult, (pObject->*pfn)(std::get<I>(holders).Get()...));
  }
  return S_OK;
}

template <class Class, auto pfn, class F>
struct Caller;
template <class Class, auto pfn, class C, class R, class... A>
struct Caller<Class, pfn, R (C::*)(A...)> {
  static HRESULT Invoke(CComIdentity* pThis, const DispArgs& args, VARTYPE vtResult,
                        VARIANT* pResult, UINT* puArgErr) {
    return CallWith<Class, pfn, MemberTraits<R (C::*)(A...)>, A...>(
        pThis, args, vtResult, pResult, puArgErr, std::index_sequence_for<A...>());
  }
};
template <class Class, auto pfn, class C, class R, class... A>
struct Caller<Class, pfn, R (C::*)(A...) const> : Caller<Class, pfn, R (C::*)(A...)> {};

template <class Class, auto pm>
struct MemberOf;
template <class Class, class C, class T, T C::*pm>
struct MemberOf<Class, pm> {
  using Type = T;
  static HRESULT Get(CComIdentity* pThis, const DispArgs&, VARTYPE vtResult, VARIANT* pResult,
                     UINT*) {
    StoreResult(pResult, vtResult, T(static_cast<Class*>(pThis)->*pm));
    return S_OK;
  }
};

template <class Class, auto pm, auto pfnAfterSet>
HRESULT SetMember(CComIdentity* pThis, const DispArgs& args, VARTYPE, VARIANT*, UINT* puArgErr) {
  using T = typename MemberOf<Class, pm>::Type;
  using H = std::conditional_t<std::is_same_v<T, CString>, const wchar_t*, T>;
  Arg<H> value;
  HRESULT hr = value.Load(args.ppArgs[args.nArgs - 1], args.pVts[args.nArgs - 1]);
  if (FAILED(hr)) {
    if (puArgErr) *puArgErr = args.pArgIndex[args.nArgs - 1];
    return hr;
  }
  Class* pObject = static_cast<Class*>(pThis);
  pObject->*pm = value.Get();
  if constexpr (!std::is_same_v<decltype(pfnAfterSet), std::nullptr_t>) (pObject->*pfnAfterSet)();
  return S_OK;
}

template <class Class, auto pfn>
consteval DispInvokeFn MethodFn(const char* vts, VARTYPE vtResult) {
  if (!MethodFits<decltype(pfn)>(vts, vtResult)) DispatchEntryTypesDoNotMatchTheMember();
  return &Caller<Class, pfn, decltype(pfn)>::Invoke;
}

template <class Class, auto pfn>
consteval DispInvokeFn GetterFn(const char* vts, VARTYPE vt) {
  if (!GetterFits<decltype(pfn)>(vts, vt)) DispatchEntryTypesDoNotMatchTheMember();
  return &Caller<Class, pfn, decltype(pfn)>::Invoke;
}

template <class Class, auto pfn>
consteval DispInvokeFn SetterFn(const char* vts, VARTYPE vt) {
  if (!SetterFits<decltype(pfn)>(vts, vt)) DispatchEntryTypesDoNotMatchTheMember();
  return &Caller<Class, pfn, decltype(pfn)>::Invoke;
}

template <class Class, auto pm>
consteval DispInvokeFn MemberGetFn(VARTYPE vt) {
  if (!MemberFits<typename MemberOf<Class, pm>::Type>(vt)) DispatchEntryTypesDoNotMatchTheMember();
  return &MemberOf<Class, pm>::Get;
}

template <class Class, auto pm, auto pfnAfterSet>
consteval DispInvokeFn MemberSetFn(VARTYPE vt) {
  if (!MemberFits<typename MemberOf<Class, pm>::Type>(vt)) DispatchEntryTypesDoNotMatchTheMember();
  if constexpr (!std::is_same_v<decltype(pfnAfterSet), std::nullptr_t>) {
    if (!SetterFits<decltype(pfnAfterSet)>("", VT_EMPTY) ||
        MemberTraits<decltype(pfnAfterSet)>::nArgs != 0)
      DispatchEntryTypesDoNotMatchTheMember();
  }
  return &SetMember<Class, pm, pfnAfterSet>;
}

}  // namespace disp
}  // namespace zel::mfc

// Whether a text argument of a dispatch member was a null BSTR; members for
// which a null text differs from an empty one ask.
inline bool AfxIsNullStringArg(const wchar_t* psz) {
  return psz == zel::mfc::disp::kNullStringArg;
}

#define DECLARE_DISPATCH_MAP()                                  \
 private:                                                       \
  static const AFX_DISPMAP_ENTRY _dispatchEntries[];            \
                                                                \
 protected:                                                     \
  static const AFX_DISPMAP dispatchMap;                         \
                                                                \
 public:                                                        \
  static const AFX_DISPMAP* GetThisDispatchMap();               \
  const AFX_DISPMAP* GetDispatchMap() const override;           \
                                                                \
 private:

// baseClass: the class whose table this one extends (its CCmdTarget base,
// whose table is empty, when there is none).
#define BEGIN_DISPATCH_MAP(theClass, baseClass)                                           \
  const AFX_DISPMAP* theClass::GetThisDispatchMap() { return &theClass::dispatchMap; }    \
  const AFX_DISPMAP* theClass::GetDispatchMap() const { return &theClass::dispatchMap; }  \
  const AFX_DISPMAP theClass::dispatchMap = {                                             \
      &zel::mfc::BaseDispatchMap<baseClass>::Get, &theClass::_dispatchEntries[0], nullptr}; \
  const AFX_DISPMAP_ENTRY theClass::_dispatchEntries[] = {
#define END_DISPATCH_MAP() \
  {nullptr, 0, nullptr, VT_EMPTY, VT_EMPTY, 0, false, nullptr, nullptr}};

namespace zel::mfc {
// The table a class extends: its own GetThisDispatchMap, or none for a class
// without one (CCmdTarget and the like).
template <class T, class = void>
struct BaseDispatchMap {
  static const AFX_DISPMAP* Get() { return nullptr; }
};
template <class T>
struct BaseDispatchMap<T, std::void_t<decltype(&T::GetThisDispatchMap)>> {
  static const AFX_DISPMAP* Get() { return T::GetThisDispatchMap(); }
};
}  // namespace zel::mfc

#define ZEL_DISP_TEXT2(s) L##s
#define ZEL_DISP_TEXT(s) ZEL_DISP_TEXT2(s)

#define DISP_FUNCTION_ID(theClass, szExternalName, dispid, pfnMember, vtRetVal, vtsParams)     \
  {ZEL_DISP_TEXT(szExternalName), dispid, vtsParams, vtRetVal, vtRetVal,                      \
   zel::mfc::dispMethod, false,                                                               \
   zel::mfc::disp::MethodFn<theClass, &theClass::pfnMember>(vtsParams, vtRetVal), nullptr},

#define DISP_PROPERTY_EX_ID(theClass, szExternalName, dispid, pfnGet, pfnSet, vtPropType)  \
  {ZEL_DISP_TEXT(szExternalName), dispid, VTS_NONE, vtPropType, vtPropType,              \
   zel::mfc::dispProperty, false,                                                         \
   zel::mfc::disp::GetterFn<theClass, &theClass::pfnGet>(VTS_NONE, vtPropType),           \
   zel::mfc::disp::SetterFn<theClass, &theClass::pfnSet>(VTS_NONE, vtPropType)},

#define DISP_PROPERTY_NOTIFY_ID(theClass, szExternalName, dispid, memberName, pfnAfterSet,    \
                                vtPropType)                                                   \
  {ZEL_DISP_TEXT(szExternalName), dispid, VTS_NONE, vtPropType, vtPropType,                  \
   zel::mfc::dispProperty, false,                                                             \
   zel::mfc::disp::MemberGetFn<theClass, &theClass::memberName>(vtPropType),                  \
   zel::mfc::disp::MemberSetFn<theClass, &theClass::memberName, &theClass::pfnAfterSet>(      \
       vtPropType)},

#define DISP_PROPERTY_ID(theClass, szExternalName, dispid, memberName, vtPropType)          \
  {ZEL_DISP_TEXT(szExternalName), dispid, VTS_NONE, vtPropType, vtPropType,                \
   zel::mfc::dispProperty, false,                                                           \
   zel::mfc::disp::MemberGetFn<theClass, &theClass::memberName>(vtPropType),                \
   zel::mfc::disp::MemberSetFn<theClass, &theClass::memberName, nullptr>(vtPropType)},

// Get: pfnGet(params...); put: pfnSet(params..., value).
#define DISP_PROPERTY_PARAM_ID(theClass, szExternalName, dispid, pfnGet, pfnSet, vtPropType, \
                               vtsParams)                                                    \
  {ZEL_DISP_TEXT(szExternalName), dispid, vtsParams, vtPropType, vtPropType,                \
   zel::mfc::dispParamProperty, false,                                                       \
   zel::mfc::disp::GetterFn<theClass, &theClass::pfnGet>(vtsParams, vtPropType),             \
   zel::mfc::disp::SetterFn<theClass, &theClass::pfnSet>(vtsParams, vtPropType)},

// Stock members of a COleControl-derived class (theClass is not named: the
// entries use COleControl's members).
#define DISP_STOCKPROP_ENABLED()                                                             \
  {L"Enabled", DISPID_ENABLED, VTS_NONE, VT_BOOL, VT_BOOL, zel::mfc::dispProperty, false,   \
   zel::mfc::disp::GetterFn<COleControl, &COleControl::GetEnabled>(VTS_NONE, VT_BOOL),       \
   zel::mfc::disp::SetterFn<COleControl, &COleControl::SetEnabled>(VTS_NONE, VT_BOOL)},
#define DISP_STOCKPROP_HWND()                                                                \
  {L"hWnd", DISPID_HWND, VTS_NONE, VT_HANDLE, VT_HANDLE, zel::mfc::dispProperty, false,     \
   zel::mfc::disp::GetterFn<COleControl, &COleControl::GetHwnd>(VTS_NONE, VT_HANDLE),        \
   zel::mfc::disp::SetterFn<COleControl, &COleControl::SetNotSupported>(VTS_NONE, VT_HANDLE)},
#define DISP_STOCKFUNC_REFRESH()                                                             \
  {L"Refresh", DISPID_REFRESH, VTS_NONE, VT_EMPTY, VT_EMPTY, zel::mfc::dispMethod, false,   \
   zel::mfc::disp::MethodFn<COleControl, &COleControl::Refresh>(VTS_NONE, VT_EMPTY), nullptr},
