// What the printing code knows of one print job: the page being printed,
// the page range of the print dialog and how the job goes on.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include "mfc/core/Geometry.h"

class CPrintInfo {
 public:
  // Pages 1 to 0xFFFF (no last page known), printing page 1.
  CPrintInfo() {
    m_pd.lStructSize = sizeof(m_pd);
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
    m_pd.nFromPage = 1;
    m_pd.nToPage = 0xFFFF;
  }
  // The printer handles the print dialog handed over stay the caller's.
  CPrintInfo(const CPrintInfo&) = default;
  CPrintInfo& operator=(const CPrintInfo&) = default;

  void SetMinPage(UINT nMinPage) { m_pd.nMinPage = WORD(nMinPage); }
  void SetMaxPage(UINT nMaxPage) { m_pd.nMaxPage = WORD(nMaxPage); }
  UINT GetMinPage() const { return m_pd.nMinPage; }
  UINT GetMaxPage() const { return m_pd.nMaxPage; }
  // The dialog's range when the user chose pages, else the whole range.
  UINT GetFromPage() const { return (m_pd.Flags & PD_PAGENUMS) ? m_pd.nFromPage : m_pd.nMinPage; }
  UINT GetToPage() const { return (m_pd.Flags & PD_PAGENUMS) ? m_pd.nToPage : m_pd.nMaxPage; }

  // The print dialog's settings (page range, printer handles, printer DC).
  PRINTDLGW m_pd = {};
  // Print without showing the print dialog.
  BOOL m_bDirect = FALSE;
  // The job draws preview pages, not printer pages.
  BOOL m_bPreview = FALSE;
  // Cleared by the view to end the job after the current page.
  BOOL m_bContinuePrinting = TRUE;
  UINT m_nCurPage = 1;
  // Pages the preview shows at a time (1 or 2).
  UINT m_nNumPreviewPages = 1;
  // The printable area of the page, in the DC's logical units after
  // OnPrepareDC, for OnPrint.
  CRect m_rectDraw;
  LPVOID m_lpUserData = nullptr;
};
