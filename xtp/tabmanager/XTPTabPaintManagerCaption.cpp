// The content of one tab: its icon, its caption (markup, or plain text
// horizontal or vertical, shortened with ellipses) and the close buttons
// inside it.
#include <algorithm>
#include <climits>

#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"
#include "xtp/tabmanager/XTPTabPaintManagerTheme.h"

namespace {

// Selects a font by handle for a scope; measuring every tab of a long strip
// makes the framework's object wrappers too costly here.
class CaptionFontScope {
 public:
  CaptionFontScope(HDC hDC, CFont* pFont) : m_hDC(hDC) {
    HGDIOBJ hFont = pFont->GetSafeHandle();
    // m_hOld stays null when there is nothing to select or the font is already in the DC, and the
    // destructor then leaves the DC alone.
    if (hDC && hFont && ::GetCurrentObject(hDC, OBJ_FONT) != hFont)
      m_hOld = ::SelectObject(hDC, hFont);
  }
  ~CaptionFontScope() {
    if (m_hOld) ::SelectObject(m_hDC, m_hOld);
  }
  // A copy would put the old font back twice.
  CaptionFontScope(const CaptionFontScope&) = delete;
  CaptionFontScope& operator=(const CaptionFontScope&) = delete;

 private:
  HDC m_hDC;
  HGDIOBJ m_hOld = nullptr;
};

// Takes its argument by value, so the caller's caption keeps its mnemonics: "&Open" gives "Open"
// here.
CString CaptionWithoutAmpersands(CString str) {
  str.Replace(L"&", L"");
  return str;
}

}  // namespace

// Measures in whatever font the DC holds, so the caller selects the caption font first. Ampersands
// count only when nFormat has DT_NOPREFIX, because otherwise they are not drawn as characters.
int CXTPTabPaintManager::GetTextWidth(CDC* pDC, const CString& strCaption, UINT nFormat) {
  CString str = (nFormat & DT_NOPREFIX) ? strCaption : CaptionWithoutAmpersands(strCaption);
  SIZE sz = {0, 0};
  ::GetTextExtentPoint32W(pDC->GetSafeHdc(), str, str.GetLength(), &sz);
  return sz.cx;
}

// Shortens a caption in the middle so that both its start and its end stay readable.
void CXTPTabPaintManager::DrawTextEllipsis(CDC* pDC, CXTPTabManager* pManager,
                                           const CString& strCaption, UINT nFormat, CRect rc) {
  // A backslash marks the caption as a path; GDI's own path ellipsis then keeps the last part of
  // it.
  if (!strCaption.IsEmpty() && strCaption.Find(L'\\') >= 0) {
    m_pAppearanceSet->DrawText(pDC, pManager, strCaption, rc, nFormat | DT_PATH_ELLIPSIS);
    return;
  }
  const CString strDots(L"...");
  int e = GetTextWidth(pDC, strDots, nFormat);
  int w = GetTextWidth(pDC, strCaption, nFormat);
  int a = rc.Width();
  if (w <= a) {
    m_pAppearanceSet->DrawText(pDC, pManager, strCaption, rc, nFormat);
    return;
  }
  // No room for anything beside the dots, so they stand alone.
  if (a <= e) {
    m_pAppearanceSet->DrawText(pDC, pManager, strDots, rc, nFormat);
    return;
  }
  a -= e;
  int nLength = strCaption.GetLength();
  // First guess in proportion to the room: 40 characters 200 wide with 90 left after the dots give
  // 18. w is above zero here because it exceeded a, and the product is taken in 64 bits so a long
  // caption cannot overflow it. The two loops then correct the guess by real measurement.
  int n = static_cast<int>(static_cast<long long>(nLength) * a / w);
  auto split = [&](int k) {
    k = std::max(0, std::min(k, nLength));
    // An odd count gives the extra character to the front: 7 becomes 4 from the start and 3 from
    // the end. The final string is cut the same way, so what was measured is what gets drawn.
    return strCaption.Left(k - k / 2) + strCaption.Right(k / 2);
  };
  while (n < nLength && GetTextWidth(pDC, split(n + 1), nFormat) < a) ++n;
  while (n > 0 && GetTextWidth(pDC, split(n), nFormat) > a) --n;
  n = std::max(0, std::min(n, nLength));
  CString str = strCaption.Left(n - n / 2) + strDots + strCaption.Right(n / 2);
  m_pAppearanceSet->DrawText(pDC, pManager, str, rc, nFormat);
}

// Measures and draws in one method so that both use the same font, icon size and close button
// length; a change to the sums in one half needs its counterpart in the other.
int CXTPTabPaintManager::DrawSingleButtonIconAndText(CDC* pDC, CXTPTabManagerItem* pItem,
                                                     CRect rc, BOOL bDraw) {
  CXTPTabManager* pManager = pItem->GetTabManager();
  int nPosition = pManager->GetPosition();
  BOOL bVertical = !pManager->IsHorizontalPosition() || m_tabLayout == xtpTabLayoutRotated;
  BOOL bSelected = pManager->GetSelectedItem() == pItem;
  CString strCaption = pItem->GetCaption();
  BOOL bBold = m_bBoldSelected && bSelected && pManager->IsActive();
  CFont* pFont = bVertical ? (bBold ? &m_fntVerticalBold : &m_fntVerticalNormal)
                           : (bBold ? &m_fntBold : &m_fntNormal);
  // Measuring may come without a DC; the screen's then stands in.
  CDC dcScreen;
  if (!pDC) {
    // A DC from GetDC has to go back through ReleaseDC, which is why it is detached at the end and
    // not left to the CDC destructor.
    dcScreen.Attach(::GetDC(nullptr));
    pDC = &dcScreen;
  }
  int nResult = 0;
  {
    // The surrounding block ends this scope before the screen DC is released, so the old font is
    // put back while the DC is still valid.
    CaptionFontScope font(pDC->GetSafeHdc(), pFont);
    CSize szIcon = m_szIcon;
    BOOL bIcon = pManager->DrawIcon(pDC, CPoint(0, 0), pItem, FALSE, szIcon);
    int nIconExtent = bVertical ? szIcon.cy : szIcon.cx;
    // A compressed tab that is not selected gives up its close buttons along with its caption.
    BOOL bShowCaption = m_tabLayout != xtpTabLayoutCompressed || bSelected;
    // Turned captions are drawn, and so measured, as plain text.
    CXTPMarkupUIElement* pMarkup = bVertical || !pManager->GetMarkupContext()
                                       ? nullptr
                                       : pItem->m_pMarkupUIElement;
    const CRect& m = m_rcButtonMargin;
    const CRect& g = m_rcButtonTextPadding;

    CXTPTabManagerNavigateButtons* pButtons = pItem->GetNavigateButtons();
    int nCloseLength = 0;
    if (bShowCaption) {
      for (int i = 0; i < pButtons->GetSize(); ++i) {
        CXTPTabManagerNavigateButton* pButton = pButtons->GetAt(i);
        if (!pManager->IsNavigateButtonVisible(pButton)) continue;
        CSize sz = pButton->GetSize();
        nCloseLength += bVertical ? sz.cy : sz.cx;
      }
      // The 3 is the gap between the outer button and the tab's end, taken off again before the
      // buttons are placed.
      if (nCloseLength > 0) nCloseLength += 3;
    }

    if (!bDraw) {
      UINT nCalc = DT_CALCRECT | DT_NOCLIP | DT_SINGLELINE | (m_bDrawTextNoPrefix ? DT_NOPREFIX : 0);
      auto captionWidth = [&](CXTPTabManagerItem* p) {
        CString str = p->GetCaption();
        CRect rcText(0, 0, 0, 0);
        m_pAppearanceSet->DrawText(pDC, pManager, str, rcText, nCalc);
        return rcText.Width();
      };
      int nLength;
      if (m_tabLayout == xtpTabLayoutFixed) {
        // Icon, padding and close buttons are not counted here, but the minimum and maximum below
        // still apply.
        nLength = m_nFixedTabWidth + m.left + m.right;
      } else if (m_tabLayout == xtpTabLayoutCompressed && !bShowCaption) {
        nLength = nIconExtent + m.left + m.right + 8;
      } else {
        int nCaption = 0;
        if (m_tabLayout == xtpTabLayoutCompressed) {
          // Every caption in this tab's font: the one it shows may be any.
          for (int i = 0; i < pManager->GetItemCount(); ++i)
            nCaption = std::max(nCaption, captionWidth(pManager->GetItem(i)));
        } else if (pMarkup) {
          // The markup context needs the font now in the DC before measuring, or the width would
          // belong to another font.
          XTPMarkupSetContextFont(pManager->GetMarkupContext(),
                                  static_cast<HFONT>(::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT)),
                                  pDC->GetTextColor());
          nCaption = XTPMarkupMeasure(pMarkup, INT_MAX, INT_MAX).cx;
        } else {
          nCaption = captionWidth(pItem);
        }
        // For example, a caption of 60, padding of 6 and 6, no margins, an icon of 16 and one
        // close button of 14 plus its gap of 3 give 105.
        nLength = nCaption + g.left + g.right + m.left + m.right + (bIcon ? nIconExtent : 0) +
                  nCloseLength;
      }
      if (m_nMinTabWidth > 0 && nLength < m_nMinTabWidth) nLength = m_nMinTabWidth;
      if (m_nMaxTabWidth > 0 && nLength > m_nMaxTabWidth) nLength = m_nMaxTabWidth;
      nResult = nLength;
    } else {
      if (nCloseLength > 0) {
        // Set before the buttons are drawn because DrawNavigateButton takes the glyph's colour
        // from the DC's text colour.
        m_pColorSet->SetItemTextColor(pDC, pItem);
        CRect rcInner = rc;
        rcInner.DeflateRect(m.left, m.top, m.right, m.bottom);
        if (bVertical)
          rc.bottom -= 3;
        else
          rc.right -= 3;
        // Placed from the far end inwards, each cutting its length off rc, so the icon and the
        // caption get only what is left.
        for (int i = pButtons->GetSize() - 1; i >= 0; --i) {
          CXTPTabManagerNavigateButton* pButton = pButtons->GetAt(i);
          if (!pManager->IsNavigateButtonVisible(pButton)) continue;
          CSize sz = pButton->GetSize();
          if (bVertical) {
            int c = (rcInner.left + rcInner.right) / 2;
            pButton->m_rcButton.SetRect(c - sz.cx / 2, rc.bottom - sz.cy, c - sz.cx / 2 + sz.cx,
                                        rc.bottom);
            rc.bottom -= sz.cy;
          } else {
            int c = (rcInner.top + rcInner.bottom) / 2;
            // Centred across the tab with the odd pixel above the middle: a height of 15 runs from
            // c - 8 to c + 7.
            pButton->m_rcButton.SetRect(rc.right - sz.cx, c - (sz.cy - sz.cy / 2), rc.right,
                                        c + sz.cy / 2);
            rc.right -= sz.cx;
          }
          // A copy, since DrawNavigateButton takes its rectangle by reference and must not shift
          // the stored one, which redraws and tooltips use.
          CRect rcButton = pButton->m_rcButton;
          if (!rcButton.IsRectEmpty()) DrawNavigateButton(pDC, pButton, rcButton);
        }
      }
      // Set again because filling the buttons may have changed the text colour.
      m_pColorSet->SetItemTextColor(pDC, pItem);
      // Taken after the close buttons are cut off and before centring, so the focus frame spans
      // the rest of the tab and leaves the buttons out.
      CRect rcFocus = rc;
      // Spare length is split so the content sits in the middle: a length of 120 for content of
      // 100 moves both ends in by 10. A tab shorter than its content is left as it is.
      int d = pItem->m_nLength - pItem->m_nContentLength;
      if (d > 0) {
        if (bVertical)
          rc.top += d / 2, rc.bottom -= d / 2;
        else
          rc.left += d / 2, rc.right -= d / 2;
      }
      if (!bVertical) {
        rc.left += g.left + m.left;
        // On a bottom strip the tab is upside down, so the top and bottom margins change places.
        if (nPosition == xtpTabPositionBottom)
          rc.top += m.bottom, rc.bottom -= m.top;
        else
          rc.top += m.top, rc.bottom -= m.bottom;
        if (bIcon) {
          if (rc.Width() > szIcon.cx) {
            CPoint pt(rc.left - 1, (rc.top + rc.bottom) / 2 - szIcon.cy / 2);
            pManager->DrawIcon(pDC, pt, pItem, TRUE, szIcon);
          }
          // The space is taken even when the icon did not fit and was not drawn.
          rc.left += szIcon.cx + 2;
        }
        if (bShowCaption && rc.right > rc.left) {
          // Gives back the gap of 2 after the icon, which the measured length did not include.
          // With content of 88, made of padding 12, icon 16 and caption 60, the left edge moves by
          // 6 and 18, the right by 4, and exactly 60 remain.
          rc.right += (bIcon ? 2 : 0) - g.right - m.right;
          if (pMarkup) {
            XTPMarkupSetContextFont(
                pManager->GetMarkupContext(),
                static_cast<HFONT>(::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT)),
                pDC->GetTextColor());
            CRect rcMarkup = rc;
            // Markup is centred by hand: a height of 14 in a rectangle from 0 to 20 is rendered
            // from 3 to 17.
            if (m_nDrawTextFormat & DT_VCENTER) {
              int cy = XTPMarkupMeasure(pMarkup, rc.Width(), rc.Height()).cy;
              rcMarkup.top = (rc.top + rc.bottom - cy) / 2;
              rcMarkup.bottom = rcMarkup.top + cy;
            }
            XTPMarkupRender(pDC->GetSafeHdc(), pMarkup, rcMarkup);
          } else if (m_bDrawTextPathEllipsis) {
            DrawTextEllipsis(pDC, pManager, strCaption,
                             (m_bDrawTextNoPrefix ? DT_NOPREFIX : 0) | m_nDrawTextFormat |
                                 DT_SINGLELINE,
                             rc);
          } else {
            // Once the ampersands are stripped there is no prefix left to handle, so DT_NOPREFIX
            // goes with it.
            BOOL bNoPrefix = m_bDrawTextNoPrefix || m_bDrawTextHidePrefix;
            CString str = m_bDrawTextHidePrefix ? CaptionWithoutAmpersands(strCaption) : strCaption;
            m_pAppearanceSet->DrawText(pDC, pManager, str, rc,
                                       (m_bDrawTextEndEllipsis ? DT_END_ELLIPSIS : 0) |
                                           m_nDrawTextFormat | (bNoPrefix ? DT_NOPREFIX : 0) |
                                           DT_SINGLELINE);
          }
        }
      } else {
        // On a turned tab the length runs downwards, so the left margin and padding are applied at
        // the top.
        rc.top += g.left + m.left;
        if (nPosition == xtpTabPositionRight)
          rc.left += m.bottom, rc.right -= m.top;
        else
          rc.left += m.top, rc.right -= m.bottom;
        if (bIcon) {
          int x = (rc.left + rc.right) / 2 - szIcon.cx / 2;
          // The icon goes where the caption starts: at the top when text runs down, at the bottom
          // when it runs up.
          if (m_bVerticalTextTopToBottom) {
            if (rc.Height() > szIcon.cy)
              pManager->DrawIcon(pDC, CPoint(x, rc.top - 1), pItem, TRUE, szIcon);
            rc.top += szIcon.cy + 2;
          } else {
            int y = rc.bottom - g.left - szIcon.cy - m.left + 1;
            if (rc.Height() > szIcon.cy) pManager->DrawIcon(pDC, CPoint(x, y), pItem, TRUE, szIcon);
            rc.bottom += 1 - g.left - szIcon.cy - m.left;
          }
        }
        if (bShowCaption && rc.bottom > rc.top + 8) {
          SIZE sz = {0, 0};
          ::GetTextExtentPoint32W(pDC->GetSafeHdc(), strCaption, strCaption.GetLength(), &sz);
          // Text running down has its line height extending to the left of its start point, so
          // this is the right edge of the centred line. In a left strip's tab from 0 to 24 with a
          // line height of 14 it is 19, and the text fills 5 to 19.
          int nLeft = rc.right - (rc.Width() - (nPosition == xtpTabPositionRight ? 1 : 0) - sz.cy) / 2;
          int nHeight = rc.Height();
          rc.left = nLeft;
          // DrawText lays the text out as if it were not turned, so the rectangle's width has to
          // be the tab's height for the ellipsis to come at the right place.
          rc.right = nLeft + nHeight;
          rc.bottom -= m.right + std::max(static_cast<int>(g.right) - 4, 0);
          if (!m_bVerticalTextTopToBottom)
            rc.OffsetRect(-sz.cy, std::min(static_cast<int>(sz.cx), nHeight));
          CString str = m_bDrawTextNoPrefix ? strCaption : CaptionWithoutAmpersands(strCaption);
          // Without DT_NOCLIP the unturned rectangle would cut off the turned text.
          const UINT nVertical = DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP;
          if (m_bDrawTextPathEllipsis)
            DrawTextEllipsis(pDC, pManager, str, nVertical, rc);
          else
            m_pAppearanceSet->DrawText(pDC, pManager, str, rc,
                                       nVertical | (m_bDrawTextEndEllipsis ? DT_END_ELLIPSIS : 0));
        }
      }
      // Comes last because DrawFocusRect leaves its own text and background colours in the DC.
      if (bSelected && pManager->IsDrawFocusRect()) DrawFocusRect(pDC, pItem, rcFocus);
    }
  }
  if (dcScreen.GetSafeHdc()) ::ReleaseDC(nullptr, dcScreen.Detach());
  return nResult;
}
