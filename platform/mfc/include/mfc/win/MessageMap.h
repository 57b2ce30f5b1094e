// Message tables: the entry and table records, DECLARE_MESSAGE_MAP /
// BEGIN_MESSAGE_MAP / END_MESSAGE_MAP and the reflection numbers.
//
// Every entry holds a small typed thunk instantiated for the handler it names
// (template on the class and the member-function pointer), so a handler with
// the wrong signature fails to compile instead of being called through a
// union. The entry macros live in CommandEntries.h (commands, notifications,
// ON_MESSAGE) and MessageEntries.h (ON_WM_*); include mfc/win/Wnd.h for all.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <olectl.h>  // OCM__BASE and the OCM_* reflection numbers of ActiveX controls

#include <type_traits>

class CCmdTarget;

// Marks message handlers in class declarations.
#ifndef afx_msg
#define afx_msg
#endif

// The 16-bit control-colour message; tables use it for all WM_CTLCOLOR*.
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif

// Messages reflected to the child control that sent them.
#define WM_REFLECT_BASE 0xBC00

#ifndef OCM_CTLCOLOR
#define OCM_CTLCOLOR (OCM__BASE + WM_CTLCOLOR)
#endif

namespace zel::mfc {

// One dispatch of a table entry. Window messages fill nMessage/wParam/lParam,
// routed commands nID/nCode/pExtra; the thunk stores the handler's answer in
// lResult and returns whether the entry handled the call.
struct MsgCall {
  UINT nMessage = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  UINT nID = 0;
  UINT nCode = 0;
  void* pExtra = nullptr;
  LRESULT lResult = 0;
};

using MsgThunk = BOOL (*)(CCmdTarget* pTarget, MsgCall& call);

}  // namespace zel::mfc

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // window message, WM_COMMAND / WM_NOTIFY for routed ones
  UINT nCode;     // control or notification code (low word for WM_NOTIFY)
  UINT nID;       // first control id
  UINT nLastID;   // last control id (== nID unless a range)
  const UINT* pnRegisteredMessage;  // ON_REGISTERED_MESSAGE: where the number is kept
  zel::mfc::MsgThunk pfn;           // null ends the table
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root table
  const AFX_MSGMAP_ENTRY* lpEntries;
};

namespace zel::mfc {

// The entry of a table matching a window message (nCode and nID 0), or null.
// Registered messages (0xC000..0xFFFF) also match ON_REGISTERED_MESSAGE entries.
const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMessage);

// Decomposes a handler's member-function pointer type.
template <class Pmf>
struct HandlerTraits;
template <class R, class C, class... A>
struct HandlerTraits<R (C::*)(A...)> {
  using Class = C;
  using Sig = R(A...);
};

// The target as the class of the table, after checking the handler's
// signature against the one the entry needs.
template <class Sig, class T, auto pmf>
inline T* HandlerTarget(CCmdTarget* pTarget) {
  using H = HandlerTraits<decltype(pmf)>;
  static_assert(std::is_same_v<typename H::Sig, Sig>,
                "message handler has the wrong signature for this table entry");
  static_assert(std::is_base_of_v<typename H::Class, T>,
                "message handler is not a member of the table's class");
  return static_cast<T*>(pTarget);
}

}  // namespace zel::mfc

// In the class declaration.
#define DECLARE_MESSAGE_MAP()                         \
 protected:                                           \
  static const AFX_MSGMAP* GetThisMessageMap();       \
  const AFX_MSGMAP* GetMessageMap() const override;

// In one source file. The entries sit inside a member function so that
// protected and private handlers can be named.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                   \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                              \
    using ThisClass = theClass;                                                  \
    using TheBaseClass = baseClass;                                              \
    static constexpr AFX_MSGMAP_ENTRY _messageEntries[] = {

#define BEGIN_TEMPLATE_MESSAGE_MAP(theClass, type_name, baseClass)                 \
  template <typename type_name>                                                    \
  const AFX_MSGMAP* theClass<type_name>::GetMessageMap() const {                   \
    return GetThisMessageMap();                                                    \
  }                                                                                \
  template <typename type_name>                                                    \
  const AFX_MSGMAP* theClass<type_name>::GetThisMessageMap() {                     \
    using ThisClass = theClass<type_name>;                                         \
    using TheBaseClass = baseClass;                                                \
    static constexpr AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                             \
  {0, 0, 0, 0, nullptr, nullptr}};                                    \
  static constexpr AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, \
                                            &_messageEntries[0]};     \
  return &messageMap;                                                 \
  }
