/*
 * Keeps equal styles as one counted object in a linked list. AcquireStyle and ReplaceStyle look
 * for an equal style through Find, list a new one if there is none, and then add the caller's
 * reference. ReleaseStyle takes a reference away and deletes the style at zero.
 */
#include "controls/tree/ZELTreeItemStyleManager.h"

CZELTreeItemStyleManager::~CZELTreeItemStyleManager() {
  POSITION pos = m_styles.GetHeadPosition();
  while (pos) {
    // GetNext moves pos on before the style is deleted.
    CZELTreeItemStyle* style = m_styles.GetNext(pos);
    style->m_position = nullptr;
    style->m_nRefCount = 0;
    delete style;
  }
  m_styles.RemoveAll();
}

// The first pass compares addresses only; a listed style not met in this list goes on to the
// comparison by value.
CZELTreeItemStyle* CZELTreeItemStyleManager::Find(const CZELTreeItemStyle& style) const {
  // A listed style is its own match; comparing styles costs far more.
  if (style.IsListed())
    for (POSITION pos = m_styles.GetHeadPosition(); pos;)
      if (m_styles.GetNext(pos) == &style) return const_cast<CZELTreeItemStyle*>(&style);
  POSITION pos = m_styles.GetHeadPosition();
  while (pos) {
    CZELTreeItemStyle* listed = m_styles.GetNext(pos);
    if (*listed == style) return listed;
  }
  return nullptr;
}

CZELTreeItemStyle* CZELTreeItemStyleManager::GetAt(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return m_styles.GetAt(m_styles.FindIndex(index));
}

// The count starts at 0, so the caller must add the first reference.
void CZELTreeItemStyleManager::List(CZELTreeItemStyle* style) {
  style->m_position = m_styles.AddTail(style);
  style->m_nRefCount = 0;
}

CZELTreeItemStyle* CZELTreeItemStyleManager::AcquireStyle(const CZELTreeItemStyle& prototype) {
  CZELTreeItemStyle* style = Find(prototype);
  if (!style) {
    style = new CZELTreeItemStyle(prototype);
    List(style);
  }
  ++style->m_nRefCount;
  return style;
}

void CZELTreeItemStyleManager::ReleaseStyle(CZELTreeItemStyle** slot) {
  if (!slot || !*slot) return;
  CZELTreeItemStyle* style = *slot;
  *slot = nullptr;
  // Only listed styles are counted; an unlisted one in a slot is not ours.
  if (!style->m_position) return;
  if (--style->m_nRefCount > 0) return;
  m_styles.RemoveAt(style->m_position);
  style->m_position = nullptr;
  delete style;
}

void CZELTreeItemStyleManager::ReplaceStyle(CZELTreeItemStyle** slot, CZELTreeItemStyle* newStyle) {
  if (!newStyle) return;
  if (newStyle->m_position) {
    // Already shared: one more user, never a second entry.
    if (!slot || *slot == newStyle) return;
    ++newStyle->m_nRefCount;
    ReleaseStyle(slot);
    *slot = newStyle;
    return;
  }
  if (!slot) {
    delete newStyle;
    return;
  }
  // The old reference goes before the search. If the slot was the last user of a style equal to
  // newStyle, that style is deleted, Find returns null and newStyle is listed with count 1.
  ReleaseStyle(slot);
  CZELTreeItemStyle* style = Find(*newStyle);
  if (style) {
    // The caller's pointer is dead from here on; the style to use is the one in the slot.
    delete newStyle;
  } else {
    style = newStyle;
    List(style);
  }
  ++style->m_nRefCount;
  *slot = style;
}
