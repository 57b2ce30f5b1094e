// The per-thread managers of the command bars. Both holders live in this one
// file so that unloading frees the mouse managers' slot before the keyboard
// managers' (static objects go in reverse order of their definition).
#include "mfc/core/ThreadLocal.h"
#include "xtp/commandbars/XTPKeyboardManager.h"
#include "xtp/commandbars/XTPMouseManager.h"

namespace {

CThreadLocal<CXTPKeyboardManager> g_keyboardManager;
CThreadLocal<CXTPMouseManager> g_mouseManager;

}  // namespace

CXTPKeyboardManager* XTPKeyboardManager() { return g_keyboardManager.GetData(); }
CXTPKeyboardManager* XTPKeyboardManagerIfAny() { return g_keyboardManager.GetDataNA(); }
CXTPMouseManager* XTPMouseManager() { return g_mouseManager.GetData(); }
CXTPMouseManager* XTPMouseManagerIfAny() { return g_mouseManager.GetDataNA(); }
