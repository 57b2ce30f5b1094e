// The one routine that renders a bar, used by the cache and the direct paths.
#include "mfc/win/Dc.h"
#include "mfc/win/GdiObjects.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"

namespace {

constexpr DWORD kDrawGripperStyle = 0x400000;  // CBRS_GRIPPER
constexpr int kMarkerColorIndex = COLOR_3DFACE;

void DrawInsertionMarker(CDC* pDC, const CRect& rc, BOOL bVertical) {
  HBRUSH hBrush = ::CreateSolidBrush(GetXtremeColor(kMarkerColorIndex));
  HGDIOBJ hOld = ::SelectObject(pDC->GetSafeHdc(), hBrush);
  const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
  const int w = rc.Width(), h = rc.Height();
  const int parts[5][4] = {
      {l, t, w, 1}, {l + 1, t + 1, w - 2, 1}, {l + 2, t + 2, 2, h - 4},
      {l, b - 1, w, 1}, {l + 1, b - 2, w - 2, 1}};
  const int partsVertical[5][4] = {
      {l, t, 1, h}, {l + 1, t + 1, 1, h - 2}, {l + 2, t + 2, w - 4, 2},
      {r - 1, t, 1, h}, {r - 2, t + 1, 1, h - 2}};
  const auto& use = bVertical ? partsVertical : parts;
  for (const auto& p : use) ::PatBlt(pDC->GetSafeHdc(), p[0], p[1], p[2], p[3], PATINVERT);
  ::SelectObject(pDC->GetSafeHdc(), hOld);
  ::DeleteObject(hBrush);
}

}  // namespace

CRect CXTPCommandBar::GetBorders() { return GetPaintManager()->GetBarBorders(this); }

void CXTPCommandBar::FillCommandBar(CDC* pDC) { GetPaintManager()->FillBarBackground(pDC, this); }

void CXTPCommandBar::DrawDropMarker(CDC* pDC) {
  if (pDC && pDC->GetSafeHdc() && !m_rcMarker.IsRectEmpty())
    DrawInsertionMarker(pDC, m_rcMarker, m_bVerticalMarker);
}

void CXTPCommandBar::DrawCommandBar(CDC* pDC, CRect rcClipBox) {
  if (!pDC || !pDC->GetSafeHdc()) return;
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CXTPCommandBars* pCommandBars = GetCommandBars();
  FillCommandBar(pDC);
  // The theme draws the gripper, the floating caption or a popup's icon
  // column here; it hands dialog bars to its dialog-bar gripper.
  if ((m_dwStyle & kDrawGripperStyle) || m_barPosition == xtpBarFloating ||
      m_barPosition == xtpBarPopup)
    pPaintManager->DrawFloatingCaption(pDC, this, TRUE);

  pDC->SetBkMode(TRANSPARENT);
  CFont* pFont = pPaintManager->GetCommandBarFont(this);
  HGDIOBJ hOldFont = pFont && pFont->GetSafeHandle()
                         ? ::SelectObject(pDC->GetSafeHdc(), pFont->GetSafeHandle())
                         : nullptr;
  const BOOL bCustomize = pCommandBars && pCommandBars->IsCustomizeMode();
  BOOL bFirst = TRUE;
  for (int i = 0; i < GetControlCount(); ++i) {
    CXTPControl* pControl = GetControl(i);
    if (pControl->GetParent() != this || !pControl->IsVisible()) continue;
    if (pControl->GetBeginGroup() && !bFirst) pPaintManager->DrawBarSeparator(pDC, this, pControl, TRUE);
    bFirst = FALSE;
    CRect rcControl = pControl->GetRect();
    CRect rcShared;
    if (rcShared.IntersectRect(rcClipBox, rcControl)) pControl->Draw(pDC);
    if (bCustomize && pCommandBars->GetDragControl() == pControl) {
      pDC->Draw3dRect(rcControl, RGB(0, 0, 0), RGB(0, 0, 0));
      rcControl.DeflateRect(1, 1);
      pDC->Draw3dRect(rcControl, RGB(0, 0, 0), RGB(0, 0, 0));
    }
  }
  if (bCustomize) DrawDropMarker(pDC);
  if (hOldFont) ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}
