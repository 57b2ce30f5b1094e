// The popup (alert) window that shows a list of items.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPPopupItem;
class CXTPPopupPaintManager;

class CXTPPopupControl : public CWnd {
 public:
  CXTPPopupControl() = default;
  ~CXTPPopupControl() override = default;

  CXTPPopupPaintManager* GetPaintManager() const { return m_pPaintManager; }

  CXTPPopupPaintManager* m_pPaintManager = nullptr;  // not owned yet
  CXTPPopupItem* m_pHotItem = nullptr;               // the item under the mouse
};
