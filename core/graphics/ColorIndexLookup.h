// The colour of an index above the system colours' (31 and up) that a
// CColorString resolves: the XTP colour manager's, installed by the COM
// server at start-up, which stands above the core. Null restores the
// default, which answers the system colours.
#pragma once

#include <windows.h>

namespace zel::colors {

using ColorIndexLookup = COLORREF (*)(UINT nIndex);
void SetColorIndexLookup(ColorIndexLookup pfnLookup);

}  // namespace zel::colors
