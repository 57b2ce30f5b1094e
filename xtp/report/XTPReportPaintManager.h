// The report's look: fonts, the colour table, metrics and display settings,
// the glyphs and the texts the control shows by itself, and the drawing
// and measuring operations that rows, group rows, the header and the
// sections ask for. Themes replace single virtual operations.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/report/XTPReportDefines.h"
#include "xtp/report/XTPReportIds.h"

class CXTPImageManager;
class CXTPWinThemeWrapper;
class CXTPReportBorder;
class CXTPReportHyperlinkStyle;
class CXTPMarkupUIElement;
struct XTP_REPORTRECORDITEM_DRAWARGS;
struct XTP_REPORTRECORDITEM_METRICS;


// Glyph ids of the glyph image manager.
enum XTPReportGlyph {
  xtpReportGlyphRowExpand = 0,  // minus
  xtpReportGlyphRowCollapse = 1,  // plus
  xtpReportGlyphEnabledUnchecked = 2,
  xtpReportGlyphEnabledChecked = 3,
  xtpReportGlyphDisabledUnchecked = 4,
  xtpReportGlyphDisabledChecked = 5,
  xtpReportGlyphColumnExpand = 6,
  xtpReportGlyphColumnRestore = 7,
  xtpReportGlyphEnabledTristate = 8,
  xtpReportGlyphItemLocked = 9,
  xtpReportGlyphItemUnlocked = 10,
  xtpReportGlyphSortDown = 11,
  xtpReportGlyphSortUp = 12,
};

class CXTPReportPaintManager : public CCmdTarget {
 public:
  CXTPReportPaintManager();
  ~CXTPReportPaintManager() override;
  CXTPReportPaintManager(const CXTPReportPaintManager&) = delete;
  CXTPReportPaintManager& operator=(const CXTPReportPaintManager&) = delete;

  // --- Virtual operations, in their slot order ---------------------------
  virtual CXTPReportControl* SetReportControl(CXTPReportControl* pControl);
  virtual void LoadGlyphs();
  virtual void RefreshMetrics();
  virtual int GetRowHeight(CDC* pDC, CXTPReportRow* pRow, int nTotalWidth);
  virtual int GetDefaultRowHeight(CDC* pDC, CXTPReportRow* pRow);
  virtual int GetPreviewItemHeight(CDC* pDC, CXTPReportRow* pRow, int nWidth, int nHeight);
  virtual int GetHeaderHeight(CXTPReportControl* pControl, CDC* pDC, int nTotalWidth);
  virtual int GetHeaderHeight();
  virtual void SetHeaderHeight(int nHeight);
  virtual int GetFooterHeight(CXTPReportControl* pControl, CDC* pDC, int nTotalWidth);
  virtual COLORREF GetControlBackColor(CXTPReportControl* pControl);
  virtual void FillRow(CDC* pDC, CXTPReportRow* pRow, CRect rcRow);
  virtual void DrawGrid(CDC* pDC, BOOL bVertical, CRect rc);
  virtual void DrawFreezeColsDivider(CDC* pDC, const CRect& rc, CXTPReportControl* pControl,
                                     CXTPReportRow* pRow = nullptr);
  virtual void DrawVerticalLine(CDC* pDC, int x, CXTPReportControl* pControl, COLORREF clr);
  virtual CRect GetCollapseButtonRect(CRect rcRow, int nLeftOffset);
  virtual CRect GetGroupCaptionRect(CRect rcButton, CRect rcRow, int nButtonWidth,
                                    int nFallbackIndent, int nIconSpace);
  virtual void FillItemBackground(CDC* pDC, CRect rc, XTP_REPORTRECORDITEM_METRICS* pMetrics);
  virtual void DrawGroupRow(CDC* pDC, CXTPReportGroupRow* pRow, CRect rc,
                            XTP_REPORTRECORDITEM_METRICS* pMetrics);
  virtual void FillGroupRowMetrics(CXTPReportGroupRow* pRow,
                                   XTP_REPORTRECORDITEM_METRICS* pMetrics, BOOL bPrinting);
  virtual void FillIndent(CDC* pDC, CRect rc);
  virtual void FillItemShade(CDC* pDC, CRect rc);
  virtual void FillHeaderControl(CDC* pDC, CRect rc);
  virtual void FillFooter(CDC* pDC, CRect rc);
  virtual void DrawColumnText(CDC* pDC, CRect rc, CString strCaption, UINT nAlign,
                              BOOL bDragImage, BOOL bPressed);
  virtual void DrawColumn(CDC* pDC, CXTPReportColumn* pColumn, CXTPReportHeader* pHeader,
                          CRect rc, BOOL bDrawExternal = FALSE, int nShadowWidth = 0);
  virtual void DrawColumnFooterDivider(CDC* pDC, CXTPReportColumn* pColumn, CRect rc);
  virtual void DrawColumnFooter(CDC* pDC, CXTPReportColumn* pColumn, CXTPReportHeader* pHeader,
                                CRect rc);
  virtual BOOL IsColumnHotTrackingEnabled() const { return m_bHotTracking; }
  virtual void DrawFocusedRow(CDC* pDC, CRect rc);
  virtual void FillGroupByControl(CDC* pDC, CRect& rc);
  virtual void DrawTriangle(CDC* pDC, CRect rc, BOOL bToDown, int nShadowWidth = 0,
                            BOOL bPressed = FALSE);
  virtual void DrawColumnPressed(CDC* pDC, CRect rc, BOOL bPressed, BOOL bDragImage,
                                 int nShadowWidth);
  virtual CSize DrawCollapsedBitmap(CDC* pDC, const CXTPReportRow* pRow, CRect& rcBitmap);
  virtual int DrawBitmap(CDC* pDC, CXTPReportControl* pControl, CRect rcColumn, int nImage);
  virtual int DrawColumnIcon(CDC* pDC, CXTPReportColumn* pColumn, CRect rcColumn,
                             CRect rcIcon, int nIcon);
  virtual CSize DrawGlyph(CDC* pDC, CRect rcColumn, int nGlyph);
  virtual CSize DrawShellIcon(CDC* pDC, CRect rcColumn, int nIcon);
  virtual BOOL DrawComboButton(CDC* pDC, CRect* pRect);
  // The button beside an open editor, in its window's client rectangle.
  virtual void DrawInplaceButton(CDC* pDC, CXTPReportInplaceButton* pButton);
  virtual void DrawInplaceButtonFrame(CDC* pDC, CXTPReportInplaceButton* pButton);
  // FALSE when the button has no icon or the image manager lacks it.
  virtual BOOL DrawInplaceButtonIcon(CDC* pDC, CXTPReportInplaceButton* pButton);
  // Gives the item control its rectangle out of rcItem (narrowing it) and
  // draws a button there.
  virtual void DrawItemControl(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                               CXTPReportRecordItemControl* pControl, CRect& rcItem);
  virtual BOOL DrawExpandButton(CDC* pDC, CRect* pRect);
  virtual BOOL DrawSpinButton(CDC* pDC, CRect* pRect);
  // The tree lines in front of a child row's cell.
  virtual void DrawTreeStructure(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                 XTP_REPORTRECORDITEM_METRICS* pMetrics, CRect rcItem,
                                 CSize szGlyph);
  virtual void DrawItemBitmap(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, CRect& rcItem,
                              int nImage);
  // The metrics' text in the cell, narrowed first (the caller's rectangle
  // changes), with the item's hyperlinks.
  virtual void DrawItemCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                               XTP_REPORTRECORDITEM_METRICS* pMetrics);
  virtual void DrawRowNumber(CDC* pDC, CRect rcNumber, CXTPReportRow* pRow);
  virtual BOOL CanDrawPreview(XTP_REPORTRECORDITEM_DRAWARGS*) { return TRUE; }
  virtual void DrawNoGroupByText(CDC* pDC, CRect rc);
  // One line from text position *pnPos and link *pnLink on; the position
  // reached goes back to *pnPos.
  virtual void DrawSingleLineText(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                  XTP_REPORTRECORDITEM_METRICS* pMetrics, const CString& strText,
                                  CRect rc, UINT nFormat, int* pnPos, int* pnLink);
  // Draws from *pnX on and moves it; the characters used, -1 once the
  // right edge is reached.
  virtual int DrawTextPart(int* pnX, CDC* pDC, const CString& strText, CRect rc, UINT nFormat);
  // The themes' hook; empty here.
  virtual void DrawColumnBackground(CDC* pDC, CXTPReportColumn* pColumn, CRect rcColumn,
                                    BOOL& bColumnPressed, BOOL& bDraggingFromHeader,
                                    CXTPReportHeader* pHeader = nullptr);
  virtual void DrawDraggedColumnFrame(CDC* pDC, CRect rcColumn);
  virtual void DrawPatternRect(CDC* pDC, CBrush* pBrush, CRect rc, const WORD* pPattern,
                               COLORREF clr);
  virtual int CalcColumnHeight(CDC* pDC, CXTPReportColumn* pColumn, int nTotalWidth = 0);
  virtual void DrawMultiLineText(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                 XTP_REPORTRECORDITEM_METRICS* pMetrics, const CString& strText,
                                 CRect rc, BOOL bWordBreak);
  // Characters nFrom to nTo (both included) as one line of nLineWidth.
  virtual void DrawTextLine(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                            XTP_REPORTRECORDITEM_METRICS* pMetrics, const CString& strText,
                            CRect rcLine, int nFrom, int nTo, int nLineWidth);
  virtual int GetTextHeight(CDC* pDC, const CString& strText, int nWidth, BOOL bWordBreak);
  virtual void CalcTextRect(CRect* pResult, CDC* pDC, const CString& strText,
                            const CRect& rcText, BOOL bWordBreak, BOOL bClip, UINT nFormat);
  // A link in its style; its rectangle is kept for hit tests.
  virtual int DrawLink(int* pnX, XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                       XTP_REPORTRECORDITEM_METRICS* pMetrics, CXTPReportHyperlink* pLink,
                       const CString& strText, CRect rc, UINT nFormat, BOOL bTrim);
  virtual void DrawWindowFrame(CDC* pDC, CRect rcWindow);
  virtual void DrawGridRect(CDC* pDC, int x, int y, int cx, int cy, COLORREF clr);
  // Blanks inside the item's links become ch.
  virtual void ReplaceHyperlinkSpaces(CXTPReportRecordItem* pItem, CString& strText, WCHAR ch);
  virtual void DrawSortTriangle(CDC* pDC, CRect rc, BOOL bToDown, int nShadowWidth,
                                BOOL bPressed);

  // --- Not virtual ---------------------------------------------------------
  // The width of the text with every character 1 read as a blank.
  int GetTextWidth(CDC* pDC, const CString& strText) const;
  int GetTextWidth(CDC* pDC, LPCWSTR pszText, int nLength) const;
  void DrawGroupByItemEdges(CDC* pDC, CRect rc);
  void SetTextFont(LOGFONT* pLogFont);
  void SetCaptionFont(LOGFONT* pLogFont);
  int GetPreviewLineCount(CDC* pDC, const CRect& rc, const CString& strText);
  void DrawSectionDivider(CDC* pDC, const CRect& rc, int nPosition, int nStyle,
                          const CXTPPaintManagerColor& clrDivider);
  // The printable page width in 1/96 inch; 0 without a default printer.
  int GetPrintPageWidth();
  // The one place the command bars' triangle fill is reached from.
  static void FillReportTriangle(CDC* pDC, CPoint pt0, CPoint pt1, CPoint pt2, COLORREF clr);
  // The channel-wise a - (a - b) * f.
  static COLORREF BlendColors(COLORREF clrA, COLORREF clrB, double dFactor);

  CXTPReportControl* GetReportControl() const { return m_pControl; }
  // The glyphs, cut from the strip when first asked for.
  CXTPImageManager* GetGlyphs();
  CXTPReportBorder* GetDefaultBorder() const { return m_pBorder; }
  CXTPWinThemeWrapper* GetHeaderTheme() const { return m_themeHeader; }
  CXTPWinThemeWrapper* GetButtonTheme() const { return m_themeButton; }
  CXTPWinThemeWrapper* GetComboTheme() const { return m_themeCombo; }
  CXTPWinThemeWrapper* GetSpinTheme() const { return m_themeSpin; }
  CFont* GetTextFont() { return &m_fontText; }
  CFont* GetBoldTextFont() { return &m_fontBoldText; }
  CFont* GetCaptionFont() { return &m_fontCaption; }
  CFont* GetPreviewFont() { return &m_fontPreview; }
  int GetFooterHeightStored() const { return m_nFooterHeight; }
  int GetDefaultRowHeightStored() const { return m_nRowHeightDefault; }
  BOOL IsPreviewMode() const { return m_bIsPreviewMode; }
  void EnablePreviewMode(BOOL bPreview) { m_bIsPreviewMode = bPreview; }
  // The vertical and horizontal grid styles (0 none ... 4 solid).
  int GetGridStyle(BOOL bVertical) const;
  void SetGridStyle(BOOL bVertical, int nStyle);
  COLORREF GetGridColor() const;
  void SetGridColor(COLORREF clr);

  // --- Fonts ----------------------------------------------------------------
  CFont m_fontText;
  CFont m_fontBoldText;
  CFont m_fontCaption;
  CFont m_fontPreview;
  CXTPReportHyperlinkStyle* m_pHyperlinkStyle = nullptr;
  CXTPReportHyperlinkStyle* m_pHyperlinkHoverStyle = nullptr;

  // --- Colour table, declaration order -------------------------------------
  CXTPPaintManagerColor m_clrHighlight;             // k0
  CXTPPaintManagerColor m_clrBoldText;              // k1
  CXTPPaintManagerColor m_clrSecondHighlightText;   // k2
  CXTPPaintManagerColor m_clrWindowText;            // k3
  CXTPPaintManagerColor m_clrHighlightText;         // k4
  CXTPPaintManagerColor m_clrHeaderControl;         // k5
  CXTPPaintManagerColor m_clrCaptionText;           // k6
  CXTPPaintManagerColor m_clrCaptionTextPressed;    // k7
  CXTPPaintManagerColor m_clrControlBack;           // k8
  CXTPPaintManagerColor m_clrGroupRowText;          // k9
  CXTPPaintManagerColor m_clrGroupShadeBack;        // k10
  CXTPPaintManagerColor m_clrGroupShadeText;        // k11
  CXTPPaintManagerColor m_clrGroupShadeBorder;      // k12
  CXTPPaintManagerColor m_clrGroupBoxBack;          // k13
  CXTPPaintManagerColor m_clrControlDark;           // k14
  CXTPPaintManagerColor m_clrControlLightLight;     // k15
  CXTPPaintManagerColor m_clrHotDivider;            // k16
  CXTPPaintManagerColor m_clrIndentControl;         // k17
  CXTPPaintManagerColor m_clrItemShade;             // k18
  CXTPPaintManagerColor m_clrSelectedRow;           // k19
  CXTPPaintManagerColor m_clrSelectedRowText;       // k20
  CXTPPaintManagerColor m_clrPreviewText;           // k21
  CXTPPaintManagerColor m_clrIconViewSelectedRow;      // k22
  CXTPPaintManagerColor m_clrIconViewSelectedRowText;  // k23
  CXTPPaintManagerColor m_clrButtonFace;            // k24
  CXTPPaintManagerColor m_clrGroupBoxItemBorder;    // k25
  CXTPPaintManagerColorGradient m_grcGradientColumn;         // g0
  CXTPPaintManagerColorGradient m_grcGradientColumnHot;      // g1
  CXTPPaintManagerColorGradient m_grcGradientColumnPushed;   // g2
  CXTPPaintManagerColor m_clrGradientColumnShadow;           // k26
  CXTPPaintManagerColor m_clrGradientColumnSeparator;        // k27
  CXTPPaintManagerColor m_clrGroupBoxText;                   // k28
  CXTPPaintManagerColor m_clrFreezeColsDivider;              // k29

  // --- Settings, declaration order -----------------------------------------
  COLORREF m_clrThemeBase = COLORREF(-1);
  COLORREF m_clrFormulaSum = RGB(255, 0, 0);
  COLORREF m_clrFormulaSubSum = RGB(0, 0, 255);
  COLORREF m_clrAlternativeBackground = RGB(224, 224, 224);
  BOOL m_bUseAlternativeBackground = FALSE;
  void* m_pReserved1 = nullptr;
  int m_nGroupGlyphNoSpace = -1;
  int m_nTreeIndent = 20;
  int m_nTreeStructureStyle = 0;  // top-level tree lines
  int m_nTreeTextIndentRowParent = 3;
  int m_nTreeTextIndentGroupRow = 5;  // item text indent
  int m_nGroupCaptionIndent = 5;
  BOOL m_bGroupRowTextBold = FALSE;
  BOOL m_bShadeGroupHeadings = FALSE;
  BOOL m_bShadeSortColumn = TRUE;
  BOOL m_bHotTracking = TRUE;
  BOOL m_bInvertColumnOnClick = TRUE;
  CString m_strNoItems;
  CString m_strSortBy;
  CString m_strIncreasing;
  CString m_strDecreasing;
  CString m_strNoGroupBy;
  CString m_strNoFieldsAvailable;
  CString m_strExpand;
  CString m_strCollapse;
  BOOL m_bHideSelection = FALSE;
  BOOL m_bPrintSortTriangle = TRUE;
  int m_nColumnSortArrowStyle = 0;
  BOOL m_bHeaderFollowsColumnAlignment = FALSE;
  BOOL m_bRevertAlignment = FALSE;
  BOOL m_bUseEditTextAlignment = TRUE;
  BOOL m_bDrawLockedItemIcon = FALSE;
  BOOL m_bLockIconAsShellIcon = FALSE;
  int m_nRowNumberOffset = 0;
  BOOL m_bRecOrRowNum = TRUE;
  BOOL m_bUpperCaseCaptions = FALSE;
  int m_treeStructureStyle = 1;
  CRect m_rcPreviewIndent = CRect(10, 0, 10, 2);
  int m_nFreezeColsDividerPosition = 0;
  int m_nReserved2 = 0;
  BOOL m_bUseThemes = TRUE;
  BOOL m_bExtraTreeStep = FALSE;
  CList<UINT, UINT> m_listReserved;
  int m_nPrintPageWidth = 0;
  int m_nReserved3 = 0;
  int m_nReserved4 = 1;
  int m_nReserved5 = 20;
  BOOL m_bForceDynamicMarkupForCell = FALSE;
  BOOL m_bDrawDropMarkerBetweenRows = FALSE;
  BOOL m_bShowNonActiveInPlaceButton = FALSE;  // draw cell buttons
  int m_nReserved6 = 0;
  BOOL m_bGroupRowCheckBox = FALSE;
  BOOL m_bAlwaysShowTips = FALSE;
  BOOL m_bCleanTooltip = FALSE;
  BOOL m_bGrayIfDisable = TRUE;
  int m_nRowHeightMin = 18;
  BOOL m_bHideNarrowColumnIcons = FALSE;
  BOOL m_bShowDropMarker = TRUE;
  BOOL m_bSortTriangleOffsetFromRight = FALSE;
  int m_nTreeLineLength = 0;
  int m_nGroupedTreeIndent = 0;
  int m_nRowHeightDefault = 18;
  int m_nHeaderHeight = 22;
  int m_nFooterHeight = 22;
  int m_nGroupUnderlineHeight = 2;
  CXTPImageManager* m_pGlyphs = nullptr;
  // Set by the constructor: the strip is cut on first use, as cutting it
  // costs more than the rest of the construction together.
  BOOL m_bGlyphsPending = FALSE;
  BOOL m_bIsPreviewMode = FALSE;
  int m_nMaxPreviewLines = 3;
  int m_nReserved7 = 1;
  CSize m_szGlyph = CSize(12, 12);
  CBrush m_brushTreeStructure;  // the pattern brush
  CBrush m_brushGroupUnderline;
  int m_nFreezeColsDividerStyle = 13;
  BOOL m_bFixedRowHeight = TRUE;
  BOOL m_bPrintVirtualPageNumber = FALSE;  // print with screen widths
  BOOL m_bPrintPageRectMode = TRUE;  // page marks
  BOOL m_bColumnWidthWYSIWYG = FALSE;  // keep neighbours on resize
  BOOL m_bDrawGridForEmptySpace = FALSE;
  BOOL m_bPrintButtons = TRUE;  // draw buttons when printing
  BOOL m_bColumnPlusMinusSign = FALSE;
  BOOL m_bEditorSizeLimit = FALSE;
  int m_nGroupUnderlineStyle = 4;
  int m_nReportTheme = 0;

 protected:
  CXTPReportBorder* m_pBorder;
  CXTPWinThemeWrapper* m_themeHeader;
  CXTPWinThemeWrapper* m_themeButton;
  CXTPWinThemeWrapper* m_themeCombo;
  CXTPWinThemeWrapper* m_themeSpin;
  CXTPReportControl* m_pControl = nullptr;
  CXTPMarkupUIElement* m_pMarkupUIElement_NoGroupBy = nullptr;
  CString m_strMarkupUIElement_NoGroupBy;
  // Grid brushes: 0 vertical, 1 horizontal patterns; the others spare.
  CBrush m_brushGrid[8];
  // The colour m_brushGrid[2], the solid grid brush, was made in.
  COLORREF m_clrGridSolidBrush = COLORREF(-1);

  // The classic two-frame button look: raised, or sunken when pressed.
  static void DrawClassicButtonFrame(CDC* pDC, CRect rc, BOOL bPressed);
  // The sort glyph centred in rc and nDown pixels lower; FALSE without a
  // glyph to draw.
  BOOL DrawSortGlyph(CDC* pDC, CRect rc, BOOL bToDown, int nDown);
  // The themes' sort mark draws the same glyph.
  friend void XTPReportThemeDrawSortTriangle(CXTPReportPaintManager* pPaint, CDC* pDC, CRect rc,
                                             BOOL bToDown, int nShadowWidth);
  // DrawNoGroupByText, the text's box filled as a header cell or not.
  void DrawNoGroupByTextBox(CDC* pDC, CRect rc, BOOL bFillBox);
  BOOL IsPrintingDC(CDC* pDC) const;
};
