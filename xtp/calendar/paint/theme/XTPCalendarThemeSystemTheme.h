// Whether the colour manager reports a system visual theme, the theme
// parts' choice between themed and classic current-time colours.
#pragma once

#include <windows.h>

// The configured scheme, or the detected one while the setting is
// default or automatic; the manager's switch for themed colours is not
// read.
BOOL IsSystemThemeActive();
