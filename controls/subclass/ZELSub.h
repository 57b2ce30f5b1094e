// Subclass records: the object the Subclass control attaches to one edit
// box, combo box or MDI client of a host form. The window's messages pass
// through the record first; the record keeps the extra state the control's
// properties give the window and reports user actions to its control.
//
// Sources: ZELSub.cpp (the record, its attach and release, notifications),
// ZELSubRegistry.cpp (the name registry), ZELSubBalloon.cpp (balloons and
// the thread hook), ZELSubText.cpp (prompt, font and colour texts, frames).
#pragma once

#include <windows.h>

#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/helpers/ZELBuffer.h"
#include "server/ZELCallOut.h"
#include "server/shared/ZELMessages.h"
#include "mfc/Core.h"
#include "mfc/Win.h"

// The records' private messages (ZEL_WM_SUB_*) are in ZELMessages.h.

// Record kinds (GetSubclassType); only edit, combo box and MDI client have
// records.
enum ZELSubType : UINT {
  kSubTypeNone = 0,
  kSubTypeEdit = 1,
  kSubTypeButton = 2,
  kSubTypeStatic = 4,
  kSubTypeCombo = 8,
  kSubTypeMdiClient = 16,
  kSubTypeForm = 256,
};

// The balloon's time-out timer on the record's window.
inline constexpr UINT_PTR ZEL_SUB_BALLOON_TIMER = 1001;

// Custom frame colours of one state.
class CZELSubColorSet {
 public:
  CZELSubColorSet();
  virtual ~CZELSubColorSet() = default;

  // Fields at chDelim: border, inner border, button fill, glyph colour,
  // inset; an empty field keeps its value.
  void Parse(const CString& strSpec, WCHAR chDelim);
  void Format(CZELBuffer& buffer, WCHAR chDelim) const;

  CColorFill m_fillBorder;
  CColorFill m_fillInnerBorder;
  CColorFill m_fillButton;
  CColorString m_clrGlyph;
  int m_nButtonInset = 0;
};

class CZELSub;

// One notification from a record to its control, sent synchronously: it
// lives on the sender's stack.
class CZELSubNotify {
 public:
  enum : int { kOption = 1, kBalloon = 2, kComboItem = 3, kSpin = 4, kComboVirtual = 5 };

  CZELSubNotify(CZELSub* pSub, int nCode);
  virtual ~CZELSubNotify() = default;

  void Send();
  CString GetCtrlId() const;

  int m_nCode;
  int m_nMessage = 0;
  BYTE m_bClose = 0;
  BYTE m_bShift = 0;
  BYTE m_bCtrl = 0;
  CString m_strText;
  int m_nSel;
  int m_nValue = 0;
  CString m_strOldText;
  CZELSub* m_pSub;
};

class CZELSub : public CWnd {
  DECLARE_DYNAMIC(CZELSub)

 public:
  CZELSub();
  ~CZELSub() override;

  virtual BOOL Attach(CWnd* pOwner, HWND hWnd, LPCWSTR lpszName);
  virtual void Release(CWnd* pOwner);
  virtual UINT GetType() = 0;
  virtual void PrepareRelease() {}
  virtual BOOL IsValid();
  virtual HWND DetachHandle();
  virtual BOOL IsHandle(HWND hWnd);
  virtual HWND GetHandle();
  virtual void UpdateState() {}
  virtual HWND GetOwnerHandle();
  virtual void OnAttached() {}
  virtual void OnReleased() {}

  // Balloons (ZELSubBalloon.cpp). Config: text @FM title @FM icon @FM
  // time-out in ms; the anchor in screen coordinates.
  void ShowBalloon(LPCWSTR lpszConfig, int x, int y);
  void HideBalloon();
  void UpdateBalloonPosition();
  BOOL IsBalloonShown() const { return m_wndCallOut.IsShown(); }

  // Texts (ZELSubText.cpp).
  void SetPrompt(const CString& strSpec, WCHAR chDelim);
  CString GetPrompt(WCHAR chDelim);
  void DrawPrompt(CDC* pDC, CRect rect);
  void SetFontSpec(CFont& font, const CString& strSpec);
  CString GetFontSpec(CFont& font);
  void SetCustomColors(const CString& strSpec, WCHAR chDelim);
  CString GetCustomColors(WCHAR chDelim);
  // State: 1 normal, 2 hot, 3 focused, 4 disabled. FALSE: no custom frame.
  BOOL DrawFrame(CDC* pDC, int nState, CBrush* pBrush, CRect rect);

  CString GetName() const { return m_strName; }
  // The record of the window from the library's own map (never from the
  // window's answer), or null.
  static CZELSub* FromWindow(HWND hWnd);
  static BOOL IsSubclassed(HWND hWnd);
  static LRESULT CALLBACK CallWndProcHook(int nCode, WPARAM wParam, LPARAM lParam);

  // Release requested while the record is busy (its window procedure or a
  // notification on the stack): the record is deleted once it is idle.
  void DeleteWhenIdle();
  BOOL IsBusy() const { return m_nBusy > 0; }

  CZELCallOut m_wndCallOut;
  CString m_strName;
  HWND m_hWndOwner = nullptr;
  CString m_strPrompt;
  CColorString m_clrPrompt;
  UINT m_nPromptFormat = 0;
  CFont m_fontPrompt;
  BYTE m_bHoverClient = 0;
  BYTE m_bHoverNonClient = 0;
  CZELSubColorSet m_colorSets[4];

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  afx_msg LRESULT OnQuerySubclassed(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetSubclassObject(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCallOutClicked(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnParentChanged(WPARAM wParam, LPARAM lParam);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnMove(int x, int y);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  friend class CZELSubNotify;
  // Whether the record's own window is alive and still its own.
  BOOL HasLiveWindow() const;
  void Enter() { ++m_nBusy; }
  // FALSE when the record was deleted.
  BOOL Leave(UINT message);
  void ForgetWindow();
  // Leaves its parent's balloon list (deleting an emptied list).
  void LeaveBalloonList();

  int m_nBusy = 0;
  BYTE m_bDeletePending = 0;
};

// The records GetSubclasses found; deleting it frees the list, not them.
class CZELSubIterator : public CObject {
 public:
  CZELSubIterator() : m_list(10) {}
  ~CZELSubIterator() override { m_list.RemoveAll(); }
  CList<CZELSub*, CZELSub*> m_list;
};

// --- The registry (ZELSubRegistry.cpp) ---
CString GetWindowClassName(HWND hWnd);
UINT GetSubclassType(HWND hWnd);
CZELSub* CreateSubclass(UINT nType);
void AttachSubclass(CWnd* pOwner, HWND hWnd, LPCWSTR lpszName);
void ReleaseSubclass(CWnd* pOwner, LPCWSTR lpszName);
void ReleaseOwnerSubclasses(CWnd* pOwner);
void ReleaseFormSubclasses(HWND hWndForm);
CZELSub* FindSubclass(LPCWSTR lpszCtrlId);
BOOL LookupSubclass(LPCWSTR lpszName, CZELSub*& pSub);
BOOL RemoveSubclass(LPCWSTR lpszName);
CZELSubIterator* GetSubclasses(CWnd* pOwner, LPCWSTR lpszCtrlId, UINT nTypeMask);

using CZELSubList = CList<CZELSub*, CZELSub*>;
extern CMap<CString, LPCWSTR, CZELSub*, CZELSub*> g_mapSubsByName;
extern CMap<HWND, HWND, CZELSubList*, CZELSubList*> g_mapBalloonSubs;
extern CString g_strCurrentWindow;
extern int g_nSubclassHookRef;
extern HHOOK g_hSubclassHook;

namespace zel::sub {
// The window-to-record map behind FromWindow.
void MapWindow(HWND hWnd, CZELSub* pSub);
void UnmapWindow(HWND hWnd, CZELSub* pSub);
// Removes the record from every balloon list (deleting emptied lists).
void RemoveFromBalloonLists(CZELSub* pSub);
}  // namespace zel::sub
