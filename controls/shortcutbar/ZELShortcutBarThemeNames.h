// The ShortcutBar's looks by name: the rules that turn a Theme text into a
// look and the name the property then reads.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CXTPResourceImages;

struct ZEL_SHORTCUTBAR_LOOK {
  // The panel's built-in theme number, or -1 for a resource look.
  int nTheme;
  // The shared resource-image set of a resource look, else null.
  CXTPResourceImages* (*pfnResourceImages)();
  LPCWSTR pszName;
};

// The first rule that holds for the text (case ignored); "WinXP" when none.
ZEL_SHORTCUTBAR_LOOK ShortcutBarLookFor(LPCWSTR lpszText);
