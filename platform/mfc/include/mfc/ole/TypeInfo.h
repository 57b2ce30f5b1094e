// Type information of automation classes: the type library embedded in the
// class's own module (resource "TYPELIB" 1), loaded once per module.
//
//   class CThing : ... { DECLARE_OLETYPELIB(CThing) };
//   IMPLEMENT_OLETYPELIB(CThing, LIBID_Thing, 1, 0)
// GetTypeLib then answers the module's library when its LIBID is tlid.
#pragma once

#include <windows.h>

#include <oaidl.h>
#include <oleauto.h>

#include <string>
#include <vector>

#include "mfc/ole/ComIdentity.h"

struct AFX_DISPMAP;

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace zel::mfc {

// The type library of hModule's "TYPELIB" 1 resource, loaded on first use
// (LoadTypeLibEx, REGKIND_NONE) and kept for the life of the process; a
// reference is added to *ppTypeLib. Thread-safe.
HRESULT GetModuleTypeLib(HMODULE hModule, LPTYPELIB* ppTypeLib);

// GetModuleTypeLib when the library's LIBID is tlid and its version at least
// wVerMajor.wVerMinor, else TYPE_E_CANTLOADLIBRARY.
HRESULT GetModuleTypeLib(HMODULE hModule, REFGUID tlid, WORD wVerMajor, WORD wVerMinor,
                         LPTYPELIB* ppTypeLib);

// The coclass clsid's ITypeInfo from pIdentity's type library
// (IProvideClassInfo::GetClassInfo).
HRESULT GetClassInfoOf(CComIdentity* pIdentity, REFCLSID clsid, LPTYPEINFO* ppTypeInfo);

// Compares every entry of pMap's chain that the member list puts in the IDL
// (not table-only) with pTypeInfo (a dispinterface or dual interface): the
// name must be there, with the entry's DISPID, kind (property or method),
// IDL type and parameter types and count. Each difference is appended to
// *pProblems (may be null) as one line naming the member. S_OK when all
// match, S_FALSE when some do not, an error when pTypeInfo cannot be read.
HRESULT CheckDispatchMapAgainstTypeInfo(const AFX_DISPMAP* pMap, ITypeInfo* pTypeInfo,
                                        std::vector<std::wstring>* pProblems);

}  // namespace zel::mfc

#define DECLARE_OLETYPELIB(theClass) \
 public:                             \
  HRESULT GetTypeLib(LCID lcid, LPTYPELIB* ppTypeLib) override;

#define IMPLEMENT_OLETYPELIB(theClass, tlid, wVerMajor, wVerMinor)                          \
  HRESULT theClass::GetTypeLib(LCID, LPTYPELIB* ppTypeLib) {                                \
    return zel::mfc::GetModuleTypeLib(reinterpret_cast<HMODULE>(&__ImageBase), tlid,        \
                                      wVerMajor, wVerMinor, ppTypeLib);                     \
  }
