#include "controls/edittable/CellType.h"

#include "server/combo/ComboPopup.h"
#include "controls/edittable/FontRecord.h"
#include "core/graphics/ZELFont.h"
#include "core/helpers/ZELBuffer.h"
#include "core/helpers/ZELReader.h"

CHyperlinkSettings::CHyperlinkSettings() {
  m_font.CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
}

CCellType::CCellType() {
  for (CColorFill& fill : m_fills) {
    CColorFill made(L"3DFace", TRUE);
    fill = made;
  }
}

CCellType::CCellType(const CCellType& o)
    : m_nType(o.m_nType), m_data(o.m_data), m_typeColor(o.m_typeColor) {
  for (int i = 0; i < 4; ++i) m_fills[i] = o.m_fills[i];
}

CCellType::~CCellType() = default;

void CCellType::DeleteSettings() {
  if (CComboPopup* pPopup = GetComboPopup()) {
    if (pPopup->GetSafeHwnd()) pPopup->DestroyWindow();
    delete pPopup;
  }
  if (m_nType == kCellHyperlink) delete GetHyperlink();
  if (m_nType == kCellFlashing) delete GetFlashing();
  if (OwnsSettings()) m_data = 0;
}

bool CCellType::IsEqual(const CCellType& o) const {
  if (m_nType != o.m_nType || m_typeColor != o.m_typeColor) return false;
  for (int i = 0; i < 4; ++i)
    if (m_fills[i] != o.m_fills[i]) return false;
  switch (m_nType) {
    case kCellOption:
    case kCellCheckBox:
    case kCellPushButton:
      return m_data == o.m_data;
    case kCellCombo: {
      // Two ranges with different rows never share one list.
      CComboPopup* a = GetComboPopup();
      CComboPopup* b = o.GetComboPopup();
      if (!a || !b || a == b) return a == b;
      if (!a->IsSameDefinition(*b) || a->m_nRowHeight != b->m_nRowHeight ||
          !CZELFont::IsEqual(&a->m_font, &b->m_font))
        return false;
      const CComboData* pA = a->GetData();
      const CComboData* pB = b->GetData();
      if (!pA || !pB) return pA == pB;
      return pA->IsSameData(*pB);
    }
    case kCellHyperlink: {
      const CHyperlinkSettings* a = GetHyperlink();
      const CHyperlinkSettings* b = o.GetHyperlink();
      if (!a || !b) return a == b;
      return a->m_linkColor == b->m_linkColor && a->m_bEnabled == b->m_bEnabled &&
             a->m_bUnlocked == b->m_bUnlocked &&
             CZELFont::IsEqual(const_cast<CFont*>(&a->m_font), const_cast<CFont*>(&b->m_font));
    }
    case kCellFlashing: {
      const CFlashingSettings* a = GetFlashing();
      const CFlashingSettings* b = o.GetFlashing();
      if (!a || !b) return a == b;
      return a->m_flashColor == b->m_flashColor && a->m_nInterval == b->m_nInterval &&
             a->m_bFade == b->m_bFade;
    }
    default:
      return true;
  }
}

bool CCellType::Write(CZELBuffer& w) {
  bool ok = w.WriteInt(m_nRefs) && w.WriteInt(m_nType);
  if (m_nType == kCellCombo) {
    const CComboPopup* p = GetComboPopup();
    ok = ok && w.WriteBool(p != nullptr);
    if (ok && p) ok = w.WriteString(p->GetDefinition(), TRUE);
  } else if (m_nType == kCellHyperlink) {
    const CHyperlinkSettings* p = GetHyperlink();
    ok = ok && w.WriteBool(p != nullptr);
    if (ok && p) {
      ok = w.WriteBool(p->m_bEnabled != 0) && w.WriteBool(p->m_bUnlocked != 0) &&
           w.WriteString(p->m_linkColor.GetText(), TRUE) && WriteFontRecord(w, p->m_font);
    }
  } else if (m_nType == kCellFlashing) {
    const CFlashingSettings* p = GetFlashing();
    ok = ok && w.WriteBool(p != nullptr);
    if (ok && p) {
      ok = w.WriteBool(p->m_bFade != 0) && w.WriteString(p->m_flashColor.GetText(), TRUE) &&
           w.WriteInt(p->m_nElapsed) && w.WriteInt(p->m_nInterval) && w.WriteInt(p->m_nDirection);
    }
  } else {
    ok = ok && w.WriteInt(static_cast<int>(m_data));
  }
  for (const CColorFill& fill : m_fills) ok = ok && w.WriteString(fill.GetText(), TRUE);
  return ok && w.WriteString(m_typeColor.GetText(), TRUE);
}

void CCellType::Read(CZELReader& r, int nVersion, HWND hOwner, CList<CComboData*>* pComboData) {
  m_nRefs = r.ReadInt();
  const int nType = r.ReadInt();
  // The numbers 4 to 6 and those outside 0 to 9 name no kind: read as Text.
  m_nType = (nType < 0 || nType > 9 || (nType >= 4 && nType <= 6)) ? kCellText : nType;
  m_data = 0;
  if (nType == kCellCombo) {
    if (r.ReadBool()) {
      const CString strDefinition = r.ReadString();
      auto* pPopup = new CComboPopup;
      CComboData* pData = nullptr;
      if (pComboData && pPopup->Create(hOwner, strDefinition, &pData) && pData) {
        pComboData->AddTail(pData);
        m_data = reinterpret_cast<INT_PTR>(pPopup);
      } else {
        if (pPopup->GetSafeHwnd()) pPopup->DestroyWindow();
        delete pPopup;
      }
    }
  } else if (nType == kCellHyperlink) {
    if (r.ReadBool()) {
      auto* p = new CHyperlinkSettings;
      p->m_bEnabled = r.ReadBool() ? 1 : 0;
      p->m_bUnlocked = r.ReadBool() ? 1 : 0;
      p->m_linkColor.Parse(r.ReadString(L"Auto"));
      ReadFontRecord(r, p->m_font);
      m_data = reinterpret_cast<INT_PTR>(p);
    }
  } else if (nType == kCellFlashing) {
    if (r.ReadBool()) {
      auto* p = new CFlashingSettings;
      p->m_bFade = r.ReadBool() ? 1 : 0;
      p->m_flashColor.Parse(r.ReadString(L"Auto"));
      p->m_nElapsed = r.ReadInt();
      p->m_nInterval = r.ReadInt(300);
      p->m_nDirection = r.ReadInt(1);
      m_data = reinterpret_cast<INT_PTR>(p);
    }
  } else {
    m_data = r.ReadInt();
    if (m_nType == kCellText) m_data = 0;
  }
  if (nVersion >= 2)
    for (int i = 0; i < 3; ++i) m_fills[i].ParseText(r.ReadString(m_fills[i].GetText()));
  if (nVersion >= 4) {
    m_fills[3].ParseText(r.ReadString(m_fills[3].GetText()));
    m_typeColor.Parse(r.ReadString(L"Auto"));
  }
}
