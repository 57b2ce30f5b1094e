// Drawing the header row, the group box and the column footer.
#include <algorithm>
#include <climits>
#include <vector>

#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportMarkup.h"
#include "xtp/report/XTPReportPaintManager.h"

void CXTPReportHeader::Draw(CDC* pDC, CRect rcHeader, int nLeftOffset) {
  rcHeader.OffsetRect(-nLeftOffset, 0);
  m_rcHeader = rcHeader;
  if (pDC == nullptr) return;
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  CRect rcClient;
  if (m_pControl->GetSafeHwnd())
    m_pControl->GetClientRect(&rcClient);
  else
    rcClient = m_pControl->m_rcHeaderArea;
  CRect rcFill(rcClient.left, rcHeader.top, rcClient.right, rcHeader.bottom);
  if (m_pControl->m_bShowGroupBox && !m_pControl->m_bHeaderVisible) rcFill.top--;
  pPaint->FillHeaderControl(pDC, rcFill);

  int x = rcHeader.left;
  for (int i = 0; i < m_pColumns->GetCount(); i++) {
    CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
    if (!pColumn->IsVisible()) continue;
    const CRect rc(x, rcHeader.top, x + pColumn->GetWidth(), rcHeader.bottom);
    pColumn->m_rcColumn = rc;
    CRect rcTest;
    if (rcTest.IntersectRect(rc, rcFill)) pPaint->DrawColumn(pDC, pColumn, this, rc, FALSE, 0);
    x = rc.right;
    // The rows measure their cells again as they draw.
    pColumn->SetBestFitContentWidth(0);
  }

  // The frozen columns again, where they stand without scrolling.
  int nFrozen = m_pControl->GetFreezeColumnsCount();
  int xFrozen = rcHeader.left + nLeftOffset;
  for (int i = 0; i < m_pColumns->GetCount() && nFrozen > 0; i++) {
    CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
    if (!pColumn->IsVisible()) continue;
    const CRect rc(xFrozen, rcHeader.top, xFrozen + pColumn->GetWidth(), rcHeader.bottom);
    pColumn->m_rcColumn = rc;
    pPaint->FillHeaderControl(pDC, rc);
    pPaint->DrawColumn(pDC, pColumn, this, rc, FALSE, 0);
    xFrozen = rc.right;
    if (--nFrozen == 0 && (pPaint->m_nFreezeColsDividerStyle & 4))
      pPaint->DrawFreezeColsDivider(pDC, rc, m_pControl);
  }

  if (x < rcFill.right) {
    // The filler cell: a caption-less column of this collection, for the
    // look of the empty rest.
    CXTPReportColumn* pFiller =
        new CXTPReportColumn(0, L"", rcFill.right + 10 - x, FALSE, -1, FALSE, TRUE);
    pFiller->m_pColumns = m_pColumns;
    const CRect rc(x, rcHeader.top, x + pFiller->GetWidth(), rcHeader.bottom);
    pFiller->m_rcColumn = rc;
    pPaint->DrawColumn(pDC, pFiller, this, rc, FALSE, 0);
    pFiller->m_pColumns = nullptr;
    pFiller->InternalRelease();
  }
}

void CXTPReportHeader::DrawGroupByControl(CDC* pDC, CRect rcGroupBy) {
  m_rcGroupBy = rcGroupBy;
  if (rcGroupBy.Height() <= 0 || pDC == nullptr) return;
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  pPaint->FillGroupByControl(pDC, rcGroupBy);
  CXTPFontDC font(pDC, pPaint->GetCaptionFont());
  const int h = pPaint->GetHeaderHeight();
  int x = rcGroupBy.left + 9;
  int y = rcGroupBy.top + 7;
  CXTPReportColumnOrder* pGroups = m_pColumns->GetGroupsOrder();
  const int nCount = pGroups->GetCount();
  for (int i = 0; i < nCount; i++) {
    CXTPReportColumn* pColumn = pGroups->GetAt(i);
    CXTPMarkupUIElement* pMarkup = pColumn->GetMarkupUIElement();
    const int nText = pMarkup ? XTPReportMarkupMeasure(pMarkup, INT_MAX, INT_MAX).cx
                              : pPaint->GetTextWidth(pDC, pColumn->GetCaption());
    const CRect rcItem(x, y, x + nText + 50, y + h - 3);
    pColumn->m_rcGroupBy = rcItem;
    pPaint->FillHeaderControl(pDC, rcItem);
    pPaint->DrawColumn(pDC, pColumn, this, rcItem, TRUE, 0);
    x = rcItem.right + 5;
    y += rcItem.Height() / 2;
    if (i < nCount - 1)
      pPaint->DrawGroupByItemEdges(pDC, CRect(rcItem.right - 5, rcItem.bottom, x, rcItem.bottom + 4));
  }
  if (nCount == 0) pPaint->DrawNoGroupByText(pDC, CRect(x, y, rcGroupBy.right, y + h - 4));
}

void CXTPReportHeader::DrawFooter(CDC* pDC, CRect rcFooter) {
  if (pDC == nullptr) return;
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  pPaint->FillFooter(pDC, rcFooter);
  if (rcFooter.Height() <= 0) return;
  std::vector<CXTPReportColumn*> visible;
  for (int i = 0; i < m_pColumns->GetCount(); i++)
    if (m_pColumns->GetAt(i)->IsVisible()) visible.push_back(m_pColumns->GetAt(i));
  const int nFrozen = std::min(m_pControl->GetFreezeColumnsCount(), static_cast<int>(visible.size()));
  // The scrolled cells first, so the frozen ones cover them.
  for (int v = static_cast<int>(visible.size()) - 1; v >= nFrozen; v--) {
    CXTPReportColumn* pColumn = visible[static_cast<size_t>(v)];
    const CRect rc(pColumn->m_rcColumn.left, rcFooter.top, pColumn->m_rcColumn.right, rcFooter.bottom);
    pPaint->DrawColumnFooter(pDC, pColumn, this, rc);
  }
  for (int v = 0; v < nFrozen; v++) {
    CXTPReportColumn* pColumn = visible[static_cast<size_t>(v)];
    const CRect rc(pColumn->m_rcColumn.left, rcFooter.top, pColumn->m_rcColumn.right, rcFooter.bottom);
    pPaint->FillFooter(pDC, rc);
    pPaint->DrawColumnFooter(pDC, pColumn, this, rc);
  }
}
