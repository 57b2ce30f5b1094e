// Whole forms in the Panel: one form, or named forms shown one at a time.
#include "controls/panel/ZELPanelCtrl.h"

namespace {
// Minimise, disabled, clip siblings, maximise, the scroll bars and the
// class bits stay; caption, borders, frame, boxes, popup and visible go.
constexpr DWORD kKeptStyles = 0x2D30FFFF;
// Modal frame, topmost, tool window, window edge and client edge.
constexpr DWORD kDroppedExStyles = 0x389;
}  // namespace

// Both ways leave WS_VISIBLE out, so the form stays hidden until SetActiveForm shows it. For a
// plain visible overlapped window, 0x10CF0000, the mask leaves nothing, and the result is just
// WS_CHILD and WS_CLIPCHILDREN, 0x42000000.
DWORD ZELPanelFormStyle(DWORD dwStyle, BOOL bAsIs) {
  if (bAsIs) return (dwStyle & ~WS_VISIBLE) | WS_CHILD | WS_CLIPCHILDREN;
  return (dwStyle & kKeptStyles) | WS_CHILD | WS_CLIPCHILDREN;
}

// WS_EX_CONTROLPARENT lets dialog keyboard navigation step into the form's own controls now that
// the form is a child window.
DWORD ZELPanelFormExStyle(DWORD dwExStyle, BOOL bAsIs) {
  if (bAsIs) return dwExStyle;
  return (dwExStyle & ~kDroppedExStyles) | WS_EX_CONTROLPARENT;
}

namespace {
// Takes the Panel from m_pCurrent, not from the callback parameter, so it works only inside
// EnterDescendants. A window already entered for another Panel is moved to this one.
BOOL CALLBACK EnterDescendant(HWND hWnd, LPARAM) {
  return zel::mfc::CallAtBoundary(TRUE, [&] {
    CZELPanelFocusCtrls& focus = ZELPanelFocusCtrls();
    if (focus.m_pCurrent) focus.m_map[hWnd] = focus.m_pCurrent;
    return TRUE;
  });
}
// Removes an entry only if it still names the given Panel, so windows since entered for another
// Panel keep theirs.
BOOL CALLBACK ForgetDescendant(HWND hWnd, LPARAM lParam) {
  CZELPanelCtrl* pPanel = nullptr;
  CZELPanelFocusCtrls& focus = ZELPanelFocusCtrls();
  if (focus.m_map.Lookup(hWnd, pPanel) && pPanel == reinterpret_cast<CZELPanelCtrl*>(lParam))
    focus.m_map.RemoveKey(hWnd);
  return TRUE;
}
}  // namespace

// EnumChildWindows runs synchronously and reaches nested children too, so m_pCurrent is needed
// only during the call. The form window itself gets no entry.
void CZELPanelCtrl::EnterDescendants(HWND hWndForm) {
  CZELPanelFocusCtrls& focus = ZELPanelFocusCtrls();
  focus.m_pCurrent = this;
  ::EnumChildWindows(hWndForm, &EnterDescendant, 0);
  focus.m_pCurrent = nullptr;
}

// Has to run while the form still exists, because the descendants of a destroyed window can no
// longer be enumerated.
void CZELPanelCtrl::ForgetDescendants(HWND hWndForm) {
  if (::IsWindow(hWndForm)) ::EnumChildWindows(hWndForm, &ForgetDescendant, reinterpret_cast<LPARAM>(this));
}

// Reparents and restyles the form but does not store the record. The caller must put the returned
// value in m_forms, or the former styles are lost.
CZELPanelForm CZELPanelCtrl::PrepareForm(HWND hWndForm, BOOL bFitWidth, BOOL bFitHeight, BOOL bAsIs) {
  CZELPanelForm form;
  form.m_hWnd = hWndForm;
  const DWORD dwStyleNow = static_cast<DWORD>(::GetWindowLongW(hWndForm, GWL_STYLE));
  const DWORD dwExStyleNow = static_cast<DWORD>(::GetWindowLongW(hWndForm, GWL_EXSTYLE));
  form.m_dwStyle = dwStyleNow;
  form.m_dwExStyle = dwExStyleNow;
  // A form taken in again keeps the styles from before it was first taken:
  // its present ones are the Panel's, and giving it back would leave it a
  // frameless child window on the desktop.
  for (POSITION pos = m_forms.GetStartPosition(); pos;) {
    CString strKey;
    CZELPanelForm held;
    m_forms.GetNextAssoc(pos, strKey, held);
    // Compares windows, not names, so a form added again under a second name also gets its first
    // styles.
    if (held.m_hWnd != hWndForm) continue;
    form.m_dwStyle = held.m_dwStyle;
    form.m_dwExStyle = held.m_dwExStyle;
    break;
  }
  form.m_bFitWidth = bFitWidth ? 1 : 0;
  form.m_bFitHeight = bFitHeight ? 1 : 0;
  // Measured before the frame goes: a form of 416 by 339 with a client area of 400 by 300 becomes
  // a borderless child of 400 by 300, its content unclipped.
  RECT rcClient;
  ::GetClientRect(hWndForm, &rcClient);
  ::SetParent(hWndForm, GetSafeHwnd());
  // Worked out from the saved styles, not the present ones, so a form taken in again does not
  // build on what the Panel did to it earlier.
  const DWORD dwStyle = ZELPanelFormStyle(form.m_dwStyle, bAsIs);
  const DWORD dwExStyle = ZELPanelFormExStyle(form.m_dwExStyle, bAsIs);
  if (dwStyle != dwStyleNow) ::SetWindowLongW(hWndForm, GWL_STYLE, static_cast<LONG>(dwStyle));
  if (dwExStyle != dwExStyleNow) ::SetWindowLongW(hWndForm, GWL_EXSTYLE, static_cast<LONG>(dwExStyle));
  ::SetWindowPos(hWndForm, nullptr, 0, 0, rcClient.right - rcClient.left, rcClient.bottom - rcClient.top,
                 SWP_NOZORDER | SWP_FRAMECHANGED);
  EnterDescendants(hWndForm);
  return form;
}

void CZELPanelCtrl::SetForm(long hwndForm, long bFitWidth, long bFitHeight) {
  SetOneForm(hwndForm, bFitWidth, bFitHeight, FALSE);
}

void CZELPanelCtrl::SetFormAsIs(long hwndForm, long bFitWidth, long bFitHeight) {
  SetOneForm(hwndForm, bFitWidth, bFitHeight, TRUE);
}

// Replaces everything the Panel holds: forms are destroyed, controls are given back. The single
// form is kept in the same map as named forms, under the key RemoveForm looks up. A refused window
// changes nothing.
void CZELPanelCtrl::SetOneForm(long hwndForm, long bFitWidth, long bFitHeight, BOOL bAsIs) {
  // Window handles have 32 significant bits, so widening the long with its sign gives the handle
  // back in a 64-bit process too.
  const HWND hWnd = reinterpret_cast<HWND>(static_cast<INT_PTR>(hwndForm));
  if (!CanTakeWindow(hWnd)) return;
  RemoveAllNamedForms(TRUE);
  m_bNamedForms = FALSE;
  RemoveAllChildren();
  // The form may have been one of the named forms just destroyed.
  if (!::IsWindow(hWnd)) return;
  m_forms.SetValue(L"", PrepareForm(hWnd, bFitWidth != 0, bFitHeight != 0, bAsIs));
  // Must be set before SetActiveForm, whose scroll bar and placing steps read it. The record must
  // be in the map by then too, as unknown names are ignored.
  m_bNamedForms = TRUE;
  SetActiveForm(L"");
  SetModifiedFlag();
}

void CZELPanelCtrl::RemoveForm(long bDestroy) {
  if (!m_forms.Exists(L"")) return;
  RemoveNamedForm(L"", bDestroy);
  // Without any form left, the virtual size comes from m_nWidth and m_nHeight again, so the bars
  // have to be worked out anew.
  UpdateScrollBars();
}

// Gives back any single controls first, as the Panel places either controls or forms. The new form
// stays hidden until SetActiveForm names it.
void CZELPanelCtrl::AddNamedForm(long hwndForm, LPCTSTR lpszName, long bFitWidth, long bFitHeight) {
  const HWND hWnd = reinterpret_cast<HWND>(static_cast<INT_PTR>(hwndForm));
  if (!CanTakeWindow(hWnd)) return;
  RemoveAllChildren();
  // A form replaced under its name goes back as it was, rather than stay
  // hidden in the Panel.
  CZELPanelForm replaced;
  const CString strKey = m_forms.NormalizeKey(lpszName ? lpszName : L"");
  // The same window under the same name is not released; its old record stays in place for
  // PrepareForm to copy the first styles from.
  if (m_forms.Lookup(strKey, replaced) && replaced.m_hWnd != hWnd) {
    m_forms.RemoveKey(strKey);
    ReleaseForm(replaced, FALSE);
  }
  m_forms.SetValue(lpszName ? lpszName : L"", PrepareForm(hWnd, bFitWidth != 0, bFitHeight != 0, FALSE));
  m_bNamedForms = TRUE;
  SetModifiedFlag();
}

// An unknown name is ignored and leaves the current form showing.
void CZELPanelCtrl::SetActiveForm(LPCTSTR lpszValue) {
  const CString strName(lpszValue ? lpszValue : L"");
  CZELPanelForm next;
  if (!m_forms.Lookup(m_forms.NormalizeKey(strName), next)) return;
  CZELPanelForm current;
  if (m_forms.Lookup(m_forms.NormalizeKey(m_strActiveForm), current) && ::IsWindow(current.m_hWnd))
    ::ShowWindow(current.m_hWnd, SW_HIDE);
  // Set before the calls below, which find the form through this name.
  m_strActiveForm = strName;
  if (::IsWindow(next.m_hWnd)) ::ShowWindow(next.m_hWnd, SW_SHOW);
  InvalidateControl();
  // Bars first, then placing: a bar that comes or goes changes the client area that a fitted form
  // is sized to.
  UpdateScrollBars();
  PositionActiveForm();
}

void CZELPanelCtrl::PositionActiveForm() {
  if (!m_bNamedForms || !GetSafeHwnd()) return;
  CZELPanelForm form;
  if (!m_forms.Lookup(m_forms.NormalizeKey(m_strActiveForm), form) || !::IsWindow(form.m_hWnd)) return;
  // The form's origin is the negated scroll position: scrolled down by 40, it sits at y = -40. An
  // axis that is not fitted keeps the form's present window size.
  CRect rcClient;
  GetClientRect(&rcClient);
  RECT rcForm;
  ::GetWindowRect(form.m_hWnd, &rcForm);
  const int cx = form.m_bFitWidth ? rcClient.Width() : rcForm.right - rcForm.left;
  const int cy = form.m_bFitHeight ? rcClient.Height() : rcForm.bottom - rcForm.top;
  ::MoveWindow(form.m_hWnd, -GetScrollPos(SB_HORZ), -GetScrollPos(SB_VERT), cx, cy, TRUE);
}

void CZELPanelCtrl::ReleaseForm(const CZELPanelForm& form, BOOL bDestroy) {
  // Comes first, while the form's descendants can still be enumerated.
  ForgetDescendants(form.m_hWnd);
  if (!::IsWindow(form.m_hWnd)) return;
  if (bDestroy) {
    ::SetParent(form.m_hWnd, nullptr);
    ::DestroyWindow(form.m_hWnd);
    return;
  }
  ::SetWindowLongW(form.m_hWnd, GWL_STYLE, static_cast<LONG>(form.m_dwStyle));
  ::SetWindowLongW(form.m_hWnd, GWL_EXSTYLE, static_cast<LONG>(form.m_dwExStyle));
  ::SetParent(form.m_hWnd, nullptr);
}

void CZELPanelCtrl::RemoveNamedForm(LPCTSTR lpszName, long bDestroy) {
  CZELPanelForm form;
  const CString strKey = m_forms.NormalizeKey(lpszName ? lpszName : L"");
  if (!m_forms.Lookup(strKey, form)) return;
  // The entry goes before the release, so a call that comes back while the window is being
  // destroyed no longer finds it.
  m_forms.RemoveKey(strKey);
  ReleaseForm(form, bDestroy != 0);
  // With the last form gone the Panel returns to placing single controls.
  m_bNamedForms = !m_forms.IsEmpty();
}

void CZELPanelCtrl::RemoveAllNamedForms(long bDestroy) {
  // Collected first: destroying a form may reach the host, which may call
  // the Panel again.
  CArray<CZELPanelForm, const CZELPanelForm&> forms;
  for (POSITION pos = m_forms.GetStartPosition(); pos;) {
    CString strKey;
    CZELPanelForm form;
    m_forms.GetNextAssoc(pos, strKey, form);
    forms.Add(form);
  }
  m_forms.RemoveAll();
  m_bNamedForms = FALSE;
  // Works from the copies; by now the map is empty and named-form mode is off, which is what a
  // call coming back from a release will see.
  for (INT_PTR i = 0; i < forms.GetSize(); ++i) ReleaseForm(forms[i], bDestroy != 0);
}
