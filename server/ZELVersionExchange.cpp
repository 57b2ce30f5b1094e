// Version-only persistence.
#include "server/ZELVersionExchange.h"

#include "mfc/ole/PropExchange.h"

void ZELExchangeVersionOnly(CPropExchange* pPX) {
  // PX_Long takes references, so a load overwrites these locals for this call alone.
  long nVerMajor = 1, nVerMinor = 0;
  PX_Long(pPX, L"VerMajor", nVerMajor, 0);
  PX_Long(pPX, L"VerMinor", nVerMinor, 0);
}
