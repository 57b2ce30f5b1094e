/*
 * Implements a tab's setters and state queries. Selected, highlighted and pressed are not stored
 * in the tab: it compares itself with the manager's pointers, so at most one tab of a strip has
 * each state. Without a manager the queries return FALSE and the setters change the tab alone.
 */
#include "xtp/tabmanager/XTPTabManagerItem.h"

#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/tabmanager/XTPTabManager.h"

IMPLEMENT_DYNCREATE(CXTPTabManagerItem, CCmdTarget)

CXTPTabManagerItem::CXTPTabManagerItem() = default;

CXTPTabManagerItem::~CXTPTabManagerItem() {
  m_arrNavigateButtons.RemoveAll();
  XTPMarkupRelease(m_pMarkupUIElement);
}

void CXTPTabManagerItem::SetRect(const CRect& rc) {
  m_rcItem = rc;
  for (int i = 0; i < m_arrNavigateButtons.GetSize(); ++i)
    m_arrNavigateButtons.GetAt(i)->m_rcButton.SetRectEmpty();
}

CString CXTPTabManagerItem::GetCaption() const {
  // Goes through the manager's virtual, so a derived strip can supply another text than the stored
  // one.
  return m_pTabManager ? m_pTabManager->GetItemCaption(this) : m_strCaption;
}

void CXTPTabManagerItem::SetVisible(BOOL bVisible) {
  if (m_bVisible == bVisible) return;
  m_bVisible = bVisible;
  if (m_pTabManager) m_pTabManager->Reposition();
}

// A tab can live on after removal if someone else holds a reference, but its buttons point to the
// manager, so they go now.
void CXTPTabManagerItem::OnRemoved() { m_arrNavigateButtons.RemoveAll(); }

void CXTPTabManagerItem::SetCaption(LPCTSTR lpszCaption) {
  CString strCaption(lpszCaption);
  if (m_strCaption == strCaption) return;
  m_strCaption = strCaption;
  XTPMarkupRelease(m_pMarkupUIElement);
  // Plain text, or markup that does not parse, leaves no element.
  if (m_pTabManager && m_pTabManager->GetMarkupContext())
    m_pMarkupUIElement = XTPMarkupParse(m_pTabManager->GetMarkupContext(), m_strCaption);
  if (m_pTabManager) m_pTabManager->Reposition();
}

BOOL CXTPTabManagerItem::IsSelected() const {
  return m_pTabManager && m_pTabManager->GetSelectedItem() == this;
}
BOOL CXTPTabManagerItem::IsHighlighted() const {
  return m_pTabManager && m_pTabManager->GetHighlightedItem() == this;
}
BOOL CXTPTabManagerItem::IsPressed() const {
  return m_pTabManager && m_pTabManager->GetPressedItem() == this;
}
BOOL CXTPTabManagerItem::IsFocused() const {
  // IsSelected comes first because it also proves that m_pTabManager is not null.
  return IsSelected() && m_pTabManager->IsDrawFocusRect();
}
