// The Sketch's undo and redo: CZELSketchAction and its family, and the
// history that records them in steps.
//
// A plain action is a record the history hands back to the control, which
// reverses or re-applies it with its layers (CZELSketchCtrl::ReverseAction,
// ReapplyAction); an automatic action (kind 2) reverses and re-applies
// itself. Actions hold the drawing objects they name without owning them,
// except where Discard says so. Window thread only.
#pragma once

#include <windows.h>

#include "controls/sketch/ZELSketchObject.h"
#include "controls/sketch/ZELSketchSelectedObjects.h"
#include "mfc/Core.h"

class CZELSketchPoint;
class CZELSketchTextBox;
class IZELSketchAccessor;

// The values of CZELSketchAction::GetType.
enum SKETCH_ACTION {
  SKETCH_ACTION_EMPTY = 0,
  SKETCH_ACTION_SEPARATOR = 1,
  SKETCH_ACTION_AUTO = 2,
  SKETCH_ACTION_ADD_OBJECT = 3,
  SKETCH_ACTION_ADD_POINT = 4,
  SKETCH_ACTION_INSERT_POINT = 5,
  SKETCH_ACTION_REMOVE_OBJECT = 6,
  SKETCH_ACTION_INSERT_SHAPE_POINT = 7,
  SKETCH_ACTION_REMOVE_SHAPE_POINT = 8,
  SKETCH_ACTION_REMOVE_LAST_SHAPE_POINT = 10,
  SKETCH_ACTION_CHANGE_SHAPE_CLOSED = 11,
  SKETCH_ACTION_CHANGE_SHAPE_ORDER = 12,
  SKETCH_ACTION_REVERSE_SHAPE_ORDER = 14,
};

// The values of CZELSketchAutoAction::GetAutoType.
enum SKETCH_AUTO_ACTION {
  SKETCH_AUTO_MOVE_OBJECTS = 0,
  SKETCH_AUTO_MOVE_OBJECT = 1,
  SKETCH_AUTO_SCALE_OBJECTS = 2,
  SKETCH_AUTO_CHANGE_POINT_LOCATION = 3,
  SKETCH_AUTO_CHANGE_LINE_TYPE = 4,
  SKETCH_AUTO_CHANGE_LINE_ARROW = 5,
  SKETCH_AUTO_CHANGE_LINE_WIDTH = 6,
  SKETCH_AUTO_CHANGE_LINE_STYLE = 7,
  SKETCH_AUTO_CHANGE_NEW_SELECTION = 8,
  SKETCH_AUTO_CHANGE_TEXT_BOX = 9,
};

class CZELSketchAction {
 public:
  CZELSketchAction() = default;
  CZELSketchAction(const CZELSketchAction&) = delete;
  CZELSketchAction& operator=(const CZELSketchAction&) = delete;
  virtual ~CZELSketchAction() = default;

  virtual int GetType() const = 0;
  // Called once, right before the history deletes the action; bUndone: the
  // action lies on the undone side (its effect is reversed now).
  virtual void Discard(BOOL bUndone) = 0;
};

class CZELSketchAutoAction : public CZELSketchAction {
 public:
  int GetType() const override { return SKETCH_ACTION_AUTO; }
  void Discard(BOOL) override {}
  virtual void Undo() = 0;
  virtual void Redo() = 0;
  virtual int GetAutoType() const = 0;
};

// --- Plain actions ---

class CZELSketchActionEmpty : public CZELSketchAction {
 public:
  int GetType() const override { return SKETCH_ACTION_EMPTY; }
  void Discard(BOOL) override {}
};

class CZELSketchActionSeparator : public CZELSketchAction {
 public:
  int GetType() const override { return SKETCH_ACTION_SEPARATOR; }
  void Discard(BOOL) override {}
};

// An object put into one of the control's layers. m_bOut is the control's
// note that its undo took the object out: only then does an undone action
// own it, so a Discard never deletes what a layer holds.
class CZELSketchActionAddObject : public CZELSketchAction {
 public:
  explicit CZELSketchActionAddObject(CZELSketchObject* pObject) : m_pObject(pObject) {}
  int GetType() const override { return SKETCH_ACTION_ADD_OBJECT; }
  void Discard(BOOL bUndone) override;

  CZELSketchObject* m_pObject;
  bool m_bOut = false;
};

// A point put into the points layer and onto the shape at m_nShapeIndex.
class CZELSketchActionAddPoint : public CZELSketchAction {
 public:
  CZELSketchActionAddPoint(int nShapeIndex, CZELSketchPoint* pPoint, int nLineType, int nLineArrow)
      : m_nShapeIndex(nShapeIndex),
        m_pPoint(pPoint),
        m_nLineType(nLineType),
        m_nLineArrow(nLineArrow) {}
  int GetType() const override { return SKETCH_ACTION_ADD_POINT; }
  void Discard(BOOL bUndone) override;

  int m_nShapeIndex;
  CZELSketchPoint* m_pPoint;
  int m_nLineType;
  int m_nLineArrow;
  bool m_bOut = false;
};

// A point made by "Insert Points".
class CZELSketchActionInsertPoint : public CZELSketchAction {
 public:
  CZELSketchActionInsertPoint(CZELSketchPoint* pPoint, int nLineType, int nLineArrow)
      : m_pPoint(pPoint), m_nLineType(nLineType), m_nLineArrow(nLineArrow) {}
  int GetType() const override { return SKETCH_ACTION_INSERT_POINT; }
  void Discard(BOOL bUndone) override;

  CZELSketchPoint* m_pPoint;
  int m_nLineType;
  int m_nLineArrow;
  bool m_bOut = false;
};

// An object taken out of its layer (not deleted) before it was recorded;
// while done the action owns it.
class CZELSketchActionRemoveObject : public CZELSketchAction {
 public:
  CZELSketchActionRemoveObject(CZELSketchObject* pObject, int nIndex)
      : m_pObject(pObject), m_nIndex(nIndex) {}
  int GetType() const override { return SKETCH_ACTION_REMOVE_OBJECT; }
  void Discard(BOOL bUndone) override;

  CZELSketchObject* m_pObject;
  int m_nIndex;
  bool m_bOut = true;
};

class CZELSketchActionInsertShapePoint : public CZELSketchAction {
 public:
  CZELSketchActionInsertShapePoint(int nShapeIndex, CZELSketchPoint* pPoint, int nPosition)
      : m_nShapeIndex(nShapeIndex), m_pPoint(pPoint), m_nPosition(nPosition) {}
  int GetType() const override { return SKETCH_ACTION_INSERT_SHAPE_POINT; }
  void Discard(BOOL) override {}

  int m_nShapeIndex;
  CZELSketchPoint* m_pPoint;
  int m_nPosition;
};

// m_nPosition is -1 when the point was not found in the shape.
class CZELSketchActionRemoveShapePoint : public CZELSketchAction {
 public:
  CZELSketchActionRemoveShapePoint(int nShapeIndex, CZELSketchPoint* pPoint, int nPosition)
      : m_nShapeIndex(nShapeIndex), m_pPoint(pPoint), m_nPosition(nPosition) {}
  int GetType() const override { return SKETCH_ACTION_REMOVE_SHAPE_POINT; }
  void Discard(BOOL) override {}

  int m_nShapeIndex;
  CZELSketchPoint* m_pPoint;
  int m_nPosition;
};

class CZELSketchActionRemoveLastShapePoint : public CZELSketchAction {
 public:
  CZELSketchActionRemoveLastShapePoint(int nShapeIndex, CZELSketchPoint* pPoint)
      : m_nShapeIndex(nShapeIndex), m_pPoint(pPoint) {}
  int GetType() const override { return SKETCH_ACTION_REMOVE_LAST_SHAPE_POINT; }
  void Discard(BOOL) override {}

  int m_nShapeIndex;
  CZELSketchPoint* m_pPoint;
};

// The line type and arrow are those of the shape's last point.
class CZELSketchActionChangeShapeClosed : public CZELSketchAction {
 public:
  CZELSketchActionChangeShapeClosed(int nShapeIndex, bool bClosed, int nLineType, int nLineArrow)
      : m_nShapeIndex(nShapeIndex),
        m_bClosed(bClosed),
        m_nLineType(nLineType),
        m_nLineArrow(nLineArrow) {}
  int GetType() const override { return SKETCH_ACTION_CHANGE_SHAPE_CLOSED; }
  void Discard(BOOL) override {}

  int m_nShapeIndex;
  bool m_bClosed;
  int m_nLineType;
  int m_nLineArrow;
};

// m_nStartIndex: the point made first; m_nUndoIndex: where the former
// first point went.
class CZELSketchActionChangeShapeOrder : public CZELSketchAction {
 public:
  CZELSketchActionChangeShapeOrder(int nShapeIndex, int nStartIndex, int nUndoIndex)
      : m_nShapeIndex(nShapeIndex), m_nStartIndex(nStartIndex), m_nUndoIndex(nUndoIndex) {}
  int GetType() const override { return SKETCH_ACTION_CHANGE_SHAPE_ORDER; }
  void Discard(BOOL) override {}

  int m_nShapeIndex;
  int m_nStartIndex;
  int m_nUndoIndex;
};

class CZELSketchActionReverseShapeOrder : public CZELSketchAction {
 public:
  explicit CZELSketchActionReverseShapeOrder(int nShapeIndex) : m_nShapeIndex(nShapeIndex) {}
  int GetType() const override { return SKETCH_ACTION_REVERSE_SHAPE_ORDER; }
  void Discard(BOOL) override {}

  int m_nShapeIndex;
};

// --- Automatic actions ---

// The objects of a selection (the same pointers, not owned) moved by (dx, dy).
class CZELSketchActionMoveObjects : public CZELSketchAutoAction {
 public:
  CZELSketchActionMoveObjects(const CZELSketchSelectedObjects& selection, float dx, float dy);
  int GetAutoType() const override { return SKETCH_AUTO_MOVE_OBJECTS; }
  void Undo() override { m_objects.OffsetAll(-m_dx, -m_dy); }
  void Redo() override { m_objects.OffsetAll(m_dx, m_dy); }

  CZELSketchSelectedObjects m_objects;
  float m_dx;
  float m_dy;
};

class CZELSketchActionMoveObject : public CZELSketchAutoAction {
 public:
  CZELSketchActionMoveObject(CZELSketchObject* pObject, float dx, float dy)
      : m_pObject(pObject), m_dx(dx), m_dy(dy) {}
  int GetAutoType() const override { return SKETCH_AUTO_MOVE_OBJECT; }
  void Undo() override { m_pObject->Offset(-m_dx, -m_dy); }
  void Redo() override { m_pObject->Offset(m_dx, m_dy); }

  CZELSketchObject* m_pObject;
  float m_dx;
  float m_dy;
};

// The objects of a selection scaled by (sx, sy) about (x0, y0).
class CZELSketchActionScaleObjects : public CZELSketchAutoAction {
 public:
  CZELSketchActionScaleObjects(const CZELSketchSelectedObjects& selection, float sx, float sy,
                               float x0, float y0);
  int GetAutoType() const override { return SKETCH_AUTO_SCALE_OBJECTS; }
  void Undo() override { m_objects.ScaleAll(1.0f / m_sx, 1.0f / m_sy, m_x0, m_y0); }
  void Redo() override { m_objects.ScaleAll(m_sx, m_sy, m_x0, m_y0); }

  CZELSketchSelectedObjects m_objects;
  float m_sx;
  float m_sy;
  float m_x0;
  float m_y0;
};

class CZELSketchActionChangePointLocation : public CZELSketchAutoAction {
 public:
  CZELSketchActionChangePointLocation(CZELSketchPoint* pPoint, float fOldX, float fOldY,
                                      float fNewX, float fNewY)
      : m_pPoint(pPoint), m_fOldX(fOldX), m_fOldY(fOldY), m_fNewX(fNewX), m_fNewY(fNewY) {}
  int GetAutoType() const override { return SKETCH_AUTO_CHANGE_POINT_LOCATION; }
  void Undo() override;
  void Redo() override;

  CZELSketchPoint* m_pPoint;
  float m_fOldX, m_fOldY, m_fNewX, m_fNewY;
};

class CZELSketchActionChangeLineType : public CZELSketchAutoAction {
 public:
  CZELSketchActionChangeLineType(CZELSketchPoint* pPoint, int nOld, int nNew)
      : m_pPoint(pPoint), m_nOld(nOld), m_nNew(nNew) {}
  int GetAutoType() const override { return SKETCH_AUTO_CHANGE_LINE_TYPE; }
  void Undo() override;
  void Redo() override;

  CZELSketchPoint* m_pPoint;
  int m_nOld, m_nNew;
};

class CZELSketchActionChangeLineArrow : public CZELSketchAutoAction {
 public:
  CZELSketchActionChangeLineArrow(CZELSketchPoint* pPoint, int nOld, int nNew)
      : m_pPoint(pPoint), m_nOld(nOld), m_nNew(nNew) {}
  int GetAutoType() const override { return SKETCH_AUTO_CHANGE_LINE_ARROW; }
  void Undo() override;
  void Redo() override;

  CZELSketchPoint* m_pPoint;
  int m_nOld, m_nNew;
};

// A negative width is kept in the action and applied as 0.
class CZELSketchActionChangeLineWidth : public CZELSketchAutoAction {
 public:
  CZELSketchActionChangeLineWidth(CZELSketchPoint* pPoint, float fOld, float fNew)
      : m_pPoint(pPoint), m_fOld(fOld), m_fNew(fNew) {}
  int GetAutoType() const override { return SKETCH_AUTO_CHANGE_LINE_WIDTH; }
  void Undo() override;
  void Redo() override;

  CZELSketchPoint* m_pPoint;
  float m_fOld, m_fNew;
};

class CZELSketchActionChangeLineStyle : public CZELSketchAutoAction {
 public:
  CZELSketchActionChangeLineStyle(CZELSketchPoint* pPoint, int nOld, int nNew)
      : m_pPoint(pPoint), m_nOld(nOld), m_nNew(nNew) {}
  int GetAutoType() const override { return SKETCH_AUTO_CHANGE_LINE_STYLE; }
  void Undo() override;
  void Redo() override;

  CZELSketchPoint* m_pPoint;
  int m_nOld, m_nNew;
};

// The selection's change flag: not bValue when undone, bValue when done.
class CZELSketchActionChangeNewSelection : public CZELSketchAutoAction {
 public:
  CZELSketchActionChangeNewSelection(CZELSketchSelectedObjects* pSelection, bool bValue)
      : m_pSelection(pSelection), m_bValue(bValue) {}
  int GetAutoType() const override { return SKETCH_AUTO_CHANGE_NEW_SELECTION; }
  void Undo() override { m_pSelection->m_bChanged = !m_bValue; }
  void Redo() override { m_pSelection->m_bChanged = m_bValue; }

  CZELSketchSelectedObjects* m_pSelection;
  bool m_bValue;
};

// A text box edited in place. Built after the edit: it is given the old
// text, alignment, font and bounds and reads the new ones from the box
// (its font through a device context of the control's window).
class CZELSketchActionChangeTextBox : public CZELSketchAutoAction {
 public:
  CZELSketchActionChangeTextBox(IZELSketchAccessor* pControl, CZELSketchTextBox* pTextBox,
                                LPCWSTR lpszOldText, int nOldAlignment, const LOGFONTW& lfOld,
                                const CZELSketchRect& rcOld);
  ~CZELSketchActionChangeTextBox() override;
  int GetAutoType() const override { return SKETCH_AUTO_CHANGE_TEXT_BOX; }
  // Frees both texts, whatever the flag says.
  void Discard(BOOL) override;
  void Undo() override { Apply(m_pszOldText, m_nOldAlignment, m_lfOld, m_rcOld); }
  void Redo() override { Apply(m_pszNewText, m_nNewAlignment, m_lfNew, m_rcNew); }

  IZELSketchAccessor* m_pControl;
  CZELSketchTextBox* m_pTextBox;
  WCHAR* m_pszOldText;  // owned
  WCHAR* m_pszNewText;  // owned
  int m_nOldAlignment;
  int m_nNewAlignment;
  LOGFONTW m_lfOld;
  LOGFONTW m_lfNew;
  CZELSketchRect m_rcOld;
  CZELSketchRect m_rcNew;

 private:
  void Apply(LPCWSTR lpszText, int nAlignment, const LOGFONTW& lf, const CZELSketchRect& rc);
};

// --- The history ---

// Entries before the position are done; those from the position to the last
// but one are undone. The first and last entries are markers; a step is the
// run of actions after a marker. No limit: it grows until cleared.
class CZELSketchUndoHistory {
 public:
  CZELSketchUndoHistory();
  CZELSketchUndoHistory(const CZELSketchUndoHistory&) = delete;
  CZELSketchUndoHistory& operator=(const CZELSketchUndoHistory&) = delete;
  virtual ~CZELSketchUndoHistory();

  // A new step unless a group is open; NULL is ignored. Takes ownership.
  void AddAction(CZELSketchAction* pAction);
  // Into the step on top. Takes ownership; NULL is ignored.
  void AppendAction(CZELSketchAction* pAction);
  // Groups do not nest; an empty group leaves no step.
  void BeginGroup();
  void EndGroup();
  BOOL CanUndo() const;
  // What the control's redo requires: an undone step exists.
  BOOL CanRedo() const;
  // Run the automatic actions of the step and return its next plain action,
  // or the marker that ends the step (the embedded Empty with nothing to do).
  CZELSketchAction* Undo();
  CZELSketchAction* Redo();
  // Drops the top step without reversing it.
  void DiscardLastStep();
  void Clear();
  // The two inner steps of recording.
  void TruncateRedo();
  void AddSeparator();

  // Whether pAction is one of the done actions of the top step.
  BOOL IsInTopStep(const CZELSketchAction* pAction) const;

  int GetCount() const { return static_cast<int>(m_arrActions.GetSize()); }
  int GetPosition() const { return m_nPosition; }
  CZELSketchAction* GetAt(int i) const {
    return i < 0 || i >= GetCount() ? nullptr : m_arrActions.GetAt(i);
  }
  bool IsGroupOpen() const { return m_bGroupOpen; }
  const CZELSketchAction* GetEmpty() const { return &m_empty; }

 private:
  void Insert(CZELSketchAction* pAction);
  // Discards (undone: index > nUndoneAfter) and deletes the entries
  // nFirst .. nFirst + nCount - 1, then removes them in one move.
  void DeleteRange(int nFirst, int nCount, int nUndoneAfter);

  bool m_bGroupOpen = false;
  int m_nPosition = 1;
  CArray<CZELSketchAction*, CZELSketchAction*> m_arrActions;
  CZELSketchActionEmpty m_empty;
};
