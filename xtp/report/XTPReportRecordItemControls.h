// Small controls drawn inside a cell beside its text (push buttons), the
// collection an item keeps them in, and the window that holds the mouse
// capture while one is pressed.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPArrayT.h"
#include "xtp/report/XTPReportDefines.h"
#include "xtp/report/XTPReportRecordItemArgs.h"

class CXTPPropExchange;

// Control states, those of a themed push button.
enum {
  xtpReportItemControlStateNormal = 1,
  xtpReportItemControlStateHot = 2,
  xtpReportItemControlStatePressed = 3,
  xtpReportItemControlStateDisabled = 4,
};

class CXTPReportRecordItemControl : public CCmdTarget {
  DECLARE_DYNCREATE(CXTPReportRecordItemControl)
 public:
  CXTPReportRecordItemControl();

  virtual void DoPropExchange(CXTPPropExchange* pPX);
  virtual void OnLButtonDown(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs);
  virtual void OnLButtonUp(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs);
  virtual void OnMouseEnter(UINT nFlags, CPoint point);
  virtual void OnMouseLeave(UINT nFlags, CPoint point);
  virtual void OnMouseMove(UINT nFlags, CPoint point);

  // The icon of the state, else of state 0, else -1.
  int GetIconIndex(int nState) const;
  void SetIconIndex(int nState, int nIcon) { m_mapStateIcons.SetAt(nState, nIcon); }
  int GetIndex() const { return m_nIndex; }
  int GetType() const { return m_nType; }
  int GetState() const { return m_nState; }
  BOOL GetEnable() const { return m_bEnabled; }
  void SetEnable(BOOL bEnable) { m_bEnabled = bEnable; }
  CRect GetRect() const { return m_rcControl; }
  CFont* GetFont() { return &m_fontCaption; }

  int m_nType = 0;  // 1: push button
  int m_nIndex = 0;
  CString m_strCaption;
  CFont m_fontCaption;
  COLORREF m_clrCaption;
  CSize m_sizeControl = CSize(0, 0);  // below 1: the cell's own
  CRect m_rcControl = CRect(0, 0, 0, 0);
  int m_unFlags = 0;
  int m_nAlignment = 0;  // 0 left, centred; 1 left; 2 right
  BOOL m_bEnabled = TRUE;
  int m_nState = 0;
  BOOL m_bThemed = FALSE;
  CMap<int, int, int, int> m_mapStateIcons;
};

class CXTPReportRecordItemButton : public CXTPReportRecordItemControl {
  DECLARE_DYNCREATE(CXTPReportRecordItemButton)
 public:
  CXTPReportRecordItemButton();

  void OnLButtonDown(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
  // Tells the owner (-83) when press and release both lay on the button.
  void OnLButtonUp(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
  void OnMouseEnter(UINT nFlags, CPoint point) override;
  void OnMouseLeave(UINT nFlags, CPoint point) override;
  void OnMouseMove(UINT nFlags, CPoint point) override;

  int m_nSavedState = xtpReportItemControlStateNormal;
};

// Owns its controls, one reference each.
class CXTPReportRecordItemControls
    : public CXTPArrayT<CXTPReportRecordItemControl*, CXTPReportRecordItemControl*, IDispatch*> {
 public:
  explicit CXTPReportRecordItemControls(CXTPReportRecordItem* pRecordItem = nullptr)
      : m_pRecordItem(pRecordItem) {}
  ~CXTPReportRecordItemControls() override { RemoveAll(); }

  // Takes over the caller's reference and numbers the control.
  int Add(CXTPReportRecordItemControl* pControl);
  void RemoveAll();
  void RemoveAt(int nIndex);
  void RefreshIndexes(int nStart = 0);
  void DoPropExchange(CXTPPropExchange* pPX);

 private:
  CXTPReportRecordItem* m_pRecordItem;
};

// Holds the capture while a control is pressed and feeds the mouse back to
// the item, with screen points.
class CXTPReportRecordItemControlHookWnd : public CWnd {
 public:
  explicit CXTPReportRecordItemControlHookWnd(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs);
  ~CXTPReportRecordItemControlHookWnd() override;

 protected:
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  XTP_REPORTRECORDITEM_CLICKARGS m_ClickArgs;
};
