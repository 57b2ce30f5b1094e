// The private messages of the library's windows, one name each. The base's
// messages are answered by every control window; the controls' own ones go
// to that control's window only, so they may share a number with another
// control's.
#pragma once

#include <windows.h>

// --- Answered by every control window (CZELOleBase) ---
inline constexpr UINT ZEL_WM_GETHOST = 0x468;          // -> m_hWndHost
inline constexpr UINT ZEL_WM_GETFORM = 0x469;          // -> m_hWndForm
// Sent by the balloon to its owner when a click closed it: wParam 1 when the
// close button did, lParam the press (message << 16 | MK_* flags).
inline constexpr UINT ZEL_WM_CALLOUT_CLICKED = 0x46B;
inline constexpr UINT ZEL_WM_SHOWCONTEXTMENU = 0x46F;   // posted by ShowContextMenu
inline constexpr UINT ZEL_WM_GETCONTROLID = 0x470;      // -> GetControlId()
inline constexpr UINT ZEL_WM_ACTIVATIONNOTICE = 0x471;  // wParam: active
inline constexpr UINT ZEL_WM_REFRESHNOTICE = 0x472;
inline constexpr UINT ZEL_WM_HOOKKEYDOWN = 0x473;  // wParam key, lParam key data -> handled
inline constexpr UINT ZEL_WM_HOOKKEYUP = 0x474;
// Asked of the focus window before a control takes the focus on a click: a
// non-zero answer (a cell editor refusing to commit) keeps the focus there.
// The Tree's item editor passes the question to its tree.
inline constexpr UINT ZEL_WM_QUERYKEEPFOCUS = 0x4C9;

// Asked of the focus window before Escape is taken as the form's cancel key
// (wParam, lParam 0): non-zero when that window uses Escape itself (the
// EditTable while a cell is edited; its cell editor and the Tree's item
// editor pass the question to their parent).
inline constexpr UINT ZEL_WM_QUERYESCAPE = WM_USER + 109;  // 0x46D

// --- Sent to a form window ---
// wParam and lParam 0: a form with a CZELParentWnd hook answers
// ZEL_PARENTWND_IDENTITY.
inline constexpr UINT ZEL_WM_PARENTWND_IDENTITY = 0x7B77;
inline constexpr LRESULT ZEL_PARENTWND_IDENTITY = 0x5A504E57;
// Asked of the form (wParam a child window, lParam the 8-bit text "PSS"):
// the low 16 bits of the answer are the child's presentation-style word;
// bits 12 to 15 tell which edges follow the space above the children.
inline constexpr UINT ZEL_WM_GETPRESENTATIONSTYLE = 0x615;
inline constexpr WORD ZEL_PSS_BOTTOM = 0x8000;      // the bottom edge follows dyBottom
inline constexpr WORD ZEL_PSS_RIGHT = 0x4000;       // the right edge follows dxRight
inline constexpr WORD ZEL_PSS_ANCHORED = 0x2000;    // top and bottom follow dyAnchored
inline constexpr WORD ZEL_PSS_LEFT = 0x1000;        // the left edge follows dx

// --- Sent by a form's CZELParentWnd ---
// To every window registered for the close query before the form closes by
// SC_CLOSE or Alt+F4 (wParam, lParam 0): non-zero keeps the form open.
inline constexpr UINT ZEL_WM_QUERYCLOSE = 0x7B78;

// --- Sent by a control to the Tab control it sits on ---
// 0x467 (CWnd* asking control, RECT* in its client coordinates) fills in the
// page area; 0x46E (CDC*, that RECT*) paints it.
inline constexpr UINT ZEL_WM_TABPAGERECT = 0x467;
inline constexpr UINT ZEL_WM_TABPAGEPAINT = 0x46E;

// --- Sent by a Button to the StatusBar registered for its form ---
// wParam: the Button's zero-terminated status text, valid during the call
// only (sent); lParam: the Button's window.
inline constexpr UINT ZEL_WM_STATUSTEXT = WM_USER;  // 0x400
// wParam: the Button's window: the mouse left it or its Enabled changed (posted).
inline constexpr UINT ZEL_WM_STATUSTEXTEND = WM_USER + 1;  // 0x401

// --- Subclass records (windows the Subclass control subclassed) ---
inline constexpr UINT ZEL_WM_SUB_QUERY = 0x929;        // -> 1: the window has a record
inline constexpr UINT ZEL_WM_SUB_NOTIFY = 0x92A;       // record -> control, CZELSubNotify*
inline constexpr UINT ZEL_WM_SUB_GETOBJECT = 0x92B;    // -> the record's address
inline constexpr UINT ZEL_WM_SUB_PARENTMOVED = 0x92C;  // hook -> focused window
inline constexpr UINT ZEL_WM_SUB_LISTCHOSEN = 0x414;   // drop-down list -> its edit box

// --- A control's own window ---
// Launcher: hides a run-time control that was shown while its parent was
// hidden (such a show sets the style without a position change the control
// could refuse).
inline constexpr UINT ZEL_WM_LAUNCHERHIDE = WM_USER + 1;
// Splitter: cancels a running drag (posted by the Escape accelerator).
inline constexpr UINT ZEL_WM_SPLITTERCANCELTRACK = WM_USER + 1;

// Editor: the messages the library adds to its editing component, taken by
// the component's adapter (controls/editor/ZELEditorComponent.h) whether
// sent through SendEditor or to the control's window. Above 0xFFFF, so no
// window class of the system or the component uses them.
inline constexpr UINT SCI_SETRECORDMARGIN = 99001;       // wParam: margin 0 shows the control's texts
inline constexpr UINT WM_ZEL_GETMARGINTEXT = 99002;      // to the control: wParam line, lParam char[100]
inline constexpr UINT SCI_ADDLAYOUTUNDO = 99003;         // wParam line, lParam zero-terminated text
inline constexpr UINT SCI_SETPRIVATEDELIMITERS = 99004;  // wParam: delimiters are U+F0FA..U+F0FF
// Sketch: sets the cursor again (through a mouse move by nothing).
inline constexpr UINT ZEL_WM_SKETCHSETCURSOR = WM_USER + 1;
// Sketch: the in-place text editor hands its result to the control (sent):
// wParam the edited text box's index, -1 for a new one; lParam the
// CZELSketchEdit in use.
inline constexpr UINT ZEL_WM_SKETCHCOMMITTEXT = WM_USER + 100;
// EditTable: the cell-text popup has a cell's content painted (wParam its
// DC, lParam a ZEL_EDITTABLE_CELLPAINT); a header background is painted in
// its normal state (wParam a DC, lParam a RECT*).
inline constexpr UINT ZEL_WM_EDITTABLEDRAWCELL = WM_USER + 1;
inline constexpr UINT ZEL_WM_EDITTABLEDRAWHEADER = WM_USER + 21;
// EditTable: the cell-text popup was hidden by a key or a click (posted;
// lParam a CCellPosition* of the cell it showed, valid while the popup lives).
inline constexpr UINT ZEL_WM_EDITTABLECELLPOPUPHIDDEN = WM_USER + 2;
// EditTable: a FireEvent call's event fires (posted; wParam the event's
// code); the focus comes back to the control and its open edit (posted).
inline constexpr UINT ZEL_WM_EDITTABLEFIREEVENT = WM_USER + 10;
inline constexpr UINT ZEL_WM_EDITTABLETAKEFOCUS = WM_USER + 11;

// --- Posted to a DirectConnect control's window by its connection workers ---
// Each text is a heap copy that the handler (or the window's destruction)
// frees; the three engine messages carry the request number in wParam.
inline constexpr UINT WM_DC_MESSAGE = 0x52D;          // lParam: CString*
inline constexpr UINT WM_DC_DISCONNECT = 0x52E;       // the server asked to drop the line
inline constexpr UINT WM_DC_ENGINE_RESPONSE = 0x537;  // lParam: CStringA*
inline constexpr UINT WM_DC_ENGINE_ERROR = 0x538;
inline constexpr UINT WM_DC_ENGINE_STATUS = 0x539;
// A worker found its line lost (wParam 0 sync, 1 engine; lParam the line's
// generation, so that a late notice about an older line is ignored).
inline constexpr UINT WM_DC_CONNECTION_LOST = 0x53A;
// Answered by the window: the heap texts posted and not yet freed in the
// whole process (tests ask it after a control is destroyed).
inline constexpr UINT WM_DC_PENDING_TEXTS = 0x53B;
// Test hook, sent: wParam the window's reconnect period, lParam the bound
// of its server checks, in milliseconds (0 keeps the one there is);
// answered with the ones before, MAKELRESULT(period, bound).
inline constexpr UINT WM_DC_TEST_TIMING = 0x53C;

// --- Posted to a Schedule control's window by its listening worker ---
// lParam: a heap CZELScheduleMsg that the handler (or the window's
// destruction) deletes.
inline constexpr UINT WM_SCHEDULEMSG = WM_USER + 0x191;
// The worker found the listening line broken (wParam what the window does
// about it, lParam the line's generation, so that a late notice about an
// older line is ignored).
inline constexpr UINT WM_SCHEDULE_LINE = WM_USER + 0x192;

// Whether the message is one of this table's: the library's own private
// messages, whose parameters may point into the sender's objects or stack
// and so mean nothing to a window that receives them posted.
constexpr bool ZelIsLibraryMessage(UINT message) {
  constexpr UINT kMessages[] = {
      ZEL_WM_GETHOST,           ZEL_WM_GETFORM,          ZEL_WM_CALLOUT_CLICKED,
      ZEL_WM_SHOWCONTEXTMENU,   ZEL_WM_GETCONTROLID,     ZEL_WM_ACTIVATIONNOTICE,
      ZEL_WM_REFRESHNOTICE,     ZEL_WM_HOOKKEYDOWN,      ZEL_WM_HOOKKEYUP,
      ZEL_WM_QUERYKEEPFOCUS,    ZEL_WM_QUERYESCAPE,      ZEL_WM_PARENTWND_IDENTITY,
      ZEL_WM_GETPRESENTATIONSTYLE, ZEL_WM_QUERYCLOSE,    ZEL_WM_TABPAGERECT,
      ZEL_WM_TABPAGEPAINT,      ZEL_WM_STATUSTEXT,       ZEL_WM_STATUSTEXTEND,
      ZEL_WM_SUB_QUERY,         ZEL_WM_SUB_NOTIFY,       ZEL_WM_SUB_GETOBJECT,
      ZEL_WM_SUB_PARENTMOVED,   ZEL_WM_SUB_LISTCHOSEN,   ZEL_WM_LAUNCHERHIDE,
      ZEL_WM_SPLITTERCANCELTRACK, SCI_SETRECORDMARGIN,   WM_ZEL_GETMARGINTEXT,
      SCI_ADDLAYOUTUNDO,        SCI_SETPRIVATEDELIMITERS, ZEL_WM_SKETCHSETCURSOR,
      ZEL_WM_SKETCHCOMMITTEXT,  ZEL_WM_EDITTABLEDRAWCELL, ZEL_WM_EDITTABLEDRAWHEADER,
      ZEL_WM_EDITTABLECELLPOPUPHIDDEN, ZEL_WM_EDITTABLEFIREEVENT, ZEL_WM_EDITTABLETAKEFOCUS,
      WM_DC_MESSAGE,            WM_DC_DISCONNECT,        WM_DC_ENGINE_RESPONSE,
      WM_DC_ENGINE_ERROR,       WM_DC_ENGINE_STATUS,     WM_DC_CONNECTION_LOST,
      WM_DC_PENDING_TEXTS,      WM_DC_TEST_TIMING,       WM_SCHEDULEMSG,
      WM_SCHEDULE_LINE,
  };
  for (UINT m : kMessages)
    if (m == message) return true;
  return false;
}
