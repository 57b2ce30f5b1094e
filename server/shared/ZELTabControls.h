// The Tab controls alive, in the order they were made: the control base
// paints their pages under the other controls of a form, and the form site
// under the form's own background. The list holds them as windows, so that
// the site reads it without the control base; every entry is a control
// (CZELOleBase) that answers ZEL_WM_GETFORM.
#pragma once

#include <list>

class CWnd;

extern std::list<CWnd*> g_listTabControls;
