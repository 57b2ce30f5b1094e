#include "server/shared/ZELTabControls.h"

std::list<CWnd*> g_listTabControls;
