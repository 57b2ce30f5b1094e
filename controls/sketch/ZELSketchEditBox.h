// The Sketch's in-place text editor: CZELSketchEditBox is a small floating
// child window of the control that lies over the text box being edited. It
// holds three multi-line edits (CZELSketchEdit, left, centre and right
// aligned; one in use at a time) and a toolbar tab of four mini buttons
// (font, left, centre, right) on the side where the canvas leaves room. It
// keeps itself inside the canvas, can be resized by its borders, grows with
// its text and hands its result to the control with
// ZEL_WM_SKETCHCOMMITTEXT. User-interface thread only.
#pragma once

#include <windows.h>

#include "controls/sketch/ZELGdiPlusBitmap.h"
#include "controls/sketch/ZELSketchEditBoxGeometry.h"
#include "controls/sketch/ZELSketchMiniButton.h"
#include "mfc/Win.h"

class CZELSketchTextBox;

// What the editor asks of the window it lies on (the Sketch control): the
// canvas, in screen coordinates, and the control's painting, which the
// editor shows around its rounded shape. A parent without it gives its
// client rectangle as the canvas and nothing is painted beneath.
class IZELSketchEditBoxHost {
 public:
  virtual void GetCanvasRect(RECT& rc) = 0;
  virtual void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) = 0;

 protected:
  ~IZELSketchEditBoxHost() = default;
};

class CZELSketchEdit : public CEdit {
 public:
  // The box's edited index, copied at Show.
  int m_nEditedIndex = -1;

 protected:
  // Enter without Shift or Ctrl commits, Escape abandons; the rest types.
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()
};

class CZELSketchEditBox : public CWnd {
 public:
  // The alignments, as the text boxes number them, index the edits.
  enum { ALIGN_LEFT = 0, ALIGN_CENTRE = 1, ALIGN_RIGHT = 2 };
  // The toolbar's buttons in their order.
  enum { BUTTON_FONT = 0, BUTTON_LEFT = 1, BUTTON_CENTRE = 2, BUTTON_RIGHT = 3 };

  CZELSketchEditBox();
  ~CZELSketchEditBox() override;

  // The hidden box, its three edits and its four buttons over the images
  // (font, left, centre, right; not owned); the left edit is current. FALSE
  // when a window cannot be made.
  BOOL Create(CWnd* pParentWnd, CGdiPlusBitmapResource (&aImages)[4]);
  // A copy of pFont (when given) becomes the base font; the base font is
  // then set on the box and the edits.
  void SetFont(CFont* pFont);
  // Opens the editor over rect (control client coordinates) for the text
  // box, or for a new one when pTextBox is NULL, at the zoom given.
  void Show(CZELSketchTextBox* pTextBox, const RECT& rect, float fZoom);
  // When open: hides the box and sends the result to the control.
  void Commit();
  // The toolbar and the current edit for the box's present rectangle.
  void Relayout();
  // Chooses the toolbar side for rect (control client coordinates), sets
  // the margins and places the buttons.
  void PlaceToolbar(const RECT& rect);

  // Paints the box (client coordinates) into pDC.
  void Paint(CDC* pDC);

  // The edit named by a commit message's lParam, compared by address only;
  // NULL when it is none of this box's edits.
  CZELSketchEdit* FindEdit(LPARAM lParam);

  // Shown by Show and not yet hidden by Enter, Escape or Commit (whether or
  // not the control itself is visible).
  bool IsOpen() const;
  int GetEditedIndex() const { return m_nEditedIndex; }
  CZELSketchEdit* GetCurrentEdit() const { return m_pCurrentEdit; }
  CZELSketchEdit& GetEdit(int nAlignment) { return m_aEdits[nAlignment]; }
  CZELSketchMiniButton& GetButton(int nButton) { return m_aButtons[nButton]; }
  int GetToolbarSide() const { return m_nToolbarSide; }
  const RECT& GetMargins() const { return m_rcMargins; }
  float GetZoom() const { return m_fZoom; }
  CFont& GetBaseFont() { return m_fontBase; }
  CFont& GetZoomedFont() { return m_fontZoomed; }

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnPaint();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnMove(int x, int y);
  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  DECLARE_MESSAGE_MAP()

 private:
  // The canvas in the control's client coordinates.
  RECT GetCanvas();
  // The box's window rectangle in the control's client coordinates.
  RECT GetRectInParent();
  RECT GetEditRect();
  void LatchAlignment(int nAlignment);
  void SetFontOnWindows(CFont& font, BOOL bRedraw);
  void MakeZoomedFont();
  void ChooseFont();
  void SelectAlignment(int nAlignment);
  void GrowToText();
  // The control's drawing under the box, over the whole client area.
  void PaintBeneath(CDC* pDC, const RECT& rcClient);

  int m_nEditedIndex = -1;
  HCURSOR m_hCursor = nullptr;
  CZELSketchEdit* m_pCurrentEdit;
  CZELSketchEdit m_aEdits[3];
  CFont m_fontBase;
  CFont m_fontZoomed;
  RECT m_rcMargins = {4, 23, 4, 4};
  CZELSketchMiniButton m_aButtons[4];
  int m_nToolbarSide = SKETCH_EDIT_TOOLBAR_TOP;
  float m_fZoom = 1.0f;
  IZELSketchEditBoxHost* m_pHost = nullptr;
};
