// The Sketch's Data property: the drawing as Base64 text of one binary
// stream, a small header and the six layers' records in a fixed order.
#include "controls/sketch/ZELSketchCtrl.h"
#include "controls/sketch/ZELSketchSerialize.h"

namespace {

constexpr WORD kDataVersion = 1;

}  // namespace

BSTR CZELSketchCtrl::GetData() {
  // A shape that got only its first point is not part of the drawing.
  if (m_nTool == TOOL_DRAW_SHAPE) FinishShape();
  CZELBinaryBuffer buffer(4096);
  const bool ok = buffer.WriteWord(kDataVersion) && buffer.WriteInt(m_nPageSize) &&
                  SketchWriteLayers(buffer, m_layers);
  // Half a drawing is no answer: the host would store it as the whole.
  if (!ok) AfxThrowMemoryException();
  // The text written where the host gets it, not first as 8-bit text and
  // then widened into a second copy.
  BSTR b = buffer.AllocBase64SysString();
  if (b == nullptr) AfxThrowMemoryException();
  return b;
}

void CZELSketchCtrl::SetData(LPCTSTR lpszData) {
  ResetDrawing();
  if (lpszData != nullptr && lpszData[0] != L'\0') {
    // Decoded from the host's text where it stands, without a narrowed copy.
    CZELBinaryReader reader(lpszData);
    reader.ReadWord(0);  // every version reads as the first
    SetPageSize(reader.ReadInt(0));
    SketchReadLayers(reader, m_layers);
  }
  InvalidateControl();
  SetModifiedFlag();
}

void CZELSketchCtrl::SetPageSize(int nIndex) {
  m_nPageSize = nIndex == 0 || nIndex == 1 ? nIndex : -1;
  m_cbPageSize.Select(m_nPageSize);
  const bool bFull = nIndex == 1;
  m_sizeScroll.cy = bFull ? 753 : 353;
  m_fPageHeight = bFull ? 743.0f : 343.0f;
  m_fGridBottom = bFull ? 735.0f : 335.0f;
  LayoutCanvasScrollBars();
}
