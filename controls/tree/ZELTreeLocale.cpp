/*
 * Keeps a row's combined rectangles in step with its parts and remembers one text measurement, so
 * a repaint with unchanged inputs can skip measuring.
 */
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

// Reads the text and check box rectangles as they stand, so both must be set first; an empty one
// adds nothing to its union.
void CZELTreeLocale::SetSwatchRect(const RECT& rect) {
  m_rcSwatch = rect;
  ::UnionRect(&m_rcContent, &m_rcText, &m_rcSwatch);
  ::UnionRect(&m_rcItem, &m_rcCheckBox, &m_rcContent);
}

BOOL CZELTreeLocale::FindMeasuredText(HFONT hFont, const CString& text, UINT flags, SIZE room,
                                      SIZE& size) const {
  // A null kept font marks the store as empty. On FALSE, size is left untouched.
  if (m_hMeasuredFont == nullptr || hFont != m_hMeasuredFont || flags != m_nMeasuredFlags ||
      room.cx != m_sizeMeasuredRoom.cx || room.cy != m_sizeMeasuredRoom.cy ||
      text != m_strMeasuredText)
    return FALSE;
  size = m_sizeMeasured;
  return TRUE;
}

// Replaces the one earlier measurement; a null font here makes later lookups fail.
void CZELTreeLocale::KeepMeasuredText(HFONT hFont, const CString& text, UINT flags, SIZE room,
                                      SIZE size) {
  m_hMeasuredFont = hFont;
  m_strMeasuredText = text;
  m_nMeasuredFlags = flags;
  m_sizeMeasuredRoom = room;
  m_sizeMeasured = size;
}
