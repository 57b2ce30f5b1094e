// Self-registration of COM classes and type libraries under HKEY_CLASSES_ROOT.
//
// AfxOleRegisterControlClass writes (values are REG_SZ, "" is the default):
//   CLSID\{clsid}                      "" = type name (string idTypeName)
//     InprocServer32                   "" = module path;
//                                      ThreadingModel = "Apartment" (afxRegApartmentThreading),
//                                      "Free" (afxRegFreeThreading) or "Both" (both flags)
//     ProgID                           "" = ProgID
//     VersionIndependentProgID         "" = ProgID without its last ".n" (only when it has one)
//     Control                          (empty key)
//     Insertable                       (empty key, afxRegInsertable only)
//     MiscStatus                       "" = "0"
//       1                              "" = dwMiscStatus in decimal
//     ToolboxBitmap32                  "" = "<module path>, <idBitmap>"
//     TypeLib                          "" = {tlid}
//     Version                          "" = "<major>.<minor>"
//   <ProgID>                           "" = type name
//     CLSID                            "" = {clsid}
//     Insertable                       (empty key, afxRegInsertable only)
//   <version-independent ProgID>       "" = type name (when the ProgID has a version)
//     CLSID                            "" = {clsid}
//     CurVer                           "" = ProgID
// GUIDs are written in registry form, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
//
// AfxOleUnregisterClass removes CLSID\{clsid} with everything below it, the
// ProgID key, and the version-independent key when its CurVer names this
// ProgID (another version's key stays).
#pragma once

#include <windows.h>

// nRegFlags of AfxOleRegisterControlClass and of the factories.
enum AFX_REG_FLAGS {
  afxRegDefault = 0x0000,
  afxRegInsertable = 0x0001,
  afxRegApartmentThreading = 0x0002,
  afxRegFreeThreading = 0x0004,
};

BOOL AfxOleRegisterControlClass(HINSTANCE hInstance, REFCLSID clsid, LPCTSTR pszProgID,
                                UINT idTypeName, UINT idBitmap, int nRegFlags,
                                DWORD dwMiscStatus, REFGUID tlid, WORD wVerMajor,
                                WORD wVerMinor);

// With pszProgID null the ProgID is read from CLSID\{clsid}\ProgID.
BOOL AfxOleUnregisterClass(REFCLSID clsid, LPCTSTR pszProgID);

// Registers the type library of resource "TYPELIB" 1 of hInstance's module,
// or, with pszFileName, that file in the module's folder (a name without a
// folder) or at its own path. FALSE when it does not load, its LIBID is not
// tlid, or RegisterTypeLib fails.
BOOL AfxOleRegisterTypeLib(HINSTANCE hInstance, REFGUID tlid, LPCTSTR pszFileName = nullptr,
                           LPCTSTR pszHelpDir = nullptr);

// UnRegisterTypeLib of that version and locale; with version 0.0 every
// registered version of the LIBID. TRUE when nothing of it stays registered
// (also when it was not registered).
BOOL AfxOleUnregisterTypeLib(REFGUID tlid, WORD wVerMajor = 0, WORD wVerMinor = 0,
                             LCID lcid = 0);

namespace zel::mfc {

// "{XXXXXXXX-...}" of a GUID.
void GuidToRegistryText(REFGUID guid, wchar_t (&text)[39]);

// The default registration of a factory with a ProgID (see
// COleObjectFactory::UpdateRegistry): inproc when hInstance is a DLL's.
BOOL RegisterServerClass(HINSTANCE hInstance, REFCLSID clsid, LPCTSTR pszProgID,
                         LPCTSTR pszTypeName, int nRegFlags, BOOL bInproc);

}  // namespace zel::mfc
