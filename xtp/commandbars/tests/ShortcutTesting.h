// Test support shared by the shortcut-manager tests.
#pragma once

#include <windows.h>

#include "xtp/commandbars/XTPShortcutManager.h"

// One accelerator record: a command and its one- or two-key chord.
inline XTP_SHORTCUTMANAGER_ACCEL Accel(int cmd, BYTE f1, WORD k1, BYTE f2 = 0, WORD k2 = 0) {
  XTP_SHORTCUTMANAGER_ACCEL a;
  a.cmd = cmd;
  a.key[0].fVirt = f1;
  a.key[0].key = k1;
  a.key[1].fVirt = f2;
  a.key[1].key = k2;
  return a;
}
