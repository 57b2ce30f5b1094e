// The table-driven IDispatch: name and DISPID look-up, argument conversion
// and the call of one table entry.
#include <windows.h>

#include <oleauto.h>
#include <string.h>
#include <wctype.h>

#include <algorithm>
#include <new>
#include <vector>

#include "mfc/core/OleVariant.h"
#include "mfc/ole/Dispatch.h"
#include "mfc/ole/DispatchException.h"

namespace zel::mfc {

namespace {

// Answers IDispatch calls from static tables of members. The first look-up in a table builds an
// index over it and its bases and leaves it in the table's pIndex for later calls on any thread.
// DispatchGetIDsOfNames searches it by name, ignoring case, and DispatchInvoke by DISPID; the
// latter then checks the shape of the call, puts the arguments in parameter order and calls the
// entry's pfnGet or pfnSet. The functions in disp convert single arguments and results.
inline wchar_t Fold(wchar_t c) {
  if (c < 0x80) return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - 32) : c;
  return static_cast<wchar_t>(::towupper(c));
}

// Must fold characters exactly as SameName does: if "Caption" and "CAPTION" hashed differently,
// the look-up would start at another slot and miss the entry.
UINT HashName(LPCOLESTR s) {
  UINT h = 2166136261u;
  for (; *s; ++s) h = (h ^ Fold(*s)) * 16777619u;
  return h;
}

// Two names of different length part at the shorter one's terminator, so neither pointer runs past
// its end.
bool SameName(LPCOLESTR a, LPCOLESTR b) {
  for (;; ++a, ++b) {
    if (Fold(*a) != Fold(*b)) return false;
    if (*a == 0) return true;
  }
}

// Every entry of a table chain, hashed by name and sorted by DISPID; an
// entry of a derived table hides one of its bases with the same name or id.
struct DispIndex {
  // A null pEntry marks a free slot. The kept hash spares the string comparison for most entries
  // that merely share a probe path.
  struct Slot {
    UINT hash;
    const AFX_DISPMAP_ENTRY* pEntry;
  };
  std::vector<Slot> slots;  // open addressing, size a power of two
  std::vector<const AFX_DISPMAP_ENTRY*> byId;

  explicit DispIndex(const AFX_DISPMAP* pMap) {
    // Filled from the most derived table down to the last base. Both hiding rules below depend on
    // this order, since the first entry met wins.
    std::vector<const AFX_DISPMAP_ENTRY*> all;
    for (const AFX_DISPMAP* p = pMap; p; p = p->pfnGetBaseMap ? p->pfnGetBaseMap() : nullptr)
      for (const AFX_DISPMAP_ENTRY* e = p->lpEntries; e && e->lpszName; ++e) all.push_back(e);
    // At least half of the slots stay free, so each probe meets an empty one and ends: 4 entries
    // fit in 8 slots, 5 need 10 and get 16.
    size_t size = 8;
    while (size < all.size() * 2) size *= 2;
    slots.assign(size, Slot{0, nullptr});
    for (const AFX_DISPMAP_ENTRY* e : all) {
      const UINT h = HashName(e->lpszName);
      // With a power of two the mask equals the remainder: hash 29 in 16 slots gives 29 & 15 = 13.
      // The same mask wraps a probe from slot 15 to 0.
      size_t i = h & (size - 1);
      bool hidden = false;
      while (slots[i].pEntry) {
        if (slots[i].hash == h && SameName(slots[i].pEntry->lpszName, e->lpszName)) {
          hidden = true;
          break;
        }
        i = (i + 1) & (size - 1);
      }
      if (!hidden) slots[i] = Slot{h, e};
    }
    // Stable: the first (most derived) of equal DISPIDs stays first.
    byId = all;
    // This list starts from all entries, also those hidden by name: a base member with a DISPID of
    // its own stays reachable by number.
    std::stable_sort(byId.begin(), byId.end(), [](auto a, auto b) { return a->lDispID < b->lDispID; });
    byId.erase(std::unique(byId.begin(), byId.end(),
                           [](auto a, auto b) { return a->lDispID == b->lDispID; }),
               byId.end());
  }

  const AFX_DISPMAP_ENTRY* Find(LPCOLESTR name) const {
    const UINT h = HashName(name);
    const size_t mask = slots.size() - 1;
    // Slots are never emptied once filled, so the first free one proves that the name is absent.
    for (size_t i = h & mask; slots[i].pEntry; i = (i + 1) & mask) {
      if (slots[i].hash == h && SameName(slots[i].pEntry->lpszName, name)) return slots[i].pEntry;
    }
    return nullptr;
  }

  const AFX_DISPMAP_ENTRY* Find(DISPID id) const {
    auto it = std::lower_bound(byId.begin(), byId.end(), id,
                               [](const AFX_DISPMAP_ENTRY* e, DISPID d) { return e->lDispID < d; });
    return (it != byId.end() && (*it)->lDispID == id) ? *it : nullptr;
  }
};

const DispIndex* IndexOf(const AFX_DISPMAP* pMap) {
  // Exchanging null for null changes nothing; it serves as an atomic read, so an index seen here
  // has been fully built by whichever thread stored it.
  void* p = ::InterlockedCompareExchangePointer(&pMap->pIndex, nullptr, nullptr);
  if (p) return static_cast<const DispIndex*>(p);
  auto* pNew = new DispIndex(pMap);
  // Several threads may build an index side by side, but only the first is stored, and it is not
  // replaced afterwards. Entries found through it thus stay the same for every caller.
  p = ::InterlockedCompareExchangePointer(&pMap->pIndex, pNew, nullptr);
  if (p) {  // another thread was first
    delete pNew;
    return static_cast<const DispIndex*>(p);
  }
  return pNew;
}

}  // namespace

// Automation's mark for an omitted optional argument. DispatchInvoke puts it in for missing
// VARIANT parameters, so a member sees them as if the caller had passed the mark itself.
const VARIANT disp::g_varParamNotFound = [] {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_ERROR;
  v.scode = DISP_E_PARAMNOTFOUND;
  return v;
}();

const AFX_DISPMAP_ENTRY* FindDispEntry(const AFX_DISPMAP* pMap, DISPID dispid) {
  return pMap ? IndexOf(pMap)->Find(dispid) : nullptr;
}

const AFX_DISPMAP_ENTRY* FindDispEntry(const AFX_DISPMAP* pMap, LPCOLESTR lpszName) {
  return (pMap && lpszName) ? IndexOf(pMap)->Find(lpszName) : nullptr;
}

HRESULT DispatchGetIDsOfNames(const AFX_DISPMAP* pMap, LPOLESTR* rgszNames, UINT cNames,
                              DISPID* rgDispId) {
  if (cNames == 0) return S_OK;
  if (rgszNames == nullptr || rgDispId == nullptr) return E_POINTER;
  HRESULT hr = S_OK;
  const AFX_DISPMAP_ENTRY* e = FindDispEntry(pMap, rgszNames[0]);
  rgDispId[0] = e ? e->lDispID : DISPID_UNKNOWN;
  if (!e) hr = DISP_E_UNKNOWNNAME;
  // Named arguments are not supported: parameter names are unknown.
  for (UINT i = 1; i < cNames; ++i) {
    // The rest of the array is filled although the call now fails, and rgDispId[0] still tells
    // whether the member itself was found.
    rgDispId[i] = DISPID_UNKNOWN;
    hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

namespace disp {

// pTemp must be an initialised VARIANT, since its old content is cleared or converted over; the
// result lies in it and is the caller's to clear.
HRESULT CoerceArg(VARIANT* pTemp, const VARIANTARG* pArg, VARTYPE vt) {
  // A null BSTR stays null (Wine's conversion allocates an empty one), so
  // the member can tell it from an empty text.
  if (vt == VT_BSTR && pArg->vt == VT_BSTR && pArg->bstrVal == nullptr) {
    ::VariantClear(pTemp);
    pTemp->vt = VT_BSTR;
    pTemp->bstrVal = nullptr;
    return S_OK;
  }
  HRESULT hr = zel::mfc::ChangeVariantType(pTemp, pArg, 0, vt);
  // Lack of memory and overflow say more than a wrong type does, so they alone pass through
  // unchanged.
  if (FAILED(hr)) return hr == E_OUTOFMEMORY || hr == DISP_E_OVERFLOW ? hr : DISP_E_TYPEMISMATCH;
  return S_OK;
}

// Finds an address the member can write to. A reference of the right type leads straight to the
// caller's variable, a referenced VARIANT to the value inside it, and anything else to pTemp,
// where changes do not reach the caller.
HRESULT PrepareByRef(VARIANTARG* pArg, VARTYPE vt, VARIANT* pTemp, void** ppField) {
  if (pArg->vt == (VT_BYREF | vt)) {
    *ppField = pArg->byref;
    return S_OK;
  }
  if (pArg->vt == (VT_BYREF | VT_VARIANT)) {
    // A variable passed by reference (script hosts): converted in place.
    VARIANT* pInner = pArg->pvarVal;
    // The caller's variable keeps the type vt after the call, even if the member never writes to
    // it.
    if (pInner->vt != vt) {
      HRESULT hr = zel::mfc::ChangeVariantType(pInner, pInner, 0, vt);
      if (FAILED(hr)) return DISP_E_TYPEMISMATCH;
    }
    *ppField = &pInner->lVal;
    return S_OK;
  }
  // Passed by value: the member works on a copy.
  if (vt == VT_VARIANT) {
    HRESULT hr = ::VariantCopy(pTemp, pArg);
    if (FAILED(hr)) return hr;
    *ppField = pTemp;
    return S_OK;
  }
  // Value fields such as iVal and bstrVal share one address in the union, so &lVal below serves
  // for them all.
  HRESULT hr = CoerceArg(pTemp, pArg, vt);
  if (FAILED(hr)) return hr;
  *ppField = &pTemp->lVal;
  return S_OK;
}

void StoreInteger(VARIANT* pResult, VARTYPE vt, LONGLONG value) {
  pResult->vt = vt;
  switch (vt) {
    // Narrowing keeps the low bits and reports nothing: 70000 stored as VT_I2 becomes 70000 -
    // 65536 = 4464.
    case VT_I2: pResult->iVal = static_cast<SHORT>(value); break;
    case VT_ERROR: pResult->scode = static_cast<SCODE>(value); break;
    // VARIANT_TRUE is -1, so a nonzero value has to be mapped; a plain cast of 1 would match
    // neither constant.
    case VT_BOOL: pResult->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_UI1: pResult->bVal = static_cast<BYTE>(value); break;
    case VT_UI2: pResult->uiVal = static_cast<USHORT>(value); break;
    case VT_UI4: pResult->ulVal = static_cast<ULONG>(value); break;
    case VT_R4: pResult->fltVal = static_cast<float>(value); break;
    case VT_R8: pResult->dblVal = static_cast<double>(value); break;
    case VT_DATE: pResult->date = static_cast<double>(value); break;
    // Replaces the vt set above, so that a type without a case here comes back as a valid VT_I4.
    default: pResult->vt = VT_I4; pResult->lVal = static_cast<LONG>(value); break;
  }
}

void StoreNumber(VARIANT* pResult, VARTYPE vt, double value) {
  switch (vt) {
    case VT_R4: pResult->vt = VT_R4; pResult->fltVal = static_cast<float>(value); break;
    case VT_R8: pResult->vt = VT_R8; pResult->dblVal = value; break;
    case VT_DATE: pResult->vt = VT_DATE; pResult->date = value; break;
    // The cast cuts towards zero and does not round: 2.9 becomes 2 and -2.9 becomes -2.
    default: StoreInteger(pResult, vt, static_cast<LONGLONG>(value)); break;
  }
}

}  // namespace disp

HRESULT DispatchInvoke(CComIdentity* pThis, const AFX_DISPMAP* pMap, DISPID dispid, WORD wFlags,
                       DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                       UINT* puArgErr) {
  if (pDispParams == nullptr) return E_INVALIDARG;
  if (pVarResult) ::VariantInit(pVarResult);
  const AFX_DISPMAP_ENTRY* e = FindDispEntry(pMap, dispid);
  if (e == nullptr) return DISP_E_MEMBERNOTFOUND;

  const UINT cArgs = pDispParams->cArgs;
  const UINT cNamed = pDispParams->cNamedArgs;
  if (cArgs > 0 && pDispParams->rgvarg == nullptr) return E_INVALIDARG;
  // Each byte of lpszParams is the VARTYPE of one parameter and a zero byte ends the list, so its
  // length is the parameter count.
  const UINT nParams = static_cast<UINT>(strlen(e->lpszParams));
  const bool bPut = (wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
  DispInvokeFn pfn;
  UINT nGiven;  // parameters the caller passed (a put's value excluded)
  if (bPut) {
    if (e->nKind == dispMethod || e->pfnSet == nullptr) return DISP_E_MEMBERNOTFOUND;
    // A put may name its value with DISPID_PROPERTYPUT or leave it unnamed; no other named
    // argument is accepted.
    if (cNamed > 1 || (cNamed == 1 && pDispParams->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT))
      return DISP_E_PARAMNOTFOUND;
    // The new value comes on top of the parameters: a property with two indexes takes three
    // arguments.
    if (cArgs != nParams + 1) return DISP_E_BADPARAMCOUNT;
    pfn = e->pfnSet;
    nGiven = nParams;
  } else {
    if ((wFlags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)) == 0 || e->pfnGet == nullptr)
      return DISP_E_MEMBERNOTFOUND;
    if (cNamed != 0) return DISP_E_NONAMEDARGS;
    if (cArgs > nParams) return DISP_E_BADPARAMCOUNT;
    // Only trailing VARIANT parameters may be left out.
    for (UINT i = cArgs; i < nParams; ++i)
      if (static_cast<BYTE>(e->lpszParams[i]) != VT_VARIANT) return DISP_E_BADPARAMCOUNT;
    pfn = e->pfnGet;
    nGiven = cArgs;
  }

  const UINT n = nParams + (bPut ? 1 : 0);
  // Calls with up to 16 arguments need no heap memory for these arrays; a put's value counts as
  // one.
  constexpr UINT kInline = 16;
  VARIANTARG* argsInline[kInline];
  VARTYPE vtsInline[kInline];
  UINT indexInline[kInline];
  VARIANT missingInline[kInline];
  std::vector<VARIANTARG*> argsHeap;
  std::vector<VARTYPE> vtsHeap;
  std::vector<UINT> indexHeap;
  std::vector<VARIANT> missingHeap;
  VARIANTARG** ppArgs = argsInline;
  VARTYPE* pVts = vtsInline;
  UINT* pIndex = indexInline;
  VARIANT* pMissing = missingInline;
  if (n > kInline) {
    argsHeap.resize(n);
    vtsHeap.resize(n);
    indexHeap.resize(n);
    missingHeap.resize(n);
    ppArgs = argsHeap.data();
    pVts = vtsHeap.data();
    pIndex = indexHeap.data();
    pMissing = missingHeap.data();
  }
  for (UINT i = 0; i < nParams; ++i) {
    pVts[i] = static_cast<BYTE>(e->lpszParams[i]);
    if (i < nGiven) {
      // rgvarg holds the arguments last first. With three arguments, parameter 0 is rgvarg[2] and
      // parameter 2 is rgvarg[0]. In a put with two indexes they take rgvarg[2] and rgvarg[1],
      // which leaves rgvarg[0] for the value.
      pIndex[i] = cArgs - 1 - i;
      ppArgs[i] = &pDispParams->rgvarg[pIndex[i]];
    } else {
      // A plain assignment will do, because a VT_ERROR value owns nothing that would have to be
      // copied or cleared.
      pMissing[i] = disp::g_varParamNotFound;
      pIndex[i] = 0;
      ppArgs[i] = &pMissing[i];
    }
  }
  if (bPut) {
    // The value is appended as one more parameter of the property's own type.
    pVts[nParams] = e->vt;
    pIndex[nParams] = 0;
    ppArgs[nParams] = &pDispParams->rgvarg[0];
  }

  const DispArgs args{ppArgs, pVts, pIndex, n};
  CException* pException = nullptr;
  HRESULT hr;
  try {
    hr = pfn(pThis, args, e->vt, bPut ? nullptr : pVarResult, puArgErr);
  } catch (CException* ex) {
    pException = ex;
    hr = DISP_E_EXCEPTION;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
  if (pException) {
    // The member may have stored a result before it threw; a failed call must not hand it out.
    if (pVarResult) ::VariantClear(pVarResult);
    if (pExcepInfo) {
      FillExcepInfo(pExcepInfo, pException);
    } else {
      EXCEPINFO info;
      // With no EXCEPINFO to fill, DISP_E_EXCEPTION would point to details the caller cannot see,
      // so the code from FillExcepInfo is returned instead. The strings are freed here since
      // nobody takes them.
      hr = FillExcepInfo(&info, pException);
      ::SysFreeString(info.bstrSource);
      ::SysFreeString(info.bstrDescription);
      ::SysFreeString(info.bstrHelpFile);
    }
    // Deleted only now, because FillExcepInfo reads from it.
    pException->Delete();
  }
  return hr;
}

}  // namespace zel::mfc
