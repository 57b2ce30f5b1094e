// CView's printing: the print dialog or the default printer, the print
// loop and the least preview.
#include <memory>

#include "mfc/win/App.h"
#include "mfc/win/Dc.h"
#include "mfc/win/Frame.h"
#include "mfc/win/Module.h"
#include "mfc/win/PrintInfo.h"
#include "mfc/win/PrintPreview.h"
#include "mfc/win/View.h"

namespace {

// A DC of the printer the handles name; null without names.
HDC CreatePrinterDC(HANDLE hDevNames, HANDLE hDevMode) {
  if (hDevNames == nullptr) return nullptr;
  auto* pNames = static_cast<LPDEVNAMES>(::GlobalLock(hDevNames));
  if (pNames == nullptr) return nullptr;
  auto* pMode = hDevMode ? static_cast<DEVMODEW*>(::GlobalLock(hDevMode)) : nullptr;
  LPCWSTR pBase = reinterpret_cast<LPCWSTR>(pNames);
  HDC hDC =
      ::CreateDCW(pBase + pNames->wDriverOffset, pBase + pNames->wDeviceOffset, nullptr, pMode);
  if (pMode) ::GlobalUnlock(hDevMode);
  ::GlobalUnlock(hDevNames);
  return hDC;
}

}  // namespace

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo) {
  // A view that does not know its page count prints one page.
  if (pInfo != nullptr && pInfo->GetMaxPage() == 0xFFFF && pInfo->m_nCurPage > 1)
    pInfo->m_bContinuePrinting = FALSE;
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
  if (pInfo == nullptr) return FALSE;
  CWinApp* pApp = AfxGetApp();
  PRINTDLGW& pd = pInfo->m_pd;
  pd.lStructSize = sizeof(pd);
  pd.nFromPage = WORD(pInfo->GetMinPage());
  pd.nToPage = WORD(pInfo->GetMaxPage());
  if (pApp != nullptr) pApp->GetPrinterDeviceDefaults(&pd);
  if (pInfo->m_bPreview || pInfo->m_bDirect) {
    pd.hDC = CreatePrinterDC(pd.hDevNames, pd.hDevMode);
    return pd.hDC != nullptr;
  }
  CWnd* pOwner = GetSafeHwnd() ? GetTopLevelParent() : nullptr;
  pd.hwndOwner = pOwner ? pOwner->GetSafeHwnd() : nullptr;
  pd.Flags |= PD_RETURNDC | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
  if (pd.nMinPage == pd.nMaxPage) pd.Flags |= PD_NOPAGENUMS;
  const HANDLE hOldNames = pd.hDevNames;
  const HANDLE hOldMode = pd.hDevMode;
  if (!::PrintDlgW(&pd)) {
    // Handles the dialog made in place of the application's are its own.
    if (pd.hDevNames && pd.hDevNames != hOldNames) ::GlobalFree(pd.hDevNames);
    if (pd.hDevMode && pd.hDevMode != hOldMode) ::GlobalFree(pd.hDevMode);
    pd.hDevNames = hOldNames;
    pd.hDevMode = hOldMode;
    return FALSE;
  }
  if (pApp != nullptr) pApp->SelectPrinter(pd.hDevNames, pd.hDevMode, TRUE);
  return pd.hDC != nullptr;
}

int CView::PrintJobPages(CDC* pDC, CPrintInfo* pInfo, BOOL bDocument) {
  if (pDC == nullptr || pInfo == nullptr) return 0;
  OnBeginPrinting(pDC, pInfo);
  const BOOL bChosenRange = (pInfo->m_pd.Flags & PD_PAGENUMS) != 0;
  int nPages = 0;
  BOOL bFailed = FALSE;
  for (pInfo->m_nCurPage = pInfo->GetFromPage(); pInfo->m_nCurPage < 0xFFFF; ++pInfo->m_nCurPage) {
    const UINT nTo = pInfo->m_pd.nToPage;
    // Past the to-page only a job whose page count grew after the dialog
    // (its own end decides) goes on.
    if (pInfo->m_nCurPage > nTo && (bChosenRange || nTo >= pInfo->GetMaxPage())) break;
    OnPrepareDC(pDC, pInfo);
    if (!pInfo->m_bContinuePrinting) break;
    if (bDocument && ::StartPage(pDC->GetSafeHdc()) <= 0) {
      bFailed = TRUE;
      break;
    }
    pInfo->m_rectDraw.SetRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    pDC->DPtoLP(&pInfo->m_rectDraw);
    OnPrint(pDC, pInfo);
    ++nPages;
    if (bDocument && ::EndPage(pDC->GetSafeHdc()) <= 0) {
      bFailed = TRUE;
      break;
    }
    if (!pInfo->m_bContinuePrinting) break;
  }
  OnEndPrinting(pDC, pInfo);
  return bFailed ? -1 : nPages;
}

void CView::OnFilePrint() {
  CPrintInfo info;
  if (!OnPreparePrinting(&info) || info.m_pd.hDC == nullptr) {
    if (info.m_pd.hDC) ::DeleteDC(info.m_pd.hDC);
    return;
  }
  CDC dc;
  dc.Attach(info.m_pd.hDC);
  info.m_pd.hDC = nullptr;
  dc.m_bPrinting = TRUE;
  CString strTitle;
  if (CFrameWnd* pFrame = GetParentFrame()) pFrame->GetWindowText(strTitle);
  if (strTitle.IsEmpty()) strTitle = AfxGetAppName();
  DOCINFOW di = {};
  di.cbSize = sizeof(di);
  di.lpszDocName = strTitle;
  if (::StartDocW(dc.GetSafeHdc(), &di) <= 0) return;
  if (PrintJobPages(&dc, &info, TRUE) < 0)
    ::AbortDoc(dc.GetSafeHdc());
  else
    ::EndDoc(dc.GetSafeHdc());
}

void CView::OnFilePrintPreview() {
  auto pInfo = std::make_unique<CPrintInfo>();
  pInfo->m_bPreview = TRUE;
  if (!OnPreparePrinting(pInfo.get()) || pInfo->m_pd.hDC == nullptr) {
    if (pInfo->m_pd.hDC) ::DeleteDC(pInfo->m_pd.hDC);
    return;
  }
  const HDC hDC = pInfo->m_pd.hDC;
  pInfo->m_pd.hDC = nullptr;
  auto* pPreview = new CPrintPreviewWnd(this, pInfo.release(), hDC);
  // A preview that could not be made has deleted itself.
  pPreview->CreatePreview(GetTopLevelParent());
}
