// The edit field of command bars: an edit window over the text part with
// a grey hint, read-only mode, a text limit, shell auto-completion, an icon
// before the text, spin buttons that step a number with auto-repeat, and a
// buddy button at the right edge that reports its clicks.
#pragma once

#include <windows.h>
#include <richedit.h>

#include "xtp/commandbars/XTPCommandBarEditCtrl.h"
#include "xtp/commandbars/XTPControl.h"

class CXTPControlComboBoxAutoCompleteWnd;
class CXTPPropExchange;

// Notifications of the spin and buddy buttons.
constexpr UINT XTP_EN_SPINUP = 0x1008;
constexpr UINT XTP_EN_SPINDOWN = 0x1009;
constexpr UINT XTP_EN_BUDDYCLICK = 0x100A;
// Sent after a spin step changed the text.
constexpr UINT XTP_EN_SPINCHANGED = 100;
// The auto-repeat timer of the spin buttons, on the bar's window.
constexpr UINT_PTR XTP_EDIT_SPIN_TIMER = 435;

// The selected and pressed values of the edit's parts.
enum XTPEditPart { xtpEditPartText = 1, xtpEditPartSpinUp = 4, xtpEditPartSpinDown = 5, xtpEditPartBuddy = 6 };

class CXTPControlEdit : public CXTPControl, public CXTPEditCtrlOwner {
  DECLARE_SERIAL(CXTPControlEdit)

 public:
  CXTPControlEdit();
  ~CXTPControlEdit() override;

  // --- Overrides of the control -------------------------------------------------
  void OnEnabledChanged() override;
  void SetFocused(BOOL bFocused) override;
  BOOL IsFocused() const override { return m_bFocused; }
  void SetRect(CRect rcControl) override;
  BOOL IsCaptionVisible() const override;
  BOOL IsEqual(CXTPControl* pOther) const override;
  void SetHideFlags(DWORD dwFlags) override;
  void OnBeforeLayout(int nLayoutMode) override;
  void DoPropExchange(CXTPPropExchange* pPX) override;
  void Execute() override;
  void OnRefresh() override { m_bDelayReposition = TRUE; }
  void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
  void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
  BOOL HasFocusWindow() const override { return HasEditWindow(); }
  int OnHookKeyDown(UINT nChar, LPARAM lParam) override;
  void SetParent(CXTPCommandBar* pParent) override;
  void OnMouseMove(CPoint point) override;
  void OnMouseHover() override;
  BOOL OnSetSelected(int bSelected) override;
  BOOL IsResizable() const override { return TRUE; }
  int GetMinResizeWidth() override { return m_nLabelWidth + 10; }
  void OnRemoved() override;
  void OnActionPropertyChanged(int nProperty) override { ActionPropertyChanged(nProperty); }
  void OnActionPropertyChanging(int nProperty) override { ActionPropertyChanging(nProperty); }
  CXTPControl* Clone(BOOL bRecursive = FALSE) override;

  // --- The edit control's own virtual operations, in order ---------------------------
  virtual CXTPControlEditCtrl* CreateEditControl();
  // The edit icon at the rectangle's left edge, vertically centred.
  virtual void DrawEditIcon(CDC* pDC, CRect rc);
  void OnEditSetFocus(CWnd* pOldWnd) override;
  void OnEditKillFocus() override;
  void AdjustEditRect(CRect& rc) override;
  void OnEditChanged() override;
  // One step of the number in the text (direction +1 up, -1 down).
  virtual void OnSpin(int nStep, int nDirection);

  // --- What the edit window asks --------------------------------------------------
  CXTPControl* GetEditOwnerControl() override { return this; }
  CXTPCommandBarEditCtrl* GetEditBox() const override { return m_pEdit; }

  // --- Non-virtual operations -----------------------------------------------------
  // Empty when not shown.
  CRect GetSpinButtonsRect() const;
  CRect GetBuddyButtonRect() const;
  // The modal loops of a press on a spin half and on the buddy button.
  void TrackSpinButton(CPoint point);
  void TrackBuddyButton(CPoint point);

  CXTPControlEditCtrl* GetEditCtrl() const { return m_pEdit; }
  void SetReadOnly(BOOL bReadOnly);
  BOOL GetReadOnly() const { return m_bReadOnly; }
  void ShowSpinButtons(BOOL bShow) { m_bShowSpinButtons = bShow; m_bDelayReposition = TRUE; }
  BOOL IsSpinButtonsVisible() const { return m_bShowSpinButtons; }
  void SetBuddyButtonId(int nId) { m_nBuddyButtonId = nId; m_bDelayReposition = TRUE; }
  int GetBuddyButtonId() const { return m_nBuddyButtonId; }
  void SetEditIconId(int nId) { m_nEditIconId = nId; }
  int GetEditIconId() const { return m_nEditIconId; }
  void SetTextLimit(int nLimit);
  void ShowLabel(BOOL bShow) { m_bShowLabel = bShow; DelayLayoutParent(); }
  int GetLabelWidth() const { return m_nLabelWidth; }

  // --- Fields, in order -----------------------------------------------------------
  CXTPControlEditCtrl* m_pEdit = nullptr;  // owned
  BOOL m_bShowLabel = FALSE;
  BOOL m_bReadOnly = FALSE;
  BOOL m_bShowSpinButtons = FALSE;
  int m_nEditIconId = 0;
  int m_nBuddyButtonId = 0;

 private:
  // The parent bar's selection cleared and given back to this control.
  void ReselectInParent();
};

class CXTPPaintManager;
// The buddy button as the themes draw it: the state background of a
// toolbar button and its 16-pixel icon, centred.
void XTPDrawEditBuddyButton(CXTPPaintManager* pPaintManager, CDC* pDC, CXTPControlEdit* pEdit);
