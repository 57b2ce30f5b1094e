// Test-only export of the start-up probe DLL, which links the library's own
// module objects (application object, entries, factories): what start-up
// chose, as "engine=M.m high=F delimiters=XXXX XXXX XXXX XXXX XXXX XXXX",
// then "xtp-module=own|other layered=0|1 markup-tips=0|1" for the resource
// module, the layered-window binding and the markup tip window's creator,
// and "office-xp=0|1" for whether theme number 1 gives the Office XP look.
#include <windows.h>

#include <cwchar>

#include "core/graphics/ZELDraw.h"
#include "core/helpers/ZELDelimiters.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

extern "C" void WINAPI ZelStartupProbe(wchar_t* pText, int cch) {
  std::swprintf(pText, static_cast<size_t>(cch),
                L"engine=%d.%d high=%d delimiters=%04X %04X %04X %04X %04X %04X", g_nEngineMajor,
                g_nEngineMinor, static_cast<int>(g_bHighDelimiters), unsigned(g_chRM),
                unsigned(g_chFM), unsigned(g_chVM), unsigned(g_chSVM), unsigned(g_chTM),
                unsigned(g_chSTM));
  const size_t n = wcslen(pText);
  const bool bOwnModule = XTPGetResourceModule() == reinterpret_cast<HMODULE>(&__ImageBase);
  std::swprintf(pText + n, static_cast<size_t>(cch) - n,
                L"\nxtp-module=%ls layered=%d markup-tips=%d", bOwnModule ? L"own" : L"other",
                CZELDraw::m_pfnSetLayeredWindowAttributes != nullptr ? 1 : 0,
                CXTPToolTipContext::GetMarkupToolTipCreator() != nullptr ? 1 : 0);
  CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(xtpThemeOfficeXP);
  const bool bOfficeXP = pTheme->IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOfficeXPTheme));
  pTheme->InternalRelease();
  const size_t nEnd = wcslen(pText);
  std::swprintf(pText + nEnd, static_cast<size_t>(cch) - nEnd, L" office-xp=%d", bOfficeXP ? 1 : 0);
}
