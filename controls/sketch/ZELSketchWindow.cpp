// The Sketch control's window: what WM_CREATE makes and WM_DESTROY
// releases, and the text editor's result committed into the drawing.
#include "controls/sketch/ZELSketchCtrl.h"

namespace {

// The owner-drawn pickers keep their item texts as item data: constants.
const LPCWSTR kZoomItems[] = {L"50%",  L"75%",  L"100%", L"125%", L"150%",
                              L"175%", L"200%", L"300%", L"400%"};
// Same order and count as kLineWidths, which OnLineWidthChange indexes with the entry's position;
// a new entry has to go into both.
const LPCWSTR kWidthItems[] = {L"Hairline", L"1 pt", L"2 pt", L"3 pt", L"4 pt", L"5 pt"};
// The entry's index is itself the style number; OnLineStyleChange accepts 0 to 4, so its limit
// must grow with this list.
const LPCWSTR kStyleItems[] = {L"0", L"1", L"2", L"3", L"4"};
// The index goes straight to SetPageSize: 0 for a half page, 1 for a full one.
const LPCWSTR kPageItems[] = {L"Half Page", L"Full Page"};

constexpr DWORD kPickerStyle = WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST;

// N is deduced from the array, so the whole list is added without a separate count. ApplyState
// runs once the picker has its font and its items.
template <class Picker, size_t N>
BOOL MakePicker(Picker& picker, DWORD dwStyle, const RECT& rc, CWnd* pParent, UINT nId,
                CFont* pFont, const LPCWSTR (&items)[N]) {
  if (!picker.Create(dwStyle, rc, pParent, nId)) return FALSE;
  picker.SetFont(pFont, FALSE);
  for (LPCWSTR item : items) picker.AddString(item);
  picker.ApplyState();
  return TRUE;
}

}  // namespace

// Reads the width that OnDestroy saved, with 150 as the floor: 220 stays 220, while 90, a negative
// value or a missing application object gives 150.
int CZELSketchCtrl::ReadDividerDefault() {
  CWinApp* pApp = AfxGetApp();
  const int n = pApp != nullptr
                    ? static_cast<int>(pApp->GetProfileInt(L"ZELSketch", L"DividerDefault", 150))
                    : 150;
  return n > 150 ? n : 150;
}

// Builds the window in dependency order: button table and divider, images and cursors, children,
// then the zoom. Returning -1 at any step makes the creation of the window fail.
int CZELSketchCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  // Each control gets its own copy of the button table; CreateChildren reads the tooltip texts and
  // places from it, so it must be filled before.
  for (int i = 0; i < SKETCH_TOOLBAR_BUTTONS; ++i) m_aToolbarButtons[i] = s_aToolbarDefaults[i];
  m_nDividerPos = ReadDividerDefault();
  m_nDividerDragOffset = 0;
  // A missing image means a broken library: no window rather than gaps.
  if (!LoadImages(AfxGetResourceHandle())) return -1;
  m_hCursorArrow = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));    // IDC_ARROW
  m_hCursorDivider = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32644));  // IDC_SIZEWE
  m_hCursorHand = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32649));     // IDC_HAND
  HCURSOR hAll = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32646));      // IDC_SIZEALL
  HCURSOR hNwse = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32642));     // IDC_SIZENWSE
  HCURSOR hNs = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32645));       // IDC_SIZENS
  HCURSOR hNesw = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32643));     // IDC_SIZENESW
  // Indexed by tracker handle. 0 is the four-way move cursor; handles i and 9 - i share a cursor,
  // as opposite corners and sides do, for example 1 and 8 the NW-SE arrow.
  const HCURSOR tracker[9] = {hAll,  hNwse, hNs,  hNesw, m_hCursorDivider, m_hCursorDivider,
                              hNesw, hNs,   hNwse};
  for (int i = 0; i < 9; ++i) m_aTrackerCursors[i] = tracker[i];
  m_hCursorEraser = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDC_SKETCH_ERASER));
  m_hCursorText = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDC_SKETCH_TEXT));
  if (!CreateChildren()) return -1;
  // From now on a change of the selection closes the open undo group.
  m_selection.SetChangedCallback(OnSelectionChanged, &m_undo);
  // The eraser is the one tool that starts with notification off, so selection changes under it
  // don't reach the undo callback.
  m_selection.m_bNotify = m_nTool != TOOL_ERASER;
  // Needs the children: it takes the zoom from the picker's selection and lays out the canvas
  // scroll bars.
  ApplyZoomEntry();
  ModifyStyle(WS_BORDER, 0);
  ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
  m_nBorderType = kBorderNone;
  // ModifyStyle without position flags changes just the style bits, so the frame is recalculated
  // after both borders are gone.
  RecalcFrame();
  return 0;
}

// Failing pickers or a failing editor stop the creation, while the tooltip and the scroll bars go
// unchecked; this is why other methods test GetSafeHwnd before using a bar.
BOOL CZELSketchCtrl::CreateChildren() {
  m_toolTip.Create(this);
  // For a drop-down list the height covers the opened list too, so the 300 pixels down to 302 are
  // not the height of the closed picker.
  if (!MakePicker(m_cbZoom, kPickerStyle, {174, 2, 234, 302}, this, IDC_SKETCH_ZOOM,
                  &m_fontToolbar, kZoomItems) ||
      !MakePicker(m_cbLineWidth, kPickerStyle | CBS_OWNERDRAWFIXED, {275, 2, 362, 302}, this,
                  IDC_SKETCH_LINE_WIDTH, &m_fontToolbar, kWidthItems) ||
      !MakePicker(m_cbLineStyle, kPickerStyle | CBS_OWNERDRAWFIXED, {397, 2, 484, 302}, this,
                  IDC_SKETCH_LINE_STYLE, &m_fontToolbar, kStyleItems) ||
      !MakePicker(m_cbPageSize, kPickerStyle, {674, 2, 753, 302}, this, IDC_SKETCH_PAGE_SIZE,
                  &m_fontToolbar, kPageItems))
    return FALSE;
  if (!m_editBox.Create(this, m_aEditBoxImages)) return FALSE;
  m_editBox.SetFont(&m_fontEditBox);
  if (m_toolTip.GetSafeHwnd() != nullptr) {
    for (int i = 0; i < SKETCH_TOOLBAR_BUTTONS; ++i) {
      const TOOLBAR_BUTTON& b = m_aToolbarButtons[i];
      if (b.lpszTooltip == nullptr) continue;
      const RECT rc = {b.x, SKETCH_TOOLBAR_TOP, b.x + b.width, SKETCH_TOOLBAR_BOTTOM};
      // MFC wants a nonzero ID for a tool with a rectangle, so button 0 becomes tool 1.
      m_toolTip.AddTool(this, b.lpszTooltip, &rc, static_cast<UINT_PTR>(i + 1));
    }
  }
  // Created empty and without WS_VISIBLE; the layout methods place and show them when needed, and
  // scrolling code checks IsWindowVisible.
  const CRect rcNone(0, 0, 0, 0);
  m_sbPanes.Create(WS_CHILD | SBS_VERT, rcNone, this, IDC_SKETCH_PANES_SCROLL);
  m_sbVert.Create(WS_CHILD | SBS_VERT, rcNone, this, IDC_SKETCH_VERT_SCROLL);
  m_sbHorz.Create(WS_CHILD | SBS_HORZ, rcNone, this, IDC_SKETCH_HORZ_SCROLL);
  return TRUE;
}

void CZELSketchCtrl::OnDestroy() {
  AbandonDrag();
  FreeImages();
  // The history first: its actions may name the layers' objects.
  m_undo.Clear();
  // Pointed into the history just cleared.
  m_pShapeStartAction = nullptr;
  // From here to the layers' DeleteAll, everything that refers to drawing objects by pointer or
  // index is emptied first, so nothing is left naming a freed object.
  m_selection.RemoveAll(FALSE);
  m_rubberBandObjects.RemoveAll(FALSE);
  m_pHotObject = nullptr;
  m_pEraserFrom = nullptr;
  m_pEraserTo = nullptr;
  m_nCurrentShape = -1;
  m_aInsertedPoints.RemoveAll();
  m_layers.DeleteAll();
  m_predrawnLibrary.DeleteAll();
  // Shared by every Sketch of the process: the others lose their icons too.
  CZELSketchIcon::DeleteAllIcons();
  if (CWinApp* pApp = AfxGetApp())
    pApp->WriteProfileInt(L"ZELSketch", L"DividerDefault", m_nDividerPos);
  CZELOleBase::OnDestroy();
}

// wParam is the index of the text box, or -1 for a new one. An lParam that matches none of the
// editor's edits gives null, which CommitTextFrom ignores.
LRESULT CZELSketchCtrl::OnCommitText(WPARAM wParam, LPARAM lParam) {
  CommitTextFrom(EditorEditFromParam(lParam), static_cast<int>(wParam));
  return 0;
}

// Turns the edit window into a text box in page units: its rectangle, font and alignment are read
// from the window, then either a new box is added or the one at nIndex is changed, with an undo
// action for either case.
void CZELSketchCtrl::CommitTextFrom(CWnd* pEdit, int nIndex) {
  if (pEdit == nullptr || pEdit->GetSafeHwnd() == nullptr) return;
  CString strText;
  pEdit->GetWindowText(strText);
  // An emptied text box keeps its old text.
  if (strText.IsEmpty()) return;
  CZELSketchTextBox* pBox = nullptr;
  if (nIndex != -1) {
    pBox = m_layers.textBoxes.GetAt(nIndex);
    if (pBox == nullptr) return;
  }
  RECT rc;
  ::GetWindowRect(pEdit->GetSafeHwnd(), &rc);
  ::MapWindowPoints(nullptr, GetSafeHwnd(), reinterpret_cast<POINT*>(&rc), 2);
  float l, t, r, b;
  // Both corners are converted, and width and height are then taken as differences, so the layout
  // rectangle is wholly in page units.
  ClientToPage({rc.left, rc.top}, l, t, FALSE);
  ClientToPage({rc.right, rc.bottom}, r, b, FALSE);
  const CZELSketchRect rcLayout(l, t, r - l, b - t);
  LOGFONTW lf = {};
  const auto hFont = reinterpret_cast<HFONT>(pEdit->SendMessage(WM_GETFONT, 0, 0));
  // Leaves before the device context is taken; past the check of hdc below, every path reaches
  // ReleaseDC.
  if (hFont == nullptr || ::GetObjectW(hFont, sizeof(lf), &lf) != sizeof(lf)) return;
  HDC hdc = ::GetDC(pEdit->GetSafeHwnd());
  if (hdc == nullptr) return;
  // The edit shows its font at the zoomed size, so the zoom is divided out: -32 at zoom 2 is
  // stored as -16. The cast drops the fraction, so -20 at 1.5 gives -13.
  lf.lfHeight = static_cast<LONG>(static_cast<float>(lf.lfHeight) / m_fZoom);
  const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongW(pEdit->GetSafeHwnd(), GWL_STYLE));
  // 0 is left, 1 centred, 2 right.
  const int nAlignment = (dwStyle & ES_CENTER) != 0 ? 1 : (dwStyle & ES_RIGHT) != 0 ? 2 : 0;
  if (pBox == nullptr) {
    auto* pNew = new CZELSketchTextBox;
    pNew->SetText(strText);
    pNew->SetFont(hdc, &lf);
    pNew->m_nAlignment = nAlignment;
    pNew->m_rcBox = pNew->MeasureText(hdc, rcLayout);
    m_layers.textBoxes.Add(pNew);
    m_undo.AddAction(new CZELSketchActionAddObject(pNew));
  } else {
    // Text, alignment, font and bounds are saved before the setters below overwrite them, as the
    // undo action needs the old state.
    WCHAR* pszOld = pBox->GetTextCopy();
    const int nOldAlignment = pBox->m_nAlignment;
    LOGFONTW lfOld = {};
    pBox->GetLogFont(hdc, &lfOld);
    CZELSketchRect rcOld;
    pBox->GetBounds(rcOld);
    pBox->SetText(strText);
    pBox->SetFont(hdc, &lf);
    pBox->m_nAlignment = nAlignment;
    // Measured last, since the size depends on the new text and font.
    pBox->m_rcBox = pBox->MeasureText(hdc, rcLayout);
    m_undo.AddAction(
        new CZELSketchActionChangeTextBox(this, pBox, pszOld, nOldAlignment, lfOld, rcOld));
    // GetTextCopy hands over a buffer that this method must free, so the action can't rely on the
    // pointer beyond its constructor.
    delete[] pszOld;
  }
  InvalidateControl();
  ::ReleaseDC(pEdit->GetSafeHwnd(), hdc);
}

// --- The text editor ---

CWnd* CZELSketchCtrl::EditorEditFromParam(LPARAM lParam) {
  // Any process can send the message: only the editor's own edits count.
  return m_editBox.GetSafeHwnd() != nullptr ? m_editBox.FindEdit(lParam) : nullptr;
}

// Does nothing until the editor's window exists, so scroll and picker handlers call it without a
// test of their own.
void CZELSketchCtrl::CommitEditor() {
  if (m_editBox.GetSafeHwnd() != nullptr) m_editBox.Commit();
}

// Looks the box up by index on each call instead of keeping a pointer; null while the editor is
// closed.
CZELSketchTextBox* CZELSketchCtrl::GetEditedTextBox() {
  if (m_editBox.GetSafeHwnd() == nullptr || !m_editBox.IsOpen()) return nullptr;
  return m_layers.textBoxes.GetAt(m_editBox.GetEditedIndex());
}

// Called at the end of OnSize. The rectangles are compared in screen coordinates and turned into
// client ones only for MoveWindow, which places a child relative to its parent.
void CZELSketchCtrl::KeepEditorInCanvas() {
  if (m_editBox.GetSafeHwnd() == nullptr || !m_editBox.IsOpen()) return;
  RECT rcCanvas, rcEditor;
  GetCanvasRect(rcCanvas);
  m_editBox.GetWindowRect(&rcEditor);
  // Only the bottom right corner is tested, as resizing moves those edges. PtInRect leaves out the
  // right and bottom edges, so an editor ending exactly on the canvas edge takes the clipping
  // path.
  if (::PtInRect(&rcCanvas, {rcEditor.right, rcEditor.bottom})) {
    m_editBox.Relayout();
    return;
  }
  ::IntersectRect(&rcEditor, &rcEditor, &rcCanvas);
  ::MapWindowPoints(nullptr, GetSafeHwnd(), reinterpret_cast<POINT*>(&rcEditor), 2);
  // Cuts the editor down to its visible part: one from 600 to 750 on a canvas ending at 700
  // becomes 600 to 700.
  m_editBox.MoveWindow(&rcEditor, TRUE);
}
