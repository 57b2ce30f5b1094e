// The Editor's styles: an entry applied to the component, and the Style
// members over the control's current style copy.
#include "controls/editor/ZELEditorCtrl.h"

#include "controls/editor/ZELEditorStyleNames.h"

namespace {

// The component style an entry styles.
int TargetStyle(int nEntry) {
  // Entries 22 to 25 go to styles the component reserves for its own parts; the others keep their
  // number, so entry 10 styles component style 10.
  switch (nEntry) {
    case 22:
      return STYLE_LINENUMBER;
    case 23:
      return STYLE_BRACEBAD;
    case 24:
      return STYLE_BRACELIGHT;
    case 25:
      return STYLE_CALLTIP;
    default:
      return nEntry;
  }
}

}  // namespace

void CZELEditorCtrl::ApplyStyle(const EDITOR_STYLE* pTable, int nEntry) {
  // pTable must be the whole table even for a single entry, since entry 0 supplies the font when
  // the entry names none.
  if (pTable == nullptr || nEntry < 0 || nEntry >= ZEL_EDITOR_STYLE_COUNT || !HasComponent())
    return;
  const EDITOR_STYLE& e = pTable[nEntry];
  if (nEntry == 0) {
    const std::string face = GetStyleFace(e);
    // Entry 0 has nothing to inherit from, so its values go out as they stand. STYLE_DEFAULT is
    // what the other entries read back below; style 0 is the one that text without special styling
    // carries.
    for (int nStyle : {STYLE_DEFAULT, 0}) {
      SendEditor(SCI_STYLESETFONT, nStyle, reinterpret_cast<sptr_t>(face.c_str()));
      SendEditor(SCI_STYLESETSIZE, nStyle, e.nSize);
      SendEditor(SCI_STYLESETCASE, nStyle, e.nCase);
      SendEditor(SCI_STYLESETUNDERLINE, nStyle, e.nUnderline);
      SendEditor(SCI_STYLESETITALIC, nStyle, e.nItalic);
      SendEditor(SCI_STYLESETBOLD, nStyle, e.nBold);
      SendEditor(SCI_STYLESETFORE, nStyle, e.clrFore);
      SendEditor(SCI_STYLESETBACK, nStyle, e.clrBack);
    }
    return;
  }
  const int nStyle = TargetStyle(nEntry);
  // Inherited values are taken from the component at this moment, not linked. A later change of
  // the default reaches this entry only when it is applied again, as SetStyle does.
  auto inherited = [&](int nValue, bool bInherits, UINT nGet) -> sptr_t {
    return bInherits ? SendEditor(nGet, STYLE_DEFAULT) : nValue;
  };
  std::string face = GetStyleFace(e);
  if (face.empty()) face = GetStyleFace(pTable[0]);
  SendEditor(SCI_STYLESETFONT, nStyle, reinterpret_cast<sptr_t>(face.c_str()));
  // A size below 1 inherits, as 0 is no usable size. For the settings that follow, 0 is a real
  // value and only a negative one inherits: nBold 0 stays plain under a bold default, -1 turns
  // bold.
  SendEditor(SCI_STYLESETSIZE, nStyle, inherited(e.nSize, e.nSize < 1, SCI_STYLEGETSIZE));
  SendEditor(SCI_STYLESETCASE, nStyle, inherited(e.nCase, e.nCase < 0, SCI_STYLEGETCASE));
  SendEditor(SCI_STYLESETUNDERLINE, nStyle,
             inherited(e.nUnderline, e.nUnderline < 0, SCI_STYLEGETUNDERLINE));
  SendEditor(SCI_STYLESETITALIC, nStyle, inherited(e.nItalic, e.nItalic < 0, SCI_STYLEGETITALIC));
  SendEditor(SCI_STYLESETBOLD, nStyle, inherited(e.nBold, e.nBold < 0, SCI_STYLEGETBOLD));
  // A COLORREF is unsigned and cannot be negative, so colours mark inheritance with a reserved
  // value instead.
  const bool bForeInherits = e.clrFore == ZEL_EDITOR_INHERIT_COLOR;
  SendEditor(
      SCI_STYLESETFORE, nStyle,
      bForeInherits ? SendEditor(SCI_STYLEGETFORE, STYLE_DEFAULT) : static_cast<sptr_t>(e.clrFore));
  sptr_t clrBack = static_cast<sptr_t>(e.clrBack);
  if (e.clrBack == ZEL_EDITOR_INHERIT_COLOR) {
    // A highlighted brace on the caret line keeps the caret line's colour.
    const bool bBrace = nEntry == 23 || nEntry == 24;
    clrBack = bBrace && SendEditor(SCI_GETCARETLINEVISIBLE) == 1
                  ? SendEditor(SCI_GETCARETLINEBACK)
                  : SendEditor(SCI_STYLEGETBACK, STYLE_DEFAULT);
  }
  SendEditor(SCI_STYLESETBACK, nStyle, clrBack);
}

CString CZELEditorCtrl::StylesToText(int nFirst, int nLast) {
  // The leading :: reaches the free function; without it the member of the same name would hide
  // it.
  return ::StylesToText(m_aCurrentStyles, nFirst, nLast);
}

int CZELEditorCtrl::StyleFromName(LPCTSTR lpszName) { return EditorStyleFromName(lpszName); }

BSTR CZELEditorCtrl::GetStyle(LPCTSTR lpszIndex) {
  const int nEntry = EditorStyleIndexFromName(lpszIndex);
  return StylesToText(nEntry, nEntry).AllocSysString();
}

void CZELEditorCtrl::SetStyle(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  const CString strValue = lpszValue != nullptr ? lpszValue : L"";
  if (lpszIndex != nullptr && ::lstrcmpiW(lpszIndex, L"Default") == 0) {
    // The change goes to the control's own copy, not to m_pOptions, so the next
    // UpdateZELEditorOptions replaces it with the block's styles.
    StyleFromText(strValue, m_aCurrentStyles, 0, FALSE);
    // Inheriting entries follow the new default.
    for (int i = 0; i < ZEL_EDITOR_STYLE_COUNT; ++i) ApplyStyle(m_aCurrentStyles, i);
  } else {
    const int nEntry = EditorStyleIndexFromName(lpszIndex);
    // Index 0 is the default style, which only the name "Default" may change; any other name that
    // yields 0 is ignored.
    if (nEntry != 0) {
      StyleFromText(strValue, m_aCurrentStyles, nEntry, FALSE);
      ApplyStyle(m_aCurrentStyles, nEntry);
    }
  }
  SetModifiedFlag();
}

BSTR CZELEditorCtrl::GetAllStyles() {
  return StylesToText(0, ZEL_EDITOR_STYLE_COUNT - 1).AllocSysString();
}

void CZELEditorCtrl::SetAllStyles(LPCTSTR) {}

void CZELEditorCtrl::ResetStyle(LPCTSTR lpszStyleName) {
  // The reset lands in the control's own copy, the one GetStyle and GetAllStyles read.
  ResetStyleEntry(m_aCurrentStyles, EditorStyleIndexFromName(lpszStyleName));
}
