#include "controls/subclass/ZELSubCombo.h"

IMPLEMENT_DYNAMIC(CZELSubCombo, CZELSub)

BEGIN_MESSAGE_MAP(CZELSubCombo, CZELSub)
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

BOOL CZELSubCombo::OnMouseWheel(UINT, short, CPoint) {
  // Swallowed whole: neither the box nor its parent sees the turn.
  if (m_bNoWheel) return TRUE;
  return static_cast<BOOL>(Default());
}
