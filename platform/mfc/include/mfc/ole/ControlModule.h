// COleControlModule: the application object of a DLL that serves controls.
//
// The DLL entry (zelmfc_dll_main) runs InitInstance at process attach and
// ExitInstance at detach, before the static destructors. InitInstance marks
// every factory of the module as registered (so AfxDllGetClassObject hands
// them out); ExitInstance revokes them. A derived application calls the base
// InitInstance first and the base ExitInstance last.
#pragma once

#include <windows.h>

#include "mfc/ole/Factory.h"
#include "mfc/win/App.h"

class COleControlModule : public CWinApp {
  DECLARE_DYNAMIC(COleControlModule)
 public:
  // No application name: the module's base name is used.
  COleControlModule();

  // CWinApp's, then COleObjectFactory::RegisterAll (FALSE when one failed).
  BOOL InitInstance() override;
  // COleObjectFactory::RevokeAll, then CWinApp's.
  int ExitInstance() override;
};
