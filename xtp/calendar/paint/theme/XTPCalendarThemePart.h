// The base of every element the theme painter draws: its place in the
// part tree (theme, parent, name, ten child slots filled by hooks), the
// walks over the tree, the calendar window's timers and notifications
// reached through the theme, and a stack of saved values so that a
// before-draw handler changes a part for one drawn object only.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/calendar/model/XTPCalendarPtrCollectionT.h"
#include "xtp/calendar/paint/theme/XTPCalendarTypedPtrAutoDelete.h"

class CXTPCalendarControl;
class CXTPCalendarTheme;
class CXTPPropExchange;

// Sent before a theme object is drawn: wParam the object kind, lParam the
// view object.
constexpr DWORD XTP_NC_CALENDAR_BEFORE_DRAW_THEMEOBJECT = 10662;

// Virtual so that a theme object, which is also the window's painter,
// holds one reference count.
class CXTPCalendarThemePart : public virtual CCmdTarget {
  DECLARE_DYNAMIC(CXTPCalendarThemePart)
 public:
  static constexpr int kChildCount = 10;

  class CXTPPropsState {
   public:
    CXTPPropsState() = default;
    virtual ~CXTPPropsState() = default;
    CXTPPropsState(const CXTPPropsState&) = delete;
    CXTPPropsState& operator=(const CXTPPropsState&) = delete;

    // Snapshots of the part's values; the last one is the top.
    CXTPCalendarTypedPtrAutoDeleteArray<CPtrArray, CMemFile*> m_arSavedStates;
  };

  // Active only while the theme asks for the before-draw notification of
  // the object kind: then the part's values are snapshotted at
  // construction and put back between objects and at the end.
  class CXTPPropsStateContext {
   public:
    CXTPPropsStateContext(CXTPCalendarThemePart* pPart, DWORD dwBeforeDrawFlag);
    virtual ~CXTPPropsStateContext();
    CXTPPropsStateContext(const CXTPPropsStateContext&) = delete;
    CXTPPropsStateContext& operator=(const CXTPPropsStateContext&) = delete;

    // dwFlag 0 sends the context's own kind.
    void SendBeforeDrawThemeObject(LPARAM lParam, DWORD dwFlag = 0);
    // Back to the snapshot, which is kept for the next object.
    void RestoreState();
    // Drops the snapshot unrestored; the context is inactive then.
    void Clear();
    BOOL IsActive() const { return m_pPart != nullptr; }

   protected:
    CXTPCalendarThemePart* m_pPart;
    DWORD m_dwBeforeDrawFlag;
  };

  CXTPCalendarThemePart();
  ~CXTPCalendarThemePart() override;

  // The children in list order; parts with values write theirs first.
  void Serialize(CArchive& ar) override;

  virtual CXTPCalendarThemePart* GetParentPart() const { return m_pParentPart; }
  virtual CXTPCalendarTheme* GetTheme() const { return m_pTheme; }
  virtual CString GetInstanceName() const { return m_strInstanceName; }
  virtual void SetInstanceName(LPCTSTR pcszName) { m_strInstanceName = pcszName ? pcszName : L""; }
  virtual void RefreshMetrics(BOOL bRefreshChildren = TRUE);
  // Each child in the section of its instance name.
  virtual void DoPropExchange(CXTPPropExchange* pPX);
  virtual void Draw(CCmdTarget* /*pObject*/, CDC* /*pDC*/) {}
  // A timer of the calendar window; 0 without theme or window.
  virtual UINT SetTimer(UINT uTimeOut);
  virtual void KillTimer(UINT uTimerID);
  virtual void OnMouseMove(CCmdTarget* /*pObject*/, UINT /*nFlags*/, CPoint /*point*/) {}
  virtual BOOL OnLButtonDown(CCmdTarget* /*pObject*/, UINT /*nFlags*/, CPoint /*point*/) { return FALSE; }
  // TRUE as soon as a child handled it.
  virtual BOOL OnTimer(UINT uTimerID);
  virtual void OnDetachCalendar();
  virtual BOOL HasTheme() const { return m_pTheme != nullptr; }
  // Attaches the part and builds its subtree anew.
  virtual void SetTheme(CXTPCalendarTheme* pTheme, CXTPCalendarThemePart* pParent);
  virtual void CreateChildParts();
  // Hook i gives the child at index i (one reference for the list).
  virtual CXTPCalendarThemePart* CreateChild0() { return nullptr; }
  virtual CXTPCalendarThemePart* CreateChild1() { return nullptr; }
  virtual CXTPCalendarThemePart* CreateChild2() { return nullptr; }
  virtual CXTPCalendarThemePart* CreateChild3() { return nullptr; }
  virtual CXTPCalendarThemePart* CreateChild4() { return nullptr; }
  virtual CXTPCalendarThemePart* CreateChild5() { return nullptr; }
  virtual CXTPCalendarThemePart* CreateChild6() { return nullptr; }
  virtual CXTPCalendarThemePart* CreateChild7() { return nullptr; }
  virtual CXTPCalendarThemePart* CreateChild8() { return nullptr; }
  virtual CXTPCalendarThemePart* CreateChild9() { return nullptr; }
  virtual void SendNotification(UINT nCode, WPARAM wParam, LPARAM lParam);

  CXTPCalendarControl* GetCalendarControl() const;
  // The cursor in the calendar window's client coordinates; (0, 0)
  // without the window or the cursor.
  CPoint GetCursorClientPos() const;

  int GetChildCount() const { return m_arChildParts.GetCount(); }
  CXTPCalendarThemePart* GetChildAt(int nIndex) const { return m_arChildParts.GetAt(nIndex); }
  // Takes over the caller's reference; an index outside the list raises
  // the invalid-argument exception.
  void SetChildAt(int nIndex, CXTPCalendarThemePart* pPart) { m_arChildParts.SetAt(nIndex, pPart); }

  // Property-state stack.
  void SaveState();
  void RestoreState(BOOL bRemove);
  void ClearStates() { m_PropsState.m_arSavedStates.RemoveAll(); }
  int GetSavedStateCount() const { return static_cast<int>(m_PropsState.m_arSavedStates.GetSize()); }

  // FALSE: no before-draw notification for the objects this part draws.
  BOOL m_bSendBeforeDrawThemeObject;

 protected:
  CXTPCalendarTheme* m_pTheme;
  CXTPCalendarThemePart* m_pParentPart;
  CString m_strInstanceName;
  CXTPCalendarPtrCollectionT<CXTPCalendarThemePart> m_arChildParts;
  CXTPPropsState m_PropsState;
};
