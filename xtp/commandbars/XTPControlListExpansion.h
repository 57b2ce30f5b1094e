// What the list controls' expansions share: the numbered captions of their
// items, the removal of the items an earlier expansion put after a
// placeholder, and the MDI client of the bar's site.
#pragma once

#include "mfc/Core.h"

class CXTPCommandBar;
class CXTPControl;

// The list controls go only into popup bars: any other bar is refused
// and the drop effect becomes none.
BOOL CanDropOnPopupBarOnly(CXTPCommandBar* pBar, int& dropEffect);

// The MDI client of the bar's site when the site is an MDI frame.
HWND GetListSiteMDIClient(CXTPCommandBar* pBar);

// The title with every "&" doubled, after "&n " for 1 to 9, "1&0 " for 10
// and "n " above; 0 gives the doubled title alone.
CString FormatListCaption(LPCTSTR lpszTitle, int nNumber);

// Removes the controls that follow pPlaceholder in its collection while
// bMatch says they are items of its last expansion; with bFirstOnly only
// the control directly after it is looked at.
template <typename Match>
void RemoveListItems(CXTPControl* pPlaceholder, Match bMatch, BOOL bFirstOnly = FALSE);

#include "xtp/commandbars/XTPControls.h"

template <typename Match>
void RemoveListItems(CXTPControl* pPlaceholder, Match bMatch, BOOL bFirstOnly) {
  CXTPControls* pControls = pPlaceholder->GetControls();
  if (!pControls) return;
  for (;;) {
    CXTPControl* pNext = pControls->GetAt(pPlaceholder->GetIndex() + 1);
    if (!pNext || !bMatch(pNext)) return;
    pControls->Remove(pNext);
    if (bFirstOnly) return;
  }
}
