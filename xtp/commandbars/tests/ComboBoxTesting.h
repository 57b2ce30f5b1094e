// A toolbar with one combo box on a shown site that records the combo-box
// notification codes the site receives.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlComboBoxPopupBar.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"

// Owns the test bed through a pointer and keeps the raw combo pointer valid only as long as that
// bed lives. Tests act on the combo and then compare Codes() with the expected sequence, in order
// of arrival.
class CComboBoxTestBed {
 public:
  static constexpr int kId = 500;

  explicit CComboBoxTestBed(BOOL bDropDown, std::vector<LPCTSTR> items = {}, BOOL bActivate = FALSE)
      : bed(std::make_unique<CCommandBarsTestBed>(bActivate)) {
    combo = new CXTPControlComboBox;
    combo->SetDropDown(bDropDown);
    for (LPCTSTR item : items) combo->AddString(item);
    bed->Add(kId, CRect(10, 2, 160, 24), combo);
    // Hooked up after the combo is filled and added, so notifications sent during that setup are
    // not in codes. The lambda captures this, which is one reason copying is deleted.
    bed->site.onMessage = [this](const CCommandBarsTestSite::Message& m) {
      if (m.message == XTPWM_CONTROLNOTIFY && m.lParam)
        codes.push_back(static_cast<int>(reinterpret_cast<NMXTPCONTROL*>(m.lParam)->hdr.code));
    };
  }
  ~CComboBoxTestBed() {
    bed->pCommandBars->ClosePopups();
    // codes is declared after bed and so dies before it; without this reset, a notification sent
    // while the bed tears down would be pushed into a destroyed vector.
    bed->site.onMessage = nullptr;
  }
  CComboBoxTestBed(const CComboBoxTestBed&) = delete;
  CComboBoxTestBed& operator=(const CComboBoxTestBed&) = delete;

  CXTPControlComboBoxList* List() const {
    // Null when the combo's command bar is absent or of another type.
    return dynamic_cast<CXTPControlComboBoxList*>(combo->GetCommandBar());
  }
  HWND Edit() const { return combo->GetEditCtrl() ? combo->GetEditCtrl()->GetSafeHwnd() : nullptr; }
  CXTPToolBar* Bar() const { return bed->pBar; }
  // The combo-box codes only (the executed code 100 left out when asked).
  std::vector<int> Codes(bool bWithExecute = false) const {
    std::vector<int> result;
    for (int n : codes)
      if (bWithExecute || n != CBN_XTP_EXECUTE) result.push_back(n);
    return result;
  }

  std::unique_ptr<CCommandBarsTestBed> bed;
  CXTPControlComboBox* combo = nullptr;  // held by the bar
  std::vector<int> codes;
};
