// The Sketch control's side panes: the tool pane, the Panes, Labels,
// Icons and PredrawnObjects properties, the column's layout and the
// painting of headers and bodies.
#include <memory>
#include <vector>

#include "controls/sketch/ZELGdiPlusColor.h"
#include "controls/sketch/ZELSketchCtrl.h"
#include "controls/sketch/ZELSketchIcon.h"
#include "controls/sketch/ZELSketchLabel.h"
#include "controls/sketch/ZELSketchLayoutMath.h"
#include "controls/sketch/ZELSketchPaneGeneral.h"
#include "controls/sketch/ZELSketchPaneIcon.h"
#include "controls/sketch/ZELSketchPaneLabel.h"
#include "controls/sketch/ZELSketchPanePredrawnObject.h"
#include "controls/sketch/ZELSketchSerialize.h"
#include "core/graphics/ColorUtils.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"
#include "mfc/ole/Dispatch.h"

namespace {

// The names given here contain the fragments that ClassifyPaneType searches for ("Labels" has LAB,
// "PredrawnObjects" has PRE, "Icons" has ICO), so text written by GetPanes is recognised by
// SetPanes. A new kind needs an entry in both functions.
LPCWSTR PaneTypeName(int nKind) {
  switch (nKind) {
    case PANE_LABELS:
      return L"Labels";
    case PANE_ICONS:
      return L"Icons";
    case PANE_PREDRAWN:
      return L"PredrawnObjects";
    default:
      return L"";
  }
}

// LAB before PRE before ICO; -1 for none.
int ClassifyPaneType(CString strType) {
  // The argument is a by-value copy, so upper-casing it leaves the caller's string alone and makes
  // the match case-blind. The search is for a fragment anywhere in the text: "my labels" gives
  // PANE_LABELS, and "Label Icons" does too because LAB is tested first.
  strType.MakeUpper();
  if (strType.Find(L"LAB") >= 0) return PANE_LABELS;
  if (strType.Find(L"PRE") >= 0) return PANE_PREDRAWN;
  if (strType.Find(L"ICO") >= 0) return PANE_ICONS;
  return -1;
}

// The text split at the delimiter, each field trimmed; none for an empty
// text.
void SplitTrimmed(LPCTSTR lpszText, WCHAR chDelim, CStringArgs& args) {
  args.Parse(lpszText != nullptr ? lpszText : L"", chDelim);
  args.Trim();
}

// Keeps the hue and saturation of the colour and replaces its lightness, which lets DrawPane
// derive both ends of a header gradient from the one system highlight colour.
COLORREF WithLightness(COLORREF clr, BYTE nLightness) {
  BYTE h = 0, s = 0, l = 0;
  RGBToHSL(clr, h, s, l);
  return HSLToRGB(h, s, nLightness);
}

}  // namespace

// This pane has to be the first one added. GetPanes starts at index 1 and SetPanes keeps index 0,
// so whatever stands first is neither reported to the host nor replaced by it.
void CZELSketchCtrl::CreateToolPane() {
  auto* pPane = new CZELSketchPaneGeneral(this);
  pPane->AddItem(L"Select Objects", &m_aToolbarImages[0], TOOL_SELECT);
  pPane->AddItem(L"Edit Points && Lines", &m_aToolbarImages[1], TOOL_EDIT_POINTS);
  pPane->AddItem(L"Eraser", &m_imgEraserTool, TOOL_ERASER);
  pPane->AddSeparator();
  pPane->AddItem(L"Draw Shape", &m_aToolbarImages[3], TOOL_DRAW_SHAPE);
  pPane->AddItem(L"Draw Line", &m_aToolbarImages[11], TOOL_DRAW_LINE);
  pPane->AddItem(L"Draw Rectangle", &m_imgRectangleTool, TOOL_DRAW_RECTANGLE);
  pPane->AddItem(L"Draw Oval", &m_imgOvalTool, TOOL_DRAW_OVAL);
  pPane->AddSeparator();
  pPane->AddItem(L"Text Box", &m_aToolbarImages[5], TOOL_TEXT_BOX);
  m_panes.Add(pPane);
}

// --- Panes ---

BSTR CZELSketchCtrl::GetPanes() {
  const WCHAR fm = g_chFM, vm = g_chVM, svm = g_chSVM;
  CZELStringBuffer out(4096);
  // Index 0 is the tool pane, which is not part of the property. The separator test below is
  // therefore i > 1, so that no delimiter precedes the first reported pane.
  for (int i = 1; i < m_panes.GetCount(); ++i) {
    CZELSketchPane* p = m_panes.GetAt(i);
    if (i > 1) out.WriteWChar(fm);
    out.WriteString(PaneTypeName(p->GetKind()));
    out.WriteWChar(vm);
    out.WriteString(p->m_strTitle);
    // A Labels pane carries two more fields, the font link flag and the font; the other kinds end
    // after the title. A Labels pane titled Parts gives Labels, Parts, 1 and the font, parted by
    // g_chVM.
    if (p->GetKind() != PANE_LABELS) continue;
    auto* pLabels = static_cast<CZELSketchPaneLabel*>(p);
    out.WriteWChar(vm);
    out.WriteWChar(pLabels->m_bShowFontLink ? L'1' : L'0');
    out.WriteWChar(vm);
    // The font is itself a list, so it is written with the third-level delimiter; g_chFM or g_chVM
    // inside it would be taken for the end of a pane or a field when the text is read back.
    CZELFont::WriteString(out, &pLabels->m_font, svm);
  }
  return out.AllocSysString();
}

void CZELSketchCtrl::SetPanes(LPCTSTR lpszNewValue) {
  CStringArgs parts;
  SplitTrimmed(lpszNewValue, g_chFM, parts);
  // Replaces the whole set rather than merging: every pane but the tool pane goes, and an empty
  // text leaves the tool pane alone in the column.
  m_panes.RemoveAllButFirst();
  for (int i = 0; i < parts.GetCount(); ++i) {
    CStringArgs fields;
    SplitTrimmed(parts.GetAt(i), g_chVM, fields);
    const CString strTitle = fields.GetAt(1);
    switch (ClassifyPaneType(fields.GetAt(0))) {
      case PANE_LABELS: {
        CZELFont font;
        // The default title font is set before the host's font text is applied. In the reverse
        // order the default would overwrite what was parsed.
        SketchIconTitleFont(font, -11);
        font.FromString(fields.GetAt(3), g_chSVM);
        m_panes.Add(new CZELSketchPaneLabel(strTitle, this, ArgToInt(fields.GetAt(2)) != 0, &font));
        break;
      }
      case PANE_PREDRAWN:
        m_panes.Add(new CZELSketchPanePredrawnObject(strTitle, this, &m_predrawnLibrary));
        break;
      case PANE_ICONS:
        m_panes.Add(new CZELSketchPaneIcon(strTitle, this));
        break;
      // An entry whose type is not recognised adds no pane, and the entries after it are still
      // read. Later panes then sit at a lower index than their place in the text suggests.
      default:
        break;
    }
  }
  // The new headers take their places at once rather than at the next
  // resize.
  if (GetSafeHwnd() != nullptr) {
    LayoutPanes();
    // Must follow LayoutPanes, because the scroll bar is placed from the header offsets stored
    // there.
    LayoutPaneScrollBar();
  }
  InvalidateControl();
  SetModifiedFlag();
}

// --- Labels and Icons ---

// The pane an index names; a null index fails while there is a pane.
static CZELSketchPane* FindPane(CZELSketchPanes& panes, LPCTSTR lpszIndex) {
  return panes.FindByTitle(AfxIsNullStringArg(lpszIndex) ? nullptr : lpszIndex);
}

// Gives an empty string when no pane matches or the pane is of another kind, the same answer as
// for a Labels pane without items.
BSTR CZELSketchCtrl::GetLabels(LPCTSTR lpszIndex) {
  CZELSketchPane* p = FindPane(m_panes, lpszIndex);
  CZELStringBuffer out(4096);
  if (p != nullptr && p->GetKind() == PANE_LABELS) {
    auto* pLabels = static_cast<CZELSketchPaneLabel*>(p);
    for (int i = 0; i < pLabels->GetItemCount(); ++i) {
      if (i > 0) out.WriteWChar(g_chFM);
      out.WriteString(pLabels->GetLabelText(i));
      const CString strDescription = pLabels->GetLabelDescription(i);
      // The second-level delimiter is written only with a description, so labels A and B where B
      // alone has one come out as A, g_chFM, B, g_chVM, description. SetLabels reads the missing
      // part as empty.
      if (strDescription.IsEmpty()) continue;
      out.WriteWChar(g_chVM);
      out.WriteString(strDescription);
    }
  }
  return out.AllocSysString();
}

void CZELSketchCtrl::SetLabels(LPCTSTR lpszIndex, LPCTSTR lpszNewValue) {
  CZELSketchPane* p = FindPane(m_panes, lpszIndex);
  if (p == nullptr || p->GetKind() != PANE_LABELS) return;
  auto* pLabels = static_cast<CZELSketchPaneLabel*>(p);
  // Existing items are dropped only after the index and kind checks, so a wrong index changes
  // nothing, while an empty text for a valid pane clears it.
  pLabels->RemoveAllItems();
  CStringArgs fields;
  SplitTrimmed(lpszNewValue, g_chFM, fields);
  for (int i = 0; i < fields.GetCount(); ++i) {
    CStringArray parts;
    SplitString(fields.GetAt(i), g_chVM, parts);
    // CStringArray::GetAt throws on an index past the end, hence the size tests. Parts beyond the
    // second are ignored.
    const CString strText = parts.GetSize() > 0 ? parts.GetAt(0) : CString();
    const CString strDescription = parts.GetSize() > 1 ? parts.GetAt(1) : CString();
    pLabels->AddItem(strText, strDescription);
  }
}

BSTR CZELSketchCtrl::GetIcons(LPCTSTR lpszIndex) {
  CZELSketchPane* p = FindPane(m_panes, lpszIndex);
  CZELStringBuffer out(4096);
  if (p != nullptr && p->GetKind() == PANE_ICONS) {
    auto* pIcons = static_cast<CZELSketchPaneIcon*>(p);
    for (int i = 0; i < pIcons->GetItemCount(); ++i) {
      // The pane holds just the names; file and description are looked up by name through static
      // calls on CZELSketchIcon. Unlike GetLabels, both delimiters are written even when a part is
      // empty.
      const CString strName = pIcons->GetItemName(i);
      if (i > 0) out.WriteWChar(g_chFM);
      out.WriteString(strName);
      out.WriteWChar(g_chVM);
      out.WriteString(CZELSketchIcon::GetIconFile(strName));
      out.WriteWChar(g_chVM);
      out.WriteString(CZELSketchIcon::GetIconDescription(strName));
    }
  }
  return out.AllocSysString();
}

void CZELSketchCtrl::SetIcons(LPCTSTR lpszIndex, LPCTSTR lpszNewValue) {
  CZELSketchPane* p = FindPane(m_panes, lpszIndex);
  if (p == nullptr || p->GetKind() != PANE_ICONS) return;
  auto* pIcons = static_cast<CZELSketchPaneIcon*>(p);
  pIcons->m_aNames.RemoveAll();
  CStringArgs fields;
  SplitTrimmed(lpszNewValue, g_chFM, fields);
  for (int i = 0; i < fields.GetCount(); ++i) {
    CStringArray parts;
    SplitString(fields.GetAt(i), g_chVM, parts);
    // Yields an empty string for a part the host left out, so a field holding a name alone still
    // registers, with empty file and description.
    auto part = [&parts](int n) { return n < parts.GetSize() ? parts.GetAt(n) : CString(); };
    const CString strName = part(0);
    // Registration goes with the name because the pane does not keep the file or description;
    // GetIcons fetches them back under this same name.
    CZELSketchIcon::RegisterIcon(strName, part(1), part(2));
    pIcons->m_aNames.Add(strName);
  }
}

// --- PredrawnObjects ---

BSTR CZELSketchCtrl::GetPredrawnObjects() {
  CZELStringBuffer out(4096);
  bool ok = true;
  for (int i = 0; i < m_predrawnLibrary.GetCount(); ++i) {
    CZELBinaryBuffer record(4096);
    // The call stands to the left of && so that it runs even after an earlier failure, while ok,
    // once false, stays false to the end of the loop.
    ok = m_predrawnLibrary.GetAt(i)->WriteBinary(record) && ok;
    const CStringA strBase64 = record.GetBase64();
    if (i > 0) ok = out.WriteWChar(g_chFM) && ok;
    // An empty encoding counts as a failure and skips the write, so a definition that could not be
    // encoded ends in the exception below instead of an empty field.
    ok = !strBase64.IsEmpty() && out.WriteString(zel::mfc::FromUtf8(strBase64)) && ok;
  }
  // Half a library is no answer: the host would store it as the whole.
  if (!ok) AfxThrowMemoryException();
  return out.AllocSysString();
}

void CZELSketchCtrl::SetPredrawnObjects(LPCTSTR lpszNewValue) {
  CStringArgs fields;
  SplitTrimmed(lpszNewValue, g_chFM, fields);
  m_predrawnLibrary.DeleteAll();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CZELBinaryReader reader(fields.GetAt(i).GetString());
    // A field that yields no bytes is skipped and adds no definition, so the library can hold
    // fewer entries than the text has fields.
    if (reader.GetSize() == 0) continue;
    // Owned here until the library holds it: a read may raise the memory
    // exception.
    std::unique_ptr<CZELSketchPredrawnObject> pDefinition(new CZELSketchPredrawnObject);
    pDefinition->ReadBinary(reader, pDefinition->m_points);
    // Ownership is given up only once a non-negative index comes back. On a negative result the
    // unique_ptr still holds the definition and deletes it at the end of this pass.
    if (AddPredrawnDefinition(pDefinition.get()) >= 0) pDefinition.release();
  }
  // The old selection indexed the library just deleted, so it restarts at the first definition, or
  // at -1 when there is none.
  m_nSelectedPredrawn = m_predrawnLibrary.GetCount() > 0 ? 0 : -1;
  InvalidateControl();
  SetModifiedFlag();
}

// --- Layout ---

RECT CZELSketchCtrl::GetPaneBodyRect(int nPane, const RECT& rcPanes) {
  const int nBottom = nPane + 1 < m_panes.GetCount()
                          ? rcPanes.top + m_panes.GetHeaderOffset(nPane + 1) + 37
                          : rcPanes.bottom;
  return {rcPanes.left + 4, rcPanes.top + m_panes.GetHeaderOffset(nPane) + 37, rcPanes.right - 4,
          nBottom};
}

RECT CZELSketchCtrl::GetPaneItemRect(int nItem) {
  const RECT rcClient = GetClientRect();
  // The item number is taken to belong to the current pane; there is no parameter for another one.
  // With that pane's header offset at 100, the item area starts at 165.
  const int n = m_nCurrentPane;
  const int nBottom =
      n + 1 < m_panes.GetCount() ? m_panes.GetHeaderOffset(n + 1) + 65 : rcClient.bottom - 2;
  const RECT rcOrigin = {rcClient.left + 6, m_panes.GetHeaderOffset(n) + 65,
                         rcClient.left + m_nDividerPos - 8, nBottom};
  return m_panes.GetItemRect(n, rcOrigin, nItem);
}

void CZELSketchCtrl::LayoutPanes() {
  const int nCount = m_panes.GetCount();
  // With no panes there is nothing to place, and the layout function would be handed an empty
  // buffer.
  if (nCount == 0) return;
  const RECT rc = GetClientRect();
  std::vector<int> offsets(static_cast<size_t>(nCount));
  SketchLayoutPaneOffsets(nCount, m_nCurrentPane, rc.top, rc.bottom, offsets.data());
  // The offsets are kept on the panes, and painting, item rectangles and the scroll bar all read
  // them from there. They need computing again whenever the pane set, the current pane or the
  // client height changes.
  for (int i = 0; i < nCount; ++i) m_panes.SetHeaderOffset(i, offsets[static_cast<size_t>(i)]);
}

void CZELSketchCtrl::LayoutPaneScrollBar() {
  if (m_sbPanes.GetSafeHwnd() == nullptr) return;
  CZELSketchPane* pPane = m_panes.GetAt(m_nCurrentPane);
  const RECT rc = GetClientRect();
  // The bar spans the body of the current pane. With its header offset at 100 and the next one at
  // 400, the limits are 160 and 428; the last pane runs to 2 pixels above the client bottom.
  const int nTop = m_panes.GetHeaderOffset(m_nCurrentPane) + 60;
  const int nBottom = m_nCurrentPane + 1 < m_panes.GetCount()
                          ? m_panes.GetHeaderOffset(m_nCurrentPane + 1) + 28
                          : rc.bottom - 2;
  // Without a current pane the structure is zero-initialised, so bVisible is false and the bar is
  // hidden by the test below.
  const SKETCH_PANE_SCROLL s =
      pPane != nullptr
          ? SketchPaneScroll(pPane->GetItemCount(), pPane->GetContentHeight(), nTop, nBottom)
          : SKETCH_PANE_SCROLL{};
  if (!s.bVisible) {
    m_sbPanes.ShowWindow(SW_HIDE);
    return;
  }
  SCROLLINFO si = {};
  // SIF_POS is left out, so the thumb position is not set here; Windows only adjusts it if it
  // falls outside the new range. The redraw is left to MoveWindow.
  si.fMask = SIF_RANGE | SIF_PAGE;
  si.nMin = 0;
  si.nMax = s.nMax;
  si.nPage = static_cast<UINT>(s.nPage);
  m_sbPanes.SetScrollInfo(&si, FALSE);
  const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
  // The bar's right edge lies 4 pixels left of the divider: with the divider at 200 and a bar 17
  // wide, it covers 179 to 196.
  m_sbPanes.MoveWindow(rc.left + m_nDividerPos - 4 - cx, s.nTop, cx, s.nHeight, TRUE);
  m_sbPanes.ShowWindow(SW_SHOW);
}

// --- Painting ---

BOOL CZELSketchCtrl::DrawPane(Gdiplus::Graphics* pGraphics, const RECT& rcPanes, int nPane) {
  CZELSketchPane* pPane = m_panes.GetAt(nPane);
  // A missing pane counts as nothing to paint, not as a failure; FALSE is kept for drawing errors.
  if (pPane == nullptr) return TRUE;
  const int nTop = rcPanes.top + pPane->m_nHeaderOffset;
  const RECT rcHeader = {rcPanes.left, nTop, rcPanes.right, nTop + 32};
  const bool bLit = nPane == m_nHotPane || nPane == m_nCurrentPane;
  const COLORREF clrHighlight = ::GetSysColor(COLOR_HIGHLIGHT);
  COLORREF clrFrom = ::GetSysColor(COLOR_3DLIGHT), clrTo = ::GetSysColor(COLOR_BTNSHADOW);
  // The pressed look needs the header to be lit as well, so a pressed pane that is neither hot nor
  // current keeps the plain gradient.
  if (bLit && pPane->m_bHeaderPressed) {
    clrFrom = clrHighlight;
    clrTo = WithLightness(clrHighlight, 25);
  } else if (bLit) {
    clrFrom = WithLightness(clrHighlight, 178);
    clrTo = clrHighlight;
  }
  // Both points share one x, so the colour changes only downwards. The gradient starts a pixel
  // above the 31 filled rows and ends beyond them, because the brush repeats by default and would
  // show the opposite colour at an edge.
  Gdiplus::LinearGradientBrush brush(Gdiplus::Point(-1, nTop - 1), Gdiplus::Point(-1, nTop + 32),
                                     Opaque(clrFrom), Opaque(clrTo));
  if (!IsGdiplusOk(brush.GetLastStatus(), __LINE__) ||
      !IsGdiplusOk(
          pGraphics->FillRectangle(&brush, rcHeader.left, nTop, rcHeader.right - rcHeader.left, 31),
          __LINE__))
    return FALSE;

  // Between GetHDC and ReleaseHDC the Graphics object is busy and its other calls fail. All GDI
  // work for the header therefore sits in this stretch, with no return once the handle is
  // obtained.
  HDC hdc = pGraphics->GetHDC();
  if (hdc == nullptr) return FALSE;
  // The pen draws the right edge and then the bottom edge on row nTop + 31, just under the filled
  // rows. The old pen is selected back before deletion, since a pen must not be deleted while
  // selected into a device context.
  HPEN hPen = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_3DDKSHADOW));
  HGDIOBJ hOldPen = ::SelectObject(hdc, hPen);
  ::MoveToEx(hdc, rcHeader.right - 1, rcHeader.top - 1, nullptr);
  ::LineTo(hdc, rcHeader.right - 1, rcHeader.bottom - 1);
  ::LineTo(hdc, rcHeader.left - 1, rcHeader.bottom - 1);
  ::SelectObject(hdc, hOldPen);
  ::DeleteObject(hPen);
  HGDIOBJ hOldFont = ::SelectObject(hdc, m_fontPaneHeader.GetSafeHandle());
  const int nOldMode = ::SetBkMode(hdc, TRANSPARENT);
  const COLORREF clrOldText = ::SetTextColor(
      hdc, ::GetSysColor(bLit || pPane->m_bHeaderPressed ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
  RECT rcText = rcHeader;
  ::DrawTextW(hdc, pPane->m_strTitle, -1, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  ::SetTextColor(hdc, clrOldText);
  ::SetBkMode(hdc, nOldMode);
  ::SelectObject(hdc, hOldFont);
  pGraphics->ReleaseHDC(hdc);

  const int nBodyTop = nTop + 33;
  const int nBodyBottom = nPane + 1 < m_panes.GetCount()
                              ? rcPanes.top + m_panes.GetHeaderOffset(nPane + 1) - 1
                              : rcPanes.bottom;
  // A pane with its successor directly below has no body: headers at 0 and 33 give a top of 33 and
  // a bottom of 32, and the header alone is a complete result. With the next header at 300 the
  // body runs from 33 to 299.
  if (nBodyBottom <= nBodyTop) return TRUE;
  // The clip keeps the pane's content off the neighbouring headers. Restore runs whether or not
  // drawing succeeded, so the clip does not carry over to whatever is painted next on the same
  // Graphics.
  const Gdiplus::GraphicsState state = pGraphics->Save();
  BOOL bOk = IsGdiplusOk(
      pGraphics->SetClip(Gdiplus::Rect(rcPanes.left, nBodyTop, rcPanes.right - rcPanes.left,
                                       nBodyBottom - nBodyTop)),
      __LINE__);
  if (bOk) bOk = pPane->Draw(pGraphics, {rcPanes.left, nBodyTop, rcPanes.right, nBodyBottom});
  pGraphics->Restore(state);
  return bOk;
}
