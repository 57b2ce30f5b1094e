/*
 * Keeps the drawing tools as heap-allocated rows and lays them out, hit-tests them, lists them in
 * a menu and paints them. A row with an empty caption is a separator, and that test alone makes it
 * 10 pixels high instead of 25, so layout, hit test and both drawing passes must step alike.
 * Painting writes the captions through GDI first, then gives the DC back and draws the images
 * through GDI+.
 */
#include "controls/sketch/ZELSketchPaneGeneral.h"

#include "server/ZELOleBase.h"

CZELSketchPaneGeneral::CZELSketchPaneGeneral(IZELSketchAccessor* pAccessor)
    : CZELSketchPane(L"Edit / Draw Objects", pAccessor) {}

CZELSketchPaneGeneral::~CZELSketchPaneGeneral() {
  for (int i = 0; i < GetItemCount(); ++i) delete m_aItems.GetAt(i);
  m_aItems.RemoveAll();
}

// The pane owns the new entry but not pImage. An empty caption, like a null one, makes a separator
// whatever nTool says.
void CZELSketchPaneGeneral::AddItem(LPCWSTR lpszCaption, CGdiPlusBitmap* pImage, int nTool) {
  auto* p = new CB_GENERAL_PANE_ITEM;
  p->strText = lpszCaption != nullptr ? lpszCaption : L"";
  p->pImage = pImage;
  p->nTool = nTool;
  m_aItems.Add(p);
}

void CZELSketchPaneGeneral::AddSeparator() { AddItem(nullptr, nullptr, 0); }

int CZELSketchPaneGeneral::GetContentHeight() {
  int h = 3;
  for (int i = 0; i < GetItemCount(); ++i) h += Step(i);
  return h;
}

int CZELSketchPaneGeneral::GetItemTool(int nItem) {
  return IsValidItem(nItem) ? m_aItems.GetAt(nItem)->nTool : 0;
}

CString CZELSketchPaneGeneral::GetItemText(int nItem) {
  return IsValidItem(nItem) ? m_aItems.GetAt(nItem)->strText : CString();
}

RECT CZELSketchPaneGeneral::GetItemRect(const RECT& rcOrigin, int nItem) {
  RECT r = {rcOrigin.left, rcOrigin.top, rcOrigin.right, rcOrigin.top + SKETCH_PANE_ROW_HEIGHT};
  // Starts at the first visible entry, so one scrolled off above gets the first row's rectangle.
  // With a tool, a separator and a tool from top 100, entry 2 starts at 100 + 25 + 10 = 135.
  for (int i = GetFirstVisibleItem(); i < nItem && i < GetItemCount(); ++i)
    ::OffsetRect(&r, 0, Step(i));
  return r;
}

int CZELSketchPaneGeneral::HitTest(const RECT& rcOrigin, POINT pt) {
  int t = rcOrigin.top;
  for (int i = GetFirstVisibleItem(); i < GetItemCount(); ++i) {
    // With t = 100 a tool answers for y 101 to 121; the gap below it and separators hit nothing,
    // and x is not looked at.
    if (!IsSeparator(i) && t < pt.y && pt.y <= t + SKETCH_PANE_ROW_HEIGHT) return i;
    t += Step(i);
  }
  return -1;
}

void CZELSketchPaneGeneral::AppendItemsToMenu(CMenu* pMenu) {
  for (int i = 0; i < GetItemCount(); ++i) {
    const CB_GENERAL_PANE_ITEM* p = m_aItems.GetAt(i);
    if (p->strText.IsEmpty())
      pMenu->AppendMenu(MF_SEPARATOR);
    else
      pMenu->AppendMenu(MF_STRING, ID_PANE_TOOL_FIRST + p->nTool, p->strText);
  }
}

BOOL CZELSketchPaneGeneral::Draw(Gdiplus::Graphics* pGraphics, RECT rcBody) {
  PaintFrame frame;
  if (!BeginPaintFrame(pGraphics, rcBody, frame)) return FALSE;
  RECT r = GetFirstDrawRow(rcBody);
  const int a = r.right - r.left;
  int w = 0;
  for (int i = 0; i < GetItemCount(); ++i) {
    if (IsSeparator(i)) continue;
    const int n = MeasureText(frame.dc, m_aItems.GetAt(i)->strText);
    if (n > w) w = n;
  }
  if (w > a) w = a;
  // Centres the captions and a 19-pixel image column as one block: with a = 150 and w = 91, t =
  // 39, so images start at 20 and 20 pixels stay free on the right.
  const int t = (a - w + 19) / 2;
  const int nFirst = GetFirstVisibleItem();
  const int nHot = m_pAccessor->GetHotPaneItem();
  const int nTool = m_pAccessor->GetCurrentTool();
  for (int i = nFirst; i < GetItemCount(); ++i) {
    const CB_GENERAL_PANE_ITEM* p = m_aItems.GetAt(i);
    if (p->strText.IsEmpty()) {
      const RECT rcLine = {r.left, r.top + 3, r.right, r.top + 5};
      frame.dc.Draw3dRect(&rcLine, ::GetSysColor(COLOR_3DFACE), ::GetSysColor(COLOR_WINDOW));
      ::OffsetRect(&r, 0, SKETCH_PANE_SEPARATOR_STEP);
      continue;
    }
    DrawItemBackground(&frame.dc, i == nHot || p->nTool == nTool, r);
    DrawEntryText(frame.dc, p->strText, {r.left + t, r.top, r.left + t + w, r.bottom});
    ::OffsetRect(&r, 0, SKETCH_PANE_ROW_STEP);
  }
  // GDI+ refuses calls on the graphics while its DC is handed out, so the images wait until here.
  EndPaintFrame(pGraphics, frame);

  const int x = rcBody.left + 4 + t - 19;
  int y = rcBody.top + 7;
  for (int i = nFirst; i < GetItemCount(); ++i) {
    const CB_GENERAL_PANE_ITEM* p = m_aItems.GetAt(i);
    if (p->strText.IsEmpty()) {
      y += SKETCH_PANE_SEPARATOR_STEP;
      continue;
    }
    Gdiplus::Bitmap* pBitmap = p->pImage != nullptr ? p->pImage->m_pBitmap : nullptr;
    if (pBitmap != nullptr) {
      const Gdiplus::Rect rc(x, y, static_cast<INT>(pBitmap->GetWidth()),
                             static_cast<INT>(pBitmap->GetHeight()));
      if (!IsGdiplusOk(pGraphics->DrawImage(pBitmap, rc), __LINE__)) return FALSE;
    }
    y += SKETCH_PANE_ROW_STEP;
  }
  return TRUE;
}
