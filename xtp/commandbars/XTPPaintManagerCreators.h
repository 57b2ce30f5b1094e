// The themes, frame painters and ribbon painters live in libraries above the
// command bars. Those libraries register how to build and handle their
// objects here, at module start-up (and in their test programs), so that the
// paint manager can make them without naming their classes.
#pragma once

#include <windows.h>

class CDC;
class CXTPCommandBar;
class CXTPControl;
class CXTPFramePaintManager;
class CXTPPaintManager;
class CXTPRibbonPaintManager;

// Builds the theme object for nTheme (one reference), or null.
typedef CXTPPaintManager* (*PFNXTPCREATETHEME)(int nTheme);

// The frame painter a paint manager makes on first request when its theme
// makes none of its own, and how any frame painter is refreshed and deleted.
struct XTP_FRAME_PAINTER_OPS {
  CXTPFramePaintManager* (*pfnCreate)(CXTPPaintManager* pOwner);
  void (*pfnRefresh)(CXTPFramePaintManager* pFrame);
  void (*pfnDelete)(CXTPFramePaintManager* pFrame);
};

// The same for the ribbon painter, which is reference counted.
struct XTP_RIBBON_PAINTER_OPS {
  CXTPRibbonPaintManager* (*pfnCreate)(CXTPPaintManager* pOwner);
  void (*pfnRefresh)(CXTPRibbonPaintManager* pRibbon);
  void (*pfnRelease)(CXTPRibbonPaintManager* pRibbon);
  // The joined background of a control in a ribbon group: TRUE when the
  // ribbon painter drew it, else the caller draws the usual background.
  BOOL (*pfnDrawGroupControlBackground)(CXTPRibbonPaintManager* pRibbon, CDC* pDC,
                                        CXTPControl* pControl);
  // Whether the rectangle of the bar lies in the composited caption of a
  // ribbon.
  BOOL (*pfnIsRectInDwmCaption)(CXTPCommandBar* pBar, LPCRECT lpRect);
  // What the ribbon knows of a control: XTP_RIBBON_CONTROL_* bits.
  int (*pfnGetControlRibbonFlags)(CXTPControl* pControl);
};

// The bits of pfnGetControlRibbonFlags.
constexpr int XTP_RIBBON_CONTROL_GROUPED = 1;       // in a group that joins its controls
constexpr int XTP_RIBBON_CONTROL_QUICKACCESS = 2;   // on the quick access toolbar
constexpr int XTP_RIBBON_CONTROL_GROUPPOPUP = 4;    // the button of a collapsed group

// Null removes the creator of that number. Numbers 0 and 10 and those
// without a creator give the Office 2000 theme.
void XTPRegisterThemeCreator(int nTheme, PFNXTPCREATETHEME pfnCreate);
PFNXTPCREATETHEME XTPFindThemeCreator(int nTheme);

// Null removes the registration.
void XTPRegisterFramePainterOps(const XTP_FRAME_PAINTER_OPS* pOps);
void XTPRegisterRibbonPainterOps(const XTP_RIBBON_PAINTER_OPS* pOps);
const XTP_FRAME_PAINTER_OPS* XTPFramePainterOps();
const XTP_RIBBON_PAINTER_OPS* XTPRibbonPainterOps();
