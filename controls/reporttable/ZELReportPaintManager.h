// What every ReportTable look adds to its XTP report paint manager T: the
// control's own background colour, column headers drawn and measured in
// each column's header font, and a header as high as its tallest column.
#pragma once

#include <algorithm>

#include "controls/reporttable/XTPReportColumnEx.h"
#include "controls/reporttable/XTPReportControlEx.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportThemes.h"

template <class T>
class CZELReportPaintManager : public T {
 public:
  template <class... Args>
  explicit CZELReportPaintManager(Args&&... args) : T(std::forward<Args>(args)...) {
    T::m_bFixedRowHeight = FALSE;
  }

  // Every visible column's header and icon, never a fixed height.
  int GetHeaderHeight(CXTPReportControl* pControl, CDC* pDC, int nTotalWidth) override {
    int h = T::GetHeaderHeight();
    if (pControl == nullptr || pDC == nullptr) return h;
    CXTPReportColumns* pColumns = pControl->GetColumns();
    for (int i = 0; pColumns && i < pColumns->GetCount(); i++) {
      CXTPReportColumn* pColumn = pColumns->GetAt(i);
      if (pColumn == nullptr || !pColumn->IsVisible()) continue;
      h = std::max(h, GetColumnHeaderHeight(pDC, pColumn, nTotalWidth));
      if (pColumn->GetIconID() != -1 && pControl->GetImageManager()) {
        CXTPImageManagerIcon* pIcon = pControl->GetImageManager()->GetImage(pColumn->GetIconID(), 0);
        if (pIcon) h = std::max(h, pIcon->GetHeight() + 2);
      }
    }
    return h;
  }
  using T::GetHeaderHeight;

  // The control's fixed row height while it is on.
  int GetRowHeight(CDC* pDC, CXTPReportRow* pRow, int nTotalWidth) override {
    auto* pEx = pRow ? dynamic_cast<CXTPReportControlEx*>(pRow->GetControl()) : nullptr;
    if (pEx && pEx->m_bFixedRowHeightOn && !pEx->IsIconView()) return pEx->m_nFixedRowHeight;
    return T::GetRowHeight(pDC, pRow, nTotalWidth);
  }

  // The control's BackColor in every look.
  COLORREF GetControlBackColor(CXTPReportControl* pControl) override {
    auto* pEx = dynamic_cast<CXTPReportControlEx*>(pControl);
    if (pEx) return pEx->m_clrBack.GetColor();
    return pControl ? T::GetControlBackColor(pControl) : 0;
  }

  void DrawColumn(CDC* pDC, CXTPReportColumn* pColumn, CXTPReportHeader* pHeader, CRect rc,
                  BOOL bDrawExternal = FALSE, int nShadowWidth = 0) override {
    CaptionFontScope scope(this, dynamic_cast<CXTPReportColumnEx*>(pColumn));
    T::DrawColumn(pDC, pColumn, pHeader, rc, bDrawExternal, nShadowWidth);
  }

  // T's measurement in the column's header font.
  int GetColumnHeaderHeight(CDC* pDC, CXTPReportColumn* pColumn, int nTotalWidth) {
    CaptionFontScope scope(this, dynamic_cast<CXTPReportColumnEx*>(pColumn));
    return T::CalcColumnHeight(pDC, pColumn, nTotalWidth);
  }
  int CalcColumnHeight(CDC* pDC, CXTPReportColumn* pColumn, int nTotalWidth = 0) override {
    return GetColumnHeaderHeight(pDC, pColumn, nTotalWidth);
  }

 private:
  // The caption font is the column's header font for the scope; the old
  // font (and the header heights it gives) come back at the end.
  class CaptionFontScope {
   public:
    CaptionFontScope(CZELReportPaintManager* pPaint, CXTPReportColumnEx* pColumn)
        : m_pPaint(pColumn ? pPaint : nullptr) {
      LOGFONT lf = {};
      if (m_pPaint == nullptr || pColumn->m_fontHeader.GetSafeHandle() == nullptr ||
          !pColumn->m_fontHeader.GetLogFont(&lf) || !pPaint->m_fontCaption.GetLogFont(&m_lfOld)) {
        m_pPaint = nullptr;
        return;
      }
      m_pPaint->SetCaptionFont(&lf);
    }
    ~CaptionFontScope() {
      if (m_pPaint) m_pPaint->SetCaptionFont(&m_lfOld);
    }
    CaptionFontScope(const CaptionFontScope&) = delete;
    CaptionFontScope& operator=(const CaptionFontScope&) = delete;

   private:
    CZELReportPaintManager* m_pPaint;
    LOGFONT m_lfOld = {};
  };
};
