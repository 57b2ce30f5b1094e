// What the XTP classes take from the system: the Windows version, interface
// colours, a few metrics, the kit's cursors and fonts derived from the
// system's non-client fonts. Refreshing its colours refreshes the colour
// manager, which is how the colours follow a system colour or theme change.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPResourceIds.h"

class CXTPAuxData {
 public:
  // Built on first use; destroyed at process exit.
  static CXTPAuxData& Instance();
  virtual ~CXTPAuxData();

  CXTPAuxData(const CXTPAuxData&) = delete;
  CXTPAuxData& operator=(const CXTPAuxData&) = delete;

  // Colour manager refresh without reset, then the colour fields.
  void UpdateSysColors();
  void UpdateSysMetrics();
  // TRUE when all seven were loaded; stops at the first that cannot be.
  BOOL LoadSysCursors();
  // TRUE when all ten were created; stops at the first that cannot be.
  BOOL UpdateSysFonts();
  // The five version flags from XTPOsVersionRecord.
  void UpdateVersionFlags();
  // A font family of that face (any letter case) is installed.
  static BOOL FontExists(LPCTSTR lpszFaceName);

  // colours (indexes 15, 16, 21, 20, 22, 18, 17, 13, 14, 4, 7, 5, 6, 8, 2, 3,
  // 27, 28, 9, 19, then 30 to 49)
  COLORREF clr3DFace = 0, clr3DShadow = 0, clr3DDkShadow = 0, clr3DHilight = 0, clr3DLight = 0,
           clrBtnText = 0, clrGrayText = 0, clrHighlight = 0, clrHighlightText = 0, clrMenu = 0,
           clrMenuText = 0, clrWindow = 0, clrWindowFrame = 0, clrWindowText = 0,
           clrActiveCaption = 0, clrInActiveCaption = 0, clrGradActiveCapt = 0,
           clrGradInActiveCapt = 0, clrActiveCaptText = 0, clrInactiveCaptText = 0;
  COLORREF clrXPBarFace = 0, clrXPHighlight = 0, clrXPHighlightBorder = 0,
           clrXPHighlightPushed = 0, clrXPIconShadow = 0, clrXPGrayText = 0,
           clrXPHighlightChecked = 0, clrXPHighlightCheckedBorder = 0, clrXPGripper = 0,
           clrXPSeparator = 0, clrXPDisabled = 0, clrXPMenuTextBack = 0,
           clrXPMenuExpanded = 0, clrXPMenuBorder = 0, clrXPMenuText = 0,
           clrXPHighlightText = 0, clrXPBarText = 0, clrXPBarTextPushed = 0,
           clrXPTabInactiveBack = 0, clrXPTabInactiveText = 0;

  // cursors (shared, not destroyed)
  HCURSOR hcurDragCopy = nullptr;
  HCURSOR hcurDragMove = nullptr;
  HCURSOR hcurDragNone = nullptr;
  HCURSOR hcurHand = nullptr;
  HCURSOR hcurHSplitBar = nullptr;  // left-right split
  HCURSOR hcurVSplitBar = nullptr;  // up-down split
  HCURSOR hcurMove = nullptr;

  // metrics
  int cxSmIcon = 0, cySmIcon = 0;
  int cxSize = 18, cySize = 18;
  int cxHThumb = 0, cyVThumb = 0;
  int cyMenuItem = 0;

  // fonts (owned)
  CFont font;
  CFont fontBold;
  CFont fontULine;
  CFont fontVert;
  CFont fontVertBold;
  CFont fontIcon;
  CFont fontIconBold;
  CFont fontMarlettIcon;
  CFont fontStatus;
  CFont fontSmCaption;

  // version flags
  BOOL bWin95 = FALSE;
  BOOL bWin98 = FALSE;
  BOOL bWinNT = FALSE;
  BOOL bWin2K = FALSE;
  BOOL bWinXP = FALSE;

  // Face of the vertical fonts for a menu face: "Arial" unless the menu face
  // is Tahoma (any letter case) or Arial is not installed.
  static CString GetVerticalFontFace(LPCTSTR lpszMenuFace);

 protected:
  CXTPAuxData();
  void DeleteFonts();
};

inline CXTPAuxData& XTPAuxData() { return CXTPAuxData::Instance(); }
