/*
 * Draws the entries of the system menu's lists, handles their pins and generates the recent file
 * entries. Before a layout, OnBeforeLayout removes the old file entries and builds new ones from
 * the application's list, with captions from FormatItemCaption that DrawItem later splits again
 * into number and name. A click on a pin goes through SetChecked into the list, and the next
 * rebuild reads the state back from there. The pin state of a file therefore lives in the list,
 * not in the short-lived menu item.
 */
#include "xtp/ribbon/XTPRibbonSystemMenuItems.h"

#include <commdlg.h>

#include "mfc/win/App.h"
#include "mfc/win/Dc.h"
#include "mfc/win/RecentFileList.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlRecentFileList.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"

IMPLEMENT_DYNCREATE(CXTPRibbonControlSystemPopupBarListItem, CXTPControlButton)
IMPLEMENT_DYNCREATE(CXTPRibbonControlSystemPopupBarPinableListItem,
                    CXTPRibbonControlSystemPopupBarListItem)
IMPLEMENT_DYNCREATE(CXTPRibbonControlSystemPopupBarListCaption, CXTPControl)
IMPLEMENT_DYNCREATE(CXTPRibbonControlSystemRecentFileList, CXTPRibbonControlSystemPopupBarListCaption)

namespace {

// A recent file list is treated as pinable when its m_strOriginal equals this text and it also
// implements the pin interface.
constexpr LPCWSTR kPinableRecentFileList = L"PinableRecentFileList";
constexpr UINT kPinImages = 9619;
// Sets both the pin's hit area and the space kept free at the right of the text, so the caption
// does not run under the pin.
constexpr int kPinWidth = 28;
constexpr DWORD kListCaptionFlags = 154;
constexpr DWORD kFileItemFlags = 72;

// Falls back from the parent bar to the bars of the control's collection and then to the global
// painter, so a control not yet placed in a bar can still be drawn.
CXTPPaintManager* ItemPaintManager(const CXTPControl* pControl) {
  if (CXTPCommandBar* pParent = pControl->GetParent()) return pParent->GetPaintManager();
  CXTPControls* pControls = pControl->GetControls();
  CXTPCommandBars* pCommandBars = pControls ? pControls->GetCommandBars() : nullptr;
  return pCommandBars ? pCommandBars->GetPaintManager() : XTPPaintManager();
}

// T is the class whose Clone makes the call, not the object's run-time class. A derived class
// therefore needs its own Clone, or its copies come out as the base class.
template <class T>
CXTPControl* CloneAs(T* pSource, BOOL bRecursive) {
  auto* pClone = new T;
  pClone->Copy(pSource, bRecursive);
  return pClone;
}

}  // namespace

// --- List items --------------------------------------------------------------------------------

CXTPRibbonControlSystemPopupBarListItem::CXTPRibbonControlSystemPopupBarListItem() {
  m_controlType = xtpControlButton;
  m_nWidth = 300;
  m_nHeight = 21;
}

CSize CXTPRibbonControlSystemPopupBarListItem::GetSize(CDC* /*pDC*/) {
  return CSize(m_nWidth, m_nHeight);
}

// "&1 Report" gives "&1" and "Report". "Report" alone returns FALSE and leaves both outputs
// untouched.
BOOL CXTPRibbonControlSystemPopupBarListItem::SplitNumberedCaption(const CString& strCaption,
                                                                  CString& strNumber,
                                                                  CString& strRest) {
  if (strCaption.GetLength() <= 2 || strCaption[0] != L'&' || strCaption[2] != L' ') return FALSE;
  strNumber = strCaption.Left(2);
  strRest = strCaption.Mid(3);
  return TRUE;
}

void CXTPRibbonControlSystemPopupBarListItem::DrawItem(CDC* pDC, BOOL bPinable) {
  CXTPPaintManager* pPaintManager = ItemPaintManager(this);
  if (!pPaintManager) return;
  const CRect rcItem = GetRect();
  // The cast is unchecked, so bPinable may be TRUE only for a pinable item, as in that class's own
  // Draw.
  auto* pPinable = bPinable ? static_cast<CXTPRibbonControlSystemPopupBarPinableListItem*>(this)
                            : nullptr;
  if (!pPinable) {
    pPaintManager->DrawControlStateBackground(pDC, this);
  } else {
    // While the mouse is on the pin, just the pin's rectangle gets the state background; otherwise
    // the whole row does.
    const CRect rcFace = GetSelected() == CXTPRibbonControlSystemPopupBarPinableListItem::kHotOnPin
                             ? pPinable->GetPinRect()
                             : rcItem;
    const int barType = m_pParent ? m_pParent->GetType() : xtpBarTypePopup;
    const int barPosition = m_pParent ? m_pParent->GetPosition() : xtpBarPopup;
    pPaintManager->DrawStateBackground(pDC, rcFace, GetSelected(), GetPressed(), GetEnabled(),
                                       FALSE, FALSE, barType, barPosition);
  }
  pDC->SetTextColor(pPaintManager->GetControlStateTextColor(this));
  pDC->SetBkMode(TRANSPARENT);

  CRect rcText = rcItem;
  rcText.left += 7;
  if (pPinable) rcText.right -= kPinWidth;
  if (GetIconId() > 0) {
    if (CXTPImageManagerIcon* pImage = GetImage(16)) {
      const CSize szImage(pImage->GetWidth(), pImage->GetHeight());
      pImage->Draw(pDC, CPoint(rcText.left, (rcItem.top + rcItem.bottom - szImage.cy) / 2), szImage);
      // With the item at 0 and an image 16 wide, the image starts at 7 and the text at 7 + 16 + 4
      // = 27.
      rcText.left += szImage.cx + 4;
    }
  }
  CString strCaption = GetCaption();
  if (m_bNumbered) {
    CString strNumber, strRest;
    if (SplitNumberedCaption(strCaption, strNumber, strRest)) {
      CRect rcNumber = rcText;
      pDC->DrawText(strNumber, &rcNumber, DT_SINGLELINE | DT_VCENTER);
      strCaption = strRest;
    }
    // The text moves right by one digit and 7 pixels even when no number was split off, so the
    // names from the tenth file on line up with the first nine.
    rcText.left += pDC->GetTextExtent(L"0", 1).cx + 7;
  }
  // DT_NOPREFIX is left out on purpose of the caption format: a doubled "&" from FormatItemCaption
  // shows as one.
  pDC->DrawText(strCaption, &rcText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

void CXTPRibbonControlSystemPopupBarListItem::Draw(CDC* pDC) { DrawItem(pDC, FALSE); }

CXTPControl* CXTPRibbonControlSystemPopupBarListItem::Clone(BOOL bRecursive) {
  // The file items declare no run-time class of their own, so their clones are plain list items or
  // pinable list items, without a link to the recent file list.
  auto* pClone = static_cast<CXTPRibbonControlSystemPopupBarListItem*>(GetRuntimeClass()->CreateObject());
  pClone->Copy(this, bRecursive);
  // The constructor of the created class leaves this FALSE, so without the copy a cloned file item
  // would lose its number column.
  pClone->m_bNumbered = m_bNumbered;
  return pClone;
}

// --- Pinable items ------------------------------------------------------------------------------

CXTPRibbonControlSystemPopupBarPinableListItem::CXTPRibbonControlSystemPopupBarPinableListItem()
    : m_pPinImages(new CXTPImageManager) {
  m_pPinImages->SetIconsFromResource(kPinImages, nullptr, 3);
}

CXTPRibbonControlSystemPopupBarPinableListItem::~CXTPRibbonControlSystemPopupBarPinableListItem() {
  // Each item creates its own image manager and gives up its reference here.
  m_pPinImages->InternalRelease();
}

CRect CXTPRibbonControlSystemPopupBarPinableListItem::GetPinRect() const {
  CRect rc = GetRect();
  rc.left = rc.right - kPinWidth;
  return rc;
}

void CXTPRibbonControlSystemPopupBarPinableListItem::Draw(CDC* pDC) {
  DrawItem(pDC, TRUE);
  const CRect rcItem = GetRect();
  const UINT nIcon = GetChecked() ? kPinnedIcon : kUnpinnedIcon;
  // The item's own images come first and the bar's image manager is the fallback; if neither has
  // the icon, no pin is drawn. A 16 pixel image placed 22 from the right edge sits centred in the
  // 28 pixel pin area, with 6 pixels on each side.
  CXTPImageManagerIcon* pIcon = m_pPinImages->GetImage(nIcon, 16);
  if (!pIcon) {
    CXTPImageManager* pImages = m_pParent ? m_pParent->GetImageManager() : nullptr;
    pIcon = pImages ? pImages->GetImage(nIcon, 16) : nullptr;
  }
  if (pIcon)
    pIcon->Draw(pDC, CPoint(rcItem.right - 22, (rcItem.top + rcItem.bottom) / 2 - 8),
                CSize(pIcon->GetWidth(), pIcon->GetHeight()));
}

void CXTPRibbonControlSystemPopupBarPinableListItem::OnMouseMove(CPoint point) {
  // Moves only switch a selected item between its two hot states; they do not select it. The
  // redraw is skipped while the state stays the same.
  if (!GetSelected()) return;
  const int nHot = GetPinRect().PtInRect(point) ? kHotOnPin : 1;
  if (nHot == m_bSelected) return;
  m_bSelected = nHot;
  if (m_pParent) m_pParent->Redraw(&m_rcControl, FALSE);
}

BOOL CXTPRibbonControlSystemPopupBarPinableListItem::OnSetSelected(int bSelected) {
  if (!CXTPRibbonControlSystemPopupBarListItem::OnSetSelected(bSelected)) return FALSE;
  // The item can become selected with the cursor already on the pin, and no further move need
  // follow, so the cursor position is read here. The values 0, 2 and 3 stay as the base class set
  // them.
  if (bSelected != 0 && bSelected != 2 && bSelected != 3 && m_pParent && m_pParent->GetSafeHwnd()) {
    CPoint pt;
    ::GetCursorPos(&pt);
    m_pParent->ScreenToClient(&pt);
    if (GetPinRect().PtInRect(pt)) m_bSelected = kHotOnPin;
  }
  return TRUE;
}

void CXTPRibbonControlSystemPopupBarPinableListItem::OnLButtonUp(CPoint point) {
  if (GetPinRect().PtInRect(point)) {
    // SetChecked is virtual, so for a recent file this also stores the pin in the list. The return
    // keeps the base class from handling the release as a click on the item.
    SetChecked(!GetChecked());
    return;
  }
  CXTPRibbonControlSystemPopupBarListItem::OnLButtonUp(point);
}

CXTPControl* CXTPRibbonControlSystemPopupBarPinableListItem::Clone(BOOL bRecursive) {
  return CXTPRibbonControlSystemPopupBarListItem::Clone(bRecursive);
}

// --- List captions ------------------------------------------------------------------------------

CXTPRibbonControlSystemPopupBarListCaption::CXTPRibbonControlSystemPopupBarListCaption() {
  m_dwFlags = kListCaptionFlags;
  m_nWidth = 300;
  m_nHeight = 27;
}

CSize CXTPRibbonControlSystemPopupBarListCaption::GetSize(CDC* /*pDC*/) {
  return CSize(m_nWidth, m_nHeight);
}

void CXTPRibbonControlSystemPopupBarListCaption::Draw(CDC* pDC) {
  CXTPPaintManager* pPaintManager = ItemPaintManager(this);
  if (!pPaintManager) return;
  const CRect rc = GetRect();
  // The painter's bold font is selected just for this text; the old font goes back before the
  // lines are drawn, as the device context is used further by the caller.
  CFont* pOld = pDC->SelectObject(pPaintManager->GetRegularBoldFont());
  pDC->SetTextColor(pPaintManager->GetControlStateTextColor(this));
  pDC->SetBkMode(TRANSPARENT);
  CRect rcText(rc.left + 7, rc.top + 4, rc.right, rc.bottom - 5);
  pDC->DrawText(GetCaption(), &rcText, DT_SINGLELINE);
  pDC->SelectObject(pOld);
  if (CXTPRibbonPaintManager* pRibbon = pPaintManager->GetRibbonPaintManager()) {
    // In a caption 27 high the two lines fall on rows 21 and 22, leaving 4 rows free below.
    // Without a ribbon painter there is no separator.
    pDC->FillSolidRect(rc.left, rc.bottom - 6, rc.Width(), 1, pRibbon->m_clrMenuEtchedShadow);
    pDC->FillSolidRect(rc.left, rc.bottom - 5, rc.Width(), 1, pRibbon->m_clrMenuEtchedHighlight);
  }
}

CXTPControl* CXTPRibbonControlSystemPopupBarListCaption::Clone(BOOL bRecursive) {
  return CloneAs(this, bRecursive);
}

// --- Recent files ---------------------------------------------------------------------------------

CRecentFileList* CXTPRibbonControlSystemRecentFileList::GetRecentFileList() {
  CWinApp* pApp = AfxGetApp();
  return pApp ? pApp->m_pRecentFileList : nullptr;
}

CXTPControl* CXTPRibbonControlSystemRecentFileList::Clone(BOOL bRecursive) {
  return CloneAs(this, bRecursive);
}

CString CXTPRibbonControlSystemRecentFileList::FormatItemCaption(LPCTSTR lpszName, int nIndex) {
  CString strName = lpszName ? lpszName : L"";
  // The name is escaped before the number is added, or the number's own "&" would be doubled too.
  // "R&D.txt" gives "&2 R&&D.txt" at 2 and "R&&D.txt" at 10; a null name counts as empty.
  strName.Replace(L"&", L"&&");
  if (nIndex < 1 || nIndex > 9) return strName;
  CString strCaption;
  strCaption.Format(L"&%i %s", nIndex, static_cast<LPCTSTR>(strName));
  return strCaption;
}


void CXTPRibbonControlSystemRecentFileList::CControlPinableFileItem::SetChecked(int bChecked) {
  if (bChecked != m_bChecked) {
    m_bChecked = bChecked;
    if (IsVisible() && m_pParent) m_pParent->Redraw(&m_rcControl, TRUE);
  }
  auto* pPinable = dynamic_cast<IXTPPinableRecentFileItems*>(m_pRecentFileList);
  // The list is told even when the state did not change. m_nIndex is the position the file had
  // when the item was built, so an item must not be used once the list's order has changed.
  if (pPinable) pPinable->SetItemPinned(m_nIndex, bChecked);
}

void CXTPRibbonControlSystemRecentFileList::OnBeforeLayout(int /*nLayoutMode*/) {
  CRecentFileList* pList = GetRecentFileList();
  if (!pList || !pList->m_arrNames || !m_pControls) return;
  const int nFirst = GetFirstRecentFileId();
  const int nSize = pList->GetSize();
  // Each removal moves the next control up, so the same index is read again until an ID falls
  // outside the range. With 4 entries the range is 57616 to 57620, and another command placed
  // right under the caption must not use an ID in it.
  while (CXTPControl* pNext = m_pControls->GetAt(GetIndex() + 1)) {
    if (pNext->GetID() < nFirst || pNext->GetID() > nFirst + nSize) break;
    m_pControls->Remove(pNext);
  }
  // The old entries are already gone at this point, so customizing shows the caption alone,
  // visible and enabled.
  if (IsCustomizeMode()) {
    SetHideFlags(0);
    SetEnabled(TRUE);
    return;
  }
  auto* pPinable = pList->m_strOriginal == kPinableRecentFileList
                       ? dynamic_cast<IXTPPinableRecentFileItems*>(pList)
                       : nullptr;
  for (int i = 0; i < nSize; ++i) {
    const CString strPath = (*pList)[i];
    // The first empty path ends the list; entries after it are not looked at.
    if (strPath.IsEmpty()) break;
    WCHAR szTitle[MAX_PATH + 1] = {};
    CString strName;
    // GetFileTitleW returns 0 on success. A caption supplied by a pinable list replaces this title
    // unless it is empty.
    if (::GetFileTitleW(strPath, szTitle, MAX_PATH) == 0) strName = szTitle;
    if (pPinable) {
      const CString strCaption = pPinable->GetItemCaption(i);
      if (!strCaption.IsEmpty()) strName = strCaption;
    }
    CXTPControl* pItem;
    if (pPinable)
      pItem = new CControlPinableFileItem(pList, i);
    else
      pItem = new CControlFileItem;
    // The ID is what lets the next layout find and remove the item. A caption at index 5 puts its
    // files at 6, 7, 8 and so on, in list order.
    m_pControls->AddControl(pItem, nFirst + i, L"", GetIndex() + 1 + i, TRUE);
    if (pPinable) {
      // Set directly, since SetChecked would write the state just read back into the list.
      pItem->m_bChecked = pPinable->IsItemPinned(i);
      pItem->SetIconId(pPinable->GetItemIconId(i));
    }
    pItem->SetCaption(FormatItemCaption(strName, i + 1));
    pItem->SetFlags(kFileItemFlags);
    pItem->SetTooltip(strPath);
    // The caption holds just a name, so the full path travels with the item as its parameter.
    pItem->SetParameter(strPath);
    pItem->SetDescription(L"");
  }
}
