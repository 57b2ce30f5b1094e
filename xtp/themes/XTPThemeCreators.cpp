/*
 * Connects theme numbers to the functions that build the themes, and supplies the functions that
 * make, refresh and delete the default frame painter. XTPRegisterThemeCreators hands over function
 * pointers only, so it constructs no theme itself. Most numbers use the CreateThemeOf template;
 * the Visual Studio 2012 numbers share a creator that passes the number on.
 */
#include "xtp/themes/XTPThemeCreators.h"

#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/themes/XTPCommandBarsNativeXPTheme.h"
#include "xtp/themes/XTPCommandBarsOffice2003Theme.h"
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"
#include "xtp/themes/XTPFrameThemeOffice2007System.h"
#include "xtp/themes/XTPResourceTheme.h"
#include "xtp/themes/XTPRibbonTheme.h"
#include "xtp/themes/XTPCommandBarsVisualStudio2012Theme.h"
#include "xtp/themes/XTPCommandBarsOffice2013Theme.h"
#include "xtp/themes/XTPCommandBarsOffice2007SystemTheme.h"
#include "xtp/themes/XTPVisualStudio2008Theme.h"
#include "xtp/themes/XTPVisualStudio2010Theme.h"
#include "xtp/themes/XTPVisualStudio6Theme.h"

namespace {

// The unnamed number is ignored and is there only to fit the creator signature. TTheme needs a
// default constructor, and the caller receives a plain pointer to a new object.
template <class TTheme>
CXTPPaintManager* CreateThemeOf(int) {
  return new TTheme();
}

// One class serves three theme numbers, so the constructor has to be told which of them was asked
// for.
CXTPPaintManager* CreateVisualStudio2012Theme(int nTheme) {
  return new CXTPCommandBarsVisualStudio2012Theme(nTheme);
}

// Every theme without a frame painter of its own frames its windows with the
// markup frame in system colours.
CXTPFramePaintManager* CreateSystemFrame(CXTPPaintManager* pOwner) {
  return new CXTPFrameThemeOffice2007System(pOwner);
}
void RefreshFramePainter(CXTPFramePaintManager* pFrame) { pFrame->RefreshMetrics(); }
// Matches the new in CreateSystemFrame, so the same code that allocates the painter also frees it.
void DeleteFramePainter(CXTPFramePaintManager* pFrame) { delete pFrame; }
// The entries are positional: create, refresh, delete. The table is registered by address, so it
// sits at namespace scope and not inside the registering function.
const XTP_FRAME_PAINTER_OPS kSystemFrameOps = {CreateSystemFrame, RefreshFramePainter,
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
  XTPRegisterThemeCreator(xtpThemeRibbon, &CreateThemeOf<CXTPRibbonTheme>);
  XTPRegisterThemeCreator(xtpThemeOffice2007System,
                          &CreateThemeOf<CXTPCommandBarsOffice2007SystemTheme>);
  XTPRegisterThemeCreator(xtpThemeOffice2013, &CreateThemeOf<CXTPCommandBarsOffice2013Theme>);
  // All three variants go to the same creator, which tells them apart by nTheme. A new variant
  // needs a line here and support in that class.
  XTPRegisterThemeCreator(xtpThemeVisualStudio2012Light, &CreateVisualStudio2012Theme);
  XTPRegisterThemeCreator(xtpThemeVisualStudio2012, &CreateVisualStudio2012Theme);
  XTPRegisterThemeCreator(xtpThemeVisualStudio2012Dark, &CreateVisualStudio2012Theme);
  XTPRegisterFramePainterOps(&kSystemFrameOps);
}
