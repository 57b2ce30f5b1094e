// CZELSketchLabel: one line of text centred on an anchor point. It keeps the
// rectangle it was last drawn in; hit tests, bounds and selection use that
// rectangle, so a label that was never drawn cannot be hit.
#pragma once

#include "controls/sketch/ZELSketchObject.h"
#include "core/graphics/ZELFont.h"

// The owned text of labels and text boxes: frees the old text, then stores
// a zero-filled copy of lpszText (NULL stays NULL).
void SketchSetText(WCHAR*& pszText, LPCWSTR lpszText);
// A new copy the caller frees with delete[]; NULL for NULL.
WCHAR* SketchCopyText(LPCWSTR lpszText);

// The system's icon-title font with the given height.
void SketchIconTitleFont(CFont& font, LONG lHeight);

class CZELSketchLabel : public CZELSketchObject {
 public:
  // How a text is measured: GDI+'s MeasureString from an origin, no string
  // format. Tests pin it, as the fonts of a test machine differ.
  using PFNMEASURE = Gdiplus::Status (*)(Gdiplus::Graphics* pGraphics, LPCWSTR lpszText,
                                         const Gdiplus::Font* pFont, const Gdiplus::PointF& origin,
                                         Gdiplus::RectF* pBounds);
  static PFNMEASURE SetMeasureFunction(PFNMEASURE pfn);  // NULL: GDI+ again

  CZELSketchLabel();
  CZELSketchLabel(const CZELSketchLabel& other);
  ~CZELSketchLabel() override;

  Gdiplus::Status Draw(Gdiplus::Graphics* pGraphics) override;
  int GetKind() const override { return SKETCH_KIND_LABEL; }
  void Offset(float dx, float dy) override;
  void Scale(float sx, float sy, float cx, float cy) override;
  BOOL HitTest(float x, float y) override;
  CZELSketchRect& GetBounds(CZELSketchRect& rect) override;
  // The drawn text's top-left corner, not the anchor.
  void GetPosition(float& x, float& y) override;
  bool WriteBinary(CZELBinaryBuffer& buffer) override;
  void ReadBinary(CZELBinaryReader& reader, CZELSketchLayer<CZELSketchPoint>& points) override;
  CZELSketchLabel* Clone() const override { return new CZELSketchLabel(*this); }

  void SetText(LPCWSTR lpszText) { SketchSetText(m_pszText, lpszText); }
  LPCWSTR GetText() const { return m_pszText; }

  CZELSketchRect m_rcText;
  float m_fAnchorX = 0.0f;
  float m_fAnchorY = 0.0f;
  WCHAR* m_pszText = nullptr;
  CZELFont m_font;
};
