// Four side widths in device pixels (margins, paddings, borders, radii).
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupThickness : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupThickness)

 public:
  explicit CXTPMarkupThickness(int nThickness = 0)
      : m_nLeft(nThickness), m_nTop(nThickness), m_nRight(nThickness), m_nBottom(nThickness) {}
  CXTPMarkupThickness(int nLeft, int nTop, int nRight, int nBottom)
      : m_nLeft(nLeft), m_nTop(nTop), m_nRight(nRight), m_nBottom(nBottom) {}

  // The shared all-zero thickness (a new reference).
  static CXTPMarkupThickness* CreateValue();

  int GetLeft() const { return m_nLeft; }
  int GetTop() const { return m_nTop; }
  int GetRight() const { return m_nRight; }
  int GetBottom() const { return m_nBottom; }

  BOOL IsEqualTo(const CXTPMarkupObject* pObject) const override;
  // One value for all sides or four ("l, t, r, b"), in pixels or all in one
  // of pt, in, cm and mm.
  CXTPMarkupObject* ConvertFrom(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject) override;

  // The rectangle less the thickness (none when null); never below 0 wide or high.
  static CRect HelperDeflateRect(CRect rc, const CXTPMarkupThickness* pThickness);

  // The unit ending the text ("pt", "in", "cm", "mm", without regard to
  // case, in a text longer than 2 characters): 1 to 4; 0 for pixels.
  static int GetUnit(LPCWSTR lpszValue);
  // nValue in that unit converted to pixels (96 a inch).
  static int ToPixels(int nUnit, int nValue);

 private:
  int m_nLeft, m_nTop, m_nRight, m_nBottom;
};
