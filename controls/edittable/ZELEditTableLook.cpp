// The look of the whole control: border, workspace, band colours, image
// list, border grid lines, visual styles and the text rendering.
#include "controls/edittable/ZELEditTableCtrl.h"

#include "core/helpers/ZELFunctionParser.h"
#include "core/helpers/ZELDelimiters.h"

enum : int { kAutoColorsNone = 0, kAutoColorsCol = 1, kAutoColorsRow = 2 };

BSTR CZELEditTableCtrl::GetBorderTypeText() { return GetBorderName().AllocSysString(); }

void CZELEditTableCtrl::SetBorderTypeText(LPCTSTR lpszValue) {
  ApplyBorder(lpszValue ? lpszValue : L"");
  RecalcLayout();
  UpdateScrollBars(TRUE, TRUE, TRUE);
  InvalidateIfCreated();
  SetModifiedFlag(TRUE);
}

BSTR CZELEditTableCtrl::GetWorkspaceBkColor() { return m_workspaceFill.GetText().AllocSysString(); }

void CZELEditTableCtrl::SetWorkspaceBkColor(LPCTSTR lpszValue) {
  m_workspaceFill.ParseText(lpszValue ? lpszValue : L"");
  Changed();
}

BSTR CZELEditTableCtrl::GetAutoColors() {
  CString s;
  if (m_autoColorsMode == kAutoColorsNone) {
    s.Format(L"%s; %s", m_autoText1.GetText().GetString(), m_autoFill1.GetText().GetString());
  } else {
    s.Format(L"%s( %s; %s; %s; %s; %d )", m_autoColorsMode == kAutoColorsRow ? L"Row" : L"Col",
             m_autoText1.GetText().GetString(), m_autoFill1.GetText().GetString(),
             m_autoText2.GetText().GetString(), m_autoFill2.GetText().GetString(),
             m_autoColorsInterval);
  }
  return s.AllocSysString();
}

void CZELEditTableCtrl::SetAutoColors(LPCTSTR lpszValue) {
  CZELFunctionParser parser(lpszValue ? lpszValue : L"");
  const int n = parser.GetCount();
  if (n >= 2) {
    const CString name = parser.m_strName;
    const bool bRow = name.CompareNoCase(L"Row") == 0, bCol = name.CompareNoCase(L"Col") == 0;
    m_autoText1.Parse(parser.GetArg(0));
    m_autoFill1.ParseText(parser.GetArg(1));
    if (bRow || bCol) {
      m_autoColorsMode = bRow ? kAutoColorsRow : kAutoColorsCol;
      if (m_nRowsToRecords != 0) m_autoColorsInterval = m_nRowsToRecords;
      if (n < 4) {
        m_autoText2.Parse(L"None");
        m_autoFill2.ParseText(L"None");
        if (m_nRowsToRecords == 0) m_autoColorsInterval = 1;
      } else {
        m_autoText2.Parse(parser.GetArg(2));
        m_autoFill2.ParseText(parser.GetArg(3));
        if (m_nRowsToRecords == 0) {
          const int nSize = ArgToInt(parser.GetArg(4));
          m_autoColorsInterval = nSize < 1 ? 1 : nSize;
        }
      }
    } else {
      m_autoColorsMode = kAutoColorsNone;
    }
  }
  Changed();
}

BSTR CZELEditTableCtrl::GetImageList() {
  CString s;
  s.Format(L"%s%c%d%c%s", m_imageList.GetSource().GetString(), g_chFM, m_imageList.GetFrameCount(),
           g_chFM, m_imageList.GetTransparentColor().GetString());
  return s.AllocSysString();
}

void CZELEditTableCtrl::SetImageList(LPCTSTR lpszValue) {
  CStringArgs parts(lpszValue ? lpszValue : L"", g_chFM);
  parts.Trim();
  if (!parts.GetAt(0).IsEmpty()) m_imageList.Load(parts.GetAt(0));
  if (!m_imageList.IsEmpty()) {
    if (!parts.GetAt(1).IsEmpty()) m_imageList.SetFrameCount(ArgToInt(parts.GetAt(1)));
    if (!parts.GetAt(2).IsEmpty()) m_imageList.SetTransparentColor(parts.GetAt(2));
  }
  SetModifiedFlag(TRUE);
}

long CZELEditTableCtrl::GetShowBorderGrid() { return m_bHideBorderGrid ? 0 : 1; }

void CZELEditTableCtrl::SetShowBorderGrid(long nValue) {
  m_bHideBorderGrid = nValue == 0;
  Changed();
}

long CZELEditTableCtrl::GetAllowXPTheme() { return m_bAllowXPTheme ? 1 : 0; }

void CZELEditTableCtrl::SetAllowXPTheme(long nValue) {
  m_bAllowXPTheme = nValue != 0;
  SetModifiedFlag(TRUE);
  InvalidateIfCreated();
}

BSTR CZELEditTableCtrl::GetTextRenderStyle() {
  CString s;
  s.Format(L"%s%c%s", m_bEditFieldText ? L"EditField" : L"Classic", g_chFM,
           m_bTextEllipses ? L"Ellipses" : L"NoEllipses");
  return s.AllocSysString();
}

void CZELEditTableCtrl::SetTextRenderStyle(LPCTSTR lpszValue) {
  // Split first: upper-casing would change a delimiter of the U+00FA set.
  CStringArgs parts(lpszValue ? lpszValue : L"", g_chFM);
  parts.Trim();
  CString first = parts.GetAt(0), second = parts.GetAt(1);
  first.MakeUpper();
  second.MakeUpper();
  m_bEditFieldText = first.Find(L"EDIT") >= 0;
  m_bTextEllipses = second.Find(L"NOELL") < 0;
  if (m_hWnd) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  SetModifiedFlag(TRUE);
}
