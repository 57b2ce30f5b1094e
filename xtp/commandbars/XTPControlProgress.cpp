/*
 * Holds a range and a position and asks the parent bar for a redraw when either changes. The
 * painting is left to the progress painter, which is fetched through the control's paint manager
 * on each use and may be absent; Draw then paints nothing. The control also saves and copies its
 * range and position.
 */
#include "xtp/commandbars/XTPControlProgress.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPProgressPaintManager.h"
#include "xtp/common/XTPPropExchange.h"

void CXTPProgressBase::SetRange(int nMin, int nMax) {
  if (nMin == m_nMin && nMax == m_nMax) return;
  m_nMin = nMin;
  m_nMax = nMax;
  RedrawProgress();
}

void CXTPProgressBase::SetPos(int nPos) {
  // A position outside the range is clipped before the comparison, so with 0 to 100 a second call
  // with 150 finds 100 already stored and causes no redraw.
  if (nPos < m_nMin) nPos = m_nMin;
  if (nPos > m_nMax) nPos = m_nMax;
  if (nPos == m_nPos) return;
  m_nPos = nPos;
  RedrawProgress();
}

CXTPControlProgress::CXTPControlProgress() { m_nWidth = 100; }

CXTPProgressPaintManager* CXTPControlProgress::GetProgressPaintManager() {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  return pPaintManager ? pPaintManager->GetProgressPaintManager() : nullptr;
}

void CXTPControlProgress::RedrawProgress() {
  if (m_pParent && IsVisible()) m_pParent->Redraw(&m_rcControl, FALSE);
}

CSize CXTPControlProgress::GetSize(CDC* /*pDC*/) {
  int nHeight = m_nHeight;
  // A height of 0 or less means that none was set, and the painter's own bar height is used.
  if (nHeight <= 0) {
    CXTPProgressPaintManager* pProgress = GetProgressPaintManager();
    nHeight = pProgress ? pProgress->m_cyProgress : 0;
  }
  return CSize(m_nWidth, nHeight);
}

void CXTPControlProgress::Draw(CDC* pDC) {
  if (CXTPProgressPaintManager* pProgress = GetProgressPaintManager())
    pProgress->DrawProgress(pDC, this);
}

void CXTPControlProgress::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPControl::DoPropExchange(pPX);
  const int nZero = 0, nHundred = 100;
  pPX->ExchangeProp(L"Min", VT_I4, &m_nMin, &nZero);
  pPX->ExchangeProp(L"Max", VT_I4, &m_nMax, &nHundred);
  pPX->ExchangeProp(L"Pos", VT_I4, &m_nPos, &nZero);
}

void CXTPControlProgress::Copy(CXTPControl* pControl, BOOL bRecursive) {
  CXTPControl::Copy(pControl, bRecursive);
  auto* pSource = dynamic_cast<CXTPControlProgress*>(pControl);
  if (!pSource) return;
  // The range has to come first because SetPos clips to it: a source at 150 of 0 to 200 would
  // otherwise end up at 100 in a control that still has 0 to 100.
  SetRange(pSource->m_nMin, pSource->m_nMax);
  SetPos(pSource->m_nPos);
}

void CXTPControlProgress::OnClick(BOOL bKeyboard, CPoint pt) {
  // A progress bar has no command to run; a press matters just for a mouse drag of a movable
  // control in customize mode.
  if (bKeyboard || !IsCustomizeMode() || !IsMovable() || !m_pParent) return;
  OnCustomizePress(pt);
}
