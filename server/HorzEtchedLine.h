// A horizontal separator: a two-pixel etched line across a static control.
#pragma once

#include "mfc/Win.h"

class CHorzEtchedLine : public CStatic {
 public:
  CHorzEtchedLine() = default;
  ~CHorzEtchedLine() override = default;

  // The line for a client rectangle: shadow on top, highlight below it, its
  // top edge at half the height.
  static void DrawLine(CDC* pDC, const CRect& rcClient);

 protected:
  afx_msg void OnPaint();

 private:
  DECLARE_MESSAGE_MAP()
};
