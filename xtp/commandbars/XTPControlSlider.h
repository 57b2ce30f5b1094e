// A system trackbar placed in a command bar: the control owns the window,
// makes it on first placement as a child of the bar, draws the bar's
// background under it and reports each position change.
#pragma once

#include "mfc/win/SliderCtrl.h"
#include "xtp/commandbars/XTPControl.h"

class CXTPControlSlider;

class CXTPControlSliderCtrl : public CSliderCtrl {
 public:
  explicit CXTPControlSliderCtrl(CXTPControlSlider* pControl) : m_pControl(pControl) {}

  // The reflected control colour and scroll messages.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

  CXTPControlSlider* m_pControl;  // not owned

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // A point of this window in the parent bar's client coordinates.
  CPoint ToBar(LPARAM lParam) const;
};

class CXTPControlSlider : public CXTPControl {
  DECLARE_SERIAL(CXTPControlSlider)

 public:
  CXTPControlSlider();
  ~CXTPControlSlider() override;

  void OnEnabledChanged() override;
  void SetRect(CRect rcControl) override;
  void SetHideFlags(DWORD dwFlags) override;
  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* /*pDC*/) override {}
  void OnBeforeLayout(int nLayoutMode) override;
  void DoPropExchange(CXTPPropExchange* pPX) override;
  void OnRefresh() override;
  void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
  void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
  void SetParent(CXTPCommandBar* pParent) override;
  BOOL IsResizable() const override { return TRUE; }
  int GetMinResizeWidth() override { return 20; }
  virtual void OnScroll(UINT nSBCode, UINT nPos);

  // Ignored while the user drags the thumb.
  void SetPos(int nPos);
  int GetPos() const { return m_nPos; }
  void SetRange(int nMin, int nMax);
  void GetRange(int& nMin, int& nMax) const {
    nMin = m_nMin;
    nMax = m_nMax;
  }
  CXTPControlSliderCtrl* GetSliderCtrl() const { return m_pSlider; }

  CXTPControlSliderCtrl* m_pSlider;  // owned
  int m_nMin = 0;
  int m_nMax = 100;
  int m_nPos = 0;
  DWORD m_dwSliderStyle = TBS_BOTH | TBS_NOTICKS;
  CRect m_rcMargins = CRect(2, 2, 2, 2);

 private:
  void DestroySlider();
};
