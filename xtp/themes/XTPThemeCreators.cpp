#include "xtp/themes/XTPThemeCreators.h"

#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/themes/XTPCommandBarsNativeXPTheme.h"
#include "xtp/themes/XTPCommandBarsOffice2003Theme.h"
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"
#include "xtp/themes/XTPResourceTheme.h"
#include "xtp/themes/XTPRibbonOffice2007FrameTheme.h"
#include "xtp/themes/XTPVisualStudio2008Theme.h"
#include "xtp/themes/XTPVisualStudio2010Theme.h"
#include "xtp/themes/XTPVisualStudio6Theme.h"

namespace {

template <class TTheme>
CXTPPaintManager* CreateThemeOf(int) {
  return new TTheme();
}

// Until the markup frame of the system look is built, every theme frames
// its windows with the picture themes' frame.
CXTPFramePaintManager* CreateResourceFrame(CXTPPaintManager* pOwner) {
  return new CXTPRibbonOffice2007FrameTheme(pOwner);
}
void RefreshFramePainter(CXTPFramePaintManager* pFrame) { pFrame->RefreshMetrics(); }
void DeleteFramePainter(CXTPFramePaintManager* pFrame) { delete pFrame; }
const XTP_FRAME_PAINTER_OPS kResourceFrameOps = {CreateResourceFrame, RefreshFramePainter,
                                             DeleteFramePainter};

}  // namespace

void XTPRegisterThemeCreators() {
  XTPRegisterThemeCreator(xtpThemeOfficeXP, &CreateThemeOf<CXTPCommandBarsOfficeXPTheme>);
  XTPRegisterThemeCreator(xtpThemeOffice2003, &CreateThemeOf<CXTPCommandBarsOffice2003Theme>);
  XTPRegisterThemeCreator(xtpThemeNativeWinXP, &CreateThemeOf<CXTPCommandBarsNativeXPTheme>);
  XTPRegisterThemeCreator(xtpThemeVisualStudio2005, &CreateThemeOf<CXTPVisualStudio2005Theme>);
  XTPRegisterThemeCreator(xtpThemeVisualStudio2008, &CreateThemeOf<CXTPVisualStudio2008Theme>);
  XTPRegisterThemeCreator(xtpThemeVisualStudio6, &CreateThemeOf<CXTPVisualStudio6Theme>);
  XTPRegisterThemeCreator(xtpThemeVisualStudio2010, &CreateThemeOf<CXTPVisualStudio2010Theme>);
  XTPRegisterThemeCreator(xtpThemeResource, &CreateThemeOf<CXTPResourceTheme>);
  XTPRegisterFramePainterOps(&kResourceFrameOps);
}
