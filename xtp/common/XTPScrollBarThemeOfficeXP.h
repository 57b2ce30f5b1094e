// The Office XP look: the visual-styles bar.
#ifndef ZEL_XTP_COMMON_XTPSCROLLBARTHEMEOFFICEXP_H
#define ZEL_XTP_COMMON_XTPSCROLLBARTHEMEOFFICEXP_H

#include "xtp/common/XTPScrollBarThemeWindowsUx.h"

class CXTPScrollBarThemeOfficeXP : public CXTPScrollBarThemeWindowsUx {};

#endif
