// The ordered controls of one command bar, and the snapshot of them as
// first built that customization compares against.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/commandbars/XTPControl.h"

class CXTPCommandBar;
class CXTPCommandBarList;
class CXTPCommandBars;
class CXTPPropExchange;
class CXTPOriginalControls;
class CXTPPopupBar;
struct XTPLayoutExchangeParams;

// Exchanged with the site before (0x285E) and after (0x285F) a menu item
// becomes a control.
struct XTP_COMMANDBARS_CREATECONTROL {
  int nID = 0;
  CXTPControl* pControl = nullptr;
  int nReserved = 0;  // always 0
  int nIndex = 0;
  CMenu* pMenu = nullptr;
  CXTPCommandBar* pCommandBar = nullptr;
  CString strCaption;
  XTPControlType controlType = xtpControlButton;
  XTPButtonStyle buttonStyle = xtpButtonAutomatic;
  // Buttons made from a list of ids (CXTPCommandBar::SetButtons) only.
  BOOL bBeginGroup = FALSE;
  CString strDescription;
};

// Sent (0x2861) so that the site may supply a new bar: for a popup control
// the popup flag is set, and a bar the site puts here is taken over.
struct XTP_COMMANDBARS_CREATEBAR {
  CXTPCommandBar* pCommandBar = nullptr;
  BOOL bPopup = FALSE;
  BOOL bExpandBar = FALSE;
  BOOL bCustomBar = FALSE;
  BOOL bTearOffBar = FALSE;
  LPCTSTR lpcstrCaption = nullptr;
  UINT nID = 0;
};

constexpr UINT XTPWM_COMMANDBARS_CREATEBAR = 0x2861;
constexpr UINT XTPWM_COMMANDBARS_CREATECONTROL = 0x285E;
constexpr UINT XTPWM_COMMANDBARS_CONTROLCREATED = 0x285F;

class CXTPControls : public CCmdTarget {
  DECLARE_DYNCREATE(CXTPControls)

 public:
  CXTPControls();
  ~CXTPControls() override;

  // --- Virtual operations, in slot order --------------------------------------
  virtual void Remove(CXTPControl* pControl);
  virtual void Copy(CXTPControls* pControls, BOOL bRecursive = FALSE);
  virtual void OnControlAdded(CXTPControl* pControl);
  virtual void OnControlRemoved(CXTPControl* pControl);
  virtual BOOL IsControlProtected(CXTPControl* /*pControl*/) const { return FALSE; }
  // Every control's index, collection and parent; the parent hears of it.
  virtual void RefreshIndexes();
  // The saved record: the persisted controls, each after its class, then
  // the snapshot when the layout includes snapshots.
  virtual void DoPropExchange(CXTPPropExchange* pPX);
  // Temporary controls are not saved.
  virtual BOOL IsControlPersisted(CXTPControl* pControl) const { return !pControl->GetTemporary(); }

  // The layout walks of the bars: the controls, then those of the snapshot
  // and of its snapshots (saving only when the parameters include them).
  void GenerateCommandBarList(DWORD& nID, CXTPCommandBarList* pCommandBarList,
                              XTPLayoutExchangeParams* pParam);
  void RestoreCommandBarList(CXTPCommandBarList* pCommandBarList);

  // A control of the type, or none when its class is missing.
  CXTPControl* Add(XTPControlType controlType, int nId, LPCTSTR lpszParameter = nullptr,
                   int nBefore = -1, BOOL bTemporary = FALSE);
  // Takes over the caller's reference; links the manager's action of the id.
  CXTPControl* AddControl(CXTPControl* pControl, int nId, LPCTSTR lpszParameter = nullptr,
                          int nBefore = -1, BOOL bTemporary = FALSE);
  CXTPControl* AddClone(CXTPControl* pControl, int nBefore = -1, BOOL bRecursive = FALSE);
  // One control from the menu item at nIndex; the site may make it.
  CXTPControl* AddMenuItem(CMenu* pMenu, int nIndex);
  void RemoveAll();

  CXTPControl* FindControl(int nId) const;
  // The bar's own control of the id (temporary): a user's control of the
  // same id is passed over.
  CXTPControl* FindTemporaryControl(int nId) const;
  CXTPControl* HitTest(CPoint point) const;
  // Controls hidden only because they did not fit still count.
  int GetVisibleCount() const;
  CXTPControl* GetVisibleAt(int nIndex) const;
  // The next qualifying index in the direction (+1, -1), wrapping once; -1
  // when none.
  int GetNext(int nIndex, int nDirection, BOOL bSkipNoFocus = TRUE, BOOL bSkipTemporary = FALSE,
              BOOL bKeyboard = TRUE) const;

  CXTPCommandBars* GetCommandBars() const;
  void SetCommandBars(CXTPCommandBars* pCommandBars) { m_pCommandBars = pCommandBars; }
  void SetParent(CXTPCommandBar* pParent) { m_pParent = pParent; }
  CXTPCommandBar* GetParent() const { return m_pParent; }

  int GetCount() const { return static_cast<int>(m_arrControls.GetSize()); }
  CXTPControl* GetAt(int nIndex) const;

  CXTPControls* Duplicate(BOOL bRecursive = FALSE);
  void CreateSnapshot();
  // Takes over the caller's reference.
  void SetSnapshot(CXTPOriginalControls* pSnapshot);
  CXTPOriginalControls* GetSnapshot() const { return m_pOriginalControls; }
  BOOL IsOriginalControls() const { return m_bOriginalControls; }
  BOOL IsEqual(CXTPControls* pOther) const;

  // --- Layout -----------------------------------------------------------------
  // Rows (columns for vertical bars) of a bar's controls under a layout
  // mode; with LM_COMMIT the controls get their rectangles, row bands, wrap
  // flags and hide flag 0x02. Borders are (left, top, right, bottom).
  CSize CalcToolbarLayout(CDC* pDC, int nLength, DWORD dwMode, CRect rcBorder,
                          int nMinExtent = 0);
  // Columns of a menu under a maximum height (0: none); a width between 1
  // and 29999 sets the last column's width.
  CSize CalcMenuLayout(CDC* pDC, int nMaxHeight, int nWidth, CRect rcBorder);
  // Replaces the control at the index with a label holding its data.
  CXTPControl* ReplaceWithLabel(int nIndex);

  CXTPCommandBar* m_pParent = nullptr;  // not owned
  CArray<CXTPControl*, CXTPControl*> m_arrControls;  // one reference each
  CXTPCommandBars* m_pCommandBars = nullptr;  // not owned
  CXTPOriginalControls* m_pOriginalControls = nullptr;  // one reference
  BOOL m_bOriginalControls = FALSE;

 protected:
  // RefreshIndexes for the controls from nStart on only.
  void RefreshIndexesFrom(int nStart);
  // After one control came (pAdded) or went, the controls before its place
  // still hold their index, collection and parent: the place of the first
  // that does not, counted from the end so that an append costs nothing.
  // Without a parent bar 0: every control is set again.
  int FirstStaleIndex(const CXTPControl* pAdded) const;

 private:
  // The site's popup bar when it gives one, else a new one; one reference.
  CXTPPopupBar* CreatePopupBarFromSite(LPCTSTR lpszCaption, UINT nId);
  void InsertAt(CXTPControl* pControl, int nBefore);
  CWnd* GetSite() const;
  void Detach(INT_PTR nIndex);
};

class CXTPOriginalControls : public CXTPControls {
  DECLARE_DYNCREATE(CXTPOriginalControls)

 public:
  CXTPOriginalControls() { m_bOriginalControls = TRUE; }
};

// The first index after nIndex, wrapping once, of a control the keyboard may
// select (shown in popups, not skipping focus); -1 when none, unlike
// GetNext, which answers nIndex itself.
int XTPNextKeyboardSelectable(const CXTPControls* pControls, int nIndex);
