// The least print preview: a top-level window showing one page of a view's
// job at a time, drawn with the preview flag onto a bitmap of the page's
// size, paged with Page Down / Page Up (or the arrows) and closed with
// Escape, which ends the job.
#pragma once

#include <windows.h>

#include "mfc/win/Dc.h"
#include "mfc/win/GdiObjects.h"
#include "mfc/win/PrintInfo.h"
#include "mfc/win/Wnd.h"

class CView;

class CPrintPreviewWnd : public CWnd {
  DECLARE_DYNAMIC(CPrintPreviewWnd)
 public:
  // pInfo (made with new) and the printer DC become the window's; the DC
  // gives the page's size and resolution.
  CPrintPreviewWnd(CView* pView, CPrintInfo* pInfo, HDC hPrinterDC);
  ~CPrintPreviewWnd() override;

  // Begins the job and shows page 1. Deletes itself when its window ends.
  BOOL CreatePreview(CWnd* pOwner);
  // Draws page nPage (from 1); FALSE past the job's end.
  BOOL ShowPage(UINT nPage);
  UINT GetCurrentPage() const { return m_nPage; }
  BOOL HasNextPage() const { return m_bHasNext; }
  // The page as last drawn, at the screen's resolution.
  CBitmap* GetPageBitmap() { return &m_bmpPage; }
  CSize GetPageSize() const { return m_sizePage; }

 protected:
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnDestroy();
  void PostNcDestroy() override;
  DECLARE_MESSAGE_MAP()

 private:
  CView* m_pView;
  CPrintInfo* m_pInfo;
  HDC m_hPrinterDC;
  CBitmap m_bmpPage;
  CSize m_sizePage;
  UINT m_nPage = 0;
  BOOL m_bHasNext = FALSE;
  BOOL m_bBegun = FALSE;
};
