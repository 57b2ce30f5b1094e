// CView: a child window that shows a document, usually the pane of a frame
// (id AFX_IDW_PANE_FIRST).
#pragma once

#include <windows.h>

#include "mfc/win/Wnd.h"

class CDC;
class CDocument;

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)
 public:
  CView();
  // Leaves its document.
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }

  // Paints the document (WM_PAINT).
  virtual void OnDraw(CDC* pDC) = 0;
  // Whether the document's item is selected here (OLE containers). Default
  // FALSE.
  virtual BOOL IsSelected(const CObject* pDocItem) const;

  // Its own handlers, then its document's.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  // Views are made with new and delete themselves when their window ends.
  void PostNcDestroy() override;

  CDocument* m_pDocument;

 protected:
  afx_msg void OnPaint();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()
};
