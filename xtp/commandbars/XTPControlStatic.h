// A caption on a bar with a minimum length (the base width field).
#pragma once

#include "xtp/commandbars/XTPControl.h"

class CXTPPropExchange;

class CXTPControlStatic : public CXTPControl {
  DECLARE_SERIAL(CXTPControlStatic)

 public:
  CXTPControlStatic() = default;

  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* pDC) override;
  // Stores the width without a re-layout mark.
  void SetWidth(int nWidth) override { m_nWidth = nWidth; }
  void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
  // "Width" (32-bit, default 0).
  void DoPropExchange(CXTPPropExchange* pPX);

 private:
  BOOL IsVerticalText();
};
