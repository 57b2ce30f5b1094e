// The caption bar's buttons: view buttons, radio buttons and check boxes,
// the date scroll buttons and the expand button.
#include <windows.h>
#include <vssym32.h>

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarControl.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarTheme.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"

namespace {

// Sizes and paints the bar's buttons and handles the space key for the date scroll buttons. The
// theme hands each part a proposed rectangle through AdjustLayout; the part widens it to fit its
// caption or fits it to its picture, and the theme reads the result back to place the next part.
// Draw then works from that rectangle, the state bits in m_nState and the paint theme number,
// which selects between pictures, flat fills and push buttons. Parts that need a picture show a
// solid block of this colour when it can't be found.
constexpr COLORREF kCaptionBarMissingPicture = RGB(155, 0, 0);
constexpr COLORREF kCaptionBarPictureKey = RGB(255, 0, 255);

CXTPResourceImage* CaptionBarImage(CXTPResourceImages* pImages, LPCTSTR pcszName) {
  return pImages ? pImages->GetImage(pcszName) : nullptr;
}

// The slice of a six-state picture: checked adds 3, then pressed 2 or hot 1.
int CaptionBarSixStateIndex(int nState) {
  // Pressed wins over hot, so the result runs from 0 to 5: hot alone gives 1, checked and hot 4,
  // checked and pressed 5.
  return ((nState & CBSTATE_CHECKED) ? 3 : 0) +
         ((nState & CBSTATE_PRESSED) ? 2 : (nState & CBSTATE_HOT) ? 1 : 0);
}

// DT_NOPREFIX makes an ampersand in a caption appear as typed instead of underlining the next
// letter.
void CaptionBarDrawText(CDC* pDC, const CString& strText, CRect rc, UINT uFormat) {
  RECT r = rc;
  ::DrawTextW(pDC->GetSafeHdc(), strText, strText.GetLength(), &r, uFormat | DT_NOPREFIX);
}

}  // namespace

// --- View buttons ---

void CXTPCalendarCaptionBarTheme::CSwitchViewButtonPart::AdjustLayout(CDC* pDC, const CRect& rc) {
  // The rectangle is stored before the early return, because an empty one is how the theme takes a
  // part out of the layout.
  m_rcRect = rc;
  if (rc.IsRectEmpty() || !pDC) return;
  const int nText = MeasureCaption(pDC);
  // The button grows but never shrinks: with 83 pixels offered, a 90 pixel caption gives a width
  // of 98, while a 40 pixel caption leaves it at 83.
  if (nText + 8 > m_rcRect.Width()) m_rcRect.right = m_rcRect.left + 8 + nText;
}

void CXTPCalendarCaptionBarTheme::CSwitchViewButtonPart::RefreshMetrics() {
  // Below paint theme 3 the theme's own text colour is white, for the dark date bar, so these
  // buttons set black for themselves.
  if (!m_pTheme || m_pTheme->GetPaintTheme() < 3) m_clrText.SetStandardValue(RGB(0, 0, 0));
}

void CXTPCalendarCaptionBarTheme::CSwitchViewButtonPart::Draw(CDC* pDC) {
  if (!m_bVisible) return;
  CXTPResourceImage* pImage = CaptionBarImage(m_pImages, L"CALENDARCAPTIONBARSWITCHVIEWBUTTON");
  // The picture is required in every paint theme, including those that go on to draw without it.
  if (!pImage || !m_pTheme) {
    pDC->FillSolidRect(m_rcRect, kCaptionBarMissingPicture);
    return;
  }
  const int nPaintTheme = GetPaintTheme();
  const BOOL bChecked = IsChecked();
  const BOOL bHot = (m_nState & CBSTATE_HOT) != 0;
  if (nPaintTheme >= 4) {
    pImage->DrawImage(pDC, m_rcRect, pImage->GetStateSourceRect(CaptionBarSixStateIndex(m_nState), 6));
    // View buttons are laid out edge to edge, so the last pixel column of each one serves as the
    // line between it and its neighbour.
    pDC->FillSolidRect(CRect(m_rcRect.right - 1, m_rcRect.top, m_rcRect.right, m_rcRect.bottom),
                       m_pTheme->m_clrBorders);
  } else if (nPaintTheme == 3) {
    // The combined state has to be tested first, or the plain hot branch would take it and the
    // frame would be lost. A button that is neither hot nor checked shows the bar's background.
    if (bHot && bChecked) {
      CXTPPenDC pen(pDC->GetSafeHdc(), RGB(146, 194, 224));
      CXTPBrushDC brush(pDC->GetSafeHdc(), RGB(205, 230, 247));
      ::Rectangle(pDC->GetSafeHdc(), m_rcRect.left, m_rcRect.top, m_rcRect.right, m_rcRect.bottom);
    } else if (bHot) {
      pDC->FillSolidRect(m_rcRect, RGB(205, 230, 247));
    } else if (bChecked) {
      pDC->FillSolidRect(m_rcRect, RGB(177, 214, 240));
    }
  } else {
    // A checked button looks pressed.
    DrawPushButton(pDC, (m_nState & CBSTATE_PRESSED) || (UseVisualStyles() && bChecked), bChecked);
  }

  // Declared before the object that uses it for drawing, so that it is destroyed after that
  // object.
  CFont fntBold;
  CFont* pFont = m_pTheme->GetTextFont();
  if (bChecked && nPaintTheme <= 2 && pFont && pFont->GetSafeHandle()) {
    LOGFONT lf;
    pFont->GetLogFont(&lf);
    lf.lfWeight = FW_BOLD;
    fntBold.CreateFontIndirect(&lf);
    pFont = &fntBold;
  }
  CXTPFontDC font(pDC, pFont, GetTextColor());
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  CRect rcText = m_rcRect;
  rcText.DeflateRect(1, 1);
  CaptionBarDrawText(pDC, m_strText, rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  pDC->SetBkMode(nOldMode);
}

// --- Radio buttons and check boxes ---

CSize CXTPCalendarCaptionBarTheme::CRadioButtonPart::GetGlyphSize(BOOL bForDrawing) const {
  // 13 by 13 is the size for the classic glyph. When drawing below paint theme 2 it is used even
  // if the application is themed, because Draw then paints with DrawFrameControl and not with the
  // theme part.
  CSize sz(13, 13);
  if (!m_pTheme || !m_pTheme->GetWinTheme()->IsAppThemed()) return sz;
  if (bForDrawing && m_pTheme->GetPaintTheme() < 2) return sz;
  SIZE szPart = sz;
  m_pTheme->GetWinTheme()->GetThemePartSize(nullptr, IsCheckbox() ? BP_CHECKBOX : BP_RADIOBUTTON, 1, nullptr,
                                             TS_DRAW, &szPart);
  return CSize(szPart.cx, szPart.cy);
}

void CXTPCalendarCaptionBarTheme::CRadioButtonPart::AdjustLayout(CDC* pDC, const CRect& rc) {
  m_rcRect = rc;
  if (rc.IsRectEmpty()) return;
  const CSize szGlyph = GetGlyphSize(FALSE);
  if (!pDC) return;
  const int nText = MeasureCaption(pDC);
  // The 17 pixels are the 9 between glyph and text in Draw plus 8 after the text. A 13 pixel glyph
  // and a 60 pixel caption need 90, and the 5 pixels the theme offers always grow to that.
  if (szGlyph.cx + 17 + nText > m_rcRect.Width()) m_rcRect.right = m_rcRect.left + 17 + nText + szGlyph.cx;
}

void CXTPCalendarCaptionBarTheme::CRadioButtonPart::RefreshMetrics() {
  if (!m_pTheme || m_pTheme->GetPaintTheme() < 3) m_clrText.SetStandardValue(RGB(0, 0, 0));
}

void CXTPCalendarCaptionBarTheme::CRadioButtonPart::Draw(CDC* pDC) {
  if (!m_bVisible) return;
  const BOOL bThemed = m_pTheme && m_pTheme->GetWinTheme()->IsAppThemed() && m_pTheme->GetPaintTheme() >= 2;
  const CSize szGlyph = GetGlyphSize(TRUE);
  const BOOL bPressed = (m_nState & CBSTATE_PRESSED) != 0;
  CRect rcGlyph(m_rcRect.left, m_rcRect.top, m_rcRect.left + szGlyph.cx, m_rcRect.bottom);
  if (bThemed) {
    const int nCenter = (m_rcRect.top + m_rcRect.bottom) / 2;
    // Half the glyph height, scaled and truncated: 13 at scale 1.0 gives 6, so the glyph runs from
    // 6 above the centre to 6 below it.
    const int nHalf = static_cast<int>(szGlyph.cy / (m_pTheme->m_dScale * 2.0));
    rcGlyph.top = nCenter - nHalf;
    rcGlyph.bottom = nCenter + nHalf;
    // Theme states 1 to 3 are normal, hot and pressed for an unchecked button, and 5 to 7 the same
    // for a checked one; 4 is the disabled state. Checked and hot gives 2 + 4 = 6. Radio buttons
    // and check boxes share this numbering.
    const int nState = (bPressed ? 3 : (m_nState & CBSTATE_HOT) ? 2 : 1) + (IsChecked() ? 4 : 0);
    m_pTheme->GetWinTheme()->DrawThemeBackground(pDC->GetSafeHdc(), IsCheckbox() ? BP_CHECKBOX : BP_RADIOBUTTON,
                                                 nState, &rcGlyph, nullptr);
  } else {
    RECT rc = rcGlyph;
    ::DrawFrameControl(pDC->GetSafeHdc(), &rc, DFC_BUTTON,
                       (IsCheckbox() ? DFCS_BUTTONCHECK : DFCS_BUTTONRADIO) | (bPressed ? DFCS_PUSHED : 0) |
                           (IsChecked() ? DFCS_CHECKED : 0) | (GetPaintTheme() > 0 ? DFCS_FLAT : 0));
  }

  CXTPFontDC font(pDC, m_pTheme ? m_pTheme->GetTextFont() : nullptr, GetTextColor());
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  CRect rcText(rcGlyph.right + 9, m_rcRect.top, m_rcRect.right, m_rcRect.bottom);
  CaptionBarDrawText(pDC, m_strText, rcText, DT_VCENTER | DT_SINGLELINE);
  pDC->SetBkMode(nOldMode);
  // The focus frame follows the pressed state, not the keyboard focus, and is drawn last so that
  // it lies over the text.
  if (bPressed) {
    RECT rcFocus = {rcText.left - 1, rcText.top, rcText.right + 1, rcText.bottom};
    ::DrawFocusRect(pDC->GetSafeHdc(), &rcFocus);
  }
}

// --- Date scroll buttons ---

LPCTSTR CXTPCalendarCaptionBarTheme::CScrollDateButtonPart::GetImageName() const {
  return m_nPartID == CBPART_NEXTDATE ? L"CALENDARCAPTIONBARNEXTDATEBUTTON" : L"CALENDARCAPTIONBARPREVDATEBUTTON";
}

BOOL CXTPCalendarCaptionBarTheme::CScrollDateButtonPart::OnLButtonDown(UINT nFlags, CPoint point) {
  // The base class handles the press first. The owner window then takes the focus if it doesn't
  // have it yet, and the base result is not passed on.
  CXTPCalendarCaptionBarThemePart::OnLButtonDown(nFlags, point);
  CXTPCalendarCaptionBarControl* pOwner = m_pTheme ? m_pTheme->GetOwnerWindow() : nullptr;
  if (pOwner && pOwner->GetSafeHwnd() && HitTest(point) && ::GetFocus() != pOwner->GetSafeHwnd())
    pOwner->SetFocus();
  return FALSE;
}

void CXTPCalendarCaptionBarTheme::CScrollDateButtonPart::OnKeyDown(UINT nChar, UINT /*nRepCnt*/,
                                                                   UINT /*nFlags*/) {
  // Testing the pressed bit makes the auto-repeat of a held space key harmless: the first key-down
  // sets the bit and redraws, later ones do nothing. The command waits for the key-up.
  if (m_bVisible && (m_nState & CBSTATE_FOCUSED) && !(m_nState & CBSTATE_PRESSED) && nChar == VK_SPACE) {
    m_nState |= CBSTATE_PRESSED;
    Redraw(FALSE);
  }
}

void CXTPCalendarCaptionBarTheme::CScrollDateButtonPart::OnKeyUp(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  if (!m_bVisible || nChar != VK_SPACE) return;
  // Needing both bits means that a space released after the focus has moved on gives no click. The
  // pressed bit is still set while OnPartClick runs and is cleared afterwards in either case.
  if ((m_nState & CBSTATE_PRESSED) && (m_nState & CBSTATE_FOCUSED)) {
    if (m_pTheme) m_pTheme->OnPartClick(m_nPartID);
  }
  m_nState &= ~CBSTATE_PRESSED;
  Redraw(FALSE);
}

void CXTPCalendarCaptionBarTheme::CScrollDateButtonPart::AdjustLayout(CDC* /*pDC*/, const CRect& rc) {
  m_rcRect = rc;
  if (rc.IsRectEmpty()) return;
  CXTPResourceImage* pImage = CaptionBarImage(m_pImages, GetImageName());
  if (!pImage || !m_pTheme) return;
  const CRect rcSlice = pImage->GetStateSourceRect(0, 4);
  // Width and height come from one slice of the picture, centred vertically in the space offered.
  // In a row from 40 to 60 an 18 pixel slice gives 41 to 59. Without a picture the offered
  // rectangle stands.
  m_rcRect.right = m_rcRect.left + rcSlice.Width();
  const int c = (rc.top + rc.bottom) / 2;
  const int h = rcSlice.Height() / 2;
  m_rcRect.top = c - h;
  m_rcRect.bottom = c + h;
}

void CXTPCalendarCaptionBarTheme::CScrollDateButtonPart::Draw(CDC* pDC) {
  if (!m_bVisible) return;
  CXTPResourceImage* pImage = CaptionBarImage(m_pImages, GetImageName());
  if (!pImage || !m_pTheme) {
    pDC->FillSolidRect(m_rcRect, kCaptionBarMissingPicture);
    return;
  }
  const int nPaintTheme = GetPaintTheme();
  const BOOL bPressed = (m_nState & CBSTATE_PRESSED) != 0;
  const BOOL bHot = (m_nState & CBSTATE_HOT) != 0;
  if (nPaintTheme == 4) {
    // The four slices are normal, hot, pressed and focus. A picture without an alpha channel is
    // drawn with a key colour instead.
    auto drawSlice = [&](int nSlice, const CRect& rcMargins) {
      const CRect rcSrc = pImage->GetStateSourceRect(nSlice, 4);
      if (pImage->IsAlpha())
        pImage->DrawImage(pDC, m_rcRect, rcSrc, rcMargins);
      else
        pImage->DrawImageTransparent(pDC, m_rcRect, rcMargins, kCaptionBarPictureKey, rcSrc);
    };
    drawSlice(bPressed ? 2 : bHot ? 1 : 0, CRect(0, 0, 0, 0));
    // The focus slice goes over the state slice, so it has to be drawn second.
    if (m_nState & CBSTATE_FOCUSED) drawSlice(3, CRect(1, 1, 1, 1));
    return;
  }
  COLORREF clrArrow = RGB(0, 0, 0);
  if (nPaintTheme == 3) {
    clrArrow = RGB(110, 112, 113);
    if (bHot) pDC->FillSolidRect(m_rcRect, RGB(230, 242, 250));
  } else {
    DrawPushButton(pDC, bPressed, FALSE);
  }
  DrawScrollArrow(pDC, m_rcRect, m_nPartID == CBPART_PREVDATE, clrArrow);
}

void CXTPCalendarCaptionBarTheme::CScrollDateButtonPart::DrawScrollArrow(CDC* pDC, CRect rc, BOOL bLeft,
                                                                         COLORREF clr) {
  if (!m_pTheme) return;
  // The arrow is 4 pixels deep and 8 high, one pixel above the middle. With a centre of 10 the
  // left arrow has its tip at 7 and base at 11, the right one its tip at 12 and base at 8.
  const int cx = (rc.left + rc.right) / 2;
  const int cy = (rc.top + rc.bottom) / 2 - 1;
  if (bLeft)
    m_pTheme->DrawTriangle(pDC, CPoint(cx - 3, cy), CPoint(cx + 1, cy - 4), CPoint(cx + 1, cy + 4), clr);
  else
    m_pTheme->DrawTriangle(pDC, CPoint(cx + 2, cy), CPoint(cx - 2, cy - 4), CPoint(cx - 2, cy + 4), clr);
}

// --- Expand button ---

void CXTPCalendarCaptionBarTheme::CExpandButtonPart::AdjustLayout(CDC* /*pDC*/, const CRect& rc) {
  m_rcRect = rc;
  if (rc.IsRectEmpty()) return;
  CXTPResourceImage* pImage = CaptionBarImage(m_pImages, L"CALENDARCAPTIONBAREXPANDBUTTON");
  if (!pImage || !m_pTheme) return;
  const CRect rcSlice = pImage->GetStateSourceRect(0, 6);
  // The right edge stays fixed and the left one moves, since the theme ends the date label at this
  // button's left edge.
  m_rcRect.left = m_rcRect.right - rcSlice.Width();
  // An 18 pixel row and a 16 pixel slice move the top down by 9 - 8 = 1. The bottom is then set
  // from the slice height.
  m_rcRect.top += rc.Height() / 2 - rcSlice.Height() / 2;
  m_rcRect.bottom = m_rcRect.top + rcSlice.Height();
}

void CXTPCalendarCaptionBarTheme::CExpandButtonPart::Draw(CDC* pDC) {
  if (!m_bVisible) return;
  CXTPResourceImage* pImage = CaptionBarImage(m_pImages, L"CALENDARCAPTIONBAREXPANDBUTTON");
  if (!pImage || !m_pTheme) {
    pDC->FillSolidRect(m_rcRect, kCaptionBarMissingPicture);
    return;
  }
  if (GetPaintTheme() == 4) {
    pImage->DrawImageTransparent(pDC, m_rcRect, CRect(0, 0, 0, 0), kCaptionBarPictureKey,
                                 pImage->GetStateSourceRect(CaptionBarSixStateIndex(m_nState), 6));
    return;
  }
  DrawPushButton(pDC, (m_nState & CBSTATE_PRESSED) != 0, IsChecked());
  // The arrow points down while the button is unchecked and up once it is checked.
  DrawExpandArrow(pDC, m_rcRect, !IsChecked(), RGB(0, 0, 0));
}

void CXTPCalendarCaptionBarTheme::CExpandButtonPart::DrawExpandArrow(CDC* pDC, CRect rc, BOOL bDown,
                                                                     COLORREF clr) {
  if (!m_pTheme) return;
  const int cx = (rc.left + rc.right) / 2;
  const int cy = (rc.top + rc.bottom) / 2;
  if (bDown)
    m_pTheme->DrawTriangle(pDC, CPoint(cx, cy + 2), CPoint(cx + 4, cy - 2), CPoint(cx - 4, cy - 2), clr);
  else
    m_pTheme->DrawTriangle(pDC, CPoint(cx, cy - 2), CPoint(cx + 4, cy + 2), CPoint(cx - 4, cy + 2), clr);
}
