// The tests' view of the Sketch control's state (the control befriends it).
#pragma once

#include "controls/sketch/ZELSketchCtrl.h"

// Binds a reference to each listed field of one live control, so a test reads the current value
// and a write changes the control at once. Nothing is copied or owned here, and the view must not
// be used after its control is gone; SketchDrawing therefore drops its view before it releases the
// control. Building one is only a round of reference bindings, so a helper such as SketchOnForm's
// Square can make a short-lived view on the spot. Several views of the same control see each
// other's writes.
struct CZELSketchCtrlTestAccess {
  // The pointer is dereferenced at once, so it must name an existing control. References are bound
  // in the order of their declaration below, not of this list; keep the two in the same order when
  // adding a field.
  explicit CZELSketchCtrlTestAccess(CZELSketchCtrl* p)
      : c(*p),
        m_nTool(p->m_nTool),
        m_nPreviousTool(p->m_nPreviousTool),
        m_bSpaceSelect(p->m_bSpaceSelect),
        m_fZoom(p->m_fZoom),
        m_fPageWidth(p->m_fPageWidth),
        m_fPageHeight(p->m_fPageHeight),
        m_fGridRight(p->m_fGridRight),
        m_fGridBottom(p->m_fGridBottom),
        m_sizeScroll(p->m_sizeScroll),
        m_nPageSize(p->m_nPageSize),
        m_nGridSize(p->m_nGridSize),
        m_bSnapToGrid(p->m_bSnapToGrid),
        m_nDragState(p->m_nDragState),
        m_nHoverArea(p->m_nHoverArea),
        m_nHotButton(p->m_nHotButton),
        m_nHotPane(p->m_nHotPane),
        m_nHotPaneItem(p->m_nHotPaneItem),
        m_nCurrentPane(p->m_nCurrentPane),
        m_nCurrentShape(p->m_nCurrentShape),
        m_nSelectedPredrawn(p->m_nSelectedPredrawn),
        m_nTrackerHandle(p->m_nTrackerHandle),
        m_nLineType(p->m_nLineType),
        m_nLineArrow(p->m_nLineArrow),
        m_ptCursor(p->m_ptCursor),
        m_ptGuide(p->m_ptGuide),
        m_pHotObject(p->m_pHotObject),
        m_pEraserFrom(p->m_pEraserFrom),
        m_pEraserTo(p->m_pEraserTo),
        m_rubberBandObjects(p->m_rubberBandObjects),
        m_cbZoom(p->m_cbZoom),
        m_cbLineWidth(p->m_cbLineWidth),
        m_cbLineStyle(p->m_cbLineStyle),
        m_layers(p->m_layers),
        m_selection(p->m_selection),
        m_fontToolbar(p->m_fontToolbar),
        m_fontPaneHeader(p->m_fontPaneHeader),
        m_fontEditBox(p->m_fontEditBox),
        m_fontEditBoxBold(p->m_fontEditBoxBold),
        m_aToolbarButtons(p->m_aToolbarButtons),
        m_toolTip(p->m_toolTip),
        m_predrawnLibrary(p->m_predrawnLibrary),
        m_labelPlacement(p->m_labelPlacement),
        m_iconPlacement(p->m_iconPlacement),
        m_aInsertedPoints(p->m_aInsertedPoints),
        m_undo(p->m_undo),
        m_nDividerPos(p->m_nDividerPos),
        m_rcRubberBand(p->m_rcRubberBand),
        m_aToolbarImages(p->m_aToolbarImages),
        m_aToolbarDisabled(p->m_aToolbarDisabled),
        m_imgHalfPage(p->m_imgHalfPage),
        m_imgFullPage(p->m_imgFullPage),
        m_aEditBoxImages(p->m_aEditBoxImages),
        m_tracker(p->m_tracker),
        m_panes(p->m_panes),
        m_sbPanes(p->m_sbPanes),
        m_sbVert(p->m_sbVert),
        m_sbHorz(p->m_sbHorz),
        m_cbPageSize(p->m_cbPageSize),
        m_bMenuShown(p->m_bMenuShown),
        m_hCursorArrow(p->m_hCursorArrow),
        m_hCursorDivider(p->m_hCursorDivider),
        m_hCursorHand(p->m_hCursorHand),
        m_hCursorEraser(p->m_hCursorEraser),
        m_hCursorText(p->m_hCursorText),
        m_aTrackerCursors(p->m_aTrackerCursors),
        m_editBox(p->m_editBox) {}
  CZELSketchCtrl& c;
  // A non-const reference binds only to a matching type, so changing a field's type in the
  // control, say from int to long, stops the build here until this side follows.
  int& m_nTool;
  int& m_nPreviousTool;
  bool& m_bSpaceSelect;
  float& m_fZoom;
  float& m_fPageWidth;
  float& m_fPageHeight;
  float& m_fGridRight;
  float& m_fGridBottom;
  SIZE& m_sizeScroll;
  int& m_nPageSize;
  int& m_nGridSize;
  bool& m_bSnapToGrid;
  int& m_nDragState;
  int& m_nHoverArea;
  int& m_nHotButton;
  int& m_nHotPane;
  int& m_nHotPaneItem;
  int& m_nCurrentPane;
  int& m_nCurrentShape;
  int& m_nSelectedPredrawn;
  int& m_nTrackerHandle;
  int& m_nLineType;
  int& m_nLineArrow;
  CZELSketchPoint& m_ptCursor;
  CZELSketchPoint& m_ptGuide;
  // A reference to the pointer itself: assigning makes the control point at another object and
  // leaves the old one untouched.
  CZELSketchObject*& m_pHotObject;
  CZELSketchPoint*& m_pEraserFrom;
  CZELSketchPoint*& m_pEraserTo;
  CZELSketchSelectedObjects& m_rubberBandObjects;
  CZELSketchPicker<CComboBox>& m_cbZoom;
  CZELSketchPicker<CZELSketchWidthComboBox>& m_cbLineWidth;
  CZELSketchPicker<CZELSketchStyleComboBox>& m_cbLineStyle;
  // The fixtures add their shapes and points straight into these layers.
  CZELSketchLayers& m_layers;
  // SketchDrawing empties this in its TearDown, while the control still exists.
  CZELSketchSelectedObjects& m_selection;
  CZELFont& m_fontToolbar;
  CZELFont& m_fontPaneHeader;
  CZELFont& m_fontEditBox;
  CZELFont& m_fontEditBoxBold;
  // A reference to the whole array, not a pointer to its first element, so sizeof and range-for
  // work and a bound that differs from the control's does not compile.
  TOOLBAR_BUTTON (&m_aToolbarButtons)[SKETCH_TOOLBAR_BUTTONS];
  CToolTipCtrl& m_toolTip;
  CZELSketchLayer<CZELSketchPredrawnObject>& m_predrawnLibrary;
  CZELSketchLabel& m_labelPlacement;
  CZELSketchIcon& m_iconPlacement;
  CArray<int, int>& m_aInsertedPoints;
  // SketchDrawing counts steps here by the entries' types: one begins where a type of at least
  // SKETCH_ACTION_AUTO follows a lower one, so low, high, high, low, high makes two.
  CZELSketchUndoHistory& m_undo;
  int& m_nDividerPos;
  RECT& m_rcRubberBand;
  CGdiPlusBitmapResource (&m_aToolbarImages)[SKETCH_TOOLBAR_BUTTONS];
  CGdiPlusBitmap (&m_aToolbarDisabled)[SKETCH_TOOLBAR_BUTTONS];
  CGdiPlusBitmapResource& m_imgHalfPage;
  CGdiPlusBitmapResource& m_imgFullPage;
  // The same array type that MakeSolidImages takes, so it can be passed there directly.
  CGdiPlusBitmapResource (&m_aEditBoxImages)[4];
  CZELSketchRectTracker& m_tracker;
  CZELSketchPanes& m_panes;
  CScrollBar& m_sbPanes;
  CScrollBar& m_sbVert;
  CScrollBar& m_sbHorz;
  CZELSketchPicker<CComboBox>& m_cbPageSize;
  bool& m_bMenuShown;
  // Only the handle is replaced by an assignment; the cursor it named before is not destroyed.
  HCURSOR& m_hCursorArrow;
  HCURSOR& m_hCursorDivider;
  HCURSOR& m_hCursorHand;
  HCURSOR& m_hCursorEraser;
  HCURSOR& m_hCursorText;
  HCURSOR (&m_aTrackerCursors)[9];
  CZELSketchEditBox& m_editBox;
};
