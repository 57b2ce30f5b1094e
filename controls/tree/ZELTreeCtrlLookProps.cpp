// CZELTreeCtrl: the look properties: the background, the state and prompt
// colours, the close-button colours, the glyph images and the three image
// lists. Empty fields keep what they name; nothing here fails on bad text.
#include <initializer_list>

#include "controls/tree/ZELTreeCtrl.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

using TreeColorValue = CZELTreeCtrl::ColorValue;

// A slot must point at a colour or a fill: pFill is used unchecked once pColor is null, and every
// table below sets exactly one of the two.
void ParseColorValue(const TreeColorValue& slot, const CString& text) {
  if (text.IsEmpty()) return;
  if (slot.pColor != nullptr)
    slot.pColor->Parse(text);
  else
    slot.pFill->ParseText(text);
}

// Picks the target by the same test as ParseColorValue, so the text read back comes from the
// member that was written.
const CString& ColorValueText(const TreeColorValue& slot) {
  return slot.pColor != nullptr ? slot.pColor->GetText() : slot.pFill->GetText();
}

// Values of one field at @VM; empty values keep theirs.
void ParseColorField(const TreeColorValue* slots, int count, const CString& field) {
  if (field.IsEmpty()) return;
  CStringArgs values(field, g_chVM);
  for (int i = 0; i < count; ++i) ParseColorValue(slots[i], values.GetAt(i));
}

// The separator goes between values only: three slots give two @VM, one slot gives none, and a
// count of 0 writes nothing.
void WriteColorField(CZELStringBuffer& out, const TreeColorValue* slots, int count) {
  for (int i = 0; i < count; ++i) {
    if (i > 0) out.WriteWChar(g_chVM);
    out.WriteString(ColorValueText(slots[i]));
  }
}

}  // namespace

BSTR CZELTreeCtrl::GetBackground() { return m_fillBackground.GetText().AllocSysString(); }
void CZELTreeCtrl::SetBackground(LPCTSTR lpszValue) {
  m_fillBackground.ParseText(TextOf(lpszValue));
  // The background shows even while Redraw is off.
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
  SetModifiedFlag();
}

// One table serves both directions: GetColors and SetColors walk the same slots, so changing the
// order or number of values in a case changes the text that is written and the text that is
// accepted together. The slots point at the control's own members, and the caller's array needs
// room for three.
int CZELTreeCtrl::GetColorField(int nField, ColorValue values[3]) {
  // The array parameter is really a pointer, so the copy captured here still writes into the
  // caller's array; the returned count tells how many of its entries were set.
  const auto set = [values](std::initializer_list<ColorValue> list) {
    int n = 0;
    for (const ColorValue& v : list) values[n++] = v;
    return n;
  };
  switch (nField) {
    case 0:
      return set({{&m_clrSelText, nullptr}, {nullptr, &m_fillSel}});
    case 1:
      return set({{&m_clrHotText, nullptr}, {nullptr, &m_fillHot}});
    case 2:
      return set({{&m_clrHotSelText, nullptr}, {nullptr, &m_fillHotSel}});
    case 3:
      return set({{&m_clrInactiveSelText, nullptr}, {nullptr, &m_fillInactiveSel}});
    case 4:
      return set({{&m_clrLines, nullptr}});
    case 5:
      return set({{&m_clrDropMark, nullptr}});
    case 6:
      return set({{&m_clrPromptText, nullptr},
                  {&m_clrDropPromptText, nullptr},
                  {nullptr, &m_fillDropPrompt}});
    case 7:
      return set(
          {{&m_clrEditText, nullptr}, {&m_clrEditBack, nullptr}, {&m_clrEditBorder, nullptr}});
    default:
      return 0;
  }
}

BSTR CZELTreeCtrl::GetColors() {
  CZELStringBuffer out;
  // Every field is followed by @FM, the last one too.
  for (int i = 0; i < kColorFieldCount; ++i) {
    ColorValue values[3];
    // GetColorField fills the array while the arguments are being evaluated, before
    // WriteColorField reads it. Field 4 has one slot, so it comes out as its text and @FM with no
    // @VM.
    WriteColorField(out, values, GetColorField(i, values));
    out.WriteWChar(g_chFM);
  }
  return out.AllocSysString();
}
void CZELTreeCtrl::SetColors(LPCTSTR lpszValue) {
  CStringArgs fields(TextOf(lpszValue), g_chFM);
  for (int i = 0; i < kColorFieldCount; ++i) {
    ColorValue values[3];
    const int count = GetColorField(i, values);
    ParseColorField(values, count, fields.GetAt(i));
  }
  InvalidateIfRedraw();
}

// Three fields of glyph colour @VM fill, with @FM between them but none after the last, unlike
// GetColors: three fields hold two @FM.
BSTR CZELTreeCtrl::GetCloseButtonColors() {
  CZELStringBuffer out;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) out.WriteWChar(g_chFM);
    const TreeColorValue slots[2] = {{&m_clrCloseGlyph[i], nullptr}, {nullptr, &m_fillClose[i]}};
    WriteColorField(out, slots, 2);
  }
  return out.AllocSysString();
}
void CZELTreeCtrl::SetCloseButtonColors(LPCTSTR lpszValue) {
  CStringArgs values(TextOf(lpszValue), g_chFM);
  for (int i = 0; i < 3; ++i) {
    const TreeColorValue slots[2] = {{&m_clrCloseGlyph[i], nullptr}, {nullptr, &m_fillClose[i]}};
    ParseColorField(slots, 2, values.GetAt(i));
  }
  InvalidateCloseButtons();
}

// Five entries: image reference @VM frame count @VM transparent colour.
BSTR CZELTreeCtrl::GetGlyphImages() {
  CZELStringBuffer out;
  // The glyph constant is both the index into the array and the position in the text, so getter
  // and setter must walk the same range.
  for (int i = kGlyphExpanded; i <= kGlyphPartly; ++i) {
    // Written before the empty test, so an image that is not set still keeps its place. With only
    // the entries 0 and 2 set, two @FM stand between them and the setter finds each at its own
    // index.
    if (i > 0) out.WriteWChar(g_chFM);
    const CZELImage& image = m_glyphImages[i];
    if (image.IsEmpty()) continue;
    out.WriteString(image.GetSource());
    out.WriteWChar(g_chVM);
    out.WriteInt(image.GetFrameCount());
    out.WriteWChar(g_chVM);
    out.WriteString(image.GetTransparentColor());
  }
  return out.AllocSysString();
}
void CZELTreeCtrl::SetGlyphImages(LPCTSTR lpszValue) {
  CStringArgs entries(TextOf(lpszValue), g_chFM);
  for (int i = kGlyphExpanded; i <= kGlyphPartly; ++i) {
    CStringArgs parts(entries.GetAt(i), g_chVM);
    CZELImage& image = m_glyphImages[i];
    // An empty reference clears the image: the glyph is drawn again.
    if (!image.Load(parts.GetAt(0))) {
      image.Clear();
      continue;
    }
    // Frame count and colour are applied after Load, to the image it brought in; a blank part
    // leaves whatever the image holds by then.
    if (!parts.GetAt(1).IsEmpty()) image.SetFrameCount(ArgToInt(parts.GetAt(1)));
    if (!parts.GetAt(2).IsEmpty()) image.SetTransparentColor(parts.GetAt(2));
  }
  Relayout();
}

BSTR CZELTreeCtrl::GetImages() {
  CZELStringBuffer out;
  m_images.Write(out, g_chFM);
  return out.AllocSysString();
}
void CZELTreeCtrl::SetImages(LPCTSTR lpszValue) {
  if (m_images.Parse(lpszValue, g_chFM)) Relayout();
}

BSTR CZELTreeCtrl::GetImageConditions() {
  CZELStringBuffer out;
  m_imageBehaviors.Write(out, g_chFM);
  return out.AllocSysString();
}
void CZELTreeCtrl::SetImageConditions(LPCTSTR lpszValue) {
  if (m_imageBehaviors.Parse(lpszValue, g_chFM)) Relayout();
}

BSTR CZELTreeCtrl::GetImageEffects() {
  CZELStringBuffer out;
  m_imageEffects.Write(out, g_chFM);
  return out.AllocSysString();
}
void CZELTreeCtrl::SetImageEffects(LPCTSTR lpszValue) {
  // Effects only ask for a repaint, while the two lists above lay the rows out again.
  if (m_imageEffects.Parse(lpszValue, g_chFM)) InvalidateIfRedraw();
}
