// The current and previous theme state of a control, and the transition time
// the theme gives for going from one to the other.
#pragma once

#include <windows.h>

class CZELTheme;

class CZELAnimationState {
 public:
  CZELAnimationState() = default;
  virtual ~CZELAnimationState();

  // 0 when the states are equal or there is no theme.
  DWORD GetTransitionDuration(CZELTheme* pTheme, int nPart) const;
  // As above, but 0 when either state is one of the states listed; the list
  // ends with 0.
  DWORD GetTransitionDurationExcept(CZELTheme* pTheme, int nPart, ...) const;

  int m_nState = 0;
  int m_nPrevState = 0;
};
