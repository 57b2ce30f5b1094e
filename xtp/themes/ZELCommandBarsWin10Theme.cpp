/*
 * Deletes the inherited frame paint manager and puts the Windows 10 one in its place.
 */
#include "xtp/themes/ZELCommandBarsWin10Theme.h"

#include "xtp/themes/ZELFrameThemeWin10.h"

IMPLEMENT_DYNAMIC(CZELCommandBarsWin10Theme, CXTPCommandBarsOffice2013Theme)

CZELCommandBarsWin10Theme::CZELCommandBarsWin10Theme() {
  delete m_pFramePaintManager;
  m_pFramePaintManager = new CZELFrameThemeWin10(this);
}
