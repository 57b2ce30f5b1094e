// The caption bar parts' common behaviour: state flags, hit test, mouse
// rules, and the push button of the classic looks.
#include "xtp/calendar/views/XTPCalendarCaptionBarThemePart.h"

#include <vssym32.h>

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarTheme.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPResourceImages.h"

IMPLEMENT_DYNAMIC(CXTPCalendarCaptionBarThemePart, CXTPCalendarWMHandler)

CXTPCalendarCaptionBarThemePart::CXTPCalendarCaptionBarThemePart(CXTPCalendarCaptionBarTheme* pTheme,
                                                                 int nPartID)
    : m_pImages(XTPResourceImages()),
      m_pTheme(pTheme),
      m_nPartID(nPartID),
      m_rcRect(0, 0, 0, 0),
      m_nState(0),
      m_bVisible(TRUE) {
  // UpdateMouseState walks this list, so a part made without a theme is never reached by it.
  if (m_pTheme) m_pTheme->m_arParts.Add(this, TRUE);
}

CXTPCalendarCaptionBarThemePart::~CXTPCalendarCaptionBarThemePart() = default;

void CXTPCalendarCaptionBarThemePart::Redraw(BOOL bUpdateNow) {
  if (m_pTheme) m_pTheme->Redraw(bUpdateNow);
}

BOOL CXTPCalendarCaptionBarThemePart::HitTest(const CPoint& pt) const {
  // A hidden part is never hit, so the next mouse event also takes its hot or pressed flag away.
  return m_bVisible && m_rcRect.PtInRect(pt);
}

int CXTPCalendarCaptionBarThemePart::GetPaintTheme() const {
  return m_pTheme ? m_pTheme->GetPaintTheme() : -1;
}

void CXTPCalendarCaptionBarThemePart::SetChecked(BOOL bChecked) {
  if (bChecked)
    m_nState |= CBSTATE_CHECKED;
  else
    m_nState &= ~CBSTATE_CHECKED;
}

COLORREF CXTPCalendarCaptionBarThemePart::GetTextColor() {
  if (m_clrText.IsStandardValue() || m_clrText.IsCustomValue()) return m_clrText.GetColor();
  // The -1 cast stands for no colour and is returned only when there is neither an own colour nor
  // a theme.
  return m_pTheme ? m_pTheme->m_clrText.GetColor() : COLORREF(-1);
}

void CXTPCalendarCaptionBarThemePart::OnMouseMove(UINT /*nFlags*/, CPoint point) {
  const int nOld = m_nState;
  if (HitTest(point))
    m_nState |= CBSTATE_HOT;
  else
    m_nState &= ~CBSTATE_HOT;
  // A redraw goes to the whole bar, so it is asked for only when the flag really flipped.
  if (m_nState != nOld) Redraw(FALSE);
}

BOOL CXTPCalendarCaptionBarThemePart::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  const int nOld = m_nState;
  // A press on this part gives it the focus flag as well, and a press anywhere else takes both
  // flags away.
  if (HitTest(point))
    m_nState |= CBSTATE_PRESSED | CBSTATE_FOCUSED;
  else
    m_nState &= ~(CBSTATE_PRESSED | CBSTATE_FOCUSED);
  if (m_nState != nOld) Redraw(FALSE);
  return FALSE;
}

BOOL CXTPCalendarCaptionBarThemePart::OnLButtonUp(UINT /*nFlags*/, CPoint point) {
  const int nOld = m_nState;
  // A release counts as a click only if this part still holds a flag from a press. The focus flag
  // is enough, because UpdateMouseState can clear the pressed one while leaving the focus.
  if (HitTest(point) && (m_nState & (CBSTATE_PRESSED | CBSTATE_FOCUSED))) {
    // Cleared before the click is carried out, so a redraw during the action already shows the
    // button released.
    m_nState &= ~CBSTATE_PRESSED;
    if (m_pTheme && m_bVisible) m_pTheme->OnPartClick(m_nPartID);
  }
  // Covers a release outside the part, where the branch above was not taken.
  m_nState &= ~CBSTATE_PRESSED;
  if (m_nState != nOld) Redraw(FALSE);
  return FALSE;
}

void CXTPCalendarCaptionBarThemePart::AdjustLayout(CDC* /*pDC*/, const CRect& rc) { m_rcRect = rc; }

int CXTPCalendarCaptionBarThemePart::MeasureCaption(CDC* pDC) const {
  if (!pDC || !m_pTheme) return 0;
  CXTPFontDC font(pDC, m_pTheme->GetTextFont());
  SIZE sz = {0, 0};
  ::GetTextExtentPoint32W(pDC->GetSafeHdc(), m_strText, m_strText.GetLength(), &sz);
  return sz.cx;
}

BOOL CXTPCalendarCaptionBarThemePart::UseVisualStyles() const {
  return m_pTheme && m_pTheme->GetWinTheme()->IsAppThemed() && m_pTheme->GetPaintTheme() == 2;
}

void CXTPCalendarCaptionBarThemePart::DrawPushButton(CDC* pDC, BOOL bPressed, BOOL bChecked) {
  if (UseVisualStyles()) {
    // Pressed wins over hot. The checked state has no look of its own here, unlike in the frame
    // control below.
    const int nState = bPressed ? PBS_PRESSED : (m_nState & CBSTATE_HOT) ? PBS_HOT : PBS_NORMAL;
    m_pTheme->GetWinTheme()->DrawThemeBackground(pDC->GetSafeHdc(), BP_PUSHBUTTON, nState, &m_rcRect, nullptr);
    return;
  }
  // DrawFrameControl takes a writable rectangle, so it gets a copy and the part's own stays as
  // laid out.
  RECT rc = m_rcRect;
  ::DrawFrameControl(pDC->GetSafeHdc(), &rc, DFC_BUTTON,
                     DFCS_BUTTONPUSH | (bPressed ? DFCS_PUSHED : 0) | (bChecked ? DFCS_CHECKED : 0));
}
