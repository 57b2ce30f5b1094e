/*
 * Opens an editing window over a text box, lets the user type, restyle and resize, and sends the
 * result to the parent as a message. Show fills one of three edits and makes the box visible; from
 * then on the box's WS_VISIBLE style is the open state, which Enter, Escape and Commit end by
 * hiding it. Position changes pass through OnWindowPosChanging, which fits them to the canvas, and
 * then Relayout, which picks the toolbar side again and sizes the current edit. Layout, hit
 * testing and painting share the margins and side that PlaceToolbar stores, so these two must
 * change together.
 */
#include "controls/sketch/ZELSketchEditBox.h"

#include "controls/sketch/ZELSketchIds.h"
#include "controls/sketch/ZELSketchTextBox.h"
#include "core/graphics/ZELMemDC.h"
#include "server/shared/ZELMessages.h"

namespace {

// GetKeyState reports a held key in the high bit; the mask leaves out the low bit, which tells
// only the toggle state.
bool IsDown(int vk) { return (::GetKeyState(vk) & 0xFF00) != 0; }

// Indexed by the ALIGN_ values, so the order must match that enum.
constexpr DWORD kAlignStyles[3] = {ES_LEFT, ES_CENTER, ES_RIGHT};
// Toolbar order, shared with the images given to Create, m_aButtons and the positions from
// SketchEditToolbarLayout.
constexpr UINT kButtonIds[4] = {IDC_SKETCH_EDIT_FONT, IDC_SKETCH_EDIT_LEFT,
                                IDC_SKETCH_EDIT_CENTRE, IDC_SKETCH_EDIT_RIGHT};

// The toolbar button of an alignment.
int AlignmentButton(int nAlignment) { return nAlignment + 1; }

// Replaces the font's handle by one made from lf; the old handle goes only
// after the new one exists.
void RecreateFont(CFont& font, const LOGFONT& lf) {
  CFont fresh;
  if (!fresh.CreateFontIndirect(&lf)) return;
  font.DeleteObject();
  // Detach empties fresh, so its destructor does not delete the handle that font now owns.
  font.Attach(fresh.Detach());
}

}  // namespace

// --- The edits ------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZELSketchEdit, CEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()

void CZELSketchEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CWnd* pBox = GetParent();
  const bool bOpen = pBox != nullptr && (pBox->GetStyle() & WS_VISIBLE) != 0;
  if (nChar == VK_RETURN && !IsDown(VK_SHIFT) && !IsDown(VK_CONTROL) && pBox != nullptr) {
    // A closed box has committed already: a second Enter must not add a
    // second text box.
    if (!bOpen) return;
    // Hiding comes before sending: while the control handles the message IsOpen is already false,
    // so a Commit made from there returns at once and the text is not sent twice.
    pBox->ShowWindow(SW_HIDE);
    // The index -1 of a new text box travels as a WPARAM with all bits set and has to be cast back
    // to int.
    if (CWnd* pControl = pBox->GetParent())
      pControl->SendMessage(ZEL_WM_SKETCHCOMMITTEXT, static_cast<WPARAM>(m_nEditedIndex),
                            reinterpret_cast<LPARAM>(this));
    return;
  }
  if (nChar == VK_ESCAPE && pBox != nullptr) {
    // Nothing is sent: the text box keeps its text.
    pBox->ShowWindow(SW_HIDE);
    return;
  }
  CEdit::OnChar(nChar, nRepCnt, nFlags);
}

// --- The box --------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZELSketchEditBox, CWnd)
ON_WM_NCCALCSIZE()
ON_WM_NCHITTEST()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_MOVE()
ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

CZELSketchEditBox::CZELSketchEditBox() : m_pCurrentEdit(&m_aEdits[ALIGN_LEFT]) {
  // CreatePointFont counts in tenths of a point, so 70 means 7 points.
  m_fontBase.CreatePointFont(70, L"Arial");
}

CZELSketchEditBox::~CZELSketchEditBox() = default;

BOOL CZELSketchEditBox::Create(CWnd* pParentWnd, CGdiPlusBitmapResource (&aImages)[4]) {
  // NULL when the parent does not implement the interface; GetCanvas and PaintBeneath test for
  // that.
  m_pHost = dynamic_cast<IZELSketchEditBoxHost*>(pParentWnd);
  m_hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  LPCTSTR lpszClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, m_hCursor, nullptr, nullptr);
  const CRect rcEmpty(0, 0, 0, 0);
  // Without WS_VISIBLE the box starts closed. WS_CLIPCHILDREN keeps Paint from drawing over the
  // edits and buttons.
  if (!CreateEx(0, lpszClass, L"AASketch Edit", WS_CHILD | WS_CLIPCHILDREN, rcEmpty, pParentWnd,
                IDC_SKETCH_EDIT_BOX))
    return FALSE;
  for (int a = 0; a < 3; ++a) {
    // The edits are visible from the start, but with an empty rectangle they cover nothing;
    // Relayout sizes only the current one.
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | ES_AUTOVSCROLL | ES_MULTILINE | kAlignStyles[a];
    if (!m_aEdits[a].Create(dwStyle, rcEmpty, this, IDC_SKETCH_EDIT)) return FALSE;
  }
  // A rectangle one pixel below the canvas top makes the layout choose the top side, which gives
  // the starting places (4, 4), (26, 4), (44, 4) and (62, 4).
  const SKETCH_EDIT_TOOLBAR top = SketchEditToolbarLayout({0, 1, 0, 1}, {0, 0, 0, 0});
  for (int i = 0; i < 4; ++i) {
    const POINT p = top.aButtons[i];
    const RECT rc = {p.x, p.y, p.x + SKETCH_MINI_BUTTON_WIDTH, p.y + SKETCH_MINI_BUTTON_HEIGHT};
    if (!m_aButtons[i].Create(this, rc, &aImages[i], kButtonIds[i])) return FALSE;
  }
  m_pCurrentEdit = &m_aEdits[ALIGN_LEFT];
  LatchAlignment(ALIGN_LEFT);
  SetFont(nullptr);
  return TRUE;
}

// The windows get a bare handle and do not own it. RecreateFont deletes the handle it replaces, so
// a font the windows use must be set again here after a rebuild. The CWnd:: qualifier is needed
// because this class's SetFont hides the inherited one.
void CZELSketchEditBox::SetFontOnWindows(CFont& font, BOOL bRedraw) {
  if (GetSafeHwnd() == nullptr) return;
  const HFONT hFont = static_cast<HFONT>(font.GetSafeHandle());
  CWnd::SetFont(hFont, bRedraw);
  for (CZELSketchEdit& edit : m_aEdits)
    if (edit.GetSafeHwnd() != nullptr) edit.CWnd::SetFont(hFont, bRedraw);
}

void CZELSketchEditBox::SetFont(CFont* pFont) {
  if (pFont != nullptr && pFont->GetSafeHandle() != nullptr) {
    LOGFONT lf = {};
    pFont->GetLogFont(&lf);
    RecreateFont(m_fontBase, lf);
  }
  SetFontOnWindows(m_fontBase, TRUE);
}

// Scales from the base font each time, so rounding does not build up over several zooms. The sign
// survives: -12 at zoom 1.5 gives -18. The cast cuts toward zero: -11 at 1.25 gives -13.
void CZELSketchEditBox::MakeZoomedFont() {
  LOGFONT lf = {};
  m_fontBase.GetLogFont(&lf);
  lf.lfHeight = static_cast<LONG>(static_cast<float>(lf.lfHeight) * m_fZoom);
  RecreateFont(m_fontZoomed, lf);
}

// Treats the alignment buttons as a radio group; the font button at index 0 is left alone.
void CZELSketchEditBox::LatchAlignment(int nAlignment) {
  for (int a = ALIGN_LEFT; a <= ALIGN_RIGHT; ++a) {
    CZELSketchMiniButton& button = m_aButtons[AlignmentButton(a)];
    button.m_bLatched = a == nAlignment;
    if (button.GetSafeHwnd() != nullptr) button.InvalidateRect(nullptr, TRUE);
  }
}

RECT CZELSketchEditBox::GetCanvas() {
  RECT rc = {0, 0, 0, 0};
  CWnd* pParent = GetParent();
  if (m_pHost != nullptr) {
    // The host answers in screen coordinates; the mapping below turns them into the parent's
    // client coordinates, which child window positions use.
    m_pHost->GetCanvasRect(rc);
    if (pParent != nullptr) ::MapWindowPoints(nullptr, pParent->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc), 2);
  } else if (pParent != nullptr) {
    ::GetClientRect(pParent->GetSafeHwnd(), &rc);
  }
  return rc;
}

RECT CZELSketchEditBox::GetRectInParent() {
  RECT rc = {0, 0, 0, 0};
  ::GetWindowRect(m_hWnd, &rc);
  ::MapWindowPoints(nullptr, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

// What the margins leave for the current edit: with {4, 23, 4, 4} a 200 x 100 box gives {4, 23,
// 196, 96}.
RECT CZELSketchEditBox::GetEditRect() {
  RECT rc = {0, 0, 0, 0};
  ::GetClientRect(m_hWnd, &rc);
  rc.left += m_rcMargins.left;
  rc.top += m_rcMargins.top;
  rc.right -= m_rcMargins.right;
  rc.bottom -= m_rcMargins.bottom;
  return rc;
}

void CZELSketchEditBox::PlaceToolbar(const RECT& rect) {
  // Hiding every button first covers the case without a toolbar side, where the method returns
  // before showing one.
  for (CZELSketchMiniButton& button : m_aButtons)
    if (button.GetSafeHwnd() != nullptr) button.ShowWindow(SW_HIDE);
  const SKETCH_EDIT_TOOLBAR t = SketchEditToolbarLayout(rect, GetCanvas());
  m_rcMargins = t.rcMargins;
  m_nToolbarSide = t.nSide;
  if (t.nSide == SKETCH_EDIT_TOOLBAR_NONE) return;
  for (int i = 0; i < 4; ++i) {
    if (m_aButtons[i].GetSafeHwnd() == nullptr) continue;
    m_aButtons[i].SetWindowPos(nullptr, t.aButtons[i].x, t.aButtons[i].y, SKETCH_MINI_BUTTON_WIDTH,
                               SKETCH_MINI_BUTTON_HEIGHT,
                               SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
}

void CZELSketchEditBox::Show(CZELSketchTextBox* pTextBox, const RECT& rect, float fZoom) {
  if (GetSafeHwnd() == nullptr) return;
  PlaceToolbar(rect);
  // Growing rect by the margins puts the edit right over the text. With rect {100, 100, 200, 150}
  // and the toolbar on top, b is {96, 77, 204, 154}; with the 6 extra pixels added below, the edit
  // spans {100, 100, 206, 156} if the canvas has room.
  RECT b = {rect.left - m_rcMargins.left, rect.top - m_rcMargins.top,
            rect.right + m_rcMargins.right, rect.bottom + m_rcMargins.bottom};
  m_nEditedIndex = pTextBox != nullptr ? pTextBox->GetLayerIndex() : -1;
  for (CZELSketchEdit& edit : m_aEdits) edit.m_nEditedIndex = m_nEditedIndex;
  m_fZoom = fZoom;
  // A new text box keeps the alignment and base font of the last use.
  if (pTextBox != nullptr) {
    // Other values fall back to left, which keeps the array index in range.
    const int a = pTextBox->m_nAlignment == ALIGN_CENTRE  ? ALIGN_CENTRE
                  : pTextBox->m_nAlignment == ALIGN_RIGHT ? ALIGN_RIGHT
                                                          : ALIGN_LEFT;
    if (&m_aEdits[a] != m_pCurrentEdit) {
      m_pCurrentEdit->ShowWindow(SW_HIDE);
      m_pCurrentEdit = &m_aEdits[a];
    }
    LatchAlignment(a);
    if (pTextBox->m_pFont != nullptr) {
      CWnd* pParent = GetParent();
      HDC hdc = ::GetDC(pParent != nullptr ? pParent->GetSafeHwnd() : nullptr);
      if (hdc != nullptr) {
        LOGFONTW lf = {};
        pTextBox->GetLogFont(hdc, &lf);
        ::ReleaseDC(pParent != nullptr ? pParent->GetSafeHwnd() : nullptr, hdc);
        if (lf.lfFaceName[0] != 0 || lf.lfHeight != 0) RecreateFont(m_fontBase, lf);
      }
    }
  }
  b.right += 6;
  b.bottom += 6;
  MakeZoomedFont();
  SetFontOnWindows(m_fontZoomed, FALSE);
  // OnWindowPosChanging may alter this placement. With the canvas top at 0, a box top of -13
  // becomes 0 and the height loses 13; Relayout then finds no room above and tries another toolbar
  // side.
  SetWindowPos(nullptr, b.left, b.top, b.right - b.left, b.bottom - b.top,
               SWP_NOZORDER | SWP_SHOWWINDOW);
  // The placement relays out only when the box moved or changed its size.
  Relayout();
  CZELSketchEdit& edit = *m_pCurrentEdit;
  edit.ShowWindow(SW_SHOW);
  edit.SetWindowText(pTextBox != nullptr && pTextBox->m_pszText != nullptr ? pTextBox->m_pszText
                                                                           : L"");
  edit.SetFocus();
  // With all the text selected, the first character typed replaces it.
  edit.SetSel(0, -1);
  edit.SendMessage(EM_SCROLLCARET, 0, 0);
}

bool CZELSketchEditBox::IsOpen() const {
  // The box's own state: a hidden control must not lose an open edit.
  return GetSafeHwnd() != nullptr && (GetStyle() & WS_VISIBLE) != 0;
}

void CZELSketchEditBox::Commit() {
  if (!IsOpen()) return;
  ShowWindow(SW_HIDE);
  if (CWnd* pControl = GetParent())
    pControl->SendMessage(ZEL_WM_SKETCHCOMMITTEXT, static_cast<WPARAM>(m_nEditedIndex),
                          reinterpret_cast<LPARAM>(m_pCurrentEdit));
}

// Moves only the children, not the box, so OnSize and OnMove can call it without setting off
// another round. PlaceToolbar must run first because GetEditRect reads its margins.
void CZELSketchEditBox::Relayout() {
  if (GetSafeHwnd() == nullptr) return;
  PlaceToolbar(GetRectInParent());
  const RECT rc = GetEditRect();
  m_pCurrentEdit->SetWindowPos(nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                               SWP_NOZORDER | SWP_NOACTIVATE);
  Invalidate(TRUE);
}

CZELSketchEdit* CZELSketchEditBox::FindEdit(LPARAM lParam) {
  for (CZELSketchEdit& edit : m_aEdits)
    if (reinterpret_cast<LPARAM>(&edit) == lParam) return &edit;
  return nullptr;
}

// --- Messages -------------------------------------------------------------------

void CZELSketchEditBox::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {
  // No frame: the client rectangle stays the window rectangle.
}

LRESULT CZELSketchEditBox::OnNcHitTest(CPoint point) {
  RECT rcWindow = {0, 0, 0, 0};
  GetWindowRect(&rcWindow);
  return SketchEditHitTest(point, rcWindow, m_rcMargins, m_nToolbarSide);
}

void CZELSketchEditBox::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  if (IsOpen()) Relayout();
}

void CZELSketchEditBox::OnMove(int x, int y) {
  CWnd::OnMove(x, y);
  // A move alone can change which side has room for the toolbar.
  if (IsOpen()) Relayout();
}

void CZELSketchEditBox::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
  CWnd::OnWindowPosChanging(lpwndpos);
  // A child's WINDOWPOS is in parent client coordinates, as are both rectangles here. Clamping
  // after the base call lets the clamped values stand.
  SketchEditClampPosition(*lpwndpos, GetRectInParent(), GetCanvas());
}

BOOL CZELSketchEditBox::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT nId = LOWORD(wParam);
  const UINT nCode = HIWORD(wParam);
  // The three edits share one id. EN_UPDATE arrives before the edit draws its changed text, so the
  // box grows first.
  if (nId == IDC_SKETCH_EDIT && nCode == EN_UPDATE) {
    GrowToText();
    return TRUE;
  }
  if (nCode == BN_CLICKED) {
    switch (nId) {
      case IDC_SKETCH_EDIT_FONT:
        ChooseFont();
        return TRUE;
      case IDC_SKETCH_EDIT_LEFT:
        SelectAlignment(ALIGN_LEFT);
        return TRUE;
      case IDC_SKETCH_EDIT_CENTRE:
        SelectAlignment(ALIGN_CENTRE);
        return TRUE;
      case IDC_SKETCH_EDIT_RIGHT:
        SelectAlignment(ALIGN_RIGHT);
        return TRUE;
      default:
        break;
    }
  }
  return CWnd::OnCommand(wParam, lParam);
}

void CZELSketchEditBox::ChooseFont() {
  LOGFONT lf = {};
  m_fontBase.GetLogFont(&lf);
  CFontDialog dlg(&lf, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_NOSIMULATIONS | CF_TTONLY);
  if (dlg.DoModal() == IDOK) {
    // The dialog works on the unzoomed font, so the choice goes into the base font and the zoomed
    // one is rebuilt from it.
    RecreateFont(m_fontBase, dlg.m_lf);
    MakeZoomedFont();
    SetFontOnWindows(m_fontZoomed, TRUE);
  }
  m_pCurrentEdit->SetFocus();
}

// An edit gets its alignment from its creation style, so a change of alignment switches edits and
// carries the text and selection over.
void CZELSketchEditBox::SelectAlignment(int nAlignment) {
  CZELSketchEdit* pOld = m_pCurrentEdit;
  int nStart = 0, nEnd = 0;
  pOld->GetSel(nStart, nEnd);
  CString text;
  pOld->GetWindowText(text);
  pOld->ShowWindow(SW_HIDE);
  m_pCurrentEdit = &m_aEdits[nAlignment];
  LatchAlignment(nAlignment);
  // Relayout sizes m_pCurrentEdit, so the pointer must be switched before this call.
  Relayout();
  CZELSketchEdit& edit = *m_pCurrentEdit;
  edit.SetWindowText(text);
  edit.SetSel(nStart, nEnd);
  edit.SendMessage(EM_SCROLLCARET, 0, 0);
  const RECT rc = GetEditRect();
  edit.SetWindowPos(nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                    SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  edit.SetFocus();
}

// Measures the text at the edit's width and adds the missing height to the box, which it never
// shrinks. A formatting rectangle 30 high and text 45 high add 15. OnWindowPosChanging stops the
// growth at the canvas's bottom edge, and OnSize then enlarges the edit.
void CZELSketchEditBox::GrowToText() {
  CZELSketchEdit& edit = *m_pCurrentEdit;
  if (edit.GetSafeHwnd() == nullptr) return;
  RECT rcFormat = {0, 0, 0, 0};
  edit.GetRect(&rcFormat);
  CString text;
  edit.GetWindowText(text);
  HDC hdc = ::GetDC(edit.GetSafeHwnd());
  if (hdc == nullptr) return;
  // A fresh DC holds the system font, whose line height and breaks would not match the edit's.
  const HGDIOBJ hOld = ::SelectObject(hdc, reinterpret_cast<HGDIOBJ>(edit.SendMessage(WM_GETFONT)));
  RECT rcText = rcFormat;
  ::DrawTextW(hdc, text, text.GetLength(), &rcText, DT_CALCRECT | DT_WORDBREAK);
  ::SelectObject(hdc, hOld);
  ::ReleaseDC(edit.GetSafeHwnd(), hdc);
  const int nMore = (rcText.bottom - rcText.top) - (rcFormat.bottom - rcFormat.top);
  if (nMore <= 0) return;
  const RECT rc = GetRectInParent();
  SetWindowPos(nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top + nMore,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZELSketchEditBox::OnPaint() {
  CPaintDC paint(this);
  RECT rcClient = {0, 0, 0, 0};
  ::GetClientRect(m_hWnd, &rcClient);
  CZELMemDC dc(&paint, rcClient);
  Paint(&dc);
}

void CZELSketchEditBox::PaintBeneath(CDC* pDC, const RECT& rcClient) {
  CWnd* pParent = GetParent();
  if (m_pHost == nullptr || pParent == nullptr) return;
  RECT rcControl = {0, 0, 0, 0};
  ::GetClientRect(pParent->GetSafeHwnd(), &rcControl);
  const RECT rcBox = GetRectInParent();
  const int w = rcControl.right - rcControl.left;
  const int h = rcControl.bottom - rcControl.top;
  if (w <= 0 || h <= 0) return;
  // The control paints itself at its own origin; the box takes its part.
  CDC mem;
  if (!mem.CreateCompatibleDC(pDC)) return;
  CBitmap bitmap;
  if (!bitmap.CreateCompatibleBitmap(pDC, w, h)) return;
  CBitmap* pOld = mem.SelectObject(&bitmap);
  // A new bitmap's pixels are undefined; the fill gives a ground wherever the control draws
  // nothing.
  mem.FillSolidRect(&rcControl, ::GetSysColor(COLOR_BTNFACE));
  m_pHost->DrawControl(&mem, CRect(rcControl), CRect(rcBox));
  pDC->BitBlt(rcClient.left, rcClient.top, rcClient.right - rcClient.left,
              rcClient.bottom - rcClient.top, &mem, rcBox.left, rcBox.top, SRCCOPY);
  // GDI does not delete a bitmap that is still selected, and bitmap, declared after mem, is
  // destroyed before it.
  mem.SelectObject(pOld);
}

void CZELSketchEditBox::Paint(CDC* pDC) {
  if (m_pCurrentEdit->GetSafeHwnd() == nullptr) return;
  RECT rcClient = {0, 0, 0, 0};
  ::GetClientRect(m_hWnd, &rcClient);
  const int w = rcClient.right;
  const int h = rcClient.bottom;
  // Outside the shape the control's drawing shows; the shape goes over it.
  PaintBeneath(pDC, rcClient);
  RECT e = {0, 0, 0, 0};
  m_pCurrentEdit->GetWindowRect(&e);
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&e), 2);
  ::InflateRect(&e, 4, 4);
  CRgn shape;
  // The region leaves out its right and bottom edges, hence the + 1.
  shape.CreateRoundRectRgn(e.left, e.top, e.right + 1, e.bottom + 1, 3, 3);
  if (m_nToolbarSide != SKETCH_EDIT_TOOLBAR_NONE) {
    const bool bHorizontal =
        m_nToolbarSide == SKETCH_EDIT_TOOLBAR_TOP || m_nToolbarSide == SKETCH_EDIT_TOOLBAR_BOTTOM;
    CRgn tab;
    // The tab spans the whole box across its side, so it merges with the body into one outline.
    // Its 82 pixels match SKETCH_EDIT_TAB_LENGTH, by which SketchEditHitTest decides what takes
    // clicks.
    tab.CreateRoundRectRgn(0, 0, bHorizontal ? 83 : w + 1, bHorizontal ? h + 1 : 83, 7, 7);
    shape.CombineRgn(&shape, &tab, RGN_OR);
  }
  const COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
  CBrush face, shadow;
  face.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
  shadow.CreateSolidBrush(clrShadow);
  pDC->FillRgn(&shape, &face);
  pDC->FrameRgn(&shape, &shadow, 1, 1);
  RECT rcFrame = GetEditRect();
  ::InflateRect(&rcFrame, 1, 1);
  pDC->FrameRect(&rcFrame, &shadow);
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, clrShadow);
  CPen* pOldPen = pDC->SelectObject(&pen);
  // The line at 22 parts the font button, at offset 4, from the alignment buttons, which begin at
  // 26.
  switch (m_nToolbarSide) {
    case SKETCH_EDIT_TOOLBAR_TOP:
      pDC->MoveTo(22, 3);
      pDC->LineTo(22, 20);
      break;
    case SKETCH_EDIT_TOOLBAR_BOTTOM:
      pDC->MoveTo(22, h - 20);
      pDC->LineTo(22, h - 3);
      break;
    case SKETCH_EDIT_TOOLBAR_LEFT:
      pDC->MoveTo(3, 22);
      pDC->LineTo(20, 22);
      break;
    case SKETCH_EDIT_TOOLBAR_RIGHT:
      pDC->MoveTo(w - 20, 22);
      pDC->LineTo(w - 3, 22);
      break;
    default:
      break;
  }
  pDC->SelectObject(pOldPen);
}
