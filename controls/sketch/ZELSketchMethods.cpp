// The Sketch control's methods: the object clipboard (Copy, Cut, Paste),
// Undo, Redo, SelectAll and the output to a device context, a bitmap file
// and a metafile.
#include <cstdlib>

#include "controls/sketch/ZELSketchCtrl.h"
#include "controls/sketch/ZELSketchObjectClipboard.h"
#include "server/ZELImageEncoders.h"

// A macro so that __LINE__ is the line of the call being checked, not that of a shared helper.
#define GDIPLUS_OK(status) IsGdiplusOk((status), __LINE__)

namespace {

// A bitmap side beyond this many pixels is refused: a host's huge
// resolution would otherwise ask GDI+ for a bitmap of gigabytes.
constexpr double kMaxBitmapSide = 16384.0;

}  // namespace

// With nothing selected the clipboard keeps what it held.
void CZELSketchCtrl::Copy() {
  if (m_selection.GetCount() == 0) return;
  CZELSketchObjectClipboard::Get().SetObjects(m_selection);
}

void CZELSketchCtrl::Cut() {
  // The copy has to come first, because the deletion empties the selection.
  Copy();
  DeleteSelectionAsOneStep(FALSE);
}

void CZELSketchCtrl::DeleteSelectionAsOneStep(BOOL bWithJoinedShapes) {
  // The area is invalidated while the objects are still there to give their bounds. The group then
  // joins the deletions into one undo step, and the selection is emptied before it closes.
  InvalidateSelection(m_selection, TRUE, bWithJoinedShapes);
  m_undo.BeginGroup();
  if (m_nTool == TOOL_EDIT_POINTS)
    DeleteSelectedPoints();
  else
    DeleteSelectedObjects();
  m_selection.RemoveAll(TRUE);
  m_undo.EndGroup();
}

// Compares just the upper left corners of the bounds, and exactly: an object at (100, 100) blocks
// that corner but not (101, 100), even if the two would overlap. The layers tested are those that
// Paste can add to.
bool CZELSketchCtrl::IsFreePlace(float x, float y) {
  auto taken = [&](auto& layer) {
    for (int i = 0; i < layer.GetCount(); ++i) {
      CZELSketchRect b;
      layer.GetAt(i)->GetBounds(b);
      if (b.X == x && b.Y == y) return true;
    }
    return false;
  };
  return !taken(m_layers.shapes) && !taken(m_layers.icons) && !taken(m_layers.labels);
}

void CZELSketchCtrl::Paste() {
  CZELSketchObjectClipboard& clipboard = CZELSketchObjectClipboard::Get();
  if (clipboard.GetCount() == 0) return;
  InvalidateSelection(m_selection, TRUE, FALSE);
  m_selection.RemoveAll(TRUE);

  // The centre of the paper's visible part.
  const RECT rcClient = GetClientRect();
  RECT rcVisible = {rcClient.left + m_nDividerPos + 2, rcClient.top + 26, rcClient.right,
                    rcClient.bottom};
  ::InflateRect(&rcVisible, -2, -2);
  // A visible scroll bar covers part of the canvas, so its width or height is taken off before the
  // centre is computed.
  if (m_sbVert.GetSafeHwnd() != nullptr && m_sbVert.IsWindowVisible())
    rcVisible.right -= ::GetSystemMetrics(SM_CXVSCROLL);
  if (m_sbHorz.GetSafeHwnd() != nullptr && m_sbHorz.IsWindowVisible())
    rcVisible.bottom -= ::GetSystemMetrics(SM_CYHSCROLL);
  Gdiplus::Bitmap* pPaper =
      static_cast<int>(m_fPageHeight) >= 721 ? m_imgFullPage.m_pBitmap : m_imgHalfPage.m_pBitmap;
  // Without a page image the paper has no size. The intersection below is then empty and ptCentre
  // stays at the client point (0, 0).
  const float fPaperWidth = pPaper != nullptr ? static_cast<float>(pPaper->GetWidth()) : 0.0f;
  const float fPaperHeight = pPaper != nullptr ? static_cast<float>(pPaper->GetHeight()) : 0.0f;
  POINT a, b;
  PageToClient(a, 0.0f, 0.0f, TRUE);
  PageToClient(b, fPaperWidth, fPaperHeight, TRUE);
  const RECT rcPaper = {a.x, a.y, b.x, b.y};
  RECT rcTarget;
  POINT ptCentre = {0, 0};
  if (::IntersectRect(&rcTarget, &rcVisible, &rcPaper))
    ptCentre = {(rcTarget.left + rcTarget.right) / 2, (rcTarget.top + rcTarget.bottom) / 2};
  float cx, cy;
  ClientToPage(ptCentre, cx, cy, TRUE);

  CZELSketchRect rcList;
  clipboard.GetBounds(rcList);
  const int G = m_nGridSize;
  const float fGrid = static_cast<float>(G);
  float dx = cx - rcList.X;
  float dy = cy - rcList.Y;
  // Up to here the offset brings the list's upper left corner to the centre. This moves it back by
  // half the list's size in whole grid steps: a width of 100 on a grid of 15 gives 50 / 15 = 3
  // steps, or 45. Without a grid the division is impossible and the corner stays at the centre.
  if (G != 0) {
    dx -= static_cast<float>(static_cast<int>(rcList.Width * 0.5f / fGrid) * G);
    dy -= static_cast<float>(static_cast<int>(rcList.Height * 0.5f / fGrid) * G);
  }
  // Keeps repeated pastes from covering one another exactly. While the corner is taken, both axes
  // move by one grid step in a random direction: from (200, 200) with a grid of 15, x becomes 185
  // or 215, and so does y.
  while (!IsFreePlace(rcList.X + dx, rcList.Y + dy)) {
    dx += (std::rand() % 2 == 0) ? fGrid : -fGrid;
    dy += (std::rand() % 2 == 0) ? fGrid : -fGrid;
    // With no grid step the walk cannot move.
    if (G == 0) break;
  }

  m_undo.BeginGroup();
  for (int i = 0; i < clipboard.GetCount(); ++i) {
    CZELSketchObject* pSource = clipboard.GetAt(i);
    CZELSketchObject* pNew = nullptr;
    switch (pSource->GetKind()) {
      case SKETCH_KIND_SHAPE: {
        auto* pSourceShape = static_cast<CZELSketchShape*>(pSource);
        auto* pShape = new CZELSketchShape(*pSourceShape);
        // Emptied so that the new shape ends up with just the points created below and none that
        // belong to the clipboard's shape.
        pShape->m_arrPoints.RemoveAll();
        const int nShape = m_layers.shapes.Add(pShape);
        // Recorded ahead of its points, whose actions name the shape by its layer index nShape.
        m_undo.AddAction(new CZELSketchActionAddObject(pShape));
        for (int k = 0; k < pSourceShape->GetPointCount(); ++k) {
          const CZELSketchPoint* pFrom = pSourceShape->GetPointAt(k);
          auto* pPoint = new CZELSketchPoint(pFrom->m_fX, pFrom->m_fY);
          pPoint->m_nLineType = pFrom->m_nLineType;
          pPoint->m_fLineWidth = pFrom->m_fLineWidth;
          pPoint->m_nLineStyle = pFrom->m_nLineStyle;
          pPoint->m_nLineArrow = pFrom->m_nLineArrow;
          pShape->AddPoint(pPoint);
          m_layers.points.Add(pPoint);
          m_undo.AddAction(new CZELSketchActionAddPoint(nShape, pPoint, pPoint->m_nLineType,
                                                        pPoint->m_nLineArrow));
        }
        pShape->RecalcBounds();
        pNew = pShape;
        break;
      }
      case SKETCH_KIND_LABEL:
        pNew = new CZELSketchLabel(*static_cast<CZELSketchLabel*>(pSource));
        m_layers.labels.Add(static_cast<CZELSketchLabel*>(pNew));
        m_undo.AddAction(new CZELSketchActionAddObject(pNew));
        break;
      case SKETCH_KIND_ICON:
        pNew = new CZELSketchIcon(*static_cast<CZELSketchIcon*>(pSource));
        m_layers.icons.Add(static_cast<CZELSketchIcon*>(pNew));
        m_undo.AddAction(new CZELSketchActionAddObject(pNew));
        break;
      default:
        break;
    }
    // Kinds without a case above, such as text boxes, are left out of the paste.
    if (pNew == nullptr) continue;
    // The group stays open while the selection grows.
    const bool bNotify = m_selection.m_bNotify;
    m_selection.m_bNotify = false;
    m_selection.Add(pNew);
    m_selection.m_bNotify = bNotify;
    // Set by hand because notification was off during Add. InsertPoints reads this flag to
    // recognise a new selection.
    if (bNotify) m_selection.m_bChanged = true;
  }
  // The copies were made at their source positions, so moving them together keeps their
  // arrangement.
  m_selection.OffsetAll(dx, dy);
  InvalidateSelection(m_selection, TRUE, FALSE);
  m_undo.EndGroup();
}

void CZELSketchCtrl::Undo() {
  if (UndoStep()) InvalidateCanvas();
}

void CZELSketchCtrl::Redo() {
  if (RedoStep()) InvalidateCanvas();
}

void CZELSketchCtrl::SelectAll() {
  if (m_nTool != TOOL_SELECT && m_nTool != TOOL_EDIT_POINTS) SetTool(TOOL_SELECT);
  m_selection.RemoveAll(TRUE);
  auto addLayer = [&](auto& layer) {
    // Walks from the last object to the first, the same order in which the rubber band collects
    // objects.
    for (int i = layer.GetCount() - 1; i >= 0; --i) {
      CZELSketchObject* p = layer.GetAt(i);
      if (!p->IsSelected()) m_selection.Add(p);
    }
  };
  if (m_nTool == TOOL_SELECT) {
    addLayer(m_layers.labels);
    addLayer(m_layers.textBoxes);
    addLayer(m_layers.icons);
    addLayer(m_layers.shapes);
    addLayer(m_layers.predrawn);
  } else {
    for (int i = m_layers.points.GetCount() - 1; i >= 0; --i)
      m_selection.Add(m_layers.points.GetAt(i));
  }
  InvalidateCanvas();
}

// The rectangle argument is ignored. The cast through INT_PTR extends the sign of the 32-bit
// value, which is how a handle is widened on 64-bit Windows.
void CZELSketchCtrl::Draw(long hDC, LPCTSTR) {
  // A 32-bit handle value from the host.
  HDC hdc = reinterpret_cast<HDC>(static_cast<INT_PTR>(hDC));
  if (hdc == nullptr) return;
  const int nSaved = ::SaveDC(hdc);
  {
    // The inner scope ends the Graphics before RestoreDC, so GDI+ has let go of the DC when its
    // state is put back. The setup calls stop at the first failure and nothing is drawn then.
    Gdiplus::Graphics graphics(hdc);
    if (GDIPLUS_OK(graphics.GetLastStatus()) &&
        GDIPLUS_OK(graphics.SetPageUnit(Gdiplus::UnitDisplay)) &&
        GDIPLUS_OK(graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality)) &&
        GDIPLUS_OK(graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit)))
      DrawObjects(&graphics, TRUE);
  }
  ::RestoreDC(hdc, nSaved);
}

void CZELSketchCtrl::MakeBitmap(LPCTSTR lpszFileName, long nPrinterDPI) {
  if (lpszFileName == nullptr || nPrinterDPI <= 0) return;
  // The control's DC, or the screen's without a window.
  HWND hwnd = GetSafeHwnd();
  HDC hdc = ::GetDC(hwnd);
  if (hdc == nullptr) return;
  const int nScreenDpi = ::GetDeviceCaps(hdc, LOGPIXELSX);
  ::ReleaseDC(hwnd, hdc);
  if (nScreenDpi <= 0) return;
  // The page measures are in screen pixels. For 300 dpi on a 96 dpi screen the factor is 3.125,
  // which makes the larger page 1800 x 2300 pixels.
  const float s = static_cast<float>(nPrinterDPI) / static_cast<float>(nScreenDpi);
  const double fWidth = 576.0 * s;
  const double fHeight = (m_nPageSize == 1 ? 736.0 : 336.0) * s;
  // Tested as double, before the conversion to INT could overflow. The + 1.0 allows for the
  // truncation below: 16384.5 still becomes 16384 and is accepted.
  if (fWidth >= kMaxBitmapSide + 1.0 || fHeight >= kMaxBitmapSide + 1.0) return;
  const INT cx = static_cast<INT>(fWidth);
  const INT cy = static_cast<INT>(fHeight);
  // A very low resolution can truncate a side to 0, for which no bitmap can be made.
  if (cx <= 0 || cy <= 0) return;
  CLSID clsid;
  if (!ZELFindImageEncoder(L"image/bmp", clsid)) return;
  Gdiplus::Bitmap bitmap(cx, cy, PixelFormat24bppRGB);
  if (!GDIPLUS_OK(bitmap.GetLastStatus())) return;
  {
    Gdiplus::Graphics graphics(&bitmap);
    // The shift is prepended and the scale appended, so the margin of 7 units is removed before
    // scaling. With a factor of 3.125, page x 7 lands on 0 and page x 103 on 96 * 3.125 = 300. The
    // white fill is needed because the format has no alpha and a new bitmap is black.
    if (!GDIPLUS_OK(graphics.GetLastStatus()) ||
        !GDIPLUS_OK(graphics.TranslateTransform(-7.0f, -7.0f, Gdiplus::MatrixOrderPrepend)) ||
        !GDIPLUS_OK(graphics.ScaleTransform(s, s, Gdiplus::MatrixOrderAppend)) ||
        !GDIPLUS_OK(graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality)) ||
        !GDIPLUS_OK(graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit)) ||
        !GDIPLUS_OK(graphics.Clear(Gdiplus::Color(255, 255, 255, 255))))
      return;
    // A picture cut short is not written.
    if (!DrawObjects(&graphics, TRUE)) return;
  }
  bitmap.Save(lpszFileName, &clsid, nullptr);
}

void CZELSketchCtrl::MakeMetaFile(LPCTSTR lpszFileName, long nPDF) {
  if (lpszFileName == nullptr) return;
  // Any nonzero value from the host counts as true.
  RecordMetafile(lpszFileName, nPDF != 0);
}
