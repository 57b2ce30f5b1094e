// Picture files the Image tests write: an icon file of one 32-bit image
// and a PNG of a DIB. One test program includes this once.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "FormImage.h"
#include "zel/testing/DibTarget.h"

// An .ico of one size x size image in one ARGB colour (straight alpha).
inline std::string MarkupIconFileBytes(int size, std::uint32_t argb) {
  std::string out;
  auto put16 = [&](unsigned v) { out.push_back(char(v & 0xFF)), out.push_back(char(v >> 8)); };
  auto put32 = [&](std::uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
  const std::uint32_t maskRow = ((size + 31) / 32) * 4;
  const std::uint32_t bytes = 40 + size * size * 4 + maskRow * size;
  put16(0), put16(1), put16(1);
  out.push_back(char(size)), out.push_back(char(size)), out.push_back(0), out.push_back(0);
  put16(1), put16(32), put32(bytes), put32(22);
  put32(40), put32(size), put32(2 * size), put16(1), put16(32);
  for (int i = 0; i < 6; ++i) put32(0);
  for (int i = 0; i < size * size; ++i) put32(argb);
  out.append(maskRow * size, '\0');
  return out;
}

// A PNG of width x height in one colour at path.
inline bool MarkupWritePng(const std::wstring& path, int width, int height, std::uint32_t argb) {
  zel::testing::DibTarget target(width, height);
  target.Fill(argb);
  return zel::host::SaveDibPng(target.bitmap(), path.c_str());
}
