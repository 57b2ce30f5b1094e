// Compares a dispatch table with the type library built from the same
// member list: what the list says for the IDL must be what widl compiled.
#include <windows.h>

#include <oleauto.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "mfc/ole/Dispatch.h"
#include "mfc/ole/TypeInfo.h"

namespace zel::mfc {

namespace {

constexpr VARTYPE kByRef = VT_MFCBYREF;

VARTYPE Resolve(ITypeInfo* pInfo, const TYPEDESC& td, int depth = 0);

VARTYPE ResolveUserDefined(ITypeInfo* pInfo, HREFTYPE href, int depth) {
  ITypeInfo* pRef = nullptr;
  if (FAILED(pInfo->GetRefTypeInfo(href, &pRef))) return VT_USERDEFINED;
  VARTYPE vt = VT_USERDEFINED;
  TYPEATTR* pAttr = nullptr;
  if (SUCCEEDED(pRef->GetTypeAttr(&pAttr))) {
    switch (pAttr->typekind) {
      case TKIND_ALIAS: vt = Resolve(pRef, pAttr->tdescAlias, depth + 1); break;
      case TKIND_DISPATCH: vt = VT_DISPATCH; break;
      case TKIND_INTERFACE:
        vt = (pAttr->wTypeFlags & (TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE)) ? VT_DISPATCH
                                                                              : VT_UNKNOWN;
        break;
      case TKIND_ENUM: vt = VT_I4; break;
      default: break;
    }
    pRef->ReleaseTypeAttr(pAttr);
  }
  pRef->Release();
  return vt;
}

// The VARTYPE a table entry would use for td; by-reference as VT_MFCBYREF.
VARTYPE Resolve(ITypeInfo* pInfo, const TYPEDESC& td, int depth) {
  if (depth > 8) return VT_USERDEFINED;
  switch (td.vt) {
    case VT_PTR: {
      const TYPEDESC& inner = *td.lptdesc;
      VARTYPE vt = Resolve(pInfo, inner, depth + 1);
      // A pointer to an interface is the interface itself.
      if (inner.vt == VT_USERDEFINED && (vt == VT_DISPATCH || vt == VT_UNKNOWN)) return vt;
      return vt | kByRef;
    }
    case VT_USERDEFINED: return ResolveUserDefined(pInfo, td.hreftype, depth);
    case VT_VOID:
    case VT_HRESULT: return VT_EMPTY;
    default: return td.vt;
  }
}

bool Compatible(VARTYPE table, VARTYPE lib) {
  if (table == lib) return true;
  auto int32 = [](VARTYPE v) {
    v &= ~kByRef;
    return v == VT_I4 || v == VT_UI4 || v == VT_INT || v == VT_UINT;
  };
  return (table & kByRef) == (lib & kByRef) && int32(table) && int32(lib);
}

std::wstring TypeText(VARTYPE vt) {
  wchar_t buf[32];
  swprintf(buf, 32, L"%ls%u", (vt & kByRef) ? L"byref " : L"", unsigned(vt & ~kByRef));
  return buf;
}

struct Member {
  bool bFound = false;
  bool bVar = false;
  VARTYPE vtResult = VT_EMPTY;
  std::vector<VARTYPE> params;
};

// The get side of memid: a property variable, a propget or a method.
Member Describe(ITypeInfo* pInfo, const TYPEATTR& attr, MEMBERID id, bool bMethod) {
  Member m;
  for (UINT i = 0; i < attr.cVars && !m.bFound; ++i) {
    VARDESC* pVar = nullptr;
    if (FAILED(pInfo->GetVarDesc(i, &pVar))) continue;
    if (pVar->memid == id) {
      m.bFound = true;
      m.bVar = true;
      m.vtResult = Resolve(pInfo, pVar->elemdescVar.tdesc);
    }
    pInfo->ReleaseVarDesc(pVar);
  }
  for (UINT i = 0; i < attr.cFuncs && !m.bFound; ++i) {
    FUNCDESC* pFunc = nullptr;
    if (FAILED(pInfo->GetFuncDesc(i, &pFunc))) continue;
    const bool wanted = bMethod ? pFunc->invkind == INVOKE_FUNC
                                : pFunc->invkind == INVOKE_PROPERTYGET;
    if (pFunc->memid == id && wanted) {
      m.bFound = true;
      UINT n = pFunc->cParams;
      m.vtResult = Resolve(pInfo, pFunc->elemdescFunc.tdesc);
      // A dual interface's form: HRESULT with an [out, retval] last parameter.
      if (n > 0 && (pFunc->lprgelemdescParam[n - 1].paramdesc.wParamFlags & PARAMFLAG_FRETVAL)) {
        m.vtResult = Resolve(pInfo, pFunc->lprgelemdescParam[n - 1].tdesc) & ~kByRef;
        --n;
      }
      for (UINT p = 0; p < n; ++p)
        m.params.push_back(Resolve(pInfo, pFunc->lprgelemdescParam[p].tdesc));
    }
    pInfo->ReleaseFuncDesc(pFunc);
  }
  return m;
}

}  // namespace

HRESULT CheckDispatchMapAgainstTypeInfo(const AFX_DISPMAP* pMap, ITypeInfo* pTypeInfo,
                                        std::vector<std::wstring>* pProblems) {
  if (pMap == nullptr || pTypeInfo == nullptr) return E_INVALIDARG;
  ITypeInfo* pInfo = pTypeInfo;
  pInfo->AddRef();
  TYPEATTR* pAttr = nullptr;
  HRESULT hr = pInfo->GetTypeAttr(&pAttr);
  if (FAILED(hr)) {
    pInfo->Release();
    return hr;
  }
  if (pAttr->typekind == TKIND_INTERFACE && (pAttr->wTypeFlags & TYPEFLAG_FDUAL)) {
    // Compare with the dispatch view of a dual interface.
    HREFTYPE href;
    ITypeInfo* pDisp = nullptr;
    if (SUCCEEDED(pInfo->GetRefTypeOfImplType(static_cast<UINT>(-1), &href)) &&
        SUCCEEDED(pInfo->GetRefTypeInfo(href, &pDisp))) {
      pInfo->ReleaseTypeAttr(pAttr);
      pInfo->Release();
      pInfo = pDisp;
      hr = pInfo->GetTypeAttr(&pAttr);
      if (FAILED(hr)) {
        pInfo->Release();
        return hr;
      }
    }
  }

  bool ok = true;
  auto report = [&](const AFX_DISPMAP_ENTRY* e, const std::wstring& text) {
    ok = false;
    if (pProblems) pProblems->push_back(std::wstring(e->lpszName) + L": " + text);
  };
  std::vector<const wchar_t*> seen;
  for (const AFX_DISPMAP* p = pMap; p; p = p->pfnGetBaseMap ? p->pfnGetBaseMap() : nullptr) {
    for (const AFX_DISPMAP_ENTRY* e = p->lpEntries; e && e->lpszName; ++e) {
      if (e->bTableOnly) continue;
      bool hidden = false;
      for (const wchar_t* s : seen) hidden = hidden || _wcsicmp(s, e->lpszName) == 0;
      seen.push_back(e->lpszName);
      if (hidden) continue;

      LPOLESTR name = const_cast<LPOLESTR>(e->lpszName);
      MEMBERID id = MEMBERID_NIL;
      if (FAILED(pInfo->GetIDsOfNames(&name, 1, &id))) {
        report(e, L"not in the type library");
        continue;
      }
      BSTR libName = nullptr;
      if (SUCCEEDED(pInfo->GetDocumentation(id, &libName, nullptr, nullptr, nullptr)) &&
          libName && wcscmp(libName, e->lpszName) != 0)
        report(e, std::wstring(L"spelled ") + libName + L" in the type library");
      ::SysFreeString(libName);
      if (id != e->lDispID) {
        report(e, L"DISPID " + std::to_wstring(e->lDispID) + L" in the table, " +
                      std::to_wstring(id) + L" in the type library");
      }
      const bool bMethod = e->nKind == dispMethod;
      Member m = Describe(pInfo, *pAttr, id, bMethod);
      if (!m.bFound) {
        report(e, bMethod ? L"a property in the type library, a method in the table"
                          : L"a method in the type library, a property in the table");
        continue;
      }
      const VARTYPE vtIdl = e->vtIdl;
      if (!Compatible(vtIdl, m.vtResult))
        report(e, L"type " + TypeText(vtIdl) + L" in the list, " + TypeText(m.vtResult) +
                      L" in the type library");
      const size_t nParams = strlen(e->lpszParams);
      if (m.params.size() != nParams) {
        report(e, std::to_wstring(nParams) + L" parameters in the table, " +
                      std::to_wstring(m.params.size()) + L" in the type library");
        continue;
      }
      for (size_t i = 0; i < nParams; ++i) {
        const VARTYPE vt = static_cast<BYTE>(e->lpszParams[i]);
        if (!Compatible(vt, m.params[i]))
          report(e, L"parameter " + std::to_wstring(i + 1) + L" type " + TypeText(vt) +
                        L" in the table, " + TypeText(m.params[i]) + L" in the type library");
      }
    }
  }
  pInfo->ReleaseTypeAttr(pAttr);
  pInfo->Release();
  return ok ? S_OK : S_FALSE;
}

}  // namespace zel::mfc
