#include "xtp/commandbars/XTPMessageBar.h"

CXTPMessageBar::~CXTPMessageBar() { RemoveButtons(); }

CXTPMessageBar::CMessageBarButton* CXTPMessageBar::AddButton(UINT nID, CRect rcButton) {
  auto* pButton = new CMessageBarButton;
  pButton->nID = nID;
  pButton->rcButton = rcButton;
  m_arrButtons.Add(pButton);
  return pButton;
}

void CXTPMessageBar::RemoveButtons() {
  for (INT_PTR i = 0; i < m_arrButtons.GetSize(); ++i) delete m_arrButtons[i];
  m_arrButtons.RemoveAll();
}
