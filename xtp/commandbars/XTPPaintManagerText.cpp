// Control captions: text on DWM glass, mnemonics by the keyboard-cue rule,
// the embossed disabled look, the drop-down triangle and two-line captions.
#include <algorithm>

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPTextExtentCache.h"

namespace {

CString TextPlain(const CString& strText) {
  CString strPlain = strText;
  CXTPDrawHelpers::RemoveAmpersands(strPlain);
  return strPlain;
}

// A blank stands in for an empty caption, so the control still gets the height of a text line.
CSize TextExtentOrSpace(CDC* pDC, const CString& strPlain) {
  return CXTPTextExtentCache::GetTextExtent(pDC, strPlain.IsEmpty() ? CString(L" ") : strPlain);
}

BOOL TextOnGlass(CXTPControl* pControl) { return pControl && pControl->HasDwmCompositedRect(); }

}  // namespace

// Uses plain DrawText unless the target is composited and themes are active. On glass the text is
// drawn into a buffer with DrawThemeTextEx, which handles the alpha that DrawText does not write.
void CXTPPaintManager::DrawTextOnGlass(CDC* pDC, CString& strText, LPRECT lpRect, UINT nFormat,
                                       BOOL bComposited) {
  if (!bComposited) {
    pDC->DrawText(strText, lpRect, nFormat);
    return;
  }
  CXTPWinThemeWrapper theme;
  theme.OpenThemeData(nullptr, L"GLOBALS");
  if (!theme.IsAppThemed()) {
    pDC->DrawText(strText, lpRect, nFormat);
    return;
  }
  CRect rc(lpRect);
  HDC hBuffer = nullptr;
  HPAINTBUFFER hPaint =
      theme.BeginBufferedPaint(pDC->GetSafeHdc(), &rc, BPBF_TOPDOWNDIB, nullptr, &hBuffer);
  if (!hBuffer) {
    if (hPaint) theme.EndBufferedPaint(hPaint);
    return;
  }
  ::BitBlt(hBuffer, rc.left, rc.top, rc.Width(), rc.Height(), pDC->GetSafeHdc(), rc.left, rc.top,
           SRCCOPY);
  // The buffer has a DC of its own, so the font is carried over here and the text colour through
  // the options. The background was copied in first because the finished buffer replaces the
  // target rectangle.
  HGDIOBJ hOldFont = ::SelectObject(hBuffer, ::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT));
  DTTOPTS opts = {};
  opts.dwSize = sizeof(opts);
  opts.dwFlags = DTT_COMPOSITED | DTT_TEXTCOLOR;
  opts.crText = pDC->GetTextColor();
  theme.DrawThemeTextEx(hBuffer, 0, 0, strText, -1, nFormat, &rc, &opts);
  ::SelectObject(hBuffer, hOldFont);
  // Ending the paint copies the buffer to the target and gives up its DC, so the font must be
  // restored before this.
  theme.EndBufferedPaint(hPaint);
}

// The values 0 and 1 force the answer. For other values the parent bar decides, and a control
// without a parent shows its cues.
BOOL CXTPPaintManager::IsKeyboardCuesShown(CXTPControl* pControl) const {
  if (m_bShowKeyboardCues == 0 || m_bShowKeyboardCues == 1) return m_bShowKeyboardCues;
  CXTPCommandBar* pBar = pControl ? pControl->GetParent() : nullptr;
  return pBar ? pBar->IsKeyboardCuesVisible() : TRUE;
}

// Draws one line in the colour and font already selected on the DC. Vertical text shows no
// mnemonics and bypasses the glass path.
void CXTPPaintManager::DrawControlCaption(CDC* pDC, CXTPControl* pControl, CString* pCaption,
                                          CString* pPlainText, BOOL bVertical, BOOL bCenter,
                                          CRect rc) {
  BOOL bEmbossed = !pControl->GetEnabled() && m_bEmbossedDisabledText;
  UINT nFormat = DT_SINGLELINE | (bCenter ? DT_CENTER : 0);
  UINT nEmboss = nFormat | DT_NOPREFIX | (bVertical ? DT_NOCLIP : DT_VCENTER);
  // The highlight copy goes first, one pixel right and down, so that the real text covers it and
  // just an edge stays visible.
  if (bEmbossed) {
    COLORREF clrText = pDC->SetTextColor(GetColor(COLOR_3DHIGHLIGHT));
    CRect rcShadow = rc;
    rcShadow.OffsetRect(1, 1);
    pDC->DrawText(*pPlainText, rcShadow, nEmboss);
    pDC->SetTextColor(clrText);
  }
  if (bVertical) {
    pDC->DrawText(*pPlainText, rc, nFormat | DT_NOPREFIX | DT_NOCLIP);
    return;
  }
  BOOL bGlass = TextOnGlass(pControl);
  // With cues hidden the stripped text is drawn with DT_NOPREFIX, so an ampersand still in it is
  // not taken for a mnemonic.
  if (IsKeyboardCuesShown(pControl))
    DrawTextOnGlass(pDC, *pCaption, rc, nFormat | DT_VCENTER, bGlass);
  else
    DrawTextOnGlass(pDC, *pPlainText, rc, nFormat | DT_NOPREFIX | DT_VCENTER, bGlass);
}

// Measuring returns the size needed; drawing returns zero. Text of 40 by 13 with a triangle
// measures 50 by 13, or 48 by 13 with m_bIconCaptionSpacing, and the sides are swapped for
// vertical bars.
CSize CXTPPaintManager::DrawControlText(CDC* pDC, CXTPControl* pControl, BOOL bDraw,
                                        BOOL bVertical, BOOL bCentered, BOOL bTriangled,
                                        CRect rc) {
  CString strCaption = pControl->GetCaption();
  CString strPlain = TextPlain(strCaption);
  if (!bDraw) {
    CSize sz = TextExtentOrSpace(pDC, strPlain);
    if (bTriangled) sz.cx += m_bIconCaptionSpacing ? 8 : 10;
    return bVertical ? CSize(sz.cy, sz.cx) : sz;
  }
  CSize szText = pDC->GetTextExtent(strPlain);
  // The 5 pixels put the arrow's centre just past the text end.
  int w = szText.cx + (bTriangled ? 5 : 0);
  BOOL bSelected = pControl->GetSelected() != 0, bPopuped = IsControlPopuped(pControl);
  if (!bVertical) {
    if (bCentered) rc.left = rc.left + (rc.Width() - w) / 2;
    DrawControlCaption(pDC, pControl, &strCaption, &strPlain, FALSE, FALSE, rc);
    if (bTriangled)
      DrawSubmenuArrow(pDC, pControl, rc.left + w, (rc.top + rc.bottom) / 2, bSelected,
                       bPopuped, pControl->GetEnabled(), FALSE);
    return CSize(0, 0);
  }
  CRect rcIn = rc;
  int h = szText.cy;
  // Rotated text hangs to the left of its origin, so rc.left becomes the right edge of the column.
  // In a 24-pixel bar with 13-pixel text it is 18, and the text covers 5 to 18.
  rc.left = rc.right - (rc.Width() - h + 1) / 2;
  if (bCentered) rc.top += (rc.Height() - w + 1) / 2;
  DrawControlCaption(pDC, pControl, &strCaption, &strPlain, TRUE, FALSE, rc);
  if (bTriangled)
    DrawSubmenuArrow(pDC, pControl, (rcIn.left + rcIn.right) / 2, rc.top + w - 1, bSelected,
                     bPopuped, pControl->GetEnabled(), TRUE);
  return CSize(0, 0);
}

// Splits the caption if m_bWrapCaptionBelowText is set; otherwise the whole text stays on the
// first line. The two lines together measure a fixed 24 pixels, and the triangle belongs to the
// second line.
CSize CXTPPaintManager::DrawControlTextTwoLines(CDC* pDC, CXTPControl* pControl, BOOL bDraw,
                                                BOOL bVertical, BOOL bTriangled, CRect rc) {
  CString strCaption = pControl->GetCaption();
  CString strLine1 = strCaption, strLine2;
  if (m_bWrapCaptionBelowText) SplitCaption(strCaption, strLine1, strLine2);
  CString strPlain1 = TextPlain(strLine1), strPlain2 = TextPlain(strLine2);
  BOOL bEmpty = TextPlain(strCaption).IsEmpty();
  if (!bDraw) {
    const CString strSpace(L" ");
    int w1 = CXTPTextExtentCache::GetTextExtent(pDC, bEmpty ? strSpace : strPlain1).cx;
    int w2 = CXTPTextExtentCache::GetTextExtent(pDC, bEmpty ? strSpace : strPlain2).cx;
    if (bTriangled) w2 += 8;
    int w = std::max(w1, w2);
    return bVertical ? CSize(24, w) : CSize(w, 24);
  }
  BOOL bSelected = pControl->GetSelected() != 0, bPopuped = IsControlPopuped(pControl);
  BOOL bEnabled = pControl->GetEnabled();
  if (!bVertical) {
    int m = (rc.top + rc.bottom) / 2;
    DrawControlCaption(pDC, pControl, &strLine1, &strPlain1, FALSE, TRUE,
                       CRect(rc.left, rc.top, rc.right, m + 1));
    int w2 = pDC->GetTextExtent(strPlain2).cx + (bTriangled ? 9 : 0);
    int x2 = rc.left + (rc.Width() - w2) / 2;
    CRect rc2(x2, m, rc.right, rc.bottom);
    DrawControlCaption(pDC, pControl, &strLine2, &strPlain2, FALSE, FALSE, rc2);
    if (bTriangled) {
      // Without a second line the arrow stands alone in the middle. Otherwise w2 includes 9 extra
      // pixels, so stepping back 4 puts it 5 past the text.
      int x = strPlain2.IsEmpty() ? (rc.left + rc.right) / 2 : x2 + w2 - 4;
      DrawSubmenuArrow(pDC, pControl, x, (rc2.top + rc2.bottom) / 2, bSelected, bPopuped,
                       bEnabled, FALSE);
    }
    return CSize(0, 0);
  }
  int xMid = (rc.left + rc.right) / 2;
  // Centres one rotated line in its half and returns where it ends, including nExtra, so the arrow
  // can follow it.
  auto drawHalf = [&](CString& strLine, CString& strPlain, CRect rcHalf, int nExtra) {
    CSize sz = pDC->GetTextExtent(strPlain);
    CRect rcText = rcHalf;
    rcText.left = rcHalf.right - (rcHalf.Width() - sz.cy + 1) / 2;
    rcText.top += (rcHalf.Height() - (sz.cx + nExtra) + 1) / 2;
    DrawControlCaption(pDC, pControl, &strLine, &strPlain, TRUE, FALSE, rcText);
    return rcText.top + sz.cx + nExtra;
  };
  // Text turned to read downwards stacks its lines from right to left, so the first line takes the
  // right half.
  drawHalf(strLine1, strPlain1, CRect(xMid, rc.top, rc.right, rc.bottom), 0);
  CRect rcLeft(rc.left, rc.top, xMid, rc.bottom);
  int nEnd = drawHalf(strLine2, strPlain2, rcLeft, bTriangled ? 8 : 0);
  if (bTriangled)
    DrawSubmenuArrow(pDC, pControl, (rcLeft.left + rcLeft.right) / 2 - 2, nEnd - 4, bSelected,
                     bPopuped, bEnabled, TRUE);
  return CSize(0, 0);
}

// Breaks at the space found first when searching outwards from the middle, and drops that space.
// "Paste Special" has m = 6 and finds the space at 5. If no space is found, the first line keeps
// the whole caption.
void CXTPPaintManager::SplitCaption(const CString& strCaption, CString& strLine1,
                                    CString& strLine2) {
  strLine1 = strCaption;
  strLine2.Empty();
  int nSpace = strCaption.Find(L' ');
  if (strCaption.IsEmpty() || nSpace <= 0) return;
  int n = strCaption.GetLength(), m = n / 2;
  // The search goes down no further than index 2, so "A word" stays on one line.
  for (int i = 0; i < m - 1; i++) {
    int nAt = -1;
    if (strCaption[m - i] == L' ')
      nAt = m - i;
    else if (m + 1 + i < n && strCaption[m + 1 + i] == L' ')
      nAt = m + 1 + i;
    if (nAt >= 0) {
      strLine1 = strCaption.Left(nAt);
      strLine2 = strCaption.Mid(nAt + 1);
      return;
    }
  }
}

// When bDraw is false, DT_CALCRECT stores the measured size in the caller's rc and nothing is
// painted. The embossed copy is left out for selected items.
void CXTPPaintManager::DrawEmbossedText(CDC* pDC, CString& strText, CRect& rc, UINT nFormat,
                                        BOOL bDraw, BOOL bEnabled, BOOL bSelected) {
  if (bDraw && !bEnabled && !bSelected && m_bEmbossedDisabledText) {
    COLORREF clrText = pDC->SetTextColor(GetColor(COLOR_3DHIGHLIGHT));
    CRect rcShadow = rc;
    rcShadow.OffsetRect(1, 1);
    pDC->DrawText(strText, rcShadow, nFormat | DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(clrText);
  }
  if (bDraw)
    pDC->DrawText(strText, rc, nFormat | DT_SINGLELINE | DT_VCENTER);
  else
    pDC->DrawText(strText, rc, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
}
