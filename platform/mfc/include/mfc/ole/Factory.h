// COM class factories of a module, the application lock and the standard
// entries of an in-process server.
//
// Every COleObjectFactory is a static object; its constructor puts it on the
// module's factory list (one list per module that links the framework). A DLL
// hands out the factories marked registered (RegisterAll, usually from
// InitInstance) through AfxDllGetClassObject; a program registers them with
// COM (CoRegisterClassObject) through the same RegisterAll.
#pragma once

#include <windows.h>

#include <objbase.h>
#include <ocidl.h>

#include "mfc/ole/ComIdentity.h"
#include "mfc/ole/Register.h"
#include "mfc/win/CmdTarget.h"

class COleObjectFactory : public CCmdTarget {
  DECLARE_DYNAMIC(COleObjectFactory)
 public:
  // bMultiInstance: a program server starts once per object (REGCLS_SINGLEUSE)
  // instead of serving many (FALSE). nFlags: afxReg* flags the default
  // UpdateRegistry writes (threading model, insertable).
  COleObjectFactory(REFCLSID clsid, CRuntimeClass* pRuntimeClass, BOOL bMultiInstance,
                    LPCTSTR lpszProgID);
  COleObjectFactory(REFCLSID clsid, CRuntimeClass* pRuntimeClass, BOOL bMultiInstance, int nFlags,
                    LPCTSTR lpszProgID);
  ~COleObjectFactory() override;

  REFCLSID GetClassID() const { return m_clsid; }
  LPCTSTR GetProgID() const { return m_lpszProgID; }
  BOOL IsRegistered() const { return m_bRegistered; }
  // The class of the objects it creates.
  CRuntimeClass* GetRuntimeClassOfObjects() const { return m_pRuntimeClass; }

  // In a DLL marks the factory as handed out by AfxDllGetClassObject; in a
  // program registers its class object with COM. Revoke undoes either.
  BOOL Register();
  void Revoke();
  static BOOL RegisterAll();
  static void RevokeAll();

  // Writes (TRUE) or removes (FALSE) the class's registry entries. The
  // default, for classes with a ProgID: CLSID\{clsid} (default = ProgID),
  // its ProgID, InprocServer32 (DLL; ThreadingModel from the flags) or
  // LocalServer32 (program) = module path, and the ProgID key (default =
  // ProgID, CLSID = {clsid}); removal through AfxOleUnregisterClass.
  virtual BOOL UpdateRegistry(BOOL bRegister = TRUE);
  // Every factory of the module; FALSE when one of them failed (all run).
  static BOOL UpdateRegistryAll(BOOL bRegister = TRUE);

  // A new object of the run-time class (reference count 1), or null.
  virtual CCmdTarget* OnCreateObject();

  // Licensing (IClassFactory2). The defaults: every user is licensed, there
  // is no run-time key, and a key is valid when it equals GetLicenseKey's.
  virtual BOOL VerifyUserLicense();
  virtual BOOL GetLicenseKey(DWORD dwReserved, BSTR* pbstrKey);
  virtual BOOL VerifyLicenseKey(BSTR bstrKey);
  BOOL IsLicenseValid();

  // The class object (no reference added).
  LPCLASSFACTORY GetClassFactory() { return &m_xClassFactory; }

  // Static objects: the count never frees them.
  void OnFinalRelease() override {}

  // The module's first factory; m_pNextFactory links the rest.
  static COleObjectFactory* GetFirstFactory();
  COleObjectFactory* m_pNextFactory;

 protected:
  HRESULT CreateObjectFor(REFIID riid, LPVOID* ppvObject);

  CLSID m_clsid;
  CRuntimeClass* m_pRuntimeClass;
  BOOL m_bMultiInstance;
  int m_nFlags;
  LPCTSTR m_lpszProgID;
  BOOL m_bRegistered;
  DWORD m_dwRegister;  // CoRegisterClassObject cookie (programs)

 private:
  struct XClassFactory : IClassFactory2 {
    COleObjectFactory* m_pOuter = nullptr;
    STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    STDMETHOD(CreateInstance)(IUnknown* pUnkOuter, REFIID riid, void** ppv) override;
    STDMETHOD(LockServer)(BOOL fLock) override;
    STDMETHOD(GetLicInfo)(LICINFO* pLicInfo) override;
    STDMETHOD(RequestLicKey)(DWORD dwReserved, BSTR* pBstrKey) override;
    STDMETHOD(CreateInstanceLic)(IUnknown* pUnkOuter, IUnknown* pUnkReserved, REFIID riid,
                                 BSTR bstrKey, PVOID* ppvObj) override;
  };
  XClassFactory m_xClassFactory;
};

// The control framework's name for the same factory; control classes derive
// their nested factory from it and override UpdateRegistry.
using COleObjectFactoryEx = COleObjectFactory;

// A class with a factory of its own (static members factory and guid).
#define DECLARE_OLECREATE(class_name) \
 public:                              \
  static COleObjectFactory factory;   \
  static const GUID guid;

#define IMPLEMENT_OLECREATE_FLAGS(class_name, external_name, nFlags, l, w1, w2, b1, b2, b3, b4, \
                                  b5, b6, b7, b8)                                             \
  const GUID class_name::guid = {l, w1, w2, {b1, b2, b3, b4, b5, b6, b7, b8}};                \
  COleObjectFactory class_name::factory(class_name::guid, RUNTIME_CLASS(class_name), FALSE,    \
                                        nFlags, TEXT(external_name));

#define IMPLEMENT_OLECREATE(class_name, external_name, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, \
                            b8)                                                              \
  IMPLEMENT_OLECREATE_FLAGS(class_name, external_name, afxRegDefault, l, w1, w2, b1, b2, b3,  \
                            b4, b5, b6, b7, b8)

// The application lock: objects and clients that keep the module alive.
void AfxOleLockApp();
void AfxOleUnlockApp();
// No lock is held and no object created by the module's factories lives.
BOOL AfxOleCanExitApp();

// The standard entries of an in-process server (DllGetClassObject and
// DllCanUnloadNow forward to these).
// The class object of a registered factory of this module, or
// CLASS_E_CLASSNOTAVAILABLE.
HRESULT AfxDllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv);
// S_OK when AfxOleCanExitApp, else S_FALSE.
HRESULT AfxDllCanUnloadNow();
