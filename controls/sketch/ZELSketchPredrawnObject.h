// CZELSketchPredrawnObject: a named group of deep copies of shapes, labels,
// icons and text boxes that draws, moves, scales, hit-tests and selects as
// one object. The library of definitions and the predrawn objects layer hold
// such groups; the group owns its children and the points of its shapes.
#pragma once

#include "controls/sketch/ZELSketchLayer.h"
#include "controls/sketch/ZELSketchPoint.h"
#include "mfc/Core.h"

class CZELSketchSelectedObjects;
class CZELSketchUndoHistory;
struct CZELSketchLayers;

class CZELSketchPredrawnObject : public CZELSketchObject {
 public:
  CZELSketchPredrawnObject() = default;
  // From a selection: the flags in the order blocks-behind, resize-width,
  // resize-height, allow-delete, allow-modify; the selected objects are
  // copied in selection order.
  CZELSketchPredrawnObject(const CZELSketchSelectedObjects& selection, LPCWSTR lpszName,
                           bool bBlocksBehind, bool bResizeWidth, bool bResizeHeight,
                           bool bAllowDelete, bool bAllowModify, const RECT& rcInflate,
                           int nHotSpotX, int nHotSpotY);
  // A deep copy.
  CZELSketchPredrawnObject(const CZELSketchPredrawnObject& other);
  ~CZELSketchPredrawnObject() override;

  // The children in order; stops at the first failure.
  Gdiplus::Status Draw(Gdiplus::Graphics* pGraphics) override;
  // The whole area when blocking, else the labels' and text boxes' areas.
  Gdiplus::Status FillBackground(Gdiplus::Graphics* pGraphics, Gdiplus::ARGB colour) override;
  int GetKind() const override { return SKETCH_KIND_PREDRAWN; }
  void Offset(float dx, float dy) override;
  void Scale(float sx, float sy, float cx, float cy) override;
  // A blocking group is hit anywhere in its bounds, another on a child.
  BOOL HitTest(float x, float y) override;
  // The children's union widened by the margins.
  CZELSketchRect& GetBounds(CZELSketchRect& rect) override;
  void GetPosition(float& x, float& y) override;
  BOOL CanResizeWidth() override { return m_bAllowResizeWidth; }
  BOOL CanResizeHeight() override { return m_bAllowResizeHeight; }
  BOOL SnapsToGrid() override;
  // Its points and children resolve in its own m_points, whatever layer
  // is given.
  bool WriteBinary(CZELBinaryBuffer& buffer) override;
  void ReadBinary(CZELBinaryReader& reader, CZELSketchLayer<CZELSketchPoint>& points) override;
  CZELSketchPredrawnObject* Clone() const override { return new CZELSketchPredrawnObject(*this); }
  // Passed to the children; the group's own flags stay unset.
  void SetHot(BOOL bHot) override;
  void SetSelected(BOOL bSelected) override;

  // A deep copy of one object: shapes with new points, groups flattened;
  // free points and NULL add nothing.
  void AddObject(const CZELSketchObject* pObject);
  void SetProperties(LPCWSTR lpszName, bool bBlocksBehind, bool bResizeWidth, bool bResizeHeight,
                     bool bAllowDelete, bool bAllowModify, const RECT& rcInflate, int nHotSpotX,
                     int nHotSpotY);
  CString GetName() const { return m_strName; }
  // Takes what hides lines behind the group out of the clip region.
  Gdiplus::Status ExcludeBackgroundClip(Gdiplus::Graphics* pGraphics);
  // Copies the children into the layers as separate objects, recording
  // each (AddAction); the group itself is left alone.
  void ConvertToObjects(CZELSketchLayers& layers, CZELSketchUndoHistory& history) const;

  int GetObjectCount() const { return static_cast<int>(m_arrObjects.GetSize()); }
  CZELSketchObject* GetObjectAt(int i) const {
    return i < 0 || i >= GetObjectCount() ? nullptr : m_arrObjects.GetAt(i);
  }

  bool m_bBlocksBehind = false;
  bool m_bAllowDelete = true;
  bool m_bAllowModify = true;
  bool m_bAllowResizeWidth = true;
  bool m_bAllowResizeHeight = true;
  POINT m_ptHotSpot = {0, 0};
  RECT m_rcInflate = {0, 0, 0, 0};
  CString m_strName = L"Unknown";
  CArray<CZELSketchObject*, CZELSketchObject*> m_arrObjects;
  CZELSketchLayer<CZELSketchPoint> m_points;

 private:
  void CopyProperties(const CZELSketchPredrawnObject& other);
};
