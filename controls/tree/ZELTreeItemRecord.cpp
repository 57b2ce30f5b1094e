// The item record and the item properties: the texts the host reads and
// writes items by. Bad input never fails: what a field cannot read leaves
// the item as it was or takes the field's off or default choice.
#include <memory>

#include "controls/tree/ZELTreeItem.h"
#include "core/graphics/ZELDraw.h"
#include "core/graphics/ZELImage.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"
#include "core/values/ZELData.h"

namespace {

using Style = CZELTreeItemStyle;

// Sub-delimiters are the characters just below the caller's delimiter. With d = 0x0003, a record
// splits sub-fields at 0x0002 and a field's name from its value at 0x0001, so a record's d needs
// two usable characters beneath it.
WCHAR Lower(WCHAR d, int steps) { return static_cast<WCHAR>(d - steps); }

// Gives 0 for an empty text, which equals none of the letters the callers test for, so empty input
// falls through to their off or default choice. The upper-casing makes "desc" and "Desc" read
// alike.
WCHAR FirstLetter(const CString& text) {
  return text.IsEmpty() ? 0 : static_cast<WCHAR>(towupper(text[0]));
}

BOOL ReadFlag(const CString& text) { return ArgToInt(text) != 0; }

void WriteFlag(CZELStringBuffer& out, BOOL on) { out.WriteBool(on != FALSE); }

void WriteText(CZELStringBuffer& out, const CString& text) { out.WriteString(text, FALSE); }

// Sort: first letter A or D turns sorting on, D descending.
void ApplySort(const CString& text, Style& style) {
  // The two flags are set independently: "desc" gives sorted and not ascending, "A" gives sorted
  // and ascending, and "None" or an empty text gives unsorted with the ascending flag on. The
  // direction is therefore reset even when sorting goes off.
  const WCHAR first = FirstLetter(text);
  style.SetFlag(Style::kSorted, first == L'A' || first == L'D');
  style.SetFlag(Style::kSortAscending, first != L'D');
}

void WriteSort(CZELStringBuffer& out, const Style& style) {
  // The direction is written only while sorting is on. Reading N back sets ascending, so a
  // descending flag on an unsorted style does not survive a round trip.
  if (!style.HasFlag(Style::kSorted))
    out.WriteWChar(L'N');
  else
    out.WriteWChar(style.HasFlag(Style::kSortAscending) ? L'A' : L'D');
}

void ApplyCheckBox(const CString& text, Style& style) {
  // A non-zero number counts as Left, so a host that passes a plain 1 gets the left box. With
  // neither match, bits stays 0 and both sides are cleared, which WriteCheckBox reports as None.
  const WCHAR first = FirstLetter(text);
  WORD bits = 0;
  if (first == L'L' || ArgToInt(text) != 0)
    bits = Style::kCheckBoxLeft;
  else if (first == L'R')
    bits = Style::kCheckBoxRight;
  style.SetFlags(Style::kCheckBoxMask, bits);
}

void WriteCheckBox(CZELStringBuffer& out, const Style& style) {
  if (style.HasFlag(Style::kCheckBoxLeft))
    WriteText(out, L"Left");
  else if (style.HasFlag(Style::kCheckBoxRight))
    WriteText(out, L"Right");
  else
    WriteText(out, L"None");
}

// Draggable and Droppable: Always, Never or Default, in their own two bits.
void ApplyTriState(const CString& text, WORD always, WORD never, Style& style) {
  // Default is the absence of both bits, so any text that matches neither choice selects it. A
  // plain 0 therefore means Default and not Never, while a non-zero number means Always.
  const WCHAR first = FirstLetter(text);
  WORD bits = 0;
  if (first == L'A' || ArgToInt(text) != 0)
    bits = always;
  else if (first == L'N')
    bits = never;
  style.SetFlags(static_cast<WORD>(always | never), bits);
}

void WriteTriState(CZELStringBuffer& out, const Style& style, WORD always, WORD never) {
  if (style.HasFlag(always))
    WriteText(out, L"Always");
  else if (style.HasFlag(never))
    WriteText(out, L"Never");
  else
    WriteText(out, L"Default");
}

// Each half is applied on its own: an empty text colour keeps the present one while the fill
// changes, and the other way round. The same holds for the two halves in ApplyAlignment and
// ApplySwatchSize.
void ApplyColors(const CString& text, WCHAR sub, Style& style) {
  CStringArgs parts(text, sub);
  const CString color = parts.GetAt(0);
  const CString fill = parts.GetAt(1);
  if (!color.IsEmpty()) style.m_clrText.Parse(color);
  if (!fill.IsEmpty()) style.m_fillBack.ParseText(fill);
}

void WriteColors(CZELStringBuffer& out, WCHAR sub, const Style& style) {
  WriteText(out, style.m_clrText.GetText());
  // The separator goes out even when a half is empty, so that the fill stays the second part for
  // ApplyColors.
  out.WriteWChar(sub);
  WriteText(out, style.m_fillBack.GetText());
}

void ApplyAlignment(const CString& text, WCHAR sub, Style& style) {
  CStringArgs parts(text, sub);
  const CString horz = parts.GetAt(0);
  const CString vert = parts.GetAt(1);
  // Both directions share one integer. Clearing just this direction's mask before merging the
  // parsed bits keeps the other direction, and masking the parsed value stops it from spilling
  // into other bits.
  if (!horz.IsEmpty())
    style.m_nAlignment = static_cast<int>((style.m_nAlignment & ~Style::kHorzAlignMask) |
                                          (CZELDraw::ParseHorzAlign(horz) & Style::kHorzAlignMask));
  if (!vert.IsEmpty())
    style.m_nAlignment = static_cast<int>((style.m_nAlignment & ~Style::kVertAlignMask) |
                                          (CZELDraw::ParseVertAlign(vert) & Style::kVertAlignMask));
}

void WriteAlignment(CZELStringBuffer& out, WCHAR sub, const Style& style) {
  WriteText(out, CZELDraw::FormatHorzAlign(static_cast<UINT>(style.m_nAlignment)));
  out.WriteWChar(sub);
  WriteText(out, CZELDraw::FormatVertAlign(static_cast<UINT>(style.m_nAlignment)));
}

void ApplySwatchSize(const CString& text, WCHAR sub, Style& style) {
  CStringArgs parts(text, sub);
  const CString width = parts.GetAt(0);
  const CString height = parts.GetAt(1);
  if (!width.IsEmpty()) style.m_nSwatchWidth = ArgToInt(width);
  if (!height.IsEmpty()) style.m_nSwatchHeight = ArgToInt(height);
}

void WriteSwatchSize(CZELStringBuffer& out, WCHAR sub, const Style& style) {
  out.WriteInt(style.m_nSwatchWidth);
  out.WriteWChar(sub);
  out.WriteInt(style.m_nSwatchHeight);
}

void ApplySwatchPosition(const CString& text, Style& style) {
  // Everything that does not start with R means left, the empty text included.
  style.SetFlag(Style::kSwatchRight, FirstLetter(text) == L'R');
}

void WriteSwatchPosition(CZELStringBuffer& out, const Style& style) {
  WriteText(out, style.HasFlag(Style::kSwatchRight) ? L"Right" : L"Left");
}

void WriteFont(CZELStringBuffer& out, const Style& style) {
  // A font is written with g_chSVM between its parts, whatever delimiter the host chose, and both
  // places that read a font pass the same character. The two sides have to change together.
  CZELFont::WriteString(out, const_cast<CZELFont*>(&style.m_font), g_chSVM);
}

}  // namespace

// --- Parts shared by the record and the properties ---------------------------

void CZELTreeItem::EnsureValue() {
  // The type comes from the style in force. While Parse is editing a copy, that is still the style
  // from before the record, and a type given in the record is applied afterwards by ChangeType.
  if (!m_pValue) m_pValue = CZELData::CreateByType(GetStyle().m_nDataType);
}

void CZELTreeItem::ChangeType(const CString& typeName, CZELTreeItemStyle& style) {
  // The value's text is saved before the object is deleted, then handed to an object of the new
  // type, so a type change carries the content over. An item without a value comes out of this
  // with one, set from an empty text.
  const CString internal = m_pValue ? m_pValue->GetInternal() : CString();
  delete m_pValue;
  // Cleared before the next object is made, so that the item does not hold a deleted pointer if
  // the creation throws.
  m_pValue = nullptr;
  m_pValue = CZELData::CreateByType(CZELData::TypeFromName(typeName));
  m_pValue->SetInternal(internal);
  // Read back from the object made, not from the name, so that the style and the value agree even
  // when the name matched no type.
  style.m_nDataType = m_pValue->GetType();
}

void CZELTreeItem::ApplyType(const CString& text, WCHAR sub, CZELTreeItemStyle& style) {
  // Type and conversion are independent parts. An empty conversion leaves the present one, so it
  // cannot be cleared this way.
  CStringArgs parts(text, sub);
  const CString typeName = parts.GetAt(0);
  const CString conversion = parts.GetAt(1);
  if (!typeName.IsEmpty()) ChangeType(typeName, style);
  if (!conversion.IsEmpty()) style.m_strConversion = conversion;
}

void CZELTreeItem::WriteType(CZELStringBuffer& out, WCHAR sub) const {
  WriteStyleProperty(propType, GetStyle(), out, sub);
}

void CZELTreeItem::ReplaceImage(const CString& text, WCHAR sub) {
  CStringArgs parts(text, sub);
  const CString source = parts.GetAt(0);
  const CString transparent = parts.GetAt(1);
  // The old picture goes before the new text is tried, so a text that does not load leaves no
  // picture and the name stored below takes effect in WriteImage, which prefers a picture when
  // there is one.
  delete m_pImage;
  m_pImage = nullptr;
  // The smart pointer owns the image until loading succeeds; on failure it is destroyed at the end
  // of the function and m_pImage stays null.
  std::unique_ptr<CZELImage> image(new CZELImage);
  if (image->Load(source)) {
    if (!transparent.IsEmpty()) image->SetTransparentColor(transparent);
    m_pImage = image.release();
  } else {
    // Not a picture: the name of an entry of the tree's image list.
    m_strImageName = source;
  }
}

void CZELTreeItem::WriteImage(CZELStringBuffer& out, WCHAR sub) const {
  // A name is written alone, without a separator. Only a picture has a second part, its
  // transparent colour.
  if (!m_pImage) {
    WriteText(out, m_strImageName);
    return;
  }
  WriteText(out, m_pImage->GetSource());
  out.WriteWChar(sub);
  WriteText(out, m_pImage->GetTransparentColor());
}

void CZELTreeItem::ReplaceFields(const CString& text, WCHAR entries, WCHAR names) {
  // The text is the complete new set, not a merge: fields it does not mention are gone. With ;
  // between entries and , after names, "a,1; b,2" gives a = 1 and b = 2, the name trimmed and the
  // value kept as it stands.
  m_mapFields.RemoveAll();
  CStringArray list;
  SplitString(text, entries, list);
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    CStringArgs entry(list[i], names);
    CString name = entry.GetAt(0);
    name.Trim();
    m_mapFields.SetValue(name, entry.GetAt(1));
  }
}

void CZELTreeItem::WriteFields(CZELStringBuffer& out, WCHAR entries, WCHAR names) const {
  POSITION pos = m_mapFields.GetStartPosition();
  bool first = true;
  while (pos) {
    CString name, value;
    m_mapFields.GetNextAssoc(pos, name, value);
    // The separator precedes every entry but the first, so there is no trailing one for
    // ReplaceFields to split at, and an item without fields writes nothing.
    if (!first) out.WriteWChar(entries);
    first = false;
    WriteText(out, name);
    out.WriteWChar(names);
    WriteText(out, value);
  }
}

// --- The record --------------------------------------------------------------

void CZELTreeItem::Parse(LPCWSTR record, WCHAR d) {
  // The length is taken up to the first null character. The other overload reads by length and
  // needs no terminator.
  Parse(record, record != nullptr ? static_cast<int>(wcslen(record)) : 0, d);
}

void CZELTreeItem::Parse(LPCWSTR record, int length, WCHAR d) {
  // The fields are read where they stand and only those given become
  // strings; the style is copied only when a field of it is given, since
  // a copy makes a font.
  LPCWSTR fields[kRecordFieldCount + 1] = {};
  // fields[0] is the start of the record; each later entry points at the delimiter, or the end,
  // that closes the field before it. For "7||x" with d = '|' the offsets are 0, 1, 2 and 4 and
  // count is 3: field 0 is "7", field 1 is empty and field 2 is "x", the class.
  int count = 0;
  if (record != nullptr && length > 0) {
    LPCWSTR end = record + length;
    for (LPCWSTR p = record; count < kRecordFieldCount; ++p) {
      // The end is tested first, so nothing is read at or past record + length. After the
      // seventeenth field the loop stops and any further text is ignored.
      if (p == end || *p == d) {
        fields[++count] = p;
        if (p == end) break;
      }
    }
    fields[0] = record;
  }
  const auto field = [&](int i) {
    // Fields beyond the last one given read as empty, which is what lets a short record leave the
    // rest of the item alone. It also keeps fields[i + 1] within the entries that were filled in.
    if (i >= count) return CString();
    LPCWSTR begin = i == 0 ? fields[0] : fields[i] + 1;
    return CString(begin, static_cast<int>(fields[i + 1] - begin));
  };
  const WCHAR sub = Lower(d, 1);
  std::unique_ptr<CZELTreeItemStyle> copy;
  // The first call makes the copy and later calls return the same one, so all style fields of a
  // record gather in a single edit and one commit. Call it only for a field that is present, or
  // the copy is made for nothing.
  const auto style = [&]() -> CZELTreeItemStyle& {
    if (!copy) copy.reset(CopyStyle());
    return *copy;
  };
  // Equal pointers mean an empty first field, which keeps the present value. The count test comes
  // first because fields[1] is set only when at least one field was found.
  if (count > 0 && fields[1] != fields[0]) {
    // A short value, the usual one, is handed over from the stack.
    WCHAR buffer[128];
    const int n = static_cast<int>(fields[1] - fields[0]);
    EnsureValue();
    // Strictly less leaves room for the terminator: 127 characters still fit in the buffer, while
    // 128 take the path through a string.
    if (n < static_cast<int>(_countof(buffer))) {
      wmemcpy(buffer, fields[0], static_cast<size_t>(n));
      buffer[n] = L'\0';
      m_pValue->SetInternal(buffer);
    } else {
      m_pValue->SetInternal(field(0));
    }
  }
  CString text;
  // Comes after the value on purpose: ChangeType takes the text just stored and moves it into an
  // object of the new type.
  if (!(text = field(1)).IsEmpty()) ApplyType(text, sub, style());
  if (!(text = field(2)).IsEmpty()) m_strClass = text;
  if (!(text = field(3)).IsEmpty()) ReplaceImage(text, sub);
  if (!(text = field(4)).IsEmpty()) ApplyColors(text, sub, style());
  if (!(text = field(5)).IsEmpty()) CZELFont::FromString(&style().m_font, text, g_chSVM);
  if (!(text = field(6)).IsEmpty()) ApplyAlignment(text, sub, style());
  if (!(text = field(7)).IsEmpty()) ApplySort(text, style());
  if (!(text = field(8)).IsEmpty()) ApplyCheckBox(text, style());
  if (!(text = field(9)).IsEmpty()) style().SetFlag(Style::kExpandable, ReadFlag(text));
  if (!(text = field(10)).IsEmpty()) style().m_nHeight = ArgToInt(text);
  if (!(text = field(11)).IsEmpty()) style().SetFlag(Style::kHyperlink, ReadFlag(text));
  if (!(text = field(12)).IsEmpty()) style().SetFlag(Style::kSelectable, ReadFlag(text));
  // The swatch colour belongs to the item itself and not to the style, so giving it does not call
  // for a style copy. The same goes for class, image and fields.
  if (!(text = field(13)).IsEmpty()) Swatch().ParseText(text);
  if (!(text = field(14)).IsEmpty()) ApplySwatchPosition(text, style());
  if (!(text = field(15)).IsEmpty()) ApplySwatchSize(text, sub, style());
  // Three delimiter levels meet here: d closes the field, d-1 separates its entries and d-2
  // separates a name from its value.
  if (!(text = field(16)).IsEmpty()) ReplaceFields(text, sub, Lower(d, 2));
  // An item on the built-in default style leaves with a listed style of
  // its own whatever the record holds.
  if (copy || m_pStyle == nullptr) CommitStyle(copy ? copy.release() : CopyStyle());
  // Must follow the commit, since the sort reads its switch and direction from the style in force.
  // It runs whether or not the record held a sort field.
  SortChildren();
}

// The order of the writes is the field numbering that Parse reads by, so a field added or moved
// here needs the same change there. Every delimiter is written even around empty parts, which
// keeps the positions fixed. Check and expanded states, Draggable, Droppable, Enabled, Visible and
// the close button are not part of a record.
void CZELTreeItem::Format(CZELStringBuffer& out, WCHAR d) const {
  const WCHAR sub = Lower(d, 1);
  const CZELTreeItemStyle& style = GetStyle();
  if (m_pValue) WriteText(out, m_pValue->GetInternal());
  out.WriteWChar(d);
  WriteType(out, sub);
  out.WriteWChar(d);
  // An empty class gives an empty field, and Parse skips those: applying this record to an item
  // that has a class leaves that class in place.
  WriteText(out, m_strClass);
  out.WriteWChar(d);
  WriteImage(out, sub);
  out.WriteWChar(d);
  WriteColors(out, sub, style);
  out.WriteWChar(d);
  WriteFont(out, style);
  out.WriteWChar(d);
  WriteAlignment(out, sub, style);
  out.WriteWChar(d);
  WriteSort(out, style);
  out.WriteWChar(d);
  WriteCheckBox(out, style);
  out.WriteWChar(d);
  WriteFlag(out, style.HasFlag(Style::kExpandable));
  out.WriteWChar(d);
  out.WriteInt(style.m_nHeight);
  out.WriteWChar(d);
  WriteFlag(out, style.HasFlag(Style::kHyperlink));
  out.WriteWChar(d);
  WriteFlag(out, style.HasFlag(Style::kSelectable));
  out.WriteWChar(d);
  WriteText(out, GetSwatchColor().GetText());
  out.WriteWChar(d);
  WriteSwatchPosition(out, style);
  out.WriteWChar(d);
  WriteSwatchSize(out, sub, style);
  out.WriteWChar(d);
  WriteFields(out, sub, Lower(d, 2));
}

// --- Item properties ---------------------------------------------------------

// The properties kept in the style; false for any other index.
BOOL CZELTreeItem::SetStyleProperty(int index, const CString& value, WCHAR d,
                                    CZELTreeItemStyle& style) {
  // The item's value changes type with its style.
  if (index == propType) {
    // In the single-property calls d itself separates type and conversion; inside a record that is
    // the job of d-1.
    ApplyType(value, d, style);
    return TRUE;
  }
  return ApplyStyleProperty(index, value, d, style);
}

// Works on a style alone and touches no item, so it can serve defaults as well as
// SetStyleProperty. Unlike in Parse, an empty text is not filtered out beforehand: for Sort it
// turns sorting off, for Colors it changes nothing. FALSE means the style was left untouched.
BOOL CZELTreeItem::ApplyStyleProperty(int index, LPCWSTR value, WCHAR d, CZELTreeItemStyle& style) {
  const CString text = value ? value : L"";
  switch (index) {
    case propType: {
      CStringArgs parts(text, d);
      if (!parts.GetAt(0).IsEmpty()) {
        // A name no type has gives a text value: the type a new value gets.
        std::unique_ptr<CZELData> probe(
            CZELData::CreateByType(CZELData::TypeFromName(parts.GetAt(0))));
        style.m_nDataType = probe->GetType();
      }
      // As in ApplyType, an empty conversion keeps the present one.
      if (!parts.GetAt(1).IsEmpty()) style.m_strConversion = parts.GetAt(1);
      break;
    }
    case propColors:
      ApplyColors(text, d, style);
      break;
    case propFont:
      CZELFont::FromString(&style.m_font, text, g_chSVM);
      break;
    case propAlignment:
      ApplyAlignment(text, d, style);
      break;
    case propSort:
      ApplySort(text, style);
      break;
    case propCheckBox:
      ApplyCheckBox(text, style);
      break;
    case propDraggable:
      ApplyTriState(text, Style::kDragAlways, Style::kDragNever, style);
      break;
    case propDroppable:
      ApplyTriState(text, Style::kDropAlways, Style::kDropNever, style);
      break;
    case propExpandable:
      style.SetFlag(Style::kExpandable, ReadFlag(text));
      break;
    case propHeight:
      style.m_nHeight = ArgToInt(text);
      break;
    case propHyperlink:
      style.SetFlag(Style::kHyperlink, ReadFlag(text));
      break;
    case propSelectable:
      style.SetFlag(Style::kSelectable, ReadFlag(text));
      break;
    case propEnabled:
      style.SetFlag(Style::kEnabled, ReadFlag(text));
      break;
    case propVisible:
      style.SetFlag(Style::kVisible, ReadFlag(text));
      break;
    case propSwatchPosition:
      ApplySwatchPosition(text, style);
      break;
    case propSwatchSize:
      ApplySwatchSize(text, d, style);
      break;
    case propCloseButton:
      style.SetFlag(Style::kCloseButton, ReadFlag(text));
      break;
    default:
      return FALSE;
  }
  return TRUE;
}

BOOL CZELTreeItem::WriteStyleProperty(int index, const CZELTreeItemStyle& style,
                                      CZELStringBuffer& out, WCHAR d) {
  // An index outside the style returns FALSE with nothing appended to the buffer.
  switch (index) {
    case propType:
      WriteText(out, CZELData::TypeName(style.m_nDataType));
      out.WriteWChar(d);
      WriteText(out, style.m_strConversion);
      break;
    case propColors:
      WriteColors(out, d, style);
      break;
    case propFont:
      WriteFont(out, style);
      break;
    case propAlignment:
      WriteAlignment(out, d, style);
      break;
    case propSort:
      WriteSort(out, style);
      break;
    case propCheckBox:
      WriteCheckBox(out, style);
      break;
    case propDraggable:
      WriteTriState(out, style, Style::kDragAlways, Style::kDragNever);
      break;
    case propDroppable:
      WriteTriState(out, style, Style::kDropAlways, Style::kDropNever);
      break;
    case propExpandable:
      WriteFlag(out, style.HasFlag(Style::kExpandable));
      break;
    case propHeight:
      out.WriteInt(style.m_nHeight);
      break;
    case propHyperlink:
      WriteFlag(out, style.HasFlag(Style::kHyperlink));
      break;
    case propSelectable:
      WriteFlag(out, style.HasFlag(Style::kSelectable));
      break;
    case propEnabled:
      WriteFlag(out, style.HasFlag(Style::kEnabled));
      break;
    case propVisible:
      // This is the bare flag. For an item, GetProperty answers Visible itself through IsVisible,
      // which also takes the filter into account, so the two results can differ.
      WriteFlag(out, style.HasFlag(Style::kVisible));
      break;
    case propSwatchPosition:
      WriteSwatchPosition(out, style);
      break;
    case propSwatchSize:
      WriteSwatchSize(out, d, style);
      break;
    case propCloseButton:
      WriteFlag(out, style.HasFlag(Style::kCloseButton));
      break;
    default:
      return FALSE;
  }
  return TRUE;
}

void CZELTreeItem::SetProperty(int index, LPCWSTR field, LPCWSTR value, WCHAR d) {
  // A null swatch position changes nothing; every other null is empty.
  if (index == propSwatchPosition && !value) return;
  const CString text = value ? value : L"";
  // Properties held by the item are handled here and return at once, without a style copy. What
  // falls out of the switch is either a style property or an index that cannot be set.
  switch (index) {
    case propItem:
      // Here d separates whole fields, as the record needs; for the other compound properties it
      // separates the parts of one value.
      Parse(text, d);
      return;
    case propText:
      EnsureValue();
      m_pValue->SetInternal(text);
      return;
    case propImage:
      ReplaceImage(text, d);
      return;
    case propChecked:
      // Takes 0, 1 or 2 as in GetCheckState. Neither SetChildrenChecked nor UpdateAncestorChecks
      // is called from here, so a caller that wants the change to spread must call them.
      SetCheckState(ArgToInt(text));
      return;
    case propExpanded:
      SetExpanded(ReadFlag(text));
      return;
    case propClass:
      m_strClass = text;
      return;
    case propSwatchColor:
      Swatch().ParseText(text);
      return;
    case propField:
      m_mapFields.SetValue(field ? field : L"", text);
      return;
    case propFields:
      // The property has no outer field delimiter, so entries are split at d and names at d-1, one
      // level higher than in a record.
      ReplaceFields(text, d, Lower(d, 1));
      return;
    default:
      break;
  }
  // Indexes outside the enumeration are turned away before a style is copied for them.
  if (index < 0 || index >= kPropertyCount) return;
  // Editing a copy keeps the other items that share the style unchanged. For indexes such as Hot
  // or Selected the next line returns, and the smart pointer discards the unused copy.
  std::unique_ptr<CZELTreeItemStyle> style(CopyStyle());
  if (!SetStyleProperty(index, text, d, *style)) return;
  CommitStyle(style.release());
  // After the commit, so that the children are sorted by the new setting.
  if (index == propSort) SortChildren();
}

void CZELTreeItem::GetProperty(int index, LPCWSTR field, CZELStringBuffer& out, WCHAR d,
                               const CZELCondition* filter) {
  switch (index) {
    case propItem:
      Format(out, d);
      break;
    case propType:
      WriteType(out, d);
      break;
    case propText:
      // An item without a value appends nothing, the same as a value whose text is empty.
      if (m_pValue) WriteText(out, m_pValue->GetInternal());
      break;
    case propImage:
      WriteImage(out, d);
      break;
    case propChecked:
      out.WriteInt(GetCheckState());
      break;
    case propDragging:
      WriteFlag(out, HasState(kDragging));
      break;
    case propExpanded:
      WriteFlag(out, IsExpanded());
      break;
    case propHot:
      WriteFlag(out, HasState(kHot));
      break;
    case propSelected:
      WriteFlag(out, HasState(kSelected));
      break;
    case propVisible:
      // Can evaluate the filter on the item and its descendants, so this read may cost far more
      // than the other flags.
      WriteFlag(out, IsVisible(filter));
      break;
    case propClass:
      WriteText(out, m_strClass);
      break;
    case propSwatchColor:
      WriteText(out, GetSwatchColor().GetText());
      break;
    case propField:
      WriteText(out, GetField(field));
      break;
    case propFields:
      WriteFields(out, d, Lower(d, 1));
      break;
    default:
      // The result is dropped on purpose: for an unknown index nothing is written, and the host
      // reads an empty text.
      WriteStyleProperty(index, GetStyle(), out, d);
      break;
  }
}
