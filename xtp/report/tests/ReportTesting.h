// What several report tests share.
#pragma once

#include <windows.h>

// Sets the thread locale to en-US for its lifetime, for date checks; the
// locale before it comes back at the end.
class EnglishLocale {
 public:
  EnglishLocale() : m_saved(GetThreadLocale()) { SetThreadLocale(MAKELCID(1033, SORT_DEFAULT)); }
  ~EnglishLocale() { SetThreadLocale(m_saved); }
  EnglishLocale(const EnglishLocale&) = delete;
  EnglishLocale& operator=(const EnglishLocale&) = delete;

 private:
  LCID m_saved;
};
