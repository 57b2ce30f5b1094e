// What the control base's probe control and its hosted tests share.
#pragma once

#include <windows.h>

#include <objbase.h>

namespace olebaseprobe {

// {3F4B9C21-8D7E-4A60-B1C5-6E2D0F9A8B37}
inline constexpr GUID kLibId = {
    0x3F4B9C21, 0x8D7E, 0x4A60, {0xB1, 0xC5, 0x6E, 0x2D, 0x0F, 0x9A, 0x8B, 0x37}};
// {C2A7E4D1-5B39-4F8E-9A06-1D3C7B5E2F84}
inline constexpr IID kDiid = {
    0xC2A7E4D1, 0x5B39, 0x4F8E, {0x9A, 0x06, 0x1D, 0x3C, 0x7B, 0x5E, 0x2F, 0x84}};
// {8E5D1B72-0C4A-4D93-B7E8-F21A6C9D3E05}
inline constexpr IID kDiidEvents = {
    0x8E5D1B72, 0x0C4A, 0x4D93, {0xB7, 0xE8, 0xF2, 0x1A, 0x6C, 0x9D, 0x3E, 0x05}};
// {5D9E3A64-B217-4C0F-8E5B-A4C6D2F1B093}
inline constexpr CLSID kClsid = {
    0x5D9E3A64, 0xB217, 0x4C0F, {0x8E, 0x5B, 0xA4, 0xC6, 0xD2, 0xF1, 0xB0, 0x93}};

inline constexpr wchar_t kProgId[] = L"ZelTest.OleBaseProbe.1";
inline constexpr WORD kVerMajor = 1;
inline constexpr WORD kVerMinor = 0;
inline constexpr DWORD kMiscStatus = 0x20191;

// The probe fills its client area inside a 2-pixel margin with this colour,
// so the background shows in the margin.
inline constexpr COLORREF kFillColor = RGB(20, 140, 60);

}  // namespace olebaseprobe
