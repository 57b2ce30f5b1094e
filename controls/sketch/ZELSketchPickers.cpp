/*
 * Sizes and paints the items of both lists. Each DrawItem first calls PaintBackground, which fills
 * the item and hands back the inset rectangle, the line colour and the middle height. It then
 * makes a GDI+ pen from the item index and passes it to DrawSample, which draws the line and, on
 * top of it, the focus rectangle.
 */
#include "controls/sketch/ZELSketchPickers.h"

#include <gdiplus.h>

#include "controls/sketch/ZELGdiPlusColor.h"

namespace {

constexpr UINT kItemHeight = 15;

// Fills the item's background; answers false when nothing more is drawn.
// r is the inset rectangle, colour the line and text colour, ym the middle.
bool PaintBackground(const DRAWITEMSTRUCT* p, RECT& r, COLORREF& colour, int& ym) {
  // Disabled is tested first, so an item both disabled and selected gets the button face.
  const int nBrush = (p->itemState & ODS_DISABLED)   ? COLOR_BTNFACE
                     : (p->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHT
                                                     : COLOR_WINDOW;
  ::FillRect(p->hDC, &p->rcItem, ::GetSysColorBrush(nBrush));
  // An empty list is painted with item number -1, which arrives as a large unsigned value. The
  // cast makes it negative, and the item keeps just its background.
  if (static_cast<int>(p->itemID) < 0) return false;
  r = p->rcItem;
  r.left += 2;
  r.right -= 2;
  colour = ::GetSysColor((p->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  // An item from 30 to 45 gives 30 + 15 / 2 = 37.
  ym = r.top + (r.bottom - r.top) / 2;
  return true;
}

void DrawSample(const DRAWITEMSTRUCT* p, Gdiplus::Pen& pen, int x0, int x1, int ym) {
  Gdiplus::Graphics graphics(p->hDC);
  graphics.DrawLine(&pen, x0, ym, x1, ym);
  if (p->itemState & ODS_FOCUS) {
    // GDI may draw on this device context only between GetHDC and ReleaseHDC while the Graphics
    // object is attached to it.
    HDC hdc = graphics.GetHDC();
    ::DrawFocusRect(hdc, &p->rcItem);
    graphics.ReleaseHDC(hdc);
  }
}

}  // namespace

void CZELSketchStyleComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
  lpMeasureItemStruct->itemHeight = kItemHeight;
}

void CZELSketchWidthComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
  lpMeasureItemStruct->itemHeight = kItemHeight;
}

void CZELSketchStyleComboBox::DrawItem(LPDRAWITEMSTRUCT p) {
  RECT r;
  COLORREF colour;
  int ym;
  if (!PaintBackground(p, r, colour, ym)) return;
  Gdiplus::Pen pen(Opaque(colour), 2.0f);
  // GDI+ counts dash lengths in pen widths: 3 on this 2-pixel pen is 6 pixels.
  static const Gdiplus::REAL kDash33[] = {3.0f, 3.0f};
  static const Gdiplus::REAL kDot13[] = {1.0f, 3.0f};
  switch (static_cast<int>(p->itemID)) {
    case 1:
      pen.SetDashStyle(Gdiplus::DashStyleDash);
      break;
    case 2:
      pen.SetDashPattern(kDash33, 2);
      break;
    case 3:
      pen.SetDashStyle(Gdiplus::DashStyleDot);
      break;
    case 4:
      pen.SetDashPattern(kDot13, 2);
      break;
    default:
      break;
  }
  DrawSample(p, pen, r.left, r.right, ym);
}

void CZELSketchWidthComboBox::DrawItem(LPDRAWITEMSTRUCT p) {
  RECT r;
  COLORREF colour;
  int ym;
  if (!PaintBackground(p, r, colour, ym)) return;
  const int k = static_cast<int>(p->itemID);
  if (const auto* pszText = reinterpret_cast<LPCWSTR>(p->itemData)) {
    const int nOldMode = ::SetBkMode(p->hDC, TRANSPARENT);
    const COLORREF clrOld = ::SetTextColor(p->hDC, colour);
    ::DrawTextW(p->hDC, pszText, -1, &r, DT_SINGLELINE | DT_VCENTER);
    ::SetTextColor(p->hDC, clrOld);
    ::SetBkMode(p->hDC, nOldMode);
  }
  Gdiplus::Pen pen(Opaque(colour), static_cast<Gdiplus::REAL>(k));
  // The start leaves room for the text. For an item from 0 to 100, r runs from 2 to 98, so item 0
  // draws from 40 to 97 and item 3 from 24 to 98.
  DrawSample(p, pen, k == 0 ? r.left + 38 : r.left + 22, k < 2 ? r.right - 1 : r.right, ym);
}
