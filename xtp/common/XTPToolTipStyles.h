// The tooltip windows of the drawing styles: the system control for
// Standard and Balloon, and the owner-drawn window with its measuring and
// drawing replaced for Luna, Office, Office2013, RichEdit and HTML.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPRichRender.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/common/XTPToolTipContextToolTip.h"

class CXTPResourceImages;

// The system tooltip control; a child window that answers
// WM_XTP_TOOLTIPCHILD stands for its parent under the cursor.
class CXTPToolTipContext::CStandardToolTip : public CToolTipCtrl {
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CXTPToolTipContext::CLunaToolTip : public CXTPToolTipContextToolTip {
 public:
  using CXTPToolTipContextToolTip::CXTPToolTipContextToolTip;
  void DrawBackground(CDC* pDC, TOOLITEM* pToolItem, CRect rc) override;
  // The look of one colour scheme (XTPCurrentSystemTheme numbers); clrBack
  // is the tip background that the classic look fades to white.
  static void DrawLunaBackground(CDC* pDC, CRect rc, int nScheme, COLORREF clrBack);
};

class CXTPToolTipContext::COfficeToolTip : public CXTPToolTipContextToolTip {
 public:
  using CXTPToolTipContextToolTip::CXTPToolTipContextToolTip;
  void DrawBackground(CDC* pDC, TOOLITEM* pToolItem, CRect rc) override;
  // The theme whose colours and frame are drawn; null: the process-wide one.
  CXTPResourceImages* m_pResourceImages = nullptr;
};

class CXTPToolTipContext::COffice2013ToolTip : public CXTPToolTipContextToolTip {
 public:
  using CXTPToolTipContextToolTip::CXTPToolTipContextToolTip;
  CSize CalcToolSize(TOOLITEM* pToolItem) override;
  void DrawEntry(CDC* pDC, TOOLITEM* pToolItem, CRect rc) override;
  void DrawBackground(CDC* pDC, TOOLITEM* pToolItem, CRect rc) override;
};

class CXTPToolTipContext::CRichEditToolTip : public CXTPToolTipContextToolTip {
 public:
  using CXTPToolTipContextToolTip::CXTPToolTipContextToolTip;
  CSize CalcToolSize(TOOLITEM* pToolItem) override;
  void DrawEntry(CDC* pDC, TOOLITEM* pToolItem, CRect rc) override;
  CXTPRichRender* GetRichRender() { return &m_richRender; }

 protected:
  CXTPRichRender m_richRender;
};
