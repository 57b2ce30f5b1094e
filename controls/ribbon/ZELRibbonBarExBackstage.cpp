// The ribbon bar's backstage view: made for the system button, which opens
// it in place of the system menu, and filled with pages and buttons from
// markup and with buttons from the BackstageItems list.
#include "controls/ribbon/ZELRibbonBarEx.h"

#include "controls/ribbon/ZELRibbonCommand.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "controls/ribbon/backstage/ZELBackstagePage.h"
#include "core/helpers/StringArgs.h"
#include "markup/Markup.h"
#include "xtp/backstage/XTPRibbonBackstageItems.h"
#include "xtp/backstage/XTPRibbonBackstageView.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"

void CZELRibbonBarEx::CreateBackstage() {
  CXTPRibbonControlSystemButton* pSystemButton = GetSystemButton();
  if (!pSystemButton) return;
  auto* pView = new CXTPRibbonBackstageView;
  pView->SetCommandBars(GetCommandBars());
  // Its items report to the control, as the ribbon's popups do.
  if (m_pRibbonCtrl) pView->m_pOwner = m_pRibbonCtrl;
  // A view made before (the Clear method empties the bar first) goes.
  if (m_pBackstage) m_pBackstage->InternalRelease();
  m_pBackstage = pView;
  // The button's own reference; the system popup it had is released. The
  // view finds this bar as the ribbon of the command bars it was given.
  pSystemButton->SetCommandBar(pView);
}

// --- Definitions from markup and from the BackstageItems list ---------------

namespace {

// What every backstage item made for a command carries.
void TakeCommand(CXTPControl* pItem, const CZELRibbonCommand& command) {
  pItem->SetCaption(command.m_strCaption);
  pItem->SetFlags(pItem->GetFlags() | xtpFlagManualUpdate);
}

}  // namespace

void CZELRibbonBarEx::AddBackstage(CMarkup& xml) {
  if (!m_pBackstage) return;
  while (xml.FindChildElem()) {
    const CString strName = xml.GetChildTagName();
    const BOOL bPage = strName.CompareNoCase(L"Page") == 0;
    if (!bPage && strName.CompareNoCase(L"Button") != 0) continue;
    xml.IntoElem();
    if (bPage)
      AddBackstagePage(xml);
    else
      AddBackstageButton(xml);
    xml.OutOfElem();
  }
}

void CZELRibbonBarEx::AddBackstagePage(CMarkup& xml) {
  CZELRibbonCommand* pCommand = GetElementCommand(xml);
  if (!pCommand) return;
  const CString strKey = xml.GetAttrib(L"Key");
  if (strKey.IsEmpty()) return;

  // The page lives beside the form's other windows until its tab shows it.
  auto* pPage = new CZELBackstagePage;
  if (!pPage->Create(xml, GetOwner())) {
    delete pPage;
    return;
  }
  if (CXTPRibbonBackstageTab* pTab =
          m_pBackstage->AddTab(pPage, static_cast<UINT>(pCommand->m_nId))) {
    if (!pCommand->m_strCaption.IsEmpty()) pTab->SetCaption(pCommand->m_strCaption);
    pTab->SetFlags(pTab->GetFlags() | xtpFlagManualUpdate);
    pCommand->m_arrControls.Add(pTab);
    // The setter marks the view for layout only when the flag changes.
    if (m_mapPages.GetCount() == 0 || GetBoolAttrib(xml, L"Default", FALSE))
      pTab->SetDefaultItem(TRUE);
    pPage->m_pBackstageTab = pTab;
  }
  m_mapPages.SetValue(strKey, pPage);
}

void CZELRibbonBarEx::AddBackstageButton(CMarkup& xml) {
  CZELRibbonCommand* pCommand = GetElementCommand(xml);
  if (!pCommand) return;
  CXTPRibbonBackstageCommand* pButton =
      m_pBackstage->AddCommand(static_cast<UINT>(pCommand->m_nId));
  if (!pButton) return;
  TakeCommand(pButton, *pCommand);
  if (!pCommand->m_strKeyboardTip.IsEmpty()) pButton->SetKeyboardTip(pCommand->m_strKeyboardTip);
  pCommand->m_arrControls.Add(pButton);
}

void CZELRibbonBarEx::SetBackstageItems(LPCWSTR lpszItems, WCHAR chRecord, WCHAR chField) {
  if (!m_pBackstage) return;
  const CStringArgs records(lpszItems ? lpszItems : L"", chRecord);
  for (int i = 0; i < records.GetCount(); ++i) {
    const CStringArgs fields(records.GetAt(i), chField);
    CZELRibbonCommand* pCommand = m_mapCommands.GetValue(fields.GetAt(0));
    if (!pCommand) continue;
    CString strKind = fields.GetAt(1);
    strKind.MakeUpper();
    // Page kinds have no list form: any kind holding "PA", one that begins
    // with it ("PAGE") too, adds nothing.
    if (strKind.Find(L"PA") >= 0) continue;
    // Not linked to the command: no keyboard tip, no caption updates.
    if (CXTPRibbonBackstageCommand* pButton =
            m_pBackstage->AddCommand(static_cast<UINT>(pCommand->m_nId)))
      TakeCommand(pButton, *pCommand);
  }
}

BOOL CZELRibbonBarEx::IsBackstageVisible() const {
  return m_pBackstage && m_pBackstage->GetSafeHwnd() && m_pBackstage->IsWindowVisible();
}
