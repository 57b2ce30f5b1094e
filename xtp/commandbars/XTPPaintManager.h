// The base of every command-bar theme: fonts, the 63-entry colour table,
// metrics, the sub-painters of neighbouring parts and the virtual drawing
// and measuring operations the themes override. Operations measure when
// bDraw is FALSE and return the size; with TRUE they paint.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPPaintManagerColor.h"

class CXTPCommandBar;
class CXTPCommandBars;
class CXTPControl;
class CXTPControlComboBox;
class CXTPControlEdit;
class CXTPControlGalleryPaintManager;
class CXTPFramePaintManager;
class CXTPImageManagerIcon;
class CXTPMessageBarPaintManager;
class CXTPProgressPaintManager;
class CXTPRibbonPaintManager;
class CXTPScrollBarPaintManager;
class CXTPShadowManager;
class CXTPSliderPaintManager;
class CXTPStatusBarPaintManager;
class CXTPWinThemeWrapper;

// Theme numbers of CXTPPaintManager::CreateTheme.
enum XTPPaintTheme {
  xtpThemeOffice2000 = 0,
  xtpThemeOfficeXP = 1,
  xtpThemeOffice2003 = 2,
  xtpThemeNativeWinXP = 3,
  xtpThemeVisualStudio2005 = 4,
  xtpThemeResource = 5,
  xtpThemeRibbon = 6,
  xtpThemeVisualStudio2008 = 7,
  xtpThemeVisualStudio6 = 8,
  xtpThemeVisualStudio2010 = 9,
  xtpThemeCustom = 10,
  xtpThemeOffice2007System = 11,
  xtpThemeOffice2013 = 12,
  xtpThemeVisualStudio2012Light = 13,
  xtpThemeVisualStudio2012 = 14,
  xtpThemeVisualStudio2012Dark = 15,
};

class CXTPPaintManager : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPPaintManager)

 public:
  typedef BOOL(WINAPI* PFNSETLAYEREDWINDOWATTRIBUTES)(HWND, COLORREF, BYTE, DWORD);
  // What RefreshFonts reads the system's non-client metrics with (a test seam;
  // null restores SystemParametersInfo).
  typedef BOOL (*PFNGETNONCLIENTMETRICS)(NONCLIENTMETRICSW* pMetrics);
  static void SetNonClientMetricsSource(PFNGETNONCLIENTMETRICS pfn);
  // The non-client metrics through that source.
  static BOOL ReadNonClientMetrics(NONCLIENTMETRICSW* pMetrics);

  CXTPPaintManager();
  ~CXTPPaintManager() override;

  // A new theme object for nTheme with one reference; not installed.
  static CXTPPaintManager* CreateTheme(int nTheme);
  // Installs pNew as the process-wide paint manager, taking over the
  // caller's reference, and releases the previous one.
  static void SetGlobalTheme(CXTPPaintManager* pNew);

  void SetFontHeight(int nFontHeight);
  // Builds the four command-bar fonts from *pLogFont, which it changes.
  void SetCommandBarsFont(LOGFONT* pLogFont, BOOL bUseStandardFont = FALSE);
  // Custom value over standard value for 0-62; a larger value is a COLORREF.
  COLORREF GetColor(int nIndex) const;
  int GetCurrentSystemTheme() const;
  // Fills the triangle of the three points in one colour (pen and brush).
  static void FillTriangle(CDC* pDC, COLORREF clr, CPoint pt0, CPoint pt1, CPoint pt2);

  int GetTextHeight() const { return m_nTextHeight; }
  CFont* GetRegularFont() { return &m_fontRegular; }
  // The font a bar's controls draw in: vertical for bars at a side edge.
  CFont* GetCommandBarFont(CXTPCommandBar* pBar);
  CFont* GetRegularBoldFont() { return &m_fontRegularBold; }
  CFont* GetIconFont() { return &m_fontIcon; }
  CXTPShadowManager* GetShadowManager() const { return m_pShadowManager; }

  // --- The virtual operations, in slot order ---------------------------------
  virtual void SetThemeResources(HMODULE hModule, LPCWSTR lpszIniName);
  virtual CSize DrawPopupBarControl(CDC* pDC, CXTPControl* pControl, BOOL bDraw);
  virtual CSize DrawToolBarControl(CDC* pDC, CXTPControl* pControl, BOOL bDraw);
  virtual void DrawSplitButtonBackground(CDC* pDC, CXTPControl* pControl, CRect rc) = 0;
  virtual CSize DrawComboBoxControl(CDC* pDC, CXTPControlComboBox* pComboBox, BOOL bDraw);
  virtual COLORREF GetEditBackColor(CXTPControl* pControl);
  virtual CSize DrawEditControl(CDC* pDC, CXTPControlEdit* pEdit, BOOL bDraw);
  virtual CSize DrawCommandListItem(CDC* pDC, CXTPControl* pControl, CRect rc, BOOL bSelected,
                                    BOOL bDraw, CXTPCommandBars* pCommandBars) = 0;
  virtual void FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) = 0;
  virtual void DrawControlStateBackground(CDC* pDC, CXTPControl* pControl);
  virtual COLORREF GetControlStateTextColor(CXTPControl* pControl);
  virtual COLORREF GetStateTextColor(BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                                     BOOL bPopuped, int barType, int barPosition) = 0;
  virtual BOOL DrawThemedControlBackground(CDC* pDC, CXTPControl* pControl);
  virtual void DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed,
                                   BOOL bEnabled, BOOL bChecked, BOOL bPopuped, int barType,
                                   int barPosition) = 0;
  virtual CSize DrawFloatingCaption(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw);
  virtual CSize DrawBarSeparator(CDC* pDC, CXTPCommandBar* pBar, CXTPControl* pControl,
                                 BOOL bDraw) = 0;
  virtual void DrawSeparatorBetween(CDC* pDC, int nIndex, CXTPControl* pPrev, CXTPControl* pNext,
                                    BOOL bDraw);
  virtual void AdjustExcludeRect(CRect& rc, CXTPControl* pControl, BOOL bVertical) = 0;
  virtual void FillDockBarBackground(CDC* pDC, CWnd* pDockBar);
  virtual void FillMdiWorkspace(CDC* pDC, CRect rc, CRect rcExclude);
  virtual void RefreshMetrics();
  virtual void DrawTriangleGlyph(CDC* pDC, CPoint pt0, CPoint pt1, CPoint pt2, COLORREF clr);
  // The arrow of a toolbar's expand button only: a look may draw it by the
  // button's state; the plain triangle by default.
  virtual void DrawTriangleGlyph(CDC* pDC, CXTPControl* pControl, CPoint pt0, CPoint pt1,
                                 CPoint pt2, COLORREF clr);
  virtual void DrawHiddenControlsChevron(CDC* pDC, CXTPControl* pControl, COLORREF clr,
                                         BOOL bDown);
  virtual CSize DrawSpecialButton(CDC* pDC, int nKind, CXTPControl* pControl, CXTPCommandBar* pBar,
                                  BOOL bDraw, void* pParam);
  virtual CRect GetBarBorders(CXTPCommandBar* pBar);
  virtual CSize DrawTearOffHandle(CDC* pDC, CRect rc, BOOL bSelected, BOOL bDraw) = 0;
  virtual void DrawResizeHandle(CDC* pDC, CRect rc, int nKind) = 0;
  virtual void DrawControlImage(CDC* pDC, CPoint pt, CSize sz, CXTPImageManagerIcon* pIcon,
                                BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                                BOOL bPopuped, BOOL bToolBarImage) = 0;
  virtual CSize DrawBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw) = 0;
  virtual CRect GetSplitCommandRect(CXTPControl* pControl);
  virtual void SetBarRegion(CXTPCommandBar* pBar);
  virtual CSize DrawCheckBoxGlyph(CDC* pDC, CRect rc, BOOL bDraw, BOOL bSelected, BOOL bPressed,
                                  int nChecked, BOOL bEnabled);
  virtual CSize DrawRadioButtonGlyph(CDC* pDC, CRect rc, BOOL bDraw, BOOL bSelected,
                                     BOOL bPressed, int nChecked, BOOL bEnabled);
  virtual void FillPopupGutter(CDC* pDC, int x, int y, int cx, int cy, int nFlags);
  virtual int GetMdiTabColorStyle() = 0;
  virtual int GetMdiTabAppearance();
  virtual CFont* GetControlFont(CXTPControl* pControl);
  virtual CFont* GetControlPlainFont(CXTPControl* pControl);
  virtual int GetControlOrientation(CXTPControl* pControl);
  virtual void RefreshFonts();
  virtual void RefreshColorTable();
  virtual void DrawCheckGlyph(CDC* pDC, CRect rc, int nState, COLORREF clr);
  virtual void DrawRadioDotGlyph(CDC* pDC, CRect rc, int nState, COLORREF clr);
  virtual void DrawDropDownGlyph(CDC* pDC, CRect rc, COLORREF clr);
  virtual void DrawMdiCaptionButton(CDC* pDC, CXTPControl* pControl);
  virtual void DrawSubmenuArrow(CDC* pDC, CXTPControl* pControl, int x, int y, BOOL bSelected,
                                BOOL bPopuped, BOOL bEnabled, BOOL bPointLeft);
  virtual void AnimatePopup(CDC* pDestDC, CDC* pSrcDC, CRect rc, int nType);
  virtual void AnimateExpandingRows(CXTPCommandBar* pBar, CDC* pDestDC, CDC* pSrcDC, BOOL bDown);
  virtual void AdjustPopupCaption(CString& strCaption);
  virtual int GetPopupGutterWidth(CXTPCommandBar* pBar);
  // A popup bar with two icon columns.
  static BOOL HasDoubleGutter(CXTPCommandBar* pBar);
  // Offers a ribbon group control's background to the ribbon painter, when
  // there is one already; TRUE when it drew.
  BOOL DrawRibbonGroupControlBackground(CDC* pDC, CXTPControl* pControl);
  virtual CXTPControlGalleryPaintManager* GetGalleryPaintManager();
  virtual CXTPScrollBarPaintManager* GetScrollBarPaintManager();
  virtual CXTPSliderPaintManager* GetSliderPaintManager();
  virtual CXTPProgressPaintManager* GetProgressPaintManager();
  virtual CXTPFramePaintManager* GetFramePaintManager();
  virtual CXTPStatusBarPaintManager* GetStatusBarPaintManager();
  virtual CXTPRibbonPaintManager* GetRibbonPaintManager();
  virtual CXTPMessageBarPaintManager* GetMessageBarPaintManager();
  // The gradient the look paints dock bars with; null for a flat look.
  virtual const CXTPPaintManagerColorGradient* GetDockBarGradient() const { return nullptr; }
  virtual void DrawKeyboardTipWindow(CDC* pDC, CWnd* pTip, BOOL bSetRegion);
  virtual BOOL IsBarFlat(CXTPCommandBar* pBar);
  virtual CSize GetPopupGutterCellSize(CXTPCommandBar* pBar);
  virtual void DrawEmbossedText(CDC* pDC, CString& strText, CRect& rc, UINT nFormat, BOOL bDraw,
                                BOOL bEnabled, BOOL bSelected);

  // --- Control drawing and measuring -----------------------------------------
  // Measures (bDraw FALSE) or paints a control by its type and bar.
  CSize DrawControl(CDC* pDC, CXTPControl* pControl, BOOL bDraw);
  CSize LayoutIconAndCaption(CDC* pDC, CXTPControl* pControl, BOOL bDraw, BOOL bTriangled,
                             BOOL bIcon, CRect rc, CSize szIcon);
  CSize GetControlImageSize(CXTPControl* pControl);
  // Whether the control's popup bar is open.
  static BOOL IsControlPopuped(CXTPControl* pControl);
  // The image's aspect kept within (cx, cy); (cx, cy) without an image.
  static CSize FitImageSize(CXTPImageManagerIcon* pImage, int cx, int cy);
  static CSize ApplyCustomControlSize(CXTPControl* pControl, int cx, int cy, BOOL bVertical);
  BOOL IsDpiIconScaling(CXTPControl* pControl);
  CSize GetPopupControlTextSize(CDC* pDC, const CString& strText);

  // --- Caption text -------------------------------------------------------------
  static void DrawTextOnGlass(CDC* pDC, CString& strText, LPRECT lpRect, UINT nFormat,
                              BOOL bComposited);
  void DrawControlCaption(CDC* pDC, CXTPControl* pControl, CString* pCaption,
                          CString* pPlainText, BOOL bVertical, BOOL bCenter, CRect rc);
  CSize DrawControlText(CDC* pDC, CXTPControl* pControl, BOOL bDraw, BOOL bVertical,
                        BOOL bCentered, BOOL bTriangled, CRect rc);
  CSize DrawControlTextTwoLines(CDC* pDC, CXTPControl* pControl, BOOL bDraw, BOOL bVertical,
                                BOOL bTriangled, CRect rc);
  static void SplitCaption(const CString& strCaption, CString& strLine1, CString& strLine2);
  // Whether the control's mnemonics are underlined.
  BOOL IsKeyboardCuesShown(CXTPControl* pControl) const;

  // --- Shapes by colour index ---------------------------------------------------
  static void FillAndFrameRect(CDC* pDC, CRect rc, int nPen, int nBrush);
  static void DrawLine(CDC* pDC, int x1, int y1, int x2, int y2, int nColor);
  static void DrawCheckMarkLines(CDC* pDC, COLORREF clr, BOOL bMirrored, CRect rc);
  // Only square rectangles are drawn.
  static void FillSmoothDisc(CDC* pDC, COLORREF clrEdge, COLORREF clrFill, CRect rc);
  static COLORREF BlendPixel(CDC* pDC, int x, int y, COLORREF clr, COLORREF clrBase,
                             double alpha);
  static void GradientFill(CDC* pDC, CRect rc, COLORREF clrFrom, COLORREF clrTo,
                           BOOL bHorizontal);
  static void FillOpaqueRect(CDC* pDC, CRect rc, COLORREF clr);
  static void MakeRectOpaque(CDC* pDC, CRect rc);
  // One fade frame: each channel (src * alpha + dest * (255 - alpha)) / 256.
  static void BlendBitmaps(const DWORD* pSrc, const DWORD* pDest, DWORD* pOut, int nPixels,
                           int nAlpha);
  // How many frames AnimatePopup painted last (a test seam).
  int m_nAnimationFrames = 0;

  // --- Data, in declaration order ---------------------------------------------
  CXTPPaintManagerColor m_clrThemeColor1;
  CXTPPaintManagerColor m_clrThemeColor2;
  CXTPPaintManagerColor m_clrThemeColor3;
  COLORREF m_clrInfoText = 0;
  CRect m_rcMargin;
  COLORREF m_clrStatusBackground = XTP_COLOR_UNSET;
  COLORREF m_clrStatusPaneText = XTP_COLOR_UNSET;
  COLORREF m_clrStatusText = 0;
  COLORREF m_clrStatusGrayText = 0;
  COLORREF m_clrStatusLight = 0;
  COLORREF m_clrStatusDark = 0;

  CXTPFramePaintManager* m_pFramePaintManager = nullptr;
  CXTPStatusBarPaintManager* m_pStatusBarPaintManager = nullptr;
  CXTPRibbonPaintManager* m_pRibbonPaintManager = nullptr;  // reference counted
  CXTPControlGalleryPaintManager* m_pGalleryPaintManager = nullptr;
  CXTPProgressPaintManager* m_pProgressPaintManager = nullptr;
  CXTPSliderPaintManager* m_pSliderPaintManager = nullptr;
  CXTPScrollBarPaintManager* m_pScrollBarPaintManager = nullptr;
  CXTPMessageBarPaintManager* m_pMessageBarPaintManager = nullptr;

  // The disabled look of icons without a disabled variant is made from it.
  CXTPPaintManagerColorGradient m_grcCaption;
  CXTPPaintManagerColor m_clrFloatingGripper;
  CXTPPaintManagerColor m_clrFloatingGripperText;
  BOOL m_bThickCheckMark = FALSE;
  BOOL m_bShowShadow = TRUE;
  BOOL m_bThemedStatusBar = FALSE;
  BOOL m_bThemedCheckBox = FALSE;
  BOOL m_bClearTypeTextQuality = FALSE;
  BOOL m_bFlatToolBar = FALSE;
  BOOL m_bFlatMenuBar = FALSE;
  int m_nPopupBarTextPadding = 4;

  // The three theme flags, by position.
  BOOL m_bNativeMenuLook = FALSE;    // popup rows and states take the native menu look
  BOOL m_bSecondThemeFlag = FALSE;   // no theme sets it
  BOOL m_bIconCaptionSpacing = FALSE;  // 8-pixel triangle allowance, full icon width

  BOOL m_bPopupGutterForLabels = TRUE;  // labels in popups keep the icon column
  BOOL m_bWrapCaptionBelowText = TRUE;  // large buttons split their caption in two lines

  CXTPPaintManagerFont m_fontSmCaption;
  CXTPPaintManagerFont m_fontIcon;
  CXTPPaintManagerFont m_fontIconBold;
  CXTPPaintManagerFont m_fontStatus;

  int m_nSplitButtonDropDownWidth = 11;
  int m_nSplitButtonPopupWidth = 20;
  BOOL m_bAutoResizeIcons = FALSE;  // icon sizes follow the text height
  PFNSETLAYEREDWINDOWATTRIBUTES m_pfnSetLayeredWindowAttributes = nullptr;
  BOOL m_bUseOfficeFont = FALSE;    // a font with the configured face was given
  CString m_strOfficeFont;          // the configured face

  int m_nTextHeight = 0;  // height of " " in the regular font plus 6
  CFont m_fontRegular;
  CFont m_fontRegularBold;
  CFont m_fontVert;       // escapement 2700, orientation 900
  CFont m_fontVertBold;
  int m_nEditHeight = 0;  // above 0: edit and combo height on bars
  // Text colours of edit parts (unset: the system's): text, grey text of
  // disabled parts and hints, highlighted text.
  CXTPPaintManagerColor m_clrEditTextNormal;
  CXTPPaintManagerColor m_clrEditTextDisabled;
  CXTPPaintManagerColor m_clrEditTextHighlight;
  int m_nFontHeight = 0;  // 0: the system menu font's height
  BOOL m_bUseStandardFont = TRUE;  // rebuild the command-bar fonts from the menu font
  BOOL m_bEmbossedDisabledText = TRUE;
  CXTPWinThemeWrapper* m_themeStatusBar = nullptr;
  CXTPWinThemeWrapper* m_themeButton = nullptr;
  int m_nTheme = xtpThemeOffice2000;  // set by CreateTheme and SetGlobalTheme

  // The four icon flags, by position.
  BOOL m_bEnableFadedIcons = FALSE;       // faded icons for items not selected
  BOOL m_bUseDisabledIcons = FALSE;       // the disabled variant, not the embossed look
  BOOL m_bEnableIconsShadow = FALSE;      // a shadow under hot icons
  BOOL m_bGenerateDisabledIcons = FALSE;  // a missing disabled variant is generated

  int m_nAnimationSteps = 10;
  // Caching and cross-fades for every bar this paints (none in the base).
  BOOL m_bEnableAnimation = FALSE;
  int m_nAnimationTime = 100;  // milliseconds
  int m_bShowKeyboardCues = -1;  // -1: ask the bar; 0 or 1 forces
  CXTPPaintManagerColor m_arrColor[XTP_COLOR_MAX_INDEX + 1];
  int m_nWindowsScheme = xtpSystemThemeAuto;  // see GetCurrentSystemTheme
  CXTPShadowManager* m_pShadowManager = nullptr;  // reference counted

  // The installed process-wide paint manager (holds one reference).
  static CXTPPaintManager* s_pInstance;

 protected:
  // A theme's own status-bar and message-bar painters in place of the ones
  // held (each deleted first); null keeps that one.
  void ReplaceSubPainters(CXTPStatusBarPaintManager* pStatusBar,
                          CXTPMessageBarPaintManager* pMessageBar);
  // Character set and quality every font built here gets.
  void ApplyFontQuality(LOGFONT* pLogFont) const;
  // The client rectangle of a bar; empty while it has no window.
  static CRect BarClientRect(CXTPCommandBar* pBar);
};
