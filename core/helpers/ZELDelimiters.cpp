/*
 * Holds the process-wide delimiter table and engine version.
 */
#include "core/helpers/ZELDelimiters.h"

WCHAR SystemDelimiters[6] = {0xF0FF, 0xF0FE, 0xF0FD, 0xF0FC, 0xF0FB, 0xF0FA};

WCHAR& g_chRM = SystemDelimiters[0];
WCHAR& g_chFM = SystemDelimiters[1];
WCHAR& g_chVM = SystemDelimiters[2];
WCHAR& g_chSVM = SystemDelimiters[3];
WCHAR& g_chTM = SystemDelimiters[4];
WCHAR& g_chSTM = SystemDelimiters[5];

BYTE g_bHighDelimiters = 1;
int g_nEngineMajor = 0;
int g_nEngineMinor = 0;

namespace zel {

void ApplyEngineVersion(int nMajor, int nMinor) {
  g_nEngineMajor = nMajor;
  g_nEngineMinor = nMinor;
  // Engines up to 7.1 use the 8-bit delimiter characters.
  if (nMajor < 7 || (nMajor == 7 && nMinor <= 1)) {
    // The named references alias this table, so they change with it: 0xF0FF becomes 0x00FF. An
    // unread version, 0.0, also takes this branch.
    for (WCHAR& ch : SystemDelimiters) ch = static_cast<WCHAR>(ch & 0x00FF);
    g_bHighDelimiters = 0;
  }
}

}  // namespace zel
