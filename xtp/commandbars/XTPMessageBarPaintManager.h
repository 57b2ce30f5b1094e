// Draws the message bar of the command bars; every command-bar paint manager
// owns one and the themes replace it with their own.
#pragma once

#include "xtp/commandbars/XTPMessageBar.h"

class CXTPPaintManager;

class CXTPMessageBarPaintManager {
 public:
  explicit CXTPMessageBarPaintManager(CXTPPaintManager* pPaintManager)
      : m_pPaintManager(pPaintManager) {}
  virtual ~CXTPMessageBarPaintManager() = default;
  CXTPMessageBarPaintManager(const CXTPMessageBarPaintManager&) = delete;
  CXTPMessageBarPaintManager& operator=(const CXTPMessageBarPaintManager&) = delete;

  // The first of the bar's buttons, in order, whose id is SC_CLOSE; null
  // without one.
  static CXTPMessageBar::CMessageBarButton* FindCloseButton(const CXTPMessageBar* pBar);

  CXTPPaintManager* m_pPaintManager;  // the owner, not owned
};
