/*
 * Keeps a control class's registration values from the construction of its static factory until
 * UpdateRegistry writes the class's registry entries with them.
 */
#include "server/ZELFactories.h"

CZELControlFactory::CZELControlFactory(REFCLSID clsid, CRuntimeClass* pRuntimeClass,
                                       LPCTSTR lpszProgID, UINT idTypeName, UINT idBitmap,
                                       DWORD dwMiscStatus)
    : COleObjectFactoryEx(clsid, pRuntimeClass, FALSE, lpszProgID),
      m_idTypeName(idTypeName),
      m_idBitmap(idBitmap),
      m_dwMiscStatus(dwMiscStatus) {}

BOOL CZELControlFactory::UpdateRegistry(BOOL bRegister) {
  // Removal needs no more than the class id and ProgID; type name, bitmap and status matter when
  // registering.
  if (!bRegister) return AfxOleUnregisterClass(m_clsid, m_lpszProgID);
  return AfxOleRegisterControlClass(AfxGetInstanceHandle(), m_clsid, m_lpszProgID, m_idTypeName,
                                    m_idBitmap, afxRegApartmentThreading, m_dwMiscStatus,
                                    LIBID_ZelControlsLib, ZEL_TYPELIB_MAJOR, ZEL_TYPELIB_MINOR);
}
