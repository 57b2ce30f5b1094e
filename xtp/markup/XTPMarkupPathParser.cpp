/*
 * Parses path text one command letter at a time into two parallel arrays, points and GDI+ types.
 * Parse is the driver: it reads a letter, pulls its numbers through ReadNumber and ReadPoint, and
 * for most commands repeats while IsNumber finds more. Lines go out as single points, curves and
 * arcs as groups of three Bezier points. The current point, figure start, last control point and
 * previous command carry over from one command to the next. Call Parse before CreateData, which
 * passes on what the arrays hold at that time.
 */
#include "xtp/markup/XTPMarkupPathParser.h"

#include <cmath>

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupBuilder.h"

namespace {

const double kPathParserPi = 3.14159265358979323846;
// A quarter turn and a little: a quarter circle stays one segment.
const double kPathParserMaxSegmentAngle = 1.5717963267948964;

MARKUP_POINTF PathParserPoint(double x, double y) {
  MARKUP_POINTF pt = {static_cast<float>(x), static_cast<float>(y)};
  return pt;
}

}  // namespace

// Keeps the pointer, not a copy, so the text has to outlive the parser. A negative nLength means
// that the text is terminated and gets measured here.
CXTPMarkupPathParser::CXTPMarkupPathParser(CXTPMarkupBuilder* pBuilder, LPCWSTR lpszText,
                                           int nLength)
    : m_pBuilder(pBuilder),
      m_lpszText(lpszText ? lpszText : L""),
      m_nLength(lpszText ? nLength : 0) {
  if (m_nLength < 0) m_nLength = static_cast<int>(wcslen(m_lpszText));
}

void CXTPMarkupPathParser::ThrowError() const {
  // Parse steps past a command letter before it checks it, so a bad letter is reported one place
  // further on: for the text "X" the position is 1.
  if (m_pBuilder)
    CXTPMarkupBuilder::ThrowBuilderException(L"Unexpected token encountered at position '%i'",
                                             m_nPosition);
  AfxThrowMemoryException();
}

BOOL CXTPMarkupPathParser::IsWhiteSpace(WCHAR ch) const {
  return ch == L' ' || ch == L'\t' || ch == L'\r' || ch == L'\n';
}

BOOL CXTPMarkupPathParser::IsNumberStart(WCHAR ch) const {
  return ch == L'+' || ch == L'-' || ch == L'.' || (ch >= L'0' && ch <= L'9');
}

BOOL CXTPMarkupPathParser::SkipWhiteSpace(BOOL bCommaAllowed) {
  BOOL bComma = FALSE;
  while (m_nPosition < m_nLength) {
    WCHAR ch = m_lpszText[m_nPosition];
    if (ch == L',') {
      if (!bCommaAllowed || bComma) ThrowError();
      bComma = TRUE;
    } else if (!IsWhiteSpace(ch)) {
      break;
    }
    ++m_nPosition;
  }
  return bComma;
}

BOOL CXTPMarkupPathParser::IsNumber(BOOL bCommaAllowed) {
  BOOL bComma = SkipWhiteSpace(bCommaAllowed);
  if (m_nPosition < m_nLength && IsNumberStart(m_lpszText[m_nPosition])) return TRUE;
  // A comma promises another number, so "L 1,2," raises here instead of ending the command.
  if (bComma) ThrowError();
  return FALSE;
}

float CXTPMarkupPathParser::ReadNumber(BOOL bCommaAllowed) {
  SkipWhiteSpace(bCommaAllowed);
  if (m_nPosition >= m_nLength || !IsNumberStart(m_lpszText[m_nPosition])) ThrowError();
  int nStart = m_nPosition;
  auto digit = [this]() {
    return m_nPosition < m_nLength && m_lpszText[m_nPosition] >= L'0' &&
           m_lpszText[m_nPosition] <= L'9';
  };
  BOOL bNegative = FALSE;
  if (m_lpszText[m_nPosition] == L'+' || m_lpszText[m_nPosition] == L'-')
    bNegative = m_lpszText[m_nPosition++] == L'-';
  float fValue = 0;
  for (; digit(); ++m_nPosition) fValue = fValue * 10 + (m_lpszText[m_nPosition] - L'0');
  if (m_nPosition < m_nLength && m_lpszText[m_nPosition] == L'.') {
    ++m_nPosition;
    float fTenth = 0.1f;
    for (; digit(); ++m_nPosition) {
      fValue += (m_lpszText[m_nPosition] - L'0') * fTenth;
      fTenth /= 10;
    }
  }
  if (m_nPosition < m_nLength &&
      (m_lpszText[m_nPosition] == L'e' || m_lpszText[m_nPosition] == L'E')) {
    ++m_nPosition;
    BOOL bNegativeExponent = FALSE;
    if (m_nPosition < m_nLength && m_lpszText[m_nPosition] == L'-') {
      bNegativeExponent = TRUE;
      ++m_nPosition;
    }
    float fExponent = 0;
    for (; digit(); ++m_nPosition) fExponent = fExponent * 10 + (m_lpszText[m_nPosition] - L'0');
    // Zero stays out of the scaling: in "0e99" the scale is infinite, and 0 times infinity would
    // be NaN and raise below.
    if (fValue != 0) {
      float fScale = std::pow(10.0f, fExponent);
      fValue = bNegativeExponent ? fValue / fScale : fValue * fScale;
    }
  }
  // A number beyond the float range would give points no device can take.
  if (!std::isfinite(fValue)) {
    // Goes back so that the error names the start of the number, not its end.
    m_nPosition = nStart;
    ThrowError();
  }
  return bNegative ? -fValue : fValue;
}

MARKUP_POINTF CXTPMarkupPathParser::ReadPoint(BOOL bRelative, BOOL bCommaAllowed) {
  MARKUP_POINTF pt;
  pt.x = ReadNumber(bCommaAllowed);
  pt.y = ReadNumber(TRUE);
  if (bRelative) {
    pt.x += m_ptCurrent.x;
    pt.y += m_ptCurrent.y;
  }
  if (!std::isfinite(pt.x) || !std::isfinite(pt.y)) ThrowError();
  return pt;
}

// Gives smooth curves their first control point: with the current point at (10, 0) and the last
// control at (5, 5) the result is (15, -5).
MARKUP_POINTF CXTPMarkupPathParser::Reflect(MARKUP_POINTF pt) const {
  MARKUP_POINTF result = PathParserPoint(2.0 * m_ptCurrent.x - pt.x, 2.0 * m_ptCurrent.y - pt.y);
  if (!std::isfinite(result.x) || !std::isfinite(result.y)) ThrowError();
  return result;
}

void CXTPMarkupPathParser::AddPoint(float x, float y, BYTE nType) {
  MARKUP_POINTF pt = {x, y};
  m_arrPoints.push_back(pt);
  m_arrTypes.push_back(nType);
}

void CXTPMarkupPathParser::AddBezier(MARKUP_POINTF c1, MARKUP_POINTF c2, MARKUP_POINTF end) {
  AddPoint(c1.x, c1.y, 3);
  AddPoint(c2.x, c2.y, 3);
  AddPoint(end.x, end.y, 3);
}

// After Z no figure is open, and a drawing command other than M starts one at the old figure's
// start: "M0,0 L10,0 Z L5,5" adds a second start point at (0, 0) before the last line.
void CXTPMarkupPathParser::EnsureFigure() {
  if (m_bFigureOpen) return;
  AddPoint(m_ptFigureStart.x, m_ptFigureStart.y, 0);
  m_bFigureOpen = TRUE;
}

// Endpoint arc to centre form, worked in the ellipse's unit-circle space,
// then cut into cubic segments of at most a quarter turn.
void CXTPMarkupPathParser::AddArc(double rx, double ry, double dAngle, BOOL bLargeArc, BOOL bSweep,
                                  MARKUP_POINTF end) {
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  double phi = dAngle * kPathParserPi / 180;
  double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
  double x0 = m_ptCurrent.x, y0 = m_ptCurrent.y, x1 = end.x, y1 = end.y;
  double dx2 = (x0 - x1) / 2, dy2 = (y0 - y1) / 2;
  double x1p = cosPhi * dx2 + sinPhi * dy2;
  double y1p = -sinPhi * dx2 + cosPhi * dy2;
  double lambda = x1p * x1p / (rx * rx) + y1p * y1p / (ry * ry);
  // Radii too small to reach both ends grow until they just do: with both radii 5 and the ends 20
  // apart, lambda is 100 / 25 = 4 and the radii become 10.
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  // The end points in unit-circle space.
  double ux0 = (cosPhi * x0 + sinPhi * y0) / rx, uy0 = (-sinPhi * x0 + cosPhi * y0) / ry;
  double ux1 = (cosPhi * x1 + sinPhi * y1) / rx, uy1 = (-sinPhi * x1 + cosPhi * y1) / ry;
  double ddx = ux1 - ux0, ddy = uy1 - uy0;
  double d2 = ddx * ddx + ddy * ddy;
  // Coinciding end points (or radii too small to tell them apart) leave
  // no arc to draw.
  if (!(d2 > 0) || !std::isfinite(d2)) return;
  // s times the chord, turned a quarter, leads from the chord's middle to the centre. From (0, 0)
  // to (10, 10) with radii 10 the unit points are (0, 0) and (1, 1), d2 is 2 and s is 0.5; sweep
  // without large arc puts the centre at (0, 1), which maps to (0, 10). fmax covers rounding that
  // leaves d2 just above 4.
  double s = std::sqrt(std::fmax(0.0, 1 / d2 - 0.25));
  // Two circles pass through both ends, and the sign of s picks one. Parse makes both flags from
  // comparisons, so they are exactly 0 or 1 and == is enough.
  if (bLargeArc == bSweep) s = -s;
  double ucx = (ux0 + ux1) / 2 - s * ddy, ucy = (uy0 + uy1) / 2 + s * ddx;
  double theta0 = std::atan2(uy0 - ucy, ux0 - ucx);
  double theta1 = std::atan2(uy1 - ucy, ux1 - ucx);
  double dTheta = theta1 - theta0;
  // atan2 gives angles from -pi to pi, so the difference may run the wrong way round; a full turn
  // brings its sign in line with bSweep.
  if (dTheta < 0 && bSweep)
    dTheta += 2 * kPathParserPi;
  else if (dTheta > 0 && !bSweep)
    dTheta -= 2 * kPathParserPi;
  int nSegments = static_cast<int>(std::ceil(std::fabs(dTheta) / kPathParserMaxSegmentAngle));
  if (nSegments < 1 || nSegments > 4) return;
  auto map = [&](double ux, double uy) {
    double ex = ux * rx, ey = uy * ry;
    return PathParserPoint(cosPhi * ex - sinPhi * ey, sinPhi * ex + cosPhi * ey);
  };
  for (int i = 1; i <= nSegments; ++i) {
    double a = theta0 + (i - 1) * dTheta / nSegments;
    double b = theta0 + i * dTheta / nSegments;
    double delta = b - a;
    // The length of the control arms on the unit circle, about 0.5523 for a quarter turn. It takes
    // the sign of delta, so one formula serves both directions.
    double k = 8.0 / 3.0 * std::sin(delta / 4) * std::sin(delta / 4) / std::sin(delta / 2);
    double cosA = std::cos(a), sinA = std::sin(a), cosB = std::cos(b), sinB = std::sin(b);
    MARKUP_POINTF c1 = map(ucx + cosA - k * sinA, ucy + sinA + k * cosA);
    MARKUP_POINTF c2 = map(ucx + cosB + k * sinB, ucy + sinB - k * cosB);
    // The last segment ends on the given point itself, so that rounding leaves no gap before the
    // next command.
    MARKUP_POINTF e = i == nSegments ? end : map(ucx + cosB, ucy + sinB);
    for (const MARKUP_POINTF& pt : {c1, c2, e})
      if (!std::isfinite(pt.x) || !std::isfinite(pt.y)) ThrowError();
    AddBezier(c1, c2, e);
  }
}

void CXTPMarkupPathParser::Parse() {
  BOOL bFirst = TRUE;
  for (;;) {
    SkipWhiteSpace(FALSE);
    if (m_nPosition >= m_nLength) return;
    WCHAR ch = m_lpszText[m_nPosition++];
    // Drawing has to start with a move. F is taken only before it and leaves bFirst set, so it
    // does not stand in for the move.
    if (bFirst) {
      if (ch == L'F') {
        SkipWhiteSpace(FALSE);
        if (m_nPosition >= m_nLength) ThrowError();
        WCHAR chRule = m_lpszText[m_nPosition];
        if (chRule != L'0' && chRule != L'1') ThrowError();
        m_nFillRule = chRule - L'0';
        ++m_nPosition;
        continue;
      }
      if (ch != L'M' && ch != L'm') ThrowError();
      bFirst = FALSE;
    }
    if (ch < L'A' || ch > L'z') ThrowError();
    BOOL bRelative = ch >= L'a';
    switch (ch) {
      case L'M':
      case L'm': {
        // A relative move at the very start counts from (0, 0). Further pairs are lines: "m 1,1
        // 2,2" gives a start at (1, 1) and a line to (3, 3).
        m_ptCurrent = ReadPoint(bRelative);
        AddPoint(m_ptCurrent.x, m_ptCurrent.y, 0);
        m_ptFigureStart = m_ptCurrent;
        m_bFigureOpen = TRUE;
        m_chPreviousCommand = L'M';
        while (IsNumber(TRUE)) {
          m_ptCurrent = ReadPoint(bRelative);
          AddPoint(m_ptCurrent.x, m_ptCurrent.y, 1);
          m_chPreviousCommand = L'L';
        }
        break;
      }
      case L'L':
      case L'l':
        EnsureFigure();
        do {
          // On a repeat, IsNumber has already passed the comma between pairs, so ReadPoint allows
          // none in front.
          m_ptCurrent = ReadPoint(bRelative);
          AddPoint(m_ptCurrent.x, m_ptCurrent.y, 1);
        } while (IsNumber(TRUE));
        m_chPreviousCommand = L'L';
        break;
      case L'H':
      case L'h':
      case L'V':
      case L'v':
        EnsureFigure();
        do {
          float f = ReadNumber(FALSE);
          float& coordinate = (ch == L'H' || ch == L'h') ? m_ptCurrent.x : m_ptCurrent.y;
          coordinate = bRelative ? coordinate + f : f;
          if (!std::isfinite(coordinate)) ThrowError();
          AddPoint(m_ptCurrent.x, m_ptCurrent.y, 1);
        } while (IsNumber(TRUE));
        m_chPreviousCommand = L'L';
        break;
      case L'C':
      case L'c':
      case L'S':
      case L's':
        EnsureFigure();
        do {
          // S goes on smoothly only from C or S, both of which leave L'C' behind. After any other
          // command its first control is the current point.
          MARKUP_POINTF c1;
          if (ch == L'C' || ch == L'c') {
            c1 = ReadPoint(bRelative);
          } else if (m_chPreviousCommand == L'C') {
            c1 = Reflect(m_ptLastControl);
          } else {
            c1 = m_ptCurrent;
          }
          MARKUP_POINTF c2 = ReadPoint(bRelative, ch == L'C' || ch == L'c');
          MARKUP_POINTF e = ReadPoint(bRelative, TRUE);
          AddBezier(c1, c2, e);
          m_ptLastControl = c2;
          m_ptCurrent = e;
          m_chPreviousCommand = L'C';
        } while (IsNumber(TRUE));
        break;
      case L'Q':
      case L'q': {
        EnsureFigure();
        MARKUP_POINTF q = ReadPoint(bRelative, TRUE);
        MARKUP_POINTF e = ReadPoint(bRelative);
        AddBezier(q, e, e);
        m_ptLastControl = q;
        m_ptCurrent = e;
        m_chPreviousCommand = L'T';
        if (IsNumber(TRUE)) ThrowError();
        break;
      }
      case L'T':
      case L't':
        EnsureFigure();
        do {
          MARKUP_POINTF q = m_ptCurrent;
          if (m_chPreviousCommand == L'T') q = Reflect(m_ptLastControl);
          MARKUP_POINTF e = ReadPoint(bRelative);
          AddBezier(q, e, e);
          m_ptLastControl = q;
          m_ptCurrent = e;
          m_chPreviousCommand = L'T';
        } while (IsNumber(TRUE));
        break;
      case L'A':
      case L'a': {
        EnsureFigure();
        double rx = ReadNumber(TRUE), ry = ReadNumber(TRUE), dAngle = ReadNumber(TRUE);
        BOOL bLargeArc = ReadNumber(TRUE) != 0;
        BOOL bSweep = ReadNumber(TRUE) != 0;
        MARKUP_POINTF e;
        e.x = ReadNumber(TRUE);
        e.y = ReadNumber(TRUE);
        if (bRelative) {
          e.x += m_ptCurrent.x;
          e.y += m_ptCurrent.y;
        }
        if (!std::isfinite(e.x) || !std::isfinite(e.y)) ThrowError();
        // AddArc divides by the radii, so an arc with a zero radius is drawn as a line instead.
        if (rx != 0 && ry != 0)
          AddArc(rx, ry, dAngle, bLargeArc, bSweep, e);
        else
          AddPoint(e.x, e.y, 1);
        m_ptCurrent = e;
        m_chPreviousCommand = L'A';
        break;
      }
      case L'Z':
      case L'z':
        EnsureFigure();
        // EnsureFigure has made sure that there is a point to mark. The flag is added to its type,
        // so a line end 1 becomes 0x81.
        m_arrTypes.back() |= 0x80;
        m_ptCurrent = m_ptFigureStart;
        m_bFigureOpen = FALSE;
        m_chPreviousCommand = L'Z';
        break;
      default:
        ThrowError();
    }
  }
}

CXTPMarkupPathData* CXTPMarkupPathParser::CreateData() const {
  int nCount = static_cast<int>(m_arrPoints.size());
  // An empty vector has no first element to point to, so null goes in and the result has no
  // points.
  return new CXTPMarkupPathData(nCount ? &m_arrPoints[0] : nullptr,
                                nCount ? &m_arrTypes[0] : nullptr, nCount);
}
