// Texts that several simple controls read and write alike: the alignment
// pair "vertical<FM>horizontal" with its two name tables, and the caption
// font family (FontBold, FontItalic, FontName, FontSize, FontUnderlined)
// over one CFont.
#pragma once

#include <windows.h>

#include "core/oledll/ZELOleBase.h"
#include "mfc/Core.h"
#include "mfc/Win.h"

namespace zel::controltext {

// 0 left, 1 centre, 2 right; 0 top, 1 centre, 2 bottom.
extern const ZEL_ENUM_ENTRY kHorzAlignNames[3];
extern const ZEL_ENUM_ENTRY kVertAlignNames[3];

int HorzAlignValue(const CString& text, int nFallback);
int VertAlignValue(const CString& text, int nFallback);
CString HorzAlignName(int nValue);
CString VertAlignName(int nValue);

// Split at FM when the text holds one, else at the first blank; each part
// trimmed; a non-empty part sets its alignment (unknown names the fallback).
void SplitAlignment(const CString& text, int& nVert, int& nHorz, int nVertFallback,
                    int nHorzFallback);
CString JoinAlignment(int nVert, int nHorz);

// The caption font every simple control starts with: the icon-title font
// with the logical height -11.
LOGFONT DefaultCaptionLogFont();

// The font family: one LOGFONT field read or changed, the font recreated.
long FontBold(CFont& font);
long FontItalic(CFont& font);
long FontUnderlined(CFont& font);
// Points at 96 dpi.
long FontSize(CFont& font);
CString FontName(CFont& font);
void SetFontBold(CFont& font, long nValue);
void SetFontItalic(CFont& font, long nValue);
void SetFontUnderlined(CFont& font, long nValue);
// Positive: points; zero or negative: the logical height.
void SetFontSize(CFont& font, long nValue);
// Ignored when empty; cut to the 31 characters LOGFONT holds.
void SetFontName(CFont& font, LPCWSTR lpszName);

}  // namespace zel::controltext
