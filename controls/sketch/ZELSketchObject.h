// CZELSketchObject: the abstract base of everything a Sketch drawing holds
// (points, shapes, labels, icons, text boxes, predrawn objects), and
// CZELSketchRect, the rectangle of all Sketch bounds. Plain model objects in
// page units: no window, no control, no zoom; drawing goes to a GDI+
// graphics the caller has set up. Window thread only.
#pragma once

#include <windows.h>

#include <gdiplus.h>

template <class T>
class CZELSketchLayer;
class CZELSketchObjectClipboard;
class CZELBinaryBuffer;
class CZELBinaryReader;
class CZELSketchPoint;

// The kind numbers that GetKind answers.
enum SKETCH_KIND {
  SKETCH_KIND_POINT = 1,
  SKETCH_KIND_SHAPE = 2,
  SKETCH_KIND_LABEL = 3,
  SKETCH_KIND_ICON = 4,
  SKETCH_KIND_TEXTBOX = 5,
  SKETCH_KIND_PREDRAWN = 6,
};

// X, Y, Width, Height in page units; all zero when made.
class CZELSketchRect : public Gdiplus::RectF {
 public:
  CZELSketchRect() : Gdiplus::RectF(0.0f, 0.0f, 0.0f, 0.0f) {}
  CZELSketchRect(float x, float y, float cx, float cy) : Gdiplus::RectF(x, y, cx, cy) {}
  virtual ~CZELSketchRect() = default;
};

// Whether (x, y) lies in r, left and top edges inclusive, right and bottom
// exclusive: the hit rule of the objects that hit by a rectangle.
inline bool SketchRectContains(const CZELSketchRect& r, float x, float y) {
  return r.X <= x && x < r.X + r.Width && r.Y <= y && y < r.Y + r.Height;
}

// Shared by every Sketch control of the process; the control writes them
// right before the drawing that reads them.
extern COLORREF g_clrSketchLine;
extern COLORREF g_clrSketchPoint;
extern COLORREF g_clrSketchPointEdge;
extern bool g_bSketchEditPoints;

// Selected or hot shapes, labels and text boxes are drawn in this colour.
inline constexpr Gdiplus::ARGB SKETCH_HIGHLIGHT = 0xFF008FFF;
inline constexpr COLORREF SKETCH_HIGHLIGHT_RGB = RGB(0, 143, 255);

// A COLORREF as an opaque GDI+ colour.
inline Gdiplus::Color SketchColor(COLORREF clr) {
  return Gdiplus::Color(255, GetRValue(clr), GetGValue(clr), GetBValue(clr));
}

class CZELSketchObject {
 public:
  CZELSketchObject() = default;
  // A copy is never selected, never hot and in no layer.
  CZELSketchObject(const CZELSketchObject&) {}
  CZELSketchObject& operator=(const CZELSketchObject&) = delete;
  // A listed object leaves the object clipboard.
  virtual ~CZELSketchObject();

  // Returns the first failing GDI+ status, or Ok.
  virtual Gdiplus::Status Draw(Gdiplus::Graphics* pGraphics) = 0;
  // Fills the rectangle of GetBounds.
  virtual Gdiplus::Status FillBackground(Gdiplus::Graphics* pGraphics, Gdiplus::ARGB colour);
  virtual int GetKind() const = 0;
  virtual void Offset(float dx, float dy) = 0;
  // Each coordinate v becomes (v - c) * s + c.
  virtual void Scale(float sx, float sy, float cx, float cy) = 0;
  virtual BOOL HitTest(float x, float y) = 0;
  // Rubber-band test; the base: the bounds lie in the band, edges inclusive.
  virtual BOOL IsInRect(CZELSketchRect& band, Gdiplus::Graphics* pGraphics);
  virtual CZELSketchRect& GetBounds(CZELSketchRect& rect) = 0;
  virtual void GetPosition(float& x, float& y) = 0;
  // Widens rect to the union with the bounds; an all-zero rect counts as
  // the origin, not as empty.
  virtual void AddBounds(CZELSketchRect& rect) final;
  virtual BOOL CanResizeWidth() { return FALSE; }
  virtual BOOL CanResizeHeight() { return FALSE; }
  virtual BOOL SnapsToGrid() { return FALSE; }
  // The object's record of the Data stream; false when the buffer could
  // not take every byte.
  virtual bool WriteBinary(CZELBinaryBuffer& buffer) = 0;
  // Overwrites the members from one record; a shape resolves its point
  // references against points, the other classes ignore it.
  virtual void ReadBinary(CZELBinaryReader& reader, CZELSketchLayer<CZELSketchPoint>& points) = 0;
  virtual CZELSketchObject* Clone() const = 0;
  virtual void SetHot(BOOL bHot) { m_bHot = bHot != FALSE; }
  virtual void SetSelected(BOOL bSelected) { m_bSelected = bSelected != FALSE; }

  bool IsSelected() const { return m_bSelected; }
  bool IsHot() const { return m_bHot; }
  // Position in the layer that holds the object, -1 in none.
  int GetLayerIndex() const { return m_nLayerIndex; }

 protected:
  bool m_bSelected = false;
  bool m_bHot = false;
  // The index a record names; a layer renumbers what it holds.
  void SetRecordLayerIndex(int nIndex) { m_nLayerIndex = nIndex; }

 private:
  template <class T>
  friend class CZELSketchLayer;
  int m_nLayerIndex = -1;
  // On the object clipboard; a copy is not.
  friend class CZELSketchObjectClipboard;
  bool m_bListed = false;
};
