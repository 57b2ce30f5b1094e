// The Popup control's theme names: which look a Theme text selects.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CXTPPopupPaintManager;

// A new look for the text (upper-cased, matched by the first rule that
// fits; anything else is MSN), and the name it is known by.
CXTPPopupPaintManager* CreatePopupTheme(LPCTSTR lpszValue, CString& strName);
