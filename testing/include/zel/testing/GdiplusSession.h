// GDI+ started for a program that draws with it (a benchmark's baseline, a
// control that paints through it) and shut down when the session ends.
#pragma once

#include <windows.h>

#include <gdiplus.h>

namespace zel::testing {

class GdiplusSession {
 public:
  GdiplusSession() {
    Gdiplus::GdiplusStartupInput input;
    m_bStarted = Gdiplus::GdiplusStartup(&m_token, &input, nullptr) == Gdiplus::Ok;
  }
  ~GdiplusSession() {
    if (m_bStarted) Gdiplus::GdiplusShutdown(m_token);
  }
  GdiplusSession(const GdiplusSession&) = delete;
  GdiplusSession& operator=(const GdiplusSession&) = delete;

  bool started() const { return m_bStarted; }

 private:
  ULONG_PTR m_token = 0;
  bool m_bStarted = false;
};

}  // namespace zel::testing
