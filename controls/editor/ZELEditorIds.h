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

#include "server/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_EDITOR = 1;

// The commands of the context menu (IDR_ZELEDITOR_MENU). The system
// delimiters run from @RM to @STM; the conversion submenus' entries are
// numbered from their first command.
inline constexpr UINT ID_ZELEDITOR_ICONV = 5201;
inline constexpr UINT ID_ZELEDITOR_OCONV = 5202;
inline constexpr UINT ID_ZELEDITOR_RM = 5203;
inline constexpr UINT ID_ZELEDITOR_STM = 5208;
inline constexpr UINT ID_ZELEDITOR_GOTOSOURCE = 5209;
inline constexpr UINT ID_ZELEDITOR_UNDO = 5210;
inline constexpr UINT ID_ZELEDITOR_REDO = 5211;
inline constexpr UINT ID_ZELEDITOR_CUT = 5212;
inline constexpr UINT ID_ZELEDITOR_COPY = 5213;
inline constexpr UINT ID_ZELEDITOR_COPYBOARDS = 5214;
inline constexpr UINT ID_ZELEDITOR_COPYHTML = 5215;
inline constexpr UINT ID_ZELEDITOR_PASTE = 5216;
inline constexpr UINT ID_ZELEDITOR_DELETE = 5217;
inline constexpr UINT ID_ZELEDITOR_SELECTALL = 5218;
inline constexpr UINT ID_ZELEDITOR_LINENUMBERS = 5233;
inline constexpr UINT ID_ZELEDITOR_EXPANDALL = 5234;
inline constexpr UINT ID_ZELEDITOR_CONTRACTALL = 5235;
inline constexpr UINT ID_ZELEDITOR_FIND = 5236;
inline constexpr UINT ID_ZELEDITOR_COPYFORUMS = 5237;
inline constexpr UINT ID_ZELEDITOR_PRECOMPILER = 5238;
inline constexpr UINT ID_ZELEDITOR_BOOKMARK = 5239;
inline constexpr UINT ID_ZELEDITOR_OCONV_FIRST = 5401;
inline constexpr UINT ID_ZELEDITOR_OCONV_LAST = 5409;
inline constexpr UINT ID_ZELEDITOR_ICONV_FIRST = 5451;
inline constexpr UINT ID_ZELEDITOR_ICONV_LAST = 5459;

#endif  // RC_INVOKED
