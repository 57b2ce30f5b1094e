// The drawing routines the Office 2007 theme's parts share.
#include <algorithm>
#include <cmath>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPTextDC.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"

namespace {

constexpr int kEventShapeCorner = 7;
constexpr int kClockGlyphSize = 15;

// Halfway between the two gradient colours; it stands in for the gradient when printing.
COLORREF BlendOfGradient(const CXTPPaintManagerColorGradient& grc) {
  return CXTPDrawHelpers::BlendColors(grc.clrLight_.GetColor(), grc.clrDark_.GetColor(), 0.5);
}

// The font is selected only within this call, so measuring does not disturb the font the caller is
// drawing with.
CSize MeasureInSet(CDC* pDC, const CString& strText,
                   CXTPCalendarTheme::CThemeFontColorSetValue* pSet) {
  CXTPFontDC fnt(pDC, pSet ? pSet->GetFont() : nullptr);
  return pDC->GetTextExtent(strText);
}

COLORREF ColorOfSet(CXTPCalendarTheme::CThemeFontColorSetValue* pSet) {
  return pSet ? pSet->GetColor() : COLORREF(-1);
}

CFont* FontOfSet(CXTPCalendarTheme::CThemeFontColorSetValue* pSet) {
  return pSet ? pSet->GetFont() : nullptr;
}

}  // namespace

void CXTPCalendarThemeOffice2007::DrawEventShape(CDC* pDC, const CRect& rc, COLORREF clrBorder,
                                                 BOOL bDoubleBorder,
                                                 CXTPPaintManagerColorGradient* pBackground) {
  if (m_bFlatStyle)
    DrawFlatEventShape(pDC, rc, clrBorder, bDoubleBorder, pBackground);
  else
    DrawRoundedEventShape(pDC, rc, clrBorder, bDoubleBorder, pBackground, nullptr);
}

// A given brush takes precedence over the gradient, and with neither nothing is drawn, not even
// the border. On the screen the gradient is clipped to the rounded shape and then outlined; on
// paper the outline call itself fills the shape with one blended colour.
void CXTPCalendarThemeOffice2007::DrawRoundedEventShape(CDC* pDC, const CRect& rc,
                                                        COLORREF clrBorder, BOOL bDoubleBorder,
                                                        CXTPPaintManagerColorGradient* pBackground,
                                                        CBrush* pBrush) {
  if (!pDC || (!pBackground && !pBrush)) return;
  // RoundRect also fills with the current brush. The null brush keeps it from painting over the
  // gradient, and the saved one is selected again at the end, before brBlend is destroyed.
  CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
  CBrush brBlend;
  if (pBrush) {
    pDC->SelectObject(pBrush);
  } else if (!pDC->IsPrinting()) {
    CRgn rgn;
    // A clip region is in device coordinates while the drawing uses logical ones, so the viewport
    // origin is added: with an origin of 10, a left edge of 100 becomes 110.
    const CPoint ptOrg = pDC->GetViewportOrg();
    rgn.CreateRoundRectRgn(rc.left + ptOrg.x, rc.top + ptOrg.y, rc.right + ptOrg.x,
                           rc.bottom + 1 + ptOrg.y, kEventShapeCorner, kEventShapeCorner);
    pDC->SelectClipRgn(&rgn);
    const CRect rcFill(rc.left, rc.top + 1, rc.right, rc.bottom - 1);
    XTPDrawHelpers()->FillGradient(pDC, &rcFill, *pBackground, FALSE);
    pDC->SelectClipRgn(nullptr);
  } else {
    brBlend.CreateSolidBrush(BlendOfGradient(*pBackground));
    pDC->SelectObject(&brBlend);
  }

  // A colour of -1 means no border. RoundRect still runs, as it has to fill the shape when a brush
  // is selected.
  if (clrBorder == COLORREF(-1)) {
    CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
    pDC->RoundRect(&rc, CPoint(kEventShapeCorner, kEventShapeCorner));
    pDC->SelectObject(pOldPen);
  } else {
    CXTPPenDC pen(pDC->GetSafeHdc(), clrBorder);
    pDC->RoundRect(&rc, CPoint(kEventShapeCorner, kEventShapeCorner));
    if (bDoubleBorder) {
      const CRect rcInner(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1);
      pDC->RoundRect(&rcInner, CPoint(kEventShapeCorner, kEventShapeCorner));
      // The inner corners, which the second outline leaves open.
      const POINT pts[] = {{rc.left + 3, rc.top + 1},     {rc.left + 1, rc.top + 3},
                           {rc.right - 4, rc.top + 1},    {rc.right - 2, rc.top + 3},
                           {rc.right - 4, rc.bottom - 2}, {rc.right - 2, rc.bottom - 4},
                           {rc.left + 3, rc.bottom - 2},  {rc.left + 1, rc.bottom - 4}};
      for (const POINT& pt : pts) pDC->SetPixel(pt, clrBorder);
    }
  }
  pDC->SelectObject(pOldBrush);
}

// The square counterpart of the rounded shape. A missing gradient leaves the inside unpainted but
// still allows the border, and a colour of -1 leaves the border out.
void CXTPCalendarThemeOffice2007::DrawFlatEventShape(CDC* pDC, const CRect& rc, COLORREF clrBorder,
                                                     BOOL bDoubleBorder,
                                                     CXTPPaintManagerColorGradient* pBackground) {
  if (!pDC) return;
  if (pBackground) XTPDrawHelpers()->FillGradient(pDC, &rc, *pBackground, FALSE);
  if (clrBorder == COLORREF(-1)) return;
  pDC->Draw3dRect(&rc, clrBorder, clrBorder);
  if (bDoubleBorder) {
    CRect rcInner = rc;
    rcInner.DeflateRect(1, 1);
    pDC->Draw3dRect(&rcInner, clrBorder, clrBorder);
  }
}

void CXTPCalendarThemeOffice2007::DrawFlatEventShapeBrush(CDC* pDC, const CRect& rc,
                                                          COLORREF clrBorder, BOOL bDoubleBorder,
                                                          CBrush* pBrush) {
  if (!pDC) return;
  if (pBrush) pDC->FillRect(&rc, pBrush);
  if (clrBorder == COLORREF(-1)) return;
  pDC->Draw3dRect(&rc, clrBorder, clrBorder);
  if (bDoubleBorder) {
    CRect rcInner = rc;
    rcInner.DeflateRect(1, 1);
    pDC->Draw3dRect(&rcInner, clrBorder, clrBorder);
  }
}

// The lines are laid side by side inwards from each edge. With a width of 2 on a rectangle from 0
// to 50, the left lines fall on 0 and 1 and the right ones on 49 and 48, because the right and
// bottom edges lie just outside a rectangle.
void CXTPCalendarThemeOffice2007::DrawBorderLines(CDC* pDC, const CRect& rc, COLORREF clr,
                                                  int nWidth, BOOL bLeft, BOOL bTop, BOOL bRight,
                                                  BOOL bBottom) {
  if (!pDC) return;
  CXTPPenDC pen(pDC->GetSafeHdc(), clr);
  // A scaled printing DC draws the far lines on the edge itself.
  const int d = pDC->IsPrinting() && pDC->GetMapMode() != MM_TEXT ? 0 : 1;
  for (int i = 0; i < nWidth; ++i) {
    if (bLeft) {
      pDC->MoveTo(rc.left + i, rc.top);
      pDC->LineTo(rc.left + i, rc.bottom);
    }
    if (bRight) {
      pDC->MoveTo(rc.right - i - d, rc.top);
      pDC->LineTo(rc.right - i - d, rc.bottom);
    }
    if (bTop) {
      pDC->MoveTo(rc.left, rc.top + i);
      pDC->LineTo(rc.right, rc.top + i);
    }
    if (bBottom) {
      pDC->MoveTo(rc.left, rc.bottom - i - d);
      pDC->LineTo(rc.right, rc.bottom - i - d);
    }
  }
}

// The borders are drawn over the fill, and also when there is no gradient. Leaving out a side lets
// the piece join a neighbour without a line between them.
void CXTPCalendarThemeOffice2007::FillGradientWithBorders(
    CDC* pDC, const CRect& rc, COLORREF clrBorder, BOOL bThick,
    CXTPPaintManagerColorGradient* pBackground, BOOL bLeft, BOOL bTop, BOOL bRight, BOOL bBottom) {
  if (!pDC) return;
  if (pBackground) {
    if (pDC->IsPrinting())
      pDC->FillSolidRect(&rc, BlendOfGradient(*pBackground));
    else
      XTPDrawHelpers()->FillGradient(pDC, &rc, *pBackground, FALSE);
  }
  DrawBorderLines(pDC, rc, clrBorder, bThick ? 2 : 1, bLeft, bTop, bRight, bBottom);
}

// The result is the size both texts need, whatever room rc offers. DT_CALCRECT in either format
// turns the call into a pure measurement. The first format applies to both texts, unless the
// second asks for centring and the texts fit.
CSize CXTPCalendarThemeOffice2007::DrawTwoTexts(CDC* pDC, LPCTSTR pcszText1, LPCTSTR pcszText2,
                                                CThemeFontColorSetValue* pSet1,
                                                CThemeFontColorSetValue* pSet2, const CRect& rc,
                                                UINT uFormat1, UINT uFormat2) {
  if (!pDC) return CSize(0, 0);
  CString strText1 = pcszText1 ? pcszText1 : L"";
  CString strText2 = pcszText2 ? pcszText2 : L"";
  strText1.Replace(L'\n', L' ');
  strText2.Replace(L'\n', L' ');

  CXTPFontDC fnt(pDC, nullptr);
  const CSize sz2 = MeasureInSet(pDC, strText2, pSet2);
  const CSize sz1 = MeasureInSet(pDC, strText1, pSet1);
  // The gap is half an average character of the first text plus one: 10 characters over 60 pixels
  // give 4. With a second text of 50, the total is 116. Testing for an empty text also avoids a
  // division by zero.
  const int nGap = strText1.IsEmpty() ? 0 : (sz1.cx / strText1.GetLength()) / 2 + 1;
  const int nTotal = sz1.cx + 2 + sz2.cx + nGap;
  const CSize szResult(nTotal, std::max(sz1.cy, sz2.cy));
  if ((uFormat1 | uFormat2) & DT_CALCRECT) return szResult;

  CRect rcArea(rc.left, rc.top, std::min(rc.left + nTotal, rc.right), rc.bottom);
  UINT uFormat = uFormat1;
  // Centring moves the common area and then drops DT_CENTER, since each text would otherwise be
  // centred on its own and overlap the other. A total of 116 in a width of 200 shifts the area by
  // 42.
  if (nTotal < rc.Width() && (uFormat2 & DT_CENTER)) {
    rcArea.OffsetRect((rc.Width() - nTotal) / 2, 0);
    uFormat = uFormat2 & ~DT_CENTER;
  }
  uFormat |= DT_SINGLELINE | DT_NOPREFIX;

  // The scope puts the caller's font and text colour back.
  auto select = [&](CThemeFontColorSetValue* pSet) {
    fnt.SetFont(FontOfSet(pSet), ColorOfSet(pSet));
  };
  // For right alignment the second text is placed first, against the right edge, and the first one
  // ends before it. Otherwise the first starts at the left and the second follows. The limits keep
  // both rectangles from turning inside out when room is short.
  if (uFormat & DT_RIGHT) {
    select(pSet2);
    CRect rc2 = rcArea;
    pDC->DrawText(strText2, &rc2, uFormat);
    select(pSet1);
    CRect rc1 = rcArea;
    rc1.right = std::max(rcArea.right - sz2.cx - nGap, rcArea.left);
    pDC->DrawText(strText1, &rc1, uFormat);
  } else {
    select(pSet1);
    CRect rc1 = rcArea;
    pDC->DrawText(strText1, &rc1, uFormat);
    select(pSet2);
    CRect rc2 = rcArea;
    rc2.left = std::min(rcArea.left + sz1.cx + nGap, rcArea.right);
    pDC->DrawText(strText2, &rc2, uFormat);
  }
  return szResult;
}

// The parts are stacked, each starting where the one before ended. The result is the full width
// and the summed heights, with both gaps counted even when a part is empty; the single-line case
// returns what DrawTwoTexts measured.
CSize CXTPCalendarThemeOffice2007::DrawEventTextParts(
    CDC* pDC, LPCTSTR pcszSubject, LPCTSTR pcszLocation, LPCTSTR pcszBody,
    CThemeFontColorSetValue* pSet1, CThemeFontColorSetValue* pSet2, CThemeFontColorSetValue* pSet3,
    const CRect& rc, LPCTSTR pcszSeparator, UINT uFormat) {
  if (!pDC) return CSize(0, 0);
  const CString strSubject = pcszSubject ? pcszSubject : L"";
  const CString strLocation = pcszLocation ? pcszLocation : L"";
  const CString strBody = pcszBody ? pcszBody : L"";

  CXTPFontDC fnt(pDC, nullptr);
  const CSize szLocation = MeasureInSet(pDC, strLocation, pSet2);
  const CSize szSubject = MeasureInSet(pDC, strSubject, pSet1);

  // If subject and location cannot stand one above the other, they share a line with the separator
  // between them and the body is dropped. Two texts of 13 need 27, so a height of 26 already takes
  // this path.
  if (szSubject.cy + 1 + szLocation.cy > rc.Height()) {
    CString strText = strSubject;
    if (!strLocation.IsEmpty()) strText += pcszSeparator ? pcszSeparator : L"";
    return DrawTwoTexts(pDC, strText, strLocation, pSet1, pSet2, rc, DT_VCENTER, DT_VCENTER);
  }

  // DT_EDITCONTROL keeps DrawText from showing a last line that would be cut off at the bottom.
  const UINT uLines = uFormat | DT_EDITCONTROL | DT_NOPREFIX;
  const int nGap = szLocation.cy / 4;
  auto select = [&](CThemeFontColorSetValue* pSet) {
    fnt.SetFont(FontOfSet(pSet), ColorOfSet(pSet));
  };

  select(pSet1);
  CRect rcSubject = rc;
  // DrawText returns the height it used, which places the next part. A subject of 26 and a gap of
  // 3 put the location at 29; if that is 13 high, the body starts at 45.
  const int h1 = pDC->DrawText(strSubject, &rcSubject, uLines);

  CRect rcLocation = rc;
  rcLocation.top = std::min(rc.top + h1 + nGap, rc.bottom);
  int h2 = 0;
  if (!strLocation.IsEmpty()) {
    select(pSet2);
    h2 = pDC->DrawText(strLocation, &rcLocation, uLines);
  }

  int h3 = 0;
  if (!strBody.IsEmpty()) {
    select(pSet3);
    CRect rcBody = rc;
    rcBody.top = std::min(rcLocation.top + h2 + nGap, rc.bottom);
    // The body is drawn only when more than one location line of height is left for it.
    if (szLocation.cy < rcBody.Height()) h3 = pDC->DrawText(strBody, &rcBody, uLines);
  }
  return CSize(rc.Width(), h1 + h2 + h3 + 2 * nGap);
}

// The width used is returned, or 0 when the area is too small and nothing is drawn, so a caller
// can tell whether to leave room for the clock.
int CXTPCalendarThemeOffice2007::DrawClockGlyph(CDC* pDC, COleDateTime dtTime, CRect rc) {
  if (!pDC || rc.Width() < kClockGlyphSize || rc.Height() < kClockGlyphSize) return 0;
  const CRect rcFace(CPoint(rc.left + 1, rc.top + 1 + (rc.Height() - kClockGlyphSize) / 2),
                     CSize(kClockGlyphSize, kClockGlyphSize));
  const CPoint ptCentre(rcFace.left + kClockGlyphSize / 2, rcFace.top + kClockGlyphSize / 2);

  int nHour = dtTime.GetHour();
  // Minutes are reduced to steps of five, from 0 to 11, which serve directly as positions in the
  // dial table: 40 minutes give 8.
  const int nMinute = dtTime.GetMinute() / 5;
  const COLORREF clrLight = RGB(224, 224, 224);
  const COLORREF clrFace = nHour < 12 ? clrLight : RGB(0, 0, 0);
  const COLORREF clrMarks = nHour < 12 ? RGB(0, 0, 0) : clrLight;
  // The afternoon hours 13 to 23 become 1 to 11, while 0 and 12 stay as they are. Both point
  // straight up, which is why the tables have 13 entries with the first and last alike. The light
  // or dark face tells morning from afternoon.
  if (nHour > 12) nHour -= 12;

  CBrush brFace;
  brFace.CreateSolidBrush(clrFace);
  CBrush* pOldBrush = pDC->SelectObject(&brFace);
  pDC->Ellipse(&rcFace);
  pDC->SelectObject(pOldBrush);
  CXTPPenDC pen(pDC->GetSafeHdc(), clrMarks);

  static const POINT kDial[13] = {{0, -6}, {3, -5}, {5, -3}, {6, 0},   {5, 3},   {3, 5}, {0, 6},
                                  {-3, 5}, {-5, 3}, {-6, 0}, {-5, -3}, {-3, -5}, {0, -6}};
  // These ends lie between two hours and serve the hour hand from half past on.
  static const POINT kHalf[13] = {{1, -5}, {3, -3}, {4, -1},  {5, 1},   {3, 3},   {1, 5}, {-1, 5},
                                  {-3, 3}, {-5, 1}, {-5, -1}, {-3, -3}, {-1, -5}, {1, -5}};
  // One step towards the centre on each axis, so (3, -5) becomes (2, -4). This makes the hour hand
  // shorter than the minute hand.
  auto toward = [](int v) { return v > 0 ? v - 1 : v < 0 ? v + 1 : 0; };
  // At 15:40 the hour is 3 and the minute step 8: the hour hand goes to (5, 1), just past three,
  // and the minute hand to (-5, 3), on a dark face with light marks.
  for (int i = 0; i <= 12; ++i) {
    pDC->SetPixel(ptCentre.x + kDial[i].x, ptCentre.y + kDial[i].y, clrMarks);
    if (i == nHour) {
      const POINT ptEnd =
          dtTime.GetMinute() / 5 >= 6 ? kHalf[i] : POINT{toward(kDial[i].x), toward(kDial[i].y)};
      pDC->MoveTo(ptCentre);
      pDC->LineTo(ptCentre.x + ptEnd.x, ptCentre.y + ptEnd.y);
    }
    if (i == nMinute) {
      pDC->MoveTo(ptCentre);
      pDC->LineTo(ptCentre.x + kDial[i].x, ptCentre.y + kDial[i].y);
    }
  }
  return kClockGlyphSize;
}

// Each channel changes by its own power times the factor, so a negative factor darkens and a
// positive one lightens. With a power of 0.5 and a factor of -2, a channel of 100 loses 20 and
// becomes 80. The result is held between 0 and 255, as an overflow would spill into the
// neighbouring channel.
COLORREF CXTPCalendarThemeOffice2007::DarkenColorByRoot(COLORREF clr, double dFactor,
                                                        double dPower) {
  auto channel = [&](int c) {
    const int v = c + static_cast<int>(std::pow(static_cast<double>(c), dPower) * dFactor);
    return std::clamp(v, 0, 255);
  };
  return RGB(channel(GetRValue(clr)), channel(GetGValue(clr)), channel(GetBValue(clr)));
}

void CXTPCalendarThemeOffice2007::FillHatch(CDC* pDC, const CRect& rc, COLORREF clrBack,
                                            COLORREF clrHatch) {
  if (!pDC) return;
  // A hatch brush paints only its lines in its own colour; the space between them takes the DC's
  // background colour, which is therefore set before the fill.
  CXTPTextDC dcBack(pDC, COLORREF(-1), clrBack);
  CBrush brHatch;
  if (brHatch.CreateHatchBrush(HS_BDIAGONAL, clrHatch)) pDC->FillRect(rc, &brHatch);
}
