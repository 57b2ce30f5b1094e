// The common base of the flat themes: a markup context for their
// XAML-drawn frames and ribbons, status-bar colours from the theme INI of
// the shared theme images, and no frame or ribbon painter made on demand
// (the derived themes put their own in place).
#pragma once

#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"

class CXTPMarkupContext;
class CXTPResourceImages;

class CXTPCommandBarsModernUITheme : public CXTPCommandBarsOfficeXPTheme {
  DECLARE_DYNAMIC(CXTPCommandBarsModernUITheme)

 public:
  CXTPCommandBarsModernUITheme();
  ~CXTPCommandBarsModernUITheme() override;

  void RefreshMetrics() override;
  CXTPFramePaintManager* GetFramePaintManager() override { return m_pFramePaintManager; }
  CXTPRibbonPaintManager* GetRibbonPaintManager() override { return m_pRibbonPaintManager; }

  virtual CXTPMarkupContext* GetMarkupContext() { return m_pMarkupContext; }

 protected:
  CXTPResourceImages* m_pImages;        // the process-wide set, not owned
  CXTPMarkupContext* m_pMarkupContext;  // one reference
};
