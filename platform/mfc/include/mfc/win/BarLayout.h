// Bar layout: the numbers bars and frames share (bar styles, layout modes,
// the framework's window ids, floating-status codes, help id bases) and the
// record WM_SIZEPARENT carries to every bar of a parent that lays them out
// (CWnd::RepositionBars).
#pragma once

#include <windows.h>

#include "mfc/core/Geometry.h"

// --- Bar styles: where a bar sits and which edges carry a border ---
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_FLOAT_MULTI 0x0040L
#define CBRS_BORDER_3D 0x0080L
#define CBRS_HIDE_INPLACE 0x0008L
#define CBRS_SIZE_DYNAMIC 0x0004L
#define CBRS_SIZE_FIXED 0x0002L
#define CBRS_FLOATING 0x0001L
#define CBRS_GRIPPER 0x00400000L
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_ORIENT_ANY (CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT)
// Every bar style bit: the rest of the window style is the window's own.
#define CBRS_ALL 0x0040FFFFL
#define CBRS_NOALIGN 0x00000000L
// A bar at an edge has its border on the side facing the client area.
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

// --- Layout modes of a bar's docking and floating layout ---
#define LM_STRETCH 0x01   // stretch to the given length
#define LM_HORZ 0x02      // horizontal, else vertical
#define LM_MRUWIDTH 0x04  // the most recently used width
#define LM_HORZDOCK 0x08  // docked horizontally
#define LM_VERTDOCK 0x10  // docked vertically
#define LM_LENGTHY 0x20   // the length is a height, not a width
#define LM_COMMIT 0x40    // keep the result

// --- The framework's window ids ---
#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#define AFX_IDW_CONTROLBAR_LAST 0xE8FF
#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801
#define AFX_IDW_REBAR 0xE804
#define AFX_IDW_DOCKBAR_TOP 0xE81B
#define AFX_IDW_DOCKBAR_LEFT 0xE81C
#define AFX_IDW_DOCKBAR_RIGHT 0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81E
// The window that takes what the bars leave: a view, or the MDI client.
#define AFX_IDW_PANE_FIRST 0xE900
#define AFX_IDW_PANE_LAST 0xE9FF

// --- WM_FLOATSTATUS codes (wParam) ---
#define FS_SHOW 0x01
#define FS_HIDE 0x02
#define FS_ACTIVATE 0x04
#define FS_DEACTIVATE 0x08
#define FS_ENABLE 0x10
#define FS_DISABLE 0x20
#define FS_SYNCACTIVE 0x40

// A floating window style: it looks active while its frame is.
#define MFS_SYNCACTIVE 0x00000100L

// --- Help contexts: a command's id or a control's id above its base ---
#define HID_BASE_COMMAND 0x00010000UL
#define HID_BASE_CONTROL 0x00050000UL

// --- String resources of the layer (mfc/res/Framework.rc) ---
// The message line's text when nothing else is shown (WM_POPMESSAGESTRING).
#define AFX_IDS_IDLEMESSAGE 0xE001
// A system command's description: AFX_IDS_SCFIRST + (SC_xxx - 0xF000) / 16.
#define AFX_IDS_SCFIRST 0xEF00

// lParam of WM_SIZEPARENT. A bar takes its strip from rect (moving that edge
// inwards), adds itself to sizeTotal and, when hDWP is set, moves its window
// through it (AfxRepositionWindow). Without hDWP the layout is only measured.
struct AFX_SIZEPARENTPARAMS {
  HDWP hDWP;
  RECT rect;       // what is still free, in the parent's client coordinates
  SIZE sizeTotal;  // the room the bars took so far
  BOOL bStretch;   // bars stretch across the free rectangle
};

// Moves hWnd to lpRect (its parent's client coordinates) through the layout's
// deferred positions, or at once without them; nothing when it is there.
void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, LPCRECT lpRect);
