#include "controls/tree/ZELTreeLocale.h"

CZELTreeLocale::CZELTreeLocale(int top, int height, CZELTreeItem* item)
    : m_nTop(top),
      m_nHeight(height),
      m_rcExpander(0, 0, 0, 0),
      m_rcCheckBox(0, 0, 0, 0),
      m_rcItem(0, 0, 0, 0),
      m_rcImage(0, 0, 0, 0),
      m_rcContent(0, 0, 0, 0),
      m_rcSwatch(0, 0, 0, 0),
      m_rcText(0, 0, 0, 0),
      m_rcTextWhole(0, 0, 0, 0),
      m_rcHighlight(0, 0, 0, 0),
      m_rcClose(0, 0, 0, 0),
      m_rcTextRight(0, 0, 0, 0),
      m_pItem(item) {}

void CZELTreeLocale::SetSwatchRect(const RECT& rect) {
  m_rcSwatch = rect;
  ::UnionRect(&m_rcContent, &m_rcText, &m_rcSwatch);
  ::UnionRect(&m_rcItem, &m_rcCheckBox, &m_rcContent);
}
