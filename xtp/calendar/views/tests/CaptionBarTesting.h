// What the caption bar's tests share: a bar of its least size above a
// calendar window on a hidden parent, with the clock fixed, locale 1033,
// the theme set of the program's resources and a settled font answer.
#pragma once

#include <windows.h>

#include <memory>

#include "xtp/calendar/views/XTPCalendarCaptionBarControl.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarTheme.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceImages.h"

namespace calendar_testing {

// The font-family test answers as told for the scope's life.
class FontAnswerScope {
 public:
  explicit FontAnswerScope(BOOL bSegoe) {
    s_bSegoe = bSegoe;
    m_pfnOld = CXTPDrawHelpers::SetFontExistsSource(&Answer);
  }
  ~FontAnswerScope() { CXTPDrawHelpers::SetFontExistsSource(m_pfnOld); }
  FontAnswerScope(const FontAnswerScope&) = delete;
  FontAnswerScope& operator=(const FontAnswerScope&) = delete;

 private:
  static BOOL Answer(LPCTSTR pcszFace) { return lstrcmpiW(pcszFace, L"Segoe UI") == 0 ? s_bSegoe : FALSE; }
  static inline BOOL s_bSegoe = FALSE;
  CXTPDrawHelpers::PFNFONTEXISTS m_pfnOld;
};

// The global theme set bound to one of the program's INI texts for the
// scope's life; the previous binding comes back at the end.
class ThemeSetScope {
 public:
  explicit ThemeSetScope(LPCWSTR pcszIni)
      : m_hPrevModule(XTPResourceImages()->GetResourceModule()), m_strPrevIni(XTPResourceImages()->GetIniName()) {
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), pcszIni);
  }
  ~ThemeSetScope() {
    XTPResourceImages()->SetResourceModule(m_hPrevModule, m_strPrevIni.IsEmpty() ? nullptr : m_strPrevIni.GetString());
  }
  ThemeSetScope(const ThemeSetScope&) = delete;
  ThemeSetScope& operator=(const ThemeSetScope&) = delete;

 private:
  HMODULE m_hPrevModule;
  CString m_strPrevIni;
};

template <class TCalendar = CountingCalendar>
class CaptionBarFixtureT {
 public:
  explicit CaptionBarFixtureT(LPCWSTR pcszIni = L"OFFICE2007BLUE_INI", BOOL bSegoe = FALSE)
      : m_font(bSegoe), m_themes(pcszIni) {
    m_calendar = std::make_unique<TCalendar>();
    m_bar = std::make_unique<CXTPCalendarCaptionBarControl>();
    const CRect rcBar = m_bar->CalcMinRect(FALSE);
    m_bar->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rcBar, &m_parent, 7002);
    m_calendar->Create(WS_CHILD | WS_VISIBLE, CRect(0, rcBar.bottom, rcBar.right, rcBar.bottom + 300),
                       &m_parent, 1001);
    theme().SetCalendarControl(m_calendar.get());
  }
  ~CaptionBarFixtureT() {
    if (m_bar->GetSafeHwnd()) m_bar->DestroyWindow();
    m_bar.reset();
    m_calendar.reset();
  }
  CaptionBarFixtureT(const CaptionBarFixtureT&) = delete;
  CaptionBarFixtureT& operator=(const CaptionBarFixtureT&) = delete;

  CXTPCalendarCaptionBarControl& bar() { return *m_bar; }
  CXTPCalendarCaptionBarTheme& theme() { return *m_bar->m_pTheme; }
  TCalendar& calendar() { return *m_calendar; }
  // The bar's client area.
  CRect Client() {
    CRect rc;
    m_bar->GetClientRect(&rc);
    return rc;
  }

  ClockScope m_clock;
  LocaleScope m_locale{1033};
  FontAnswerScope m_font;
  ThemeSetScope m_themes;
  HiddenParent m_parent;
  std::unique_ptr<TCalendar> m_calendar;
  std::unique_ptr<CXTPCalendarCaptionBarControl> m_bar;
};

using CaptionBarFixture = CaptionBarFixtureT<>;

}  // namespace calendar_testing
