// CZELTreeItemStyleManager: the one process-wide list of shared item styles.
// Every listed style differs from every other and counts the items that use
// it; it is deleted with its last user. The list owns its styles; items hold
// counted references in their style slot. User-interface thread only.
#pragma once

#include "controls/tree/ZELTreeItemStyle.h"
#include "mfc/Core.h"

class CZELTreeItemStyleManager {
 public:
  CZELTreeItemStyleManager() = default;
  // Deletes every style still listed.
  virtual ~CZELTreeItemStyleManager();
  CZELTreeItemStyleManager(const CZELTreeItemStyleManager&) = delete;
  CZELTreeItemStyleManager& operator=(const CZELTreeItemStyleManager&) = delete;

  // A listed style equal to the prototype (a listed copy when none is),
  // with one more reference.
  CZELTreeItemStyle* AcquireStyle(const CZELTreeItemStyle& prototype);
  // Takes ownership of newStyle (an unlisted style), drops the slot's
  // reference and leaves in the slot a listed style equal to newStyle.
  // Without a slot newStyle is deleted; without newStyle nothing changes.
  // A listed newStyle is only referenced once more.
  void ReplaceStyle(CZELTreeItemStyle** slot, CZELTreeItemStyle* newStyle);
  // Drops the slot's reference (deleting the style at count 0) and empties
  // the slot.
  void ReleaseStyle(CZELTreeItemStyle** slot);

  // The first listed style equal to style; null when none.
  CZELTreeItemStyle* Find(const CZELTreeItemStyle& style) const;
  int GetCount() const { return static_cast<int>(m_styles.GetCount()); }
  // The listed style at a list index; null out of range.
  CZELTreeItemStyle* GetAt(int index) const;

  // The process-wide manager.
  static CZELTreeItemStyleManager& Get();

 private:
  void List(CZELTreeItemStyle* style);

  CList<CZELTreeItemStyle*, CZELTreeItemStyle*> m_styles{10};
};
