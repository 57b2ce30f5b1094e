// COleControlModule: the application object of a control DLL.
#include <windows.h>

#include "mfc/ole/ControlModule.h"

// Ties the object factories to the application's lifetime: they are registered after the base
// start-up succeeds and revoked before the base exits.
IMPLEMENT_DYNAMIC(COleControlModule, CWinApp)

COleControlModule::COleControlModule() : CWinApp(nullptr) {}

BOOL COleControlModule::InitInstance() {
  if (!CWinApp::InitInstance()) return FALSE;
  return COleObjectFactory::RegisterAll();
}

int COleControlModule::ExitInstance() {
  COleObjectFactory::RevokeAll();
  return CWinApp::ExitInstance();
}
