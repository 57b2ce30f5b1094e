// CZELSketchCtrl: the Sketch control "ZEL.Sketch.1", a vector drawing editor
// of a toolbar row, a column of side panes and a canvas with a sheet of
// paper. This class holds the control's state with its defaults, the tool
// switch and the overrides of the control base; the drawing lives in its
// layers (ZELSketchLayer.h). It fires only the common events.
// User-interface thread only.
#pragma once

#include <windows.h>

#include "controls/sketch/ZELGdiPlusBitmap.h"
#include "controls/sketch/ZELSketchAccessor.h"
#include "controls/sketch/ZELSketchEditBox.h"
#include "controls/sketch/ZELSketchIds.h"
#include "controls/sketch/ZELSketchLayers.h"
#include "controls/sketch/ZELSketchPane.h"
#include "controls/sketch/ZELSketchPicker.h"
#include "controls/sketch/ZELSketchPickers.h"
#include "controls/sketch/ZELSketchRectTracker.h"
#include "controls/sketch/ZELSketchSelectedObjects.h"
#include "controls/sketch/ZELSketchUndo.h"
#include "core/graphics/ZELFont.h"
#include "server/ZELControl.h"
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

class CZELSketchCtrl : public CZELOleBase, public IZELSketchAccessor, public IZELSketchEditBoxHost {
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

  // Drawing a shape. StartShape adds an empty shape, makes it current and
  // records it (AddAction), remembering that action as the step that
  // started the shape; AddPointToCurrentShape adds a copy of the point to
  // the points layer and to the current shape, recorded with AddAction or
  // (bAppend) AppendAction. NULL when there is no current shape.
  CZELSketchShape* StartShape();
  CZELSketchPoint* AddPointToCurrentShape(const CZELSketchPoint& point, BOOL bAppend);
  // Ends the current shape. One that got a single point goes: when the top
  // undo step is the one that started it, its objects are deleted and the
  // step dropped; otherwise (a shape continued from the drawing) shape and
  // point are taken out with a recorded removal, so no other step is lost.
  void FinishShape();

  // One step of the undo history reversed or re-applied; FALSE when there
  // was none. The plain actions are the control's to reverse (ReverseAction)
  // and re-apply (ReapplyAction): objects are found by identity, and an
  // action whose object is not where it left it changes nothing.
  BOOL UndoStep();
  BOOL RedoStep();
  void ReverseAction(CZELSketchAction* pAction);
  void ReapplyAction(CZELSketchAction* pAction);

  // Into the library in ordinal name order; the new index, -1 for NULL or
  // a definition held already. Not recorded.
  int AddPredrawnDefinition(CZELSketchPredrawnObject* pObject);

  // Editing of the drawing for the user's commands; each records what it
  // changes and silently does nothing when its preconditions do not hold.
  // Removed objects are not deleted: the history's removals hold them.
  // Shapes with their points, labels, icons, text boxes, predrawn objects.
  void DeleteSelectedObjects();
  // Points and segments (Edit Points): the gaps they leave, closed shapes
  // opened, split shapes, then isolated points and empty shapes removed.
  void DeleteSelectedPoints();
  // The points from nPosition on into a new shape (1 < nPosition < count).
  CZELSketchShape* SplitShape(CZELSketchShape* pShape, int nPosition);
  // The selection deleted (points with Edit Points, else objects) and
  // emptied as one undo step (Cut, Delete).
  void DeleteSelectionAsOneStep(BOOL bWithJoinedShapes);
  // What the eraser points at; the selection is emptied.
  void EraseSelection();
  // The selection's change callback: a change closes the open undo group.
  static void OnSelectionChanged(void* pHistory);
  // 0 left, 1 right, 2 top, 3 bottom edges; one undo step.
  void AlignSelectedObjects(int nMode);
  // A library definition from the selection, named in the properties dialog.
  void CreatePredrawnObject();
  // The one selected predrawn object into separate objects; one undo step.
  void ConvertPredrawnObjectToLines();

  // Line attributes of the selection: tool 0 over the selected shapes'
  // points, tool 1 over the selected segments; -1 for no common value.
  float GetSelectionLineWidth();
  int GetSelectionLineStyle();
  int GetSelectionLineType();
  int GetSelectionLineArrow();
  // One undo step each; a call that changes nothing leaves none.
  void SetSelectionLineWidth(float fWidth);
  void SetSelectionLineStyle(int nStyle);
  void SetSelectionLineType(int nType);
  void SetSelectionLineArrow(int nArrow);
  // The toolbar's line and arrow buttons.
  void SelectLineType(int nType);
  void SelectLineArrow(int nArrow);
  // "Insert Points": the first press halves the selected straight segment,
  // each further one spreads the inserted points evenly and adds one.
  void InsertPoints();
  // The pickers and line buttons after the tool or the selection changed.
  void UpdateLineControls();

  // The methods.
  void Copy();
  void Cut();
  void Paste();
  void Undo();
  void Redo();
  void SelectAll();
  // Page units land on device units; the rectangle text is not read.
  void Draw(long hDC, LPCTSTR lpszRect);
  // A 24-bit BMP of the page frame at nPrinterDPI; nothing for a
  // resolution of 0 or less or one whose bitmap would exceed 16384 pixels a
  // side.
  void MakeBitmap(LPCTSTR lpszFileName, long nPrinterDPI);
  void MakeMetaFile(LPCTSTR lpszFileName, long nPDF);

  // Page units and client pixels (client x = page x * zoom - horizontal
  // scroll position + divider + 5, y likewise - vertical position + 29).
  // Snapping applies only when asked for and the grid is on; integer
  // results truncate towards zero unless rounding up is asked for.
  void ClientToPage(POINT pt, float& x, float& y, BOOL bSnap);
  void ClientRectToPage(const RECT& rc, CZELSketchRect& rcPage);
  void PageToClient(POINT& pt, float x, float y, BOOL bRoundUp);
  void PageRectToClient(const CZELSketchRect& rcPage, RECT& rc);

  // Invalidation of the areas the editing changes; each erases.
  void InvalidatePanes();
  void InvalidateCanvas();
  void InvalidateObject(CZELSketchObject* pObject);
  void InvalidateObjects(CZELSketchObject* pA, CZELSketchObject* pB);
  void InvalidateSelection(const CZELSketchSelectedObjects& selection, BOOL bWithOwners,
                           BOOL bWithJoinedShapes);
  void InvalidateToolbarButton(int nButton);
  void InvalidateGuides();

  // The toolbar item under pt among first..last, -1 for none or a separator.
  int ToolbarButtonFromPoint(POINT pt, int nFirst, int nLast) const;
  // The pane whose header band (offset + 26 to + 58) holds pt.y, among
  // first..last of the header offsets given, -1 for none.
  static int PaneHeaderFromPoint(const int* pOffsets, POINT pt, int nFirst, int nLast);
  RECT GetPanesRect();
  // The page's white paper on screen within the canvas, limited while a
  // tracker handle is held by the side the handle does not move.
  void GetCanvasRect(RECT& rc) override;
  void LayoutCanvasScrollBars();

  // The side panes (ZELSketchCtrlPanes.cpp). Panes lists the panes after
  // the tool pane; Labels and Icons fill a label or icon pane found by its
  // title, without repainting or marking the control modified.
  BSTR GetPanes();
  void SetPanes(LPCTSTR lpszNewValue);
  BSTR GetLabels(LPCTSTR lpszIndex);
  void SetLabels(LPCTSTR lpszIndex, LPCTSTR lpszNewValue);
  BSTR GetIcons(LPCTSTR lpszIndex);
  void SetIcons(LPCTSTR lpszIndex, LPCTSTR lpszNewValue);
  // The predrawn library as one Base64 record per definition; a put
  // replaces it (in name order), chooses the first for placing and marks
  // the control modified.
  BSTR GetPredrawnObjects();
  void SetPredrawnObjects(LPCTSTR lpszNewValue);
  // Pane i's body inside the panes rectangle, where its hit test works.
  RECT GetPaneBodyRect(int nPane, const RECT& rcPanes);
  // An entry of the open pane, in client pixels.
  RECT GetPaneItemRect(int nItem);
  // The header offsets: those above the open pane stack from the top, the
  // rest end at the bottom of the column.
  void LayoutPanes();
  // The open pane's scroll bar, shown only when its rows do not fit.
  void LayoutPaneScrollBar();
  // A pane's header bar at its offset in the column, and its body when the
  // layout gives it room.
  BOOL DrawPane(Gdiplus::Graphics* pGraphics, const RECT& rcPanes, int nPane);

  // The rectangles the invalidation routines invalidate.
  RECT GetPanesInvalidRect();
  RECT GetCanvasInvalidRect();
  // Empty for NULL.
  RECT GetObjectsInvalidRect(CZELSketchObject* pA, CZELSketchObject* pB);
  RECT GetSelectionInvalidRect(const CZELSketchSelectedObjects& selection, BOOL bWithOwners,
                               BOOL bWithJoinedShapes);

  // Painting (the control base gives a memory DC filled with the form's
  // background). Each area is painted only where the invalid rectangle
  // reaches it; the first GDI+ failure ends that area and the later ones.
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
  void DrawSunkenFrame(Gdiplus::Graphics* pGraphics, RECT& rect);
  BOOL DrawToolbar(Gdiplus::Graphics* pGraphics, const RECT& rcStrip, const RECT& rcInvalid);
  BOOL DrawPanes(Gdiplus::Graphics* pGraphics, const RECT& rcPanes);
  BOOL DrawCanvas(Gdiplus::Graphics* pGraphics);
  // Screen order, with the clip exclusions and (unless bExport) overlays.
  BOOL DrawObjects(Gdiplus::Graphics* pGraphics, BOOL bExport);
  // Painter's order without clipping or overlays, for conversion to PDF.
  BOOL DrawObjectsForExport(Gdiplus::Graphics* pGraphics);
  void DrawPointMarker(HDC hDC, const CZELSketchPoint* pPoint);
  // An EMF+ dual metafile of the drawing, page (7, 7) at its origin.
  BOOL RecordMetafile(LPCWSTR pszFileName, BOOL bExportOrder);

  // The faded copy of a toolbar button's image, made on first use.
  void MakeDisabledImage(int nButton);
  // Black with the alpha of a disabled image's pixel: light pixels fade
  // out, dark ones stay.
  static BYTE DisabledAlpha(BYTE nAlpha, BYTE nLightness);

  // The nine images and the toolbar's from hModule; FALSE at the first that
  // does not load.
  BOOL LoadImages(HMODULE hModule);
  void FreeImages();

  // The divider from the library's profile, never below 150.
  static int ReadDividerDefault();
  // The window's children (WM_CREATE): tooltip, pickers, scroll bars;
  // FALSE when a picker cannot be made.
  BOOL CreateChildren();

  // The hover state for a point in screen coordinates (WM_NCHITTEST and the
  // handlers that refresh it).
  void UpdateHover(POINT ptScreen);
  // Whether a client point lies on the paper for the hover test, at the
  // scroll positions given.
  BOOL IsOnPage(POINT pt, int nScrollX, int nScrollY);
  // The hover searches: the topmost label, text box, icon or predrawn
  // object at a page point, and the shape hit with the smallest bounds.
  CZELSketchObject* HitAnnotation(float x, float y);
  CZELSketchShape* HitSmallestShape(float x, float y);
  // What the Eraser at a page point takes: the hot object, else the
  // segment's two points, made the selection.
  void TargetEraser(float x, float y);

  // The context menus (ZELSketchContextMenu.cpp). The paper's menu for
  // the open pane, the tool and the selection, and its command carried out.
  void BuildPaperMenu(CMenu& menu);
  void RunPaperMenuCommand(UINT nCommand);
  // The open pane's item menu for its hot item; FALSE when it has none.
  BOOL BuildPaneItemMenu(CMenu& menu);

  // The view (ZELSketchView.cpp). The text editor's pending edit is
  // committed; the zoom list shows the entry of the current zoom, or none.
  void CommitEditor();
  void ShowZoomInList();
  // One of the canvas and pane scroll bars by a request: line and page
  // steps; nothing for a code not handled.
  void ScrollBy(CScrollBar& bar, UINT nSBCode, int nLine, int nPage);
  // The selection moved (Ctrl: resized) by one arrow key (ZELSketchKeys.cpp).
  void ArrowKey(UINT nChar, BOOL bShift, BOOL bCtrl);
  // Shift and Ctrl bending the segment being drawn (Draw Line, Draw Shape).
  void CurveModifier(UINT nChar, BOOL bDown);
  // The hover state and the cursor for where the pointer is now.
  void RefreshHoverAndCursor();
  // nSteps > 0 zooms out by 0.2 each (refused at 0.6 or less), < 0 in;
  // FALSE when refused.
  BOOL StepZoom(int nSteps);
  // The zoom of the zoom list's entry, keeping the canvas centre in place.
  void ApplyZoomEntry();
  // The text editor's edit window that lParam names, NULL for anything
  // else; the commit of its text into the text box nIndex (-1 new).
  CWnd* EditorEditFromParam(LPARAM lParam);
  void CommitTextFrom(CWnd* pEdit, int nIndex);
  // The text editor kept inside the canvas after a resize.
  void KeepEditorInCanvas();
  // The text box the open editor is editing, which is not painted; NULL
  // for none.
  CZELSketchTextBox* GetEditedTextBox();

  // Data (dispid 1): the whole drawing as Base64 text of its binary stream.
  // A get first ends a Draw Shape shape (one with a single point goes); a
  // put replaces the drawing, page size included, and records nothing.
  BSTR GetData();
  void SetData(LPCTSTR lpszData);
  // Empties the six layers (the predrawn definitions stay), the selection
  // and the history; zoom, page, cursor attributes and the editor's fonts
  // return to their defaults.
  void ResetDrawing();
  // The page list shows entry nIndex (none for a value other than 0 and 1)
  // and the page follows: full for 1, half for anything else.
  void SetPageSize(int nIndex);

  // IZELSketchAccessor.
  int GetCurrentTool() override { return m_nTool; }
  CScrollBar* GetPaneScrollBar() override { return &m_sbPanes; }
  int GetHotPaneItem() override { return m_nHotPaneItem; }
  void SetHotPaneItem(int nItem) override { m_nHotPaneItem = nItem; }
  RECT GetClientRect() override;
  void InvalidateArea(int nLeft, int nTop, int nRight, int nBottom) override;
  void ActivateControl() override;
  CZELSketchLabel* GetPlacementLabel() override { return &m_labelPlacement; }
  CZELSketchIcon* GetPlacementIcon() override { return &m_iconPlacement; }
  int GetSelectedPredrawn() override { return m_nSelectedPredrawn; }
  void SetSelectedPredrawn(int nIndex) override { m_nSelectedPredrawn = nIndex; }
  // The properties dialog for a library entry that may be modified; on OK
  // the entry takes the values and its place in name order.
  void EditPredrawnDefinition(int nIndex) override;
  HWND GetControlWindow() override { return GetSafeHwnd(); }

  // The built-in toolbar table a new control starts with.
  static const TOOLBAR_BUTTON s_aToolbarDefaults[SKETCH_TOOLBAR_BUTTONS];

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg LRESULT OnCommitText(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  // The tooltip's request for a tool's text, from the tooltip itself.
  afx_msg void OnReflectedNotify(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  afx_msg void OnZoomChange();
  afx_msg void OnLineWidthChange();
  afx_msg void OnLineStyleChange();
  afx_msg void OnPageSizeChange();
  // The pointer (ZELSketchMouse.cpp); the drawing tools' part is in
  // ZELSketchDrawTools.cpp.
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  // Losing the mouse to another window ends the drag and frees the cursor.
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  afx_msg void OnCancelMode();
  DECLARE_MESSAGE_MAP()

  // The pointer's steps.
  void PressOnPage(UINT nFlags, POINT point);
  void SelectionPress(UINT nFlags, POINT point);
  // Steps 2 and 3 of a selection press: the hot object selected (toggled
  // with Ctrl), or a press beside the selection clearing it.
  void SelectHotObject(BOOL bCtrl);
  void StartTrackerDrag(POINT point);
  void TrackerStep(POINT point);
  void RubberBandStep(POINT point);
  void EraserStep(POINT point);
  void PlacementStep(POINT point);
  void ToolbarCommand(int nButton);
  void SlideToPane(int nPane);
  // The rectangle moved left and up into the canvas (client pixels).
  void KeepInCanvas(RECT& rc);
  // A drag the mouse was taken from ends as far as it got.
  void AbandonDrag();
  // ClipCursor to rcScreen, with the capture; FreeCursor lifts the clip
  // (when this control set it) and lets the capture go.
  void ClipAndCapture(const RECT& rcScreen);
  void FreeCursor();
  void ReleaseOwnCapture();
  bool m_bCursorClipped = false;
  bool m_bReleasingCapture = false;

  // The drawing tools (3 to 6): a press on the paper, the release that may
  // complete a pressed and dragged object, and the hover feedback.
  void DrawToolPress();
  // The first press of Draw Line, Draw Rectangle and Draw Oval: a shape of
  // one point in an open group, completed by a later press or release.
  void StartDrawnObject();
  void DrawLinePress();
  void DrawShapePress();
  void DrawBoxPress(BOOL bOval);
  void DrawToolRelease(UINT nFlags, POINT point);
  void DrawToolHover(POINT point);
  // The invalidation of the drawing feedback around m_ptCursor.
  void InvalidateDrawFeedback();
  void UpdateGuides();
  BOOL CurrentShapeHasEndAtCursor();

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
  // 0 half page, 1 full page, -1 (no entry chosen: a half page) after
  // Data named another; the page list mirrors it.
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
  // Each toolbar record's picture and its faded copy.
  CGdiPlusBitmapResource m_aToolbarImages[SKETCH_TOOLBAR_BUTTONS];
  CGdiPlusBitmap m_aToolbarDisabled[SKETCH_TOOLBAR_BUTTONS];

  CGdiPlusBitmapResource m_imgHalfPage;
  CGdiPlusBitmapResource m_imgFullPage;
  CGdiPlusBitmapResource m_imgRectangleTool;
  CGdiPlusBitmapResource m_imgOvalTool;
  CGdiPlusBitmapResource m_imgEraserTool;
  // The text editor's glyphs: font, left, centre, right.
  CGdiPlusBitmapResource m_aEditBoxImages[4];

  // System cursors; the tracker's by m_nTrackerHandle.
  HCURSOR m_hCursorArrow = nullptr;
  HCURSOR m_hCursorDivider = nullptr;
  HCURSOR m_hCursorHand = nullptr;
  HCURSOR m_aTrackerCursors[9] = {};
  // The library's own, over the paper with the Eraser and Text Box tools.
  HCURSOR m_hCursorEraser = nullptr;
  HCURSOR m_hCursorText = nullptr;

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
  // The in-place text editor.
  CZELSketchEditBox m_editBox;

  // The document.
  CZELSketchLayers m_layers;
  CZELSketchLayer<CZELSketchPredrawnObject> m_predrawnLibrary;  // in name order
  CZELSketchSelectedObjects m_selection;
  CZELSketchSelectedObjects m_rubberBandObjects;
  CZELSketchRectTracker m_tracker;
  CZELSketchPoint m_ptCursor;
  CZELSketchPoint m_ptDragOffsetTopLeft;
  CZELSketchPoint m_ptDragOffsetBottomRight;
  CZELSketchPoint m_ptGuide{-1.0f, -1.0f};
  CZELSketchLabel m_labelPlacement;
  CZELSketchIcon m_iconPlacement;
  CArray<int, int> m_aInsertedPoints;
  CZELSketchUndoHistory m_undo;
  // The action that started the current shape (compared, never followed,
  // unless the history still holds it).
  const CZELSketchAction* m_pShapeStartAction = nullptr;

  // The toolbar's pickers; without their windows they keep their state.
  CZELSketchPicker<CComboBox> m_cbZoom{2};
  CZELSketchPicker<CZELSketchWidthComboBox> m_cbLineWidth{2};
  CZELSketchPicker<CZELSketchStyleComboBox> m_cbLineStyle{0};
  CZELSketchPicker<CComboBox> m_cbPageSize{0};
  // The side panes; the tool pane, made with the control, stays first.
  CZELSketchPanes m_panes;

 private:
  int ScrollX() const;
  int ScrollY() const;
  // The part of rcPage grown by 30 page units, in client pixels.
  RECT GrownClientRect(const CZELSketchRect& rcPage);
  // While Draw Shape is current: an open shape the cursor can continue at
  // either end, or the current one it can close, draws highlighted.
  void MarkContinuable(CZELSketchShape* pShape, int nIndex);
  // Takes a one-point shape away (FinishShape).
  void DropOnePointShape(CZELSketchShape* pShape);
  // Out of the selection and no longer hot, before it leaves the drawing.
  void Forget(CZELSketchObject* pObject);
  // Takes p out of the points layer and its shape s, recorded.
  void RemoveShapePointRecorded(CZELSketchShape* pShape, CZELSketchPoint* pPoint);
  // Rotates a closed shape to start at pStart and opens it, recorded.
  void OpenClosedShapeAt(CZELSketchShape* pShape, CZELSketchPoint* pStart);
  // The second pass of DeleteSelectedPoints.
  void RemoveIsolatedPoints();
  void SetLineTypeRecorded(CZELSketchPoint* pPoint, int nType);
  // Calls apply(point) for each point the line setters change.
  template <class Apply>
  void ForEachSelectedLinePoint(Apply apply);
  // The paste's top-left is free of shapes, icons and labels.
  bool IsFreePlace(float x, float y);
  // The toolbar buttons of a line type (1-3) and an arrow (1-2).
  static int LineTypeButton(int nType);
  static int LineArrowButton(int nArrow);
  // Tracks a context menu at a screen point, m_bMenuShown set meanwhile.
  UINT TrackContextMenu(CMenu& menu, CPoint ptScreen);
  // A menu dismissed: the click that closed it does not reach the drawing.
  void DropDismissingClick();
  // The previews of the owner-drawn menu items of a predrawn-object and an
  // icon pane.
  void DrawPredrawnMenuItem(HDC hDC, const RECT& rcItem, int nItem);
  void DrawIconMenuItem(HDC hDC, const RECT& rcItem, CZELSketchPane* pPane, int nItem);
  void DrawMenuItemText(HDC hDC, const RECT& rcItem, const CString& strText);
  // The tool pane's entries over the toolbar's and the tools' images.
  void CreateToolPane();
};
