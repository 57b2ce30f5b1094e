// The Button's visual states and drawing.
#include "controls/button/ZELButtonCtrl.h"
#include "core/graphics/ZELTheme.h"
#include "xtp/base/XTPColorManager.h"

using namespace zel::button;

namespace {

// Colour-manager indexes of the Office XP look.
enum : UINT {
  // These numbers are passed straight to GetXtremeColor, so they must follow the colour manager's
  // own numbering.
  kOfficeSelect = 31,
  kOfficeSelectBorder = 32,
  kOfficeSelectPushed = 33,
  kOfficeIconShadow = 34,
  kOfficeGrayText = 35,
  kOfficeSelectChecked = 36,
  kOfficeSelectCheckedBorder = 37,
  kOfficeDisabled = 40,
  kOfficeToolbarText = 46,
  kOfficePushedText = 47,
};

// FrameRect paints a border one unit wide just inside the rectangle and leaves the interior alone;
// callers deflate by 1 before drawing within it.
void FrameSolid(CDC* pDC, const CRect& rc, COLORREF clr) {
  CBrush brush(clr);
  pDC->FrameRect(&rc, &brush);
}

void Draw3d(CDC* pDC, const CRect& rc, bool bSunken) {
  const COLORREF hi = ::GetSysColor(COLOR_BTNHIGHLIGHT), lo = ::GetSysColor(COLOR_BTNSHADOW);
  // The first colour goes to the top and left edges, the second to the bottom and right. Swapping
  // them turns a raised edge into a sunken one.
  pDC->Draw3dRect(&rc, bSunken ? lo : hi, bSunken ? hi : lo);
}

void PushFrame(CDC* pDC, CRect rc, UINT nState) {
  pDC->DrawFrameControl(&rc, DFC_BUTTON, DFCS_BUTTONPUSH | nState);
}

// Decides in DrawContent whether a pressed or checked button shifts its content by one pixel.
bool IsPreVista() { return !CZELTheme::IsVistaOrGreater(); }

}  // namespace

// Takes one snapshot of everything the rule functions look at. Drawing steps call it afresh rather
// than passing it on, so none of them may change the button's state while painting.
Flags CZELButtonCtrl::GetFlags() {
  Flags f;
  f.style = m_nStyle;
  f.type = m_nButtonType;
  f.state = m_nState;
  f.enabled = IsControlEnabled() != FALSE;
  f.hot = m_bHot;
  f.form = m_bDesignForm != 0;
  f.pressed = m_bPressed;
  f.focused = m_bHasFocus != 0;
  // The window test comes first because both calls return null when there is no window and no
  // capture, which would otherwise compare as captured.
  f.captured = GetSafeHwnd() != nullptr && ::GetCapture() == GetSafeHwnd();
  f.defaultLook = HasDefaultLook();
  // This is the main icon's count; DrawIcon overwrites it for the image it draws.
  f.frames = m_icon.GetFrameCount();
  return f;
}

void CZELButtonCtrl::UpdateVisualState() {
  // Without a window there is nothing to show (and no host to judge).
  if (GetSafeHwnd() == nullptr) return;
  // Example: shown state 1, then 2 is stored and a repaint requested. If the state returns to 1
  // before that paint, the previous state matches but the current one is still 2, so 1 is stored
  // again.
  const int nState = VisualState(GetFlags());
  // A state changed and changed back before a paint must still be stored.
  if (nState == m_stateAnimationState.m_nPrevState && nState == m_stateAnimationState.m_nState)
    return;
  m_stateAnimationState.m_nState = nState;
  // Keeps the picture now on screen, before the repaint replaces it with the new state.
  m_stateAnimation.FreezeCurrentFrame();
  InvalidateControl(nullptr, TRUE);
}

// Answers the conditions used by the icon effects. An id outside 0 to 5 counts as false, and the
// context argument is not used. Hot here means the pointer flag alone, without the design form
// that IsHot also accepts.
CZELConditionValue CZELButtonCtrl::GetConditionValue(int id, int) {
  switch (id) {
    case 0:
      return CZELConditionValue(m_bPressed);
    case 1:
      return CZELConditionValue(m_bHot);
    case 2:
      return CZELConditionValue(IsControlEnabled() != FALSE);
    case 3:
      return CZELConditionValue(m_bHasFocus != 0);
    case 4:
      return CZELConditionValue(m_nState == 1);
    case 5:
      return CZELConditionValue(m_nState == 2);
    default:
      return CZELConditionValue(false);
  }
}

// Chooses between painting directly and cross-fading. Fading needs Vista or later, active themes
// and one of the three XP styles. A running animation paints itself; otherwise two frames are
// rendered, the old state and the new, and the fade is started. If no animation can be set up, the
// content is drawn directly.
void CZELButtonCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect&) {
  const bool bFade =
      CZELTheme::IsVistaOrGreater() && CZELTheme::IsThemed() &&
      (m_nStyle == kStyleXP || m_nStyle == kStyleXPToolbar || m_nStyle == kStyleXPToolbarNG);
  if (!bFade) {
    DrawContent(pDC, FALSE, rcBounds);
  } else if (!(m_stateAnimation.IsRunning() && m_stateAnimation.Draw(pDC))) {
    // The theme class has to match the one DrawBackground opens, and part 1 is the part it draws,
    // so the duration belongs to the picture shown.
    CZELTheme theme(this, m_nStyle == kStyleXP ? L"BUTTON" : L"TOOLBAR");
    const DWORD dwDuration = m_stateAnimationState.GetTransitionDuration(&theme, 1);
    if (m_stateAnimation.Setup(this, pDC, dwDuration, rcBounds)) {
      const int cx = rcBounds.Width(), cy = rcBounds.Height();
      CDC dcFrom;
      if (m_stateAnimation.BeginFromFrame(dcFrom)) {
        // The frame starts with what is already on the target, because the button need not cover
        // its whole rectangle and the uncovered parts would show the buffer's own content.
        dcFrom.BitBlt(rcBounds.left, rcBounds.top, cx, cy, pDC, rcBounds.left, rcBounds.top,
                      SRCCOPY);
        // TRUE selects the previous state, but only for the themed background. Caption and icon
        // are drawn with the current flags in both frames.
        DrawContent(&dcFrom, TRUE, rcBounds);
        m_stateAnimation.EndFromFrame(dcFrom);
      }
      CDC dcTo;
      if (m_stateAnimation.BeginToFrame(dcTo)) {
        dcTo.BitBlt(rcBounds.left, rcBounds.top, cx, cy, pDC, rcBounds.left, rcBounds.top, SRCCOPY);
        DrawContent(&dcTo, FALSE, rcBounds);
        m_stateAnimation.EndToFrame(dcTo);
      }
      m_stateAnimation.Start();
    } else {
      DrawContent(pDC, FALSE, rcBounds);
    }
  }
  // Done on every path, and only after painting: DrawBackground still needs the old value for the
  // first frame, and the next change then fades from the state shown now.
  m_stateAnimationState.m_nPrevState = m_stateAnimationState.m_nState;
}

// Draws background, icon and caption, then the layers on top. The rectangle is a copy that
// DrawBackground shrinks to the content area, and everything after it is placed within that.
void CZELButtonCtrl::DrawContent(CDC* pDC, BOOL bPrevious, CRect rect) {
  const Flags f = GetFlags();
  const bool bPush = IsPreVista() && (f.pressed || f.IsChecked());
  const bool bIcon = m_icon.GetBitmap() != nullptr || m_icon.GetMetaFile() != nullptr;
  CRect& r = rect;

  // The image stands for the whole button here: no background and no main caption are drawn, and
  // the layers below are placed in the full bounds. Without an image the style takes the normal
  // path.
  if (m_nStyle == kStyleCustomDrawn && bIcon) {
    m_icon.Draw(CustomFrame(f), pDC, &r);
  } else {
    DrawBackground(pDC, r, bPrevious);
    // Caption layers count as a caption too, so with them the icon is placed by the icon-and-text
    // layout even if the main caption is empty.
    const bool bCaption = !m_strCaption.IsEmpty() || m_captionLayers.GetSize() > 0;
    const auto measure = [&](int nRight) {
      CRect rcText = r;
      CFont* pOld = pDC->SelectObject(&m_font);
      // DT_CALCRECT draws nothing; it moves the right and bottom edges to fit the text and keeps
      // left and top. The font must be selected first, or another font would be measured.
      pDC->DrawText(m_strCaption, &rcText, DT_CALCRECT | DT_SINGLELINE);
      pDC->SelectObject(pOld);
      if (rcText.right > nRight) rcText.right = nRight;
      return rcText;
    };
    if (!bIcon) {
      if (bCaption) {
        CRect rcText = measure(r.right);
        // Both rectangles share left and top, so half the difference at the far edges centres the
        // text. With content 4,4,96,26 and a 40 by 14 text, rcText is 4,4,44,18; it moves by 26
        // and 4 to 30,8,70,22.
        rcText.OffsetRect((r.right - rcText.right) / 2, (r.bottom - rcText.bottom) / 2);
        if (bPush) rcText.OffsetRect(1, 1);
        DrawCaption(pDC, rcText, m_strCaption, &m_font, 0, kLayerFormat);
      }
    } else {
      CRect rcIcon = r;
      // With size-to-fit the icon keeps the whole content rectangle. Otherwise width and height
      // are chosen separately, each falling back to the image's own size when it is 0.
      if (!m_bIconSizeToFit) {
        rcIcon.right = rcIcon.left + (m_nIconWidth > 0 ? m_nIconWidth : m_icon.GetFrameWidth());
        rcIcon.bottom = rcIcon.top + (m_nIconHeight > 0 ? m_nIconHeight : m_icon.GetHeight());
      }
      if (!bCaption) {
        rcIcon.OffsetRect((r.right - rcIcon.right) / 2, (r.bottom - rcIcon.bottom) / 2);
        if (bPush) rcIcon.OffsetRect(1, 1);
        DrawIcon(pDC, rcIcon, m_icon);
      } else {
        // Cut at the content's right edge less the icon's: moved past the
        // icon, the text then still ends inside the content area.
        CRect rcText = measure(r.right - rcIcon.right);
        // Puts the text to the right of the icon with a gap of 3 pixels.
        rcText.OffsetRect(rcIcon.Width() + 3, 0);
        // Centres the lower of the two against the higher. Icon 32 and text 14 give 18, so the
        // text moves down 9; icon 10 and text 14 give -4, so the icon moves down 2.
        const int dh = rcIcon.Height() - rcText.Height();
        if (dh > 0)
          rcText.OffsetRect(0, dh / 2);
        else
          rcIcon.OffsetRect(0, -dh / 2);
        CRect rcUnion;
        rcUnion.UnionRect(&rcIcon, &rcText);
        // Icon and text then move together as one block, which keeps the gap. A 16 wide icon, the
        // gap and a 40 wide text make 59; in a content width of 92 the block moves right by 16.
        const int dx = (r.Width() - rcUnion.Width()) / 2, dy = (r.Height() - rcUnion.Height()) / 2;
        rcIcon.OffsetRect(dx, dy);
        rcText.OffsetRect(dx, dy);
        if (bPush) {
          rcIcon.OffsetRect(1, 1);
          rcText.OffsetRect(1, 1);
        }
        DrawIcon(pDC, rcIcon, m_icon);
        // Black is only the fallback here, used when DrawCaption finds no text colour set for the
        // state.
        DrawCaption(pDC, rcText, m_strCaption, &m_font, 0, kLayerFormat);
      }
    }
  }

  // Icon layers come before caption layers, so texts end up on top. List order is drawing order: a
  // later layer covers an earlier one.
  for (INT_PTR i = 0; i < m_iconLayers.GetSize(); ++i) {
    _buttonIconLayer* p = m_iconLayers[i];
    CRect rc = r;
    rc.OffsetRect(p->offsetX, p->offsetY);
    rc.right = rc.left + p->image.GetFrameWidth();
    rc.bottom = rc.top + p->image.GetHeight();
    const int dx = r.right - rc.right, dy = r.bottom - rc.bottom;
    if (p->format & DT_CENTER) rc.OffsetRect(dx / 2, 0);
    if (p->format & DT_RIGHT) rc.OffsetRect(dx, 0);
    if (p->format & DT_VCENTER) rc.OffsetRect(0, dy / 2);
    if (p->format & DT_BOTTOM) rc.OffsetRect(0, dy);
    if (bPush) rc.OffsetRect(1, 1);
    // Layers go through the same effects and state rules as the main icon.
    DrawIcon(pDC, rc, p->image);
  }
  for (INT_PTR i = 0; i < m_captionLayers.GetSize(); ++i) {
    _buttonCaptionLayer* p = m_captionLayers[i];
    CRect rc = r;
    rc.OffsetRect(p->offsetX, p->offsetY);
    if (bPush) rc.OffsetRect(1, 1);
    // The layer's colour is passed as the fallback, so a text colour set on the button for the
    // current state takes precedence. The layer's format lets DrawText align the text within the
    // rectangle.
    DrawCaption(pDC, rc, p->text, &p->font, p->color.GetColor(), p->format);
  }
}

// Draws the look of the style and shrinks rect to the area left for the content, so the caller
// must use it afterwards.
void CZELButtonCtrl::DrawBackground(CDC* pDC, CRect& rect, BOOL bPrevious) {
  const Flags f = GetFlags();
  CColorFill& fill = Background(BackgroundSlot(f));
  if (!fill.IsNone()) {
    // A fill set for the slot replaces the style's look altogether, and the content may then use
    // the whole rectangle.
    fill.Draw(pDC, rect);
    return;
  }
  if (!m_bBackVisible) return;

  const bool bThemed = CZELTheme::IsThemed() != FALSE;
  const bool bHot = f.IsHot(), bChecked = f.IsChecked();
  switch (m_nStyle) {
    case kStyleOfficeXP: {
      // In this look a disabled or idle button has no background at all, and rect stays as it was.
      if (!f.enabled) return;
      UINT nFill = 0, nBorder = 0;
      // Checked is tested before pressed and hot, so a checked button keeps its checked colours
      // under the pointer.
      if (bChecked) {
        nFill = kOfficeSelectChecked;
        nBorder = kOfficeSelectCheckedBorder;
      } else if (f.pressed) {
        nFill = kOfficeSelectPushed;
        nBorder = kOfficeSelectBorder;
      } else if (bHot) {
        nFill = kOfficeSelect;
        nBorder = kOfficeSelectBorder;
      } else {
        return;
      }
      FrameSolid(pDC, rect, GetXtremeColor(nBorder));
      rect.DeflateRect(1, 1);
      // Fills inside the one-pixel border just drawn; filling before deflating would paint over
      // it.
      pDC->FillSolidRect(&rect, GetXtremeColor(nFill));
      return;
    }
    case kStyleXP:
    case kStyleXPToolbar:
    case kStyleXPToolbarNG:
      if (bThemed) {
        CZELTheme theme(this, m_nStyle == kStyleXP ? L"BUTTON" : L"TOOLBAR");
        // The only place where bPrevious matters: it gives the first frame of a fade the state
        // that was last painted.
        const int nState =
            bPrevious ? m_stateAnimationState.m_nPrevState : m_stateAnimationState.m_nState;
        theme.DrawBackground(pDC, 1, nState, rect, nullptr);
        rect.DeflateRect(4, 4);
        return;
      }
      // Without a theme, the plain XP style leaves the switch for the Standard look, while the XP
      // toolbar styles continue as ordinary toolbar buttons.
      if (m_nStyle == kStyleXP) break;  // the Standard look below
      [[fallthrough]];
    case kStyleToolbar:
    case kStyleToolbarNG:
      // A toolbar button that is neither hot nor checked draws nothing, yet rect shrinks by 2 all
      // the same, so the content does not jump when the edge appears.
      if (bHot || bChecked) {
        if (bChecked && !bHot) {
          CRect rcGrown = rect;
          // Growing the rectangle puts the frame's own border outside the button, so that the thin
          // sunken edge from Draw3d is the one seen.
          rcGrown.InflateRect(2, 2);
          PushFrame(pDC, rcGrown, DFCS_CHECKED);
        } else {
          pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
        }
        Draw3d(pDC, rect, f.pressed || bChecked);
      }
      rect.DeflateRect(2, 2);
      return;
    case kStyleFlat:
      // This style has an edge in every state: sunken when pressed or checked, raised otherwise.
      // Pressed is tested first and uses the plain face colour even if the button is checked.
      if (f.pressed) {
        pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
        Draw3d(pDC, rect, true);
      } else if (bChecked) {
        CRect rcGrown = rect;
        rcGrown.InflateRect(2, 2);
        PushFrame(pDC, rcGrown, DFCS_CHECKED);
        Draw3d(pDC, rect, true);
      } else {
        pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
        Draw3d(pDC, rect, false);
      }
      rect.DeflateRect(2, 2);
      return;
    case kStyleOption: {
      CRect rcEdge = rect;
      // Moves the sunken edge's left side out of the button, which is why rect below shrinks at
      // the top, right and bottom only. From 0,0,40,20 the edge is -2,0,40,20, the button
      // 0,2,38,18 and the content 2,4,36,16.
      rcEdge.left -= 2;
      pDC->DrawEdge(&rcEdge, EDGE_SUNKEN, BF_RECT);
      rect.top += 2;
      rect.right -= 2;
      rect.bottom -= 2;
      // One state is picked, in this order: disabled, pressed, checked.
      const UINT nState = !f.enabled  ? DFCS_INACTIVE
                          : f.pressed ? DFCS_PUSHED | DFCS_FLAT
                          : bChecked  ? DFCS_CHECKED
                                      : 0;
      PushFrame(pDC, rect, nState);
      rect.DeflateRect(2, 2);
      return;
    }
    default:
      break;
  }

  // Standard, XP without a theme, Custom Drawn without an image.
  if (f.defaultLook) {
    // The extra border marks the default button; the push frame is then drawn one pixel further in
    // so as not to cover it.
    FrameSolid(pDC, rect, ::GetSysColor(COLOR_BTNTEXT));
    rect.DeflateRect(1, 1);
  }
  const UINT nState = !f.enabled  ? DFCS_INACTIVE
                      : f.pressed ? DFCS_PUSHED
                      : bChecked  ? DFCS_CHECKED
                                  : 0;
  PushFrame(pDC, rect, nState);
  if (f.focused) {
    // The focus rectangle goes 3 pixels inside the frame and one more pixel follows, 4 in all, the
    // same as without focus. Gaining focus therefore does not move the content.
    rect.DeflateRect(3, 3);
    pDC->DrawFocusRect(&rect);
    rect.DeflateRect(1, 1);
  } else {
    rect.DeflateRect(4, 4);
  }
}

// The rule function gets the flags and which of the five colours are set, and returns a slot, or a
// negative number when the fallback applies.
COLORREF CZELButtonCtrl::GetTextColor(COLORREF clrFallback) {
  bool bSet[5];
  for (int i = 0; i < 5; ++i) bSet[i] = !m_textColors[i].IsNone();
  const int nSlot = TextColorSlot(GetFlags(), bSet);
  return nSlot < 0 ? clrFallback : m_textColors[nSlot].GetColor();
}

// Draws the main caption and the caption layers alike. Font, background mode and text colour are
// put back at the end, because the same device context serves the drawing steps that follow.
void CZELButtonCtrl::DrawCaption(CDC* pDC, CRect rect, const CString& strText, CFont* pFont,
                                 COLORREF clrFallback, UINT nFormat) {
  const Flags f = GetFlags();
  const bool bOxp = f.IsOfficeXP();
  CFont* pOldFont = pDC->SelectObject(pFont);
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF clrOld = pDC->GetTextColor();
  COLORREF clr;
  if (!f.enabled) {
    const CColorString& disabled = m_textColors[kSlotDisabled];
    // The embossed look: a highlight copy one pixel down and right, drawn first so that the
    // shadow-coloured text lies over it. The Office look and a colour set for the disabled slot
    // both do without it.
    if (!bOxp && disabled.IsNone()) {
      CRect rcEmboss = rect;
      rcEmboss.OffsetRect(1, 1);
      pDC->SetTextColor(::GetSysColor(COLOR_BTNHIGHLIGHT));
      pDC->DrawText(strText, -1, &rcEmboss, nFormat);
    }
    clr = !disabled.IsNone() ? disabled.GetColor()
          : bOxp             ? GetXtremeColor(kOfficeGrayText)
                             : ::GetSysColor(COLOR_BTNSHADOW);
  } else if (bOxp && f.pressed) {
    // A pressed Office button lifts its text by one pixel up and left and uses the caller's
    // fallback instead of the toolbar text colour.
    clr = GetTextColor(clrFallback);
    rect.OffsetRect(-1, -1);
  } else if (f.IsIndeterminate()) {
    // The indeterminate state always uses this grey or Office colour; neither the slot colours nor
    // the fallback are consulted.
    clr = bOxp ? GetXtremeColor(kOfficePushedText) : ::GetSysColor(COLOR_BTNSHADOW);
  } else {
    clr = GetTextColor(bOxp ? GetXtremeColor(kOfficeToolbarText) : clrFallback);
  }
  pDC->SetTextColor(clr);
  pDC->DrawText(strText, -1, &rect, nFormat);
  pDC->SetTextColor(clrOld);
  pDC->SetBkMode(nOldMode);
  pDC->SelectObject(pOldFont);
}

// Draws one image, the main icon or a layer. An effect whose condition holds decides the drawing
// alone and uses frame 0; only without one does IconRule choose mode and frame from the button's
// state.
void CZELButtonCtrl::DrawIcon(CDC* pDC, CRect rect, CZELImage& image) {
  switch (m_iconEffects.GetEffect(&GetConditionEngine(), this, 0)) {
    case CZELImageEffect::Saturate:
      image.DrawSaturate(0, pDC, &rect);
      return;
    case CZELImageEffect::Grayscale:
      image.DrawGrayscale(0, pDC, &rect);
      return;
    case CZELImageEffect::Levitate:
      // Shifts the image up and left, as the raised case of the state rules does below.
      rect.OffsetRect(-1, -1);
      image.DrawLevitate(0, pDC, ::GetSysColor(COLOR_GRAYTEXT), &rect, 2, 2);
      return;
    case CZELImageEffect::Watermark:
      image.DrawWatermark(0, pDC, &rect);
      return;
    case CZELImageEffect::Textcolor:
      // Tints the image with the current text colour, falling back to the normal slot when no slot
      // applies.
      image.DrawTextcolor(0, pDC, GetTextColor(m_textColors[kSlotNormal].GetColor()), &rect);
      return;
    default:
      break;
  }
  Flags f = GetFlags();
  // A layer can have another number of frames than the main icon, and IconRule must pick a frame
  // that this image has.
  f.frames = image.GetFrameCount();
  const bool bOxp = f.IsOfficeXP();
  const IconDraw d = IconRule(f);
  // Applied before the switch, so whichever mode is chosen draws at the shifted place.
  if (d.raised) rect.OffsetRect(-1, -1);
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  switch (d.mode) {
    case IconMode::Normal:
      image.Draw(d.frame, pDC, &rect);
      break;
    case IconMode::Disabled:
      if (bOxp)
        image.DrawDisabled(d.frame, pDC, 2, GetXtremeColor(kOfficeDisabled), &rect);
      else
        image.DrawDisabled(d.frame, pDC, 0, 0, &rect);
      break;
    case IconMode::Shadowed:
      image.DrawDisabled(d.frame, pDC, 2,
                         bOxp ? GetXtremeColor(kOfficeIconShadow) : ::GetSysColor(COLOR_BTNSHADOW),
                         &rect);
      break;
    case IconMode::Grayscale:
      image.DrawGrayscale(0, pDC, &rect);
      break;
    case IconMode::Saturate:
      image.DrawSaturate(0, pDC, &rect);
      break;
    case IconMode::Levitate:
      image.DrawLevitate(d.frame, pDC, GetXtremeColor(kOfficeIconShadow), &rect, 2, 2);
      break;
  }
  pDC->SetBkMode(nOldMode);
}
