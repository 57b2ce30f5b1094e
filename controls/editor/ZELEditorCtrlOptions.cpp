// The Editor's shared options: the block applied to the component, the
// ZELEditorOptions text, UpdateZELEditorOptions and EnumFonts.
#include "controls/editor/ZELEditorCtrl.h"
#include "controls/editor/ZELEditorVocabulary.h"

#include "core/graphics/ColorUtils.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

// Turns the options block into text and back, and pushes it to the component. Writing the text
// parses it into m_pOptions and sends only the styles from there. UpdateZELEditorOptions sends the
// whole block and then overwrites m_aCurrentStyles with the block's styles. Reading the text
// combines the block with that current copy.
int LightnessPercent(COLORREF clr) {
  BYTE h = 0, s = 0, l = 0;
  RGBToHSL(clr, h, s, l);
  // Integer division drops the fraction: a lightness of 128 gives 12800 / 255 = 50, and 127 gives
  // 49.
  return l * 100 / 255;
}

int CALLBACK AddFontFamily(const LOGFONTW* pLogFont, const TEXTMETRICW*, DWORD, LPARAM lParam) {
  auto* pList = reinterpret_cast<CString*>(lParam);
  if (!pList->IsEmpty()) *pList += g_chFM;
  *pList += reinterpret_cast<const ENUMLOGFONTEXW*>(pLogFont)->elfLogFont.lfFaceName;
  // A nonzero result keeps the enumeration going; 0 would end the list after the first family.
  return 1;
}

}  // namespace

BSTR CZELEditorCtrl::GetZELEditorOptions() {
  if (m_pOptions == nullptr) return CString().AllocSysString();
  return OptionsToText(*m_pOptions, m_aCurrentStyles).AllocSysString();
}

void CZELEditorCtrl::SetZELEditorOptions(LPCTSTR lpszValue) {
  if (m_pOptions == nullptr) return;
  // Completion level 1 files the keyword list among the function names.
  if (OptionsFromText(lpszValue != nullptr ? CString(lpszValue) : CString(), *m_pOptions))
    BuildWordLists(GetAutoCompleteLevel(*m_pOptions) == 1);
  for (int i = 0; i < ZEL_EDITOR_STYLE_COUNT; ++i) ApplyStyle(m_pOptions->styles, i);
  SetModifiedFlag();
}

void CZELEditorCtrl::UpdateZELEditorOptions() {
  if (m_pOptions == nullptr || !HasComponent()) return;
  const EDITOR_OPTIONS& o = *m_pOptions;
  SendEditor(SCI_SETVIEWWS, o.nViewWhitespace);
  SendEditor(SCI_SETTABWIDTH, GetTabWidth(o));
  SendEditor(SCI_SETEDGEMODE, o.nEdgeMode);
  SendEditor(SCI_SETEDGECOLUMN, GetEdgeColumn(o));
  SendEditor(SCI_SETEDGECOLOUR, o.clrEdge);
  // A document shorter than the window never scrolls beyond its end.
  const bool bFillsTheView = SendEditor(SCI_LINESONSCREEN) <= SendEditor(SCI_GETLINECOUNT);
  SendEditor(SCI_SETENDATLASTLINE, o.bScrollPastEnd && bFillsTheView ? 0 : 1);
  ApplyCaretSelectionAndMargin(o);
  // Entry 0 has to go first: ApplyStyle reads the values that later entries inherit back from the
  // component's default style.
  for (int i = 0; i < ZEL_EDITOR_STYLE_COUNT; ++i) ApplyStyle(o.styles, i);
  ApplyMarkerColorsFromDebugStyle();
  ::memcpy(m_aCurrentStyles, o.styles, sizeof(m_aCurrentStyles));
  InvalidateControl(nullptr, TRUE);
}

void CZELEditorCtrl::ApplyMarkerColorsFromDebugStyle() {
  const EDITOR_STYLE& debug = m_pOptions->styles[10];
  // The lighter colour becomes the marker's foreground, and a tie keeps the style's own order.
  // Black text on white compares 0 >= 100, so the two are swapped.
  const bool bForeLighter = LightnessPercent(debug.clrFore) >= LightnessPercent(debug.clrBack);
  SendEditor(SCI_MARKERSETFORE, kMarkerDebug, bForeLighter ? debug.clrFore : debug.clrBack);
  SendEditor(SCI_MARKERSETBACK, kMarkerDebug, bForeLighter ? debug.clrBack : debug.clrFore);
}

BSTR CZELEditorCtrl::EnumFonts() {
  CString strFonts;
  HWND hWnd = GetSafeHwnd();
  // With no window the handle is null and GetDC returns the screen's context, so the fonts can
  // still be listed.
  HDC hdc = ::GetDC(hWnd);
  if (hdc != nullptr) {
    LOGFONTW lf = {};
    lf.lfCharSet = ANSI_CHARSET;
    ::EnumFontFamiliesExW(hdc, &lf, &AddFontFamily, reinterpret_cast<LPARAM>(&strFonts), 0);
    ::ReleaseDC(hWnd, hdc);
  }
  return strFonts.AllocSysString();
}
