// Render transforms only carry an angle: the text turns its glyphs through
// the font's escapement; nothing rotates the device or the layout.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupRotateTransform : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupRotateTransform)

 public:
  // Degrees; 0 when unset.
  int GetAngle() const;
  // The font's escapement and orientation for the angle, in tenths of a
  // degree: (360 - Angle) x 10.
  int GetEscapement() const { return (360 - GetAngle()) * 10; }

  static CXTPMarkupDependencyProperty* m_pAngleProperty;
};

class CXTPMarkupRenderTransform : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupRenderTransform)

 public:
  // A rotate transform becomes RotateTransform; other content is refused.
  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;
  // Borrowed; null when unset.
  CXTPMarkupRotateTransform* GetRotateTransform() const;

  static CXTPMarkupDependencyProperty* m_pRotateTransformProperty;
};
