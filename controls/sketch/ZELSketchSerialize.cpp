// The binary record of every Sketch drawing object. Every field has a fixed
// width and order: a drawing written here must read unchanged elsewhere.
#include "controls/sketch/ZELSketchSerialize.h"

#include <cmath>
#include <cwchar>
#include <memory>

#include "controls/sketch/ZELSketchIcon.h"
#include "controls/sketch/ZELSketchLabel.h"
#include "controls/sketch/ZELSketchLayers.h"
#include "controls/sketch/ZELSketchPredrawnObject.h"
#include "controls/sketch/ZELSketchShape.h"
#include "controls/sketch/ZELSketchTextBox.h"

bool SketchWriteString(CZELBinaryBuffer& buffer, LPCWSTR lpszText) {
  const UINT n = lpszText != nullptr ? static_cast<UINT>(wcslen(lpszText)) : 0;
  return buffer.WriteArchiveStringLength(n) && (n == 0 || buffer.Write(lpszText, n * 2));
}

bool SketchWriteRect(CZELBinaryBuffer& buffer, const Gdiplus::RectF& rect) {
  return buffer.WriteFloat(rect.X) && buffer.WriteFloat(rect.Y) && buffer.WriteFloat(rect.Width) &&
         buffer.WriteFloat(rect.Height);
}

void SketchReadRect(CZELBinaryReader& reader, Gdiplus::RectF& rect) {
  rect.X = reader.ReadFloat(0.0f);
  rect.Y = reader.ReadFloat(0.0f);
  rect.Width = reader.ReadFloat(0.0f);
  rect.Height = reader.ReadFloat(0.0f);
}

int SketchReadCount(CZELBinaryReader& reader, UINT nMinBytes) {
  const int n = reader.ReadInt(0);
  if (n <= 0) return 0;
  const UINT nLeft = reader.GetBytesLeft();
  const UINT nFit = nLeft / nMinBytes + (nLeft % nMinBytes != 0 ? 1 : 0);
  return static_cast<UINT>(n) < nFit ? n : static_cast<int>(nFit);
}

bool SketchWriteLayers(CZELBinaryBuffer& buffer, const CZELSketchLayers& layers) {
  return SketchWriteLayer(buffer, layers.labels) && SketchWriteLayer(buffer, layers.icons) &&
         SketchWriteLayer(buffer, layers.points) && SketchWriteLayer(buffer, layers.shapes) &&
         SketchWriteLayer(buffer, layers.textBoxes) && SketchWriteLayer(buffer, layers.predrawn);
}

void SketchReadLayers(CZELBinaryReader& reader, CZELSketchLayers& layers) {
  SketchReadLayer(reader, layers.labels, layers.points);
  SketchReadLayer(reader, layers.icons, layers.points);
  SketchReadLayer(reader, layers.points, layers.points);
  SketchReadLayer(reader, layers.shapes, layers.points);
  SketchReadLayer(reader, layers.textBoxes, layers.points);
  // Each reads its own points whatever it is given.
  SketchReadLayer(reader, layers.predrawn, layers.points);
}

// --- Point: 19 bytes; style before type, the arrow after the location ---

bool CZELSketchPoint::WriteBinary(CZELBinaryBuffer& buffer) {
  return buffer.WriteInt(GetLayerIndex()) && buffer.WriteByte(static_cast<BYTE>(m_nLineStyle)) &&
         buffer.WriteByte(static_cast<BYTE>(m_nLineType)) && buffer.WriteFloat(m_fLineWidth) &&
         buffer.WriteFloat(m_fX) && buffer.WriteFloat(m_fY) &&
         buffer.WriteByte(static_cast<BYTE>(m_nLineArrow));
}

void CZELSketchPoint::ReadBinary(CZELBinaryReader& reader, CZELSketchLayer<CZELSketchPoint>&) {
  SetRecordLayerIndex(reader.ReadInt(0));
  m_nLineStyle = reader.ReadByte(0);
  m_nLineType = reader.ReadByte(0);
  m_fLineWidth = reader.ReadFloat(0.0f);
  m_fX = reader.ReadFloat(0.0f);
  m_fY = reader.ReadFloat(0.0f);
  m_nLineArrow = reader.ReadByte(0);
}

// --- Icon: the location only; the line attributes keep their defaults ---

bool CZELSketchIcon::WriteBinary(CZELBinaryBuffer& buffer) {
  return buffer.WriteInt(GetLayerIndex()) && buffer.WriteFloat(m_fX) && buffer.WriteFloat(m_fY) &&
         SketchWriteString(buffer, m_strIconName) && SketchWriteRect(buffer, m_rcImage);
}

void CZELSketchIcon::ReadBinary(CZELBinaryReader& reader, CZELSketchLayer<CZELSketchPoint>&) {
  SetRecordLayerIndex(reader.ReadInt(0));
  m_fX = reader.ReadFloat(0.0f);
  m_fY = reader.ReadFloat(0.0f);
  m_strIconName = reader.ReadArchiveString();
  SketchReadRect(reader, m_rcImage);
}

// --- Label: anchor, last drawn rectangle, text, 92-byte LOGFONTW ---

bool CZELSketchLabel::WriteBinary(CZELBinaryBuffer& buffer) {
  // Zeroed first, so the bytes after the face name's NUL are always zero.
  LOGFONTW lf = {};
  HGDIOBJ hFont = m_font.GetSafeHandle();
  if (hFont == nullptr || ::GetObjectW(hFont, sizeof(lf), &lf) != sizeof(lf)) {
    lf = LOGFONTW{};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  }
  static_assert(sizeof(LOGFONTW) == 92, "the record holds a 92-byte LOGFONTW");
  return buffer.WriteInt(GetLayerIndex()) && buffer.WriteFloat(m_fAnchorX) &&
         buffer.WriteFloat(m_fAnchorY) && SketchWriteRect(buffer, m_rcText) &&
         SketchWriteString(buffer, m_pszText) && buffer.Write(&lf, sizeof(lf));
}

void CZELSketchLabel::ReadBinary(CZELBinaryReader& reader, CZELSketchLayer<CZELSketchPoint>&) {
  SetRecordLayerIndex(reader.ReadInt(0));
  m_fAnchorX = reader.ReadFloat(0.0f);
  m_fAnchorY = reader.ReadFloat(0.0f);
  SketchReadRect(reader, m_rcText);
  const CString strText = reader.ReadArchiveString();
  SetText(strText);
  // Fewer than 92 bytes left keep the current font.
  reader.ReadFont(m_font);
}

// --- Shape: closed flag, cached bounds, references into a points layer ---

bool CZELSketchShape::WriteBinary(CZELBinaryBuffer& buffer) {
  bool ok = buffer.WriteInt(GetLayerIndex()) && buffer.WriteByte(m_bClosed ? 1 : 0) &&
            SketchWriteRect(buffer, m_rcBounds) && buffer.WriteInt(GetPointCount());
  for (int i = 0; ok && i < GetPointCount(); ++i)
    ok = buffer.WriteInt(GetPointAt(i)->GetLayerIndex());
  return ok;
}

void CZELSketchShape::ReadBinary(CZELBinaryReader& reader,
                                 CZELSketchLayer<CZELSketchPoint>& points) {
  TruncateAt(0);
  SetRecordLayerIndex(reader.ReadInt(0));
  m_bClosed = reader.ReadByte(0) != 0;
  SketchReadRect(reader, m_rcBounds);
  const int n = SketchReadCount(reader, 4);
  // The chain in one block: no more references resolve than the layer
  // holds points.
  SketchReserve(m_arrPoints, n < points.GetCount() ? n : points.GetCount());
  bool bResolved = false;
  for (int i = 0; i < n; ++i) {
    CZELSketchPoint* pPoint = points.GetAt(reader.ReadInt(0));
    // A point already in a chain (an earlier shape's, or this one's) stays
    // there: a point is never in two chains.
    if (pPoint == nullptr || pPoint->m_pOwnerShape != nullptr) continue;
    m_arrPoints.Add(pPoint);
    pPoint->m_pOwnerShape = this;
    bResolved = true;
  }
  // Once for the whole chain: per point it would make long shapes quadratic.
  if (bResolved) RecalcBounds();
}

// --- Text box: box, text, the font by family, size, style and unit ---

bool CZELSketchTextBox::WriteBinary(CZELBinaryBuffer& buffer) {
  bool ok = buffer.WriteInt(GetLayerIndex()) && SketchWriteRect(buffer, m_rcBox) &&
            SketchWriteString(buffer, m_pszText) && buffer.WriteByte(m_pFont != nullptr ? 1 : 0);
  if (ok && m_pFont != nullptr) {
    Gdiplus::FontFamily family;
    WCHAR szFamily[LF_FACESIZE] = {};
    if (m_pFont->GetFamily(&family) == Gdiplus::Ok) family.GetFamilyName(szFamily, LANG_NEUTRAL);
    ok = SketchWriteString(buffer, szFamily) && buffer.WriteFloat(m_pFont->GetSize()) &&
         buffer.WriteInt(m_pFont->GetStyle()) && buffer.WriteInt(m_pFont->GetUnit());
  }
  return ok && buffer.WriteByte(static_cast<BYTE>(m_nAlignment));
}

void CZELSketchTextBox::ReadBinary(CZELBinaryReader& reader, CZELSketchLayer<CZELSketchPoint>&) {
  delete m_pFont;
  m_pFont = nullptr;
  SetRecordLayerIndex(reader.ReadInt(0));
  SketchReadRect(reader, m_rcBox);
  const CString strText = reader.ReadArchiveString();
  SetText(strText);
  if (reader.ReadByte(0) != 0) {
    const CString strFamily = reader.ReadArchiveString();
    const float fSize = reader.ReadFloat(0.0f);
    const int nStyle = reader.ReadInt(0);
    const int nUnit = reader.ReadInt(0);
    // A font GDI+ refuses (no size, a unit fonts cannot take) leaves the
    // box without one: it makes its default font when first drawn, where a
    // broken font would draw none of the text.
    const bool bUnit = nUnit == Gdiplus::UnitWorld ||
                       (nUnit >= Gdiplus::UnitPixel && nUnit <= Gdiplus::UnitMillimeter);
    if (bUnit && std::isfinite(fSize) && fSize > 0.0f) {
      Gdiplus::FontFamily family(strFamily);
      const Gdiplus::FontFamily* pFamily =
          family.GetLastStatus() == Gdiplus::Ok ? &family : Gdiplus::FontFamily::GenericSansSerif();
      auto* pFont = new Gdiplus::Font(pFamily, fSize, nStyle, static_cast<Gdiplus::Unit>(nUnit));
      if (pFont->GetLastStatus() == Gdiplus::Ok)
        m_pFont = pFont;
      else
        delete pFont;
    }
  }
  m_nAlignment = reader.ReadByte(0);
}

// --- Predrawn object: properties, its own points, then kind-tagged children ---

bool CZELSketchPredrawnObject::WriteBinary(CZELBinaryBuffer& buffer) {
  bool ok = buffer.WriteInt(GetLayerIndex()) && SketchWriteString(buffer, m_strName) &&
            buffer.WriteBool(m_bBlocksBehind) && buffer.WriteBool(m_bAllowDelete) &&
            buffer.WriteBool(m_bAllowModify) && buffer.WriteBool(m_bAllowResizeWidth) &&
            buffer.WriteBool(m_bAllowResizeHeight) && buffer.WriteInt(m_ptHotSpot.x) &&
            buffer.WriteInt(m_ptHotSpot.y) && buffer.WriteInt(m_rcInflate.left) &&
            buffer.WriteInt(m_rcInflate.top) && buffer.WriteInt(m_rcInflate.right) &&
            buffer.WriteInt(m_rcInflate.bottom) && SketchWriteLayer(buffer, m_points) &&
            buffer.WriteInt(GetObjectCount());
  for (int i = 0; ok && i < GetObjectCount(); ++i) {
    CZELSketchObject* pChild = m_arrObjects[i];
    ok = buffer.WriteByte(static_cast<BYTE>(pChild->GetKind())) && pChild->WriteBinary(buffer);
  }
  return ok;
}

namespace {

// Only the four kinds a group holds make an object; the class is fixed by
// the kind byte, never by anything else in the stream.
CZELSketchObject* NewChild(BYTE nKind) {
  switch (nKind) {
    case SKETCH_KIND_SHAPE:
      return new CZELSketchShape;
    case SKETCH_KIND_LABEL:
      return new CZELSketchLabel;
    case SKETCH_KIND_ICON:
      return new CZELSketchIcon;
    case SKETCH_KIND_TEXTBOX:
      return new CZELSketchTextBox;
    default:
      return nullptr;
  }
}

}  // namespace

void CZELSketchPredrawnObject::ReadBinary(CZELBinaryReader& reader,
                                          CZELSketchLayer<CZELSketchPoint>&) {
  // The children's shapes always resolve in the group's own points, so no
  // chain can reach into a layer the group does not own.
  for (int i = 0; i < GetObjectCount(); ++i) delete m_arrObjects[i];
  m_arrObjects.RemoveAll();
  m_points.DeleteAll();
  SetRecordLayerIndex(reader.ReadInt(0));
  m_strName = reader.ReadArchiveString();
  m_bBlocksBehind = reader.ReadBool(false);
  m_bAllowDelete = reader.ReadBool(false);
  m_bAllowModify = reader.ReadBool(false);
  m_bAllowResizeWidth = reader.ReadBool(false);
  m_bAllowResizeHeight = reader.ReadBool(false);
  m_ptHotSpot.x = reader.ReadInt(0);
  m_ptHotSpot.y = reader.ReadInt(0);
  m_rcInflate.left = reader.ReadInt(0);
  m_rcInflate.top = reader.ReadInt(0);
  m_rcInflate.right = reader.ReadInt(0);
  m_rcInflate.bottom = reader.ReadInt(0);
  SketchReadLayer(reader, m_points, m_points);
  // An entry is at least its kind byte.
  const int n = SketchReadCount(reader, 1);
  for (int i = 0; i < n; ++i) {
    std::unique_ptr<CZELSketchObject> pChild(NewChild(reader.ReadByte(0)));
    if (pChild == nullptr) continue;
    pChild->ReadBinary(reader, m_points);
    SketchReserveGrowth(m_arrObjects);
    m_arrObjects.Add(pChild.get());
    pChild.release();
  }
}
