// A windowless command bar for the command-model tests: it counts redraw
// requests and may force the enabled state of its controls.
#pragma once

#include <vector>

#include "xtp/commandbars/XTPCommandBar.h"

class CXTPTestCommandBar : public CXTPCommandBar {
 public:
  struct RedrawCall {
    CRect rc;
    BOOL bAnimate;
  };

  void Redraw(LPCRECT lpRect, BOOL bAnimate) override {
    m_redraws.push_back({lpRect ? CRect(*lpRect) : CRect(0, 0, 0, 0), bAnimate});
  }
  int IsControlEnabled(const CXTPControl* /*pControl*/) const override { return m_nForceEnabled; }
  CXTPCommandBar* GetParentCommandBar() const override { return m_pParentBar; }

  BOOL IsLayoutPending() const { return (m_nIdleFlags & xtpIdleLayout) != 0; }
  void ClearPending() {
    m_nIdleFlags = 0;
    m_redraws.clear();
  }

  std::vector<RedrawCall> m_redraws;
  int m_nForceEnabled = -1;
  CXTPCommandBar* m_pParentBar = nullptr;  // not owned
};
