// CZELSketchPicker<T>: a toolbar drop-down list of the Sketch that keeps
// the entry it shows and whether it is enabled while it has no window (a
// control without a window, or before its children are made), and hands
// both to its window once it has one.
#pragma once

#include "mfc/win/ComboBox.h"

template <class T>
class CZELSketchPicker : public T {
 public:
  // -1 shows no entry.
  void Select(int nIndex) {
    m_nSelection = nIndex < -1 ? -1 : nIndex;
    if (this->GetSafeHwnd() != nullptr) this->SetCurSel(m_nSelection);
  }
  // The window's answer while there is one (CB_ERR for none).
  int GetSelection() const {
    return this->GetSafeHwnd() != nullptr ? this->GetCurSel() : m_nSelection;
  }
  void Enable(bool bEnable) {
    m_bEnabled = bEnable;
    if (this->GetSafeHwnd() != nullptr) this->EnableWindow(bEnable ? TRUE : FALSE);
  }
  bool IsEnabled() const { return m_bEnabled; }
  // Called once the window holds its entries.
  void ApplyState() {
    if (this->GetSafeHwnd() == nullptr) return;
    this->SetCurSel(m_nSelection);
    this->EnableWindow(m_bEnabled ? TRUE : FALSE);
  }

  explicit CZELSketchPicker(int nSelection = 0) : m_nSelection(nSelection) {}

 private:
  int m_nSelection;
  bool m_bEnabled = true;
};
