// The per-thread managers of the command bars. Their storage slots are
// freed at unload through the command bars' clean-ups: the mouse managers'
// before the keyboard managers'.
#include "mfc/core/ThreadLocal.h"
#include "xtp/commandbars/XTPKeyboardManager.h"
#include "xtp/commandbars/XTPMouseManager.h"

namespace {

// Made on first use on the user-interface thread, deleted at unload.
CThreadLocal<CXTPKeyboardManager>* g_pKeyboardSlot = nullptr;
CThreadLocal<CXTPMouseManager>* g_pMouseSlot = nullptr;

CThreadLocal<CXTPKeyboardManager>& KeyboardSlot() {
  if (!g_pKeyboardSlot) g_pKeyboardSlot = new CThreadLocal<CXTPKeyboardManager>;
  return *g_pKeyboardSlot;
}

CThreadLocal<CXTPMouseManager>& MouseSlot() {
  if (!g_pMouseSlot) g_pMouseSlot = new CThreadLocal<CXTPMouseManager>;
  return *g_pMouseSlot;
}

}  // namespace

CXTPKeyboardManager* XTPKeyboardManager() { return KeyboardSlot().GetData(); }
CXTPKeyboardManager* XTPKeyboardManagerIfAny() {
  return g_pKeyboardSlot ? g_pKeyboardSlot->GetDataNA() : nullptr;
}
CXTPMouseManager* XTPMouseManager() { return MouseSlot().GetData(); }
CXTPMouseManager* XTPMouseManagerIfAny() { return g_pMouseSlot ? g_pMouseSlot->GetDataNA() : nullptr; }

void XTPFreeMouseManagerSlot() {
  delete g_pMouseSlot;
  g_pMouseSlot = nullptr;
}

void XTPFreeKeyboardManagerSlot() {
  delete g_pKeyboardSlot;
  g_pKeyboardSlot = nullptr;
}
