// Buttons of a command bar from a toolbar resource or a list of ids.
#include "mfc/win/Module.h"
#include "mfc/win/ToolBar.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandPrompt.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

constexpr int kStandardIconWidth = 16;

}  // namespace

// The old controls go first, so a missing resource leaves the bar empty. The ids, with 0 for a
// separator, go to SetButtons and, if asked for, to the image manager together with the image
// size; when the icons fail, the result is FALSE but the buttons stay.
BOOL CXTPCommandBar::LoadToolBar(UINT nIDResource, BOOL bLoadIcons) {
  m_pControls->RemoveAll();
  LPCTSTR lpszName = MAKEINTRESOURCE(nIDResource);
  HINSTANCE hInst = AfxFindResourceHandle(lpszName, RT_TOOLBAR);
  HRSRC hRsrc = hInst ? ::FindResourceW(hInst, lpszName, RT_TOOLBAR) : nullptr;
  if (!hRsrc) return FALSE;
  HGLOBAL hGlobal = ::LoadResource(hInst, hRsrc);
  const void* pData = hGlobal ? ::LockResource(hGlobal) : nullptr;
  zel::mfc::ToolBarResource resource;
  if (!zel::mfc::ParseToolBarResource(pData, ::SizeofResource(hInst, hRsrc), resource))
    return FALSE;
  const int nCount = static_cast<int>(resource.ids.GetSize());
  if (!SetButtons(resource.ids.GetData(), nCount)) return FALSE;
  const CSize szIcon(resource.cxImage, resource.cyImage);
  if (bLoadIcons) {
    CXTPImageManager* pImageManager = GetImageManager();
    if (!pImageManager ||
        !pImageManager->SetIconsFromResource(nIDResource, resource.ids.GetData(), nCount, szIcon))
      return FALSE;
  }
  if (szIcon.cx != kStandardIconWidth) SetIconSize(szIcon);
  return TRUE;
}

BOOL CXTPCommandBar::SetButtons(const UINT* pButtons, int nCount) {
  m_pControls->RemoveAll();
  CWnd* pSite = GetSite();
  HWND hSite = pSite ? pSite->GetSafeHwnd() : nullptr;
  BOOL bPendingGroup = FALSE;
  // A 0 adds no control but makes the next one begin a group: {10, 0, 0, 11} gives two buttons,
  // with one group start at 11. A 0 at the end has no effect.
  for (int i = 0; i < nCount; ++i) {
    const int nId = static_cast<int>(pButtons[i]);
    if (nId == 0) {
      bPendingGroup = TRUE;
      continue;
    }
    XTP_COMMANDBARS_CREATECONTROL cs;
    cs.nID = nId;
    cs.controlType = xtpControlButton;
    cs.nIndex = i;
    cs.pCommandBar = this;
    cs.bBeginGroup = bPendingGroup;
    CString strPrompt;
    if (XTPResourceManager()->LoadString(&strPrompt, static_cast<UINT>(nId))) {
      cs.strCaption = XTPGetPromptPart(strPrompt, 2);
      if (cs.strCaption.IsEmpty()) cs.strCaption = XTPGetPromptPart(strPrompt, 1);
      cs.strDescription = XTPGetPromptPart(strPrompt, 0);
    }
    // Kept to tell whether the site changes the style while it handles the message below.
    const XTPButtonStyle buttonStyle = cs.buttonStyle;
    CXTPControl* pControl = nullptr;
    // The site may supply its own control, or just change controlType and let Add create it.
    // SendMessage returns after the handler is done, so passing the address of a local is fine.
    if (hSite && ::SendMessageW(hSite, XTPWM_COMMANDBARS_CREATECONTROL, 0,
                                reinterpret_cast<LPARAM>(&cs)) != 0 &&
        cs.pControl) {
      pControl = m_pControls->AddControl(cs.pControl, cs.pControl->GetID());
    } else {
      pControl = m_pControls->Add(cs.controlType, nId);
    }
    // The pending group is not cleared here, so it passes to the next control that does get
    // created.
    if (!pControl) continue;
    if (pControl->m_buttonStyle != cs.buttonStyle || cs.buttonStyle != buttonStyle)
      pControl->SetStyle(cs.buttonStyle);
    if (bPendingGroup || cs.bBeginGroup) pControl->SetBeginGroup(TRUE);
    bPendingGroup = FALSE;
    // The second message reports the control that is really on the bar, after its style and group
    // have been set.
    cs.pControl = pControl;
    if (hSite)
      ::SendMessageW(hSite, XTPWM_COMMANDBARS_CONTROLCREATED, 0, reinterpret_cast<LPARAM>(&cs));
  }
  return TRUE;
}
