// What the printing code knows of one print job: the page being printed and
// the page range of the print dialog.
#pragma once

#include <windows.h>

#include <commdlg.h>

class CPrintInfo {
 public:
  // Pages 1 to 0xFFFF (no last page known), printing page 1.
  CPrintInfo() {
    m_pd.lStructSize = sizeof(m_pd);
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
  }

  void SetMinPage(UINT nMinPage) { m_pd.nMinPage = WORD(nMinPage); }
  void SetMaxPage(UINT nMaxPage) { m_pd.nMaxPage = WORD(nMaxPage); }
  UINT GetMinPage() const { return m_pd.nMinPage; }
  UINT GetMaxPage() const { return m_pd.nMaxPage; }

  // The print dialog's settings.
  PRINTDLGW m_pd = {};
  UINT m_nCurPage = 1;
};
