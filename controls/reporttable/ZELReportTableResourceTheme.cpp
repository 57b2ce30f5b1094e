/*
 * Draws the expand button of a report row from a picture in the theme's own image set, and falls
 * back to the base paint manager when that picture is absent or not loaded.
 */
#include "controls/reporttable/ZELReportTableResourceTheme.h"

#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportRow.h"

CZELReportTableResourceTheme::CZELReportTableResourceTheme(CXTPResourceImages* pResourceImages)
    : CZELResourceTheme<CZELReportPaintManager<CXTPReportThemeResource>>(pResourceImages) {
  m_nReportTheme = xtpReportThemeResource;
  m_bFixedRowHeight = FALSE;
}

CSize CZELReportTableResourceTheme::DrawCollapsedBitmap(CDC* pDC, const CXTPReportRow* pRow,
                                                        CRect& rc) {
  CXTPResourceImage* pImage =
      m_pResourceImages ? m_pResourceImages->GetImage(L"ReportExpandButton") : nullptr;
  if (pImage == nullptr || !pImage->IsLoaded())
    return CXTPReportPaintManager::DrawCollapsedBitmap(pDC, pRow, rc);
  rc.left += 4;
  const int w = pImage->GetWidth();
  const int h = pImage->GetHeight() / 4;
  // Without a DC the call only measures: rc.left has moved, but rc.right stays as it came.
  if (pDC) {
    // 0 and 1 are expanded, 2 and 3 collapsed, the odd state being the focused row's: collapsed
    // with focus gives 2 + 1 = 3.
    int nState = (pRow && pRow->IsExpanded()) ? 0 : 2;
    CXTPReportControl* pControl = pRow ? pRow->GetControl() : nullptr;
    if (pRow && pControl && pRow == pControl->GetFocusedRow()) nState++;
    const CRect rcDest(rc.left, rc.top + (rc.Height() - h) / 2, rc.left + w,
                       rc.top + (rc.Height() - h) / 2 + h);
    pImage->DrawImage(pDC, rcDest, pImage->GetStateSourceRect(nState, 4), CRect(0, 0, 0, 0));
    rc.right = rc.left + w;
  }
  return CSize(w + 2, h + 2);
}
