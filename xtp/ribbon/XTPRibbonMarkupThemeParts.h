// The parts of the markup ribbon theme that carry a text the painter sets:
// a group's caption band ("CaptionText", text and foreground) and the
// caption-style system menu button ("Caption").
#pragma once

#include "xtp/themes/XTPMarkupThemePart.h"

class CXTPRibbonMarkupThemePartGroup : public CXTPMarkupThemePart {};

class CXTPRibbonMarkupThemePartSystemMenu : public CXTPMarkupThemePart {};
