#include "xtp/themes/XTPThemeCreators.h"

#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"

namespace {

CXTPPaintManager* CreateOfficeXPTheme(int) { return new CXTPCommandBarsOfficeXPTheme(); }

}  // namespace

void XTPRegisterThemeCreators() { XTPRegisterThemeCreator(xtpThemeOfficeXP, &CreateOfficeXPTheme); }
