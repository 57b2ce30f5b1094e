#include "xtp/commandbars/XTPCommandBarsClasses.h"

#include "mfc/core/Archive.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPDialogBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlCheckBox.h"
#include "xtp/commandbars/XTPControlColorSelector.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlComboBoxGalleryPopupBar.h"
#include "xtp/commandbars/XTPControlComboBoxPopupBar.h"
#include "xtp/commandbars/XTPControlCustom.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPControlFontComboBox.h"
#include "xtp/commandbars/XTPControlGallery.h"
#include "xtp/commandbars/XTPControlHyperlink.h"
#include "xtp/commandbars/XTPControlLabel.h"
#include "xtp/commandbars/XTPControlListBox.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControlPopupColor.h"
#include "xtp/commandbars/XTPControlProgress.h"
#include "xtp/commandbars/XTPControlScrollBar.h"
#include "xtp/commandbars/XTPControlSlider.h"
#include "xtp/commandbars/XTPControlOleItems.h"
#include "xtp/commandbars/XTPControlRecentFileList.h"
#include "xtp/commandbars/XTPControlSelector.h"
#include "xtp/commandbars/XTPControlStatic.h"
#include "xtp/commandbars/XTPControlTabWorkspace.h"
#include "xtp/commandbars/XTPControlToolbars.h"
#include "xtp/commandbars/XTPControlWindowList.h"
#include "xtp/commandbars/XTPControlWorkspaceActions.h"
#include "xtp/commandbars/XTPFloatingPopupBar.h"
#include "xtp/commandbars/XTPKeyboardManager.h"
#include "xtp/commandbars/XTPMenuBar.h"
#include "xtp/commandbars/XTPMiniToolBar.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPTabToolBar.h"

// The records register in the order they are defined here: add a class in
// its place in this order.
IMPLEMENT_SERIAL(CXTPControlComboBoxList, CXTPControlComboBoxPopupBar, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlComboBoxPopupBar, CXTPPopupBar, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPFloatingPopupBar, CXTPToolBar, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlComboBoxGalleryPopupBar, CXTPControlComboBoxPopupBar, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlGallery, CXTPControlPopup, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlTabWorkspace, CXTPControlButton, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPCommandBar, CWnd, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControl, CCmdTarget, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlButton, CXTPControl, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlComboBox, CXTPControlPopup, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlSizeComboBox, CXTPControlComboBox, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlFontComboBox, CXTPControlComboBox, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlFontComboBoxList, CXTPControlComboBoxList, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlCustom, CXTPControlButton, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlEdit, CXTPControl, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlWindowList, CXTPControlButton, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlToolbars, CXTPControlButton, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlOleItems, CXTPControlButton, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlRecentFileList, CXTPControlButton, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlSelector, CXTPControl, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlWorkspaceActions, CXTPControlButton, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlLabel, CXTPControl, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlCheckBox, CXTPControlButton, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlRadioButton, CXTPControlButton, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlMarkupLabel, CXTPControlLabel, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlBitmap, CXTPControlLabel, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlHyperlink, CXTPControl, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlListBox, CXTPControl, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlStatic, CXTPControl, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlPopup, CXTPControlButton, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlPopupColor, CXTPControlPopup, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlButtonColor, CXTPControlButton, XTP_COMMANDBARS_SCHEMA)

namespace {

// The standard colour table is built here, between the colour buttons and
// the colour selector; its names are freed at unload, after every other
// clean-up of the command bars.
struct ColorTableLoad {
  ColorTableLoad() {
    XTPColorTable();
    XTPCommandBarsAtUnload(XTPFreeColorTableNames);
  }
};
ColorTableLoad g_colorTableLoad;

}  // namespace

IMPLEMENT_SERIAL(CXTPControlColorSelector, CXTPControl, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlProgress, CXTPControl, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlScrollBar, CXTPControl, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPControlSlider, CXTPControl, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPDialogBar, CXTPToolBar, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPMenuBar, CXTPToolBar, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPMiniToolBar, CXTPPopupToolBar, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPPopupBar, CXTPCommandBar, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPPopupToolBar, CXTPPopupBar, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPTabToolBar, CXTPToolBar, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPToolBar, CXTPCommandBar, XTP_COMMANDBARS_SCHEMA)

namespace {

// Constant-initialized, so arranging works from any static constructor.
constexpr int kMaxCleanups = 8;
constinit PFNXTPCOMMANDBARSCLEANUP g_cleanups[kMaxCleanups] = {};
constinit int g_nCleanups = 0;

struct CommandBarsUnload {
  // The paint manager released at unload holds markup trees (its frame and
  // ribbon painters' parts): the engine's tables must outlive this object.
  CommandBarsUnload() { XTPMarkupInitStaticTables(); }
  ~CommandBarsUnload() {
    while (g_nCleanups > 0) {
      PFNXTPCOMMANDBARSCLEANUP pfn = g_cleanups[--g_nCleanups];
      try {
        pfn();
      } catch (...) {
        // Unload goes on whatever one clean-up does.
      }
    }
  }
};

void ReleaseProcessPaintManager() {
  CXTPPaintManager* pPaintManager = CXTPPaintManager::s_pInstance;
  CXTPPaintManager::s_pInstance = nullptr;
  if (pPaintManager) pPaintManager->InternalRelease();
}

// Unload runs them in reverse: the paint manager, then the mouse managers'
// slot, then the keyboard managers'.
struct CommandBarsLoad {
  CommandBarsLoad() {
    XTPCommandBarsAtUnload(XTPFreeKeyboardManagerSlot);
    XTPCommandBarsAtUnload(XTPFreeMouseManagerSlot);
    XTPCommandBarsAtUnload(ReleaseProcessPaintManager);
  }
};

CommandBarsUnload g_commandBarsUnload;
CommandBarsLoad g_commandBarsLoad;

}  // namespace

BOOL XTPCommandBarsAtUnload(PFNXTPCOMMANDBARSCLEANUP pfnCleanup) {
  if (!pfnCleanup || g_nCleanups >= kMaxCleanups) return FALSE;
  g_cleanups[g_nCleanups++] = pfnCleanup;
  return TRUE;
}
