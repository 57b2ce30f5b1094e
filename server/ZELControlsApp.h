// The library's application object: start-up when the DLL is loaded, shut-down
// when it is unloaded.
#pragma once

#include <windows.h>

#include <gdiplus.h>

#include "mfc/ole/ControlModule.h"

// The shared start-up and shut-down of the library.
class CZELApp : public COleControlModule {
 public:
  CZELApp();

  // Nothing here reports an error: a missing facility leaves its helper
  // inactive. Returns the framework's own start-up result.
  BOOL InitInstance() override;
  int ExitInstance() override;

 protected:
  ULONG_PTR m_gdiplusToken = 0;
  ULONG_PTR m_gdiplusHookToken = 0;
  Gdiplus::GdiplusStartupInput m_gdiplusStartupInput;
  Gdiplus::GdiplusStartupOutput m_gdiplusStartupOutput{};
};

// The application class: adds the editor component.
class CZELControlsApp : public CZELApp {
 public:
  BOOL InitInstance() override;
  int ExitInstance() override;
};

extern CZELControlsApp theApp;
