// CPropertyPage: a dialog shown as one page among others. Its host tells it
// when it becomes the shown page and when it stops being it.
#pragma once

#include <windows.h>

#include "mfc/win/Dialog.h"

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)
 public:
  CPropertyPage() = default;
  explicit CPropertyPage(UINT nIDTemplate) : CDialog(nIDTemplate) {}
  ~CPropertyPage() override;

  // The page becomes the shown one. TRUE accepts; the default accepts.
  virtual BOOL OnSetActive();
  // The page stops being the shown one. The default moves the controls'
  // values into the members (UpdateData(TRUE)) and answers its result;
  // FALSE asks the host to keep the page.
  virtual BOOL OnKillActive();
};
