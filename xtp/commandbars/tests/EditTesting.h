// A toolbar with one edit control on a shown site that records the
// control notification codes the site receives.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"

class CEditTestBed {
 public:
  static constexpr int kId = 510;
  // The control's rectangle in the bar.
  static CRect Rect() { return CRect(10, 2, 160, 24); }

  explicit CEditTestBed(BOOL bSpin = FALSE, int nBuddyId = 0, BOOL bActivate = FALSE)
      : bed(std::make_unique<CCommandBarsTestBed>(bActivate)) {
    edit = new CXTPControlEdit;
    edit->ShowSpinButtons(bSpin);
    edit->SetBuddyButtonId(nBuddyId);
    bed->Add(kId, Rect(), edit);
    bed->site.onMessage = [this](const CCommandBarsTestSite::Message& m) {
      if (m.message != XTPWM_CONTROLNOTIFY || !m.lParam) return;
      const int nCode = static_cast<int>(reinterpret_cast<NMXTPCONTROL*>(m.lParam)->hdr.code);
      codes.push_back(nCode);
      if (nCode == XTP_EN_SPINCHANGED) texts.push_back(edit->GetEditText());
    };
  }
  ~CEditTestBed() {
    bed->pCommandBars->ClosePopups();
    bed->site.onMessage = nullptr;
  }
  CEditTestBed(const CEditTestBed&) = delete;
  CEditTestBed& operator=(const CEditTestBed&) = delete;

  HWND Edit() const { return edit->GetEditCtrl() ? edit->GetEditCtrl()->GetSafeHwnd() : nullptr; }
  HWND Bar() const { return bed->pBar->GetSafeHwnd(); }
  int Count(int nCode) const {
    int n = 0;
    for (int c : codes) n += c == nCode;
    return n;
  }

  std::unique_ptr<CCommandBarsTestBed> bed;
  CXTPControlEdit* edit = nullptr;  // held by the bar
  std::vector<int> codes;
  std::vector<CString> texts;  // the text after each spin step
};
