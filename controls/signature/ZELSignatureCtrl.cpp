/*
 * Turns left-button drags into strokes, paints them with GDI+ and writes the same drawing to a
 * bitmap or an enhanced metafile. A press starts m_pCurrentStroke, moves extend it while the
 * window holds the mouse capture, and the release hands it over to m_strokes. DrawSignatureLine
 * and DrawStrokes take a Graphics and work in client coordinates, so the screen and both exports
 * share one drawing path. The setters of drawn properties end in Changed, which marks the control
 * modified and repaints it unless Redraw is off. DoPropExchange stores the properties under a
 * version number that decides which of them are read back.
 */
#include "controls/signature/ZELSignatureCtrl.h"

#include <vector>

#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/ZELImageEncoders.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/PropExchange.h"

namespace {

// A row holds the value, the name read back and a short form: "D" and "Dot" both give
// kSignatureCursorDot, which reads as "Dot".
const ZEL_ENUM_ENTRY kCursorNames[] = {{kSignatureCursorNone, L"None", L"N"},
                                       {kSignatureCursorDot, L"Dot", L"D"},
                                       {kSignatureCursorPencil, L"Pencil", L"P"}};
// Goes with the table into both lookups, so it must equal the number of rows; a new cursor changes
// the two together.
constexpr int kCursorCount = 3;
// The largest side of an exported bitmap.
constexpr int kMaxExportSide = 32767;

// Allocates a new BSTR that the caller owns and frees with SysFreeString.
BSTR ToBstr(const CString& s) { return s.AllocSysString(); }

// Text that matches no row gives the pencil, so a setter cannot leave an unknown kind in
// m_nCursorKind.
int CursorValue(const CString& text) {
  return EnumNameToValue(text, kCursorNames, kCursorCount, kSignatureCursorPencil);
}

// A COLORREF keeps red in its low byte and has no alpha, while GDI+ wants ARGB, so the channels
// are passed one by one with alpha 255.
Gdiplus::Color Opaque(const CColorString& clr) {
  const COLORREF c = clr.GetColor();
  return Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace

// Shared by all instances and null until the first window is created. LoadCursor returns shared
// handles, so nothing destroys them.
HCURSOR CZELSignatureCtrl::s_hDotCursor = nullptr;
HCURSOR CZELSignatureCtrl::s_hPencilCursor = nullptr;

IMPLEMENT_ZEL_CONTROL(CZELSignatureCtrl, "ZEL.Signature.1", CLSID_ZELSignature, IDS_ZELSIGNATURE,
                      IDB_ZELSIGNATURE)

#define ZEL_CONTROL_CLASS CZELSignatureCtrl
#define ZEL_CONTROL_MEMBERS "controls/signature/ZELSignatureMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELSignatureCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CZELSignatureCtrl::CZELSignatureCtrl() {
  InitializeIIDs(&DIID__DZELSignature, &DIID__DZELSignatureEvents);
  // The same default as DoPropExchange uses for Background, so a new control and one loaded
  // without that value look alike.
  m_background.ParseText(L"Window");
}

CZELSignatureCtrl::~CZELSignatureCtrl() {
  // The stroke being drawn is not in m_strokes until the button goes up, so the two deletions
  // never meet the same object.
  delete m_pCurrentStroke;
  DeleteStrokes();
}

int CZELSignatureCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  // Whatever border was stored: "XP", its client edge alone, the frame recalculated.
  if (GetSafeHwnd() != nullptr) CZELOleBase::SetBorderType(kBorderXP);
  // The pencil handle stands for both cursors, as they are loaded together; later windows reuse
  // them.
  if (s_hPencilCursor == nullptr) {
    s_hDotCursor = ::LoadCursorW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDC_ZELSIGNATUREDOT));
    s_hPencilCursor =
        ::LoadCursorW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDC_ZELSIGNATUREPENCIL));
  }
  return 0;
}

void CZELSignatureCtrl::Changed() {
  // With Redraw off only the repaint is skipped; SetRedraw invalidates when it is turned on again,
  // which shows the changes made meanwhile.
  if (m_bRedraw) InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

// RDW_UPDATENOW paints before the call returns, so the line keeps up with the pointer. Redraw is
// not consulted: drawing by mouse shows even when it is off.
void CZELSignatureCtrl::RedrawNow() {
  if (GetSafeHwnd() != nullptr)
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZELSignatureCtrl::DeleteStrokes() {
  // The array holds bare pointers and RemoveAll frees none of them, so the strokes are deleted
  // first.
  for (INT_PTR i = 0; i < m_strokes.GetSize(); ++i) delete m_strokes[i];
  m_strokes.RemoveAll();
}

// --- Strokes from the mouse ---

void CZELSignatureCtrl::BeginStroke(CPoint point) {
  ActivateAndFocus();
  // A stroke whose button-up never came is replaced.
  delete m_pCurrentStroke;
  m_pCurrentStroke = new CZELSignatureStroke;
  // The press point goes in at once, so a click without any move still leaves a stroke of one
  // point.
  m_pCurrentStroke->m_points.Add(Gdiplus::Point(point.x, point.y));
  // Keeps the moves and the button-up coming when the pointer leaves the window; points can
  // therefore lie outside the client area or be negative.
  SetCapture();
}

void CZELSignatureCtrl::OnLButtonDown(UINT, CPoint point) { BeginStroke(point); }
// The second of two quick presses arrives as a double-click, not as a button-down; without this
// handler that stroke would be lost.
void CZELSignatureCtrl::OnLButtonDblClk(UINT, CPoint point) { BeginStroke(point); }

void CZELSignatureCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  // Both conditions count: after the capture is taken away the stroke still exists, but moves must
  // no longer extend it.
  if (GetCapture() == this && m_pCurrentStroke != nullptr) {
    auto& points = m_pCurrentStroke->m_points;
    const INT_PTR n = points.GetSize();
    // Windows can repeat a move at an unchanged position. Only the last point is compared: a press
    // at 5,5 and moves to 5,5 and 6,7 give two points, while a later return to 5,5 is kept.
    if (n == 0 || points[n - 1].X != point.x || points[n - 1].Y != point.y) {
      points.Add(Gdiplus::Point(point.x, point.y));
      RedrawNow();
    }
  }
  CZELOleBase::OnMouseMove(nFlags, point);
}

void CZELSignatureCtrl::OnLButtonUp(UINT, CPoint) {
  if (GetCapture() == this) ::ReleaseCapture();
  if (m_pCurrentStroke != nullptr) {
    // Ownership passes to the array. The pointer is cleared next, or BeginStroke and the
    // destructor would delete a stroke that m_strokes still holds.
    m_strokes.Add(m_pCurrentStroke);
    m_pCurrentStroke = nullptr;
  }
  RedrawNow();
}

BOOL CZELSignatureCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  // Outside the client area the base chooses the cursor.
  if (nHitTest != HTCLIENT) return CZELOleBase::OnSetCursor(pWnd, nHitTest, message);
  if (m_nCursorKind == kSignatureCursorDot)
    ::SetCursor(s_hDotCursor);
  else if (m_nCursorKind == kSignatureCursorPencil)
    ::SetCursor(s_hPencilCursor);
  else
    ::SetCursor(nullptr);
  // TRUE ends the handling of the message, so default processing does not put another cursor in
  // place, not even when the pointer is hidden.
  return TRUE;
}

// --- Drawing ---

void CZELSignatureCtrl::DrawSignatureLine(Gdiplus::Graphics& g, bool bMarker, const CRect& rc) {
  int x = rc.left + m_rcMargins.left;
  // Measured up from the bottom: a client 96 high with a bottom margin of 32 has its line at 64.
  const int y = rc.bottom - m_rcMargins.bottom;
  if (bMarker) {
    Gdiplus::Pen pen(Opaque(m_xColor), m_fXWidth);
    g.DrawLine(&pen, x, y, x + 16, y - 24);
    g.DrawLine(&pen, x, y - 24, x + 16, y);
    // The marker is 16 wide and the line starts 24 further right, leaving a gap of 8. With a left
    // margin of 8 the marker spans 8 to 24 and the line starts at 32.
    x += 24;
  }
  Gdiplus::Pen pen(Opaque(m_lineColor), m_fLineWidth);
  g.DrawLine(&pen, x, y, rc.right - m_rcMargins.right, y);
}

void CZELSignatureCtrl::DrawStrokes(Gdiplus::Graphics& g) {
  Gdiplus::Pen pen(Opaque(m_signatureColor), m_fSignatureWidth);
  // The default miter join would throw spikes where a stroke turns sharply between two mouse
  // points.
  pen.SetLineJoin(Gdiplus::LineJoinBevel);
  auto draw = [&](const CZELSignatureStroke* pStroke) {
    const auto& points = pStroke->m_points;
    const INT_PTR n = points.GetSize();
    // One point has no length and DrawLines needs at least two, so a click is drawn as a line one
    // unit long.
    if (n == 1)
      g.DrawLine(&pen, points[0].X, points[0].Y, points[0].X, points[0].Y + 1);
    else if (n > 1)
      g.DrawLines(&pen, points.GetData(), static_cast<INT>(n));
  };
  for (INT_PTR i = 0; i < m_strokes.GetSize(); ++i) draw(m_strokes[i]);
  if (m_pCurrentStroke != nullptr) draw(m_pCurrentStroke);
}

void CZELSignatureCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect&) {
  if (!m_background.IsEmpty()) {
    m_background.FillBackground(pDC, rcBounds);
    m_background.DrawBorder(pDC, TRUE, TRUE, TRUE, TRUE, rcBounds);
  }
  // Made after the background is filled through the plain DC, so the GDI+ drawing lands on top of
  // it.
  Gdiplus::Graphics g(pDC->GetSafeHdc());
  if (!IsGdiplusOk(g.GetLastStatus(), __LINE__)) return;
  if (!IsGdiplusOk(g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality), __LINE__)) return;
  if (!IsGdiplusOk(g.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit), __LINE__))
    return;
  if (m_bShowLine) DrawSignatureLine(g, m_bShowX, rcBounds);
  DrawStrokes(g);
}

// --- Exports ---

void CZELSignatureCtrl::ExportToBitmap(LPCTSTR lpszFileName, long bShowLine, long nDpi) {
  if (GetSafeHwnd() == nullptr || lpszFileName == nullptr) return;
  CDC* pDC = GetDC();
  if (pDC == nullptr) return;
  // An nDpi of 192 on a 96 dpi screen gives 2. Zero or a negative value gives a scale that fails
  // the size check below.
  const float scale = static_cast<float>(nDpi) / static_cast<float>(pDC->GetDeviceCaps(LOGPIXELSX));
  CRect rc;
  GetClientRect(&rc);
  // Kept as floats so that the limits are checked before the conversion to INT: 196 x 96 at scale
  // 2 becomes 392 x 192.
  const float fw = rc.Width() * scale, fh = rc.Height() * scale;
  // An empty bitmap, or one no image format holds, writes nothing.
  if (fw >= 1.0f && fh >= 1.0f && fw <= kMaxExportSide && fh <= kMaxExportSide) {
    Gdiplus::Bitmap bitmap(static_cast<INT>(fw), static_cast<INT>(fh), PixelFormat24bppRGB);
    CLSID encoder;
    if (bitmap.GetLastStatus() == Gdiplus::Ok) {
      Gdiplus::Graphics* g = Gdiplus::Graphics::FromImage(&bitmap);
      if (g != nullptr && g->GetLastStatus() == Gdiplus::Ok) {
        // Scales positions and pen widths alike, so the drawing code goes on using client units:
        // at scale 2 a stroke at y 20 with width 2 lands at 40 with width 4.
        g->ScaleTransform(scale, scale, Gdiplus::MatrixOrderAppend);
        g->SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
        g->SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
        // The export is always on white; m_background is not used here.
        g->Clear(Gdiplus::Color(255, 255, 255, 255));
        if (bShowLine) DrawSignatureLine(*g, m_bShowX, CRect(0, 0, rc.Width(), rc.Height()));
        DrawStrokes(*g);
      }
      delete g;
      if (ZELFindImageEncoder(L"image/bmp", encoder)) bitmap.Save(lpszFileName, &encoder, nullptr);
    }
  }
  ReleaseDC(pDC);
}

void CZELSignatureCtrl::ExportToMetafile(LPCTSTR lpszFileName, long bShowLine) {
  if (GetSafeHwnd() == nullptr || lpszFileName == nullptr) return;
  CDC* pDC = GetDC();
  if (pDC == nullptr) return;
  CRect rc;
  GetClientRect(&rc);
  {
    // Records plain EMF without GDI+ records, so GDI can replay it. The frame is the client size
    // in pixels, and the block ends the metafile before the DC it refers to is released.
    Gdiplus::Metafile metafile(
        lpszFileName, pDC->GetSafeHdc(),
        Gdiplus::RectF(static_cast<Gdiplus::REAL>(rc.left), static_cast<Gdiplus::REAL>(rc.top),
                       static_cast<Gdiplus::REAL>(rc.Width()),
                       static_cast<Gdiplus::REAL>(rc.Height())),
        Gdiplus::MetafileFrameUnitPixel, Gdiplus::EmfTypeEmfOnly, nullptr);
    if (metafile.GetLastStatus() == Gdiplus::Ok) {
      Gdiplus::Graphics g(&metafile);
      if (g.GetLastStatus() == Gdiplus::Ok) {
        if (bShowLine) DrawSignatureLine(g, m_bShowX, CRect(0, 0, rc.Width(), rc.Height()));
        DrawStrokes(g);
      }
    }  // the graphics, then the metafile: this completes the file
  }
  ReleaseDC(pDC);
}

// --- Balloon ---

void CZELSignatureCtrl::HideBalloonTooltip() { HideCallOut(); }

void CZELSignatureCtrl::ShowBalloonTooltip(LPCTSTR lpszConfig) {
  if (GetSafeHwnd() == nullptr || !IsWindowVisible()) return;
  CRect rc;
  GetClientRect(&rc);
  // The balloon points at the middle of the client area, converted to screen coordinates because
  // ShowCallOut is given a screen position.
  POINT pt = {rc.left + rc.Width() / 2, rc.top + rc.Height() / 2};
  ClientToScreen(&pt);
  ShowCallOut(lpszConfig, pt.x, pt.y);
}

void CZELSignatureCtrl::OnCallOutClicked(BOOL bClosed, UINT nMessage, BOOL bShift, BOOL bCtrl) {
  FireOnBalloonClick(zel::CallOutButtonName(bClosed, nMessage), bShift ? 1 : 0, bCtrl ? 1 : 0);
}

// --- Properties ---

BSTR CZELSignatureCtrl::GetBackground() { return ToBstr(m_background.GetText()); }
void CZELSignatureCtrl::SetBackground(LPCTSTR lpszValue) {
  m_background.ParseText(lpszValue);
  Changed();
}
BSTR CZELSignatureCtrl::GetCursor() {
  return ToBstr(EnumValueToName(m_nCursorKind, kCursorNames, kCursorCount, kSignatureCursorPencil));
}
// No repaint, since the drawing does not depend on the cursor; it shows at the next WM_SETCURSOR.
// This member hides the Win32 function of the same name, which is why OnSetCursor writes
// ::SetCursor.
void CZELSignatureCtrl::SetCursor(LPCTSTR lpszValue) {
  m_nCursorKind = CursorValue(lpszValue);
  SetModifiedFlag(TRUE);
}
BSTR CZELSignatureCtrl::GetLineColor() { return ToBstr(m_lineColor.GetText()); }
void CZELSignatureCtrl::SetLineColor(LPCTSTR lpszValue) {
  m_lineColor.Parse(lpszValue);
  Changed();
}
BSTR CZELSignatureCtrl::GetSignatureColor() { return ToBstr(m_signatureColor.GetText()); }
void CZELSignatureCtrl::SetSignatureColor(LPCTSTR lpszValue) {
  m_signatureColor.Parse(lpszValue);
  Changed();
}
BSTR CZELSignatureCtrl::GetXColor() { return ToBstr(m_xColor.GetText()); }
void CZELSignatureCtrl::SetXColor(LPCTSTR lpszValue) {
  m_xColor.Parse(lpszValue);
  Changed();
}
// Counts finished strokes only; one still being drawn gives 0 until the button goes up.
long CZELSignatureCtrl::GetHasSignature() { return m_strokes.GetSize() > 0 ? 1 : 0; }
float CZELSignatureCtrl::GetLineWidth() { return m_fLineWidth; }
void CZELSignatureCtrl::SetLineWidth(float fValue) {
  m_fLineWidth = fValue;
  Changed();
}
float CZELSignatureCtrl::GetSignatureWidth() { return m_fSignatureWidth; }
void CZELSignatureCtrl::SetSignatureWidth(float fValue) {
  m_fSignatureWidth = fValue;
  Changed();
}
float CZELSignatureCtrl::GetXWidth() { return m_fXWidth; }
void CZELSignatureCtrl::SetXWidth(float fValue) {
  m_fXWidth = fValue;
  Changed();
}

BSTR CZELSignatureCtrl::GetMargin() {
  CString s;
  s.Format(L"%d%c%d%c%d%c%d", m_rcMargins.left, g_chFM, m_rcMargins.top, g_chFM, m_rcMargins.right,
           g_chFM, m_rcMargins.bottom);
  return ToBstr(s);
}
void CZELSignatureCtrl::SetMargin(LPCTSTR lpszValue) {
  CStringArgs args(lpszValue, g_chFM);
  // In the order GetMargin writes. An empty or absent part leaves its side alone: 10, nothing, 20
  // on margins of 8, 8, 8, 32 gives 10, 8, 20, 32.
  LONG* fields[4] = {&m_rcMargins.left, &m_rcMargins.top, &m_rcMargins.right, &m_rcMargins.bottom};
  for (int i = 0; i < 4; ++i)
    if (!args.GetAt(i).IsEmpty()) *fields[i] = ArgToInt(args.GetAt(i));
  Changed();
}
long CZELSignatureCtrl::GetMarginBottom() { return m_rcMargins.bottom; }
void CZELSignatureCtrl::SetMarginBottom(long nValue) {
  m_rcMargins.bottom = nValue;
  Changed();
}
long CZELSignatureCtrl::GetMarginLeft() { return m_rcMargins.left; }
void CZELSignatureCtrl::SetMarginLeft(long nValue) {
  m_rcMargins.left = nValue;
  Changed();
}
long CZELSignatureCtrl::GetMarginRight() { return m_rcMargins.right; }
void CZELSignatureCtrl::SetMarginRight(long nValue) {
  m_rcMargins.right = nValue;
  Changed();
}
long CZELSignatureCtrl::GetMarginTop() { return m_rcMargins.top; }
void CZELSignatureCtrl::SetMarginTop(long nValue) {
  m_rcMargins.top = nValue;
  Changed();
}
long CZELSignatureCtrl::GetRedraw() { return m_bRedraw ? 1 : 0; }
void CZELSignatureCtrl::SetRedraw(long nValue) {
  // Redraw is not stored by DoPropExchange, so the modified flag is left alone.
  m_bRedraw = nValue != 0;
  if (m_bRedraw) InvalidateControl(nullptr, TRUE);
}
long CZELSignatureCtrl::GetShowLine() { return m_bShowLine ? 1 : 0; }
void CZELSignatureCtrl::SetShowLine(long nValue) {
  m_bShowLine = nValue != 0;
  Changed();
}
long CZELSignatureCtrl::GetShowX() { return m_bShowX ? 1 : 0; }
void CZELSignatureCtrl::SetShowX(long nValue) {
  m_bShowX = nValue != 0;
  Changed();
}

// Neither repaints nor touches the stroke being drawn; the old picture stays until something else
// causes a paint.
void CZELSignatureCtrl::Clear() { DeleteStrokes(); }

// --- Persistence ---

void CZELSignatureCtrl::DoPropExchange(CPropExchange* pPX) {
  long nVerMajor = 2, nVerMinor = 2;
  // The version goes first because the rest of a load depends on it. Its default of 0 makes a
  // store without a version stop at the check below, with the properties unchanged.
  PX_Long(pPX, L"VerMajor", nVerMajor, 0);
  PX_Long(pPX, L"VerMinor", nVerMinor, 0);
  const bool bLoading = pPX->IsLoading() != FALSE;
  if (!bLoading) nVerMajor = nVerMinor = 2;
  if (nVerMajor < 1) return;

  // Colours and flags travel as copies and are parsed back only when loading, so a save leaves
  // them untouched.
  CString strBackground = m_background.GetText();
  CString strBorder = GetBorderName();
  CString strLineColor = m_lineColor.GetText();
  CString strSignatureColor = m_signatureColor.GetText();
  CString strXColor = m_xColor.GetText();
  long nShowLine = m_bShowLine ? 1 : 0, nShowX = m_bShowX ? 1 : 0;
  PX_String(pPX, L"Background", strBackground, L"Window");
  PX_String(pPX, L"Border", strBorder, L"");
  PX_String(pPX, L"LineColor", strLineColor, L"Auto");
  PX_Float(pPX, L"LineWidth", m_fLineWidth, 1.0f);
  PX_Long(pPX, L"ShowLine", nShowLine, 1);
  PX_Long(pPX, L"ShowX", nShowX, 1);
  PX_String(pPX, L"SignatureColor", strSignatureColor, L"Auto");
  PX_Float(pPX, L"SignatureWidth", m_fSignatureWidth, 1.0f);
  PX_String(pPX, L"XColor", strXColor, L"Auto");
  PX_Float(pPX, L"XWidth", m_fXWidth, 1.0f);
  // Stores of 2.0 have neither margins nor cursor, and those of 2.1 only the margins. A skipped
  // group is not looked up, even if the store holds such names.
  if (nVerMajor >= 2 && nVerMinor >= 1) {
    long n[4] = {m_rcMargins.left, m_rcMargins.top, m_rcMargins.right, m_rcMargins.bottom};
    PX_Long(pPX, L"MarginLeft", n[0], 8);
    PX_Long(pPX, L"MarginTop", n[1], 8);
    PX_Long(pPX, L"MarginRight", n[2], 8);
    PX_Long(pPX, L"MarginBottom", n[3], 32);
    m_rcMargins = {n[0], n[1], n[2], n[3]};
  }
  CString strCursor =
      EnumValueToName(m_nCursorKind, kCursorNames, kCursorCount, kSignatureCursorPencil);
  if (nVerMajor >= 2 && nVerMinor >= 2)
    PX_String(pPX, L"Cursor", strCursor);
  else if (bLoading)
    strCursor.Empty();
  if (bLoading) {
    m_bShowLine = nShowLine != 0;
    m_bShowX = nShowX != 0;
    m_background.ParseText(strBackground);
    ApplyBorder(strBorder);
    m_lineColor.Parse(strLineColor);
    m_signatureColor.Parse(strSignatureColor);
    m_xColor.Parse(strXColor);
    m_nCursorKind = strCursor.IsEmpty() ? kSignatureCursorPencil : CursorValue(strCursor);
  }
}
