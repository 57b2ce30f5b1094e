// A test-only control on CZELOleBase in a DLL of its own (made of the
// library's module objects), for the tests that host it on the host form
// stand-in. It draws a filled square inside a margin so that the background
// the base lays under it shows around it.
#include <windows.h>

#include <olectl.h>

#include "server/tests/olebaseprobe/OleBaseProbeIds.h"
#include "server/ZELOleBase.h"
#include "core/graphics/ZELTheme.h"
#include "mfc/ole/ComEntry.h"
#include "mfc/ole/ControlModule.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/Register.h"
#include "mfc/ole/TypeInfo.h"
#include "zel/testing/ProbeDll.h"

namespace {
constexpr UINT kIdsTypeName = 101;
}  // namespace

class COleBaseProbe : public CZELOleBase {
  DECLARE_DYNCREATE(COleBaseProbe)
 public:
  COleBaseProbe() { InitializeIIDs(&olebaseprobe::kDiid, &olebaseprobe::kDiidEvents); }

  int GetControlId() override { return 0; }
  static COleObjectFactoryEx& GetProbeFactory() { return factory; }

  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect&) override {
    CRect rc = rcBounds;
    rc.DeflateRect(2, 2);
    pDC->FillSolidRect(&rc, olebaseprobe::kFillColor);
  }

 private:
  DECLARE_OLECREATE_EX(COleBaseProbe)
  DECLARE_OLECTLTYPE(COleBaseProbe)
  DECLARE_OLETYPELIB(COleBaseProbe)
  DECLARE_DISPATCH_MAP()
  DECLARE_EVENT_MAP()
};

IMPLEMENT_DYNCREATE(COleBaseProbe, CZELOleBase)

IMPLEMENT_OLECREATE_EX(COleBaseProbe, "ZelTest.OleBaseProbe.1", 0x5D9E3A64, 0xB217, 0x4C0F, 0x8E,
                       0x5B, 0xA4, 0xC6, 0xD2, 0xF1, 0xB0, 0x93)

IMPLEMENT_OLECTLTYPE(COleBaseProbe, kIdsTypeName, olebaseprobe::kMiscStatus)

IMPLEMENT_OLETYPELIB(COleBaseProbe, olebaseprobe::kLibId, olebaseprobe::kVerMajor,
                     olebaseprobe::kVerMinor)

BEGIN_DISPATCH_MAP(COleBaseProbe, CZELOleBase)
#define ZEL_MEMBERS_OF COleBaseProbe
#include "mfc/ole/MembersTable.h"
#include "server/shared/ZELOleBaseMembers.h"
#undef ZEL_MEMBERS_OF
END_DISPATCH_MAP()

BEGIN_EVENT_MAP(COleBaseProbe, CZELOleBase)
#include "mfc/ole/MembersEvents.h"
#include "server/shared/ZELOleBaseMembers.h"
END_EVENT_MAP()

BOOL COleBaseProbe::COleBaseProbeFactory::UpdateRegistry(BOOL bRegister) {
  if (!bRegister) return AfxOleUnregisterClass(m_clsid, m_lpszProgID);
  return AfxOleRegisterControlClass(AfxGetInstanceHandle(), m_clsid, m_lpszProgID, kIdsTypeName, 0,
                                    afxRegApartmentThreading, olebaseprobe::kMiscStatus,
                                    olebaseprobe::kLibId, olebaseprobe::kVerMajor,
                                    olebaseprobe::kVerMinor);
}

namespace {

// As the library's module does: the theme wrapper bound for the controls.
class COleBaseProbeModule : public COleControlModule {
 public:
  BOOL InitInstance() override {
    CZELTheme::Initialize();
    return COleControlModule::InitInstance();
  }
  int ExitInstance() override {
    CZELTheme::Terminate();
    return COleControlModule::ExitInstance();
  }
};

COleBaseProbeModule theModule;

}  // namespace

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
  // Only the probe: the library's own classes in these objects are not served.
  if (!::IsEqualCLSID(rclsid, olebaseprobe::kClsid)) return CLASS_E_CLASSNOTAVAILABLE;
  return AfxDllGetClassObject(rclsid, riid, ppv);
}

STDAPI DllCanUnloadNow() { return AfxDllCanUnloadNow(); }

// Registers the probe alone: the library's classes in these objects belong
// to ZelControls.dll, registered by its own tests in the same prefix.
STDAPI DllRegisterServer() {
  return zel::testing::ProbeRegisterServer(olebaseprobe::kLibId, [](BOOL bRegister) {
    return COleBaseProbe::GetProbeFactory().UpdateRegistry(bRegister);
  });
}

STDAPI DllUnregisterServer() {
  return zel::testing::ProbeUnregisterServer(
      olebaseprobe::kLibId, olebaseprobe::kVerMajor, olebaseprobe::kVerMinor,
      [](BOOL bRegister) { return COleBaseProbe::GetProbeFactory().UpdateRegistry(bRegister); });
}
