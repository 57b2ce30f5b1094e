// The core's colour texts name the XTP colours (index 31 and up), which the
// core cannot reach: the server answers them from the XTP colour manager.
// Installed as the module loads, so that every program holding the server's
// objects (the DLL and the tests that link them) resolves them alike.
#include "core/graphics/ColorIndexLookup.h"
#include "xtp/base/XTPColorManager.h"

namespace {

[[maybe_unused]] const bool g_bColorLookup = (zel::colors::SetColorIndexLookup(&CXTPColorManager::GetColor), true);

}  // namespace
