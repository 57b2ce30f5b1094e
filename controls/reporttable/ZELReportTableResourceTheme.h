// The ReportTable's resource looks: the XTP resource theme reading its
// colours and expand-button picture from a theme set of its own, so that
// two tables can show two themes at once.
#pragma once

#include "controls/reporttable/ZELReportPaintManager.h"
#include "server/shared/ZELResourceTheme.h"

class CZELReportTableResourceTheme
    : public CZELResourceTheme<CZELReportPaintManager<CXTPReportThemeResource>> {
 public:
  explicit CZELReportTableResourceTheme(CXTPResourceImages* pResourceImages);

  // The set's "ReportExpandButton" strip (4 states), 4 pixels in; the
  // glyph without it.
  CSize DrawCollapsedBitmap(CDC* pDC, const CXTPReportRow* pRow, CRect& rcBitmap) override;

 protected:
  // The XTP resource theme's colours come from this painter's own set.
  CXTPResourceImages* GetThemeImages() const override { return m_pResourceImages; }
};
