// COleControl's stock members, events, errors and the modified flag.
#include <windows.h>

#include <olectl.h>

#include "ControlImpl.h"
#include "mfc/ole/Control.h"
#include "mfc/ole/DispatchException.h"

// Holds the state behind the stock members and turns changes to it into window calls, notices and
// events. SetEnabled stores first and announces last, so whoever is told already reads the new
// value. Property notices and events both leave through m_xConnectionPoints, while errors leave as
// exceptions from ThrowDispatchError.
BOOL COleControl::GetEnabled() { return m_bEnabled; }

void COleControl::SetEnabled(BOOL bEnabled) {
  bEnabled = bEnabled ? TRUE : FALSE;
  // BOOL admits any nonzero value: a 5 was folded to TRUE above, so enabling an enabled control
  // ends here without a notice or a modified flag.
  if (bEnabled == m_bEnabled) return;
  m_bEnabled = bEnabled;
  if (m_hWnd != nullptr) ::EnableWindow(m_hWnd, bEnabled);
  SetModifiedFlag();
  OnEnabledChanged();
  BoundPropertyChanged(DISPID_ENABLED);
}

void COleControl::OnEnabledChanged() {}

OLE_HANDLE COleControl::GetHwnd() {
  return static_cast<OLE_HANDLE>(reinterpret_cast<UINT_PTR>(m_hWnd));
}

void COleControl::Refresh() {
  InvalidateControl();
  if (m_hWnd != nullptr) ::UpdateWindow(m_hWnd);
}

void COleControl::SetNotSupported() { ThrowError(CTL_E_SETNOTSUPPORTED); }

void COleControl::ThrowError(SCODE sc, LPCTSTR lpszDescription, UINT nHelpID) {
  zel::mfc::ThrowDispatchError(sc, lpszDescription, nHelpID);
}

void COleControl::ThrowError(SCODE sc, UINT nDescriptionID, UINT nHelpID) {
  CString strDescription;
  strDescription.LoadString(nDescriptionID);
  // (UINT)-1 stands for no help ID; the string's ID then serves as both.
  if (nHelpID == (UINT)-1) nHelpID = nDescriptionID;
  zel::mfc::ThrowDispatchError(sc, strDescription.IsEmpty() ? nullptr : strDescription.GetString(),
                               nHelpID);
}

void COleControl::FireEvent(DISPID dispid, const BYTE* pbParams, ...) {
  va_list argList;
  va_start(argList, pbParams);
  FireEventV(dispid, pbParams, argList);
  va_end(argList);
}

void COleControl::FireEventV(DISPID dispid, const BYTE* pbParams, va_list argList) {
  // Events fired while frozen are dropped, not queued for later.
  if (AreEventsFrozen() || m_piidEvents == nullptr) return;
  // Keeps the control alive while sinks run (one may release the last
  // reference of the container).
  ExternalAddRef();
  m_xConnectionPoints.FireEvent(*m_piidEvents, dispid, pbParams, argList);
  // This may give up the last reference, so nothing of the control may be touched after it.
  ExternalRelease();
}

void COleControl::BoundPropertyChanged(DISPID dispid) { m_xConnectionPoints.FireOnChanged(dispid); }

BOOL COleControl::BoundPropertyRequestEdit(DISPID dispid) {
  return m_xConnectionPoints.FireOnRequestEdit(dispid);
}

void COleControl::SetModifiedFlag(BOOL bModified) { m_bModified = bModified ? TRUE : FALSE; }

BOOL COleControl::IsModified() { return m_bModified; }
