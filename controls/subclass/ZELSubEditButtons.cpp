/*
 * Runs the option button and the two spin halves, which lie in the non-client area at the right
 * edge of the box. Showing a button makes Windows ask for the client size again, where its width
 * is taken off; the hit test then turns that strip into non-client mouse messages. A press sets
 * the pressed and captured bits and takes the capture, so dragging and release arrive as client
 * messages until the button goes up or the capture is lost. The state bits are turned into looks 1
 * to 4 for painting. Option and spin button exclude each other.
 */
#include "controls/subclass/ZELSubEdit.h"

#include <windowsx.h>

#include <cwchar>

#include "core/graphics/ZELTheme.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"

// --- Spin numbers ---

namespace zel::sub {
// Reading stops at the first character that is no digit: "12abc" gives 12, "abc" gives 0.
int ReadSpinNumber(const CString& strText) {
  // wcstol holds an overlong number at the ends of the 32-bit range.
  return static_cast<int>(wcstol(strText, nullptr, 10));
}

// With start 0, 14 goes up to 15; from 15 the step is 5, so the next value is 20. An uneven value
// is pulled to a multiple: 17 up gives 22, then 20.
int StepSpinValue(int v, int nStart, BOOL bUp, int nMin, int nMax, BOOL bWrap) {
  const long long d = static_cast<long long>(v) - nStart;
  const long long s = (d < 0 ? -d : d) >= 15 ? 5 : 1;
  long long w = static_cast<long long>(v) + (bUp ? s : -s);
  // Held in the int range before rounding. As rounding goes towards zero, it cannot push the value
  // out again.
  if (w > INT_MAX) w = INT_MAX;
  if (w < INT_MIN) w = INT_MIN;
  if (w != 0) {
    // Sign and size are handled apart so that negative numbers round towards zero too: -17 down
    // gives -22, then -20.
    const long long a = w < 0 ? -w : w;
    w = (w < 0 ? -1 : 1) * (a - a % s);
  }
  // In the range 0 to 10, a step up from 10 gives 0 with wrapping and 10 without. The limits
  // themselves need not be multiples of the step.
  if (w < nMin) return bWrap ? nMax : nMin;
  if (w > nMax) return bWrap ? nMin : nMax;
  return static_cast<int>(w);
}
}  // namespace zel::sub

// --- Shown bits ---

int CZELSubEdit::GetButtonWidth() { return CZELTheme::IsVistaOrGreater() ? 15 : 16; }

BOOL CZELSubEdit::IsOptionShown() const {
  // The shown bit is only the setting; in on-focus mode the button is visible just while the box
  // has the focus. Code that needs the setting tests the bit directly.
  return (m_btnOption.m_nState & kSubBtnShown) && (!m_bOptionOnFocus || HasFocus());
}

// The border fill of the first colour set decides for all four.
BOOL CZELSubEdit::HasCustomColors() const { return !m_colorSets[0].m_fillBorder.IsNone(); }

void CZELSubEdit::FrameChange() {
  // SWP_FRAMECHANGED makes Windows send WM_NCCALCSIZE, and only there does a shown or hidden
  // button change the client width.
  if (m_hWnd && ::IsWindow(m_hWnd))
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

void CZELSubEdit::Redraw() {
  // RDW_FRAME includes the non-client area, where the buttons are. The geometry stays; use
  // FrameChange when a button comes or goes.
  if (m_hWnd && ::IsWindow(m_hWnd)) ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

void CZELSubEdit::SetOptionButton(BOOL bShown) {
  const BOOL bWas = (m_btnOption.m_nState & kSubBtnShown) != 0;
  // Also ends the mutual calls: SetSpinButton switches the option button off through this method.
  if (bWas == (bShown != FALSE)) return;
  if (bShown)
    m_btnOption.m_nState |= kSubBtnShown;
  else
    m_btnOption.m_nState &= ~kSubBtnShown;
  if (bShown && IsOptionShown())
    ApplyOptionButton();
  else
    FrameChange();
}

void CZELSubEdit::ApplyOptionButton() {
  if (!(m_btnOption.m_nState & kSubBtnShown)) return;
  // The option button takes the place of the spin button, so the spin button's shown bit is
  // cleared.
  if (m_btnSpinUp.m_nState & kSubBtnShown) {
    m_btnSpinUp.m_nState &= ~kSubBtnShown;
    FrameChange();
  }
  FrameChange();
}

void CZELSubEdit::SetOptionOnFocus(BOOL bOn) {
  if ((m_bOptionOnFocus != 0) == (bOn != FALSE)) return;
  m_bOptionOnFocus = bOn ? 1 : 0;
  // The spin button gives way only when the option button really becomes visible.
  if ((m_btnOption.m_nState & kSubBtnShown) && (!bOn || HasFocus()))
    ApplyOptionButton();
  else
    FrameChange();
}

void CZELSubEdit::SetOptionEnabled(BOOL bEnabled) {
  m_bOptionEnabled = bEnabled ? 1 : 0;
  UpdateButtonState(m_btnOption, m_animOption);
}

void CZELSubEdit::SetOptionImage(const CString& strSpec, WCHAR chDelim) {
  CStringArgs fields(strSpec, chDelim);
  CString strRef = fields.GetAt(0), strColor = fields.GetAt(1);
  strRef.Trim();
  strColor.Trim();
  // Empty fields keep their setting, so the image and its transparent colour can be changed
  // separately.
  if (!strRef.IsEmpty()) {
    m_imgOption.Load(strRef);
    Redraw();
  }
  if (!strColor.IsEmpty()) {
    m_imgOption.SetTransparentColor(strColor);
    Redraw();
  }
}

CString CZELSubEdit::GetOptionImage(WCHAR chDelim) const {
  CString s;
  s.Format(L"%s%c%s", static_cast<LPCWSTR>(m_imgOption.GetSource()), chDelim,
           static_cast<LPCWSTR>(m_imgOption.GetTransparentColor()));
  return s;
}

void CZELSubEdit::SetSpinButton(BOOL bShown) {
  // The shown bit of the upper half stands for both halves; the lower half never carries one.
  if (IsSpinShown() == (bShown != FALSE)) return;
  if (bShown)
    m_btnSpinUp.m_nState |= kSubBtnShown;
  else
    m_btnSpinUp.m_nState &= ~kSubBtnShown;
  if (bShown) SetOptionButton(FALSE);
  FrameChange();
}

void CZELSubEdit::SetSpinRange(const CString& strText) {
  CStringArgs fields(strText, g_chFM);
  // From here on OnSpin steps the number itself instead of notifying the host, even if all fields
  // are empty.
  m_bSpinRange = TRUE;
  // An empty field keeps its limit: fields "0", "" and "1" set the minimum to 0, leave the maximum
  // and turn wrapping on.
  if (!fields.GetAt(0).IsEmpty()) m_nSpinMin = zel::sub::ReadSpinNumber(fields.GetAt(0));
  if (!fields.GetAt(1).IsEmpty()) m_nSpinMax = zel::sub::ReadSpinNumber(fields.GetAt(1));
  if (!fields.GetAt(2).IsEmpty()) m_bSpinWrap = zel::sub::ReadSpinNumber(fields.GetAt(2)) != 0;
}

CString CZELSubEdit::GetSpinRange() const {
  CString s;
  s.Format(L"%d%c%d%c%d", m_nSpinMin, g_chFM, m_nSpinMax, g_chFM, m_bSpinWrap ? 1 : 0);
  return s;
}

// --- Geometry ---

CRect CZELSubEdit::GetOptionRect(BOOL bScreen) const {
  CRect rc(0, 0, 0, 0);
  if (!m_hWnd) return rc;
  ::GetWindowRect(m_hWnd, &rc);
  // Window coordinates, with the origin at the window's corner, suit drawing; screen coordinates
  // suit the mouse.
  if (!bScreen) rc.OffsetRect(-rc.left, -rc.top);
  // Two pixels wider than the strip taken from the client area: in a box 100 wide with a button
  // width of 15, left is 83.
  rc.left = rc.right - GetButtonWidth() - 2;
  // Only on Vista itself, and only with an image, is the button inset by two pixels.
  if (CZELTheme::IsVistaOrGreater() && !CZELTheme::IsWin7OrGreater() && !m_imgOption.IsEmpty()) {
    rc.top += 2;
    rc.right -= 2;
    rc.bottom -= 2;
  }
  return rc;
}

CRect CZELSubEdit::GetSpinRect(BOOL bUp, BOOL bScreen) const {
  CRect rc(0, 0, 0, 0);
  if (!m_hWnd) return rc;
  ::GetWindowRect(m_hWnd, &rc);
  if (!bScreen) rc.OffsetRect(-rc.left, -rc.top);
  rc.left = rc.right - 18;
  if (!HasCustomColors()) {
    const int n = CZELTheme::IsThemed() ? 1 : 2;
    rc.top += n;
    rc.right -= n;
    rc.bottom -= n;
  }
  // For a height of 21 the halves get 11 and 10 rows and touch; for 20 they get 10 and 9, with one
  // row between them that belongs to neither.
  const int h = rc.bottom - rc.top;
  if (bUp)
    rc.bottom -= h / 2;
  else
    rc.top += h / 2 + 1;
  return rc;
}

LRESULT CZELSubEdit::OnNcCalcSizeMessage(WPARAM wParam, LPARAM lParam) {
  // The box works out its own client area first; the button's width is then taken from that
  // result.
  const LRESULT lResult = Default();
  if (IsButtonShown() && lParam) {
    // With wParam set, lParam points to NCCALCSIZE_PARAMS, whose first rectangle is the new one;
    // otherwise it points to a single RECT.
    RECT* pRect = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                         : reinterpret_cast<RECT*>(lParam);
    pRect->right -= GetButtonWidth();
    // A box narrower than the button gets an empty client area, not a negative one.
    if (pRect->right < pRect->left) pRect->right = pRect->left;
  }
  return lResult;
}

LRESULT CZELSubEdit::OnNcHitTestMessage(WPARAM, LPARAM lParam) {
  // The signed macros matter: on a monitor left of or above the primary one, screen coordinates
  // are negative.
  const CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  // HTOBJECT makes the mouse arrive as WM_NCMOUSEMOVE and WM_NCLBUTTONDOWN, which the handlers
  // below rely on. The option rectangle also stands in for the spin halves here.
  if (IsButtonShown() && GetOptionRect(TRUE).PtInRect(pt)) return HTOBJECT;
  return Default();
}

// Sets or clears the bit by the pointer's place and returns TRUE only if it changed, so callers
// repaint or switch timers only on entering or leaving.
BOOL CZELSubEdit::HitButton(CZELButtonState& button, int nBit, const CRect& rect, CPoint pt) {
  const BOOL bWasSet = (button.m_nState & nBit) != 0;
  if (rect.PtInRect(pt)) {
    button.m_nState |= nBit;
    return !bWasSet;
  }
  button.m_nState &= ~nBit;
  return bWasSet;
}

// --- Looks ---

void CZELSubEdit::UpdateButtonState(CZELButtonState& button, CZELAnimationState& anim) {
  // The first match wins: 4 disabled, 3 pressed or list open, 2 hot or captured, 1 normal. A
  // captured button with the pointer dragged off it therefore shows 2, not 3.
  int nLook = 1;
  if (!m_hWnd || !::IsWindowEnabled(m_hWnd) || !m_bOptionEnabled)
    nLook = 4;
  else if ((button.m_nState & kSubBtnPressed) || IsListVisible())
    nLook = 3;
  else if (button.m_nState & (kSubBtnHot | kSubBtnCaptured))
    nLook = 2;
  if (nLook != anim.m_nState) {
    anim.m_nState = nLook;
    m_animBuffer.FreezeCurrentFrame();
  }
  Redraw();
}

void CZELSubEdit::UpdateAllButtonStates() {
  UpdateButtonState(m_btnOption, m_animOption);
  UpdateButtonState(m_btnSpinUp, m_animSpinUp);
  UpdateButtonState(m_btnSpinDown, m_animSpinDown);
}

void CZELSubEdit::UpdateState() {
  // The focus outranks hovering, so moving the mouse over a focused box changes nothing.
  int nLook = 1;
  if (!m_hWnd || !::IsWindowEnabled(m_hWnd))
    nLook = 4;
  else if (HasFocus())
    nLook = 3;
  else if (m_bHoverClient || m_bHoverNonClient)
    nLook = 2;
  // Called on many events; without a new look there is neither a fade nor a repaint.
  if (nLook == m_animFrame.m_nState) return;
  m_animFrame.m_nState = nLook;
  m_animBuffer.FreezeCurrentFrame();
  Redraw();
}

// --- Mouse ---

LRESULT CZELSubEdit::OnNcMouseMoveMessage(WPARAM, LPARAM lParam) {
  const LRESULT lResult = Default();
  // Windows drops the tracking once it has reported a leave, so it is asked for again on each
  // move.
  TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE | TME_NONCLIENT, m_hWnd, 0};
  ::TrackMouseEvent(&tme);
  if (!m_bHoverNonClient) {
    m_bHoverNonClient = 1;
    UpdateState();
  }
  // Non-client messages carry screen coordinates, hence the screen rectangles below.
  const CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  if (IsOptionShown()) {
    if (HitButton(m_btnOption, kSubBtnHot, GetOptionRect(TRUE), pt)) UpdateButtonState(m_btnOption, m_animOption);
  } else if (IsSpinShown()) {
    if (HitButton(m_btnSpinUp, kSubBtnHot, GetSpinRect(TRUE, TRUE), pt)) UpdateButtonState(m_btnSpinUp, m_animSpinUp);
    if (HitButton(m_btnSpinDown, kSubBtnHot, GetSpinRect(FALSE, TRUE), pt))
      UpdateButtonState(m_btnSpinDown, m_animSpinDown);
  }
  return lResult;
}

LRESULT CZELSubEdit::OnNcMouseLeaveMessage(WPARAM, LPARAM) {
  m_bHoverNonClient = 0;
  // When the pointer has only gone from the frame into the text, the client flag keeps the hot
  // look without a flicker.
  if (!m_bHoverClient) UpdateState();
  for (CZELButtonState* p : {&m_btnOption, &m_btnSpinUp, &m_btnSpinDown}) p->m_nState &= ~kSubBtnHot;
  UpdateAllButtonStates();
  return Default();
}

LRESULT CZELSubEdit::OnMouseMoveMessage(WPARAM, LPARAM lParam) {
  CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  const BOOL bCapture = ::GetCapture() == m_hWnd;
  if (bCapture && (m_btnOption.m_nState & kSubBtnCaptured)) {
    ::ClientToScreen(m_hWnd, &pt);
    // Dragging off the button lifts the pressed bit and coming back sets it again, so a release
    // outside is no click.
    if (HitButton(m_btnOption, kSubBtnPressed, GetOptionRect(TRUE), pt))
      UpdateButtonState(m_btnOption, m_animOption);
    return 0;
  }
  for (BOOL bUp : {TRUE, FALSE}) {
    CZELButtonState& half = bUp ? m_btnSpinUp : m_btnSpinDown;
    if (!bCapture || !(half.m_nState & kSubBtnCaptured)) continue;
    ::ClientToScreen(m_hWnd, &pt);
    // Read before HitButton changes the bit: it tells leaving, which stops the repetition, from
    // coming back, which restarts it with a fresh start number and so with steps of 1.
    const BOOL bWasPressed = (half.m_nState & kSubBtnPressed) != 0;
    if (HitButton(half, kSubBtnPressed, GetSpinRect(bUp, TRUE), pt)) {
      UpdateButtonState(half, bUp ? m_animSpinUp : m_animSpinDown);
      if (bWasPressed) {
        ::KillTimer(m_hWnd, ZEL_SUB_SPIN_TIMER);
      } else {
        MarkSpinStart();
        ::SetTimer(m_hWnd, ZEL_SUB_SPIN_TIMER, 200, nullptr);
      }
    }
    // The box must not see a move that belongs to a press, or it could act on it as its own.
    return 0;
  }
  if (!m_bHoverClient) {
    m_bHoverClient = 1;
    if (!m_bHoverNonClient) UpdateState();
    TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&tme);
  }
  if (IsOptionShown()) {
    // A pointer over the text is no longer over a button, so a hot bit left from the frame is
    // dropped.
    if (m_btnOption.m_nState & kSubBtnHot) {
      m_btnOption.m_nState &= ~kSubBtnHot;
      UpdateButtonState(m_btnOption, m_animOption);
    }
  } else {
    for (BOOL bUp : {TRUE, FALSE}) {
      CZELButtonState& half = bUp ? m_btnSpinUp : m_btnSpinDown;
      if (!(half.m_nState & kSubBtnHot)) continue;
      half.m_nState &= ~kSubBtnHot;
      UpdateButtonState(half, bUp ? m_animSpinUp : m_animSpinDown);
    }
  }
  return Default();
}

LRESULT CZELSubEdit::OnMouseLeaveMessage(WPARAM, LPARAM) {
  m_bHoverClient = 0;
  // The flag is cleared first because UpdateState reads it; the frame stays hot if the pointer is
  // now over the non-client area.
  UpdateState();
  return 0;
}

LRESULT CZELSubEdit::OnNcLButtonDownMessage(WPARAM, LPARAM) {
  const HWND hActive = ::GetActiveWindow();
  // Needed for the option button only: the spin halves take a press even when the box's window is
  // not active.
  const BOOL bInActive = hActive && (hActive == m_hWnd || ::IsChild(hActive, m_hWnd));
  const BOOL bOptionHot = IsOptionShown() && (m_btnOption.m_nState & kSubBtnHot);
  const BOOL bUpHot = IsSpinShown() && (m_btnSpinUp.m_nState & kSubBtnHot);
  const BOOL bDownHot = IsSpinShown() && (m_btnSpinDown.m_nState & kSubBtnHot);
  if (!((bInActive && bOptionHot) || bUpHot || bDownHot)) return Default();
  // A disabled button takes no press: the box handles it as its own, and
  // the leave of the frame stays tracked (cancelled, with no capture to
  // follow, the frame and button kept their hot look after the mouse left).
  if (bOptionHot && !m_bOptionEnabled) return Default();
  TRACKMOUSEEVENT tme{sizeof(tme), TME_CANCEL | TME_NONCLIENT | TME_LEAVE, m_hWnd, 0};
  ::TrackMouseEvent(&tme);
  const HWND hWnd = m_hWnd;
  if (bOptionHot) {
    // Raised only while SetFocus runs, so that code handling the focus can tell this source from
    // others.
    m_bFocusFromOption = 1;
    ::SetFocus(hWnd);
    m_bFocusFromOption = 0;
    // With a list the button acts on the press itself and takes no capture, so no release is
    // awaited.
    if (m_bHasList) {
      OnOptionButton();
    } else {
      m_btnOption.m_nState |= kSubBtnPressed | kSubBtnCaptured;
      ::SetCapture(hWnd);
    }
    UpdateButtonState(m_btnOption, m_animOption);
    return 0;
  }
  ::SetFocus(hWnd);
  // After SetFocus, whose handlers may change the text, and before the first step, which is thus
  // always by 1.
  MarkSpinStart();
  // The first step comes at once; repetition starts after 750 ms, so a short click steps once.
  OnSpin(bUpHot);
  if (!m_hWnd) return 0;  // the host released the record in its handler
  ::SetTimer(m_hWnd, ZEL_SUB_SPIN_TIMER, 750, nullptr);
  CZELButtonState& half = bUpHot ? m_btnSpinUp : m_btnSpinDown;
  half.m_nState |= kSubBtnPressed | kSubBtnCaptured;
  ::SetCapture(m_hWnd);
  UpdateButtonState(half, bUpHot ? m_animSpinUp : m_animSpinDown);
  return 0;
}

LRESULT CZELSubEdit::OnLButtonUpMessage(WPARAM, LPARAM) {
  // The bits are read and cleared before the capture goes: its change
  // would end the press unclicked.
  if (m_btnOption.m_nState & kSubBtnCaptured) {
    const BOOL bPressed = (m_btnOption.m_nState & kSubBtnPressed) != 0;
    m_btnOption.m_nState &= ~(kSubBtnPressed | kSubBtnCaptured | kSubBtnHot);
    // Released over the button, the pointer is still there, so the button stays hot.
    if (bPressed) m_btnOption.m_nState |= kSubBtnHot;
    ::ReleaseCapture();
    UpdateButtonState(m_btnOption, m_animOption);
    // Last: the host's handler may release the record.
    if (bPressed) OnOptionButton();
    return 0;
  }
  for (BOOL bUp : {TRUE, FALSE}) {
    CZELButtonState& half = bUp ? m_btnSpinUp : m_btnSpinDown;
    if (!(half.m_nState & kSubBtnCaptured)) continue;
    const BOOL bPressed = (half.m_nState & kSubBtnPressed) != 0;
    // With the captured bit gone, the WM_CAPTURECHANGED caused by ReleaseCapture finds nothing to
    // end.
    half.m_nState &= ~(kSubBtnPressed | kSubBtnCaptured | kSubBtnHot);
    if (bPressed) half.m_nState |= kSubBtnHot;
    ::ReleaseCapture();
    ::KillTimer(m_hWnd, ZEL_SUB_SPIN_TIMER);
    UpdateButtonState(half, bUp ? m_animSpinUp : m_animSpinDown);
    return 0;
  }
  return Default();
}

// The capture taken away (a dialog of the host's, a switch to another
// program) ends the press: its button-up goes elsewhere, so a held half
// spun on with every tick and the next button-up in the box clicked the
// option button.
LRESULT CZELSubEdit::OnCaptureChangedMessage(WPARAM, LPARAM lParam) {
  // lParam names the window that gains the capture; if it is this one, the press goes on.
  if (reinterpret_cast<HWND>(lParam) != m_hWnd) {
    if (m_btnOption.m_nState & kSubBtnCaptured) {
      m_btnOption.m_nState &= ~(kSubBtnPressed | kSubBtnCaptured);
      UpdateButtonState(m_btnOption, m_animOption);
    }
    for (BOOL bUp : {TRUE, FALSE}) {
      CZELButtonState& half = bUp ? m_btnSpinUp : m_btnSpinDown;
      if (!(half.m_nState & kSubBtnCaptured)) continue;
      half.m_nState &= ~(kSubBtnPressed | kSubBtnCaptured);
      ::KillTimer(m_hWnd, ZEL_SUB_SPIN_TIMER);
      UpdateButtonState(half, bUp ? m_animSpinUp : m_animSpinDown);
    }
  }
  return Default();
}

LRESULT CZELSubEdit::OnTimerMessage(WPARAM wParam, LPARAM) {
  switch (wParam) {
    case ZEL_SUB_SPIN_TIMER: {
      // The captured bit, not the pressed one, tells which half repeats; dragging off the half has
      // already stopped the timer.
      const BOOL bUp = (m_btnSpinUp.m_nState & kSubBtnCaptured) != 0;
      const BOOL bDown = (m_btnSpinDown.m_nState & kSubBtnCaptured) != 0;
      // A press that ended without its button-up (capture taken away)
      // repeats nothing.
      if (!bUp && !bDown) {
        ::KillTimer(m_hWnd, ZEL_SUB_SPIN_TIMER);
        return 0;
      }
      OnSpin(bUp);
      // The same timer id replaces the first 750 ms wait with 200 ms. The window is checked
      // because the host may have released the record while handling the step.
      if (m_hWnd) ::SetTimer(m_hWnd, ZEL_SUB_SPIN_TIMER, 200, nullptr);
      return 0;
    }
    case ZEL_SUB_BALLOON_TIMER:
      HideBalloon();
      ::KillTimer(m_hWnd, ZEL_SUB_BALLOON_TIMER);
      return 0;
    default:
      return Default();
  }
}

// --- Clicks and spinning ---

void CZELSubEdit::OnOptionButton() {
  // A list of the record's own is toggled here and the host gets no option notification; in all
  // other cases it does.
  if (HasListWindow() && !m_wndList.m_bOwnerFlag7) {
    // About to open: all rows again, not shown yet.
    if (!IsListVisible()) m_wndList.ResetFilter(FALSE);
    ShowList(!IsListVisible());
    return;
  }
  CZELSubNotify notify(this, CZELSubNotify::kOption);
  notify.Send();
}

void CZELSubEdit::OnSpin(BOOL bUp) {
  // With a range set the record changes the number itself; otherwise the host is told the
  // direction, 1 or -1, and the text stays as it is.
  if (m_bSpinRange) {
    StepValue(bUp);
    return;
  }
  CZELSubNotify notify(this, CZELSubNotify::kSpin);
  notify.m_nValue = bUp ? 1 : -1;
  notify.Send();
}

void CZELSubEdit::MarkSpinStart() {
  CString s;
  if (m_hWnd) GetWindowText(s);
  // StepSpinValue measures the distance from this number to choose between steps of 1 and 5.
  m_nSpinStart = zel::sub::ReadSpinNumber(s);
}

void CZELSubEdit::StepValue(BOOL bUp) {
  CString s;
  if (m_hWnd) GetWindowText(s);
  // The number is read from the box each time, so text changed between two ticks is respected.
  // Text that is no number counts as 0.
  const int v = zel::sub::StepSpinValue(zel::sub::ReadSpinNumber(s), m_nSpinStart, bUp, m_nSpinMin,
                                        m_nSpinMax, m_bSpinWrap);
  CString strValue;
  strValue.Format(L"%d", v);
  // Written as the record's own text, so the list does not look for a matching row.
  SetTextInternal(strValue);
}
