// The base of the frame themes: what a themed window frame measures and
// paints for the frame hook, and for a ribbon bar that draws the caption
// itself. Every command-bar paint manager owns one.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/base/XTPPaintManagerColor.h"

class CXTPCommandBarsFrameHook;
class CXTPPaintManager;

class CXTPFramePaintManager {
 public:
  explicit CXTPFramePaintManager(CXTPPaintManager* pPaintManager);
  virtual ~CXTPFramePaintManager();
  CXTPFramePaintManager(const CXTPFramePaintManager&) = delete;
  CXTPFramePaintManager& operator=(const CXTPFramePaintManager&) = delete;

  // --- Virtual operations, in slot order --------------------------------------
  // Between the borders, from the bottom of the top border to the top of the
  // client area, in window coordinates.
  virtual CRect GetCaptionRect(CXTPCommandBarsFrameHook* pFrameHook);
  // Every side the width AdjustWindowRectEx adds on the left for the site.
  virtual CRect CalcFrameBorder(CXTPCommandBarsFrameHook* pFrameHook);
  virtual void OnCaptionButtonsArranged(CXTPCommandBarsFrameHook* /*pFrameHook*/) {}
  // The window region for a window of cx x cy (null: none).
  virtual HRGN CalcFrameRegion(CXTPCommandBarsFrameHook* pFrameHook, int cx, int cy) = 0;
  virtual void DrawFrame(CDC* pDC, CXTPCommandBarsFrameHook* pFrameHook) = 0;
  // Each moves the caption rectangle's edge past what it drew.
  virtual void DrawFrameIcon(CDC* pDC, CXTPCommandBarsFrameHook* pFrameHook, CRect& rcCaption);
  virtual void DrawCaptionButtons(CDC* pDC, CXTPCommandBarsFrameHook* pFrameHook,
                                  CRect& rcCaption);
  virtual void DrawCaptionButton(CDC* pDC, CRect rc, int nId, BOOL bSelected, BOOL bPressed,
                                 BOOL bActive) = 0;
  virtual CSize GetCaptionButtonSize(UINT nId);
  virtual CRect GetCaptionButtonMargins();
  virtual int GetCaptionHeight() const { return m_nFrameCaptionHeight; }
  virtual void RefreshMetrics() = 0;
  virtual void DrawCaptionText(CDC* pDC, CRect rcCaptionText, HWND hSite, BOOL bActive);
  virtual void FillFrame(CDC* pDC, CRect rc, BOOL bActive);

  // --- Icons --------------------------------------------------------------------
  // What the frame shows for the window: none for a tool window or one
  // without a system menu; else its own, its class', the drag icon, and
  // last the system's logo.
  HICON GetFrameSmallIcon(HWND hWnd);
  static HICON GetFrameLargeIcon(HWND hWnd);
  // 0, 0 when the icon cannot be asked.
  static CSize GetIconSize(HICON hIcon);

  CXTPPaintManager* GetPaintManager() const { return m_pPaintManager; }
  // How many frame painters are alive (tests of ownership).
  static int GetAliveCount() { return s_nAlive; }
  BOOL IsFlatFrame() const { return m_bFlatFrame; }

  BOOL m_bFrameStatusBar = FALSE;  // the status bar joins the bottom frame
  CXTPPaintManagerFont m_fntFrameCaption;
  int m_nFrameCaptionHeight;
  CXTPPaintManager* m_pPaintManager;  // not owned
  BOOL m_bFlatFrame = FALSE;
  HICON m_hIconFrame = nullptr;       // not owned
  CSize m_szIcon = CSize(0, 0);       // 0, 0: the icon's own size
  CRect m_rcIconMargin = CRect(0, 0, 0, 0);  // left and right gaps of the icon
  COLORREF m_clrFrameCaptionActive = 0;
  COLORREF m_clrFrameCaptionInactive = 0;
  COLORREF m_clrFrameCaptionTextActive = 0;
  COLORREF m_clrFrameCaptionTextInactive = 0;
  COLORREF m_clrFrameCaptionTextActiveTitle = 0;
  BOOL m_bCaptionCenterAligned = FALSE;

 private:
  static int s_nAlive;
};
