#include "xtp/markup/XTPMarkupConverters.h"

#include <cstdlib>
#include <cwchar>

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupInlineCollection.h"
#include "xtp/markup/XTPMarkupRun.h"
#include "xtp/markup/XTPMarkupTextBlock.h"
#include "xtp/markup/XTPMarkupThickness.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

namespace {

struct NameValue {
  LPCWSTR lpszName;
  int nValue;
};

template <size_t N>
CXTPMarkupObject* ConvertEnum(CXTPMarkupObject* pObject, const NameValue (&table)[N]) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) return nullptr;
  for (const NameValue& row : table)
    if (XTPMarkupNameEqualNoCase(*pText, row.lpszName)) return CXTPMarkupEnum::CreateValue(row.nValue);
  return nullptr;
}

const NameValue kFontWeights[] = {
    {L"Thin", 100},     {L"ExtraLight", 200}, {L"Light", 300},     {L"Normal", 400},
    {L"Regular", 400},  {L"Medium", 500},     {L"SemiBold", 600},  {L"DemiBold", 600},
    {L"Bold", 700},     {L"ExtraBold", 800},  {L"UltraBold", 800}, {L"Black", 900},
    {L"Heavy", 900},    {L"ExtraBlack", 950}};
const NameValue kFontStyles[] = {{L"Normal", 0}, {L"Italic", 1}};
const NameValue kTextDecorations[] = {{L"", 0}, {L"Underline", 1}, {L"Strikethrough", 2}};
const NameValue kFontQualities[] = {{L"ClearType", CLEARTYPE_QUALITY}};
const NameValue kHorizontalAlignments[] = {
    {L"Left", 0}, {L"Center", 1}, {L"Right", 2}, {L"Stretch", 3}};
const NameValue kVerticalAlignments[] = {
    {L"Top", 0}, {L"Center", 1}, {L"Bottom", 2}, {L"Stretch", 3}};
const NameValue kTextWrappings[] = {{L"NoWrap", 0}, {L"Wrap", 1}, {L"WrapWithOverflow", 2}};
const NameValue kTextTrimmings[] = {
    {L"None", 0}, {L"CharacterEllipsis", 1}, {L"WordEllipsis", 2}};
const NameValue kTextAlignments[] = {{L"Left", 0}, {L"Right", 1}, {L"Center", 2}, {L"Justify", 3}};
const NameValue kOrientations[] = {{L"Horizontal", 0}, {L"Vertical", 1}};
const NameValue kBaselineAlignments[] = {
    {L"Top", 0},    {L"Center", 1},     {L"Bottom", 2},    {L"Baseline", 3},
    {L"TextTop", 4}, {L"TextBottom", 5}, {L"Subscript", 6}, {L"Superscript", 7}};
const NameValue kVisibilities[] = {{L"Visible", 0}, {L"Hidden", 1}, {L"Collapsed", 2}};
const NameValue kScrollBarVisibilities[] = {{L"Disabled", 0}, {L"Auto", 1}, {L"Visible", 2}};
const NameValue kStretches[] = {{L"None", 0}, {L"Fill", 1}, {L"Uniform", 2}, {L"UniformToFill", 3}};
const NameValue kCursors[] = {
    {L"None", 0},         {L"Arrow", 32512},    {L"IBeam", 32513},  {L"Wait", 32514},
    {L"Cross", 32515},    {L"UpArrow", 32516},  {L"SizeNWSE", 32642}, {L"SizeNESW", 32643},
    {L"SizeWE", 32644},   {L"SizeNS", 32645},   {L"SizeAll", 32646}, {L"No", 32648},
    {L"Hand", 32649},     {L"AppStarting", 32650}};

}  // namespace

CXTPMarkupObject* CXTPMarkupConverters::ConvertSize(CXTPMarkupBuilder*, CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) return nullptr;
  if (pText->GetLength() == 4 && XTPMarkupNameEqualNoCase(*pText, L"Auto"))
    return new CXTPMarkupInt(0x7FFFFFFF);
  int nValue = _wtoi(*pText);
  if (nValue == 0) return new CXTPMarkupInt(0);
  return new CXTPMarkupInt(CXTPMarkupThickness::ToPixels(CXTPMarkupThickness::GetUnit(*pText), nValue));
}

#define XTP_MARKUP_ENUM_CONVERTER(name, table)                                          \
  CXTPMarkupObject* CXTPMarkupConverters::name(CXTPMarkupBuilder*, CXTPMarkupObject* pObject) { \
    return ConvertEnum(pObject, table);                                                 \
  }

XTP_MARKUP_ENUM_CONVERTER(ConvertFontWeight, kFontWeights)
XTP_MARKUP_ENUM_CONVERTER(ConvertFontStyle, kFontStyles)
XTP_MARKUP_ENUM_CONVERTER(ConvertTextDecorations, kTextDecorations)
XTP_MARKUP_ENUM_CONVERTER(ConvertFontQuality, kFontQualities)
XTP_MARKUP_ENUM_CONVERTER(ConvertHorizontalAlignment, kHorizontalAlignments)
XTP_MARKUP_ENUM_CONVERTER(ConvertVerticalAlignment, kVerticalAlignments)
XTP_MARKUP_ENUM_CONVERTER(ConvertTextWrapping, kTextWrappings)
XTP_MARKUP_ENUM_CONVERTER(ConvertTextTrimming, kTextTrimmings)
XTP_MARKUP_ENUM_CONVERTER(ConvertTextAlignment, kTextAlignments)
XTP_MARKUP_ENUM_CONVERTER(ConvertOrientation, kOrientations)
XTP_MARKUP_ENUM_CONVERTER(ConvertBaselineAlignment, kBaselineAlignments)
XTP_MARKUP_ENUM_CONVERTER(ConvertVisibility, kVisibilities)
XTP_MARKUP_ENUM_CONVERTER(ConvertScrollBarVisibility, kScrollBarVisibilities)
XTP_MARKUP_ENUM_CONVERTER(ConvertStretch, kStretches)

CXTPMarkupObject* CXTPMarkupConverters::ConvertCursor(CXTPMarkupBuilder*, CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) return nullptr;
  for (const NameValue& row : kCursors)
    if (XTPMarkupNameEqualNoCase(*pText, row.lpszName)) return new CXTPMarkupInt(row.nValue);
  return nullptr;
}

CXTPMarkupObject* CXTPMarkupConverters::ConvertContent(CXTPMarkupBuilder* pBuilder,
                                                      CXTPMarkupObject* pObject) {
  if (!pObject) return nullptr;
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) {
    pObject->AddRef();
    return pObject;
  }
  CXTPMarkupTextBlock* pBlock = static_cast<CXTPMarkupTextBlock*>(
      pBuilder ? pBuilder->CreateMarkupObject(MARKUP_TYPE(CXTPMarkupTextBlock))
               : MARKUP_TYPE(CXTPMarkupTextBlock)->CreateObject());
  CXTPMarkupRun* pRun = CXTPMarkupRun::CreateRun(pBlock->GetMarkupContext());
  pText->AddRef();
  pRun->SetValue(CXTPMarkupRun::m_pTextProperty, pText);
  pBlock->GetInlines()->Add(pRun);
  return pBlock;
}
