// The record's texts (prompt, font, custom colours) and the custom frame.
#include <cstring>
#include <cwchar>

#include "controls/subclass/ZELSub.h"
#include "core/graphics/ZELDraw.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"

namespace {
constexpr UINT kHorzBits = 0x3;
constexpr UINT kVertBits = 0xC;

COLORREF ResolveColor(const CColorString& clr) { return clr.GetColor(); }
}  // namespace

// --- Colour sets ---

void CZELSubColorSet::Parse(const CString& strSpec, WCHAR chDelim) {
  CStringArgs args(strSpec, chDelim);
  args.Trim();
  CColorFill* fills[] = {&m_fillBorder, &m_fillInnerBorder, &m_fillButton};
  for (int i = 0; i < 3; ++i)
    if (!args.GetAt(i).IsEmpty()) fills[i]->ParseText(args.GetAt(i));
  if (!args.GetAt(3).IsEmpty()) m_clrGlyph.Parse(args.GetAt(3));
  if (!args.GetAt(4).IsEmpty()) m_nButtonInset = _wtoi(args.GetAt(4));
}

void CZELSubColorSet::Format(CZELBuffer& buffer, WCHAR chDelim) const {
  buffer.WriteString(m_fillBorder.GetText(), FALSE);
  buffer.WriteWChar(chDelim);
  buffer.WriteString(m_fillInnerBorder.GetText(), FALSE);
  buffer.WriteWChar(chDelim);
  buffer.WriteString(m_fillButton.GetText(), FALSE);
  buffer.WriteWChar(chDelim);
  buffer.WriteString(m_clrGlyph.GetText(), FALSE);
  buffer.WriteWChar(chDelim);
  buffer.WriteInt(m_nButtonInset);
}

// --- Prompt ---

void CZELSub::SetPrompt(const CString& strSpec, WCHAR chDelim) {
  CStringArgs args(strSpec, chDelim);
  m_strPrompt = args.GetAt(0);
  if (!args.GetAt(1).IsEmpty()) m_clrPrompt.Parse(args.GetAt(1));
  if (!args.GetAt(2).IsEmpty())
    m_nPromptFormat = (m_nPromptFormat & ~kHorzBits) | CZELDraw::ParseHorzAlign(args.GetAt(2));
  if (!args.GetAt(3).IsEmpty())
    m_nPromptFormat = (m_nPromptFormat & ~kVertBits) | CZELDraw::ParseVertAlign(args.GetAt(3));
  if (!args.GetAt(4).IsEmpty()) SetFontSpec(m_fontPrompt, args.GetAt(4));
  if (m_hWnd && ::IsWindow(m_hWnd)) ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

CString CZELSub::GetPrompt(WCHAR chDelim) {
  CString strPrompt;
  strPrompt.Format(L"%s%c%s%c%s%c%s%c%s", m_strPrompt.GetString(), chDelim,
                   m_clrPrompt.GetText().GetString(), chDelim,
                   CZELDraw::FormatHorzAlign(m_nPromptFormat & kHorzBits).GetString(), chDelim,
                   CZELDraw::FormatVertAlign(m_nPromptFormat & kVertBits).GetString(), chDelim,
                   GetFontSpec(m_fontPrompt).GetString());
  return strPrompt;
}

void CZELSub::DrawPrompt(CDC* pDC, CRect rect) {
  if (!pDC) return;
  const COLORREF clrOld = pDC->SetTextColor(ResolveColor(m_clrPrompt));
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  CFont* pOldFont = pDC->SelectObject(&m_fontPrompt);
  CZELDraw::DrawText(pDC, m_strPrompt, &rect,
                     m_nPromptFormat | DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS);
  pDC->SelectObject(pOldFont);
  pDC->SetBkMode(nOldMode);
  pDC->SetTextColor(clrOld);
}

// --- Font ---

void CZELSub::SetFontSpec(CFont& font, const CString& strSpec) {
  LOGFONT lf{};
  if (font.GetSafeHandle()) font.GetLogFont(&lf);
  CStringArgs args(strSpec, g_chSVM);
  auto field = [&](int i, auto apply) {
    const CString strField = args.GetAt(i);
    if (!strField.IsEmpty()) apply(strField);
  };
  field(0, [&](const CString& s) { wcsncpy_s(lf.lfFaceName, s.GetString(), _TRUNCATE); });
  field(1, [&](const CString& s) {
    int nHeight = _wtoi(s);
    if (nHeight > 0) {
      HDC hDC = ::GetDC(m_hWnd);
      const int nDpi = hDC ? ::GetDeviceCaps(hDC, LOGPIXELSY) : 96;
      if (hDC) ::ReleaseDC(m_hWnd, hDC);
      nHeight = -::MulDiv(nHeight, nDpi, 72);
    }
    lf.lfHeight = nHeight;
  });
  field(2, [&](const CString& s) { lf.lfWeight = _wtoi(s); });
  field(3, [&](const CString& s) { lf.lfItalic = static_cast<BYTE>(_wtoi(s)); });
  field(4, [&](const CString& s) { lf.lfUnderline = static_cast<BYTE>(_wtoi(s)); });
  field(5, [&](const CString& s) { lf.lfWidth = _wtoi(s); });
  field(6, [&](const CString& s) { lf.lfCharSet = static_cast<BYTE>(_wtoi(s)); });
  field(7, [&](const CString& s) { lf.lfPitchAndFamily = static_cast<BYTE>(_wtoi(s)); });
  field(8, [&](const CString& s) { lf.lfStrikeOut = static_cast<BYTE>(_wtoi(s)); });
  field(9, [&](const CString& s) { lf.lfOutPrecision = static_cast<BYTE>(_wtoi(s)); });
  field(10, [&](const CString& s) { lf.lfClipPrecision = static_cast<BYTE>(_wtoi(s)); });
  field(11, [&](const CString& s) { lf.lfQuality = static_cast<BYTE>(_wtoi(s)); });
  font.DeleteObject();
  font.CreateFontIndirect(&lf);
}

CString CZELSub::GetFontSpec(CFont& font) {
  LOGFONT lf{};
  if (font.GetSafeHandle()) font.GetLogFont(&lf);
  const WCHAR d = g_chSVM;
  CString strSpec;
  strSpec.Format(L"%s%c%d%c%d%c%d%c%d%c%d%c%d%c%d%c%d%c%d%c%d%c%d", lf.lfFaceName, d,
                 static_cast<int>(lf.lfHeight), d, static_cast<int>(lf.lfWeight), d,
                 lf.lfItalic ? 1 : 0, d, lf.lfUnderline ? 1 : 0, d, static_cast<int>(lf.lfWidth),
                 d, lf.lfCharSet, d, lf.lfPitchAndFamily, d, lf.lfStrikeOut ? 1 : 0, d,
                 lf.lfOutPrecision, d, lf.lfClipPrecision, d, lf.lfQuality);
  return strSpec;
}

// --- Custom colours and the frame ---

void CZELSub::SetCustomColors(const CString& strSpec, WCHAR chDelim) {
  CStringArgs args(strSpec, chDelim);
  for (int i = 0; i < 4; ++i)
    if (!args.GetAt(i).IsEmpty())
      m_colorSets[i].Parse(args.GetAt(i), static_cast<WCHAR>(chDelim - 1));
  if (m_hWnd && ::IsWindow(m_hWnd)) {
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    UpdateState();
  }
}

CString CZELSub::GetCustomColors(WCHAR chDelim) {
  CZELStringBuffer buffer;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) buffer.WriteWChar(chDelim);
    m_colorSets[i].Format(buffer, static_cast<WCHAR>(chDelim - 1));
  }
  return buffer.GetString();
}

BOOL CZELSub::DrawFrame(CDC* pDC, int nState, CBrush* pBrush, CRect rect) {
  if (!pDC || m_colorSets[0].m_fillBorder.IsNone()) return FALSE;
  CZELSubColorSet* pSet = &m_colorSets[0];
  const int nSet = nState == 4 ? 2 : nState == 3 ? 1 : nState == 2 ? 3 : 0;
  if (nSet != 0 && !m_colorSets[nSet].m_fillBorder.IsNone()) pSet = &m_colorSets[nSet];
  pSet->m_fillBorder.Draw(pDC, rect);
  CRect rcInner = rect;
  rcInner.DeflateRect(1, 1);
  if (!pSet->m_fillInnerBorder.IsNone()) pSet->m_fillInnerBorder.Draw(pDC, rcInner);
  rcInner.DeflateRect(1, 1);
  if (pBrush) pDC->FillRect(&rcInner, pBrush);
  return TRUE;
}
