// A visual-styles binding for tests in place of uxtheme.dll: it answers
// "themed" or "not themed", numbers the class lists it opens, and records
// every part it is asked to draw. One is installed at a time; it binds at
// construction and puts the real library back at destruction.
#pragma once

#include <windows.h>
// after windows.h
#include <uxtheme.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zel::testing {

struct ThemeCall {
  std::wstring cls;  // the class list the handle was opened for
  int theme;         // its number: 1 + its place in RecordingTheme::Options::classes
  int part;
  int state;
  RECT rect;
  bool bText;  // DrawThemeText, not DrawThemeBackground
};

class RecordingTheme {
 public:
  struct Options {
    // Numbered 1, 2, ... in ThemeCall::theme; others take the next numbers
    // in the order they are opened.
    std::vector<std::wstring> classes;
    // DrawThemeText bound and recorded (ThemeCall::bText).
    bool bRecordText = false;
    // Unset: the entry point is missing, as in an older uxtheme.
    std::optional<SIZE> partSize;
    std::optional<int> contentInset;  // the content rectangle, this far inside
    std::optional<DWORD> transitionMs;
    // Paints the background after recording it (else nothing is painted).
    std::function<void(HDC, int nPart, int nState, const RECT&)> paint;
    // Not themed, the binding still opens and draws, so that a test shows
    // the control asked; else it answers "not themed" and nothing more.
    bool bDrawWhenUnthemed = false;
    // At destruction: start the real library again (TRUE) or leave it ended.
    bool bStartRealAfter = false;
    // The XTP classes' theme wrapper answers from the same binding; its
    // system colour query answers this colour (unset: no such function).
    bool bXtpWrapper = false;
    std::optional<COLORREF> sysColor;
    // Answers of the XTP wrapper's property queries (unset: the function
    // is missing): every integer, every colour and the system boolean.
    std::optional<int> themeInt;
    std::optional<COLORREF> themeColor;
    std::optional<BOOL> sysBool;
    // DrawThemeBackground fails (after recording) for these parts.
    std::function<bool(const std::wstring& cls, int nPart)> drawFails;
  };

  explicit RecordingTheme(Options options, bool bThemed = true);
  ~RecordingTheme();
  RecordingTheme(const RecordingTheme&) = delete;
  RecordingTheme& operator=(const RecordingTheme&) = delete;

  // Binds again, so that the theme handles cached so far are closed.
  void SetThemed(bool bThemed);
  std::vector<ThemeCall>& Calls() { return m_calls; }
  void Clear() { m_calls.clear(); }

 private:
  static BOOL WINAPI IsThemedProc();
  static HTHEME WINAPI OpenProc(HWND, LPCWSTR lpszClassList);
  static HRESULT WINAPI CloseProc(HTHEME);
  static HRESULT WINAPI DrawBackgroundProc(HTHEME, HDC, int, int, const RECT*, const RECT*);
  static HRESULT WINAPI DrawTextProc(HTHEME, HDC, int, int, LPCWSTR, int, DWORD, DWORD,
                                     const RECT*);
  static HRESULT WINAPI ContentRectProc(HTHEME, HDC, int, int, const RECT*, RECT*);
  static HRESULT WINAPI PartSizeProc(HTHEME, HDC, int, int, const RECT*, THEMESIZE, SIZE*);
  static HRESULT WINAPI TransitionProc(HTHEME, int, int, int, int, DWORD*);
  static COLORREF WINAPI SysColorProc(HTHEME, int);
  static HRESULT WINAPI ThemeIntProc(HTHEME, int, int, int, int*);
  static HRESULT WINAPI ThemeColorProc(HTHEME, int, int, int, COLORREF*);
  static BOOL WINAPI SysBoolProc(HTHEME, int);
  void BindXtp();
  void Record(HTHEME hTheme, int nPart, int nState, const RECT* pRect, bool bText);

  Options m_options;
  bool m_bThemed;
  std::vector<ThemeCall> m_calls;
};

}  // namespace zel::testing
