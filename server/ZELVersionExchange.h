// The property exchange of controls that persist nothing but their version:
// "VerMajor" 1 and "VerMinor" 0 are written; what a load reads is dropped.
#pragma once

class CPropExchange;

void ZELExchangeVersionOnly(CPropExchange* pPX);
