// msvcrt's swscanf, bound by symbol name: mingw's headers may lead the plain
// name to mingw's own scanner, and markup texts are read as Windows reads
// them ("%i" with "0x" and "0" prefixes, "%2x" fields).
#pragma once

#define XTP_MARKUP_STR2(x) #x
#define XTP_MARKUP_STR(x) XTP_MARKUP_STR2(x)

extern "C" int __cdecl XTPMarkupScanW(const wchar_t* lpszText, const wchar_t* lpszFormat, ...)
    __asm__(XTP_MARKUP_STR(__USER_LABEL_PREFIX__) "swscanf");
