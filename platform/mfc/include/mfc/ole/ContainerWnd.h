// ActiveX control containment: a child window that holds one control,
// activated in place over its whole client area and sized with it.
#pragma once

#include <windows.h>

#include <ole2.h>

#include "mfc/win/Wnd.h"

// Turns containment on for the process; CreateControl fails until then.
void AfxEnableControlContainer();
BOOL AfxIsControlContainerEnabled();

class COleContainerWnd : public CWnd {
 public:
  COleContainerWnd() = default;
  ~COleContainerWnd() override;
  COleContainerWnd(const COleContainerWnd&) = delete;
  COleContainerWnd& operator=(const COleContainerWnd&) = delete;

  // A child of pParentWnd at rect (WS_CHILD is added to dwStyle) holding a
  // new object of clsid, activated in place. FALSE, with no window left,
  // when containment is off or the object cannot be made or activated.
  BOOL CreateControl(REFCLSID clsid, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  // The control (no reference added); null when there is none.
  LPUNKNOWN GetControlUnknown() const { return m_pUnknown; }
  // Deactivates, closes and releases the control; the window stays.
  void DestroyControl();

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  class CSite;
  CSite* m_pSite = nullptr;
  LPUNKNOWN m_pUnknown = nullptr;
  IOleObject* m_pOleObject = nullptr;
  IOleInPlaceObject* m_pInPlaceObject = nullptr;
};
