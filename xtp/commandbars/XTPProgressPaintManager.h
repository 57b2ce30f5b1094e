// Draws the progress bars of the command bars; every command-bar paint
// manager owns one.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPPaintManager;
class CXTPProgressBase;

class CXTPProgressPaintManager {
 public:
  explicit CXTPProgressPaintManager(CXTPPaintManager* pPaintManager);
  virtual ~CXTPProgressPaintManager() = default;
  CXTPProgressPaintManager(const CXTPProgressPaintManager&) = delete;
  CXTPProgressPaintManager& operator=(const CXTPProgressPaintManager&) = delete;

  // The base look: a framed face and the filled part of the range.
  virtual void DrawProgress(CDC* pDC, CXTPProgressBase* pProgress);
  virtual void RefreshMetrics();

  // The part of cxFill pixels the position fills: none for an empty or
  // inverted range, the position first kept inside the range.
  static int GetFilledWidth(int cxFill, const CXTPProgressBase* pProgress);

  CXTPPaintManager* m_pPaintManager;  // the owner, not owned
  int m_cyProgress = 16;              // default height of progress controls
};
