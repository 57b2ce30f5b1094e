// CZELSketchCtrl: the Sketch control "ZEL.Sketch.1", a vector drawing editor
// of a toolbar row, a column of side panes and a canvas with a sheet of
// paper. This class holds the control's state with its defaults, the tool
// switch and the overrides of the control base; the drawing lives in its
// layers (ZELSketchLayer.h). It fires only the common events.
// User-interface thread only.
#pragma once

#include <windows.h>

#include "controls/sketch/ZELSketchAccessor.h"
#include "controls/sketch/ZELSketchIds.h"
#include "controls/sketch/ZELSketchLayer.h"
#include "controls/sketch/ZELSketchRectTracker.h"
#include "controls/sketch/ZELSketchSelectedObjects.h"
#include "controls/sketch/ZELSketchShape.h"
#include "core/graphics/ZELFont.h"
#include "core/oledll/ZELControl.h"
#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/ToolTip.h"

// The values of m_nTool.
enum SKETCH_TOOL {
  TOOL_SELECT = 0,
  TOOL_EDIT_POINTS = 1,
  TOOL_ERASER = 2,
  TOOL_DRAW_LINE = 3,
  TOOL_DRAW_SHAPE = 4,
  TOOL_DRAW_RECTANGLE = 5,
  TOOL_DRAW_OVAL = 6,
  TOOL_TEXT_BOX = 7,
  TOOL_PLACE_LABEL = 8,
  TOOL_PLACE_PREDRAWN = 9,
  TOOL_PLACE_ICON = 10,
};

// The values of m_nDragState: the mouse operation under way.
enum SKETCH_DRAG {
  DRAG_NONE = 0,
  DRAG_DIVIDER = 1,
  DRAG_BUTTON = 2,
  DRAG_PANE_HEADER = 3,
  DRAG_TRACKER = 4,
  DRAG_RUBBER_BAND = 5,
  DRAG_ERASER = 6,
  DRAG_TEXT_BOX = 7,
  DRAG_SHAPE_START = 8,
};

// The values of m_nHoverArea.
enum SKETCH_HOVER {
  HOVER_NONE = 0,
  HOVER_TOOLBAR = 1,
  HOVER_PANES = 2,
  HOVER_PAGE = 3,
  HOVER_CANVAS = 4,
  HOVER_DIVIDER = 5,
};

// One record of the toolbar row; the images are loaded with the window.
struct TOOLBAR_BUTTON {
  int x;
  int width;     // 23 for a button, 6 for a separator
  int state;     // 0 normal, 1 pressed, 2 checked, 3 checked and pressed, 4 disabled, 5 separator
  int nImageId;  // PNG resource, 0 for none
  LPCWSTR lpszTooltip;
  bool bEnabled;  // false: drawn as a silhouette, clicks do nothing
};

inline constexpr int SKETCH_TOOLBAR_BUTTONS = 20;
inline constexpr int SKETCH_TOOLBAR_TOP = 2;
inline constexpr int SKETCH_TOOLBAR_BOTTOM = 24;

// The layers of the drawing, constructed in drawing order (points first, so
// they are destroyed last).
struct CZELSketchLayers {
  CZELSketchLayer<CZELSketchPoint> points;
  CZELSketchLayer<CZELSketchShape> shapes;
};

class CZELSketchCtrl : public CZELOleBase, public IZELSketchAccessor {
  DECLARE_ZEL_CONTROL(CZELSketchCtrl)
 protected:
#include "controls/sketch/ZELSketchMembers.h"
#include "mfc/ole/MembersFire.h"

 public:
  CZELSketchCtrl();
  ~CZELSketchCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_SKETCH; }
  void DoPropExchange(CPropExchange* pPX) override;
  void OnMouseEnter() override;
  void OnMouseExit() override;

  // The only way the tool changes: leaves the old tool, enters the new one.
  void SetTool(int nTool);
  // The shape being drawn, NULL when m_nCurrentShape names none.
  CZELSketchShape* GetCurrentShape();

  // IZELSketchAccessor.
  int GetCurrentTool() override { return m_nTool; }
  CScrollBar* GetPaneScrollBar() override { return &m_sbPanes; }
  int GetHotPaneItem() override { return m_nHotPaneItem; }
  void SetHotPaneItem(int nItem) override { m_nHotPaneItem = nItem; }
  RECT GetClientRect() override;
  void InvalidateArea(int nLeft, int nTop, int nRight, int nBottom) override;
  void ActivateControl() override;
  int GetSelectedPredrawn() override { return m_nSelectedPredrawn; }
  void SetSelectedPredrawn(int nIndex) override { m_nSelectedPredrawn = nIndex; }
  HWND GetControlWindow() override { return GetSafeHwnd(); }

  // The built-in toolbar table a new control starts with.
  static const TOOLBAR_BUTTON s_aToolbarDefaults[SKETCH_TOOLBAR_BUTTONS];

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Sets a toolbar button's state and invalidates it.
  void SetButtonState(int nButton, int nState);
  void InvalidateButton(int nButton);
  void InvalidateControl();

  // State; the tests reach it through CZELSketchCtrlTestAccess.
  friend struct CZELSketchCtrlTestAccess;

  // View geometry, page units unless client pixels are said.
  int m_nDividerPos = 150;
  int m_nDividerDragOffset = 0;
  int m_nGridSize = 8;
  bool m_bSnapToGrid = true;
  float m_fZoom = 1.0f;
  float m_fPageWidth = 583.0f;
  float m_fPageHeight = 343.0f;
  float m_fGridRight = 575.0f;
  float m_fGridBottom = 335.0f;
  SIZE m_sizeScroll = {593, 353};
  // 0 half page, 1 full page; the page list mirrors it.
  int m_nPageSize = 0;

  // Tool and interaction.
  int m_nTool = TOOL_DRAW_SHAPE;
  int m_nPreviousTool = TOOL_DRAW_SHAPE;
  bool m_bSpaceSelect = false;
  bool m_bShiftCurve = false;
  bool m_bMenuShown = false;
  bool m_bTrackingMouse = false;
  int m_nDragState = DRAG_NONE;
  int m_nHoverArea = HOVER_NONE;
  int m_nHotButton = -1;
  int m_nHotPane = -1;
  int m_nHotPaneItem = -1;
  int m_nCurrentPane = 0;
  int m_nCurrentShape = -1;
  int m_nSelectedPredrawn = 0;
  int m_nTrackerHandle = -1;
  int m_nSavedButtonState = 0;
  DWORD m_dwShapeStartTick = 0;
  int m_nLineType = SKETCH_LINE_STRAIGHT;
  int m_nLineArrow = SKETCH_ARROW_NONE;
  POINT m_ptDragAnchor = {0, 0};
  RECT m_rcRubberBand = {0, 0, 0, 0};
  CZELSketchObject* m_pHotObject = nullptr;
  CZELSketchPoint* m_pEraserFrom = nullptr;
  CZELSketchPoint* m_pEraserTo = nullptr;

  TOOLBAR_BUTTON m_aToolbarButtons[SKETCH_TOOLBAR_BUTTONS];

  // Fonts from the icon-title font at height -11.
  CZELFont m_fontToolbar;
  CZELFont m_fontPaneHeader;  // bold
  CZELFont m_fontEditBox;     // 7 points
  CZELFont m_fontEditBoxBold;

  // Child windows, made with the control's window.
  CScrollBar m_sbPanes;
  CScrollBar m_sbVert;
  CScrollBar m_sbHorz;
  CToolTipCtrl m_toolTip;

  // The document.
  CZELSketchLayers m_layers;
  CZELSketchSelectedObjects m_selection;
  CZELSketchSelectedObjects m_rubberBandObjects;
  CZELSketchRectTracker m_tracker;
  CZELSketchPoint m_ptCursor;
  CZELSketchPoint m_ptDragOffsetTopLeft;
  CZELSketchPoint m_ptDragOffsetBottomRight;
  CZELSketchPoint m_ptGuide{-1.0f, -1.0f};
  CArray<int, int> m_aInsertedPoints;
};
