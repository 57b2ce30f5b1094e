#include "xtp/calendar/paint/theme/XTPCalendarThemeSystemTheme.h"

#include "xtp/base/XTPColorManager.h"

BOOL IsSystemThemeActive() { return CXTPColorManager::Instance()->GetCurrentTheme() != 0; }
