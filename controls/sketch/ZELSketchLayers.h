// CZELSketchLayers: the six layers of a Sketch drawing, constructed in
// drawing order (points first, so they are destroyed last, after the shapes
// that chain them), and the operations that pick an object's layer by its
// kind.
#pragma once

#include "controls/sketch/ZELSketchIcon.h"
#include "controls/sketch/ZELSketchLabel.h"
#include "controls/sketch/ZELSketchLayer.h"
#include "controls/sketch/ZELSketchPredrawnObject.h"
#include "controls/sketch/ZELSketchShape.h"
#include "controls/sketch/ZELSketchTextBox.h"

struct CZELSketchLayers {
  CZELSketchLayer<CZELSketchPoint> points;
  CZELSketchLayer<CZELSketchLabel> labels;
  CZELSketchLayer<CZELSketchIcon> icons;
  CZELSketchLayer<CZELSketchShape> shapes;
  CZELSketchLayer<CZELSketchTextBox> textBoxes;
  CZELSketchLayer<CZELSketchPredrawnObject> predrawn;

  // The number of objects in the layer of the object's kind.
  int CountFor(const CZELSketchObject* pObject) const;
  // Whether the layer of the object's kind holds it.
  bool Holds(const CZELSketchObject* pObject) const;
  // Appends to the kind's layer; the new position, or -1 (refused).
  int Append(CZELSketchObject* pObject);
  // Inserts into the kind's layer at nPos (0 .. count).
  void InsertAt(int nPos, CZELSketchObject* pObject);
  // Takes the object out of its layer without deleting it; FALSE when the
  // layer does not hold it.
  bool Detach(CZELSketchObject* pObject);
  // Deletes every object of every layer.
  void DeleteAll();
};
