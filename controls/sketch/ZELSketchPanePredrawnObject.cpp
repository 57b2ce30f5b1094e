/*
 * Presents the entries of a library it does not own, so counts, names and definitions are read
 * from the library at each call rather than cached. A null library counts as empty, which makes
 * every index invalid and keeps GetDefinition from following the pointer. Selecting and editing
 * are passed on to the control, while deletion is done here after a question. Draw writes the
 * names through GDI, gives the DC back, then draws the previews through GDI+.
 */
#include "controls/sketch/ZELSketchPanePredrawnObject.h"

#include <cmath>

#include "controls/sketch/ZELSketchCtrl.h"
#include "server/ZELOleBase.h"

namespace {
constexpr WCHAR kEmptyHint[] =
    L"No Predrawn Objects Available.\r\n\r\nSelect objects and right click on them to create "
    L"one.";

}  // namespace

// The smaller of the two side ratios becomes the scale, so the preview fills one side and is
// centred on the other. Bounds of 64 x 32 with the defaults give sx = 0.25, sy = 0.5, a preview of
// 16 x 8, nOffsetX = -1 and nOffsetY = -1 + (16 - 8) / 2 = 3.
BOOL SketchFitPreview(const Gdiplus::RectF& rcBounds, SKETCH_PREVIEW_FIT& fit, float fCell,
                      int nSpan, int nBaseX, int nBaseY) {
  if (!std::isfinite(rcBounds.X) || !std::isfinite(rcBounds.Y) || !std::isfinite(rcBounds.Width) ||
      !std::isfinite(rcBounds.Height))
    return FALSE;
  // Negative sizes (margins larger than the children) count as none.
  const bool bWide = rcBounds.Width > 0.0f;
  const bool bTall = rcBounds.Height > 0.0f;
  if (!bWide && !bTall) return FALSE;
  // A side without extent scales without limit: the other side decides.
  const float sx = bWide ? fCell / rcBounds.Width : INFINITY;
  const float sy = bTall ? fCell / rcBounds.Height : INFINITY;
  const float s = sx < sy ? sx : sy;
  // Catches ratios that overflowed for tiny extents, and a cell size that is zero or negative.
  if (!std::isfinite(s) || s <= 0.0f) return FALSE;
  const float w = bWide ? s * rcBounds.Width : 0.0f;
  const float h = bTall ? s * rcBounds.Height : 0.0f;
  fit.fScale = s;
  // With equal ratios neither side is centred. A flat side has an infinite ratio and so is
  // centred: a 64 x 0 line gets nOffsetY = -1 + 16 / 2 = 7.
  fit.nOffsetX = nBaseX + (sx > sy ? (nSpan - static_cast<int>(std::ceil(w))) / 2 : 0);
  fit.nOffsetY = nBaseY + (sy > sx ? (nSpan - static_cast<int>(std::ceil(h))) / 2 : 0);
  return TRUE;
}

CZELSketchPanePredrawnObject::CZELSketchPanePredrawnObject(
    LPCWSTR lpszTitle, IZELSketchAccessor* pAccessor,
    CZELSketchLayer<CZELSketchPredrawnObject>* pLibrary)
    : CZELSketchPane(lpszTitle, pAccessor), m_pLibrary(pLibrary) {}

int CZELSketchPanePredrawnObject::GetItemCount() {
  return m_pLibrary != nullptr ? m_pLibrary->GetCount() : 0;
}

int CZELSketchPanePredrawnObject::GetItemTool(int) { return TOOL_PLACE_PREDRAWN; }

CZELSketchPredrawnObject* CZELSketchPanePredrawnObject::GetDefinition(int nItem) {
  return IsValidItem(nItem) ? m_pLibrary->GetAt(nItem) : nullptr;
}

CString CZELSketchPanePredrawnObject::GetItemText(int nItem) {
  CZELSketchPredrawnObject* p = GetDefinition(nItem);
  return p != nullptr ? p->m_strName : CString();
}

void CZELSketchPanePredrawnObject::SelectItem(int nItem) {
  if (!IsValidItem(nItem)) return;
  m_nSelected = nItem;
  m_pAccessor->SetSelectedPredrawn(nItem);
}

void CZELSketchPanePredrawnObject::AppendItemsToMenu(CMenu* pMenu) {
  for (int i = 0; i < GetItemCount(); ++i) {
    CZELSketchPredrawnObject* p = GetDefinition(i);
    // A skipped entry still uses up its number, so command 100 + i keeps matching entry i.
    if (p != nullptr)
      pMenu->AppendMenu(MF_OWNERDRAW, ID_PANE_ITEM_FIRST + i, static_cast<LPCWSTR>(p->m_strName));
  }
}

BOOL CZELSketchPanePredrawnObject::OnMenuCommand(UINT nCommand) {
  return SelectFromMenuCommand(nCommand);
}

void CZELSketchPanePredrawnObject::AppendItemMenu(CMenu* pMenu, int nItem) {
  CZELSketchPredrawnObject* p = GetDefinition(nItem);
  // Checked before a popup is made, so a definition that allows neither command leaves pMenu
  // untouched.
  if (pMenu == nullptr || p == nullptr || (!p->m_bAllowDelete && !p->m_bAllowModify)) return;
  if (pMenu->GetSafeHmenu() == nullptr && !pMenu->CreatePopupMenu()) return;
  if (p->m_bAllowDelete) pMenu->AppendMenu(MF_STRING, ID_PREDRAWN_DELETE, L"Delete");
  if (p->m_bAllowModify) {
    if (p->m_bAllowDelete) pMenu->AppendMenu(MF_SEPARATOR);
    pMenu->AppendMenu(MF_STRING, ID_PREDRAWN_PROPERTIES, L"Properties");
  }
}

BOOL CZELSketchPanePredrawnObject::OnItemMenuCommand(UINT nCommand, int nItem) {
  CZELSketchPredrawnObject* p = GetDefinition(nItem);
  if (p == nullptr) return FALSE;
  // These values equal ID_PANE_ITEM_FIRST and ID_PANE_TOOL_FIRST, so commands from the menu of all
  // entries must not be routed here.
  switch (nCommand) {
    case ID_PREDRAWN_DELETE: {
      CString strText;
      strText.Format(L"Delete %s?", static_cast<LPCWSTR>(p->m_strName));
      if (::MessageBoxW(m_pAccessor->GetControlWindow(), strText, L"Delete Object",
                        MB_YESNO | MB_ICONQUESTION) == IDYES)
        DeleteDefinition(p);
      return TRUE;
    }
    case ID_PREDRAWN_PROPERTIES:
      m_pAccessor->EditPredrawnDefinition(nItem);
      return TRUE;
    default:
      return FALSE;
  }
}

void CZELSketchPanePredrawnObject::DeleteDefinition(CZELSketchPredrawnObject* pDefinition) {
  // The host may have replaced the library while the question was open:
  // the definition is looked for, never followed.
  const int nItem = m_pLibrary->Find(pDefinition);
  if (nItem < 0) return;
  m_pLibrary->RemoveAt(nItem, TRUE);  // renumbers the rest
  const int nCount = GetItemCount();
  // Both indexes are pulled back to the last entry: after deleting one of 3, an index of 2 becomes
  // 1, and an emptied library gives -1.
  if (m_pAccessor->GetHotPaneItem() >= nCount) m_pAccessor->SetHotPaneItem(nCount - 1);
  if (m_pAccessor->GetSelectedPredrawn() >= nCount) m_pAccessor->SetSelectedPredrawn(nCount - 1);
}

BOOL CZELSketchPanePredrawnObject::OnDoubleClick(UINT, int, int) {
  m_pAccessor->EditPredrawnDefinition(m_nSelected);
  return TRUE;
}

RECT CZELSketchPanePredrawnObject::GetItemRect(const RECT& rcOrigin, int nItem) {
  return SketchPaneUniformItemRect(rcOrigin, GetFirstVisibleItem(), GetItemCount(), nItem);
}

int CZELSketchPanePredrawnObject::HitTest(const RECT& rcOrigin, POINT pt) {
  return SketchPaneUniformHitTest(rcOrigin.top, pt.y, GetFirstVisibleItem(), GetItemCount());
}

BOOL CZELSketchPanePredrawnObject::Draw(Gdiplus::Graphics* pGraphics, RECT rcBody) {
  PaintFrame frame;
  if (!BeginPaintFrame(pGraphics, rcBody, frame)) return FALSE;
  const int nCount = GetItemCount();
  if (nCount == 0) {
    RECT rc = {rcBody.left + 4, rcBody.top + 4, rcBody.right - 4, rcBody.bottom - 4};
    const COLORREF clrOld = frame.dc.SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
    frame.dc.DrawText(kEmptyHint, -1, &rc, DT_WORDBREAK | DT_CENTER | DT_END_ELLIPSIS);
    frame.dc.SetTextColor(clrOld);
    EndPaintFrame(pGraphics, frame);
    return TRUE;
  }
  RECT r = GetFirstDrawRow(rcBody);
  const int a = r.right - r.left;
  int w = 0;
  for (int i = 0; i < nCount; ++i) {
    const int n = MeasureText(frame.dc, GetItemText(i));
    if (n > w) w = n;
  }
  if (w > a) w = a;
  // The 19 pixels are the preview column: a = 140 and w = 81 give t = 39, so previews start at 20
  // and 20 pixels stay free on the right.
  const int t = (a - w + 19) / 2;
  const int nFirst = GetFirstVisibleItem();
  const int nHot = m_pAccessor->GetHotPaneItem();
  for (int i = nFirst; i < nCount; ++i) {
    DrawItemBackground(&frame.dc, i == nHot || i == m_nSelected, r);
    DrawEntryText(frame.dc, GetItemText(i), {r.left + t, r.top, r.left + t + w, r.bottom});
    ::OffsetRect(&r, 0, SKETCH_PANE_ROW_STEP);
  }
  EndPaintFrame(pGraphics, frame);

  const int x = rcBody.left + 4 + t - 19;
  int y = rcBody.top + 6;
  for (int i = nFirst; i < nCount; ++i, y += SKETCH_PANE_ROW_STEP) {
    CZELSketchPredrawnObject* p = GetDefinition(i);
    CZELSketchRect rcBounds;
    SKETCH_PREVIEW_FIT fit;
    // A definition without a usable extent keeps its row but shows no preview; the loop header
    // still advances y.
    if (p == nullptr || !SketchFitPreview(p->GetBounds(rcBounds), fit)) continue;
    const Gdiplus::GraphicsState state = pGraphics->Save();
    // Append order applies the steps as written: bounds to the origin, scale, then into the cell.
    // For 64 x 32 bounds at (100, 50) the far corner goes from (164, 82) to (64, 32), (16, 8) and
    // finally (x + 15, y + 12).
    const BOOL bOk =
        IsGdiplusOk(
            pGraphics->TranslateTransform(-rcBounds.X, -rcBounds.Y, Gdiplus::MatrixOrderAppend),
            __LINE__) &&
        IsGdiplusOk(pGraphics->ScaleTransform(fit.fScale, fit.fScale, Gdiplus::MatrixOrderAppend),
                    __LINE__) &&
        IsGdiplusOk(pGraphics->TranslateTransform(static_cast<float>(x + fit.nOffsetX),
                                                  static_cast<float>(y + 1 + fit.nOffsetY),
                                                  Gdiplus::MatrixOrderAppend),
                    __LINE__) &&
        IsGdiplusOk(p->Draw(pGraphics), __LINE__);
    // Runs after a failure as well, and keeps one entry's transform from reaching the next.
    pGraphics->Restore(state);
    if (!bOk) return FALSE;
  }
  return TRUE;
}
