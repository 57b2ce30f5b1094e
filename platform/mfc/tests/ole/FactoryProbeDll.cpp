// An in-process server on the framework's factories and registration
// helpers, loaded by the self-registration tests: a control-style class with
// its own UpdateRegistry and a class on the plain factory.
#include <windows.h>

#include <olectl.h>

#include "FactoryProbe.h"
#include "mfc/Win.h"
#include "mfc/ole/Factory.h"

namespace {

// A COM object whose IUnknown comes from CComIdentity and whose counter interface is the embedded
// m_xCounter. The running total lives in the outer object, so all holders of one object share it.
class CProbeCounter : public CCmdTarget, public zel::mfc::CComIdentity {
  DECLARE_DYNCREATE(CProbeCounter)
 public:
  // m_xCounter forwards through this pointer, so it must be set before the interface can be handed
  // out.
  CProbeCounter() : CComIdentity(this) { m_xCounter.m_pOuter = this; }

  LPUNKNOWN GetInterface(REFIID iid) override {
    // The pointer is returned without adding a reference here.
    if (::IsEqualIID(iid, probe::kIidCounter)) return &m_xCounter;
    return CComIdentity::GetInterface(iid);
  }

  class CProbeCounterFactory : public COleObjectFactoryEx {
   public:
    CProbeCounterFactory()
        : COleObjectFactoryEx(probe::kClsidCounter, RUNTIME_CLASS(CProbeCounter), FALSE,
                              probe::kCounterProgId) {}
    // The program id and class id come from the factory's own members, so registering and
    // unregistering act on the same keys. The type library version 1.0 given here must agree with
    // the one DllUnregisterServer removes.
    BOOL UpdateRegistry(BOOL bRegister) override {
      if (!bRegister) return AfxOleUnregisterClass(m_clsid, m_lpszProgID);
      return AfxOleRegisterControlClass(AfxGetInstanceHandle(), m_clsid, m_lpszProgID,
                                        probe::kIdsCounterType, probe::kIdBitmap,
                                        afxRegApartmentThreading | afxRegInsertable,
                                        probe::kMiscStatus, probe::kLibId, 1, 0);
    }
  };
  static CProbeCounterFactory factory;

 private:
  // Has no count of its own: the IUnknown methods go to the outer object, so a query through this
  // interface reaches the same COM identity, and a reference to it keeps the outer object alive.
  struct XCounter : ITestCounter {
    CProbeCounter* m_pOuter = nullptr;
    STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override {
      return m_pOuter->ExternalQueryInterface(&iid, ppv);
    }
    STDMETHOD_(ULONG, AddRef)() override { return m_pOuter->ExternalAddRef(); }
    STDMETHOD_(ULONG, Release)() override { return m_pOuter->ExternalRelease(); }
    STDMETHOD(Add)(long n, long* pTotal) override {
      // Checked before the sum, so a failed call leaves the total as it was. From 0, Add(5) gives
      // 5 and then Add(-2) gives 3.
      if (pTotal == nullptr) return E_POINTER;
      *pTotal = (m_pOuter->m_nTotal += n);
      return S_OK;
    }
  } m_xCounter;
  long m_nTotal = 0;
};

// The factory creates objects through the runtime class, which needs this macro pair.
IMPLEMENT_DYNCREATE(CProbeCounter, CCmdTarget)
CProbeCounter::CProbeCounterFactory CProbeCounter::factory;

// Only IUnknown, on the plain factory with the apartment flag.
class CProbeInfo : public CCmdTarget, public zel::mfc::CComIdentity {
  DECLARE_DYNCREATE(CProbeInfo)
 public:
  // Overrides no GetInterface, so queries are left to the base classes.
  CProbeInfo() : CComIdentity(this) {}
};

IMPLEMENT_DYNCREATE(CProbeInfo, CCmdTarget)
COleObjectFactory g_infoFactory(probe::kClsidInfo, RUNTIME_CLASS(CProbeInfo), FALSE,
                                afxRegApartmentThreading, probe::kInfoProgId);

class CFactoryProbeApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    // Registers the class factories with the running module; registry entries are written
    // separately, through DllRegisterServer.
    COleObjectFactory::RegisterAll();
    return TRUE;
  }
};

// MFC expects one application object per module, built before its entry point runs InitInstance.
CFactoryProbeApp theApp;

}  // namespace

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
  return AfxDllGetClassObject(rclsid, riid, ppv);
}

STDAPI DllCanUnloadNow() { return AfxDllCanUnloadNow(); }

// The type library goes first, and the first failure ends the call with a code naming the stage.
// Entries written before that point stay.
STDAPI DllRegisterServer() {
  if (!AfxOleRegisterTypeLib(AfxGetInstanceHandle(), probe::kLibId)) return SELFREG_E_TYPELIB;
  if (!COleObjectFactoryEx::UpdateRegistryAll(TRUE)) return SELFREG_E_CLASS;
  return S_OK;
}

// Works in the same order as registration; if the type library step fails, the class entries are
// not touched.
STDAPI DllUnregisterServer() {
  if (!AfxOleUnregisterTypeLib(probe::kLibId, 1, 0, LOCALE_NEUTRAL)) return SELFREG_E_TYPELIB;
  if (!COleObjectFactoryEx::UpdateRegistryAll(FALSE)) return SELFREG_E_CLASS;
  return S_OK;
}
