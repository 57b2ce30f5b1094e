/*
 * Looks up how long a theme animates a control from its previous state to its current one, with a
 * variadic form that first checks both states against an exclusion list.
 */
#include "core/graphics/ZELAnimationState.h"

#include <cstdarg>

#include "core/graphics/ZELTheme.h"

CZELAnimationState::~CZELAnimationState() = default;

DWORD CZELAnimationState::GetTransitionDuration(CZELTheme* pTheme, int nPart) const {
  if (m_nState == m_nPrevState || !pTheme) return 0;
  return pTheme->GetTransitionDuration(nPart, m_nPrevState, m_nState);
}

DWORD CZELAnimationState::GetTransitionDurationExcept(CZELTheme* pTheme, int nPart, ...) const {
  va_list args;
  va_start(args, nPart);
  bool bExcluded = false;
  // State 0 ends the list, so it cannot itself be excluded.
  for (int nState = va_arg(args, int); nState != 0; nState = va_arg(args, int))
    if (nState == m_nState || nState == m_nPrevState) bExcluded = true;
  va_end(args);
  return bExcluded ? 0 : GetTransitionDuration(pTheme, nPart);
}
