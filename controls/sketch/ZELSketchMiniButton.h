// CZELSketchMiniButton: the 16 x 15 owner-drawn picture button of the text
// editor's toolbar. It lights up while the mouse is over it and can be held
// latched by its owner (the active alignment). User-interface thread only.
#pragma once

#include <windows.h>

#include "controls/sketch/ZELGdiPlusBitmap.h"
#include "mfc/Win.h"

inline constexpr int SKETCH_MINI_BUTTON_WIDTH = 16;
inline constexpr int SKETCH_MINI_BUTTON_HEIGHT = 15;

class CZELSketchMiniButton : public CButton {
 public:
  CZELSketchMiniButton() = default;
  ~CZELSketchMiniButton() override = default;

  // A visible owner-drawn child without caption showing pImage (not owned,
  // may be null); FALSE when the window cannot be made.
  BOOL Create(CWnd* pParentWnd, const RECT& rect, CGdiPlusBitmap* pImage, UINT nID);

  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

  // Set and cleared by the owner, who repaints the button itself.
  bool m_bLatched = false;
  // The mouse is over the button.
  bool m_bHot = false;
  CGdiPlusBitmap* m_pImage = nullptr;

 protected:
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()
};
