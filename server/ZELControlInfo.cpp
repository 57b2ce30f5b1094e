/*
 * Answers automation calls with the control table's texts. The version and build methods return
 * library-wide strings and ignore their argument, while the name and ProgID methods pass the id on
 * as a row index. Each result is a new BSTR from AllocSysString, which the caller must free.
 */
#include "server/ZELControlInfo.h"

#include "server/ZELControlTable.h"
#include "server/ZELFactories.h"
#include "mfc/ole/Members.h"

IMPLEMENT_DYNCREATE(CZELControlInfo, CCmdTarget)

IMPLEMENT_ZEL_AUTOMATION_FACTORY(CZELControlInfo, "ZEL.ControlInfo", CLSID_ZELControlInfo)

BEGIN_DISPATCH_MAP(CZELControlInfo, CCmdTarget)
#define ZEL_MEMBERS_OF CZELControlInfo
#include "mfc/ole/MembersTable.h"
#include "server/ZELControlInfoMembers.h"
#undef ZEL_MEMBERS_OF
END_DISPATCH_MAP()

IMPLEMENT_OLETYPELIB(CZELControlInfo, LIBID_ZelControlsLib, ZEL_TYPELIB_MAJOR, ZEL_TYPELIB_MINOR)

CZELControlInfo::CZELControlInfo() : CComIdentity(this) {
  // Without this call the object has no IDispatch to hand out, and the dispatch map could not be
  // reached.
  EnableAutomation();
  // The library stays loaded while a client holds one of these.
  AfxOleLockApp();
}

CZELControlInfo::~CZELControlInfo() { AfxOleUnlockApp(); }

BOOL CZELControlInfo::GetDispatchIID(IID* pIID) {
  *pIID = IID_IZELControlInfo;
  return TRUE;
}

BSTR CZELControlInfo::GetControlVersionNumber(long) {
  return GetLibraryVersionText().AllocSysString();
}

BSTR CZELControlInfo::GetControlVersionDatetime(long) {
  return GetLibraryBuildText().AllocSysString();
}

BSTR CZELControlInfo::GetControlName(long eType) {
  // The lookup checks the range itself, so 28 or -1 gives an empty string, not an error.
  return GetControlTableName(static_cast<int>(eType)).AllocSysString();
}

BSTR CZELControlInfo::GetControlProgId(long eType) {
  return GetControlTableProgId(static_cast<int>(eType)).AllocSysString();
}

BSTR CZELControlInfo::GetProVersionNumber() { return GetLibraryVersionText().AllocSysString(); }
