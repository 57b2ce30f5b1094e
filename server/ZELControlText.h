// Texts that several simple controls read and write alike: the alignment
// pair "vertical<FM>horizontal" with its two name tables.
#pragma once

#include <windows.h>

#include "server/ZELOleBase.h"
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

}  // namespace zel::controltext
