// CZELSketchPanePredrawnObject: a predrawn-object pane, showing the
// control's library of predrawn definitions with a small preview of each;
// choosing one places it, an entry's own menu deletes or edits it. It holds
// no definitions of its own.
#pragma once

#include "controls/sketch/ZELSketchLayer.h"
#include "controls/sketch/ZELSketchPane.h"
#include "controls/sketch/ZELSketchPredrawnObject.h"

// Commands of a definition's own menu.
inline constexpr UINT ID_PREDRAWN_DELETE = 100;
inline constexpr UINT ID_PREDRAWN_PROPERTIES = 200;

// How a preview fits bounds in page units into a square cell keeping
// their proportions (16 x 16 in the pane, 20 x 20 in the context menu):
// the scale and the offsets, nBase on the side the preview fills and
// centred across nSpan pixels on the other. A side without extent (one
// straight line, an empty text box) does not limit the scale; FALSE (no
// preview) when neither side has one or a number is not usable.
struct SKETCH_PREVIEW_FIT {
  float fScale = 0.0f;
  int nOffsetX = -1;
  int nOffsetY = -1;
};
BOOL SketchFitPreview(const Gdiplus::RectF& rcBounds, SKETCH_PREVIEW_FIT& fit, float fCell = 16.0f,
                      int nSpan = 16, int nBaseX = -1, int nBaseY = -1);

class CZELSketchPanePredrawnObject : public CZELSketchPane {
 public:
  CZELSketchPanePredrawnObject(LPCWSTR lpszTitle, IZELSketchAccessor* pAccessor,
                               CZELSketchLayer<CZELSketchPredrawnObject>* pLibrary);

  int GetKind() override { return PANE_PREDRAWN; }
  // The names, or a grey hint for an empty library, then the previews.
  BOOL Draw(Gdiplus::Graphics* pGraphics, RECT rcBody) override;
  RECT GetItemRect(const RECT& rcOrigin, int nItem) override;
  int HitTest(const RECT& rcOrigin, POINT pt) override;
  int GetItemCount() override;
  int GetContentHeight() override { return 3 + SKETCH_PANE_ROW_STEP * GetItemCount(); }
  int GetItemTool(int) override;
  BOOL IsValidItem(int nItem) override { return nItem >= 0 && nItem < GetItemCount(); }
  // Chooses the definition for placing too.
  void SelectItem(int nItem) override;
  CString GetItemText(int nItem) override;
  // Owner-drawn items 100 + i whose data is the definition's name (valid
  // while the definition keeps it).
  void AppendItemsToMenu(CMenu* pMenu) override;
  BOOL OnMenuCommand(UINT nCommand) override;
  // "Delete" and "Properties" as the definition allows them; the popup is
  // made for a CMenu that holds none yet.
  void AppendItemMenu(CMenu* pMenu, int nItem) override;
  // Delete asks first; either answer counts as handled.
  BOOL OnItemMenuCommand(UINT nCommand, int nItem) override;
  BOOL HasItemMenu() override { return TRUE; }
  BOOL WantsPress() override { return FALSE; }
  void OnPress(UINT, int, int) override {}
  // Edits the selected definition (the press before it selected it).
  BOOL OnDoubleClick(UINT nFlags, int x, int y) override;

  CZELSketchLayer<CZELSketchPredrawnObject>* m_pLibrary;  // not owned

 private:
  CZELSketchPredrawnObject* GetDefinition(int nItem);
  void DeleteDefinition(CZELSketchPredrawnObject* pDefinition);
};
