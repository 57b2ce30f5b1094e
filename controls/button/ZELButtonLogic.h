// The Button's tables and the rules that turn its flags into a visual state,
// a fill and colour slot and an icon frame: pure functions, so each rule can
// be checked on its own.
#pragma once

#include <windows.h>

#include "server/ZELOleBase.h"

namespace zel::button {

enum Style : int {
  kStyleStandard = 0,
  kStyleFlat = 1,
  kStyleToolbar = 2,
  kStyleToolbarNG = 3,
  kStyleXP = 4,
  kStyleXPToolbar = 5,
  kStyleXPToolbarNG = 6,
  kStyleOfficeXP = 7,
  kStyleOption = 8,
  kStyleCustomDrawn = 9,
};
enum Type : int { kTypeNormal = 0, kTypeToggle = 1, kTypeTriState = 2 };
// The five fill and colour slots of Background and Forecolor.
enum Slot : int {
  kSlotNormal = 0,
  kSlotHot = 1,
  kSlotPressed = 2,
  kSlotDisabled = 3,
  kSlotFocused = 4
};

// DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS.
inline constexpr UINT kLayerFormat = 0x8025;
inline constexpr UINT kAcceleratorCommand = 2001;
inline constexpr UINT_PTR kToolId = 2000;
inline constexpr wchar_t kFaceRaised[] =
    L"Vertical(Gradient(3DFace, 3DFace), Border(3DHilight, 3DShadow))";
inline constexpr wchar_t kFaceSunken[] =
    L"Vertical(Gradient(3DFace, 3DFace), Border(3DShadow, 3DHilight))";
// The names the icon-effect conditions know, by id.
inline constexpr wchar_t kConditionNames[] = L"Pressed,Hot,Enabled,Focused,Checked,Tristate";

extern const ZEL_ENUM_ENTRY kStyles[10];
extern const ZEL_ENUM_ENTRY kTypes[3];

// By name or code in any case; the fallback row otherwise.
int StyleFromText(LPCWSTR lpszText);
int TypeFromText(LPCWSTR lpszText);
CString StyleName(int nStyle);
CString TypeName(int nType);
// Standard, Standard Flat and XP take the focus.
bool IsFocusableStyle(int nStyle);

// What the drawing and state rules read.
struct Flags {
  int style = kStyleToolbar;
  int type = kTypeNormal;
  long state = 0;
  bool enabled = true;
  bool hot = false;   // the mouse is over the button
  bool form = false;  // the control sits on a design form
  bool pressed = false;
  bool focused = false;
  bool captured = false;
  bool defaultLook = false;
  int frames = 1;

  bool IsHot() const { return hot || form; }
  bool IsChecked() const { return state != 0; }
  bool IsIndeterminate() const { return state == 2; }
  bool IsOfficeXP() const { return style == kStyleOfficeXP; }
};

// The visual-style state: BUTTON push-button states for the focusable
// styles (1 normal .. 5 defaulted), TOOLBAR button states for the others
// (5 checked, 6 hot checked).
int VisualState(const Flags& f);
// The Background slot painted for the flags.
int BackgroundSlot(const Flags& f);
// The frame of a Custom Drawn button's strip.
int CustomFrame(const Flags& f);

// How the icon is drawn when no effect applies.
enum class IconMode { Normal, Disabled, Shadowed, Grayscale, Saturate, Levitate };
struct IconDraw {
  IconMode mode = IconMode::Normal;
  int frame = 0;
  // Drawn one pixel left and up.
  bool raised = false;
};
IconDraw IconRule(const Flags& f);

// The Forecolor slot in force for the flags, -1 for the fallback colour;
// bSet tells which slots are not None.
int TextColorSlot(const Flags& f, const bool (&bSet)[5]);

// The highest State a type allows.
inline long MaxState(int nType) {
  return nType >= kTypeNormal && nType <= kTypeTriState ? nType : 0;
}
// State + 1, back to 0 past the type's highest.
inline long NextState(long nState, int nType) {
  return nState + 1 > MaxState(nType) ? 0 : nState + 1;
}

}  // namespace zel::button
