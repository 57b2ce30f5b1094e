// Sketch predrawn objects: deep copies, group drawing and hit tests, and
// the conversion back into separate objects.
#include "controls/sketch/ZELSketchPredrawnObject.h"

#include <algorithm>

#include "controls/sketch/ZELSketchLayers.h"
#include "controls/sketch/ZELSketchSelectedObjects.h"
#include "controls/sketch/ZELSketchUndo.h"
#include "server/shared/ZELGdiplusStatus.h"

namespace {

// Text kinds are the children whose area hides what lies behind them in a group that does not
// block. FillBackground and ExcludeBackgroundClip both rely on this test.
bool IsText(const CZELSketchObject* p) {
  return p->GetKind() == SKETCH_KIND_LABEL || p->GetKind() == SKETCH_KIND_TEXTBOX;
}

}  // namespace

CZELSketchPredrawnObject::CZELSketchPredrawnObject(const CZELSketchSelectedObjects& selection,
                                                   LPCWSTR lpszName, bool bBlocksBehind,
                                                   bool bResizeWidth, bool bResizeHeight,
                                                   bool bAllowDelete, bool bAllowModify,
                                                   const RECT& rcInflate, int nHotSpotX,
                                                   int nHotSpotY) {
  SetProperties(lpszName, bBlocksBehind, bResizeWidth, bResizeHeight, bAllowDelete, bAllowModify,
                rcInflate, nHotSpotX, nHotSpotY);
  // The group keeps copies, so the selected objects stay with their owner. AddObject skips null
  // entries and free points, so the group can end up with fewer objects than the selection.
  for (int i = 0; i < selection.GetCount(); ++i) AddObject(selection.GetAt(i));
}

// The children and m_points are rebuilt through AddObject, not copied as pointers. Sharing the
// pointers would make both groups delete the same objects.
CZELSketchPredrawnObject::CZELSketchPredrawnObject(const CZELSketchPredrawnObject& other)
    : CZELSketchObject(other) {
  CopyProperties(other);
  for (int i = 0; i < other.GetObjectCount(); ++i) AddObject(other.m_arrObjects[i]);
}

CZELSketchPredrawnObject::~CZELSketchPredrawnObject() {
  // The array holds plain pointers, so this loop is what frees the children.
  for (int i = 0; i < GetObjectCount(); ++i) delete m_arrObjects[i];
  m_arrObjects.RemoveAll();
  // m_points deletes the points after the shapes that chained them.
}

// A new property has to be added here, or a cloned group falls back to its default.
void CZELSketchPredrawnObject::CopyProperties(const CZELSketchPredrawnObject& other) {
  m_bBlocksBehind = other.m_bBlocksBehind;
  m_bAllowDelete = other.m_bAllowDelete;
  m_bAllowModify = other.m_bAllowModify;
  m_bAllowResizeWidth = other.m_bAllowResizeWidth;
  m_bAllowResizeHeight = other.m_bAllowResizeHeight;
  m_ptHotSpot = other.m_ptHotSpot;
  m_rcInflate = other.m_rcInflate;
  m_strName = other.m_strName;
}

// The five flags are adjacent bools, so two swapped arguments compile without complaint. The order
// is that of the selection constructor.
void CZELSketchPredrawnObject::SetProperties(LPCWSTR lpszName, bool bBlocksBehind,
                                             bool bResizeWidth, bool bResizeHeight,
                                             bool bAllowDelete, bool bAllowModify,
                                             const RECT& rcInflate, int nHotSpotX, int nHotSpotY) {
  m_strName = lpszName != nullptr ? lpszName : L"";
  m_bBlocksBehind = bBlocksBehind;
  m_bAllowResizeWidth = bResizeWidth;
  m_bAllowResizeHeight = bResizeHeight;
  m_bAllowDelete = bAllowDelete;
  m_bAllowModify = bAllowModify;
  m_rcInflate = rcInflate;
  m_ptHotSpot = {nHotSpotX, nHotSpotY};
}

// Copies by kind and recurses into groups. Children added here are therefore shapes or clones of
// other single objects, not groups.
void CZELSketchPredrawnObject::AddObject(const CZELSketchObject* pObject) {
  if (pObject == nullptr) return;
  switch (pObject->GetKind()) {
    case SKETCH_KIND_POINT:
      return;
    case SKETCH_KIND_SHAPE: {
      const auto* pSource = static_cast<const CZELSketchShape*>(pObject);
      // Built by hand because each copied point has two places: the shape chains it, and m_points
      // owns it. Just the closed flag and the points are carried over, so a new shape attribute
      // must be copied here and in ConvertToObjects.
      auto* pShape = new CZELSketchShape;
      pShape->m_bClosed = pSource->m_bClosed;
      for (int i = 0; i < pSource->GetPointCount(); ++i) {
        const CZELSketchPoint* pPoint = pSource->GetPointAt(i);
        if (pPoint == nullptr) continue;
        CZELSketchPoint* pCopy = pPoint->Clone();
        pShape->AddPoint(pCopy);
        m_points.Add(pCopy);
      }
      m_arrObjects.Add(pShape);
      return;
    }
    case SKETCH_KIND_PREDRAWN: {
      const auto* pGroup = static_cast<const CZELSketchPredrawnObject*>(pObject);
      // Just the children are taken; the inner group's name, flags, margins and hot spot are
      // dropped. A group of two shapes and a label adds three objects.
      for (int i = 0; i < pGroup->GetObjectCount(); ++i) AddObject(pGroup->m_arrObjects[i]);
      return;
    }
    default:
      m_arrObjects.Add(pObject->Clone());
      return;
  }
}

// Array order is painting order, so a later child covers an earlier one.
Gdiplus::Status CZELSketchPredrawnObject::Draw(Gdiplus::Graphics* pGraphics) {
  for (int i = 0; i < GetObjectCount(); ++i) {
    const Gdiplus::Status status = m_arrObjects[i]->Draw(pGraphics);
    if (!IsGdiplusOk(status, __LINE__)) return status;
  }
  return Gdiplus::Ok;
}

Gdiplus::Status CZELSketchPredrawnObject::FillBackground(Gdiplus::Graphics* pGraphics,
                                                         Gdiplus::ARGB colour) {
  Gdiplus::SolidBrush brush{Gdiplus::Color(colour)};
  CZELSketchRect rect;
  // A blocking group fills one rectangle, margins included, and does not look at its children.
  if (m_bBlocksBehind) {
    GetBounds(rect);
    return pGraphics->FillRectangle(&brush, static_cast<const Gdiplus::RectF&>(rect));
  }
  for (int i = 0; i < GetObjectCount(); ++i) {
    CZELSketchObject* p = m_arrObjects[i];
    Gdiplus::Status status = Gdiplus::Ok;
    if (IsText(p)) {
      p->GetBounds(rect);
      status = pGraphics->FillRectangle(&brush, static_cast<const Gdiplus::RectF&>(rect));
    } else if (p->GetKind() == SKETCH_KIND_PREDRAWN) {
      // A nested group decides by its own blocking flag what to fill.
      status = p->FillBackground(pGraphics, colour);
    }
    if (!IsGdiplusOk(status, __LINE__)) return status;
  }
  return Gdiplus::Ok;
}

// Picks the same areas as FillBackground, so a change to one choice belongs in both. The clip
// region stays reduced on return, including after a failure partway, until someone resets it.
Gdiplus::Status CZELSketchPredrawnObject::ExcludeBackgroundClip(Gdiplus::Graphics* pGraphics) {
  CZELSketchRect rect;
  if (m_bBlocksBehind) {
    GetBounds(rect);
    return pGraphics->ExcludeClip(static_cast<const Gdiplus::RectF&>(rect));
  }
  for (int i = 0; i < GetObjectCount(); ++i) {
    CZELSketchObject* p = m_arrObjects[i];
    Gdiplus::Status status = Gdiplus::Ok;
    if (IsText(p)) {
      p->GetBounds(rect);
      status = pGraphics->ExcludeClip(static_cast<const Gdiplus::RectF&>(rect));
    } else if (p->GetKind() == SKETCH_KIND_PREDRAWN) {
      status = static_cast<CZELSketchPredrawnObject*>(p)->ExcludeBackgroundClip(pGraphics);
    }
    if (!IsGdiplusOk(status, __LINE__)) return status;
  }
  return Gdiplus::Ok;
}

void CZELSketchPredrawnObject::Offset(float dx, float dy) {
  for (int i = 0; i < GetObjectCount(); ++i) m_arrObjects[i]->Offset(dx, dy);
}

// The margins and the hot spot are not scaled. With margins of 5 on both sides, a union 100 wide
// has bounds of 110; doubled, it has 210, not 220.
void CZELSketchPredrawnObject::Scale(float sx, float sy, float cx, float cy) {
  for (int i = 0; i < GetObjectCount(); ++i) m_arrObjects[i]->Scale(sx, sy, cx, cy);
}

// GetBounds includes the margins, so a blocking group is also hit in the space around its
// children.
BOOL CZELSketchPredrawnObject::HitTest(float x, float y) {
  if (m_bBlocksBehind) {
    CZELSketchRect r;
    return SketchRectContains(GetBounds(r), x, y);
  }
  for (int i = 0; i < GetObjectCount(); ++i)
    if (m_arrObjects[i]->HitTest(x, y)) return TRUE;
  return FALSE;
}

CZELSketchRect& CZELSketchPredrawnObject::GetBounds(CZELSketchRect& rect) {
  rect = CZELSketchRect();
  if (GetObjectCount() > 0) {
    // The first child sets the rectangle and the others widen it. Starting the union from the zero
    // rectangle could stretch the bounds to the origin. An empty group is left with its margins
    // alone.
    m_arrObjects[0]->GetBounds(rect);
    for (int i = 1; i < GetObjectCount(); ++i) m_arrObjects[i]->AddBounds(rect);
  }
  rect.X -= static_cast<float>(m_rcInflate.left);
  rect.Y -= static_cast<float>(m_rcInflate.top);
  // X has moved left by the left margin, so the width grows by both. A union at 10, 40 wide, with
  // margins 3 and 5 becomes 7 and 48, and its right edge moves from 50 to 55.
  rect.Width += static_cast<float>(m_rcInflate.left + m_rcInflate.right);
  rect.Height += static_cast<float>(m_rcInflate.top + m_rcInflate.bottom);
  return rect;
}

// The smallest x and y are found separately, so the result may be no child's position: (10, 40)
// and (30, 20) give (10, 20). An empty group leaves x and y untouched, so the caller should set
// them first.
void CZELSketchPredrawnObject::GetPosition(float& x, float& y) {
  for (int i = 0; i < GetObjectCount(); ++i) {
    float cx = 0, cy = 0;
    m_arrObjects[i]->GetPosition(cx, cy);
    x = i == 0 ? cx : std::min(x, cx);
    y = i == 0 ? cy : std::min(y, cy);
  }
}

// One child that snaps makes the whole group snap.
BOOL CZELSketchPredrawnObject::SnapsToGrid() {
  for (int i = 0; i < GetObjectCount(); ++i)
    if (m_arrObjects[i]->SnapsToGrid()) return TRUE;
  return FALSE;
}

void CZELSketchPredrawnObject::SetHot(BOOL bHot) {
  for (int i = 0; i < GetObjectCount(); ++i) m_arrObjects[i]->SetHot(bHot);
}

void CZELSketchPredrawnObject::SetSelected(BOOL bSelected) {
  for (int i = 0; i < GetObjectCount(); ++i) m_arrObjects[i]->SetSelected(bSelected);
}

void CZELSketchPredrawnObject::ConvertToObjects(CZELSketchLayers& layers,
                                                CZELSketchUndoHistory& history) const {
  for (int i = 0; i < GetObjectCount(); ++i) {
    const CZELSketchObject* pChild = m_arrObjects[i];
    if (pChild->GetKind() == SKETCH_KIND_SHAPE) {
      const auto* pSource = static_cast<const CZELSketchShape*>(pChild);
      auto* pShape = new CZELSketchShape;
      pShape->m_bClosed = pSource->m_bClosed;
      // The shape goes into its layer before its points, because the point actions below refer to
      // it by the index that Add returns.
      const int nShape = layers.shapes.Add(pShape);
      history.AddAction(new CZELSketchActionAddObject(pShape));
      for (int j = 0; j < pSource->GetPointCount(); ++j) {
        const CZELSketchPoint* pPoint = pSource->GetPointAt(j);
        if (pPoint == nullptr) continue;
        // The layers get fresh copies, while the group's own points stay in m_points, which goes
        // on owning them.
        CZELSketchPoint* pCopy = pPoint->Clone();
        pShape->AddPoint(pCopy);
        layers.points.Add(pCopy);
        // The line type and arrow are passed beside the point, as they are at this moment. A shape
        // with four points records five actions: one for the shape, then one for each point in
        // chain order.
        history.AddAction(
            new CZELSketchActionAddPoint(nShape, pCopy, pCopy->m_nLineType, pCopy->m_nLineArrow));
      }
    } else if (pChild->GetKind() >= SKETCH_KIND_LABEL && pChild->GetKind() <= SKETCH_KIND_TEXTBOX) {
      // This branch is chosen by a numeric range, so a kind numbered between label and text box is
      // converted too. A child of another kind is passed over.
      CZELSketchObject* pCopy = pChild->Clone();
      layers.Append(pCopy);
      history.AddAction(new CZELSketchActionAddObject(pCopy));
    }
  }
}
