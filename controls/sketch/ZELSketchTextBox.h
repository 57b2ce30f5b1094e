// CZELSketchTextBox: text laid out inside a rectangle of the page, wrapped
// at words to its width with GDI+, in a GDI+ font of its own.
#pragma once

#include "controls/sketch/ZELSketchLabel.h"

class CZELSketchTextBox : public CZELSketchObject {
 public:
  CZELSketchTextBox() = default;
  CZELSketchTextBox(const CZELSketchTextBox& other);
  ~CZELSketchTextBox() override;

  Gdiplus::Status Draw(Gdiplus::Graphics* pGraphics) override;
  int GetKind() const override { return SKETCH_KIND_TEXTBOX; }
  void Offset(float dx, float dy) override;
  // Both corners of the box about (cx, cy).
  void Scale(float sx, float sy, float cx, float cy) override;
  BOOL HitTest(float x, float y) override;
  CZELSketchRect& GetBounds(CZELSketchRect& rect) override;
  void GetPosition(float& x, float& y) override;
  bool WriteBinary(CZELBinaryBuffer& buffer) override;
  void ReadBinary(CZELBinaryReader& reader, CZELSketchLayer<CZELSketchPoint>& points) override;
  CZELSketchTextBox* Clone() const override { return new CZELSketchTextBox(*this); }

  void SetText(LPCWSTR lpszText) { SketchSetText(m_pszText, lpszText); }
  // A new copy the caller frees with delete[]; NULL without text.
  WCHAR* GetTextCopy() const { return SketchCopyText(m_pszText); }
  // A font from the device context and lpLogFont, or from the font selected
  // into the device context when lpLogFont is NULL.
  void SetFont(HDC hdc, const LOGFONTW* lpLogFont);
  // Nothing when the box has no font.
  void GetLogFont(HDC hdc, LOGFONTW* lpLogFont) const;
  // The text's bounds laid out in rcLayout as Draw lays it out; rcLayout
  // itself without a device context, text or font, or when GDI+ fails.
  CZELSketchRect MeasureText(HDC hdc, const CZELSketchRect& rcLayout) const;

  // Arial 7 pt, or the generic sans-serif family where Arial is missing.
  static Gdiplus::Font* CreateDefaultFont();

  CZELSketchRect m_rcBox;
  Gdiplus::Font* m_pFont = nullptr;  // owned; made by the first draw
  int m_nAlignment = 0;              // Gdiplus::StringAlignment
  WCHAR* m_pszText = nullptr;

 private:
  // Word wrap, ellipsis after the last whole word, ampersands as text.
  void PrepareFormat(Gdiplus::StringFormat& format) const;
};
