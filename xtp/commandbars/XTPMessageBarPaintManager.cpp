#include "xtp/commandbars/XTPMessageBarPaintManager.h"

CXTPMessageBar::CMessageBarButton* CXTPMessageBarPaintManager::FindCloseButton(
    const CXTPMessageBar* pBar) {
  if (!pBar) return nullptr;
  for (int i = 0; i < pBar->GetButtonCount(); ++i)
    if (pBar->GetButton(i)->nID == SC_CLOSE) return pBar->GetButton(i);
  return nullptr;
}
