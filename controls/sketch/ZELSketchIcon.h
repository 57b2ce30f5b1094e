// CZELSketchIcon: a picture of the process-wide icon registry, drawn at its
// natural size centred on the point; and the registry itself, which the
// Icons property fills and every Sketch control of the process shares.
#pragma once

#include "controls/sketch/ZELSketchPoint.h"
#include "core/helpers/ZELMap.h"

// One registered picture.
class CZELSketchIconInfo {
 public:
  CZELSketchIconInfo() = default;
  CZELSketchIconInfo(const CZELSketchIconInfo&) = delete;
  CZELSketchIconInfo& operator=(const CZELSketchIconInfo&) = delete;
  virtual ~CZELSketchIconInfo() { delete m_pImage; }

  Gdiplus::Bitmap* m_pImage = nullptr;  // owned
  CString m_strFile;
  CString m_strDescription;
};

// Keyed by icon name in any letter case; owns its entries.
extern CZELPtrMap<CZELSketchIconInfo*> g_iconRegistry;

class CZELSketchIcon : public CZELSketchPoint {
 public:
  CZELSketchIcon() = default;
  CZELSketchIcon(const CZELSketchIcon& other);

  Gdiplus::Status Draw(Gdiplus::Graphics* pGraphics) override;
  int GetKind() const override { return SKETCH_KIND_ICON; }
  void Offset(float dx, float dy) override;
  // Over a pixel of the picture that is not fully transparent.
  BOOL HitTest(float x, float y) override;
  CZELSketchRect& GetBounds(CZELSketchRect& rect) override;
  BOOL SnapsToGrid() override { return FALSE; }
  bool WriteBinary(CZELBinaryBuffer& buffer) override;
  void ReadBinary(CZELBinaryReader& reader, CZELSketchLayer<CZELSketchPoint>& points) override;
  CZELSketchIcon* Clone() const override { return new CZELSketchIcon(*this); }

  // Loads the picture (without its embedded colour management) and stores
  // it under the name, replacing an entry of that name; an empty file name
  // or a picture that does not load changes nothing.
  static void RegisterIcon(LPCWSTR lpszName, LPCWSTR lpszFile, LPCWSTR lpszDescription);
  static Gdiplus::Bitmap* GetIconImage(LPCWSTR lpszName);  // NULL when not registered
  static CString GetIconFile(LPCWSTR lpszName);
  static CString GetIconDescription(LPCWSTR lpszName);
  // Deletes every entry (a Sketch window does it when it is destroyed).
  static void DeleteAllIcons();

  // What a hot or selected icon is drawn through: a blue tint of the
  // picture's brightness, alpha kept.
  static const Gdiplus::ColorMatrix s_highlightMatrix;

  CZELSketchRect m_rcImage;
  CString m_strIconName;
};
