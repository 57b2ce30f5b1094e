// The drawing's layers, chosen by object kind.
#include "controls/sketch/ZELSketchLayers.h"

namespace {

// Calls f with the layer of the object's kind and the object cast to its
// type; r when the kind has no layer.
template <class R, class F>
R WithLayer(CZELSketchLayers& layers, CZELSketchObject* p, R r, F f) {
  // The casts are unchecked, so GetKind must agree with the object's real class. A new kind of
  // object needs its own case here, or the operations below treat it as having no layer. The type
  // of r fixes what f has to return.
  switch (p->GetKind()) {
    case SKETCH_KIND_POINT:
      return f(layers.points, static_cast<CZELSketchPoint*>(p));
    case SKETCH_KIND_LABEL:
      return f(layers.labels, static_cast<CZELSketchLabel*>(p));
    case SKETCH_KIND_ICON:
      return f(layers.icons, static_cast<CZELSketchIcon*>(p));
    case SKETCH_KIND_SHAPE:
      return f(layers.shapes, static_cast<CZELSketchShape*>(p));
    case SKETCH_KIND_TEXTBOX:
      return f(layers.textBoxes, static_cast<CZELSketchTextBox*>(p));
    case SKETCH_KIND_PREDRAWN:
      return f(layers.predrawn, static_cast<CZELSketchPredrawnObject*>(p));
    default:
      return r;
  }
}

}  // namespace

int CZELSketchLayers::CountFor(const CZELSketchObject* pObject) const {
  if (pObject == nullptr) return 0;
  // The casts only let WithLayer serve const callers too; the lambda just reads the count.
  return WithLayer(const_cast<CZELSketchLayers&>(*this), const_cast<CZELSketchObject*>(pObject), 0,
                   [](auto& layer, auto*) { return layer.GetCount(); });
}

bool CZELSketchLayers::Holds(const CZELSketchObject* pObject) const {
  if (pObject == nullptr) return false;
  return WithLayer(const_cast<CZELSketchLayers&>(*this), const_cast<CZELSketchObject*>(pObject),
                   false, [](auto& layer, auto* p) { return layer.Holds(p); });
}

int CZELSketchLayers::Append(CZELSketchObject* pObject) {
  if (pObject == nullptr) return -1;
  return WithLayer(*this, pObject, -1, [](auto& layer, auto* p) { return layer.Add(p); });
}

void CZELSketchLayers::InsertAt(int nPos, CZELSketchObject* pObject) {
  if (pObject == nullptr) return;
  // WithLayer needs a result, so the lambda returns a 0 that nobody reads; a refused insertion is
  // not reported.
  WithLayer(*this, pObject, 0, [nPos](auto& layer, auto* p) {
    layer.InsertAt(nPos, p);
    return 0;
  });
}

bool CZELSketchLayers::Detach(CZELSketchObject* pObject) {
  if (pObject == nullptr) return false;
  return WithLayer(*this, pObject, false, [](auto& layer, auto* p) {
    // Holds has to come first: an object from another drawing may carry index 2 as well, and
    // RemoveAt alone would then take out this layer's own object at 2.
    return layer.Holds(p) && layer.RemoveAt(p->GetLayerIndex(), FALSE) != FALSE;
  });
}

// Runs against the order of declaration, so the shapes go while the points they chain still exist.
void CZELSketchLayers::DeleteAll() {
  predrawn.DeleteAll();
  textBoxes.DeleteAll();
  shapes.DeleteAll();
  icons.DeleteAll();
  labels.DeleteAll();
  points.DeleteAll();
}
