// Draws the status bars of the command bars; every command-bar paint manager
// owns one and the themes replace it with their own.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPPaintManager;
class CXTPStatusBar;
class CXTPStatusBarPane;

class CXTPStatusBarPaintManager {
 public:
  explicit CXTPStatusBarPaintManager(CXTPPaintManager* pPaintManager)
      : m_pPaintManager(pPaintManager) {}
  virtual ~CXTPStatusBarPaintManager() = default;
  CXTPStatusBarPaintManager(const CXTPStatusBarPaintManager&) = delete;
  CXTPStatusBarPaintManager& operator=(const CXTPStatusBarPaintManager&) = delete;

  // --- In slot order ------------------------------------------------------------
  virtual void FillStatusBar(CDC* pDC, CXTPStatusBar* pBar);
  virtual void DrawStatusBarPaneEntry(CDC* pDC, CRect rcItem, CXTPStatusBarPane* pPane);
  virtual void DrawStatusBarButtonFace(CDC* pDC, CRect rcItem, CXTPStatusBarPane* pPane);
  // Without a DC the switches' total width.
  virtual int DrawStatusBarSwitchPane(CDC* pDC, CRect rcItem, CXTPStatusBarPane* pPane);
  virtual void DrawStatusBarPaneBorder(CDC* pDC, CRect rcItem, CXTPStatusBarPane* pPane,
                                       BOOL bGripperPane);
  virtual void DrawStatusBarPaneSeparator(CDC* pDC, CRect rcItem, CXTPStatusBarPane* pPane);
  virtual void DrawStatusBarGripper(CDC* pDC, CRect rcClient);
  virtual COLORREF GetTextColor(CXTPStatusBarPane* pPane);

  // The bar the panes being drawn belong to (their hot pane, upper-case
  // option, markup context and image manager).
  CXTPStatusBar* m_pStatusBar = nullptr;
  CXTPPaintManager* m_pPaintManager;  // the owner, not owned

 protected:
  // The paint manager's status style flag is set and "STATUS" is active.
  BOOL IsThemed() const;
  BOOL DrawThemePart(CDC* pDC, int nPart, const CRect& rc) const;
  // Gives every switch this width; their total.
  static int MeasureSwitches(CXTPStatusBarPane* pPane, int nWidth);
  void DrawSwitchIcon(CDC* pDC, CRect rc, int nIconId, BOOL bDisabled, BOOL bChecked);
  BOOL IsHot(const CXTPStatusBarPane* pPane) const;
  // A diagonal of the size grip k pixels from the bottom-right corner, both
  // ends drawn, in the DC's pen.
  static void DrawGripDiagonal(CDC* pDC, const CRect& rcClient, int k);
};
