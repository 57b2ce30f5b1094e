// The tooltip context of a markup context: the tools are the elements under
// the pointer whose ToolTip is a text, and the tips are drawn as markup.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "mfc/Core.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/markup/XTPMarkupContext.h"

class CXTPMarkupContext::CTooltipContext : public CXTPToolTipContext {
 public:
  explicit CTooltipContext(CXTPMarkupContext* pMarkupContext);

  // The point is not used: the context's mouse-over chain decides.
  INT_PTR OnToolHitTest(CWnd* pWnd, CPoint point, TOOLINFO* pToolInfo) override;

  CXTPMarkupContext* GetMarkupContext() const { return m_pMarkupContext; }

 private:
  CXTPMarkupContext* m_pMarkupContext;  // not owned
};
