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

  // --- In slot order ------------------------------------------------------------
  // The background and the framed message.
  virtual void FillMessageBar(CDC* pDC, CXTPMessageBar* pBar);
  virtual void DrawMessageBarButton(CDC* pDC, CXTPMessageBar::CMessageBarButton* pButton);
  virtual CRect GetCloseButtonRect(int nRight, int nTop, int nHeight);

  // The first of the bar's buttons, in order, whose id is SC_CLOSE; null
  // without one.
  static CXTPMessageBar::CMessageBarButton* FindCloseButton(const CXTPMessageBar* pBar);
  // The client rectangle less the margins and, with a close button, its 18
  // pixels on the right.
  CRect GetMessageRect(const CXTPMessageBar* pBar) const;

  CXTPPaintManager* m_pPaintManager;  // the owner, not owned
};
