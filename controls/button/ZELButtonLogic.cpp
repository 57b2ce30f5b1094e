#include "controls/button/ZELButtonLogic.h"

namespace zel::button {

const ZEL_ENUM_ENTRY kStyles[10] = {
    {kStyleStandard, L"Standard", L"STD"},
    {kStyleFlat, L"Standard Flat", L"FLAT"},
    {kStyleToolbar, L"Standard Toolbar", L"TB"},
    {kStyleToolbarNG, L"Standard Toolbar NG", L"TBNG"},
    {kStyleXP, L"XP", L"XP"},
    {kStyleXPToolbar, L"XP Toolbar", L"XTB"},
    {kStyleXPToolbarNG, L"XP Toolbar NG", L"XTBNG"},
    {kStyleOfficeXP, L"Office XP Toolbar", L"OXP"},
    {kStyleOption, L"Option", L"OPT"},
    {kStyleCustomDrawn, L"Custom Drawn", L"CD"},
};

const ZEL_ENUM_ENTRY kTypes[3] = {
    {kTypeNormal, L"Normal", L"N"},
    {kTypeToggle, L"Toggle", L"TG"},
    {kTypeTriState, L"TriState", L"TS"},
};

int StyleFromText(LPCWSTR lpszText) {
  return EnumNameToValue(lpszText, kStyles, 10, kStyleToolbar);
}
int TypeFromText(LPCWSTR lpszText) { return EnumNameToValue(lpszText, kTypes, 3, kTypeNormal); }
CString StyleName(int nStyle) { return EnumValueToName(nStyle, kStyles, 10, kStyleToolbar); }
CString TypeName(int nType) { return EnumValueToName(nType, kTypes, 3, kTypeNormal); }

bool IsFocusableStyle(int nStyle) {
  return nStyle == kStyleStandard || nStyle == kStyleFlat || nStyle == kStyleXP;
}

int VisualState(const Flags& f) {
  if (IsFocusableStyle(f.style)) {
    if (!f.enabled) return 4;
    if (f.pressed || f.IsChecked()) return 3;
    if (f.IsHot() || f.captured) return 2;
    if (!f.focused) return f.defaultLook && f.style == kStyleXP ? 5 : 1;
    return f.style == kStyleXP ? 5 : 1;
  }
  if (!f.enabled) return 4;
  if (f.pressed) return 3;
  if (f.IsChecked()) return f.IsHot() ? 6 : 5;
  if (f.IsHot() || f.captured) return 2;
  return 1;
}

int BackgroundSlot(const Flags& f) {
  if (!f.enabled) return kSlotDisabled;
  if (f.pressed || f.IsChecked()) return kSlotPressed;
  if (f.IsHot()) return kSlotHot;
  if (f.focused || f.defaultLook) return kSlotFocused;
  return kSlotNormal;
}

namespace {

// The frame of an indeterminate button drawn from its strip, -1 for the
// pressed-while-checked frame drawn as it is.
int IndeterminateFrame(const Flags& f) {
  const int n = f.frames;
  if (n >= 9 && f.focused) return 8;
  if (n >= 8) return 7;
  if (n >= 3) return 2;
  return 0;
}

// Frames of a button at rest (neither hot nor pressed).
int RestFrame(const Flags& f) {
  const int n = f.frames;
  const bool bChecked = f.state == 1;
  if (n >= 6 && bChecked && f.focused) return 5;
  if (n >= 2 && bChecked) return 1;
  if (n >= 5 && f.focused) return 4;
  return 0;
}

// Frames of a button that is hot or pressed.
int ActiveFrame(const Flags& f) {
  const int n = f.frames;
  const bool bDown = f.pressed || f.state == 1;
  if (n >= 4 && f.IsHot() && f.pressed) return f.type == kTypeNormal ? 1 : 3;
  if (n >= 7 && f.IsHot()) return 6;
  if (n >= 6 && bDown && f.focused) return 5;
  if (n >= 2 && bDown) return 1;
  if (n >= 5 && f.focused) return 4;
  return 0;
}

}  // namespace

int CustomFrame(const Flags& f) {
  if (!f.enabled && f.frames >= 3) return 2;
  if (f.IsIndeterminate()) {
    if (f.frames >= 4 && f.captured && f.IsHot()) return 3;
    return IndeterminateFrame(f);
  }
  if (!f.IsHot() && !f.pressed) return RestFrame(f);
  return ActiveFrame(f);
}

IconDraw IconRule(const Flags& f) {
  const int n = f.frames;
  if (!f.enabled) return {IconMode::Disabled, n >= 3 ? 2 : 0, false};
  if (f.IsIndeterminate()) {
    if (n >= 4 && f.captured && f.IsHot()) return {IconMode::Normal, 3, false};
    return {IconMode::Shadowed, IndeterminateFrame(f), false};
  }
  if (f.IsOfficeXP()) {
    if (f.pressed) return {IconMode::Normal, n >= 4 && f.IsHot() ? 3 : (n >= 2 ? 1 : 0), true};
    if (f.state == 1) return {IconMode::Normal, n >= 2 ? 1 : 0, false};
    if (!f.IsHot()) return {IconMode::Saturate, 0, false};
    return {IconMode::Levitate, n >= 7 ? 6 : 0, true};
  }
  if (!f.IsHot() && !f.pressed) {
    if (f.style == kStyleToolbar || f.style == kStyleXPToolbar)
      return {IconMode::Grayscale, 0, false};
    return {IconMode::Normal, RestFrame(f), false};
  }
  return {IconMode::Normal, ActiveFrame(f), false};
}

int TextColorSlot(const Flags& f, const bool (&bSet)[5]) {
  if (bSet[kSlotPressed] && (f.pressed || f.IsChecked())) return kSlotPressed;
  if (bSet[kSlotHot] && f.IsHot()) return kSlotHot;
  if (bSet[kSlotFocused] && (f.focused || f.defaultLook)) return kSlotFocused;
  if (bSet[kSlotNormal]) return kSlotNormal;
  return -1;
}

}  // namespace zel::button
