// The COM identity of groups, items and their collections: automation is
// enabled in their constructors; items also answer IAccessible, so that an
// accessibility client reaches it from the IDispatch the panel hands out.
#include <windows.h>

#include <oleacc.h>

#include "mfc/ole/InterfaceMap.h"
#include "xtp/taskpanel/XTPTaskPanelItem.h"

namespace {

// IID_IAccessible, without linking the accessibility library.
const IID kTaskPanelItemIIDAccessible = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

}  // namespace

BEGIN_INTERFACE_MAP(CXTPTaskPanelItem, CCmdTarget)
INTERFACE_PART(CXTPTaskPanelItem, kTaskPanelItemIIDAccessible, Accessible)
END_INTERFACE_MAP()
