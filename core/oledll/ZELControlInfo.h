// "ZEL.ControlInfo": the library's version, build time and control names for
// host code that has no control at hand. Holds the application lock while
// it lives.
#pragma once

#include <windows.h>

#include "mfc/Win.h"
#include "mfc/ole/Dispatch.h"
#include "mfc/ole/Factory.h"
#include "mfc/ole/TypeInfo.h"

// {7C98505C-9600-49B5-8360-25DD1B024ADC}
inline constexpr IID IID_IZELControlInfo = {
    0x7C98505C, 0x9600, 0x49B5, {0x83, 0x60, 0x25, 0xDD, 0x1B, 0x02, 0x4A, 0xDC}};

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
