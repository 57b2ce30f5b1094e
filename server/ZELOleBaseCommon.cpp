// CZELOleBase: the common dispatch members, the event path, the context
// menu, the exception reporter and the small helpers of property code.
#include <windows.h>

#include <cstdarg>

#include "server/AboutDlg.h"
#include "server/ZELControlTable.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/ZELOleBase.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "markup/Markup.h"

namespace {

zel::PFNREPORTSINK g_pfnReportSink = nullptr;

}  // namespace

// --- Helpers ---

namespace zel {
void SetReportSink(PFNREPORTSINK pfnSink) { g_pfnReportSink = pfnSink; }

void ShowReport(const CString& strText) {
  if (g_pfnReportSink != nullptr)
    g_pfnReportSink(strText);
  else
    AfxMessageBox(strText, MB_ICONERROR);
}
}  // namespace zel

int EnumNameToValue(LPCWSTR lpszText, const ZEL_ENUM_ENTRY* pTable, int nCount, int nDefault) {
  if (lpszText != nullptr && nCount >= 1) {
    for (int i = 0; i < nCount; ++i)
      if (_wcsicmp(lpszText, pTable[i].pszName) == 0 || _wcsicmp(lpszText, pTable[i].pszCode) == 0)
        return pTable[i].nValue;
  }
  return pTable[nDefault].nValue;
}

CString EnumValueToName(int nValue, const ZEL_ENUM_ENTRY* pTable, int nCount, int nDefault) {
  for (int i = 0; i < nCount; ++i)
    if (pTable[i].nValue == nValue) return pTable[i].pszName;
  return pTable[nDefault].pszName;
}

BOOL IsIntegerText(LPCWSTR lpszText) {
  if (lpszText == nullptr) return TRUE;
  const WCHAR* p = lpszText;
  if (*p == L'-') ++p;
  for (; *p != 0; ++p)
    if (*p < L'0' || *p > L'9') return FALSE;
  return TRUE;
}

CString FormatPoint(int x, int y) {
  CString s;
  s.Format(L"%d%c%d", x, L',', y);
  return s;
}

CString GetExceptionMessage(CException* pException) {
  WCHAR sz[255] = {};
  if (pException != nullptr) pException->GetErrorMessage(sz, 255);
  sz[254] = 0;
  return CString(sz);
}

CString FormatExceptionReport(LPCWSTR lpszSource, CException* pException) {
  CString s;
  s.Format(L"Exception in %s:\r\n\r\n%s", lpszSource,
           static_cast<LPCWSTR>(GetExceptionMessage(pException)));
  return s;
}

void ReportException(LPCWSTR lpszSource, CException* pException) {
  zel::ShowReport(FormatExceptionReport(lpszSource, pException));
}

// --- Events ---

void CZELOleBase::FireEvent(DISPID dispid, const BYTE* pbParams, ...) {
  if (m_bBlockEvents) return;
  va_list args;
  va_start(args, pbParams);
  FireEventV(dispid, pbParams, args);
  va_end(args);
}

CString CZELOleBase::GetMousePosText() {
  const DWORD dwPos = ::GetMessagePos();
  POINT pt = {static_cast<short>(LOWORD(dwPos)), static_cast<short>(HIWORD(dwPos))};
  if (GetSafeHwnd() != nullptr) ::ScreenToClient(GetSafeHwnd(), &pt);
  return FormatPoint(pt.x, pt.y);
}

// --- Common members ---

BSTR CZELOleBase::GetProgID() {
  CString s;
  try {
    s = GetControlTableProgId(GetControlId());
  } catch (CException* e) {
    ReportException(L"ZELOleBase::GetProgID", e);
    e->Delete();
  }
  return s.AllocSysString();
}

BSTR CZELOleBase::GetVersion() {
  CString s;
  try {
    s = GetLibraryVersionText();
    s += g_chFM;
    s += GetLibraryBuildText();
  } catch (CException* e) {
    ReportException(L"ZELOleBase::GetVersion", e);
    e->Delete();
  }
  return s.AllocSysString();
}

void CZELOleBase::ShowContextMenu(LPCTSTR lpszPoint, LPCTSTR lpszMenuStructure,
                                  LPCTSTR lpszUserData) {
  try {
    if (m_menu.GetSafeHmenu() != nullptr) m_menu.DestroyMenu();
    m_menuItems.RemoveAll();
    m_menuEnabled.RemoveAll();
    const CString strMenu(lpszMenuStructure);
    if (strMenu.IsEmpty()) return;
    m_menu.CreatePopupMenu();
    m_menuItems.Add(L"");
    m_menuEnabled.Add(TRUE);

    const CString strPoint(lpszPoint);
    CStringArgs point(strPoint, strPoint.Find(g_chFM) >= 0 ? g_chFM : L',');
    POINT pt = {_wtoi(point.GetAt(0)), _wtoi(point.GetAt(1))};
    if (GetSafeHwnd() != nullptr) ::ClientToScreen(GetSafeHwnd(), &pt);
    m_ptMenu = pt;

    CStringArgs items(strMenu, g_chFM);
    UINT nCommand = 1;
    for (int i = 0; i < items.GetCount(); ++i) {
      const CString strItem = items.GetAt(i);
      if (strItem.IsEmpty()) {
        m_menu.AppendMenu(MF_SEPARATOR);
        continue;
      }
      CStringArgs fields(strItem, g_chVM);
      m_menuItems.Add(fields.GetAt(0));
      m_menu.AppendMenu(MF_STRING, nCommand, fields.GetAt(1));
      ++nCommand;
      m_menuEnabled.Add(fields.GetAt(2) == L"0" ? FALSE : TRUE);
    }
    m_strMenuUserData = lpszUserData;
    if (GetSafeHwnd() != nullptr) ::PostMessageW(GetSafeHwnd(), ZEL_WM_SHOWCONTEXTMENU, 0, 0);
  } catch (CException* e) {
    ReportException(L"ZELOleBase::ShowContextMenu", e);
    e->Delete();
  }
}

LRESULT CZELOleBase::ShowPreparedMenu() {
  if (m_menu.GetSafeHmenu() == nullptr) return 0;
  m_bMenuTracking = 1;
  const int nCommand = static_cast<int>(
      m_menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, m_ptMenu.x, m_ptMenu.y, this));
  m_bMenuTracking = 0;
  if (nCommand >= 1 && nCommand < m_menuItems.GetSize()) {
    const CString strKey = m_menuItems[nCommand];
    if (!strKey.IsEmpty()) FireOnContextMenuClick(strKey, m_strMenuUserData);
  } else if (nCommand == 0) {
    MSG msg;
    ::PeekMessageW(&msg, GetSafeHwnd(), WM_MOUSEFIRST, 0x20E, PM_REMOVE);
  }
  return 0;
}

void CZELOleBase::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
  if (pPopupMenu == nullptr || pPopupMenu->GetSafeHmenu() != m_menu.GetSafeHmenu()) {
    COleControl::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    return;
  }
  for (INT_PTR i = 0; i < m_menuEnabled.GetSize(); ++i)
    m_menu.EnableMenuItem(static_cast<UINT>(i),
                          MF_BYCOMMAND | (m_menuEnabled[i] ? MF_ENABLED : MF_GRAYED));
}

BSTR CZELOleBase::GetBorderColors() {
  CZELStringBuffer buffer(4096);
  try {
    const CZELBorderColorSet* sets[4] = {&m_colorsNormal, &m_colorsFocus, &m_colorsHot,
                                         &m_colorsDisabled};
    for (int i = 0; i < 4; ++i) {
      if (i > 0) buffer.WriteWChar(g_chFM);
      buffer.WriteString(sets[i]->m_outer.GetText());
      buffer.WriteWChar(g_chVM);
      buffer.WriteString(sets[i]->m_inner.GetText());
      buffer.WriteWChar(g_chVM);
    }
  } catch (CException* e) {
    ReportException(L"ZELOleBase::GetBorderColors", e);
    e->Delete();
  }
  return buffer.AllocSysString();
}

void CZELOleBase::SetBorderColors(LPCTSTR lpszValue) {
  try {
    CStringArgs parts(CString(lpszValue), g_chFM);
    parts.Trim();
    CZELBorderColorSet* sets[4] = {&m_colorsNormal, &m_colorsFocus, &m_colorsHot,
                                   &m_colorsDisabled};
    for (int i = 0; i < 4; ++i) {
      const CString strPart = parts.GetAt(i);
      if (!strPart.IsEmpty()) sets[i]->Set(strPart, g_chVM);
    }
    RecalcFrame();
  } catch (CException* e) {
    ReportException(L"ZELOleBase::SetBorderColors", e);
    e->Delete();
  }
}

BSTR CZELOleBase::GetBorder() {
  CString s;
  try {
    s = GetBorderName();
  } catch (CException* e) {
    ReportException(L"ZELOleBase::GetBorder", e);
    e->Delete();
  }
  return s.AllocSysString();
}

void CZELOleBase::SetBorder(LPCTSTR lpszValue) {
  try {
    ApplyBorder(lpszValue);
    SetModifiedFlag();
  } catch (CException* e) {
    ReportException(L"ZELOleBase::SetBorder", e);
    e->Delete();
  }
}

void CZELOleBase::AboutBox() {
  try {
    CAboutDlg dlg(CWnd::FromHandle(m_hWndForm));
    dlg.DoModal();
  } catch (CException* e) {
    ReportException(L"ZELOleBase::AboutBox", e);
    e->Delete();
  }
}

void CZELOleBase::Init(LPCTSTR lpszXml) {
  try {
    CString strXml(lpszXml);
    strXml.Replace(CString(g_chFM), CString(L"\r\n"));
    CMarkup xml;
    if (!xml.SetDoc(strXml) || !xml.FindElem(L"Control")) return;
    if (xml.FindChildElem(L"Border")) {
      const CString strType = xml.GetChildAttrib(L"Type");
      if (!strType.IsEmpty()) ApplyBorder(strType);
      xml.IntoElem();
      static const LPCWSTR kNames[4] = {L"NormalColors", L"FocusColors", L"HotColors",
                                        L"DisabledColors"};
      CZELBorderColorSet* sets[4] = {&m_colorsNormal, &m_colorsFocus, &m_colorsHot,
                                     &m_colorsDisabled};
      for (int i = 0; i < 4; ++i) {
        // Each search goes on from the element found last; a miss does not move it.
        if (xml.FindChildElem(kNames[i])) {
          xml.IntoElem();
          sets[i]->ReadXml(xml);
          xml.OutOfElem();
        }
      }
      xml.OutOfElem();
    }
    InitExtension(xml);
  } catch (CException* e) {
    ReportException(L"ZELOleBase::Init", e);
    e->Delete();
  }
}

long CZELOleBase::GetBlockEvents() { return m_bBlockEvents ? 1 : 0; }

void CZELOleBase::SetBlockEvents(long nValue) { m_bBlockEvents = nValue != 0 ? 1 : 0; }
