// "ZEL.ControlInfo": the library's version, build time and control names for
// host code that has no control at hand. Holds the application lock while
// it lives.
#pragma once

#include <windows.h>

#include "mfc/Win.h"
#include "mfc/ole/Dispatch.h"
#include "mfc/ole/Factory.h"
#include "mfc/ole/TypeInfo.h"

#include "ZelControlsIds.h"

inline constexpr IID IID_IZELControlInfo = DIID_IZELControlInfo;

class CZELControlInfo : public CCmdTarget, public zel::mfc::CComIdentity {
  DECLARE_DYNCREATE(CZELControlInfo)
  DECLARE_OLECREATE(CZELControlInfo)
 public:
  CZELControlInfo();
  ~CZELControlInfo() override;

  BOOL GetDispatchIID(IID* pIID) override;

  // eType is not examined by the two version methods.
  BSTR GetControlVersionNumber(long eType);
  BSTR GetControlVersionDatetime(long eType);
  // The control table's row eType; empty outside the table.
  BSTR GetControlName(long eType);
  BSTR GetControlProgId(long eType);
  BSTR GetProVersionNumber();

  DECLARE_DISPATCH_MAP()
  DECLARE_OLETYPELIB(CZELControlInfo)
};
