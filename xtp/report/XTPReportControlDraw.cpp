// Painting the control: the cached picture, the background, the sections
// and the text of an empty report.
#include <algorithm>

#include "mfc/Win.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"

void CXTPReportControl::OnPaint() {
  CPaintDC dc(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  if (m_nEnsureVisibleRowIdx != -1) {
    const int nRow = m_nEnsureVisibleRowIdx;
    m_nEnsureVisibleRowIdx = -1;
    EnsureVisible(m_pSectionBody->GetRows()->GetAt(nRow));
  }
  // While updates are locked the last picture stays.
  if (m_bDoubleBuffering && m_nLockUpdateCount == 0 &&
      (m_bChanged || m_bmpCache.GetSafeHandle() == nullptr)) {
    m_bmpCache.DeleteObject();
    m_bmpCache.CreateCompatibleBitmap(&dc, rcClient.Width(), rcClient.Height());
    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    CBitmap* pOld = memDC.SelectObject(&m_bmpCache);
    OnDraw(&memDC);
    memDC.SelectObject(pOld);
  }
  if (m_bmpCache.GetSafeHandle()) {
    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    CBitmap* pOld = memDC.SelectObject(&m_bmpCache);
    dc.BitBlt(0, 0, rcClient.Width(), rcClient.Height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOld);
  } else {
    OnDraw(&dc);
  }
}

LRESULT CXTPReportControl::OnPrintClient(WPARAM wParam, LPARAM) {
  CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  if (pDC == nullptr) return 0;
  if (m_bmpCache.GetSafeHandle()) {
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    CBitmap* pOld = memDC.SelectObject(&m_bmpCache);
    pDC->BitBlt(0, 0, rcClient.Width(), rcClient.Height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOld);
  } else {
    Draw(pDC);
  }
  return 1;
}

void CXTPReportControl::OnDraw(CDC* pDC) {
  Draw(pDC);
  m_bChanged = FALSE;
}

void CXTPReportControl::Draw(CDC* pDC) {
  if (pDC == nullptr) return;
  pDC->SetBkMode(TRANSPARENT);
  if (GetSafeHwnd() && (GetExStyle() & WS_EX_RTLREADING)) pDC->SetTextAlign(pDC->GetTextAlign() | TA_RTLREADING);
  CRect rcClient;
  GetClientRect(&rcClient);
  pDC->FillSolidRect(rcClient, m_pPaintManager->GetControlBackColor(this));
  if (m_pReportHeader) {
    CRect rcHeader = m_rcHeaderArea;
    rcHeader.right = rcHeader.left + m_pReportHeader->GetWidth();
    m_pReportHeader->Draw(pDC, rcHeader, m_nLeftOffset);
    m_pReportHeader->DrawGroupByControl(pDC, m_rcGroupByArea);
  }
  m_pSections->Draw(pDC);
  if (m_pReportHeader && m_rcFooterArea.Height() > 0) {
    CRect rcFooter = m_rcFooterArea;
    m_pReportHeader->DrawFooter(pDC, rcFooter);
  }
  m_bChanged = FALSE;
}

int CXTPReportControl::DrawRows(CDC* pDC, CRect& rcRows, int nTop, CXTPReportRows* pRows, int nTopRow,
                                int, int, int* pnHeight) {
  if (pRows == nullptr) return nTopRow;
  CXTPReportScreenRows* pScreen = pRows->GetScreenRows();
  if (pScreen) {
    pScreen->Clear();
    pScreen->SetSize(0, 100);
  }
  const BOOL bPrinting = pDC && pDC->IsPrinting();
  int y = nTop;
  int nRow = std::max(0, nTopRow);
  if (m_pColumns->GetVisibleColumnsCount() > 0) {
    const int nWidth = bPrinting ? rcRows.Width() : GetTotalColumnsWidth();
    for (; nRow < pRows->GetCount(); nRow++) {
      CXTPReportRow* pRow = pRows->GetAt(nRow);
      if (y >= rcRows.bottom) break;
      const int nHeight = pRow->GetHeight(pDC, nWidth);
      // A printed page takes whole rows only.
      if (bPrinting && y + nHeight > rcRows.bottom) break;
      pRow->m_rcRow = CRect(rcRows.left, y, rcRows.left + nWidth, y + nHeight);
      if (pScreen) {
        pRow->InternalAddRef();
        pScreen->Add(pRow);
      }
      y += nHeight;
    }
  }
  if (pRows->GetCount() == 0) DrawNoItemsText(pDC, rcRows);
  if (pnHeight) *pnHeight = y - rcRows.top;
  return nRow;
}

void CXTPReportControl::DrawNoItemsText(CDC* pDC, CRect& rc) {
  if (pDC == nullptr) return;
  const CString strText = m_pPaintManager->m_strNoItems;
  if (strText.IsEmpty()) return;
  CXTPFontDC font(pDC, m_pPaintManager->GetTextFont(), m_pPaintManager->m_clrWindowText);
  CRect rcText(rc);
  rcText.DeflateRect(5, 5, 5, 5);
  XTPMarkupDrawText(m_pMarkupContext, pDC->GetSafeHdc(), strText, &rcText);
}
