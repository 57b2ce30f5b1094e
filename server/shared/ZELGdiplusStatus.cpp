#include "server/shared/ZELGdiplusStatus.h"

BOOL IsGdiplusOk(int nStatus, int) { return nStatus == 0; }
