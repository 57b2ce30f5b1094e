#include "xtp/themes/XTPThemeCreators.h"

#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"
#include "xtp/themes/XTPRibbonOffice2007FrameTheme.h"

namespace {

CXTPPaintManager* CreateOfficeXPTheme(int) { return new CXTPCommandBarsOfficeXPTheme(); }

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
  XTPRegisterThemeCreator(xtpThemeOfficeXP, &CreateOfficeXPTheme);
  XTPRegisterFramePainterOps(&kResourceFrameOps);
}
