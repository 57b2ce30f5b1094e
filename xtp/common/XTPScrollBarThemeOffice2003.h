// The Office 2003 look: the visual-styles bar.
#ifndef ZEL_XTP_COMMON_XTPSCROLLBARTHEMEOFFICE2003_H
#define ZEL_XTP_COMMON_XTPSCROLLBARTHEMEOFFICE2003_H

#include "xtp/common/XTPScrollBarThemeWindowsUx.h"

class CXTPScrollBarThemeOffice2003 : public CXTPScrollBarThemeWindowsUx {};

#endif
