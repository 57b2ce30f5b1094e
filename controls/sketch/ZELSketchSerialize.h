// The binary records of the Sketch's drawing objects (the Data stream and
// the predrawn-object texts): the shared pieces of every record and the
// reading of a counted run of records into a layer. A count from the stream
// is never trusted further than the bytes left can hold.
#pragma once

#include <memory>

#include "controls/sketch/ZELSketchLayer.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"

class CZELSketchPoint;
class CZELSketchIcon;
class CZELSketchLabel;
class CZELSketchShape;
class CZELSketchTextBox;
class CZELSketchPredrawnObject;
struct CZELSketchLayers;

// The fewest bytes a record of the class can take (a string at its
// shortest: the one count byte of an empty 8-bit string).
template <class T>
struct SketchRecord;
template <>
struct SketchRecord<CZELSketchPoint> {
  static constexpr UINT kMinBytes = 19;
};
template <>
struct SketchRecord<CZELSketchIcon> {
  static constexpr UINT kMinBytes = 29;
};
template <>
struct SketchRecord<CZELSketchLabel> {
  static constexpr UINT kMinBytes = 121;
};
template <>
struct SketchRecord<CZELSketchShape> {
  static constexpr UINT kMinBytes = 25;
};
template <>
struct SketchRecord<CZELSketchTextBox> {
  static constexpr UINT kMinBytes = 23;
};
template <>
struct SketchRecord<CZELSketchPredrawnObject> {
  static constexpr UINT kMinBytes = 42;
};

// A text in the archive's Unicode form; NULL as the empty text.
bool SketchWriteString(CZELBinaryBuffer& buffer, LPCWSTR lpszText);
bool SketchWriteRect(CZELBinaryBuffer& buffer, const Gdiplus::RectF& rect);
void SketchReadRect(CZELBinaryReader& reader, Gdiplus::RectF& rect);

// An int32 count, 0 for a negative one, and at most as many entries of
// nMinBytes as the bytes left can hold, rounded up: a last entry cut short
// is still read (with zeros for what is missing).
int SketchReadCount(CZELBinaryReader& reader, UINT nMinBytes);

// A count, then that many new objects of the layer's class, each read with
// points and appended.
template <class T>
void SketchReadLayer(CZELBinaryReader& reader, CZELSketchLayer<T>& layer,
                     CZELSketchLayer<CZELSketchPoint>& points) {
  const int n = SketchReadCount(reader, SketchRecord<T>::kMinBytes);
  layer.Reserve(n);
  for (int i = 0; i < n; ++i) {
    // Owned here until the layer holds it: a read may raise the memory
    // exception.
    std::unique_ptr<T> pObject(new T);
    pObject->ReadBinary(reader, points);
    if (layer.Add(pObject.get()) >= 0) pObject.release();
  }
}

// A count, then the records of the layer from position 0 up.
template <class T>
bool SketchWriteLayer(CZELBinaryBuffer& buffer, const CZELSketchLayer<T>& layer) {
  bool ok = buffer.WriteInt(layer.GetCount());
  for (int i = 0; i < layer.GetCount(); ++i) ok = layer.GetAt(i)->WriteBinary(buffer) && ok;
  return ok;
}

// The six layers in the stream's order (labels, icons, points, shapes, text
// boxes, predrawn objects), each a count and its records. Reading appends
// to the layers; shapes resolve in the points read before them.
bool SketchWriteLayers(CZELBinaryBuffer& buffer, const CZELSketchLayers& layers);
void SketchReadLayers(CZELBinaryReader& reader, CZELSketchLayers& layers);
