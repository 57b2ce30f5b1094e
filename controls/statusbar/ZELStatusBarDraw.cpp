// The StatusBar's layout, drawing and animation timers.
#include <algorithm>

#include "controls/statusbar/ZELStatusBarCtrl.h"
#include "core/graphics/ZELTheme.h"

using namespace zel::statusbar;

namespace {

// Parts and states of the "STATUS" and "PROGRESS" visual-style classes.
constexpr int kStatusBackground = 0;
constexpr int kStatusPane = 1;
constexpr int kStatusGripper = 3;
constexpr int kProgressBar = 1;
constexpr int kProgressChunk = 3;
constexpr int kProgressFill = 5;
constexpr int kProgressPulse = 7;
constexpr int kProgressMove = 8;
constexpr int kGlowWidth = 140;
constexpr int kGripperSize = 9;

// The filled width of a bar of nWidth at nPercent, the whole width at 100.
int FilledWidth(int nWidth, int nPercent) {
  if (nPercent >= 100) return nWidth;
  return static_cast<int>((nWidth * nPercent) / 100.0);
}

COLORREF TextColorOf(const CColorString& clr, int nSysColor) {
  return clr.IsNone() ? ::GetSysColor(nSysColor) : clr.GetColor();
}

}  // namespace

// --- Layout ---

void CZELStatusBarCtrl::RecalcLayout() {
  int nVisible = 0, nMaximum = 0;
  for (int i = 0; i < GetPaneCountValue(); ++i) {
    CZELStatusBarPane* p = GetPane(i);
    if (!p->m_bVisible) continue;
    ++nVisible;
    if (p->m_nBehavior == kMaximum) ++nMaximum;
  }
  CRect rcClient(0, 0, 0, 0);
  if (GetSafeHwnd() != nullptr) GetClientRect(&rcClient);
  const int nAvailable = rcClient.Width() - (m_rcGripper.IsRectEmpty() ? 0 : m_rcGripper.Width());
  // 64 bits: host widths near the int range must not wrap the sum.
  long long nUsed = nVisible > 0 ? static_cast<long long>(nVisible - 1) * m_nPaneSpacing : 0;
  for (int i = 0; i < GetPaneCountValue(); ++i) {
    CZELStatusBarPane* p = GetPane(i);
    if (!p->m_bVisible) continue;
    if (p->m_nBehavior != kMaximum) nUsed += p->m_nBaseWidth;
    if (p->m_nBehavior == kFixed || p->m_nBehavior == kStretch) p->SetWidth(p->m_nBaseWidth, FALSE);
    p->MeasureText();
  }
  // An exact fit still shares: the Maximum panes get 0 rather than old widths.
  if (nMaximum == 0) return;
  const long long d = nAvailable - nUsed;
  const int nShare =
      static_cast<int>(std::clamp<long long>(d / nMaximum, INT_MIN / 2, INT_MAX / 2));
  const int nRest = static_cast<int>(d % nMaximum);
  int nGiven = 0;
  for (int i = 0; i < GetPaneCountValue(); ++i) {
    CZELStatusBarPane* p = GetPane(i);
    if (!p->m_bVisible || p->m_nBehavior != kMaximum) continue;
    p->SetWidth(nShare + (nGiven < nRest ? 1 : 0), FALSE);
    ++nGiven;
  }
}

BOOL CZELStatusBarCtrl::IsFormZoomed() const {
  return m_hWndForm != nullptr && ::IsZoomed(m_hWndForm);
}

void CZELStatusBarCtrl::UpdateGripperRect() {
  m_rcGripper.SetRectEmpty();
  if (!m_bResizable || IsFormZoomed() || GetSafeHwnd() == nullptr) return;
  CRect rc;
  GetClientRect(&rc);
  CSize size(kGripperSize, kGripperSize);
  if (IsStyled()) {
    CZELTheme theme(this, L"STATUS");
    CClientDC dc(this);
    const CSize themed = theme.GetPartSize(&dc, kStatusGripper, 0, nullptr);
    if (themed.cx > 0 && themed.cy > 0) size = themed;
  }
  m_rcGripper.SetRect(rc.right - size.cx, rc.bottom - size.cy, rc.right, rc.bottom);
}

void CZELStatusBarCtrl::InvalidatePane(CZELStatusBarPane* pPane, BOOL bImmediate) {
  if (pPane == nullptr || !pPane->m_bVisible || GetSafeHwnd() == nullptr) return;
  CRect rc;
  GetClientRect(&rc);
  rc.left = pPane->m_nLeft - 1;
  rc.right = rc.left + pPane->m_nWidth;
  if (bImmediate)
    RedrawWindow(&rc, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  else
    InvalidateControl(&rc, TRUE);
}

void CZELStatusBarCtrl::OnSize(UINT nType, int cx, int cy) {
  CZELOleBase::OnSize(nType, cx, cy);
  int nStretch = 0, nMaxOrStretch = 0;
  for (int i = 0; i < GetPaneCountValue(); ++i) {
    CZELStatusBarPane* p = GetPane(i);
    if (!p->m_bVisible) continue;
    if (p->m_nBehavior == kStretch) ++nStretch;
    if (p->m_nBehavior == kStretch || p->m_nBehavior == kMaximum) ++nMaxOrStretch;
  }
  UpdateGripperRect();
  if (nStretch > 0)
    for (int i = 0; i < GetPaneCountValue(); ++i) {
      CZELStatusBarPane* p = GetPane(i);
      if (p->m_nBehavior == kStretch) p->SetWidth(p->m_nWidth + cx - m_nLastWidth, TRUE);
    }
  if (nMaxOrStretch > 0) RecalcLayout();
  m_nLastWidth = cx;
  m_nLastHeight = cy;
}

// --- Timers ---

void CZELStatusBarCtrl::OnTimer(UINT_PTR nIDEvent) {
  int nIndex = 0, nKind = 0;
  CZELStatusBarPane* p = nullptr;
  if (::GetCapture() == nullptr && DecodePaneTimerId(nIDEvent, nIndex, nKind)) p = GetPane(nIndex);
  if (p != nullptr) {
    switch (nKind) {
      case kTimerScroll:
        if (p->m_nType == kTypeScrolling) {
          p->StepScroll();
          InvalidatePane(p, FALSE);
        }
        break;
      case kTimerAnimate:
        if (p->m_nEffect == kEffectAnimate) {
          const int nNext = p->m_nFrame + 1;
          p->SetFrame(nNext < p->m_image.GetFrameCount() ? nNext : 0);
          InvalidatePane(p, FALSE);
        }
        break;
      case kTimerMarquee:
        if (p->m_nType == kTypeProgressMarquee) {
          ++p->m_nMarqueePosition;
          InvalidatePane(p, FALSE);
          UpdateWindow();
        }
        break;
      case kTimerGlow:
        if (p->IsProgress()) {
          p->m_nGlowPosition += 10;
          InvalidatePane(p, FALSE);
          UpdateWindow();
        }
        break;
      case kTimerGlowPause:
        p->m_nGlowPosition = kGlowRestart;
        KillTimer(nIDEvent);
        SetTimer(PaneTimerId(nIndex, kTimerGlow), kGlowInterval, nullptr);
        break;
      default:
        break;
    }
  }
  Default();
}

// --- Drawing ---

void CZELStatusBarCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect&) {
  const BOOL bStyled = IsStyled();
  if (bStyled) {
    CZELTheme theme(this, L"STATUS");
    theme.DrawBackground(pDC, kStatusBackground, 0, rcBounds, nullptr);
  } else if (!m_background.IsNone() && m_background.GetBandCount() > 0) {
    m_background.Draw(pDC, rcBounds);
  }

  int nLastVisible = -1;
  for (int i = 0; i < GetPaneCountValue(); ++i)
    if (GetPane(i)->m_bVisible) nLastVisible = i;
  CRect strip(rcBounds.left, rcBounds.top, rcBounds.left, rcBounds.bottom);
  for (int i = 0; i < GetPaneCountValue(); ++i) {
    CZELStatusBarPane* p = GetPane(i);
    if (!p->m_bVisible) continue;
    strip.right = strip.left + p->m_nWidth;
    DrawPane(pDC, p, strip, i == nLastVisible);
    strip.left += p->m_nWidth + m_nPaneSpacing;
  }

  if (m_bResizable && !IsFormZoomed()) DrawGripper(pDC, rcBounds.right, rcBounds.bottom);
}

void CZELStatusBarCtrl::DrawPaneBorder(CDC* pDC, CZELStatusBarPane* pPane, CRect& rect) {
  const auto sys = [](int n) { return ::GetSysColor(n); };
  switch (pPane->m_nBorder) {
    case kPaneBorderBevelRaised:
      pDC->Draw3dRect(&rect, sys(COLOR_BTNHIGHLIGHT), sys(COLOR_3DDKSHADOW));
      rect.DeflateRect(1, 1);
      pDC->Draw3dRect(&rect, sys(COLOR_3DLIGHT), sys(COLOR_BTNSHADOW));
      rect.DeflateRect(1, 1);
      break;
    case kPaneBorderBevelSunken:
      pDC->Draw3dRect(&rect, sys(COLOR_BTNSHADOW), sys(COLOR_BTNHIGHLIGHT));
      rect.DeflateRect(1, 1);
      pDC->Draw3dRect(&rect, sys(COLOR_3DDKSHADOW), sys(COLOR_3DLIGHT));
      rect.DeflateRect(1, 1);
      break;
    case kPaneBorderThinRaised:
      pDC->Draw3dRect(&rect, sys(COLOR_BTNHIGHLIGHT), sys(COLOR_BTNSHADOW));
      rect.DeflateRect(1, 1);
      break;
    case kPaneBorderThinSunken:
      pDC->Draw3dRect(&rect, sys(COLOR_BTNSHADOW), sys(COLOR_BTNHIGHLIGHT));
      rect.DeflateRect(1, 1);
      break;
    case kPaneBorderDivider:
      pDC->Draw3dRect(rect.right - 2, rect.top, 2, rect.Height(), sys(COLOR_BTNSHADOW),
                      sys(COLOR_BTNHIGHLIGHT));
      rect.right -= 2;
      break;
    default:
      break;
  }
}

void CZELStatusBarCtrl::DrawPane(CDC* pDC, CZELStatusBarPane* pPane, CRect rect,
                                 BOOL bLastVisible) {
  const int nSaved = pDC->SaveDC();
  const BOOL bThemed = CZELTheme::IsThemed();
  const BOOL bStyled = m_bVisualStyle && bThemed;
  const BOOL bPaneStyled = pPane->m_bThemedBackground && bThemed;
  const int nType = pPane->m_nType;

  pPane->m_nLeft = rect.left;
  pPane->UpdateToolRect();

  // Frame.
  if (!(bLastVisible && pPane->m_nBorder == kPaneBorderDivider)) {
    if (bStyled) {
      CZELTheme theme(this, L"STATUS");
      if (!bLastVisible) theme.DrawBackground(pDC, kStatusPane, 0, rect, nullptr);
      if (!pPane->IsPlain()) {
        rect = theme.GetBackgroundContentRect(pDC, kStatusPane, 0, rect);
        if (!bLastVisible) rect.right -= 2;
        if (CZELTheme::IsVistaOrGreater()) {
          rect.left += 2;
          rect.top += 2;
        } else {
          rect.left -= 1;
          rect.top += 1;
        }
      }
    } else if (pPane->m_nBorder != kPaneBorderNone) {
      DrawPaneBorder(pDC, pPane, rect);
    }
  }

  // Background.
  if (nType <= kTypeZelStatus || !bPaneStyled) {
    if (!pPane->m_background.IsNone() && pPane->m_background.GetBandCount() > 0) {
      pPane->m_background.FillBackground(pDC, rect);
      pPane->m_background.DrawBorder(pDC, TRUE, TRUE, TRUE, TRUE, rect);
    }
  } else {
    CZELTheme theme(this, L"PROGRESS");
    theme.DrawBackground(pDC, kProgressBar, 1, rect, nullptr);
    rect = theme.GetBackgroundContentRect(pDC, kProgressBar, 1, rect);
  }

  CRect rcBar(rect.left, rect.top, rect.left, rect.bottom);
  DrawProgress(pDC, pPane, rect, rcBar, bStyled, bPaneStyled);

  // Content.
  rect.DeflateRect(2, 0);
  if (nType == kTypeScrolling) {
    pDC->IntersectClipRect(&rect);
    rect.left += pPane->m_nScrollPosition;
  }
  CRect rcImage = rect, rcText = rect;
  if (nType == kTypeNormal || nType == kTypeScrolling || nType == kTypeProgressNormal) {
    const int nImageWidth = pPane->GetImageWidth(), nImageHeight = pPane->GetImageHeight();
    const int nTextWidth = pPane->m_nTextWidth;
    rcImage.SetRect(rect.left, rect.top, rect.left + nImageWidth, rect.top + nImageHeight);
    rcText.right = std::min<int>(rect.left + nTextWidth, rect.right);
    if (pPane->HasImage() && !pPane->m_strCaption.IsEmpty()) {
      if (pPane->m_bImageLeft)
        rcText.OffsetRect(nImageWidth + 3, 0);
      else
        rcImage.OffsetRect(nTextWidth + 3, 0);
    }
    rcImage.OffsetRect(0, (rect.Height() - nImageHeight) / 2);
    if (nType != kTypeScrolling) {
      int dx = 0;
      if (pPane->m_nJustification == kCenter) dx = (rect.Width() - nTextWidth - nImageWidth) / 2;
      if (pPane->m_nJustification == kRight) dx = rect.Width() - nTextWidth - nImageWidth;
      rcImage.OffsetRect(dx, 0);
      rcText.OffsetRect(dx, 0);
    }
  }

  if (pPane->m_nEffect != kEffectInvisible && nType != kTypeProgressBlocks &&
      nType != kTypeProgressMarquee) {
    if (nType == kTypeNormal || nType == kTypeScrolling || nType == kTypeProgressNormal)
      pPane->DrawImage(pDC, rcImage.TopLeft());
    DrawPaneText(pDC, pPane, rcText, rcBar);
  }
  pDC->RestoreDC(nSaved);
}

void CZELStatusBarCtrl::DrawProgress(CDC* pDC, CZELStatusBarPane* pPane, CRect& rect, CRect& rcBar,
                                     BOOL bStyled, BOOL bPaneStyled) {
  const int nType = pPane->m_nType;
  const int s = pPane->m_nBlockSize;
  const BOOL bPlainFrame = !bStyled && !bPaneStyled;
  if (nType == kTypeProgressMarquee) {
    if (bPlainFrame) {
      rect.top += 2;
      rect.bottom -= 2;
      rect.left += 1;
    }
    const int nFirst = rect.left + 1;
    int x = nFirst + (s + 2) * pPane->m_nMarqueePosition;
    for (int k = 0; k < 5; ++k) {
      if (x > rect.right) {
        x = nFirst;
        if (k == 0) pPane->m_nMarqueePosition = 0;
      }
      const CRect block(x, rect.top, std::min<int>(x + s, rect.right), rect.bottom);
      if (block.right > block.left) DrawProgressBlock(pDC, pPane, block);
      x += s + 2;
    }
  } else if (nType == kTypeProgressBlocks && pPane->m_nPercent > 0) {
    if (bPlainFrame) rect.DeflateRect(1, 2);
    const int n = static_cast<int>((rect.Width() * pPane->m_nPercent) / 100.0) / (s + 2);
    int x = rect.left + 1;
    for (int k = 0; k < n; ++k, x += s + 2)
      DrawProgressBlock(pDC, pPane, CRect(x, rect.top, x + s, rect.bottom));
    if (pPane->m_nPercent >= 100 && x < rect.right)
      DrawProgressBlock(pDC, pPane, CRect(x, rect.top, rect.right, rect.bottom));
  } else if (nType >= kTypeProgressNormal && nType <= kTypeProgressCaption &&
             pPane->m_nPercent > 0) {
    if (bPlainFrame && (pPane->m_progressFill.IsNone() || pPane->m_background.IsNone()))
      rect.DeflateRect(2, 2);
    rcBar.SetRect(rect.left, rect.top, rect.left + FilledWidth(rect.Width(), pPane->m_nPercent),
                  rect.bottom);
    if (!pPane->m_progressFill.IsNone()) {
      const int nSaved = pDC->SaveDC();
      pDC->IntersectClipRect(&rcBar);
      pPane->m_progressFill.FillBackground(pDC, pPane->m_bWholeBarGradient ? rect : rcBar);
      pPane->m_progressFill.DrawBorder(pDC, TRUE, TRUE, TRUE, TRUE,
                                       pPane->m_bWholeBarBorder ? rect : rcBar);
      pDC->RestoreDC(nSaved);
    } else if (!pPane->m_bThemedProgress || !CZELTheme::IsThemed()) {
      pDC->FillSolidRect(&rcBar, ::GetSysColor(COLOR_HIGHLIGHT));
    } else {
      CZELTheme theme(this, L"PROGRESS");
      if (!CZELTheme::IsVistaOrGreater()) {
        CDC mem;
        CBitmap bmp;
        if (rcBar.Height() > 0 && mem.CreateCompatibleDC(pDC) &&
            bmp.CreateCompatibleBitmap(pDC, 8, rcBar.Height())) {
          CBitmap* pOld = mem.SelectObject(&bmp);
          theme.DrawBackground(&mem, kProgressChunk, 1, CRect(0, 0, 8, rcBar.Height()), nullptr);
          pDC->StretchBlt(rcBar.left, rcBar.top, rcBar.Width(), rcBar.Height(), &mem, 0, 0, 8,
                          rcBar.Height(), SRCCOPY);
          mem.SelectObject(pOld);
        }
      } else {
        theme.DrawBackground(pDC, kProgressFill, 1, rcBar, nullptr);
        DrawGlowBand(pDC, pPane, rcBar);
      }
    }
  }
}

void CZELStatusBarCtrl::DrawGlowBand(CDC* pDC, CZELStatusBarPane* pPane, const CRect& rcBar) {
  const int nLeft = rcBar.left + pPane->m_nGlowPosition;
  if (nLeft >= rcBar.right) {
    // The pass is over: a pause, then the band starts again from the left.
    if (GetSafeHwnd() != nullptr) {
      KillTimer(PaneTimerId(pPane->m_nIndex, kTimerGlow));
      SetTimer(PaneTimerId(pPane->m_nIndex, kTimerGlowPause), kGlowPause, nullptr);
    }
    return;
  }
  const int nMiddle = rcBar.left + rcBar.Width() / 2;
  int nAlpha = 0;
  if (nLeft <= rcBar.left)
    nAlpha = 0;
  else if (nLeft <= nMiddle)
    nAlpha = nMiddle > rcBar.left ? 255 * (nLeft - rcBar.left) / (nMiddle - rcBar.left) : 255;
  else
    nAlpha = static_cast<int>(255 * (1.0 - double(nLeft - nMiddle) / (rcBar.right - nMiddle)));
  nAlpha = std::clamp(nAlpha, 0, 255);

  const CRect band(nLeft, rcBar.top, nLeft + kGlowWidth, rcBar.bottom);
  CZELTheme theme(this, L"PROGRESS");
  CDC mem;
  CBitmap bmp;
  if (band.Height() > 0 && mem.CreateCompatibleDC(pDC) &&
      bmp.CreateCompatibleBitmap(pDC, kGlowWidth, band.Height())) {
    CBitmap* pOld = mem.SelectObject(&bmp);
    mem.BitBlt(0, 0, kGlowWidth, band.Height(), pDC, band.left, band.top, SRCCOPY);
    theme.DrawBackground(&mem, kProgressPulse, 1, CRect(0, 0, kGlowWidth, band.Height()), nullptr);
    CRect visible;
    if (visible.IntersectRect(&band, &rcBar)) {
      BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(nAlpha), 0};
      pDC->AlphaBlend(visible.left, visible.top, visible.Width(), visible.Height(), &mem,
                      visible.left - band.left, 0, visible.Width(), visible.Height(), blend);
    }
    mem.SelectObject(pOld);
  }
  theme.DrawBackground(pDC, kProgressMove, 1, band, &rcBar);
}

void CZELStatusBarCtrl::DrawPaneText(CDC* pDC, CZELStatusBarPane* pPane, CRect rect,
                                     const CRect& rcBar) {
  const int nType = pPane->m_nType;
  CString strText;
  if (nType == kTypeZelStatus && !m_strButtonStatus.IsEmpty())
    strText = m_strButtonStatus;
  else if (nType == kTypeProgressPercent)
    strText.Format(L"%d%%", pPane->m_nPercent);
  else
    strText = pPane->m_strCaption;
  if (strText.IsEmpty()) return;

  CFont* pOldFont = pDC->SelectObject(&pPane->m_font);
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF clrOld = pDC->GetTextColor();
  const COLORREF clrText = TextColorOf(pPane->m_textColor, COLOR_MENUTEXT);

  if (nType <= kTypeProgressNormal) {
    UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (pPane->m_nJustification == kCenter) nFormat |= DT_CENTER;
    if (pPane->m_nJustification == kRight) nFormat |= DT_RIGHT;
    if (nType != kTypeScrolling) nFormat |= DT_END_ELLIPSIS;
    if (pPane->m_nEffect == kEffectDimmed) {
      pDC->SetTextColor(::GetSysColor(COLOR_BTNSHADOW));
    } else if (pPane->m_nEffect == kEffectDisabled) {
      CRect rcRaised = rect;
      rcRaised.OffsetRect(1, 1);
      pDC->SetTextColor(::GetSysColor(COLOR_BTNHIGHLIGHT));
      pDC->DrawText(strText, &rcRaised, nFormat);
      pDC->SetTextColor(::GetSysColor(COLOR_BTNSHADOW));
    } else {
      pDC->SetTextColor(clrText);
    }
    pDC->DrawText(strText, &rect, nFormat);
  } else {
    const BOOL bThemed = CZELTheme::IsThemed();
    const BOOL bProgressStyled = pPane->m_bThemedProgress && bThemed;
    if ((pPane->m_bThemedBackground && bThemed) || bProgressStyled) {
      rect.InflateRect(1, CZELTheme::IsVistaOrGreater() ? 1 : 2, 1, 1);
    }
    const UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    const CRect parts[2] = {CRect(rcBar.left, rect.top, rcBar.right, rect.bottom),
                            CRect(rcBar.right, rect.top, rect.right, rect.bottom)};
    const COLORREF colours[2] = {TextColorOf(pPane->m_progressTextColor, COLOR_HIGHLIGHTTEXT),
                                 clrText};
    for (int i = 0; i < 2; ++i) {
      if (parts[i].IsRectEmpty()) continue;
      const int nSaved = pDC->SaveDC();
      pDC->IntersectClipRect(&parts[i]);
      pDC->SetTextColor(colours[i]);
      if (bProgressStyled) {
        CZELTheme theme(this, L"PROGRESS");
        theme.DrawText(pDC, kProgressChunk, 1, strText, nFormat, rect);
      } else {
        CRect rc = rect;
        pDC->DrawText(strText, &rc, nFormat);
      }
      pDC->RestoreDC(nSaved);
    }
  }
  pDC->SetTextColor(clrOld);
  pDC->SetBkMode(nOldMode);
  pDC->SelectObject(pOldFont);
}

void CZELStatusBarCtrl::DrawProgressBlock(CDC* pDC, CZELStatusBarPane* pPane, const CRect& rect) {
  if (pPane->m_bThemedProgress && CZELTheme::IsThemed()) {
    CZELTheme theme(this, L"PROGRESS");
    theme.DrawBackground(pDC, kProgressChunk, 1, rect, nullptr);
  } else if (!pPane->m_progressFill.IsNone()) {
    pPane->m_progressFill.Draw(pDC, rect);
  } else {
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_HIGHLIGHT));
  }
}

void CZELStatusBarCtrl::DrawGripper(CDC* pDC, int x, int y) {
  if (IsStyled()) {
    CZELTheme theme(this, L"STATUS");
    const CSize size = theme.GetPartSize(pDC, kStatusGripper, 0, nullptr);
    theme.DrawBackground(pDC, kStatusGripper, 0, CRect(x - size.cx, y - size.cy, x, y), nullptr);
    return;
  }
  const BOOL bCustom = !m_resizeColor.IsNone();
  const COLORREF clrLight = bCustom ? m_resizeColor.GetColor() : ::GetSysColor(COLOR_3DLIGHT);
  const COLORREF clrShadow = bCustom ? m_resizeColor.GetColor() : ::GetSysColor(COLOR_BTNSHADOW);
  const POINT dots[6] = {{x - 3, y - 9}, {x - 6, y - 6}, {x - 3, y - 6},
                         {x - 9, y - 3}, {x - 6, y - 3}, {x - 3, y - 3}};
  for (const POINT& pt : dots) pDC->Draw3dRect(pt.x, pt.y, 2, 2, clrLight, clrShadow);
}
