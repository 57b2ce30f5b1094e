// Picture files the Image tests write: an icon file of one 32-bit image
// and a PNG of a DIB. One test program includes this once.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FormImage.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/TestImages.h"

// An .ico of one size x size image in one ARGB colour (straight alpha).
inline std::string MarkupIconFileBytes(int size, std::uint32_t argb) {
  const zel::testing::Bgra pixel = {BYTE(argb), BYTE(argb >> 8), BYTE(argb >> 16), BYTE(argb >> 24)};
  const std::vector<BYTE> file = zel::testing::IcoFileBytes(
      {{size, size, zel::testing::IconImageBytes(size, size, 32, [&](int, int) { return pixel; })}});
  return std::string(file.begin(), file.end());
}

// A PNG of width x height in one colour at path.
inline bool MarkupWritePng(const std::wstring& path, int width, int height, std::uint32_t argb) {
  zel::testing::DibTarget target(width, height);
  target.Fill(argb);
  return zel::host::SaveDibPng(target.bitmap(), path.c_str());
}
