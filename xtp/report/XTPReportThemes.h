// The report's five themes: each a paint manager that replaces a few of
// the base's drawing operations and sets its own colours. None adds
// fields; each sets the paint manager's theme kind.
#pragma once

#include <windows.h>

#include "xtp/report/XTPReportPaintManager.h"

class CXTPResourceImages;

// The paint manager's theme kinds.
enum XTPReportPaintTheme {
  xtpReportThemeOffice2003 = 0,  // also the base class
  xtpReportThemeOfficeXP = 1,
  xtpReportThemeExplorer = 2,
  xtpReportThemeOffice2003Luna = 3,
  xtpReportThemeResource = 4,
};

// Raised 3-D header cells.
class CXTPReportThemeOfficeXP : public CXTPReportPaintManager {
 public:
  CXTPReportThemeOfficeXP();
  void DrawColumnBackground(CDC* pDC, CXTPReportColumn* pColumn, CRect rcColumn,
                            BOOL& bColumnPressed, BOOL& bDraggingFromHeader,
                            CXTPReportHeader* pHeader = nullptr) override;
};

// Flat header cells over a three-line shadow.
class CXTPReportThemeOffice2003 : public CXTPReportPaintManager {
 public:
  CXTPReportThemeOffice2003();
  void DrawColumn(CDC* pDC, CXTPReportColumn* pColumn, CXTPReportHeader* pHeader, CRect rc,
                  BOOL bDrawExternal = FALSE, int nShadowWidth = 0) override;
  void DrawColumnBackground(CDC* pDC, CXTPReportColumn* pColumn, CRect rcColumn,
                            BOOL& bColumnPressed, BOOL& bDraggingFromHeader,
                            CXTPReportHeader* pHeader = nullptr) override;
};

// Gradient header cells in the colours of the Windows colour scheme.
class CXTPReportThemeOffice2003Luna : public CXTPReportPaintManager {
 public:
  CXTPReportThemeOffice2003Luna();
  void RefreshMetrics() override;
  void FillFooter(CDC* pDC, CRect rc) override;
  void DrawColumnFooterDivider(CDC* pDC, CXTPReportColumn* pColumn, CRect rc) override;
  void DrawColumnBackground(CDC* pDC, CXTPReportColumn* pColumn, CRect rcColumn,
                            BOOL& bColumnPressed, BOOL& bDraggingFromHeader,
                            CXTPReportHeader* pHeader = nullptr) override;
};

// Header cells and check boxes of the visual style, the classic look
// without one.
class CXTPReportThemeExplorer : public CXTPReportPaintManager {
 public:
  CXTPReportThemeExplorer();
  BOOL IsColumnHotTrackingEnabled() const override;
  CSize DrawGlyph(CDC* pDC, CRect rcColumn, int nGlyph) override;
  void DrawColumnBackground(CDC* pDC, CXTPReportColumn* pColumn, CRect rcColumn,
                            BOOL& bColumnPressed, BOOL& bDraggingFromHeader,
                            CXTPReportHeader* pHeader = nullptr) override;
  // The resource theme's sort mark; the header cells keep the base's.
  using CXTPReportPaintManager::DrawSortTriangle;
  virtual void DrawSortTriangle(CDC* pDC, CRect rc, BOOL bToDown, int nShadowWidth);
};

// The colours of the theme INI of the resource images (or derived from
// the theme base colour) and its expand-button picture.
class CXTPReportThemeResource : public CXTPReportPaintManager {
 public:
  CXTPReportThemeResource();
  void RefreshMetrics() override;
  void FillFooter(CDC* pDC, CRect rc) override;
  void DrawColumnText(CDC* pDC, CRect rc, CString strCaption, UINT nAlign, BOOL bDragImage,
                      BOOL bPressed) override;
  void DrawDraggedColumnFrame(CDC* pDC, CRect rcColumn) override;
  void DrawColumnFooterDivider(CDC* pDC, CXTPReportColumn* pColumn, CRect rc) override;
  CSize DrawCollapsedBitmap(CDC* pDC, const CXTPReportRow* pRow, CRect& rcBitmap) override;
  void DrawNoGroupByText(CDC* pDC, CRect rc) override;
  void DrawColumnBackground(CDC* pDC, CXTPReportColumn* pColumn, CRect rcColumn,
                            BOOL& bColumnPressed, BOOL& bDraggingFromHeader,
                            CXTPReportHeader* pHeader = nullptr) override;
  void DrawSortTriangle(CDC* pDC, CRect rc, BOOL bToDown, int nShadowWidth, BOOL bPressed) override;

 protected:
  // The theme set the colours are read from: the process-wide one here; a
  // painter with a set of its own answers that (none reads as no INI).
  virtual CXTPResourceImages* GetThemeImages() const;
};
