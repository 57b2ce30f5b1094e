#include "server/ZELControlsApp.h"

#include <Scintilla.h>

#include "server/FileVersionInfo.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/formsite/ZELParentWnd.h"
#include "xtp/common/XTPResourceManager.h"
#include "core/graphics/ZELDraw.h"
#include "core/graphics/ZELTheme.h"
#include "xtp/common/XTPAuxData.h"
#include "xtp/markup/XTPMarkupToolTip.h"
#include "xtp/ribbon/XTPRibbonCreators.h"
#include "xtp/themes/XTPThemeCreators.h"

CZELControlsApp theApp;

CZELApp::CZELApp() {
  // Version 1, no debug callback; start-up suppresses the background thread.
  m_gdiplusStartupInput.GdiplusVersion = 1;
  m_gdiplusStartupInput.DebugEventCallback = nullptr;
  m_gdiplusStartupInput.SuppressBackgroundThread = FALSE;
  m_gdiplusStartupInput.SuppressExternalCodecs = FALSE;
}

BOOL CZELApp::InitInstance() {
  // Makes every factory of the library available to DllGetClassObject.
  const BOOL bInit = COleControlModule::InitInstance();
  if (!bInit) return FALSE;

  XTPSetResourceModule(AfxGetInstanceHandle());
  CXTPAuxData& auxData = CXTPAuxData::Instance();
  XTPResourceManager()->DetectLanguage();
  auxData.LoadSysCursors();
  // Markup tips need the engine, which the tooltip context cannot link.
  XTPMarkupInstallToolTipCreator();
  // The command bars build the themes of the libraries above them.
  XTPRegisterThemeCreators();
  XTPRegisterRibbonCreators();
  // The host-form site makes the Ribbon control's bar from its class
  // record, found by name: the site needs none of the control's code.
  CZELParentWnd::SetRibbonBarClass(CRuntimeClass::FromName("CZELRibbonBarEx"));

  CZELDraw::Initialize();
  CZELTheme::Initialize();

  // The engine's product version decides the delimiters; without the engine
  // module the program's own version does (a null handle reads it).
  CFileVersionInfo engineVersion;
  int nMajor = 0, nMinor = 0;
  if (engineVersion.ReadModule(::GetModuleHandleW(L"oengine.dll"))) {
    nMajor = HIWORD(engineVersion.GetProductVersionMS());
    nMinor = LOWORD(engineVersion.GetProductVersionMS());
  }
  zel::ApplyEngineVersion(nMajor, nMinor);

  // GDI+ without its background thread: the library runs the notification
  // hook itself. A failed start leaves GDI+ drawing inactive.
  m_gdiplusStartupInput.SuppressBackgroundThread = TRUE;
  Gdiplus::GdiplusStartup(&m_gdiplusToken, &m_gdiplusStartupInput, &m_gdiplusStartupOutput);
  if (m_gdiplusStartupOutput.NotificationHook)
    m_gdiplusStartupOutput.NotificationHook(&m_gdiplusHookToken);

  return bInit;
}

int CZELApp::ExitInstance() {
  if (m_gdiplusStartupOutput.NotificationUnhook)
    m_gdiplusStartupOutput.NotificationUnhook(m_gdiplusHookToken);
  if (m_gdiplusToken) Gdiplus::GdiplusShutdown(m_gdiplusToken);
  m_gdiplusToken = 0;
  m_gdiplusHookToken = 0;
  m_gdiplusStartupOutput = {};

  CZELParentWnd::DeleteAll();
  CZELTheme::Terminate();
  CZELDraw::Uninitialize();

  // Revokes the factories.
  return COleControlModule::ExitInstance();
}

BOOL CZELControlsApp::InitInstance() {
  if (!CZELApp::InitInstance()) return FALSE;
  // The editor component's window classes ("ZelScintilla", "ZelCallTip");
  // its only lexer (HTML) is built in and needs no registration.
  Scintilla_RegisterClasses(AfxGetInstanceHandle());
  return TRUE;
}

int CZELControlsApp::ExitInstance() {
  Scintilla_ReleaseResources();
  return CZELApp::ExitInstance();
}
