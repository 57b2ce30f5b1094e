/*
 * Fills a command from markup or from a delimited line, then passes later caption, enabled and
 * hide changes on to the controls in its list. Both readers take a new id before they load images,
 * because icons are registered under that id. The command's own fields are updated along with the
 * controls, so a popup menu built later shows the current caption and state. The control pointers
 * are not owned and must be live whenever a setter runs.
 */
#include "controls/ribbon/ZELRibbonCommand.h"

#include "controls/ribbon/ZELRibbonBarEx.h"
#include "core/graphics/ZELImageFrame.h"
#include "markup/Markup.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerImageHandle.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonTab.h"

// An image without a frame still reaches SetIcon, with a null bitmap.
void RegisterRibbonIcon(CXTPImageManager* pManager, CZELImage& image, UINT nId, CSize szIcon) {
  if (!pManager) return;
  HBITMAP hBitmap = nullptr;
  if (CZELImageFrame* pFrame = image.IsEmpty() ? nullptr : image.GetFrame(0))
    hBitmap = pFrame->CreateBitmap();
  CXTPImageManagerImageHandle handle(hBitmap);
  pManager->SetIcon(handle, nId, 0, szIcon);
  handle.Clear();
}

CZELRibbonCommand::CZELRibbonCommand(LPCWSTR lpszKey) : m_strKey(lpszKey ? lpszKey : L"") {}

BOOL CZELRibbonCommand::LoadIcon(CZELImage& image, const CString& strRef,
                                 CXTPImageManager* pManager, int nId, CSize szIcon) {
  if (strRef.IsEmpty() || !image.Load(strRef)) return FALSE;
  // A zero width asks for the image's own size: a frame 48 wide and 20 high is registered as 48 by
  // 20.
  if (szIcon.cx == 0) szIcon = CSize(image.GetFrameWidth(), image.GetHeight());
  RegisterRibbonIcon(pManager, image, static_cast<UINT>(nId), szIcon);
  return TRUE;
}

void CZELRibbonCommand::LoadFromMarkup(CMarkup& xml, CXTPImageManager* pImageManager) {
  m_strCaption = xml.GetAttrib(L"Caption");
  if (m_strCaption.IsEmpty()) m_strCaption = xml.GetData();
  // The caption is already set here, but without a manager the id, the enabled state and the
  // images keep their former values.
  if (!pImageManager) return;
  m_nId = CZELRibbonBarEx::NextControlId();
  m_bEnabled = GetBoolAttrib(xml, L"Enabled", TRUE) ? 1 : 0;
  // "Icon" is tried when "LargeIcon" is absent or fails to load.
  if (!LoadIcon(m_imgLarge, xml.GetAttrib(L"LargeIcon"), pImageManager, m_nId, CSize(32, 32)))
    LoadIcon(m_imgLarge, xml.GetAttrib(L"Icon"), pImageManager, m_nId, CSize(32, 32));
  LoadIcon(m_imgSmall, xml.GetAttrib(L"SmallIcon"), pImageManager, m_nId, CSize(16, 16));
  LoadIcon(m_img, xml.GetAttrib(L"Image"), pImageManager, m_nId, CSize(0, 0));
}

void CZELRibbonCommand::ReadText(const CString& strText, WCHAR chDelimiter,
                                 CXTPImageManager* pImageManager) {
  CString fields[3];
  int nField = 0;
  for (int i = 0; i < strText.GetLength(); ++i) {
    if (strText[i] == chDelimiter) {
      // The third delimiter ends the reading, so the index never passes 2. With ';', "Open;a;b;c"
      // gives "Open", "a" and "b"; "Open" alone leaves both image references empty, and LoadIcon
      // skips them.
      if (++nField >= 3) break;
    } else {
      fields[nField] += strText[i];
    }
  }
  m_strCaption = fields[0];
  if (!pImageManager) return;
  m_nId = CZELRibbonBarEx::NextControlId();
  LoadIcon(m_imgLarge, fields[1], pImageManager, m_nId, CSize(32, 32));
  LoadIcon(m_imgSmall, fields[2], pImageManager, m_nId, CSize(16, 16));
}

void CZELRibbonCommand::WriteText(CString& strOut, WCHAR chDelimiter) const {
  // Both delimiters are written even when an image has no source, so the fields keep their places
  // for ReadText.
  strOut += m_strCaption;
  strOut += chDelimiter;
  strOut += m_imgLarge.GetSource();
  strOut += chDelimiter;
  strOut += m_imgSmall.GetSource();
}

void CZELRibbonCommand::SetCaption(LPCWSTR lpszCaption) {
  m_strCaption = lpszCaption ? lpszCaption : L"";
  for (INT_PTR i = 0; i < m_arrControls.GetSize(); ++i) m_arrControls[i]->SetCaption(m_strCaption);
}

void CZELRibbonCommand::SetEnabled(BOOL bEnabled) {
  m_bEnabled = bEnabled ? 1 : 0;
  for (INT_PTR i = 0; i < m_arrControls.GetSize(); ++i) m_arrControls[i]->SetEnabled(bEnabled);
}

namespace {

BOOL AllHidden(CXTPRibbonGroup* pGroup) {
  // Only the generic flag counts; a control hidden for another reason still keeps the group shown.
  for (int i = 0; i < pGroup->GetCount(); ++i)
    if (!(pGroup->GetAt(i)->GetHideFlags() & xtpHideGeneric)) return FALSE;
  return TRUE;
}

}  // namespace

void CZELRibbonCommand::Hide() {
  for (INT_PTR i = 0; i < m_arrControls.GetSize(); ++i) {
    CXTPControl* pControl = m_arrControls[i];
    const DWORD dwOld = pControl->GetHideFlags();
    // The flag is added to the old ones, so other reasons for hiding survive. A control that was
    // already hidden asks for no layout.
    pControl->SetHideFlags(dwOld | xtpHideGeneric);
    if (pControl->GetHideFlags() != dwOld && pControl->GetParent())
      pControl->GetParent()->DelayLayout();
    CXTPRibbonGroup* pGroup = pControl->m_pRibbonGroup;
    if (!pGroup || !AllHidden(pGroup)) continue;
    // The group's setter updates the selected tab's groups and the layout.
    if (pGroup->m_bVisible) pGroup->SetVisible(FALSE);
    CXTPRibbonTab* pTab = pGroup->GetParentTab();
    if (!pTab) continue;
    BOOL bAnyVisible = FALSE;
    for (int g = 0; g < pTab->GetGroups()->GetCount(); ++g)
      bAnyVisible = bAnyVisible || pTab->GetGroups()->GetAt(g)->m_bVisible;
    if (!bAnyVisible) pTab->SetVisible(FALSE);
  }
}
