// The Editor control's ids. Its GUIDs (CLSID_ZELEditor, DIID__DZELEditor,
// DIID__DZELEditorEvents) are typed in ZELEditor.idl alone; its window's
// private messages and the component messages it adds are in ZELMessages.h.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELEditor.rc; macros, as the
// resource compiler reads them too.
#define IDS_ZELEDITOR 6
#define IDB_ZELEDITOR 5
// The built-in function signatures (RCDATA, ANSI lines), the context menu
// (language 1033) and the marker images (type "PNG").
#define IDR_ZELEDITOR_SIGNATURES 5001
#define IDR_ZELEDITOR_MENU 5002
#define IDR_ZELEDITOR_BOOKMARK 5301
#define IDR_ZELEDITOR_DEBUG 5302
#define IDR_ZELEDITOR_ERROR 5303
#define IDR_ZELEDITOR_EXPANDED 5304
#define IDR_ZELEDITOR_COLLAPSED 5305
#define IDR_ZELEDITOR_WARNING 5307
#define IDR_ZELEDITOR_TREECROSS 5308

#ifndef RC_INVOKED
#include <windows.h>

#include "core/oledll/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_EDITOR = 1;

#endif  // RC_INVOKED
