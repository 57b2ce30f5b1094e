// Table entries for commands, notifications, private and registered messages.
// Included by CmdTarget.h.
#pragma once

#include "mfc/win/CmdTarget.h"

namespace zel::mfc::thunk {

// LRESULT fn(WPARAM, LPARAM)
template <class T, auto pmf>
BOOL Message(CCmdTarget* p, MsgCall& c) {
  c.lResult = (HandlerTarget<LRESULT(WPARAM, LPARAM), T, pmf>(p)->*pmf)(c.wParam, c.lParam);
  return TRUE;
}

// void fn()
template <class T, auto pmf>
BOOL Command(CCmdTarget* p, MsgCall&) {
  (HandlerTarget<void(), T, pmf>(p)->*pmf)();
  return TRUE;
}

// BOOL fn(UINT nID): FALSE routes on.
template <class T, auto pmf>
BOOL CommandEx(CCmdTarget* p, MsgCall& c) {
  return (HandlerTarget<BOOL(UINT), T, pmf>(p)->*pmf)(c.nID);
}

// void fn(UINT nID)
template <class T, auto pmf>
BOOL CommandRange(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(UINT), T, pmf>(p)->*pmf)(c.nID);
  return TRUE;
}

// void fn(CCmdUI*): handled unless the handler calls ContinueRouting.
template <class T, auto pmf>
BOOL UpdateCommandUI(CCmdTarget* p, MsgCall& c) {
  CCmdUI* pCmdUI = static_cast<CCmdUI*>(c.pExtra);
  pCmdUI->m_bContinueRouting = FALSE;
  (HandlerTarget<void(CCmdUI*), T, pmf>(p)->*pmf)(pCmdUI);
  return !pCmdUI->m_bContinueRouting;
}

// void fn(NMHDR*, LRESULT*)
template <class T, auto pmf>
BOOL Notify(CCmdTarget* p, MsgCall& c) {
  AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(c.pExtra);
  (HandlerTarget<void(NMHDR*, LRESULT*), T, pmf>(p)->*pmf)(pNotify->pNMHDR, pNotify->pResult);
  return TRUE;
}

// BOOL fn(NMHDR*, LRESULT*): FALSE routes on (reflected: the parent gets it).
template <class T, auto pmf>
BOOL NotifyReflectEx(CCmdTarget* p, MsgCall& c) {
  AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(c.pExtra);
  return (HandlerTarget<BOOL(NMHDR*, LRESULT*), T, pmf>(p)->*pmf)(pNotify->pNMHDR,
                                                                    pNotify->pResult);
}

// void fn(UINT nID, NMHDR*, LRESULT*)
template <class T, auto pmf>
BOOL NotifyRange(CCmdTarget* p, MsgCall& c) {
  AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(c.pExtra);
  (HandlerTarget<void(UINT, NMHDR*, LRESULT*), T, pmf>(p)->*pmf)(c.nID, pNotify->pNMHDR,
                                                                   pNotify->pResult);
  return TRUE;
}

// BOOL fn(UINT nID, NMHDR*, LRESULT*): FALSE routes on.
template <class T, auto pmf>
BOOL NotifyEx(CCmdTarget* p, MsgCall& c) {
  AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(c.pExtra);
  return (HandlerTarget<BOOL(UINT, NMHDR*, LRESULT*), T, pmf>(p)->*pmf)(c.nID, pNotify->pNMHDR,
                                                                          pNotify->pResult);
}

// BOOL fn(): FALSE lets the parent have the reflected command.
template <class T, auto pmf>
BOOL ControlReflectEx(CCmdTarget* p, MsgCall&) {
  return (HandlerTarget<BOOL(), T, pmf>(p)->*pmf)();
}

}  // namespace zel::mfc::thunk

#define ZEL_MFC_ENTRY(msg, code, id, lastId, kind, memberFxn) \
  {(UINT)(msg), (UINT)(code), (UINT)(id), (UINT)(lastId), nullptr,  \
   &::zel::mfc::thunk::kind<ThisClass, &ThisClass::memberFxn>},

// LRESULT memberFxn(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn) ZEL_MFC_ENTRY(message, 0, 0, 0, Message, memberFxn)
// nMessageVariable: a UINT holding RegisterWindowMessage's answer.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
  {0xC000, 0, 0, 0, &(nMessageVariable),                   \
   &::zel::mfc::thunk::Message<ThisClass, &ThisClass::memberFxn>},

// void memberFxn()
#define ON_COMMAND(id, memberFxn) ZEL_MFC_ENTRY(WM_COMMAND, CN_COMMAND, id, id, Command, memberFxn)
// BOOL memberFxn(UINT nID)
#define ON_COMMAND_EX(id, memberFxn) \
  ZEL_MFC_ENTRY(WM_COMMAND, CN_COMMAND, id, id, CommandEx, memberFxn)
// void memberFxn(UINT nID)
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
  ZEL_MFC_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, CommandRange, memberFxn)
// BOOL memberFxn(UINT nID)
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
  ZEL_MFC_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, CommandEx, memberFxn)
// void memberFxn(CCmdUI*)
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
  ZEL_MFC_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, UpdateCommandUI, memberFxn)
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
  ZEL_MFC_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, idLast, UpdateCommandUI, memberFxn)

// Control notifications through WM_COMMAND. void memberFxn()
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
  ZEL_MFC_ENTRY(WM_COMMAND, wNotifyCode, id, id, Command, memberFxn)
// void memberFxn(UINT nID)
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
  ZEL_MFC_ENTRY(WM_COMMAND, wNotifyCode, id, idLast, CommandRange, memberFxn)

// WM_NOTIFY. void memberFxn(NMHDR*, LRESULT*)
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
  ZEL_MFC_ENTRY(WM_NOTIFY, (WORD)(short)(wNotifyCode), id, id, Notify, memberFxn)
// void memberFxn(UINT nID, NMHDR*, LRESULT*)
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn) \
  ZEL_MFC_ENTRY(WM_NOTIFY, (WORD)(short)(wNotifyCode), id, idLast, NotifyRange, memberFxn)
// BOOL memberFxn(UINT nID, NMHDR*, LRESULT*)
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn) \
  ZEL_MFC_ENTRY(WM_NOTIFY, (WORD)(short)(wNotifyCode), id, id, NotifyEx, memberFxn)
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn) \
  ZEL_MFC_ENTRY(WM_NOTIFY, (WORD)(short)(wNotifyCode), id, idLast, NotifyEx, memberFxn)

// Reflected to the control that sent them (entries of the control's table).
// void memberFxn(NMHDR*, LRESULT*)
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn) \
  ZEL_MFC_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, (WORD)(short)(wNotifyCode), 0, 0, Notify, memberFxn)
// BOOL memberFxn(NMHDR*, LRESULT*)
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn)                                   \
  ZEL_MFC_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, (WORD)(short)(wNotifyCode), 0, 0, NotifyReflectEx, \
                memberFxn)
// void memberFxn()
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn) \
  ZEL_MFC_ENTRY(WM_REFLECT_BASE + WM_COMMAND, wNotifyCode, 0, 0, Command, memberFxn)
// BOOL memberFxn()
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn) \
  ZEL_MFC_ENTRY(WM_REFLECT_BASE + WM_COMMAND, wNotifyCode, 0, 0, ControlReflectEx, memberFxn)
// void memberFxn(CCmdUI*): MAKELONG(-1, WM_REFLECT_BASE + WM_COMMAND) routed to a control.
#define ON_UPDATE_COMMAND_UI_REFLECT(memberFxn) \
  ZEL_MFC_ENTRY(WM_REFLECT_BASE + WM_COMMAND, 0xFFFF, 0, 0, UpdateCommandUI, memberFxn)

// Button, edit, list box and combo box notifications: void memberFxn()
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_EN_HSCROLL(id, memberFxn) ON_CONTROL(EN_HSCROLL, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn) ON_CONTROL(EN_VSCROLL, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)
