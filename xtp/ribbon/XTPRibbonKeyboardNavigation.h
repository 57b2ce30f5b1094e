// Arrow keys between the controls of ribbon groups by where they stand,
// for the ribbon bar and the popups that show its groups.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPCommandBar;
class CXTPControl;

// The rectangle a control counts with: its own, or for a group's option
// button the group's caption strip less 4 on each side.
CRect XTPRibbonGetNavigationRect(CXTPControl* pControl);

// Return, Space and the four arrows with a selected control of the bar;
// FALSE for other keys or without a selection. An arrow counts as handled
// even when nothing lies that way.
BOOL XTPRibbonProcessGroupKey(CXTPCommandBar* pBar, int nKey);
