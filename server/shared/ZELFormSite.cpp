#include "server/shared/ZELFormSite.h"

namespace {

IZELFormSite* g_pFormSite = nullptr;

}  // namespace

IZELFormSite* ZELGetFormSite() { return g_pFormSite; }

void ZELRegisterFormSite(IZELFormSite* pSite) { g_pFormSite = pSite; }
