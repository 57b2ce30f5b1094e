/*
 * Owns the appearance and colour set that give tab strips their look, builds the caption fonts and
 * paints strips with them. Whichever of the two is replaced, the new object gets its pointer back
 * to this manager before its metrics are refreshed, and the attached managers are told afterwards
 * through OnPropertyChanged. DrawTabControl and AdjustClientRect pass through the appearance,
 * while DrawTabControlEx paints frame, background, rows of tabs and buttons in that order. Margins
 * are written as for a strip at the top and turned by InflateRectForPosition for the other sides.
 */
#include "xtp/tabmanager/XTPTabPaintManager.h"

#include <algorithm>
#include <new>

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPOSVersion.h"
#include "xtp/tabmanager/XTPTabColorSetOffice2003.h"
#include "xtp/tabmanager/XTPTabColorSetOffice2007.h"
#include "xtp/tabmanager/XTPTabColorSetOffice2013.h"
#include "xtp/tabmanager/XTPTabColorSetVisualStudio2003.h"
#include "xtp/tabmanager/XTPTabColorSetVisualStudio2005.h"
#include "xtp/tabmanager/XTPTabColorSetVisualStudio2008.h"
#include "xtp/tabmanager/XTPTabColorSetVisualStudio2010.h"
#include "xtp/tabmanager/XTPTabColorSetVisualStudio2012.h"
#include "xtp/tabmanager/XTPTabColorSetWinNative.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"
#include "xtp/tabmanager/XTPTabThemeOffice2000.h"

namespace {

// The eight entries go with the % 8 in GetNextItemColor and the & 7 in GetPaletteColor; a
// different count needs all three changed.
const COLORREF kTabPalette[8] = {RGB(138, 168, 228), RGB(255, 219, 117), RGB(189, 205, 159),
                                 RGB(240, 158, 159), RGB(186, 166, 225), RGB(154, 191, 180),
                                 RGB(247, 182, 131), RGB(216, 171, 192)};

}  // namespace

CXTPTabPaintManager::CXTPTabPaintManager() {
  m_pAppearanceSet = new CXTPTabThemeOffice2000();
  m_pAppearanceSet->m_pPaintManager = this;
  m_pAppearanceSet->RefreshMetrics();
  // The appearance has to exist by now, since it names the colour style to start with.
  SetColorStyle(m_pAppearanceSet->GetDefaultColorStyle());
  OnPropertyChanged();
  LOGFONT lf = {};
  XTPDrawHelpers()->GetIconLogFont(&lf);
  SetFontIndirect(&lf);
  // Metrics are refreshed once more because the fonts did not exist during the earlier calls.
  m_pColorSet->RefreshMetrics();
  m_pAppearanceSet->RefreshMetrics();
}

// The managers in m_arrTabManagers are not owned and are left alone.
CXTPTabPaintManager::~CXTPTabPaintManager() {
  delete m_pColorSet;
  delete m_pAppearanceSet;
}

// Answers a palette id, not an RGB value; GetPaletteColor turns it into one. The ids go round, so
// the ninth call gives the first id again.
COLORREF CXTPTabPaintManager::GetNextItemColor() {
  COLORREF clr = xtpTabColorBlue + static_cast<COLORREF>(m_nItemColor % 8);
  ++m_nItemColor;
  return clr;
}

COLORREF CXTPTabPaintManager::GetPaletteColor(COLORREF clr) {
  // The mask keeps the index inside the table: an offset of 9 picks entry 1.
  return kTabPalette[(clr - xtpTabColorBlue) & 7];
}

// Grows rc by margins given for a top strip; negative margins shrink it. With (-2, -1, -2, -2) on
// a left strip the left edge moves in by 1 and the other three by 2, because the margin's top now
// faces left.
void CXTPTabPaintManager::InflateRectForPosition(CRect& rc, int nPosition, CRect m) {
  switch (nPosition) {
    case xtpTabPositionLeft:
      rc.left -= m.top, rc.top -= m.left, rc.right += m.bottom, rc.bottom += m.right;
      break;
    case xtpTabPositionBottom:
      rc.left -= m.left, rc.top -= m.bottom, rc.right += m.right, rc.bottom += m.top;
      break;
    case xtpTabPositionRight:
      rc.left -= m.bottom, rc.top -= m.left, rc.right += m.top, rc.bottom += m.right;
      break;
    default:
      rc.left -= m.left, rc.top -= m.top, rc.right += m.right, rc.bottom += m.bottom;
      break;
  }
}

// Replaces the colour set and answers the new one, or null when it could not be allocated. The id
// is matched as a whole, so an unknown or combined value gets the default set. A pointer taken
// earlier from GetColorSet is dead after a successful call.
CXTPTabPaintManagerColorSet* CXTPTabPaintManager::SetColorStyle(int nColorStyle) {
  m_nColor = nColorStyle;
  CXTPTabPaintManagerColorSet* pColorSet = nullptr;
  switch (nColorStyle) {
    case xtpTabColorVisualStudio2003:
      pColorSet = new (std::nothrow) CColorSetVisualStudio2003();
      break;
    case xtpTabColorOffice2003:
      pColorSet = new (std::nothrow) CXTPTabColorSetOffice2003();
      break;
    case xtpTabColorWinNative:
      pColorSet = new (std::nothrow) CColorSetWinNative();
      break;
    case xtpTabColorVisualStudio2005:
      pColorSet = new (std::nothrow) CColorSetVisualStudio2005();
      break;
    case xtpTabColorOffice2007:
      pColorSet = new (std::nothrow) CXTPTabColorSetOffice2007();
      break;
    case xtpTabColorVisualStudio2008:
      pColorSet = new (std::nothrow) CXTPTabColorSetVisualStudio2008();
      break;
    case xtpTabColorOffice2007Access:
      pColorSet = new (std::nothrow) CXTPTabColorSetOffice2007Access();
      break;
    case xtpTabColorVisualStudio2010:
      pColorSet = new (std::nothrow) CXTPTabColorSetVisualStudio2010();
      break;
    case xtpTabColorVisualStudio2012:
      pColorSet = new (std::nothrow) CXTPTabColorSetVisualStudio2012();
      break;
    case xtpTabColorVisualStudio2012Dark:
      pColorSet = new (std::nothrow) CXTPTabColorSetVisualStudio2012Dark();
      break;
    case xtpTabColorOffice2013:
      pColorSet = new (std::nothrow) CXTPTabColorSetOffice2013();
      break;
    default:
      pColorSet = new (std::nothrow) CXTPTabColorSetDefault();
      break;
  }
  // Without a new set the strip keeps painting with the old one.
  if (!pColorSet) return nullptr;
  // Null on the first call, made by the constructor, where delete does nothing.
  delete m_pColorSet;
  m_pColorSet = pColorSet;
  m_pColorSet->m_pPaintManager = this;
  m_pColorSet->RefreshMetrics();
  OnPropertyChanged();
  return m_pColorSet;
}

CXTPTabPaintManagerTheme* CXTPTabPaintManager::SetAppearanceSet(
    CXTPTabPaintManagerTheme* pAppearance, int nStyle) {
  // Null changes nothing and simply answers the current appearance.
  if (!pAppearance) return m_pAppearanceSet;
  m_nAppearance = nStyle;
  // pAppearance has to be a different object from the installed one, which is deleted here before
  // the pointer is replaced.
  delete m_pAppearanceSet;
  m_pAppearanceSet = pAppearance;
  m_pAppearanceSet->m_pPaintManager = this;
  m_pAppearanceSet->RefreshMetrics();
  // A colour style chosen earlier is replaced by the new appearance's default, so a caller who
  // wants another one must call SetColorStyle after this.
  SetColorStyle(m_pAppearanceSet->GetDefaultColorStyle());
  OnPropertyChanged();
  return m_pAppearanceSet;
}

void CXTPTabPaintManager::SetFontIndirect(LOGFONT* pLogFont) {
  // Works on a copy, so the caller's structure stays as it was. Its weight is ignored:
  // m_bBoldNormal decides between normal and bold.
  LOGFONT lf = *pLogFont;
  if (m_bClearTypeTextQuality && XTPOSVersion().IsWinXPOrLater()) lf.lfQuality = CLEARTYPE_QUALITY;

  // Each CFont must give up its old handle before a new font is created in it.
  m_fntNormal.DeleteObject();
  m_fntBold.DeleteObject();
  m_fntVerticalNormal.DeleteObject();
  m_fntVerticalBold.DeleteObject();

  lf.lfWeight = m_bBoldNormal ? FW_BOLD : FW_NORMAL;
  m_fntNormal.CreateFontIndirect(&lf);
  lf.lfWeight = FW_BOLD;
  m_fntBold.CreateFontIndirect(&lf);

  // The turned fonts take the helpers' default face in place of the caller's; lstrcpynW cuts a
  // long name to fit and always ends it with a null.
  CString strFace = XTPDrawHelpers()->GetDefaultFontFaceName(FALSE);
  lstrcpynW(lf.lfFaceName, strFace, LF_FACESIZE);
  lf.lfOrientation = 900;
  // Angles are in tenths of a degree: 2700 makes text run downwards, 900 upwards. In GDI's default
  // compatible mode the escapement sets both angles.
  lf.lfEscapement = m_bVerticalTextTopToBottom ? 2700 : 900;
  // Tiny heights read badly turned on their side.
  if (lf.lfHeight < 0 && lf.lfHeight >= -10) lf.lfHeight = -11;
  // The bold font above left FW_BOLD in lf, so the weight is set again. By here a height of -9 has
  // become -11, while -12 or a positive height is unchanged.
  lf.lfWeight = m_bBoldNormal ? FW_BOLD : FW_NORMAL;
  m_fntVerticalNormal.CreateFontIndirect(&lf);
  lf.lfWeight = FW_BOLD;
  m_fntVerticalBold.CreateFontIndirect(&lf);
}

void CXTPTabPaintManager::RefreshMetrics() {
  // A font set through SetFontIndirect lasts only while this flag is off; otherwise the next
  // refresh puts the system's icon font back.
  if (m_bUseStandardFont) {
    LOGFONT lf = {};
    XTPDrawHelpers()->GetIconLogFont(&lf);
    SetFontIndirect(&lf);
  }
  m_pColorSet->RefreshMetrics();
  m_pAppearanceSet->RefreshMetrics();
}

void CXTPTabPaintManager::OnPropertyChanged() {
  // The list must not change while this runs, so a manager may not attach or detach itself from
  // its OnPropertyChanged.
  for (CXTPTabManagerAtom* pAtom : m_arrTabManagers) pAtom->OnPropertyChanged();
}

void CXTPTabPaintManager::DrawTabControl(CXTPTabManager* pTabManager, CDC* pDC,
                                         CRect rcControl) {
  m_pAppearanceSet->DrawTabControl(pTabManager, pDC, rcControl);
}

void CXTPTabPaintManager::AdjustClientRect(CXTPTabManager* pTabManager, CRect& rcClient) {
  if (pTabManager->IsDrawStaticFrame())
    InflateRectForPosition(rcClient, pTabManager->GetPosition(), CRect(-2, -1, -2, -2));
  if (pTabManager->GetItemCount() > 0) m_pAppearanceSet->AdjustClientRect(pTabManager, rcClient);
}

void CXTPTabPaintManager::DrawNavigateButton(CDC* pDC, CXTPTabManagerNavigateButton* pButton,
                                             CRect& rc) {
  m_pColorSet->FillNavigateButton(pDC, pButton, rc);
  // Read after the fill, so a text colour set by FillNavigateButton also colours the glyph's pen
  // and brush.
  COLORREF clr = pDC->GetTextColor();
  HDC hDC = pDC->GetSafeHdc();
  CXTPPenDC pen(hDC, clr);
  // A disabled button gets the hollow stock brush, so shapes in its glyph are drawn as outlines.
  HBRUSH hBrush = pButton->IsEnabled() ? ::CreateSolidBrush(clr) : nullptr;
  HGDIOBJ hOldBrush =
      ::SelectObject(hDC, hBrush ? static_cast<HGDIOBJ>(hBrush) : ::GetStockObject(NULL_BRUSH));
  pButton->DrawEntry(pDC, rc);
  ::SelectObject(hDC, hOldBrush);
  // Deleted only after the old brush is back in the DC, since GDI does not free an object that is
  // still selected.
  if (hBrush) ::DeleteObject(hBrush);
}

void CXTPTabPaintManager::DrawFocusRect(CDC* pDC, CXTPTabManagerItem*, CRect rcItem) {
  if (!m_bDrawFocusRect) return;
  rcItem.DeflateRect(3, 3);
  // The focus rectangle is drawn by XOR, and black on white gives the plain inverting dots
  // whatever colours the caption left behind.
  pDC->SetTextColor(RGB(0, 0, 0));
  pDC->SetBkColor(RGB(255, 255, 255));
  pDC->DrawFocusRect(rcItem);
}

void CXTPTabPaintManager::DrawTabControlEx(CXTPTabManager* pTabManager, CDC* pDC, CRect rc) {
  int nPosition = pTabManager->GetPosition();
  if (m_bStaticFrame) {
    pDC->Draw3dRect(rc, m_pColorSet->m_clrFrameBorder, m_pColorSet->m_clrFrameBorder);
    InflateRectForPosition(rc, nPosition, CRect(-1, -1, -1, -1));
    pDC->Draw3dRect(rc, m_pColorSet->m_clrControlFace, m_pColorSet->m_clrControlFace);
    InflateRectForPosition(rc, nPosition, CRect(-1, 0, -1, -1));
  }
  if (m_bFillBackground) pDC->FillSolidRect(rc, m_pColorSet->m_clrControlFace);
  // The margins are negated, so a positive m_rcControlMargin moves the content inwards.
  InflateRectForPosition(rc, nPosition,
                         CRect(-m_rcControlMargin.left, -m_rcControlMargin.top,
                               -m_rcControlMargin.right, -m_rcControlMargin.bottom));
  pDC->SetBkMode(TRANSPARENT);
  if (m_bFillBackground) m_pAppearanceSet->FillClient(pDC, rc, pTabManager);

  CRect rcClip;
  pDC->GetClipBox(rcClip);
  if (m_bClipHeader) rcClip = m_pAppearanceSet->GetHeaderClipBox(pDC, pTabManager);
  if (!rcClip.IsRectEmpty()) {
    CRgn rgn;
    if (m_bClipHeader) {
      CRect rcRegion = rcClip;
      CPoint ptOrg = pDC->GetWindowOrg();
      // Clip regions are in device units while the box is logical, hence the shift by the window
      // origin: with an origin of x = 10, a left edge of 30 becomes 20.
      rcRegion.OffsetRect(-ptOrg.x, -ptOrg.y);
      rgn.CreateRectRgnIndirect(rcRegion);
      pDC->SelectClipRgn(&rgn);
      m_pColorSet->AdjustHeaderClip(pDC, rc, pTabManager);
    }
    // Rows go from last to first, so row 0 ends up on top where rows overlap.
    for (int nRow = pTabManager->GetRowCount() - 1; nRow >= 0; --nRow)
      DrawRowItems(pTabManager, pDC, rcClip, nRow);
    // The buttons below may lie outside the header, so its clip must be gone before they are
    // drawn. This removes the clip region altogether.
    if (m_bClipHeader) pDC->SelectClipRgn(nullptr);
  }

  CXTPTabManagerNavigateButtons* pButtons = pTabManager->GetNavigateButtons();
  for (int i = pButtons->GetSize() - 1; i >= 0; --i) {
    CXTPTabManagerNavigateButton* pButton = pButtons->GetAt(i);
    CRect rcButton = pButton->GetRect();
    // An empty rectangle marks a button that is not on show.
    if (!rcButton.IsRectEmpty())
      pTabManager->GetPaintManager()->DrawNavigateButton(pDC, pButton, rcButton);
  }
}

void CXTPTabPaintManager::DrawRowItems(CXTPTabManager* pTabManager, CDC* pDC, LPCRECT lpClip,
                                       int nRow) {
  CXTPTabManagerRows* pRows = pTabManager->GetRows();
  if (nRow < 0 || nRow >= pRows->GetCount()) return;
  int nFirst = (*pRows)[nRow].nFirstItem, nLast = (*pRows)[nRow].nLastItem;
  // The row table may be older than the item list, so the last index is held within the list.
  nLast = std::min(nLast, pTabManager->GetItemCount() - 1);
  CXTPTabManagerItem* pSelected = pTabManager->GetSelectedItem();
  CRect rcClip(lpClip);

  auto draw = [&](CXTPTabManagerItem* pItem) {
    if (!pItem->IsVisible()) return;
    CRect rcDraw = m_pAppearanceSet->GetButtonDrawRect(pItem);
    CRect rcTest;
    if (rcTest.IntersectRect(rcDraw, rcClip)) m_pAppearanceSet->DrawSingleButton(pDC, pItem);
  };

  // Drawn from right to left, so each tab lies over its right neighbour, with the selected one
  // last: of tabs 0 to 4 with 2 selected the order is 4, 3, 1, 0, 2.
  if (!m_pAppearanceSet->m_bButtonsReverseZOrder) {
    CXTPTabManagerItem* pSelectedInRow = nullptr;
    for (int i = nLast; i >= nFirst; --i) {
      CXTPTabManagerItem* pItem = pTabManager->GetItem(i);
      if (pItem->m_nItemRow != nRow) break;
      if (pItem == pSelected) {
        pSelectedInRow = pItem;
        continue;
      }
      draw(pItem);
    }
    if (pSelectedInRow) draw(pSelectedInRow);
    return;
  }

  // Here the tabs climb towards the selected one from both ends: of 0 to 4 with 2 selected the
  // order is 0, 1, 4, 3, 2.
  int nSelectedIndex = -1;
  for (int i = nFirst; i <= nLast; ++i) {
    CXTPTabManagerItem* pItem = pTabManager->GetItem(i);
    if (pItem->m_nItemRow != nRow) return;
    if (pItem == pSelected) {
      nSelectedIndex = i;
      break;
    }
    draw(pItem);
  }
  // The selected tab is not in this row, and the loop above has already drawn all of it.
  if (nSelectedIndex < 0) return;
  for (int i = nLast; i > nSelectedIndex; --i) {
    CXTPTabManagerItem* pItem = pTabManager->GetItem(i);
    if (pItem->m_nItemRow != nRow) break;
    draw(pItem);
  }
  draw(pSelected);
}
