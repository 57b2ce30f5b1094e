// A deterministic BASIC+ source of any length for the Editor's benchmarks:
// labels and GoSub lists, blocks, strings continued by "|", every comment
// form, numbers, hex and backslash literals, calls of built-in functions,
// system variables and non-ASCII letters, in lines joined by CR LF. The same
// line count and seed always give the same text.
#pragma once

#include <cstdint>
#include <string>

namespace zel::bench {

inline std::wstring MakeBasicSource(int nLines, uint32_t seed = 2026) {
  static const wchar_t* const kCalls[] = {L"Len",          L"Get_Property", L"Field", L"OConv",
                                          L"Xlate",        L"Set_Property", L"Trim",  L"Index",
                                          L"CallFunction", L"Date"};
  static const wchar_t* const kSystem[] = {L"@ID", L"@RECORD", L"@ANS", L"@FM", L"@VM", L"@USER0"};
  uint32_t state = seed;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  std::wstring text;
  text.reserve(static_cast<size_t>(nLines) * 40);
  int nLabel = 0;
  for (int line = 0; line < nLines; ++line) {
    if (line > 0) text += L"\r\n";
    const std::wstring n = std::to_wstring(next() % 1000);
    const std::wstring call = kCalls[next() % 10];
    const std::wstring sys = kSystem[next() % 6];
    switch (line % 16) {
      case 0:
        text += L"Label" + std::to_wstring(nLabel++) + L":";
        break;
      case 1:
        text += L"   GoSub Label" + n + L", Label" + std::to_wstring(nLabel);
        break;
      case 2:
        text += L"   If x" + n + L" > " + n + L" Then";
        break;
      case 3:
        text += L"      value = " + call + L"(" + sys + L", 'TEXT') + 0x1F ; * star comment";
        break;
      case 4:
        text += L"      msg = \"first part of a long text |";
        break;
      case 5:
        text += L"         and its second part\" : \\4A\\";
        break;
      case 6:
        text += L"   End Else";
        break;
      case 7:
        text += L"      ! bang comment " + n;
        break;
      case 8:
        text += L"   End";
        break;
      case 9:
        text += L"   For i = 1 To " + n;
        break;
      case 10:
        text += L"      caf\u00e9$ = 'cr\u00e8me' : i ; // slash comment";
        break;
      case 11:
        text += L"   Next i";
        break;
      case 12:
        text += L"   /* block comment " + n;
        break;
      case 13:
        text += L"      still in it */ total% += " + n + L".5";
        break;
      case 14:
        text += L"   Locate x In " + sys + L" Using @FM Setting pos Then Return";
        break;
      default:
        text += L"Return";
        break;
    }
  }
  return text;
}

}  // namespace zel::bench
