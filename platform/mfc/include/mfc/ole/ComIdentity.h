// The COM identity of a CCmdTarget-derived object: its IUnknown, its IDispatch
// (once automation is enabled), its interface map and its type information.
#pragma once

#include <windows.h>

#include <oaidl.h>
#include <objbase.h>

#include "mfc/win/CmdTarget.h"

struct AFX_DISPMAP;
struct AFX_INTERFACEMAP;

namespace zel::mfc {

// The identity of an object handed out through COM, answered from
// GetInterface and counted by the object's m_dwRef. A class derives from its
// CCmdTarget base and from this:
//   class CThing : public CCmdTarget, public zel::mfc::CComIdentity {
//     CThing() : CComIdentity(this) { EnableAutomation(); }
//     DECLARE_DISPATCH_MAP()      // mfc/ole/Dispatch.h
//     DECLARE_INTERFACE_MAP()     // mfc/ole/InterfaceMap.h
//     DECLARE_OLETYPELIB(CThing)  // mfc/ole/TypeInfo.h
//   };
// Methods of the object's own interfaces forward AddRef/Release/QueryInterface
// to ExternalAddRef/ExternalRelease/ExternalQueryInterface.
class CComIdentity {
 public:
  CComIdentity(const CComIdentity&) = delete;
  CComIdentity& operator=(const CComIdentity&) = delete;

  // The interface for iid without a reference added, or null. The default
  // answers IUnknown, then (with automation enabled) IDispatch and the
  // dispatch IID, then the entries of the interface map chain. Overrides
  // answer their own and fall back to it.
  virtual LPUNKNOWN GetInterface(REFIID iid);

  DWORD ExternalAddRef();
  DWORD ExternalRelease();
  HRESULT ExternalQueryInterface(const void* iid, LPVOID* ppvObj);

  // The object's IUnknown (no reference added).
  LPUNKNOWN GetControllingUnknown() { return &m_xUnknown; }
  CCmdTarget* GetCmdTarget() const { return m_pTarget; }

  // Automation: the table-driven IDispatch over GetDispatchMap().
  void EnableAutomation();
  BOOL IsAutomationEnabled() const { return m_bAutomation; }
  // The object's IDispatch (a reference added when bAddRef), null until
  // automation is enabled.
  LPDISPATCH GetIDispatch(BOOL bAddRef);
  // The identity whose IDispatch lpDispatch is, or null for any other one
  // (objects of other modules included: each module has its own copy).
  static CComIdentity* FromIDispatch(LPDISPATCH lpDispatch);

  // The class's dispatch table (DECLARE_DISPATCH_MAP overrides it); null.
  virtual const AFX_DISPMAP* GetDispatchMap() const;
  // The class's interface map (DECLARE_INTERFACE_MAP overrides it); null.
  virtual const AFX_INTERFACEMAP* GetInterfaceMap() const;
  // The IID of the class's dispatch interface; FALSE (none) by default.
  virtual BOOL GetDispatchIID(IID* pIID);

  // Type information: the class's type library (DECLARE_OLETYPELIB
  // overrides GetTypeLib; the default fails with TYPE_E_CANTLOADLIBRARY).
  virtual HRESULT GetTypeLib(LCID lcid, LPTYPELIB* ppTypeLib);
  // 1 when the dispatch interface has type information, else 0.
  virtual UINT GetTypeInfoCount();
  // The type information of guid in the class's type library.
  virtual HRESULT GetTypeInfoOfGuid(LCID lcid, REFGUID guid, LPTYPEINFO* ppTypeInfo);

  // Read-only and write-only members of a dispatch table name these as
  // their setter or getter: they throw CTL_E_SETNOTSUPPORTED and
  // CTL_E_GETNOTSUPPORTED (a class may hide them with its own).
  void SetNotSupported();
  void GetNotSupported();

 protected:
  explicit CComIdentity(CCmdTarget* pTarget);
  virtual ~CComIdentity();

 private:
  struct XUnknown : IUnknown {
    CComIdentity* m_pOuter = nullptr;
    STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
  };
  struct XDispatch : IDispatch {
    CComIdentity* m_pOuter = nullptr;
    STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    STDMETHOD(GetTypeInfoCount)(UINT* pctinfo) override;
    STDMETHOD(GetTypeInfo)(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
    STDMETHOD(GetIDsOfNames)(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                             DISPID* rgDispId) override;
    STDMETHOD(Invoke)(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                      DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                      UINT* puArgErr) override;
  };

  CCmdTarget* m_pTarget;
  XUnknown m_xUnknown;
  XDispatch m_xDispatch;
  bool m_bCounted = false;  // created by a factory: counts for unloading
  bool m_bAutomation = false;

  friend void CountFactoryObject(CComIdentity* pIdentity);
};

// The identity of a CCmdTarget-derived object, or null when it has none.
CComIdentity* GetComIdentity(CCmdTarget* pTarget);

// Counts an object a factory created until its destruction.
void CountFactoryObject(CComIdentity* pIdentity);

// Objects created by the factories of this module that are still alive.
LONG GetFactoryObjectCount();

}  // namespace zel::mfc
