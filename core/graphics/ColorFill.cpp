/*
 * Turns a fill text such as "Vertical(Gradient(White, Black), Border(Blue))" into colour bands,
 * four edge colours, a margin and a corner radius, and paints them into a DC. Parse clears the old
 * state, then adds bands itself or passes each argument of Vertical or Horizontal to
 * ReadFunctionArgument; "Auto" goes through Reparse to the default text. Draw lays the bands first
 * and the border over them. The object owns its bands, and the None flag can hide them without
 * deleting them. m_strText holds the text form that Serialize stores.
 */
#include "core/graphics/ColorFill.h"

#include <cwchar>
#include <vector>

#include "core/graphics/ColorUtils.h"
#include "core/graphics/ZELDraw.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELFunctionParser.h"

IMPLEMENT_DYNAMIC(CColorFill, CObject)

namespace {

// Edges that are None or transparent are neither drawn nor cut from the rectangle that DrawBorder
// returns.
bool IsPaintable(const CColorString& clr) { return !clr.IsNone() && !clr.IsTransparent(); }

// Scales the 0 to 255 lightness to whole percent, rounding down: 128 gives 50.
int LightnessPercent(COLORREF clr) {
  BYTE h, s, l;
  RGBToHSL(clr, h, s, l);
  return static_cast<int>(l * 100.0 / 255.0);
}

// A region in logical coordinates of the DC selected as device coordinates,
// so an offset viewport (painting into a part of a buffer) still clips right.
void ToDevice(CDC* pDC, POINT* points, int count) { ::LPtoDP(pDC->m_hDC, points, count); }

}  // namespace

// The flags start without kNone, so SetNone(TRUE) sees a change and writes the text. A null
// default makes the fill None whatever bNone says.
CColorFill::CColorFill(LPCWSTR lpszDefault, BOOL bNone) : m_nFlags(kNoneAllowed) {
  if (lpszDefault) {
    // "Auto" means "use the default", so it cannot be the default itself; m_strDefault then stays
    // empty.
    if (CString(lpszDefault).CompareNoCase(L"Auto") != 0) {
      m_strDefault = lpszDefault;
      Reparse();
    }
    SetNone(bNone);
  } else {
    SetNone(TRUE);
  }
}

// The flags must be set before the assignment, which reads kNoneAllowed from this object.
CColorFill::CColorFill(const CColorFill& other) : CObject(), m_nFlags(kNoneAllowed) { *this = other; }

CColorFill::~CColorFill() { RemoveAll(); }

CColorFill& CColorFill::operator=(const CColorFill& other) {
  // Needed because RemoveAll below would delete the very bands about to be copied.
  if (this == &other) return *this;
  RemoveAll();
  if (other.IsNone()) {
    m_strDefault = other.m_strDefault;
    // This object's own kNoneAllowed decides how a None source arrives: as None, or as an "Auto"
    // without bands.
    if (m_nFlags & kNoneAllowed) {
      m_nFlags |= kNone;
      m_strText = L"None";
    } else {
      m_nFlags &= static_cast<BYTE>(~kNone);
      m_strText = L"Auto";
    }
    return *this;
  }
  // Only the direction comes from the source; kNoneAllowed belongs to the target and survives.
  // This path leaves m_strDefault alone too.
  m_nFlags = static_cast<BYTE>((m_nFlags & ~(kNone | kHorizontal)) | (other.m_nFlags & kHorizontal));
  for (int i = 0; i < other.GetBandCount(); ++i) {
    const CColorGradient* band = other.m_arrGradients[i];
    // Each band is copied into a new object, since both fills delete their own.
    AddBand(band->clrStart, band->clrEnd, band->nSize, band->bPercent);
  }
  m_clrLeft = other.m_clrLeft;
  m_clrTop = other.m_clrTop;
  m_clrRight = other.m_clrRight;
  m_clrBottom = other.m_clrBottom;
  m_nRadius = other.m_nRadius;
  m_rcMargin = other.m_rcMargin;
  m_strText = other.m_strText;
  return *this;
}

void CColorFill::AddBand(const CColorString& clrStart, const CColorString& clrEnd, int nSize, BOOL bPercent) {
  auto* band = new CColorGradient{bPercent, clrStart, clrEnd, nSize};
  try {
    // Growing the array can throw; until Add succeeds nothing else owns the band, so it is deleted
    // before the exception moves on.
    m_arrGradients.Add(band);
  } catch (...) {
    delete band;
    throw;
  }
}

// The array holds bare pointers, so the bands are deleted before it is emptied. Flags and texts
// are left to the caller.
void CColorFill::RemoveAll() {
  for (int i = 0; i < GetBandCount(); ++i) delete m_arrGradients[i];
  m_arrGradients.RemoveAll();
  const CColorString none;
  m_clrLeft = none;
  m_clrTop = none;
  m_clrRight = none;
  m_clrBottom = none;
  m_nRadius = 0;
  m_rcMargin = RECT{0, 0, 0, 0};
}

void CColorFill::ParseText(LPCWSTR lpszText) {
  CZELFunctionParser parser(lpszText ? lpszText : L"");
  Parse(parser);
}

// Setting None keeps the bands; IsEmpty hides them from the paint methods. Clearing it does not
// bring back the earlier text but rebuilds the fill from m_strDefault.
void CColorFill::SetNone(BOOL bNone) {
  if (bNone) {
    if (!IsNone()) {
      m_nFlags |= kNone;
      m_strText = L"None";
    }
  } else if (IsNone()) {
    Reparse();
  }
}

void CColorFill::Reparse() {
  CZELFunctionParser parser(m_strDefault);
  // An empty default, or one that is "Auto" written another way ("auto ",
  // "Auto()"), has nothing to paint; parsing it would come back here.
  if (m_strDefault.IsEmpty() || parser.m_strName.CompareNoCase(L"Auto") == 0) {
    RemoveAll();
    m_nFlags &= static_cast<BYTE>(~(kNone | kHorizontal));
  } else {
    Parse(parser);
  }
  // Parse has just stored the default's own text. "Auto" replaces it, so a saved fill keeps
  // following the default instead of freezing today's colours.
  m_strText = L"Auto";
}

void CColorFill::Parse(CZELFunctionParser& parser) {
  RemoveAll();
  // Cleared before the cases below: SetNone(TRUE) does nothing while kNone is still set, and would
  // leave the old text in place.
  m_nFlags &= static_cast<BYTE>(~(kNone | kHorizontal));

  const CString& name = parser.m_strName;
  const int nArgs = parser.GetCount();
  if (name.CompareNoCase(L"Auto") == 0) {
    Reparse();
    return;
  }
  if (name.CompareNoCase(L"None") == 0) {
    SetNone(TRUE);
    return;
  }
  // A bare name is a colour: "Red" becomes one band from Red to Red, which PaintBand fills solid.
  // Size -1 means an automatic share, here the whole extent.
  if (nArgs == 0) {
    CColorString clr(0, FALSE, FALSE);
    clr.Parse(name);
    AddBand(clr, clr, -1, FALSE);
    m_strText = clr.GetText();
    return;
  }

  const bool bVertical = name.CompareNoCase(L"Vertical") == 0;
  const bool bHorizontal = name.CompareNoCase(L"Horizontal") == 0;
  if (bVertical || bHorizontal) {
    if (bHorizontal) m_nFlags |= kHorizontal;
    for (int i = 0; i < nArgs; ++i) ReadFunctionArgument(parser.GetArg(i));
    // The source text is kept as written, so parsing it again rebuilds bands, border, margin and
    // radius.
    m_strText = parser.m_strText;
  } else if (name.CompareNoCase(L"Gradient") == 0 && nArgs >= 2) {
    // A gradient without a direction runs vertically, as kHorizontal was cleared above. Arguments
    // after the second are ignored, since a single band takes the whole extent.
    AddBand(CColorString(parser.GetArg(0)), CColorString(parser.GetArg(1)), -1, FALSE);
    m_strText = parser.m_strText;
  } else {
    // Any other function form is handed over whole, because a colour text may have arguments of
    // its own.
    const CColorString clr(parser.m_strText);
    AddBand(clr, clr, -1, FALSE);
    m_strText = clr.GetText();
  }
}

// Handles one argument of Vertical or Horizontal. Bands add up in order, while a later Border,
// Margin or Rounded replaces an earlier one. A Border with three arguments, or a Margin with two
// or three, changes nothing.
void CColorFill::ReadFunctionArgument(const CString& strArg) {
  CZELFunctionParser arg(strArg);
  const CString& name = arg.m_strName;
  const int m = arg.GetCount();
  if (name.CompareNoCase(L"Gradient") == 0 && m >= 2) {
    int nSize = -1;
    BOOL bPercent = FALSE;
    const CString size = arg.GetArg(2);
    // An empty size ("Gradient(Red, Blue, )") is no size: an equal share.
    if (m >= 3 && !size.IsEmpty()) {
      nSize = ArgToInt(size);
      // The last character picks the unit: "30%" is a share of the extent, "30" a fixed length.
      // The emptiness test above keeps the index valid.
      bPercent = size[size.GetLength() - 1] == L'%';
    }
    AddBand(CColorString(arg.GetArg(0)), CColorString(arg.GetArg(1)), nSize, bPercent);
  } else if (name.CompareNoCase(L"Border") == 0 && m >= 1) {
    if (m == 1) {
      const CColorString clr(arg.GetArg(0));
      m_clrLeft = m_clrTop = m_clrRight = m_clrBottom = clr;
    } else if (m == 2) {
      const CColorString first(arg.GetArg(0)), second(arg.GetArg(1));
      // With two colours the first goes to left and top, the second to right and bottom.
      m_clrLeft = m_clrTop = first;
      m_clrRight = m_clrBottom = second;
    } else if (m >= 4) {
      m_clrLeft = CColorString(arg.GetArg(0));
      m_clrTop = CColorString(arg.GetArg(1));
      m_clrRight = CColorString(arg.GetArg(2));
      m_clrBottom = CColorString(arg.GetArg(3));
    }
  } else if (name.CompareNoCase(L"Margin") == 0 && m >= 1) {
    if (m == 1) {
      const int n = ArgToInt(arg.GetArg(0));
      m_rcMargin = RECT{n, n, n, n};
    } else if (m >= 4) {
      m_rcMargin = RECT{ArgToInt(arg.GetArg(0)), ArgToInt(arg.GetArg(1)), ArgToInt(arg.GetArg(2)),
                        ArgToInt(arg.GetArg(3))};
    }
  } else if (name.CompareNoCase(L"Rounded") == 0 && m >= 1) {
    const int r = ArgToInt(arg.GetArg(0));
    // A negative radius becomes 0, which selects the square-cornered painting.
    m_nRadius = static_cast<BYTE>(r > 0 ? r : 0);
  } else {
    // Anything else is a solid band with an automatic share, so "Vertical(Red, Blue)" paints two
    // halves.
    const CColorString clr(strArg);
    AddBand(clr, clr, -1, FALSE);
  }
}

void CColorFill::Draw(CDC* pDC, RECT rect) {
  if (!pDC || IsEmpty()) return;
  // The background goes first; in the other order the bands would cover the edge lines.
  FillBackground(pDC, rect);
  DrawBorder(pDC, TRUE, TRUE, TRUE, TRUE, rect);
}

// Works in two passes: the first gives each band its length along the fill direction, the second
// paints them one after another inside the margin.
void CColorFill::FillBackground(CDC* pDC, RECT rect) {
  if (!pDC || IsEmpty()) return;
  RECT r{rect.left + m_rcMargin.left, rect.top + m_rcMargin.top, rect.right - m_rcMargin.right,
         rect.bottom - m_rcMargin.bottom};
  const bool bHorz = IsHorizontal();
  const int extent = bHorz ? r.right - r.left : r.bottom - r.top;
  if (extent <= 0) return;

  // Sizing pass.
  const int count = GetBandCount();
  std::vector<int> extents(count, 0);
  int rest = extent, automatic = 0;
  for (int i = 0; i < count; ++i) {
    const CColorGradient* band = m_arrGradients[i];
    if (band->nSize > 0) {
      // Percentages refer to the whole extent, not to what earlier bands left, and are rounded
      // down: 30% of 101 is 30.
      extents[i] = band->bPercent ? static_cast<int>(band->nSize / 100.0f * extent) : band->nSize;
      rest -= extents[i];
    } else {
      // -1 marks a band for the sharing loop. A percentage that rounds down to 0 is not marked and
      // stays empty.
      extents[i] = -1;
      ++automatic;
    }
  }
  if (automatic > 0) {
    // Sized bands larger than the fill leave nothing to share.
    const int share = rest > 0 ? rest / automatic : 0;
    // The remainder goes out one unit at a time to the first automatic bands, so no gap is left:
    // 71 over two bands gives 36 and 35.
    int extra = rest > 0 ? rest % automatic : 0;
    for (int i = 0; i < count; ++i) {
      if (extents[i] >= 0) continue;
      extents[i] = share + (extra > 0 ? 1 : 0);
      if (extra > 0) --extra;
    }
  }

  // Saved so that the rounded clip region set below does not outlast this call.
  const int saved = pDC->SaveDC();
  if (m_nRadius != 0) {
    // Round-rect regions leave out their right and bottom edge, hence the extra 1. The corner
    // ellipse is given by its full width and height, so the radius is doubled.
    POINT corners[2] = {{r.left, r.top}, {r.right + 1, r.bottom + 1}};
    ToDevice(pDC, corners, 2);
    CRgn rgn;
    if (rgn.CreateRoundRectRgn(corners[0].x, corners[0].y, corners[1].x, corners[1].y, 2 * m_nRadius,
                               2 * m_nRadius))
      pDC->SelectClipRgn(&rgn, RGN_AND);
  }

  int pos = bHorz ? r.left : r.top;
  int remaining = extent;
  int percentSum = 0;
  for (int i = 0; i < count && remaining > 0; ++i) {
    const CColorGradient* band = m_arrGradients[i];
    // Never past the fill's rectangle.
    int ext = extents[i] < remaining ? extents[i] : remaining;
    if (band->bPercent) percentSum += band->nSize;
    // Once the percentages reach exactly 100, the band takes whatever rounding left over: two
    // bands of 50% on 101 get 50 and 51. Nothing then remains for bands after it, and the loop
    // ends.
    if (percentSum == 100 && remaining - ext > 0) ext = remaining;
    const RECT rcBand = bHorz ? RECT{pos, r.top, pos + ext, r.bottom} : RECT{r.left, pos, r.right, pos + ext};
    pos += ext;
    remaining -= ext;
    PaintBand(pDC, *band, rcBand);
  }
  pDC->RestoreDC(saved);
}

void CColorFill::PaintBand(CDC* pDC, const CColorGradient& band, const RECT& rcBand) {
  const CColorString& from = band.clrStart;
  const CColorString& to = band.clrEnd;
  // Such a band paints nothing but has already used its length, so it leaves a gap through which
  // the old content shows.
  if (from.IsNone() || to.IsNone() || (from.IsTransparent() && to.IsTransparent())) return;
  const BOOL bHorz = IsHorizontal();
  if (from == to) {
    pDC->FillSolidRect(&rcBand, from.GetColor());
  } else if (from.IsTransparent()) {
    CZELDraw::FadeInRect(pDC, &rcBand, to.GetColor(), bHorz);
  } else if (to.IsTransparent()) {
    CZELDraw::FadeOutRect(pDC, &rcBand, from.GetColor(), bHorz);
  } else if (rcBand.right > rcBand.left && rcBand.bottom > rcBand.top) {
    const COLORREF clrFrom = from.GetColor();
    const COLORREF clrTo = to.GetColor();
    // Different colour texts can resolve to the same value, so the resolved colours are compared
    // again. A low-colour DC gets the start colour alone.
    if (CZELDraw::IsLowColorDC(pDC->m_hDC) || clrFrom == clrTo)
      pDC->FillSolidRect(&rcBand, clrFrom);
    else
      CZELDraw::GradientFillRect(pDC, &rcBand, clrFrom, clrTo, bHorz);
  }
}

// Draws the requested edges inside the margin and returns the rectangle left within them. An empty
// fill returns the rectangle unchanged, without taking off the margin.
CRect CColorFill::DrawBorder(CDC* pDC, BOOL bLeft, BOOL bTop, BOOL bRight, BOOL bBottom, RECT rect) {
  if (!pDC || IsEmpty()) return CRect(rect);
  CRect r(rect.left + m_rcMargin.left, rect.top + m_rcMargin.top, rect.right - m_rcMargin.right,
          rect.bottom - m_rcMargin.bottom);

  if (m_nRadius == 0) {
    HGDIOBJ oldPen = ::GetCurrentObject(pDC->m_hDC, OBJ_PEN);
    auto line = [&](const CColorString& clr, int x1, int y1, int x2, int y2) {
      CPen pen;
      if (!pen.CreatePen(PS_SOLID, 1, clr.GetColor())) return;
      pDC->SelectObject(&pen);
      pDC->MoveTo(x1, y1);
      pDC->LineTo(x2, y2);
      // The old pen goes back before the local CPen is destroyed, as a selected pen cannot be
      // deleted properly.
      pDC->SelectObject(oldPen);
    };
    // The order matters, since each line uses the rectangle the earlier ones have shrunk.
    if (bBottom && IsPaintable(m_clrBottom)) {
      line(m_clrBottom, r.left, r.bottom - 1, r.right, r.bottom - 1);
      r.bottom -= 1;
    }
    if (bRight && IsPaintable(m_clrRight)) {
      line(m_clrRight, r.right - 1, r.top, r.right - 1, r.bottom);
      r.right -= 1;
    }
    if (bTop && IsPaintable(m_clrTop)) {
      // LineTo leaves out its end point and the right edge has already taken a column, hence the +
      // 1. On a 10 x 10 area with four edges this covers x 0 to 9, so the top colour wins the
      // upper right corner; the left line likewise wins the lower left one.
      line(m_clrTop, r.left, r.top, r.right + 1, r.top);
      r.top += 1;
    }
    if (bLeft && IsPaintable(m_clrLeft)) {
      line(m_clrLeft, r.left, r.top, r.left, r.bottom + 1);
      r.left += 1;
    }
    pDC->SelectObject(oldPen);
    return r;
  }

  // Kept because r shrinks with each edge, while all four must be cut from the same outline.
  const CRect outer = r;
  // FrameRgn reads its region in logical units; clip regions are device units.
  CRgn frame;
  if (!frame.CreateRoundRectRgn(outer.left, outer.top, outer.right + 1, outer.bottom + 1, 2 * m_nRadius,
                                2 * m_nRadius))
    return r;
  const POINT centre{outer.left + (outer.right - outer.left) / 2, outer.top + (outer.bottom - outer.top) / 2};
  // Frames the whole rounded outline but clips it to the triangle between one side and the centre,
  // so only that side gets the colour and the corners are split diagonally. The clip is restored
  // each time, or the next triangle would be intersected with this one.
  auto edge = [&](const CColorString& clr, POINT a, POINT b) {
    POINT tri[3] = {a, b, centre};
    ToDevice(pDC, tri, 3);
    CRgn clip;
    if (!clip.CreatePolygonRgn(tri, 3, WINDING)) return;
    CBrush brush;
    if (!brush.CreateSolidBrush(clr.GetColor())) return;
    const int saved = pDC->SaveDC();
    pDC->SelectClipRgn(&clip, RGN_AND);
    pDC->FrameRgn(&frame, &brush, 1, 1);
    pDC->RestoreDC(saved);
  };
  if (bLeft && IsPaintable(m_clrLeft)) {
    edge(m_clrLeft, POINT{outer.left, outer.bottom}, POINT{outer.left, outer.top});
    r.left += 1;
  }
  if (bTop && IsPaintable(m_clrTop)) {
    edge(m_clrTop, POINT{outer.left, outer.top}, POINT{outer.right, outer.top});
    r.top += 1;
  }
  if (bRight && IsPaintable(m_clrRight)) {
    edge(m_clrRight, POINT{outer.right, outer.top}, POINT{outer.right, outer.bottom});
    r.right -= 1;
  }
  if (bBottom && IsPaintable(m_clrBottom)) {
    edge(m_clrBottom, POINT{outer.right, outer.bottom}, POINT{outer.left, outer.bottom});
    r.bottom -= 1;
  }
  return r;
}

// Takes one unit for each edge that is not None, a transparent one included. The margin is not
// applied.
void CColorFill::DeflateRect(RECT& rect) const {
  if (!m_clrLeft.IsNone()) ++rect.left;
  if (!m_clrTop.IsNone()) ++rect.top;
  if (!m_clrRight.IsNone()) --rect.right;
  if (!m_clrBottom.IsNone()) --rect.bottom;
}

BOOL CColorFill::HasBorder() const {
  return !m_clrLeft.IsNone() || !m_clrTop.IsNone() || !m_clrRight.IsNone() || !m_clrBottom.IsNone();
}

BOOL CColorFill::IsEmpty() const { return IsNone() || GetBandCount() == 0; }

// Looks only at the bands, so a fill set to None can still count as solid.
BOOL CColorFill::IsSolid() const {
  return GetBandCount() == 1 && m_arrGradients[0]->clrStart == m_arrGradients[0]->clrEnd;
}

// Without bands the result is 0, which is also black; callers that care need IsEmpty as well.
COLORREF CColorFill::GetFirstColor() const {
  return GetBandCount() ? m_arrGradients[0]->clrStart.GetColor() : 0;
}

COLORREF CColorFill::GetLastColor() const {
  return GetBandCount() ? m_arrGradients[GetBandCount() - 1]->clrEnd.GetColor() : 0;
}

COLORREF CColorFill::GetDarkestColor() const {
  COLORREF result = RGB(255, 255, 255);
  int lowest = 100;
  for (int i = 0; i < GetBandCount(); ++i) {
    for (const CColorString* clr : {&m_arrGradients[i]->clrStart, &m_arrGradients[i]->clrEnd}) {
      const COLORREF c = clr->GetColor();
      const int l = LightnessPercent(c);
      // Strictly less, so the first of equally dark colours wins. Without bands the result stays
      // white.
      if (l < lowest) {
        lowest = l;
        result = c;
      }
    }
  }
  return result;
}

// The fill keeps ownership; the pointer is valid only until the bands are rebuilt by parsing or
// assignment.
const CColorFill::CColorGradient* CColorFill::GetBand(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetBandCount()) return nullptr;
  return m_arrGradients[nIndex];
}

// Returns the colour text object, not the resolved COLORREF that GetFirstColor gives.
CColorString CColorFill::GetFirstStartColor() const {
  return GetBandCount() ? m_arrGradients[0]->clrStart : CColorString();
}

// Changes only the bands. Border colours and m_strText stay as they were, so parsing the text
// again gives the undarkened colours.
void CColorFill::Darken() {
  for (int i = 0; i < GetBandCount(); ++i) {
    m_arrGradients[i]->clrStart.Darken();
    m_arrGradients[i]->clrEnd.Darken();
  }
}

bool CColorFill::operator==(const CColorFill& other) const {
  // Two None fills are equal even if hidden bands differ. The texts are never compared, so fills
  // written differently can still be equal.
  if (IsNone() || other.IsNone()) return IsNone() && other.IsNone();
  if (GetBandCount() != other.GetBandCount()) return false;
  for (int i = 0; i < GetBandCount(); ++i) {
    const CColorGradient& a = *m_arrGradients[i];
    const CColorGradient& b = *other.m_arrGradients[i];
    // The negations reduce each BOOL to true or false, so two different nonzero values count as
    // the same.
    if (!a.bPercent != !b.bPercent || a.nSize != b.nSize || a.clrEnd != b.clrEnd || a.clrStart != b.clrStart)
      return false;
  }
  return m_clrLeft == other.m_clrLeft && m_clrTop == other.m_clrTop && m_clrRight == other.m_clrRight &&
         m_clrBottom == other.m_clrBottom && IsHorizontal() == other.IsHorizontal() &&
         m_nRadius == other.m_nRadius && ::EqualRect(&m_rcMargin, &other.m_rcMargin);
}

// Only the text is stored. A stored "Auto" is therefore resolved against the default of the object
// that loads it.
void CColorFill::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_strText;
  } else {
    CString strText;
    ar >> strText;
    ParseText(strText);
  }
}
