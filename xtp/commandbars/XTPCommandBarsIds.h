// Resource ids of the command bars, readable by the resource compiler.
#pragma once

#define XTP_IDS_SHORTCUT_SECONDKEY 9187
// The caption a control takes when it opens customisation.
#define XTP_IDS_CUSTOMIZE 9161

// The menu bar: the glyphs of the system commands, the question before a
// reset and the MDI child's buttons.
#define XTP_IDB_MENUBAR_SYSCOMMANDS 9102
#define XTP_IDS_CONFIRM_RESET 9173
// The question of a saved layout whose built-in toolbar has changed.
#define XTP_IDS_CONFIRM_UPDATE 9177
#define XTP_ID_MENUBAR_CLOSE 9151
#define XTP_ID_MENUBAR_RESTORE 9152
#define XTP_ID_MENUBAR_MINIMIZE 9153
#define XTP_ID_MENUBAR_SYSMENU 9154

// The toolbar's own controls and texts.
#define XTP_ID_TOOLBAR_ADDORREMOVE 9122
#define XTP_ID_TOOLBAR_RESET 9123
#define XTP_ID_TOOLBAR_EXPAND 9148
#define XTP_ID_TOOLBAR_HIDE 9149

// The edit windows' clipboard commands (the framework's ids).
#define XTP_IDS_EDIT_COPY 0xE122
#define XTP_IDS_EDIT_CUT 0xE123
#define XTP_IDS_EDIT_PASTE 0xE125
// The dialog bar's caption control; the tab-group commands and their
// cancel entry.
#define XTP_ID_DIALOGBAR_CAPTION 9147
#define XTP_ID_WORKSPACE_MOVEPREVIOUS 9155
#define XTP_ID_WORKSPACE_MOVENEXT 9156
#define XTP_ID_WORKSPACE_NEWHORIZONTAL 9157
#define XTP_ID_WORKSPACE_NEWVERTICAL 9158
#define XTP_ID_WORKSPACE_CANCEL 9159
// The customize command of the toolbars list.
#define XTP_ID_CUSTOMIZE 35001
// The size combo box's messages.
#define XTP_IDS_INVALID_NUMBER 9171
#define XTP_IDS_INVALID_FONTSIZE 9172
// The standard colours' names (9900-9939, in table order) and the prompts
// of the commands that accompany a colour grid.
#define XTP_IDS_CLR_FIRST 9900
#define XTP_IDS_CLR_NOFILL 9947
#define XTP_IDS_CLR_AUTOMATIC 9948
#define XTP_IDS_CLR_MORE 9949
// The customize drag's cursors: a copy, a move, nothing to drop on.
#define XTP_IDC_COMMANDBARS_DRAGCOPY 9105
#define XTP_IDC_COMMANDBARS_DRAGMOVE 9106
#define XTP_IDC_COMMANDBARS_DRAGNONE 9107
