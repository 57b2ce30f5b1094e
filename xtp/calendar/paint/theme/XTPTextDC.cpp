/*
 * The constructor keeps the colour each DC setter returns and the destructor hands it back; -1
 * marks one never changed or, as CLR_INVALID, a failed set.
 */
#include "xtp/calendar/paint/theme/XTPTextDC.h"

CXTPTextDC::CXTPTextDC(CDC* pDC, COLORREF clrText, COLORREF clrBack)
    : m_pDC(pDC), m_clrOldText(COLORREF(-1)), m_clrOldBack(COLORREF(-1)) {
  if (!m_pDC || !m_pDC->GetSafeHdc()) return;
  if (clrText != COLORREF(-1)) m_clrOldText = m_pDC->SetTextColor(clrText);
  if (clrBack != COLORREF(-1)) m_clrOldBack = m_pDC->SetBkColor(clrBack);
}

CXTPTextDC::~CXTPTextDC() {
  if (!m_pDC || !m_pDC->GetSafeHdc()) return;
  if (m_clrOldText != COLORREF(-1)) m_pDC->SetTextColor(m_clrOldText);
  if (m_clrOldBack != COLORREF(-1)) m_pDC->SetBkColor(m_clrOldBack);
}
