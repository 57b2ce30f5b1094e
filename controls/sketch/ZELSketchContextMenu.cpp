// The Sketch's context menus: on the paper the open pane's items, the
// alignment and the predrawn-object commands; on the panes column the hot
// entry's own menu. The control tracks each menu itself and carries the
// chosen command out at once (no WM_COMMAND is sent). The owner-drawn items
// of the icon and predrawn-object panes are drawn here with a preview.
#include <windows.h>

#include <gdiplus.h>

#include "controls/sketch/ZELSketchCtrl.h"
#include "controls/sketch/ZELSketchIcon.h"
#include "controls/sketch/ZELSketchPaneIcon.h"
#include "controls/sketch/ZELSketchPanePredrawnObject.h"
#include "core/graphics/ColorUtils.h"

namespace {

// RunPaperMenuCommand tells commands apart by range, so these bases must keep rising: tools up to
// 299, alignment from 300 to 399, then the two predrawn commands.
constexpr UINT ID_CONTEXT_TOOL_FIRST = ID_PANE_TOOL_FIRST;
constexpr UINT ID_CONTEXT_ALIGN_LEFT = 300;
constexpr UINT ID_CONTEXT_ALIGN_RIGHT = 301;
constexpr UINT ID_CONTEXT_ALIGN_TOP = 302;
constexpr UINT ID_CONTEXT_ALIGN_BOTTOM = 303;
constexpr UINT ID_CONTEXT_CREATE_PREDRAWN = 400;
constexpr UINT ID_CONTEXT_CONVERT_PREDRAWN = 401;

// The owner-drawn items: 200 x 24, the preview column 24 wide, the text
// from 28.
constexpr UINT kItemWidth = 200;
// A 20-pixel icon picture leaves 2 pixels free above and below it in this height.
constexpr UINT kItemHeight = 24;
constexpr int kColumnWidth = 24;
constexpr int kTextIndent = 28;

// The tool pane's entries the other panes' menus end with.
constexpr int kToolEntries[] = {0, 1, 4};

// Each channel stops at 0 instead of wrapping: RGB(240, 10, 20) darkened by 20 gives RGB(220, 0,
// 0).
COLORREF Darkened(COLORREF clr, int nBy) {
  auto down = [nBy](int c) { return c > nBy ? c - nBy : 0; };
  return RGB(down(GetRValue(clr)), down(GetGValue(clr)), down(GetBValue(clr)));
}

// The process-wide line colour for the time of a preview.
class LineColorScope {
 public:
  // Whatever reads g_clrSketchLine during this object's life gets clr; the destructor puts the old
  // colour back on every way out of the scope.
  explicit LineColorScope(COLORREF clr) : m_clrOld(g_clrSketchLine) { g_clrSketchLine = clr; }
  ~LineColorScope() { g_clrSketchLine = m_clrOld; }
  LineColorScope(const LineColorScope&) = delete;
  LineColorScope& operator=(const LineColorScope&) = delete;

 private:
  COLORREF m_clrOld;
};

}  // namespace

// --- Building ---

void CZELSketchCtrl::BuildPaperMenu(CMenu& menu) {
  // A menu that already exists is added to. If none can be created the handle stays null, which
  // OnContextMenu checks before tracking.
  if (menu.GetSafeHmenu() == nullptr && !menu.CreatePopupMenu()) return;
  if (CZELSketchPane* pPane = m_panes.GetAt(m_nCurrentPane)) pPane->AppendItemsToMenu(&menu);
  const int nSelected = m_selection.GetCount();
  if (m_nTool == TOOL_SELECT && nSelected > 0) {
    CZELSketchObject* pFirst = m_selection.GetAt(0);
    CMenu menuAlign;
    // If the submenu can't be created, the else branch needs exactly one selected object and so
    // adds nothing either; the menu just lacks Align.
    if (nSelected > 1 && menuAlign.CreatePopupMenu()) {
      menuAlign.AppendMenu(MF_STRING, ID_CONTEXT_ALIGN_LEFT, L"Left");
      menuAlign.AppendMenu(MF_STRING, ID_CONTEXT_ALIGN_RIGHT, L"Right");
      menuAlign.AppendMenu(MF_STRING, ID_CONTEXT_ALIGN_TOP, L"Top");
      menuAlign.AppendMenu(MF_STRING, ID_CONTEXT_ALIGN_BOTTOM, L"Bottom");
      menu.AppendMenu(MF_SEPARATOR);
      // The menu destroys its submenu with itself.
      if (menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(menuAlign.GetSafeHmenu()), L"Align"))
        menuAlign.Detach();
    } else if (nSelected == 1 && pFirst != nullptr && pFirst->GetKind() == SKETCH_KIND_PREDRAWN) {
      menu.AppendMenu(MF_SEPARATOR);
      menu.AppendMenu(MF_STRING, ID_CONTEXT_CONVERT_PREDRAWN, L"Convert Predrawn Object to Lines");
    }
    // One selected object must not be predrawn itself, while several may include predrawn ones.
    // Without a predrawn pane the command is left out.
    if (nSelected > 1 || (pFirst != nullptr && pFirst->GetKind() != SKETCH_KIND_PREDRAWN)) {
      if (m_panes.HasPredrawnPane()) {
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, ID_CONTEXT_CREATE_PREDRAWN, L"Create Predrawn Object");
      }
    }
  }
  // Pane 0 gets no tool entries here. In the others each id is the base plus the entry's index,
  // which RunPaperMenuCommand subtracts again to get the tool.
  if (m_nCurrentPane > 0) {
    menu.AppendMenu(MF_SEPARATOR);
    for (int nEntry : kToolEntries)
      menu.AppendMenu(MF_STRING, ID_CONTEXT_TOOL_FIRST + static_cast<UINT>(nEntry),
                      m_panes.GetToolPaneItemText(nEntry));
  }
}

BOOL CZELSketchCtrl::BuildPaneItemMenu(CMenu& menu) {
  CZELSketchPane* pPane = m_panes.GetAt(m_nCurrentPane);
  // Tested before a menu is created, so an entry without a menu of its own, or no valid hot entry,
  // shows nothing at all.
  if (pPane == nullptr || !pPane->HasItemMenu() || !pPane->IsValidItem(m_nHotPaneItem))
    return FALSE;
  if (menu.GetSafeHmenu() == nullptr && !menu.CreatePopupMenu()) return FALSE;
  pPane->AppendItemMenu(&menu, m_nHotPaneItem);
  return TRUE;
}

// --- Tracking ---

void CZELSketchCtrl::OnContextMenu(CWnd*, CPoint point) {
  if (m_nHoverArea == HOVER_PAGE) {
    CMenu menu;
    BuildPaperMenu(menu);
    if (menu.GetSafeHmenu() == nullptr) return;
    RunPaperMenuCommand(TrackContextMenu(menu, point));
  } else if (m_nHoverArea == HOVER_PANES) {
    // Messages are still handled while the menu is open and may change both members, so the
    // command goes to the pane and entry the menu was built for.
    const int nPane = m_nCurrentPane, nItem = m_nHotPaneItem;
    CZELSketchPane* pPane = m_panes.GetAt(nPane);
    CMenu menu;
    if (!BuildPaneItemMenu(menu)) return;
    const UINT nCommand = TrackContextMenu(menu, point);
    // The host may have replaced the panes while the menu was open.
    if (pPane != nullptr && m_panes.GetAt(nPane) == pPane && nCommand != 0 &&
        pPane->OnItemMenuCommand(nCommand, nItem))
      InvalidatePanes();
    else
      DropDismissingClick();
  }
}

UINT CZELSketchCtrl::TrackContextMenu(CMenu& menu, CPoint ptScreen) {
  // The destructor clears m_bMenuShown, so the flag also drops on the early return for an empty
  // menu.
  struct Shown {
    bool& b;
    explicit Shown(bool& r) : b(r) { b = true; }
    ~Shown() { b = false; }
  } shown(m_bMenuShown);
  // An empty menu counts as one dismissed.
  if (menu.GetMenuItemCount() <= 0) return 0;
  // With TPM_RETURNCMD the result is the chosen id, or 0 when nothing was chosen, which the
  // callers take as a dismissal.
  return static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD, ptScreen.x, ptScreen.y, this));
}

// A click outside an open menu closes it and can stay queued for this window, where it would act
// on the sketch as well. At most one message is removed, the first found from WM_LBUTTONDOWN to
// WM_RBUTTONDOWN, and PeekMessageW does not wait for one.
void CZELSketchCtrl::DropDismissingClick() {
  MSG msg;
  ::PeekMessageW(&msg, GetSafeHwnd(), WM_LBUTTONDOWN, WM_RBUTTONDOWN, PM_REMOVE);
}

// --- Commands ---

void CZELSketchCtrl::RunPaperMenuCommand(UINT nCommand) {
  if (nCommand == ID_CONTEXT_CREATE_PREDRAWN) {
    CreatePredrawnObject();
  } else if (nCommand == ID_CONTEXT_CONVERT_PREDRAWN) {
    ConvertPredrawnObjectToLines();
  } else if (nCommand >= ID_CONTEXT_ALIGN_LEFT && nCommand < ID_CONTEXT_CREATE_PREDRAWN) {
    // Left, Right, Top and Bottom arrive as 0 to 3; Top, for example, is 302 - 300 = 2.
    AlignSelectedObjects(static_cast<int>(nCommand - ID_CONTEXT_ALIGN_LEFT));
  } else if (nCommand >= ID_CONTEXT_TOOL_FIRST && nCommand < ID_CONTEXT_ALIGN_LEFT) {
    SetTool(static_cast<int>(nCommand - ID_CONTEXT_TOOL_FIRST));
  } else {
    // What is left is 0 or one of the pane's own ids. A command the pane does not accept is
    // treated like a dismissed menu.
    CZELSketchPane* pPane = m_panes.GetAt(m_nCurrentPane);
    if (nCommand != 0 && pPane != nullptr && pPane->OnMenuCommand(nCommand))
      InvalidatePanes();
    else
      DropDismissingClick();
  }
}

// --- Owner-drawn items ---

void CZELSketchCtrl::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
  if (lpMeasureItemStruct != nullptr) {
    lpMeasureItemStruct->itemWidth = kItemWidth;
    lpMeasureItemStruct->itemHeight = kItemHeight;
  }
  CZELOleBase::OnMeasureItem(nIDCtl, lpMeasureItemStruct);
}

void CZELSketchCtrl::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  // Menu items come with control id 0; everything else goes to the base class untouched.
  if (nIDCtl != 0 || lpDrawItemStruct == nullptr || lpDrawItemStruct->CtlType != ODT_MENU ||
      lpDrawItemStruct->hDC == nullptr) {
    CZELOleBase::OnDrawItem(nIDCtl, lpDrawItemStruct);
    return;
  }
  const DRAWITEMSTRUCT& dis = *lpDrawItemStruct;
  const HDC hDC = dis.hDC;
  const RECT& rc = dis.rcItem;
  // Paired with RestoreDC below, so no setting made while drawing the item reaches the base class
  // handler.
  const int nSaved = ::SaveDC(hDC);

  const bool bSelected = (dis.itemState & ODS_SELECTED) != 0;
  const COLORREF clrHighlight = ::GetSysColor(COLOR_HIGHLIGHT);
  COLORREF clrFill = ::GetSysColor(COLOR_MENU);
  if (bSelected) {
    BYTE h = 0, s = 0, l = 0;
    RGBToHSL(clrHighlight, h, s, l);
    // The selected fill keeps the highlight's hue and saturation at a fixed lightness; the pure
    // highlight colour is used for the frame.
    clrFill = HSLToRGB(h, s, 229);
  }
  HBRUSH hFill = ::CreateSolidBrush(clrFill);
  ::FillRect(hDC, &rc, hFill);
  ::DeleteObject(hFill);
  // Drawn after the fill, which would otherwise cover it.
  if (bSelected) {
    HBRUSH hFrame = ::CreateSolidBrush(clrHighlight);
    ::FrameRect(hDC, &rc, hFrame);
    ::DeleteObject(hFrame);
  }

  // Keeps the column line off the frame. LineTo leaves out its end point, so in an item from 0 to
  // 24 the line covers rows 0 to 23, or 1 to 22 when selected.
  const int d = bSelected ? 1 : 0;
  HPEN hPen = ::CreatePen(PS_SOLID, 1, Darkened(clrFill, 20));
  // The old pen must be selected back before DeleteObject, since GDI does not delete a pen still
  // selected into a DC.
  HGDIOBJ hOldPen = ::SelectObject(hDC, hPen);
  ::MoveToEx(hDC, rc.left + kColumnWidth, rc.top + d, nullptr);
  ::LineTo(hDC, rc.left + kColumnWidth, rc.bottom - d);
  ::SelectObject(hDC, hOldPen);
  ::DeleteObject(hPen);

  // By the open pane's kind, whichever tool is current.
  const int nItem = static_cast<int>(dis.itemID) - static_cast<int>(ID_PANE_ITEM_FIRST);
  CZELSketchPane* pPane = m_panes.GetAt(m_nCurrentPane);
  // Without a pane, or with one of another kind, the item keeps just its background and column
  // line.
  const int nKind = pPane != nullptr ? pPane->GetKind() : -1;
  if (nKind == PANE_PREDRAWN)
    DrawPredrawnMenuItem(hDC, rc, nItem);
  else if (nKind == PANE_ICONS)
    DrawIconMenuItem(hDC, rc, pPane, nItem);

  ::RestoreDC(hDC, nSaved);
  CZELOleBase::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

void CZELSketchCtrl::DrawPredrawnMenuItem(HDC hDC, const RECT& rcItem, int nItem) {
  // nItem comes from the item's id and may be out of range; such an item gets neither preview nor
  // name.
  CZELSketchPredrawnObject* pDefinition =
      nItem >= 0 && nItem < m_predrawnLibrary.GetCount() ? m_predrawnLibrary.GetAt(nItem) : nullptr;
  if (pDefinition == nullptr) return;
  CZELSketchRect rcBounds;
  SKETCH_PREVIEW_FIT fit;
  // Bounds without extent draw the name alone.
  if (SketchFitPreview(pDefinition->GetBounds(rcBounds), fit, 20.0f, 22, 1, 2)) {
    // The Graphics ends with this block, before GDI writes the name to the same DC.
    Gdiplus::Graphics graphics(hDC);
    const Gdiplus::GraphicsState state = graphics.Save();
    // The preview's lines take the colour of the menu text beside them.
    const LineColorScope color(::GetSysColor(COLOR_MENUTEXT));
    // Appended transforms apply in the order written: bounds to the origin, scale, then move into
    // the item. With bounds at X 100, scale 0.2 and a final shift of 12, x = 150 becomes 50, 10
    // and then 22. The first failure skips the drawing, but the name still follows.
    const BOOL bOk =
        IsGdiplusOk(graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality), __LINE__) &&
        IsGdiplusOk(graphics.TranslateTransform(-rcBounds.X, -rcBounds.Y,
                                                Gdiplus::MatrixOrderAppend),
                    __LINE__) &&
        IsGdiplusOk(graphics.ScaleTransform(fit.fScale, fit.fScale, Gdiplus::MatrixOrderAppend),
                    __LINE__) &&
        IsGdiplusOk(graphics.TranslateTransform(static_cast<float>(rcItem.left + fit.nOffsetX),
                                                static_cast<float>(rcItem.top + fit.nOffsetY),
                                                Gdiplus::MatrixOrderAppend),
                    __LINE__);
    if (bOk) IsGdiplusOk(pDefinition->Draw(&graphics), __LINE__);
    graphics.Restore(state);
  }
  DrawMenuItemText(hDC, rcItem, pDefinition->m_strName);
}

void CZELSketchCtrl::DrawIconMenuItem(HDC hDC, const RECT& rcItem, CZELSketchPane* pPane,
                                      int nItem) {
  // The picture by the entry's name; the caption is its description.
  const CString strName = static_cast<CZELSketchPaneIcon*>(pPane)->GetItemName(nItem);
  Gdiplus::Bitmap* pImage = strName.IsEmpty() ? nullptr : CZELSketchIcon::GetIconImage(strName);
  // Unlike a predrawn item, an icon item without a picture gets no caption either.
  if (pImage == nullptr) return;
  {
    Gdiplus::Graphics graphics(hDC);
    if (IsGdiplusOk(graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality), __LINE__))
      IsGdiplusOk(graphics.DrawImage(pImage, Gdiplus::Rect(rcItem.left + 2, rcItem.top + 2, 20, 20)),
                  __LINE__);
  }
  // The caption is drawn even if GDI+ could not draw the picture.
  DrawMenuItemText(hDC, rcItem, pPane->GetItemText(nItem));
}

void CZELSketchCtrl::DrawMenuItemText(HDC hDC, const RECT& rcItem, const CString& strText) {
  HGDIOBJ hOldFont = ::SelectObject(hDC, m_fontToolbar.GetSafeHandle());
  const COLORREF clrOld = ::SetTextColor(hDC, ::GetSysColor(COLOR_MENUTEXT));
  // Lets the fill, tinted when selected, show behind the letters.
  const int nOldMode = ::SetBkMode(hDC, TRANSPARENT);
  RECT rc = rcItem;
  // The text starts 4 pixels right of the column line, and DrawTextW clips it at the item's right
  // edge.
  rc.left += kTextIndent;
  ::DrawTextW(hDC, strText, -1, &rc, DT_SINGLELINE | DT_VCENTER);
  ::SetBkMode(hDC, nOldMode);
  ::SetTextColor(hDC, clrOld);
  ::SelectObject(hDC, hOldFont);
}
