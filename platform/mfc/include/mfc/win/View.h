// CView: a child window that shows a document, usually the pane of a frame
// (id AFX_IDW_PANE_FIRST).
#pragma once

#include <windows.h>

#include "mfc/win/Wnd.h"

class CDC;
class CDocument;
class CPrintInfo;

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

  // --- Printing: OnFilePrint and the preview call these in order:
  // OnPreparePrinting, OnBeginPrinting, then per page OnPrepareDC and
  // OnPrint while m_bContinuePrinting holds, then OnEndPrinting ---
  // Screen painting passes no print information.
  virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
  // Default: DoPreparePrinting.
  virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
  virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
  // Default: OnDraw.
  virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
  // The print dialog (unless direct or preview), or the default printer;
  // FALSE when cancelled or no printer exists. Its printer DC is pInfo's
  // m_pd.hDC, which the caller deletes.
  BOOL DoPreparePrinting(CPrintInfo* pInfo);
  // The job's pages onto pDC between OnBeginPrinting and OnEndPrinting;
  // with bDocument each page is framed by StartPage and EndPage. Pages run
  // from the from-page while m_bContinuePrinting holds, up to the to-page;
  // printing all pages, a job that raised its maximum page above the
  // dialog's to-page goes on until it clears the flag. Answers the pages
  // drawn, -1 when the printer failed.
  int PrintJobPages(CDC* pDC, CPrintInfo* pInfo, BOOL bDocument);

  // Its own handlers, then its document's.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  // Views are made with new and delete themselves when their window ends.
  void PostNcDestroy() override;

  CDocument* m_pDocument;

 protected:
  afx_msg void OnPaint();
  // ID_FILE_PRINT: the print loop onto the printer of DoPreparePrinting.
  afx_msg void OnFilePrint();
  // ID_FILE_PRINT_PREVIEW: a preview frame paging through the pages.
  afx_msg void OnFilePrintPreview();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()
};
