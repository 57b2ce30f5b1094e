// A progress bar in a command bar, drawn by the bar's progress painter.
#pragma once

#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPProgressBase.h"

// CXTPControl supplies the rectangle and the parent bar, CXTPProgressBase the range and the
// position. The last three overrides link the two: where the bar lies, how it is redrawn and who
// paints it.
class CXTPControlProgress : public CXTPControl, public CXTPProgressBase {
  DECLARE_SERIAL(CXTPControlProgress)

 public:
  CXTPControlProgress();

  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* pDC) override;
  void DoPropExchange(CXTPPropExchange* pPX) override;
  void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
  void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;

  RECT GetProgressRect() override { return m_rcControl; }
  void RedrawProgress() override;
  CXTPProgressPaintManager* GetProgressPaintManager() override;
};
