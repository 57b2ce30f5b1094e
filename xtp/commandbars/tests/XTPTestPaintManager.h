// A paint manager for tests of layout and drawing: the Office 2000 theme with
// a fixed text height, control sizes the test sets, and a record of the
// drawing calls made, in order.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"

class CXTPTestPaintManager : public CXTPCommandBarsOffice2000Theme {
 public:
  // One call: its operation, what it was asked about and whether it drew.
  struct Call {
    std::wstring operation;
    const void* pObject = nullptr;  // the control, bar or icon
    CRect rc;
    BOOL bDraw = FALSE;
  };

  static constexpr int kTextHeight = 20;

  CXTPTestPaintManager();

  // The size a control measures and draws at; others get the default size.
  void SetControlSize(const CXTPControl* pControl, CSize sz) { m_mapSizes[pControl] = sz; }
  CSize GetControlSize(const CXTPControl* pControl) const;
  CSize m_szDefaultControl = CSize(23, 22);
  CSize m_szSeparator = CSize(6, 6);

  // Measuring calls are recorded too when this is set.
  BOOL m_bRecordMeasuring = FALSE;
  std::vector<Call> m_calls;
  // The operation names of the calls, in order.
  std::vector<std::wstring> Operations() const;
  void ClearCalls() { m_calls.clear(); }

  void RefreshFonts() override;
  CSize DrawPopupBarControl(CDC* pDC, CXTPControl* pControl, BOOL bDraw) override;
  CSize DrawToolBarControl(CDC* pDC, CXTPControl* pControl, BOOL bDraw) override;
  CSize DrawComboBoxControl(CDC* pDC, CXTPControlComboBox* pComboBox, BOOL bDraw) override;
  CSize DrawEditControl(CDC* pDC, CXTPControlEdit* pEdit, BOOL bDraw) override;
  void FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) override;
  CSize DrawBarSeparator(CDC* pDC, CXTPCommandBar* pBar, CXTPControl* pControl,
                         BOOL bDraw) override;
  CSize DrawFloatingCaption(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw) override;
  CSize DrawBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw) override;
  void DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled,
                           BOOL bChecked, BOOL bPopuped, int barType, int barPosition) override;
  void DrawControlImage(CDC* pDC, CPoint pt, CSize sz, CXTPImageManagerIcon* pIcon,
                        BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                        BOOL bPopuped, BOOL bToolBarImage) override;

 private:
  void Record(const wchar_t* pszOperation, const void* pObject, const CRect& rc, BOOL bDraw);
  std::map<const CXTPControl*, CSize> m_mapSizes;
};
