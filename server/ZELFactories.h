// What every class of the library registers with: the type library, the
// registration values shared by the controls, and the factory each control
// class declares. A class's factory is its registration row: adding a class
// is one IMPLEMENT_ line in its source (and its coclass in the IDL);
// DllRegisterServer walks every factory of the module.
#pragma once

#include <windows.h>

#include "mfc/Win.h"
#include "mfc/ole/Factory.h"

// The LIBID and every DIID and CLSID, generated from the IDL.
#include "ZelControlsIds.h"

inline constexpr WORD ZEL_TYPELIB_MAJOR = 1;
inline constexpr WORD ZEL_TYPELIB_MINOR = 0;
// The library's language; it is registered, and so unregistered, under it.
inline constexpr LCID ZEL_TYPELIB_LCID = 0x0409;

// OLEMISC_SETCLIENTSITEFIRST | OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_INSIDEOUT |
// OLEMISC_CANTLINKINSIDE | OLEMISC_RECOMPOSEONRESIZE; the Editor adds
// OLEMISC_SUPPORTSMULTILEVELUNDO.
inline constexpr DWORD ZEL_CONTROL_MISC_STATUS = 0x20191;
inline constexpr DWORD ZEL_EDITOR_MISC_STATUS = 0x220191;

// String resource 1 of the library.
#define IDS_ZELCONTROLS 1

// The factory of a control class: one instance serves many objects; it
// registers the class as an apartment-threaded control of the library's type
// library with its type name, toolbox bitmap and miscellaneous status.
class CZELControlFactory : public COleObjectFactoryEx {
 public:
  CZELControlFactory(REFCLSID clsid, CRuntimeClass* pRuntimeClass, LPCTSTR lpszProgID,
                     UINT idTypeName, UINT idBitmap, DWORD dwMiscStatus);

  BOOL UpdateRegistry(BOOL bRegister) override;

  // What the control class answers for its type name and miscellaneous status.
  UINT GetTypeNameId() const { return m_idTypeName; }
  UINT GetBitmapId() const { return m_idBitmap; }
  DWORD GetMiscStatus() const { return m_dwMiscStatus; }

 private:
  UINT m_idTypeName;
  UINT m_idBitmap;
  DWORD m_dwMiscStatus;
};

// In a control class's declaration (a COleControl): its nested factory class
// theClass::theClass##Factory, the static factory, the class id, and the
// answers for the class id, type name and miscellaneous status.
#define DECLARE_ZEL_CONTROL_FACTORY(theClass)           \
 public:                                                \
  class theClass##Factory : public CZELControlFactory { \
   public:                                              \
    using CZELControlFactory::CZELControlFactory;       \
  };                                                    \
  static theClass##Factory factory;                     \
  static const GUID guid;                               \
  HRESULT GetClassID(LPCLSID pclsid) override;          \
  UINT GetUserTypeNameID() override;                    \
  DWORD GetMiscStatus() override;

// In the control's source: its row. clsid is the generated CLSID_ constant.
#define IMPLEMENT_ZEL_CONTROL_FACTORY(theClass, progId, clsid, idTypeName, idBitmap, dwMiscStatus) \
  const GUID theClass::guid = clsid;                                                               \
  theClass::theClass##Factory theClass::factory(theClass::guid, RUNTIME_CLASS(theClass),           \
                                                TEXT(progId), idTypeName, idBitmap, dwMiscStatus); \
  HRESULT theClass::GetClassID(LPCLSID pclsid) {                                                   \
    *pclsid = guid;                                                                                \
    return S_OK;                                                                                   \
  }                                                                                                \
  UINT theClass::GetUserTypeNameID() { return factory.GetTypeNameId(); }                           \
  DWORD theClass::GetMiscStatus() { return factory.GetMiscStatus(); }

// An automation object's row: the plain factory with apartment threading
// (the class declares DECLARE_OLECREATE).
#define IMPLEMENT_ZEL_AUTOMATION_FACTORY(theClass, progId, clsid)                                \
  const GUID theClass::guid = clsid;                                                             \
  COleObjectFactory theClass::factory(theClass::guid, RUNTIME_CLASS(theClass), FALSE,            \
                                      afxRegApartmentThreading, TEXT(progId));
