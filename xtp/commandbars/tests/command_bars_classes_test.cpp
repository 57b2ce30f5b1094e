// The command-bar classes made by name: each name gives an object of its
// class, of the right kind, with the layouts' schema.
#include <gtest/gtest.h>

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBarsClasses.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlComboBoxPopupBar.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"

namespace {

TEST(CommandBarsClassesTest, EveryNameCreatesItsClass) {
  struct Case {
    const char* name;
    const CRuntimeClass* kind;
    BOOL layoutSchema;
  } cases[] = {
      {"CXTPCommandBar", RUNTIME_CLASS(CWnd), TRUE},
      {"CXTPControl", RUNTIME_CLASS(CCmdTarget), TRUE},
      {"CXTPControlButton", RUNTIME_CLASS(CXTPControl), TRUE},
      {"CXTPControls", RUNTIME_CLASS(CCmdTarget), FALSE},
      {"CXTPOriginalControls", RUNTIME_CLASS(CXTPControls), FALSE},
      {"CXTPControlTabWorkspace", RUNTIME_CLASS(CXTPControlButton), TRUE},
      {"CXTPControlWindowList", RUNTIME_CLASS(CXTPControlButton), TRUE},
      {"CXTPControlToolbars", RUNTIME_CLASS(CXTPControlButton), TRUE},
      {"CXTPControlOleItems", RUNTIME_CLASS(CXTPControlButton), TRUE},
      {"CXTPControlRecentFileList", RUNTIME_CLASS(CXTPControlButton), TRUE},
      {"CXTPControlWorkspaceActions", RUNTIME_CLASS(CXTPControlButton), TRUE},
      {"CXTPDialogBar", RUNTIME_CLASS(CXTPToolBar), TRUE},
      {"CXTPControlSizeComboBox", RUNTIME_CLASS(CXTPControlComboBox), TRUE},
      {"CXTPControlFontComboBox", RUNTIME_CLASS(CXTPControlComboBox), TRUE},
      {"CXTPControlFontComboBoxList", RUNTIME_CLASS(CXTPControlComboBoxList), TRUE},
      {"CXTPControlSelector", RUNTIME_CLASS(CXTPControl), TRUE},
      {"CXTPControlListBox", RUNTIME_CLASS(CXTPControl), TRUE},
      {"CXTPControlPopupColor", RUNTIME_CLASS(CXTPControlPopup), TRUE},
      {"CXTPControlButtonColor", RUNTIME_CLASS(CXTPControlButton), TRUE},
      {"CXTPControlColorSelector", RUNTIME_CLASS(CXTPControl), TRUE},
      {"CXTPTabToolBar", RUNTIME_CLASS(CXTPToolBar), TRUE},
      {"CXTPMenuBar", RUNTIME_CLASS(CXTPToolBar), TRUE},
      {"CXTPToolBar", RUNTIME_CLASS(CXTPCommandBar), TRUE},
      {"CXTPPopupBar", RUNTIME_CLASS(CXTPCommandBar), TRUE},
      {"CXTPPopupToolBar", RUNTIME_CLASS(CXTPPopupBar), TRUE},
  };
  for (const Case& c : cases) {
    CRuntimeClass* pClass = CRuntimeClass::FromName(c.name);
    ASSERT_NE(pClass, nullptr) << c.name;
    if (c.layoutSchema) {
      EXPECT_EQ(pClass->m_wSchema, 0x80000027u) << c.name;
    }
    CObject* pObject = pClass->CreateObject();
    ASSERT_NE(pObject, nullptr) << c.name;
    EXPECT_EQ(pObject->GetRuntimeClass(), pClass) << c.name;
    EXPECT_TRUE(pObject->IsKindOf(c.kind)) << c.name;
    EXPECT_STREQ(pClass->m_lpszClassName, c.name);
    delete pObject;
  }
  CObject* pButton = CRuntimeClass::CreateObject("CXTPControlButton");
  ASSERT_NE(pButton, nullptr);
  EXPECT_EQ(static_cast<CXTPControl*>(pButton)->GetType(), xtpControlButton);
  delete pButton;
  EXPECT_EQ(CRuntimeClass::FromName("CXTPControlNotBuilt"), nullptr);
}

TEST(CommandBarsClassesTest, UnloadCleanUpsRefuseNone) {
  EXPECT_FALSE(XTPCommandBarsAtUnload(nullptr));
}

}  // namespace
