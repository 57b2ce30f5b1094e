// ON_WM_* table entries with the framework's handler signatures. Included at
// the end of Wnd.h. Handlers that take a CDC* or CMenu* convert the handle
// with that class's FromHandle, so the file defining the table must include
// the GDI/menu headers when it uses those entries.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <tuple>
#include <type_traits>

#include "mfc/win/Wnd.h"

namespace zel::mfc::thunk {

// Two overloads, so a thunk can pass wParam (unsigned) or lParam (signed) as it stands. A single
// one would convert the other's sign silently and hide which word a handle came from.
inline CWnd* WndOf(UINT_PTR h) { return CWnd::FromHandle(reinterpret_cast<HWND>(h)); }
inline CWnd* WndOf(LONG_PTR h) { return CWnd::FromHandle(reinterpret_cast<HWND>(h)); }

// The wrapper class a handler's parameter N points to (CDC, CMenu): it
// depends on the handler, so the class only has to be complete where the
// table naming that handler is compiled.
template <class Pmf, size_t N>
struct ParamOfT;
// Matches plain member function pointers only. A const or noexcept handler falls through to the
// undefined primary template, and its table entry fails to compile. For HBRUSH OnCtlColor(CDC*,
// CWnd*, UINT) and N = 0 the type is CDC, with the pointer removed so that DC::FromHandle can be
// written.
template <class R, class C, class... A, size_t N>
struct ParamOfT<R (C::*)(A...), N> {
  using type = std::remove_pointer_t<std::tuple_element_t<N, std::tuple<A...>>>;
};
// Names the struct, not the class itself: users still have to write ::type.
template <auto pmf, size_t N>
using ParamOf = ParamOfT<decltype(pmf), N>;

// The plainest thunk and the pattern for the rest. HandlerTarget turns the command target into the
// object that pmf is called on, and its first argument spells out the signature used for the call.
// The thunk unpacks the message words, calls the handler and reports the message as taken.
template <class T, auto pmf>
BOOL VoidVoid(CCmdTarget* p, MsgCall&) {
  (HandlerTarget<void(), T, pmf>(p)->*pmf)();
  // TRUE means the message was handled and says nothing about the answer. Thunks for void handlers
  // that do not set lResult leave it as it was on entry.
  return TRUE;
}
// The handler's answer has to reach lResult, because -1 from WM_CREATE makes Windows destroy the
// new window and fail the creation.
template <class T, auto pmf>
BOOL Create(CCmdTarget* p, MsgCall& c) {
  c.lResult = (HandlerTarget<int(LPCREATESTRUCT), T, pmf>(p)->*pmf)(
      reinterpret_cast<LPCREATESTRUCT>(c.lParam));
  return TRUE;
}
// Here FALSE is the refusal, unlike WM_CREATE's -1: a zero lResult stops the window from being
// created.
template <class T, auto pmf>
BOOL NcCreate(CCmdTarget* p, MsgCall& c) {
  c.lResult = (HandlerTarget<BOOL(LPCREATESTRUCT), T, pmf>(p)->*pmf)(
      reinterpret_cast<LPCREATESTRUCT>(c.lParam));
  return TRUE;
}
// Width and height are client sizes and cannot be negative, so the words stay unsigned (0 to
// 65535). Compare Move, which needs the sign.
template <class T, auto pmf>
BOOL Size(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(UINT, int, int), T, pmf>(p)->*pmf)(
      static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
  return TRUE;
}
// The casts to short restore the sign of each coordinate. A window 10 pixels left of the primary
// monitor's edge sends the low word 0xFFF6; without the cast the handler would see 65526 instead
// of -10.
template <class T, auto pmf>
BOOL Move(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(int, int), T, pmf>(p)->*pmf)(static_cast<short>(LOWORD(c.lParam)),
                                                   static_cast<short>(HIWORD(c.lParam)));
  return TRUE;
}
// WM_SIZING / WM_MOVING answer TRUE.
template <class T, auto pmf>
BOOL UintRect(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(UINT, LPRECT), T, pmf>(p)->*pmf)(static_cast<UINT>(c.wParam),
                                                      reinterpret_cast<LPRECT>(c.lParam));
  // The handler answers by editing the rectangle in place, since lParam points to the one the
  // system goes on to use. TRUE tells the system that the message was processed.
  c.lResult = TRUE;
  return TRUE;
}
// DC is taken from the handler's own parameter, so this header needs no complete CDC. A nonzero
// answer says the background is erased; with zero, the next BeginPaint still reports fErase.
template <class T, auto pmf>
BOOL EraseBkgnd(CCmdTarget* p, MsgCall& c) {
  using DC = typename ParamOf<pmf, 0>::type;
  c.lResult = (HandlerTarget<BOOL(DC*), T, pmf>(p)->*pmf)(
      DC::FromHandle(reinterpret_cast<HDC>(c.wParam)));
  return TRUE;
}
// The id keeps its full pointer width, so a 64-bit program may use an address as a timer id
// without losing its upper half.
template <class T, auto pmf>
BOOL Timer(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(UINT_PTR), T, pmf>(p)->*pmf)(static_cast<UINT_PTR>(c.wParam));
  return TRUE;
}
// Mouse messages: key flags (or the non-client hit-test code) and the point.
template <class T, auto pmf>
BOOL UintPoint(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(UINT, CPoint), T, pmf>(p)->*pmf)(static_cast<UINT>(c.wParam),
                                                      CPoint(c.lParam));
  return TRUE;
}
// WM_XBUTTON*: flags, button; answer TRUE.
template <class T, auto pmf>
BOOL XButton(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(UINT, UINT, CPoint), T, pmf>(p)->*pmf)(LOWORD(c.wParam), HIWORD(c.wParam),
                                                            CPoint(c.lParam));
  c.lResult = TRUE;
  return TRUE;
}
// The key flags are the low word and the signed distance the high word. One notch towards the user
// sends 0xFF88, which is 65416 unsigned and -120 after the cast to short. The handler's BOOL
// becomes the message result.
template <class T, auto pmf>
BOOL MouseWheel(CCmdTarget* p, MsgCall& c) {
  c.lResult = (HandlerTarget<BOOL(UINT, short, CPoint), T, pmf>(p)->*pmf)(
      LOWORD(c.wParam), static_cast<short>(HIWORD(c.wParam)), CPoint(c.lParam));
  return TRUE;
}
// Splits wParam as MouseWheel does, but the handler returns void, so lResult is not set here.
template <class T, auto pmf>
BOOL MouseHWheel(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(UINT, short, CPoint), T, pmf>(p)->*pmf)(
      LOWORD(c.wParam), static_cast<short>(HIWORD(c.wParam)), CPoint(c.lParam));
  return TRUE;
}
// lParam holds the hit-test code in the low word and the triggering mouse message in the high
// word. A TRUE answer ends the processing; FALSE lets it go on, and the cursor may then be
// replaced.
template <class T, auto pmf>
BOOL SetCursor(CCmdTarget* p, MsgCall& c) {
  c.lResult = (HandlerTarget<BOOL(CWnd*, UINT, UINT), T, pmf>(p)->*pmf)(
      WndOf(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
  return TRUE;
}
// Keys: character, repeat count, flags (high word of lParam).
template <class T, auto pmf>
BOOL Key(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(UINT, UINT, UINT), T, pmf>(p)->*pmf)(static_cast<UINT>(c.wParam),
                                                          LOWORD(c.lParam), HIWORD(c.lParam));
  return TRUE;
}
// WM_SETFOCUS / WM_KILLFOCUS: the other window from wParam.
template <class T, auto pmf>
BOOL WndW(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(CWnd*), T, pmf>(p)->*pmf)(WndOf(c.wParam));
  return TRUE;
}
// WM_CAPTURECHANGED: the window gaining the capture from lParam.
template <class T, auto pmf>
BOOL WndL(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(CWnd*), T, pmf>(p)->*pmf)(WndOf(c.lParam));
  return TRUE;
}
// Only wParam reaches the handler. For WM_ENDSESSION this means that the reason bits in lParam,
// such as ENDSESSION_LOGOFF, are not passed on.
template <class T, auto pmf>
BOOL Bool(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(BOOL), T, pmf>(p)->*pmf)(static_cast<BOOL>(c.wParam));
  return TRUE;
}
// Serves WM_NCACTIVATE, where the answer matters on deactivation: FALSE from the handler then
// prevents the title bar change. lParam is not passed on.
template <class T, auto pmf>
BOOL BoolRetBool(CCmdTarget* p, MsgCall& c) {
  c.lResult = (HandlerTarget<BOOL(BOOL), T, pmf>(p)->*pmf)(static_cast<BOOL>(c.wParam));
  return TRUE;
}
// The second argument is 0 when the message comes from a ShowWindow call, otherwise an SW_* reason
// such as SW_PARENTCLOSING.
template <class T, auto pmf>
BOOL ShowWindow(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(BOOL, UINT), T, pmf>(p)->*pmf)(static_cast<BOOL>(c.wParam),
                                                    static_cast<UINT>(c.lParam));
  return TRUE;
}
// A handler taking the structure lParam points to.
template <class S, class T, auto pmf>
BOOL StructT(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(S*), T, pmf>(p)->*pmf)(reinterpret_cast<S*>(c.lParam));
  return TRUE;
}
// StructT takes the structure type as an extra first parameter, while table entries name thunks
// that take just T and pmf; this wrapper fixes that type. The handler gets the system's own
// structure: edits made during WM_WINDOWPOSCHANGING alter the move, but by WM_WINDOWPOSCHANGED it
// has already happened.
template <class T, auto pmf>
BOOL WindowPos(CCmdTarget* p, MsgCall& c) {
  return StructT<WINDOWPOS, T, pmf>(p, c);
}
// The system fills the structure with its defaults first, so a handler needs to write only the
// limits it wants to change.
template <class T, auto pmf>
BOOL MinMaxInfo(CCmdTarget* p, MsgCall& c) {
  return StructT<MINMAXINFO, T, pmf>(p, c);
}
// The point is in screen coordinates. The full LRESULT is passed through, so negative codes such
// as HTTRANSPARENT (-1) survive.
template <class T, auto pmf>
BOOL NcHitTest(CCmdTarget* p, MsgCall& c) {
  c.lResult = (HandlerTarget<LRESULT(CPoint), T, pmf>(p)->*pmf)(CPoint(c.lParam));
  return TRUE;
}
// The cast is made whatever wParam says, but with a FALSE flag lParam points to a single RECT. A
// handler may then touch only rgrc[0], which lies at the start of the structure; the other members
// would be beyond the data sent.
template <class T, auto pmf>
BOOL NcCalcSize(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(BOOL, NCCALCSIZE_PARAMS*), T, pmf>(p)->*pmf)(
      static_cast<BOOL>(c.wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(c.lParam));
  return TRUE;
}
// The section name may be null, so handlers have to test it before comparing.
template <class T, auto pmf>
BOOL SettingChange(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(UINT, LPCTSTR), T, pmf>(p)->*pmf)(static_cast<UINT>(c.wParam),
                                                       reinterpret_cast<LPCTSTR>(c.lParam));
  return TRUE;
}
// R is deduced from the handler, so one thunk serves answers of different types, for example UINT
// from OnGetDlgCode and BOOL from OnQueryEndSession. A handler returning void does not compile
// here, because void cannot be cast to LRESULT.
template <class T, auto pmf>
BOOL ResultVoid(CCmdTarget* p, MsgCall& c) {
  using R = std::invoke_result_t<decltype(pmf), T*>;
  c.lResult = static_cast<LRESULT>((HandlerTarget<R(), T, pmf>(p)->*pmf)());
  return TRUE;
}
// lParam: the AFX_CTLCOLOR the window procedure made of WM_CTLCOLOR*.
template <class T, auto pmf>
BOOL CtlColor(CCmdTarget* p, MsgCall& c) {
  using DC = typename ParamOf<pmf, 0>::type;
  // This layout holds only for the framework's WM_CTLCOLOR. The system's own WM_CTLCOLOREDIT and
  // its siblings carry the DC in wParam and the control's handle in lParam, so they must not be
  // routed here unconverted.
  auto* pCtl = reinterpret_cast<AFX_CTLCOLOR*>(c.lParam);
  // A null brush is stored as 0 and the message still counts as handled, unlike in
  // CtlColorReflect.
  c.lResult = reinterpret_cast<LRESULT>((HandlerTarget<HBRUSH(DC*, CWnd*, UINT), T, pmf>(p)->*pmf)(
      DC::FromHandle(pCtl->hDC), CWnd::FromHandle(pCtl->hWnd), pCtl->nCtlType));
  return TRUE;
}
// The scroll control arrives as the control class (derived from CWnd); null
// for the window's own scroll bars.
template <class T, auto pmf>
BOOL Scroll(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(UINT, UINT, CScrollBar*), T, pmf>(p)->*pmf)(
      LOWORD(c.wParam), HIWORD(c.wParam), reinterpret_cast<CScrollBar*>(WndOf(c.lParam)));
  return TRUE;
}
// For a menu opened from the keyboard (Shift+F10) lParam is -1, not a position. Handlers should
// expect that case and choose a place themselves.
template <class T, auto pmf>
BOOL ContextMenu(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(CWnd*, CPoint), T, pmf>(p)->*pmf)(WndOf(c.wParam), CPoint(c.lParam));
  return TRUE;
}
// Owner-draw messages: control id and structure; they answer TRUE.
template <class S, class T, auto pmf>
BOOL OwnerDrawT(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(int, S*), T, pmf>(p)->*pmf)(static_cast<int>(c.wParam),
                                                 reinterpret_cast<S*>(c.lParam));
  // Set after the call, so the handler has no say in the result; what it wants to tell the system
  // goes into the structure.
  c.lResult = TRUE;
  return TRUE;
}
// For an owner-drawn menu item the control id is 0, so a handler tells menus from controls by the
// structure's CtlType.
template <class T, auto pmf>
BOOL DrawItem(CCmdTarget* p, MsgCall& c) {
  return OwnerDrawT<DRAWITEMSTRUCT, T, pmf>(p, c);
}
// The handler's answer is the itemWidth and itemHeight it writes into the structure.
template <class T, auto pmf>
BOOL MeasureItem(CCmdTarget* p, MsgCall& c) {
  return OwnerDrawT<MEASUREITEMSTRUCT, T, pmf>(p, c);
}
template <class T, auto pmf>
BOOL DeleteItem(CCmdTarget* p, MsgCall& c) {
  return OwnerDrawT<DELETEITEMSTRUCT, T, pmf>(p, c);
}
// Does not go through OwnerDrawT, which would overwrite the answer with TRUE. That is 1, or "first
// item sorts after the second", for each comparison; the handler's -1, 0 or 1 must come through.
template <class T, auto pmf>
BOOL CompareItem(CCmdTarget* p, MsgCall& c) {
  c.lResult = (HandlerTarget<int(int, LPCOMPAREITEMSTRUCT), T, pmf>(p)->*pmf)(
      static_cast<int>(c.wParam), reinterpret_cast<LPCOMPAREITEMSTRUCT>(c.lParam));
  return TRUE;
}
// The high word is nonzero for a minimized window and is reduced to TRUE or FALSE. The other
// window's handle in lParam may be null.
template <class T, auto pmf>
BOOL Activate(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(UINT, CWnd*, BOOL), T, pmf>(p)->*pmf)(LOWORD(c.wParam), WndOf(c.lParam),
                                                           HIWORD(c.wParam) != 0);
  return TRUE;
}
// lParam is a thread id, which has 32 bits, so the cast to DWORD loses nothing in a 64-bit build.
template <class T, auto pmf>
BOOL ActivateApp(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(BOOL, DWORD), T, pmf>(p)->*pmf)(static_cast<BOOL>(c.wParam),
                                                     static_cast<DWORD>(c.lParam));
  return TRUE;
}
// The window passed is the top-level parent of the one clicked. The answer is an MA_* code that
// decides whether to activate and whether to discard the click.
template <class T, auto pmf>
BOOL MouseActivate(CCmdTarget* p, MsgCall& c) {
  c.lResult = (HandlerTarget<int(CWnd*, UINT, UINT), T, pmf>(p)->*pmf)(
      WndOf(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
  return TRUE;
}
// The data belongs to the sender and is valid only during the call; a handler that needs it later
// must copy it.
template <class T, auto pmf>
BOOL CopyData(CCmdTarget* p, MsgCall& c) {
  c.lResult = (HandlerTarget<BOOL(CWnd*, COPYDATASTRUCT*), T, pmf>(p)->*pmf)(
      WndOf(c.wParam), reinterpret_cast<COPYDATASTRUCT*>(c.lParam));
  return TRUE;
}
// The thunk does not release the drop handle: the handler has to call DragFinish once it has read
// the file names.
template <class T, auto pmf>
BOOL DropFiles(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(HDROP), T, pmf>(p)->*pmf)(reinterpret_cast<HDROP>(c.wParam));
  return TRUE;
}
// WM_PARENTNOTIFY (message in the low word, id in the high word) and WM_SYSCOMMAND.
template <class T, auto pmf>
BOOL UintLparam(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(UINT, LPARAM), T, pmf>(p)->*pmf)(static_cast<UINT>(c.wParam), c.lParam);
  return TRUE;
}
// The low word is the popup's position in its parent menu; a nonzero high word means that it is
// the window menu.
template <class T, auto pmf>
BOOL InitMenuPopup(CCmdTarget* p, MsgCall& c) {
  using M = typename ParamOf<pmf, 0>::type;
  (HandlerTarget<void(M*, UINT, BOOL), T, pmf>(p)->*pmf)(
      M::FromHandle(reinterpret_cast<HMENU>(c.wParam)), LOWORD(c.lParam), HIWORD(c.lParam) != 0);
  return TRUE;
}
// The menu is passed as a raw handle, with no wrapper. When the menu closes, the flags are 0xFFFF
// and the handle is null. With MF_POPUP set, the first argument is a submenu's index, not a
// command id.
template <class T, auto pmf>
BOOL MenuSelect(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(UINT, UINT, HMENU), T, pmf>(p)->*pmf)(LOWORD(c.wParam), HIWORD(c.wParam),
                                                           reinterpret_cast<HMENU>(c.lParam));
  return TRUE;
}
// The cast to int restores negative values: GWL_STYLE is -16 and GWL_EXSTYLE is -20. During
// WM_STYLECHANGING the handler may edit styleNew; by WM_STYLECHANGED the style is already set.
template <class T, auto pmf>
BOOL StyleChange(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(int, LPSTYLESTRUCT), T, pmf>(p)->*pmf)(
      static_cast<int>(c.wParam), reinterpret_cast<LPSTYLESTRUCT>(c.lParam));
  return TRUE;
}
template <class T, auto pmf>
BOOL HelpInfo(CCmdTarget* p, MsgCall& c) {
  c.lResult = (HandlerTarget<BOOL(HELPINFO*), T, pmf>(p)->*pmf)(
      reinterpret_cast<HELPINFO*>(c.lParam));
  return TRUE;
}

// --- Reflected to the control (message WM_REFLECT_BASE + original) ---

// A null brush leaves the message to the parent.
template <class T, auto pmf>
BOOL CtlColorReflect(CCmdTarget* p, MsgCall& c) {
  using DC = typename ParamOf<pmf, 0>::type;
  // The same structure as in CtlColor, but hWnd is not passed on, since the handler belongs to the
  // control itself.
  auto* pCtl = reinterpret_cast<AFX_CTLCOLOR*>(c.lParam);
  HBRUSH hbr = (HandlerTarget<HBRUSH(DC*, UINT), T, pmf>(p)->*pmf)(DC::FromHandle(pCtl->hDC),
                                                                  pCtl->nCtlType);
  // The one thunk that can answer FALSE. It does so before touching lResult, so whoever handles
  // the message next starts from an unchanged result.
  if (hbr == nullptr) return FALSE;
  c.lResult = reinterpret_cast<LRESULT>(hbr);
  return TRUE;
}
// DrawItem / MeasureItem / DeleteItem (answer TRUE) and CompareItem.
template <class S, class T, auto pmf>
BOOL ItemReflectT(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(S*), T, pmf>(p)->*pmf)(reinterpret_cast<S*>(c.lParam));
  // Written after the handler, as in OwnerDrawT. The control id in wParam is dropped, because the
  // control is handling its own message.
  c.lResult = TRUE;
  return TRUE;
}
template <class T, auto pmf>
BOOL DrawItemReflect(CCmdTarget* p, MsgCall& c) {
  return ItemReflectT<DRAWITEMSTRUCT, T, pmf>(p, c);
}
template <class T, auto pmf>
BOOL MeasureItemReflect(CCmdTarget* p, MsgCall& c) {
  return ItemReflectT<MEASUREITEMSTRUCT, T, pmf>(p, c);
}
template <class T, auto pmf>
BOOL DeleteItemReflect(CCmdTarget* p, MsgCall& c) {
  return ItemReflectT<DELETEITEMSTRUCT, T, pmf>(p, c);
}
// Kept apart from ItemReflectT for the same reason as CompareItem: the sort order has to reach
// lResult instead of a fixed TRUE.
template <class T, auto pmf>
BOOL CompareItemReflect(CCmdTarget* p, MsgCall& c) {
  c.lResult = (HandlerTarget<int(LPCOMPAREITEMSTRUCT), T, pmf>(p)->*pmf)(
      reinterpret_cast<LPCOMPAREITEMSTRUCT>(c.lParam));
  return TRUE;
}
// Drops lParam, the scroll bar's handle, since the receiver is that control.
template <class T, auto pmf>
BOOL ScrollReflect(CCmdTarget* p, MsgCall& c) {
  (HandlerTarget<void(UINT, UINT), T, pmf>(p)->*pmf)(LOWORD(c.wParam), HIWORD(c.wParam));
  return TRUE;
}
// The low word is the key and the high word the caret position. The answer may be negative and
// keeps its sign when widened: -1 asks for the default action, -2 says that the handler did
// everything, and 0 or more names an item for the default action.
template <class T, auto pmf>
BOOL ToItemReflect(CCmdTarget* p, MsgCall& c) {
  c.lResult = (HandlerTarget<int(UINT, UINT), T, pmf>(p)->*pmf)(LOWORD(c.wParam),
                                                               HIWORD(c.wParam));
  return TRUE;
}

}  // namespace zel::mfc::thunk

// The entries below all go through this macro. The kind is the bare name of a thunk above, and the
// thunk must match both the message's word layout and the handler's signature. The wrong kind can
// misread wParam and lParam even where it compiles.
#define ZEL_MFC_WM(message, kind, memberFxn) ZEL_MFC_ENTRY(message, 0, 0, 0, kind, memberFxn)

// These entries take no arguments: the handler's name is fixed, so the class must declare a member
// of exactly that name with the signature its thunk calls.
#define ON_WM_CREATE() ZEL_MFC_WM(WM_CREATE, Create, OnCreate)
#define ON_WM_NCCREATE() ZEL_MFC_WM(WM_NCCREATE, NcCreate, OnNcCreate)
#define ON_WM_DESTROY() ZEL_MFC_WM(WM_DESTROY, VoidVoid, OnDestroy)
#define ON_WM_NCDESTROY() ZEL_MFC_WM(WM_NCDESTROY, VoidVoid, OnNcDestroy)
#define ON_WM_CLOSE() ZEL_MFC_WM(WM_CLOSE, VoidVoid, OnClose)
#define ON_WM_SIZE() ZEL_MFC_WM(WM_SIZE, Size, OnSize)
#define ON_WM_SIZING() ZEL_MFC_WM(WM_SIZING, UintRect, OnSizing)
#define ON_WM_MOVE() ZEL_MFC_WM(WM_MOVE, Move, OnMove)
#define ON_WM_MOVING() ZEL_MFC_WM(WM_MOVING, UintRect, OnMoving)
#define ON_WM_PAINT() ZEL_MFC_WM(WM_PAINT, VoidVoid, OnPaint)
// The update region in wParam is not passed to the handler.
#define ON_WM_NCPAINT() ZEL_MFC_WM(WM_NCPAINT, VoidVoid, OnNcPaint)
#define ON_WM_ERASEBKGND() ZEL_MFC_WM(WM_ERASEBKGND, EraseBkgnd, OnEraseBkgnd)
#define ON_WM_TIMER() ZEL_MFC_WM(WM_TIMER, Timer, OnTimer)
#define ON_WM_LBUTTONDOWN() ZEL_MFC_WM(WM_LBUTTONDOWN, UintPoint, OnLButtonDown)
#define ON_WM_LBUTTONUP() ZEL_MFC_WM(WM_LBUTTONUP, UintPoint, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() ZEL_MFC_WM(WM_LBUTTONDBLCLK, UintPoint, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() ZEL_MFC_WM(WM_RBUTTONDOWN, UintPoint, OnRButtonDown)
#define ON_WM_RBUTTONUP() ZEL_MFC_WM(WM_RBUTTONUP, UintPoint, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() ZEL_MFC_WM(WM_RBUTTONDBLCLK, UintPoint, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() ZEL_MFC_WM(WM_MBUTTONDOWN, UintPoint, OnMButtonDown)
#define ON_WM_MBUTTONUP() ZEL_MFC_WM(WM_MBUTTONUP, UintPoint, OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() ZEL_MFC_WM(WM_MBUTTONDBLCLK, UintPoint, OnMButtonDblClk)
#define ON_WM_XBUTTONDOWN() ZEL_MFC_WM(WM_XBUTTONDOWN, XButton, OnXButtonDown)
#define ON_WM_XBUTTONUP() ZEL_MFC_WM(WM_XBUTTONUP, XButton, OnXButtonUp)
#define ON_WM_XBUTTONDBLCLK() ZEL_MFC_WM(WM_XBUTTONDBLCLK, XButton, OnXButtonDblClk)
#define ON_WM_MOUSEMOVE() ZEL_MFC_WM(WM_MOUSEMOVE, UintPoint, OnMouseMove)
#define ON_WM_MOUSEWHEEL() ZEL_MFC_WM(WM_MOUSEWHEEL, MouseWheel, OnMouseWheel)
#define ON_WM_MOUSEHWHEEL() ZEL_MFC_WM(WM_MOUSEHWHEEL, MouseHWheel, OnMouseHWheel)
// Windows sends this only after a TrackMouseEvent request, and each request is used up by one
// message. A handler that wants the next one must ask again.
#define ON_WM_MOUSELEAVE() ZEL_MFC_WM(WM_MOUSELEAVE, VoidVoid, OnMouseLeave)
#define ON_WM_MOUSEHOVER() ZEL_MFC_WM(WM_MOUSEHOVER, UintPoint, OnMouseHover)
// In the WM_NC* mouse entries the point is in screen coordinates, whereas WM_MOUSEMOVE and the
// client button messages use client coordinates.
#define ON_WM_NCMOUSEMOVE() ZEL_MFC_WM(WM_NCMOUSEMOVE, UintPoint, OnNcMouseMove)
#define ON_WM_NCMOUSELEAVE() ZEL_MFC_WM(WM_NCMOUSELEAVE, VoidVoid, OnNcMouseLeave)
#define ON_WM_NCMOUSEHOVER() ZEL_MFC_WM(WM_NCMOUSEHOVER, UintPoint, OnNcMouseHover)
#define ON_WM_NCLBUTTONDOWN() ZEL_MFC_WM(WM_NCLBUTTONDOWN, UintPoint, OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() ZEL_MFC_WM(WM_NCLBUTTONUP, UintPoint, OnNcLButtonUp)
#define ON_WM_NCLBUTTONDBLCLK() ZEL_MFC_WM(WM_NCLBUTTONDBLCLK, UintPoint, OnNcLButtonDblClk)
#define ON_WM_NCRBUTTONDOWN() ZEL_MFC_WM(WM_NCRBUTTONDOWN, UintPoint, OnNcRButtonDown)
#define ON_WM_NCRBUTTONUP() ZEL_MFC_WM(WM_NCRBUTTONUP, UintPoint, OnNcRButtonUp)
#define ON_WM_NCRBUTTONDBLCLK() ZEL_MFC_WM(WM_NCRBUTTONDBLCLK, UintPoint, OnNcRButtonDblClk)
#define ON_WM_NCMBUTTONDOWN() ZEL_MFC_WM(WM_NCMBUTTONDOWN, UintPoint, OnNcMButtonDown)
#define ON_WM_NCMBUTTONUP() ZEL_MFC_WM(WM_NCMBUTTONUP, UintPoint, OnNcMButtonUp)
#define ON_WM_NCMBUTTONDBLCLK() ZEL_MFC_WM(WM_NCMBUTTONDBLCLK, UintPoint, OnNcMButtonDblClk)
#define ON_WM_SETCURSOR() ZEL_MFC_WM(WM_SETCURSOR, SetCursor, OnSetCursor)
// An lParam of 0x40000001 splits into repeat count 1 and flags 0x4000. That flag bit says the key
// was already down, so it marks auto-repeat.
#define ON_WM_KEYDOWN() ZEL_MFC_WM(WM_KEYDOWN, Key, OnKeyDown)
#define ON_WM_KEYUP() ZEL_MFC_WM(WM_KEYUP, Key, OnKeyUp)
#define ON_WM_CHAR() ZEL_MFC_WM(WM_CHAR, Key, OnChar)
#define ON_WM_DEADCHAR() ZEL_MFC_WM(WM_DEADCHAR, Key, OnDeadChar)
#define ON_WM_SYSKEYDOWN() ZEL_MFC_WM(WM_SYSKEYDOWN, Key, OnSysKeyDown)
#define ON_WM_SYSKEYUP() ZEL_MFC_WM(WM_SYSKEYUP, Key, OnSysKeyUp)
#define ON_WM_SYSCHAR() ZEL_MFC_WM(WM_SYSCHAR, Key, OnSysChar)
#define ON_WM_SYSDEADCHAR() ZEL_MFC_WM(WM_SYSDEADCHAR, Key, OnSysDeadChar)
#define ON_WM_SETFOCUS() ZEL_MFC_WM(WM_SETFOCUS, WndW, OnSetFocus)
#define ON_WM_KILLFOCUS() ZEL_MFC_WM(WM_KILLFOCUS, WndW, OnKillFocus)
#define ON_WM_ENABLE() ZEL_MFC_WM(WM_ENABLE, Bool, OnEnable)
#define ON_WM_SHOWWINDOW() ZEL_MFC_WM(WM_SHOWWINDOW, ShowWindow, OnShowWindow)
#define ON_WM_WINDOWPOSCHANGING() ZEL_MFC_WM(WM_WINDOWPOSCHANGING, WindowPos, OnWindowPosChanging)
#define ON_WM_WINDOWPOSCHANGED() ZEL_MFC_WM(WM_WINDOWPOSCHANGED, WindowPos, OnWindowPosChanged)
#define ON_WM_GETMINMAXINFO() ZEL_MFC_WM(WM_GETMINMAXINFO, MinMaxInfo, OnGetMinMaxInfo)
#define ON_WM_NCHITTEST() ZEL_MFC_WM(WM_NCHITTEST, NcHitTest, OnNcHitTest)
#define ON_WM_NCCALCSIZE() ZEL_MFC_WM(WM_NCCALCSIZE, NcCalcSize, OnNcCalcSize)
#define ON_WM_NCACTIVATE() ZEL_MFC_WM(WM_NCACTIVATE, BoolRetBool, OnNcActivate)
#define ON_WM_CAPTURECHANGED() ZEL_MFC_WM(WM_CAPTURECHANGED, WndL, OnCaptureChanged)
#define ON_WM_CANCELMODE() ZEL_MFC_WM(WM_CANCELMODE, VoidVoid, OnCancelMode)
#define ON_WM_SETTINGCHANGE() ZEL_MFC_WM(WM_SETTINGCHANGE, SettingChange, OnSettingChange)
#define ON_WM_SYSCOLORCHANGE() ZEL_MFC_WM(WM_SYSCOLORCHANGE, VoidVoid, OnSysColorChange)
#define ON_WM_THEMECHANGED() ZEL_MFC_WM(WM_THEMECHANGED, ResultVoid, OnThemeChanged)
#define ON_WM_CTLCOLOR() ZEL_MFC_WM(WM_CTLCOLOR, CtlColor, OnCtlColor)
// The position is only 16 bits wide: 70000 arrives as 4464 (70000 - 65536). Windows with longer
// ranges must read the position with GetScrollInfo.
#define ON_WM_HSCROLL() ZEL_MFC_WM(WM_HSCROLL, Scroll, OnHScroll)
#define ON_WM_VSCROLL() ZEL_MFC_WM(WM_VSCROLL, Scroll, OnVScroll)
#define ON_WM_CONTEXTMENU() ZEL_MFC_WM(WM_CONTEXTMENU, ContextMenu, OnContextMenu)
#define ON_WM_DRAWITEM() ZEL_MFC_WM(WM_DRAWITEM, DrawItem, OnDrawItem)
#define ON_WM_MEASUREITEM() ZEL_MFC_WM(WM_MEASUREITEM, MeasureItem, OnMeasureItem)
#define ON_WM_COMPAREITEM() ZEL_MFC_WM(WM_COMPAREITEM, CompareItem, OnCompareItem)
#define ON_WM_DELETEITEM() ZEL_MFC_WM(WM_DELETEITEM, DeleteItem, OnDeleteItem)
#define ON_WM_GETDLGCODE() ZEL_MFC_WM(WM_GETDLGCODE, ResultVoid, OnGetDlgCode)
#define ON_WM_ACTIVATE() ZEL_MFC_WM(WM_ACTIVATE, Activate, OnActivate)
#define ON_WM_ACTIVATEAPP() ZEL_MFC_WM(WM_ACTIVATEAPP, ActivateApp, OnActivateApp)
#define ON_WM_MOUSEACTIVATE() ZEL_MFC_WM(WM_MOUSEACTIVATE, MouseActivate, OnMouseActivate)
#define ON_WM_COPYDATA() ZEL_MFC_WM(WM_COPYDATA, CopyData, OnCopyData)
#define ON_WM_DROPFILES() ZEL_MFC_WM(WM_DROPFILES, DropFiles, OnDropFiles)
#define ON_WM_PARENTNOTIFY() ZEL_MFC_WM(WM_PARENTNOTIFY, UintLparam, OnParentNotify)
// The system uses the low four bits of the command itself, so handlers must mask with 0xFFF0
// before comparing: 0xF032 becomes 0xF030, SC_MAXIMIZE.
#define ON_WM_SYSCOMMAND() ZEL_MFC_WM(WM_SYSCOMMAND, UintLparam, OnSysCommand)
#define ON_WM_INITMENUPOPUP() ZEL_MFC_WM(WM_INITMENUPOPUP, InitMenuPopup, OnInitMenuPopup)
#define ON_WM_MENUSELECT() ZEL_MFC_WM(WM_MENUSELECT, MenuSelect, OnMenuSelect)
#define ON_WM_ENTERMENULOOP() ZEL_MFC_WM(WM_ENTERMENULOOP, Bool, OnEnterMenuLoop)
#define ON_WM_EXITMENULOOP() ZEL_MFC_WM(WM_EXITMENULOOP, Bool, OnExitMenuLoop)
#define ON_WM_ENTERSIZEMOVE() ZEL_MFC_WM(WM_ENTERSIZEMOVE, VoidVoid, OnEnterSizeMove)
#define ON_WM_EXITSIZEMOVE() ZEL_MFC_WM(WM_EXITSIZEMOVE, VoidVoid, OnExitSizeMove)
#define ON_WM_STYLECHANGING() ZEL_MFC_WM(WM_STYLECHANGING, StyleChange, OnStyleChanging)
#define ON_WM_STYLECHANGED() ZEL_MFC_WM(WM_STYLECHANGED, StyleChange, OnStyleChanged)
#define ON_WM_HELPINFO() ZEL_MFC_WM(WM_HELPINFO, HelpInfo, OnHelpInfo)
#define ON_WM_QUERYENDSESSION() ZEL_MFC_WM(WM_QUERYENDSESSION, ResultVoid, OnQueryEndSession)
// The flag may be FALSE, when the session is not ending after all. When it is TRUE, the process
// can be ended any time after the handler returns, so the saving must be done inside it.
#define ON_WM_ENDSESSION() ZEL_MFC_WM(WM_ENDSESSION, Bool, OnEndSession)

// Reflected entries of a control's own table.
// HBRUSH CtlColor(CDC* pDC, UINT nCtlColor); a null brush leaves it to the parent.
#define ON_WM_CTLCOLOR_REFLECT() ZEL_MFC_WM(WM_REFLECT_BASE + WM_CTLCOLOR, CtlColorReflect, CtlColor)
// void DrawItem(LPDRAWITEMSTRUCT) and the like.
#define ON_WM_DRAWITEM_REFLECT() ZEL_MFC_WM(WM_REFLECT_BASE + WM_DRAWITEM, DrawItemReflect, DrawItem)
// The added base keeps this entry apart from ON_WM_MEASUREITEM, so one class can measure its own
// items and also those of its children. Controls with a fixed item height ask while they are being
// created, so an object attached later does not see that message.
#define ON_WM_MEASUREITEM_REFLECT() \
  ZEL_MFC_WM(WM_REFLECT_BASE + WM_MEASUREITEM, MeasureItemReflect, MeasureItem)
#define ON_WM_DELETEITEM_REFLECT() \
  ZEL_MFC_WM(WM_REFLECT_BASE + WM_DELETEITEM, DeleteItemReflect, DeleteItem)
// int CompareItem(LPCOMPAREITEMSTRUCT)
#define ON_WM_COMPAREITEM_REFLECT() \
  ZEL_MFC_WM(WM_REFLECT_BASE + WM_COMPAREITEM, CompareItemReflect, CompareItem)
// void HScroll(UINT nSBCode, UINT nPos)
#define ON_WM_HSCROLL_REFLECT() ZEL_MFC_WM(WM_REFLECT_BASE + WM_HSCROLL, ScrollReflect, HScroll)
#define ON_WM_VSCROLL_REFLECT() ZEL_MFC_WM(WM_REFLECT_BASE + WM_VSCROLL, ScrollReflect, VScroll)
// void ParentNotify(UINT message, LPARAM lParam)
#define ON_WM_PARENTNOTIFY_REFLECT() \
  ZEL_MFC_WM(WM_REFLECT_BASE + WM_PARENTNOTIFY, UintLparam, ParentNotify)
// int CharToItem(UINT nKey, UINT nIndex) / int VKeyToItem(UINT nKey, UINT nIndex)
#define ON_WM_CHARTOITEM_REFLECT() \
  ZEL_MFC_WM(WM_REFLECT_BASE + WM_CHARTOITEM, ToItemReflect, CharToItem)
// A list box asks this only with LBS_WANTKEYBOARDINPUT; the first argument is a virtual key code,
// where CharToItem gets a character.
#define ON_WM_VKEYTOITEM_REFLECT() \
  ZEL_MFC_WM(WM_REFLECT_BASE + WM_VKEYTOITEM, ToItemReflect, VKeyToItem)
