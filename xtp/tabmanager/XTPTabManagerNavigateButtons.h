// The owning list of navigate buttons of a strip or of one tab.
#pragma once

#include <vector>

#include "xtp/tabmanager/XTPTabManagerNavigateButton.h"

class CXTPTabManagerNavigateButtons {
 public:
  CXTPTabManagerNavigateButtons() = default;
  ~CXTPTabManagerNavigateButtons() { RemoveAll(); }
  CXTPTabManagerNavigateButtons(const CXTPTabManagerNavigateButtons&) = delete;
  CXTPTabManagerNavigateButtons& operator=(const CXTPTabManagerNavigateButtons&) = delete;

  int GetSize() const { return static_cast<int>(m_arr.size()); }
  CXTPTabManagerNavigateButton* GetAt(int nIndex) const { return m_arr[nIndex]; }
  CXTPTabManagerNavigateButton* operator[](int nIndex) const { return m_arr[nIndex]; }
  void Add(CXTPTabManagerNavigateButton* pButton) { m_arr.push_back(pButton); }
  void RemoveAll() {
    // Each button clears the manager's hot-button field as it goes.
    std::vector<CXTPTabManagerNavigateButton*> arr;
    arr.swap(m_arr);
    for (CXTPTabManagerNavigateButton* p : arr) delete p;
  }

 private:
  std::vector<CXTPTabManagerNavigateButton*> m_arr;
};
