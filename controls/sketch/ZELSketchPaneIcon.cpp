/*
 * Lists icons by registry name while showing their descriptions, and keeps the control's placement
 * icon in step with the selection. SelectItem writes the chosen name into that icon, and Activate
 * writes it again when the pane opens. Draw paints the rows and descriptions through GDI first,
 * then the images through GDI+ once the DC is returned.
 */
#include "controls/sketch/ZELSketchPaneIcon.h"

#include "controls/sketch/ZELSketchCtrl.h"
#include "controls/sketch/ZELSketchIcon.h"
#include "server/ZELOleBase.h"

CZELSketchPaneIcon::CZELSketchPaneIcon(LPCWSTR lpszTitle, IZELSketchAccessor* pAccessor)
    : CZELSketchPane(lpszTitle, pAccessor) {}

CZELSketchPaneIcon::~CZELSketchPaneIcon() { m_aNames.RemoveAll(); }

int CZELSketchPaneIcon::GetItemTool(int) { return TOOL_PLACE_ICON; }

CString CZELSketchPaneIcon::GetItemName(int nItem) {
  return IsValidItem(nItem) ? m_aNames.GetAt(nItem) : CString();
}

CString CZELSketchPaneIcon::GetItemText(int nItem) {
  return IsValidItem(nItem) ? CZELSketchIcon::GetIconDescription(m_aNames.GetAt(nItem)) : CString();
}

void CZELSketchPaneIcon::SelectItem(int nItem) {
  // An invalid entry leaves both the selection and the placement icon as they were.
  if (!IsValidItem(nItem)) return;
  m_nSelected = nItem;
  if (CZELSketchIcon* pIcon = m_pAccessor->GetPlacementIcon())
    pIcon->m_strIconName = m_aNames.GetAt(nItem);
}

void CZELSketchPaneIcon::Activate() {
  CZELSketchIcon* pIcon = m_pAccessor->GetPlacementIcon();
  // In an empty pane m_nSelected = 0 is not valid either, so the icon keeps its name.
  if (pIcon != nullptr && IsValidItem(m_nSelected))
    pIcon->m_strIconName = m_aNames.GetAt(m_nSelected);
}

void CZELSketchPaneIcon::AppendItemsToMenu(CMenu* pMenu) {
  // An owner-drawn item stores this pointer, not a copy of the text, so the fallback must outlive
  // the call.
  static const WCHAR kNone[] = L"";
  for (int i = 0; i < GetItemCount(); ++i) {
    const CZELSketchIconInfo* pInfo = g_iconRegistry.GetValue(m_aNames.GetAt(i));
    LPCWSTR pszCaption = pInfo != nullptr ? static_cast<LPCWSTR>(pInfo->m_strDescription) : kNone;
    pMenu->AppendMenu(MF_OWNERDRAW, ID_PANE_ITEM_FIRST + i, pszCaption);
  }
}

BOOL CZELSketchPaneIcon::OnMenuCommand(UINT nCommand) { return SelectFromMenuCommand(nCommand); }

RECT CZELSketchPaneIcon::GetItemRect(const RECT& rcOrigin, int nItem) {
  return SketchPaneUniformItemRect(rcOrigin, GetFirstVisibleItem(), GetItemCount(), nItem);
}

int CZELSketchPaneIcon::HitTest(const RECT& rcOrigin, POINT pt) {
  return SketchPaneUniformHitTest(rcOrigin.top, pt.y, GetFirstVisibleItem(), GetItemCount());
}

BOOL CZELSketchPaneIcon::Draw(Gdiplus::Graphics* pGraphics, RECT rcBody) {
  PaintFrame frame;
  if (!BeginPaintFrame(pGraphics, rcBody, frame)) return FALSE;
  RECT r = GetFirstDrawRow(rcBody);
  const int a = r.right - r.left;
  int w = 0;
  for (int i = 0; i < GetItemCount(); ++i) {
    // The 25 extra pixels hold the icon left of the text. With a = 150 and a widest text of 80, w
    // = 105, f = 22.5 and t = 47.
    const int n = MeasureText(frame.dc, GetItemText(i)) + 25;
    if (n > w) w = n;
  }
  if (w > a) w = a;
  const float f = static_cast<float>(a - w) * 0.5f;
  const int t = static_cast<int>(f) + 25;
  const int nFirst = GetFirstVisibleItem();
  const int nHot = m_pAccessor->GetHotPaneItem();
  for (int i = nFirst; i < GetItemCount(); ++i) {
    DrawItemBackground(&frame.dc, i == nHot || i == m_nSelected, r);
    DrawEntryText(frame.dc, GetItemText(i), {r.left + t, r.top, r.left + t + w - 25, r.bottom});
    ::OffsetRect(&r, 0, SKETCH_PANE_ROW_STEP);
  }
  EndPaintFrame(pGraphics, frame);

  // The icon starts 2 pixels into the 25-pixel column and is 19 wide, which leaves about 4 before
  // the text.
  const float x = static_cast<float>(rcBody.left + 4) + f + 2.0f;
  float y = static_cast<float>(rcBody.top + 6);
  for (int i = nFirst; i < GetItemCount(); ++i, y += SKETCH_PANE_ROW_STEP) {
    Gdiplus::Bitmap* pBitmap = CZELSketchIcon::GetIconImage(m_aNames.GetAt(i));
    if (pBitmap != nullptr &&
        !IsGdiplusOk(pGraphics->DrawImage(pBitmap, Gdiplus::RectF(x, y, 19.0f, 17.0f)), __LINE__))
      return FALSE;
  }
  return TRUE;
}
