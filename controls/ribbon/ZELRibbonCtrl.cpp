/*
 * Runs the Ribbon control: its window stays hidden at run time, while the visible bar lives in the
 * form's command bars. OnCreate attaches to the form and builds the bar, InitFromMarkup fills it
 * once, and OnDestroy takes it down and clears the pointers that the other handlers test first.
 * Clicks and accelerators arrive as numeric ids, which are turned into keys before an event is
 * fired. The id ranges decide the meaning, so group, tab and control ids must not overlap.
 */
#include "controls/ribbon/ZELRibbonCtrl.h"

#include "controls/ribbon/ZELRibbonBarEx.h"
#include "controls/ribbon/ZELRibbonCommand.h"
#include "server/formsite/ZELParentWnd.h"
#include "markup/Markup.h"
#include "mfc/ole/Members.h"
#include "xtp/commandbars/XTPCommandBarAnimation.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPShortcutManager.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControls.h"

IMPLEMENT_ZEL_CONTROL(CZELRibbonCtrl, "ZEL.Ribbon.1", CLSID_ZELRibbon, IDS_ZELRIBBON,
                      IDB_ZELRIBBON)

#define ZEL_CONTROL_CLASS CZELRibbonCtrl
#define ZEL_CONTROL_MEMBERS "controls/ribbon/ZELRibbonMembers.h"
#include "server/ZELControlMaps.h"

namespace {
// Posted to hide the window again at run time.
const UINT g_nRibbonHideMessage = ::RegisterWindowMessageW(L"ZELRibbon.Hide");
}  // namespace

// A registered message gets its number at run time, so its entry refers to the variable
// g_nRibbonHideMessage instead of a constant.
BEGIN_MESSAGE_MAP(CZELRibbonCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SHOWWINDOW()
ON_MESSAGE(XTPWM_CONTROLNOTIFY, OnControlNotify)
ON_MESSAGE(XTPWM_RIBBONMINIMIZECHANGED, OnMinimizeChanged)
ON_MESSAGE(ZEL_WM_QUERYCLOSE, OnQueryClose)
ON_REGISTERED_MESSAGE(g_nRibbonHideMessage, OnHide)
END_MESSAGE_MAP()

namespace {

// Windows XP reports 5.1 and fails the test; Vista reports 6.0 and passes. A failed version call
// counts as an older system.
BOOL IsVistaOrLater() {
  OSVERSIONINFOW vi = {};
  vi.dwOSVersionInfoSize = sizeof(vi);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (!::GetVersionExW(&vi)) return FALSE;
#pragma GCC diagnostic pop
  return vi.dwPlatformId >= VER_PLATFORM_WIN32_NT && vi.dwMajorVersion >= 6;
}

}  // namespace

CZELRibbonCtrl::CZELRibbonCtrl() { InitializeIIDs(&DIID__DZELRibbon, &DIID__DZELRibbonEvents); }

CZELRibbonCtrl::~CZELRibbonCtrl() = default;

void CZELRibbonCtrl::DoPropExchange(CPropExchange* pPX) {
  // MAKELONG takes the low word first, so this is major version 1, minor 0. The version goes ahead
  // of the base class's properties, in the order in which they are read back.
  ExchangeVersion(pPX, MAKELONG(0, 1));
  COleControl::DoPropExchange(pPX);
}

// Falls back to the library's global paint manager while the form has no command bars or they have
// no manager.
CXTPPaintManager* CZELRibbonCtrl::GetFormPaintManager() const {
  CXTPCommandBars* pCommandBars = m_pParentWnd ? m_pParentWnd->GetCommandBars() : nullptr;
  CXTPPaintManager* pPaintManager = pCommandBars ? pCommandBars->GetPaintManager() : nullptr;
  return pPaintManager ? pPaintManager : XTPPaintManager();
}

void CZELRibbonCtrl::ApplySystemLook(CXTPPaintManager* pPaintManager) {
  if (!pPaintManager) return;
  pPaintManager->m_bEnableFadedIcons = FALSE;
  pPaintManager->m_bUseDisabledIcons = TRUE;
  pPaintManager->m_bEnableIconsShadow = FALSE;
  if (IsVistaOrLater()) {
    // The font flag and name are set before the height, so that the refresh made by the height
    // setter already sees them.
    pPaintManager->m_bUseOfficeFont = TRUE;
    pPaintManager->m_strOfficeFont = L"Segoe UI";
    // The height setter refreshes the metrics.
    pPaintManager->SetFontHeight(12);
  }
}

// --- Window life --------------------------------------------------------------

int CZELRibbonCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // Each -1 makes window creation fail. The order matters: the bar needs the form's command bars,
  // and those need the attached parent. Command bars that already exist on the form are reused.
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  m_pParentWnd = CZELParentWnd::Attach(m_hWndForm);
  if (!m_pParentWnd) return -1;
  if (!m_pParentWnd->GetCommandBars() &&
      !m_pParentWnd->CreateCommandBars(RUNTIME_CLASS(CXTPCommandBars)))
    return -1;
  CZELRibbonSiteBar* pSiteBar = m_pParentWnd->CreateRibbonBar(this, m_bDesignForm);
  // The class test is what makes the static cast below valid, since the parent returns only the
  // base type.
  if (!pSiteBar || !pSiteBar->IsKindOf(RUNTIME_CLASS(CZELRibbonBarEx))) return -1;
  m_pRibbonBar = static_cast<CZELRibbonBarEx*>(pSiteBar);

  m_pParentWnd->AddCloseQueryWindow(m_hWnd);
  m_pRibbonBar->SetOwner(this);
  m_pRibbonBar->m_pRibbonCtrl = this;
  if (CXTPCommandBarAnimation* pAnimation = m_pRibbonBar->GetAnimation())
    pAnimation->m_bAnimation = FALSE;
  m_pRibbonBar->DelayLayout();

  m_pSystemButton = m_pRibbonBar->AddSystemButton();
  m_pRibbonBar->CreateBackstage();
  if (m_pSystemButton) m_pSystemButton->SetCaption(L"File");
  m_posSystemAccel = AddAccelerator('F', FALSE, FALSE, TRUE, FALSE, 0, this);

  m_bPaintBackground = 1;
  if (::IsWindow(m_hWnd)) {
    ModifyStyle(WS_BORDER, 0);
    ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
  }
  m_nBorderType = 0;
  // Windows caches the frame, so the changed border styles show only after SWP_FRAMECHANGED;
  // position, size and order stay as they are.
  if (::IsWindow(m_hWnd))
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);

  m_pParentWnd->SetTheme(xtpThemeOfficeXP, nullptr, nullptr);
  // The paint manager is fetched after SetTheme, so the look is applied to the one in use under
  // the new theme.
  ApplySystemLook(GetFormPaintManager());
  m_strTheme = L"System";

  // On a design form the bar starts with a sample tab and the window stays visible for
  // DrawControl; at run time the window is hidden.
  if (m_bDesignForm)
    m_pRibbonBar->AddTab(L"Tab");
  else
    ShowWindow(SW_HIDE);
  return 0;
}

void CZELRibbonCtrl::RemoveShortcutAccelerators() {
  for (INT_PTR i = 0; i < m_arrShortcutAccels.GetSize(); ++i) RemoveAccelerator(m_arrShortcutAccels[i]);
  // Emptying the list keeps a second call from removing the same accelerators again.
  m_arrShortcutAccels.RemoveAll();
}

void CZELRibbonCtrl::OnDestroy() {
  RemoveAccelerator(m_posSystemAccel);
  RemoveShortcutAccelerators();
  // The bar goes with the control; it is gone already when the form's
  // command bars went first.
  if (m_pRibbonBar && m_pParentWnd && m_pParentWnd->GetRibbonBar() == m_pRibbonBar) {
    m_pRibbonBar->RemoveAll();
    m_pParentWnd->RemoveRibbonBar(m_pRibbonBar);
  }
  // Messages may still come after this point; the handlers test m_pRibbonBar and then do nothing.
  m_pRibbonBar = nullptr;
  m_pSystemButton = nullptr;
  CZELOleBase::OnDestroy();
}

void CZELRibbonCtrl::OnShowWindow(BOOL bShow, UINT nStatus) {
  CZELOleBase::OnShowWindow(bShow, nStatus);
  // Hidden again once the showing is over.
  if (bShow && !m_bDesignForm && m_pRibbonBar) PostMessage(g_nRibbonHideMessage);
}

LRESULT CZELRibbonCtrl::OnHide(WPARAM, LPARAM) {
  // The message was posted, so the window may have been hidden in the meantime; the style is
  // looked at again.
  if (!m_bDesignForm && (GetStyle() & WS_VISIBLE)) ShowWindow(SW_HIDE);
  return 0;
}

// --- Init ---------------------------------------------------------------------

void CZELRibbonCtrl::InitFromMarkup(CMarkup& xml) {
  // Only the first completed call has an effect; later markup is ignored.
  if (m_bInitDone || !m_pRibbonBar || !m_pParentWnd) return;
  xml.SetIgnoreCase(true);
  // From here to UnlockLayout, layout requests are only noted as pending. A return added in
  // between would leave the bar locked.
  m_pRibbonBar->LockLayout();
  m_bLayoutReady = FALSE;

  // The attributes are read while the reader still stands on the control's own element, before
  // IntoElem moves it into a section.
  const BOOL bAllowMinimize = GetBoolAttrib(xml, L"AllowMinimize", TRUE);
  const BOOL bAnimation = GetBoolAttrib(xml, L"AnimationEnabled", FALSE);
  const BOOL bFrameTheme = GetBoolAttrib(xml, L"FrameThemeEnabled", TRUE);
  const CString strTheme = xml.GetAttrib(L"Theme");
  const BOOL bSystemTab = GetBoolAttrib(xml, L"SystemButtonIsTab", FALSE);
  const CString strSystemCaption = xml.GetAttrib(L"SystemButtonCaption");
  const BOOL bMinimized = GetBoolAttrib(xml, L"Minimized", FALSE);

  m_pRibbonBar->AllowMinimize(bAllowMinimize);
  if (CXTPCommandBarAnimation* pAnimation = m_pRibbonBar->GetAnimation())
    pAnimation->m_bAnimation = bAnimation;
  m_pRibbonBar->DelayLayout();
  m_pParentWnd->EnableFrameTheme(bFrameTheme);
  SetTheme(strTheme);
  if (m_pSystemButton) {
    m_pSystemButton->SetStyle(bSystemTab ? xtpButtonCaption : xtpButtonAutomatic);
    m_pSystemButton->SetCaption(strSystemCaption);
  }
  m_pRibbonBar->SetRibbonMinimized(bMinimized);

  // "Commands" goes on from the common "Border" section; the others are
  // searched among all children of "Control".
  if (xml.FindChildElem(L"Commands")) {
    // IntoElem makes the found section the current element, and OutOfElem goes back to its parent.
    // The two must stay paired, or the next search would run at the wrong level.
    xml.IntoElem();
    m_pRibbonBar->AddCommands(xml);
    xml.OutOfElem();
  }
  xml.ResetChildPos();
  if (xml.FindChildElem(L"Tabs")) {
    xml.IntoElem();
    m_pRibbonBar->AddTabs(xml);
    xml.OutOfElem();
  }
  xml.ResetChildPos();
  if (xml.FindChildElem(L"QuickAccessControls")) {
    xml.IntoElem();
    m_pRibbonBar->AddQuickAccessControls(m_pRibbonBar->GetQuickAccessControls(), xml);
    xml.OutOfElem();
  }
  xml.ResetChildPos();
  if (xml.FindChildElem(L"Backstage")) {
    xml.IntoElem();
    m_pRibbonBar->AddBackstage(xml);
    xml.OutOfElem();
  }
  xml.ResetChildPos();
  if (xml.FindChildElem(L"TabBarControls")) {
    xml.IntoElem();
    m_pRibbonBar->AddListControls(m_pRibbonBar->GetControls(), xml, TRUE);
    xml.OutOfElem();
  }

  // Saved after all sections have been added, so the defaults include the accelerators they
  // brought.
  if (CXTPCommandBars* pCommandBars = m_pRibbonBar->GetCommandBars())
    if (CXTPShortcutManager* pShortcuts = pCommandBars->GetShortcutManager())
      pShortcuts->SaveDefaultAccelerators();

  m_pRibbonBar->UnlockLayout();
  m_bLayoutReady = TRUE;
  m_pParentWnd->RecalcLayout();
  SetModifiedFlag();
  m_bInitDone = TRUE;
}

// --- Drawing ------------------------------------------------------------------

void CZELRibbonCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect&) {
  // Nothing is painted at run time. On a design form a raised edge around a sunken one frames the
  // control's name.
  if (!m_bDesignForm) return;
  CRect rc = rcBounds;
  pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
  rc.DeflateRect(1, 1);
  pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  rc.DeflateRect(1, 1);
  CFont font;
  // The size is in tenths of a point: 80 is 8 points.
  font.CreatePointFont(80, L"Tahoma", pDC);
  CFont* pOldFont = pDC->SelectObject(&font);
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  pDC->DrawText(L"ZEL Ribbon Control", &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  pDC->SetBkMode(nOldMode);
  // The old font must be selected back before the local one is destroyed, because GDI does not
  // delete an object that is still selected.
  pDC->SelectObject(pOldFont);
}

// --- Events -------------------------------------------------------------------

LRESULT CZELRibbonCtrl::OnControlNotify(WPARAM wParam, LPARAM lParam) {
  // The record is a pointer: only the control's own thread may send it.
  if (::InSendMessageEx(nullptr) != ISMEX_NOSEND) return 0;
  auto* pNM = reinterpret_cast<NMXTPCONTROL*>(lParam);
  if (!m_pRibbonBar || !pNM || !pNM->pControl) return 0;
  try {
    CXTPControl* pControl = pNM->pControl;
    const int nId = static_cast<int>(wParam);
    const CString strKey = m_pRibbonBar->GetKeyById(nId);
    switch (pControl->GetType()) {
      case xtpControlButton:
        if (strKey.IsEmpty()) break;
        // One button type serves two events: ids from kRibbonFirstGroupId up to, but not
        // including, kRibbonFirstControlId are group option buttons, and the others are commands.
        if (nId >= kRibbonFirstGroupId && nId < kRibbonFirstControlId)
          FireOnGroupOptionClick(strKey);
        else
          FireOnCommand(strKey, m_strUserData);
        break;
      case xtpControlSplitButtonPopup:
        if (!strKey.IsEmpty()) FireOnCommand(strKey, m_strUserData);
        break;
      case xtpControlComboBox: {
        auto* pCombo = static_cast<CXTPControlComboBox*>(pControl);
        // A selection change reports the list's text, an execute the text in the edit part. The
        // key comes from the control itself, because the id of a combo box names no command.
        if (pNM->hdr.code == CBN_SELCHANGE)
          FireOnComboSelChange(m_pRibbonBar->GetControlKey(pControl), pCombo->GetListBoxText());
        else if (pNM->hdr.code == static_cast<UINT>(CBN_XTP_EXECUTE))
          FireOnComboSelChange(m_pRibbonBar->GetControlKey(pControl), pCombo->GetEditText());
        break;
      }
      case xtpControlEdit:
        if (pNM->hdr.code == EN_KILLFOCUS)
          FireOnEditFieldLostFocus(m_pRibbonBar->GetControlKey(pControl),
                                   static_cast<CXTPControlEdit*>(pControl)->GetEditText());
        break;
      case xtpControlCheckBox: {
        // The box does not toggle itself: the opposite of its present state is set here and then
        // reported. A checked box becomes unchecked and the event carries 0.
        const BOOL bChecked = pControl->GetChecked() ? FALSE : TRUE;
        pControl->SetChecked(bChecked);
        FireOnCheckBoxCheck(m_pRibbonBar->GetControlKey(pControl), bChecked ? 1 : 0);
        break;
      }
      default:
        break;
    }
  } catch (CException* e) {
    // Exceptions end here, so none escapes into the message dispatch. MFC exceptions caught by
    // pointer have to be freed with Delete.
    e->Delete();
  } catch (...) {
  }
  return 0;
}

BOOL CZELRibbonCtrl::OnAccelerator(UINT nCommand) {
  // FALSE leaves the key to others, as it does while the backstage is open or when an id has no
  // match below.
  if (!m_pRibbonBar || m_pRibbonBar->IsBackstageViewVisible()) return FALSE;
  const int nParam = static_cast<int>(nCommand);
  if (nParam >= kRibbonFirstControlId) {
    CZELRibbonCommand* pCommand = m_pRibbonBar->GetCommandById(nParam);
    if (!pCommand) return FALSE;
    // The first control stands for all of the command's controls and decides the event; a command
    // without any control still fires OnCommand.
    CXTPControl* pFirst =
        pCommand->m_arrControls.GetSize() > 0 ? pCommand->m_arrControls[0] : nullptr;
    if (!pFirst) {
      FireOnCommand(pCommand->m_strKey, m_strUserData);
    } else if (pFirst->GetType() == xtpControlComboBox) {
      // A combo box's shortcut does nothing.
    } else if (pFirst->GetType() == xtpControlCheckBox) {
      const BOOL bChecked = pFirst->GetChecked() ? FALSE : TRUE;
      pFirst->SetChecked(bChecked);
      FireOnCheckBoxCheck(pCommand->m_strKey, bChecked ? 1 : 0);
    } else {
      FireOnCommand(pCommand->m_strKey, m_strUserData);
    }
    return TRUE;
  }
  if (nParam >= kRibbonTabTipParam && nParam < kRibbonFirstGroupId) {
    // The offset from kRibbonTabTipParam is the tab's index: kRibbonTabTipParam + 2 selects the
    // third tab.
    m_pRibbonBar->SetCurSel(nParam - kRibbonTabTipParam);
    m_pRibbonBar->ShowTabKeyboardTips();
    return TRUE;
  }
  // Zero is the value OnCreate gave to the system button's accelerator.
  if (nParam == 0 && m_pSystemButton) {
    m_pSystemButton->OnClick(FALSE, CPoint(0, 0));
    m_pRibbonBar->ShowBackstageKeyboardTips();
    return TRUE;
  }
  return FALSE;
}

LRESULT CZELRibbonCtrl::OnMinimizeChanged(WPARAM, LPARAM) {
  if (m_pRibbonBar) FireOnMinimizeChange(m_pRibbonBar->IsRibbonMinimized() ? 1 : 0);
  return 0;
}

LRESULT CZELRibbonCtrl::OnQueryClose(WPARAM, LPARAM) {
  // The embedded windows go back to their owners; the Ribbon never keeps
  // the form open.
  if (m_pRibbonBar) m_pRibbonBar->ReleaseEmbeddedWindows();
  return 0;
}

void CZELRibbonCtrl::OnUpdateCommandRange(CCmdUI* pCmdUI) {
  if (!m_pRibbonBar || !pCmdUI) return;
  // An id without a command is left untouched, so its control keeps the state it has.
  if (CZELRibbonCommand* pCommand = m_pRibbonBar->GetCommandById(static_cast<int>(pCmdUI->m_nID)))
    pCmdUI->Enable(pCommand->m_bEnabled);
}

BOOL CZELRibbonCtrl::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // With pHandlerInfo set, the caller only asks who would handle the command, so that case goes to
  // the base class. TRUE ends the routing, even when the id names no command.
  if (nCode == static_cast<int>(CN_UPDATE_COMMAND_UI) && !pHandlerInfo &&
      nID >= static_cast<UINT>(kRibbonFirstControlId)) {
    // The whole range is handled, so that the ids of check boxes, combo
    // boxes and date fields, which name no command, are not disabled for
    // want of a handler.
    OnUpdateCommandRange(static_cast<CCmdUI*>(pExtra));
    return TRUE;
  }
  return CZELOleBase::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
