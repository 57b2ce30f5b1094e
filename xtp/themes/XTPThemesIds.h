// Resource and command ids of the ribbon's quick access toolbar and system
// menu; read by the resource compiler too, so plain defines only.
#pragma once

// Menus: the customize button's, and the context menu of ribbon controls.
#define XTP_IDR_QUICKACCESS_CUSTOMIZE_MENU 9601
#define XTP_IDR_QUICKACCESS_CONTEXT_MENU 9602

// Commands; 9603 and 9611 are also their buttons' tooltip strings.
#define XTP_ID_QUICKACCESS_CUSTOMIZE 9603
#define XTP_ID_RIBBON_TABCONTROL 9604
#define XTP_ID_QUICKACCESS_REMOVE 9605
#define XTP_ID_QUICKACCESS_ADD 9606
#define XTP_ID_QUICKACCESS_MORECOMMANDS 9607
#define XTP_ID_QUICKACCESS_SHOWBELOW 9608
#define XTP_ID_QUICKACCESS_SHOWABOVE 9610
#define XTP_ID_QUICKACCESS_MORE 9611
#define XTP_ID_RIBBON_MINIMIZE 9612
#define XTP_ID_QUICKACCESS_COMMANDS 9613
#define XTP_ID_QUICKACCESS_HEADER 9614
// The customize menu's own items for 9607, 9608 and 9610, with shorter
// texts; the ribbon gives them those commands when it opens the menu.
#define XTP_ID_QUICKACCESS_MORECOMMANDS_ITEM 9616
#define XTP_ID_QUICKACCESS_SHOWBELOW_ITEM 9617
#define XTP_ID_QUICKACCESS_SHOWABOVE_ITEM 9618

// The system menu's pin pictures: "PNG", 48 x 16, three 16 x 16 icons.
#define XTP_IDB_SYSTEMMENU_PINS 9619
