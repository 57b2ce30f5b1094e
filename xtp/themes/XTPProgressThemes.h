// The progress looks beyond the base one: the system's visual style drawn
// in chunks, and the resource theme's pictures.
#pragma once

#include "xtp/commandbars/XTPProgressPaintManager.h"

class CXTPResourceTheme;
class CXTPWinThemeWrapper;

class CXTPProgressThemeWindowsUx : public CXTPProgressPaintManager {
 public:
  explicit CXTPProgressThemeWindowsUx(CXTPPaintManager* pPaintManager);
  ~CXTPProgressThemeWindowsUx() override;

  // The style's bar, then as many chunks as the filled part needs; the
  // base look while the "PROGRESS" style is not open.
  void DrawProgress(CDC* pDC, CXTPProgressBase* pProgress) override;
  // Opens the "PROGRESS" style.
  void RefreshMetrics() override;

  CXTPWinThemeWrapper* m_themeProgress;  // owned
};

class CXTPProgressResourceTheme : public CXTPProgressPaintManager {
 public:
  explicit CXTPProgressResourceTheme(CXTPResourceTheme* pTheme);

  // "PROGRESSTRACK" and "PROGRESSCHUNK" with its leading edge; nothing
  // without a loaded theme.
  void DrawProgress(CDC* pDC, CXTPProgressBase* pProgress) override;

  CXTPResourceTheme* m_pTheme;  // the owner, not owned
};
