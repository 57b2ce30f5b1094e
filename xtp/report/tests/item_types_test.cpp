// The seven item types: captions from their values and formats, the
// comparisons used for sorting, and values taken from edited text.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "ReportTesting.h"
#include "xtp/report/XTPReportControlLocale.h"
#include "xtp/report/XTPReportFormat.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemDateTime.h"
#include "xtp/report/XTPReportRecordItemIcon.h"
#include "xtp/report/XTPReportRecordItemNumber.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRecordItemPreview.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRecordItemVariant.h"
#include "xtp/report/XTPReportRecords.h"

namespace {

// What the user's locale writes for the picture, for expectations that
// depend on the locale's names.
std::wstring LocaleDate(const SYSTEMTIME& st, const wchar_t* picture, bool time = false) {
  // Zero filled, so a picture the system refuses gives an empty string instead of stray
  // characters.
  wchar_t buffer[96] = {};
  if (time)
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &st, picture, buffer, 96);
  else
    GetDateFormatW(LOCALE_USER_DEFAULT, 0, &st, picture, buffer, 96);
  return buffer;
}

// A printf style call reads one argument for each conversion, and here one value is passed. "%f
// %f" would read a second that is not there, "%.*f" would take its precision from the arguments,
// and "%n" would write through one. "%%" consumes nothing, so "100%%" has no conversion at all and
// is refused too.
TEST(FormatSafetyTest, OneConversionOfTheValuesKind) {
  struct Case {
    const wchar_t* format;
    XTPReportFormatKind kind;
    BOOL safe;
  } cases[] = {
      {L"%0.f", xtpReportFormatDouble, TRUE},     {L"%2.0f%%", xtpReportFormatDouble, TRUE},
      {L"%-+ #08.3e", xtpReportFormatDouble, TRUE}, {L"x %g y", xtpReportFormatDouble, TRUE},
      {L"%s", xtpReportFormatText, TRUE},         {L"[%10s]", xtpReportFormatText, TRUE},
      {L"%d", xtpReportFormatDouble, FALSE},      {L"%s", xtpReportFormatDouble, FALSE},
      {L"%f", xtpReportFormatText, FALSE},        {L"%f %f", xtpReportFormatDouble, FALSE},
      {L"%n", xtpReportFormatDouble, FALSE},      {L"%*f", xtpReportFormatDouble, FALSE},
      {L"%.*f", xtpReportFormatDouble, FALSE},    {L"%lf", xtpReportFormatDouble, FALSE},
      {L"%9999f", xtpReportFormatDouble, FALSE},  {L"%.1000f", xtpReportFormatDouble, FALSE},
      {L"100%%", xtpReportFormatDouble, FALSE},   {L"", xtpReportFormatDouble, FALSE},
      {L"%", xtpReportFormatDouble, FALSE},       {L"%S", xtpReportFormatText, FALSE},
      {L"%s%s", xtpReportFormatText, FALSE},      {L"%1$s", xtpReportFormatText, FALSE},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.safe, XTPReportIsFormatSafe(c.format, c.kind)) << c.format;
  EXPECT_FALSE(XTPReportIsFormatSafe(nullptr, xtpReportFormatText));
}

TEST(ItemTypeCaptionTest, NumbersAndTexts) {
  CXTPReportRecordItemNumber number(2.5);
  EXPECT_EQ(L"%0.f", number.GetFormatString());
  // 2.5 lies halfway between 2 and 3, and C libraries differ on which they print, so the
  // expectation comes from the same library instead of a literal.
  CString rounded;
  rounded.Format(L"%0.f", 2.5);  // the C library's rounding of 2.5
  EXPECT_EQ(rounded, number.GetCaption(nullptr));
  number.SetFormatString(L"%.2f kg");
  EXPECT_EQ(L"2.50 kg", number.GetCaption(nullptr));
  // The unusable format is passed over when the caption is made, so the result is again the
  // rounded number and not an empty text.
  number.SetFormatString(L"%s%s%s");  // unusable: the type's default
  EXPECT_EQ(rounded, number.GetCaption(nullptr));
  // A caption set explicitly wins over both value and format.
  number.SetCaption(L"explicit");
  EXPECT_EQ(L"explicit", number.GetCaption(nullptr));

  CXTPReportRecordItemPercentNumber percent(42.4);
  EXPECT_EQ(L"%2.0f%%", percent.GetFormatString());
  EXPECT_EQ(L"42%", percent.GetCaption(nullptr));
  // "%d" does not fit a double, so the default "%2.0f%%" is used and 42.4 still shows as "42%".
  percent.SetFormatString(L"%d%%");
  EXPECT_EQ(L"42%", percent.GetCaption(nullptr));
  EXPECT_EQ(0xE0E0E0u, percent.GetBarColor());
  EXPECT_TRUE(percent.IsBarVisible());

  // The constructor already parses the tags: the item keeps the stripped text and one link, and a
  // format is later applied to the stripped text.
  CXTPReportRecordItemText text(L"see [url=x]this[/url]");
  EXPECT_EQ(L"see this", text.GetCaption(nullptr));
  EXPECT_EQ(1, text.GetHyperlinksCount());
  text.SetFormatString(L"<%s>");
  EXPECT_EQ(L"<see this>", text.GetCaption(nullptr));
  text.SetFormatString(L"%d %s");
  EXPECT_EQ(L"see this", text.GetCaption(nullptr));

  CXTPReportRecordItemIcon icon;
  EXPECT_EQ(0x01200011, icon.GetAlignment());
  CXTPReportRecordItemPreview preview(L"more text");
  EXPECT_TRUE(preview.IsPreviewItem());
  EXPECT_EQ(L"more text", preview.GetCaption(nullptr));
  // For a preview item the caption and the preview text are the same thing, so setting one changes
  // the other.
  preview.SetCaption(L"other");
  EXPECT_EQ(L"other", preview.GetPreviewText());
}

TEST(ItemTypeCaptionTest, DatesAndVariants) {
  EnglishLocale locale;
  const COleDateTime when(2024, 3, 5, 14, 7, 9);
  SYSTEMTIME st = {};
  ASSERT_TRUE(when.GetAsSystemTime(st));
  CXTPReportRecordItemDateTime date(when);
  EXPECT_EQ(L"%a %b/%d/%Y %I:%M %p", date.GetFormatString());
  // Day name, month name and the AM/PM mark come from the system, while the digits are literal:
  // hour 14 is written as 02 by "%I".
  const std::wstring expected = LocaleDate(st, L"ddd") + L" " + LocaleDate(st, L"MMM") +
                                L"/05/2024 02:07 " + LocaleDate(st, L"tt", true);
  EXPECT_EQ(expected, std::wstring(date.GetCaption(nullptr)));
  // The literal names are checked under one locale id only; the composed expectation above serves
  // the others.
  if (GetUserDefaultLCID() == 1033) {
    EXPECT_EQ(L"Tue Mar/05/2024 02:07 PM", date.GetCaption(nullptr));
  }
  COleDateTime invalid;
  // An invalid date shows nothing, whatever its format.
  invalid.SetStatus(COleDateTime::invalid);
  date.SetValue(invalid);
  EXPECT_EQ(L"", date.GetCaption(nullptr));

  // Braces are needed here: with parentheses, COleVariant(when) would be read as a parameter named
  // when, and the line would declare a function.
  CXTPReportRecordItemVariant variantDate{COleVariant(when)};
  CString localeText;
  {
    // Without a format a date variant shows the system's own conversion to text, so the
    // expectation is made through the same conversion.
    COleVariant v(when);
    ASSERT_TRUE(CXTPReportControlLocale::VariantChangeTypeEx(&v, VT_BSTR, FALSE));
    localeText = V_BSTR(&v);
  }
  EXPECT_EQ(localeText, variantDate.GetCaption(nullptr));
  // On a date value the format is read as a date picture. On other values, as with "[%s]" below,
  // it is a text format that receives the converted value, so 12 gives "[12]".
  variantDate.SetFormatString(L"%d.%m.%Y");
  EXPECT_EQ(L"05.03.2024", variantDate.GetCaption(nullptr));

  COleVariant null;
  V_VT(&null) = VT_NULL;
  CXTPReportRecordItemVariant variantNull(null);
  EXPECT_EQ(L"", variantNull.GetCaption(nullptr));
  CXTPReportRecordItemVariant variantNumber(COleVariant(12L));
  EXPECT_EQ(L"12", variantNumber.GetCaption(nullptr));
  variantNumber.SetFormatString(L"[%s]");
  EXPECT_EQ(L"[12]", variantNumber.GetCaption(nullptr));

  // A value by reference is kept as the value it points to.
  long nPointed = 77;
  VARIANT byRef;
  V_VT(&byRef) = VT_I4 | VT_BYREF;
  V_I4REF(&byRef) = &nPointed;
  CXTPReportRecordItemVariant variantRef(byRef);
  // Changing the source after construction shows that the item took the value 77 and not the
  // pointer.
  nPointed = 1;
  EXPECT_EQ(VT_I4, V_VT(&variantRef.GetValue()));
  EXPECT_EQ(L"77", variantRef.GetCaption(nullptr));
}

TEST(ItemTypeCompareTest, EachTypeAgainstItsOwnKind) {
  CXTPReportRecordItemNumber small(1.5), large(2.0), same(1.5);
  CXTPReportRecordItemPercentNumber percent(1.5);
  CXTPReportRecordItemText text(L"1");
  EXPECT_EQ(-1, small.Compare(nullptr, &large));
  EXPECT_EQ(1, large.Compare(nullptr, &small));
  EXPECT_EQ(0, small.Compare(nullptr, &same));
  EXPECT_EQ(0, small.Compare(nullptr, &percent));
  // A result of 0 does not prove equality: items of unrelated types also give 0, which leaves
  // their order undecided.
  EXPECT_EQ(0, small.Compare(nullptr, &text));  // another type

  const COleDateTime base(2024, 1, 1, 12, 0, 0);
  CXTPReportRecordItemDateTime a(base);
  // Dates less than half a second apart count as equal: 0.4 seconds either way gives 0, while 0.6
  // gives -1 or 1. The sign is that of a against b, so a later b gives -1.
  struct Case {
    double seconds;
    int result;
  } cases[] = {{0.4, 0}, {-0.4, 0}, {0.6, -1}, {-0.6, 1}, {86400, -1}};
  for (const Case& c : cases) {
    // m_dt counts days, hence the division by the 86400 seconds of a day.
    CXTPReportRecordItemDateTime b(COleDateTime(base.m_dt + c.seconds / 86400.0));
    EXPECT_EQ(c.result, a.Compare(nullptr, &b)) << c.seconds;
  }
  // Before 1899-12-30 the fraction counts forward: -1.75 (18:00 on the
  // 29th) is later than -1.25 (06:00), and -2.0 earlier than both.
  CXTPReportRecordItemDateTime morning(COleDateTime(-1.25)), evening(COleDateTime(-1.75)),
      dayBefore(COleDateTime(-2.0));
  EXPECT_EQ(1, evening.Compare(nullptr, &morning));
  EXPECT_EQ(-1, morning.Compare(nullptr, &evening));
  EXPECT_EQ(-1, dayBefore.Compare(nullptr, &morning));
  COleDateTime nullDate;
  nullDate.SetStatus(COleDateTime::null);
  CXTPReportRecordItemDateTime n1(nullDate), n2(nullDate);
  EXPECT_EQ(0, n1.Compare(nullptr, &n2));
  CXTPReportRecordItemDateTime future(COleDateTime(base.m_dt + 5.0));
  // The status is set after the value, so the day count stays in m_dt. With one date at 5 days and
  // the other at 3, the result is 5 - 3 = 2, so callers must read the sign and not expect just -1,
  // 0 or 1.
  COleDateTime invalid(base.m_dt + 3.0);
  invalid.SetStatus(COleDateTime::invalid);
  CXTPReportRecordItemDateTime bad(invalid);
  EXPECT_EQ(2, future.Compare(nullptr, &bad));  // raw day counts
  EXPECT_EQ(0, a.Compare(nullptr, &small));

  // Variants: the system comparison, case as the record's collection says.
  CXTPReportRecords* pRecords = new CXTPReportRecords();
  // pLower has to sit in a record of the collection, because that is where its Compare finds the
  // case setting. The other operand can stay loose.
  CXTPReportRecord* pRecord = pRecords->Add(new CXTPReportRecord());
  auto* pLower = static_cast<CXTPReportRecordItemVariant*>(
      pRecord->AddItem(new CXTPReportRecordItemVariant(COleVariant(L"abc"))));
  CXTPReportRecordItemVariant upper(COleVariant(L"ABC"));
  // Case counts until the collection is told otherwise.
  EXPECT_NE(0, pLower->Compare(nullptr, &upper));
  pRecords->SetCaseSensitive(FALSE);
  EXPECT_EQ(0, pLower->Compare(nullptr, &upper));
  CXTPReportRecordItemVariant one(COleVariant(1L)), two(COleVariant(2L));
  EXPECT_EQ(-1, one.Compare(nullptr, &two));
  EXPECT_EQ(1, two.Compare(nullptr, &one));
  COleVariant nullValue;
  V_VT(&nullValue) = VT_NULL;
  CXTPReportRecordItemVariant vnull(nullValue);
  // The system comparison answers 0, 1 or 2 for less, equal and greater, and 3 when a side is
  // null. Less one, that makes -1, 0, 1 and here 2.
  EXPECT_EQ(2, one.Compare(nullptr, &vnull));
  EXPECT_EQ(0, one.Compare(nullptr, &small));
  // A sort priority changes the size of the result: the pair that gave -1 above now gives -5.
  two.SetSortPriority(4);
  EXPECT_EQ(-5, one.Compare(nullptr, &two));
  pRecords->InternalRelease();
}

// A text item that shows its text behind a mark.
class MarkedTextItem : public CXTPReportRecordItemText {
 public:
  using CXTPReportRecordItemText::CXTPReportRecordItemText;
  // The caption differs from the stored text, so a comparison that read m_strText would sort this
  // item wrongly: "y" comes after "b", but the shown "Ay" comes before it.
  CString GetCaption(CXTPReportColumn*) override { return L"A" + m_strText; }
};

// Texts compare by the caption each shows (a set caption, a format, a
// derived class's own), in and out of a collection, in either case mode.
TEST(ItemTypeCompareTest, TextsCompareByTheCaptionTheyShow) {
  CXTPReportRecords* pRecords = new CXTPReportRecords();
  struct Item {
    CXTPReportRecordItem* pItem;
    // Written out by hand, so the expected order does not depend on the GetCaption under test.
    const wchar_t* shown;
  };
  CXTPReportRecordItemText* pCaptioned = new CXTPReportRecordItemText(L"a");
  // The set caption moves the item from near the front to the end: it holds "a" but sorts as "z".
  pCaptioned->SetCaption(L"z");
  CXTPReportRecordItemText* pFormatted = new CXTPReportRecordItemText(L"c");
  pFormatted->SetFormatString(L"0%s");
  CXTPReportRecordItem* pBase = new CXTPReportRecordItem();
  pBase->SetCaption(L"m");
  // "b" appears twice to test equality between two separate items, and "B" beside it gives pairs
  // that differ when case counts and are equal when it does not.
  const Item items[] = {{new CXTPReportRecordItemText(L"b"), L"b"},
                        {pCaptioned, L"z"},
                        {pFormatted, L"0c"},
                        {new MarkedTextItem(L"y"), L"Ay"},
                        {new CXTPReportRecordItemText(L"B"), L"B"},
                        {new CXTPReportRecordItemText(L"b"), L"b"},
                        {pBase, L"m"}};
  // The records are kept outside a collection at first, so the items have a record but no
  // collection to ask for a case setting.
  std::vector<CXTPReportRecord*> loose;
  for (const Item& item : items) {
    CXTPReportRecord* pRecord = new CXTPReportRecord();
    pRecord->AddItem(item.pItem);
    loose.push_back(pRecord);
  }
  // wcscmp and _wcsicmp promise only a sign, and Compare can return larger numbers too, so both
  // sides are reduced before they are compared.
  auto sign = [](int n) { return n < 0 ? -1 : n > 0 ? 1 : 0; };
  // Outside a collection: the ordinal order.
  for (const Item& a : items)
    for (const Item& b : items)
      EXPECT_EQ(sign(wcscmp(a.shown, b.shown)), sign(a.pItem->Compare(nullptr, b.pItem))) << a.shown << " " << b.shown;
  // Must come after the loop above, which needs records without a collection. From here on the
  // collection owns them, and the single release at the end is enough.
  for (CXTPReportRecord* pRecord : loose) pRecords->Add(pRecord);
  for (BOOL bCase : {TRUE, FALSE}) {
    pRecords->SetCaseSensitive(bCase);
    // Seven items give 49 pairs, each in both directions and each item with itself, so a result
    // that is not mirrored when the operands swap would show up.
    for (const Item& a : items)
      for (const Item& b : items)
        EXPECT_EQ(sign(bCase ? wcscmp(a.shown, b.shown) : _wcsicmp(a.shown, b.shown)),
                  sign(a.pItem->Compare(nullptr, b.pItem)))
            << a.shown << " " << b.shown << " case " << bCase;
  }
  pRecords->InternalRelease();
}

// A record that remembers what it was told.
class TellingRecord : public CXTPReportRecord {
 public:
  BOOL UpdateRecordField(int, int nItemIndex, CString strText) override {
    m_nItem = nItemIndex;
    m_strText = strText;
    return TRUE;
  }
  // Starts at a value no item index can have, so a call that never came is told apart from a call
  // for item 0.
  int m_nItem = -2;
  CString m_strText;
};

// Refuses every edited value.
class RefusingVariant : public CXTPReportRecordItemVariant {
 public:
  using CXTPReportRecordItemVariant::CXTPReportRecordItemVariant;
  // Returning FALSE vetoes the edit, and the item keeps the value it had.
  BOOL OnValueChanging(XTP_REPORTRECORDITEM_ARGS*, COleVariant*) override { return FALSE; }
};

TEST(ItemTypeEditTest, ValuesFromEditedText) {
  TellingRecord* pRecord = new TellingRecord();
  auto* pText = static_cast<CXTPReportRecordItemText*>(
      pRecord->AddItem(new CXTPReportRecordItemText(L"old")));
  auto* pNumber = static_cast<CXTPReportRecordItemNumber*>(
      pRecord->AddItem(new CXTPReportRecordItemNumber(1)));
  // The item stores the stripped text and its link, while the record is handed the text as typed,
  // tags included.
  pText->OnEditChanged(nullptr, L"new [url=u]link[/url]");
  EXPECT_EQ(L"new link", pText->GetValue());
  EXPECT_EQ(1, pText->GetHyperlinksCount());
  EXPECT_EQ(0, pRecord->m_nItem);  // Text tells the record
  EXPECT_EQ(L"new [url=u]link[/url]", pRecord->m_strText);
  // Reset first; otherwise the 0 left by the text item would hide whether the number item called
  // the record.
  pRecord->m_nItem = -2;
  // The leading blank is skipped, the comma is taken as the decimal sign and the unit after the
  // number is ignored, which leaves 12.5.
  pNumber->OnEditChanged(nullptr, L" 12,5 kg");
  EXPECT_DOUBLE_EQ(12.5, pNumber->GetValue());
  EXPECT_EQ(-2, pRecord->m_nItem);  // Number does not
  // This record never joined a collection, so the test releases it itself. pText and pNumber are
  // gone with it.
  pRecord->InternalRelease();

  EnglishLocale locale;
  CXTPReportRecordItemDateTime date;
  date.OnEditChanged(nullptr, L"2024-03-05 10:30");
  EXPECT_EQ(COleDateTime::valid, date.GetValue().GetStatus());
  EXPECT_EQ(COleDateTime(2024, 3, 5, 10, 30, 0), date.GetValue());
  // Text that is no date does not leave the earlier 10:30 value in place: the item becomes
  // invalid, with a day count of 0 and an empty caption.
  date.OnEditChanged(nullptr, L"no date at all");
  EXPECT_EQ(COleDateTime::invalid, date.GetValue().GetStatus());
  EXPECT_EQ(0.0, date.GetValue().m_dt);
  EXPECT_EQ(L"", date.GetCaption(nullptr));

  CXTPReportRecordItemVariant integer(COleVariant(5L));
  // A variant converts the typed text to the type it already holds. When that fails it keeps type
  // and value, unlike the date item above.
  integer.OnEditChanged(nullptr, L"not a number");
  EXPECT_EQ(VT_I4, V_VT(&integer.GetValue()));
  EXPECT_EQ(5, V_I4(&integer.GetValue()));
  integer.OnEditChanged(nullptr, L"42");
  EXPECT_EQ(VT_I4, V_VT(&integer.GetValue()));
  EXPECT_EQ(42, V_I4(&integer.GetValue()));
  COleVariant nullValue;
  V_VT(&nullValue) = VT_NULL;
  CXTPReportRecordItemVariant fromNull(nullValue);
  // A null value has no type to convert to, so the text is stored as a string.
  fromNull.OnEditChanged(nullptr, L"text now");
  EXPECT_EQ(VT_BSTR, V_VT(&fromNull.GetValue()));
  RefusingVariant refusing(COleVariant(3L));
  // "9" would convert to a number without trouble, so the 3 that remains is the work of the veto
  // alone.
  refusing.OnEditChanged(nullptr, L"9");
  EXPECT_EQ(3, V_I4(&refusing.GetValue()));
}

TEST(ItemTypeCreationTest, EveryTypeIsCreatableByName) {
  const char* names[] = {"CXTPReportRecordItemText",      "CXTPReportRecordItemNumber",
                         "CXTPReportRecordItemPercentNumber", "CXTPReportRecordItemDateTime",
                         "CXTPReportRecordItemIcon",      "CXTPReportRecordItemPreview",
                         "CXTPReportRecordItemVariant",   "CXTPReportRecordItem",
                         "CXTPReportRecord"};
  for (const char* name : names) {
    // MFC looks the name up among the registered classes and returns null when it is unknown or
    // the class cannot be created, hence the assertion before the pointer is used.
    CObject* pObject = CRuntimeClass::CreateObject(name);
    ASSERT_NE(nullptr, pObject) << name;
    // Catches a class without runtime information of its own, which would report its base's name
    // here.
    EXPECT_STREQ(name, pObject->GetRuntimeClass()->m_lpszClassName);
    // CObject has no reference count, so the pointer is cast to CCmdTarget to give up the
    // reference the new object starts with. The cast is unchecked: each class listed must derive
    // from CCmdTarget.
    static_cast<CCmdTarget*>(pObject)->InternalRelease();
  }
  // The collection has runtime information but no create function, so it cannot be made by name.
  EXPECT_EQ(nullptr, RUNTIME_CLASS(CXTPReportRecords)->m_pfnCreateObject);
}

// A record that gives its preview the text it names, as a record class may
// change every cell's metrics.
class PreviewTextRecord : public CXTPReportRecord {
 public:
  // Called for ordinary cells as well, so the test for the preview item keeps their texts
  // unchanged.
  void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                      XTP_REPORTRECORDITEM_METRICS* pMetrics) override {
    if (pDrawArgs->pItem && pDrawArgs->pItem->IsPreviewItem() && text) pMetrics->strText = text;
  }
  // Null leaves the metrics alone, while an empty string replaces the text with nothing; the test
  // uses both.
  const wchar_t* text = nullptr;
};

// The preview is measured with what the row makes of its metrics: the
// record's changes and the owner's answer to the values notification.
TEST(ItemTypePreviewTest, HeightTakesTheRowsMetrics) {
  ReportFixture f;
  auto* pRecord = new PreviewTextRecord();
  for (int i = 0; i < 3; i++) pRecord->AddItem(new CXTPReportRecordItemText(L"cell"));
  auto* pPreview = new CXTPReportRecordItemPreview(L"one line");
  pRecord->SetPreviewItem(pPreview);
  f.report.AddRecord(pRecord);
  // Rows exist only once the records are populated, and the height is measured against a row.
  f.report.Populate();
  CXTPReportRow* pRow = f.Rows()->GetAt(0);
  ASSERT_NE(nullptr, pRow);
  // The bitmap only supplies a device context to measure with. The width that matters is the 300
  // passed to GetPreviewHeight, the same in every call so that the heights can be compared.
  zel::testing::DibTarget dib(10, 10);
  CDC* pDC = CDC::FromHandle(dib.dc());
  const int nPlain = pPreview->GetPreviewHeight(pDC, pRow, 300);
  ASSERT_GT(nPlain, 0);

  pRecord->text = L"";
  EXPECT_EQ(0, pPreview->GetPreviewHeight(pDC, pRow, 300)) << "the record emptied the text";
  // Puts the original text back, so that the next measurement differs from nPlain by the font
  // alone.
  pRecord->text = nullptr;

  CFont big;
  // The size is in tenths of a point, so 360 is 36 points.
  big.CreatePointFont(360, L"Arial");
  // The handler holds big by reference and hands out its address, so it must not outlive the font.
  // big is destroyed before f, which is why the answer is cleared at the end of the test.
  f.parent.answer = [&big](NMHDR* pHdr, LRESULT*) {
    if (static_cast<int>(pHdr->code) == XTP_REPORT_NOTIFY_ITEM_METRICS)
      reinterpret_cast<XTP_NM_REPORTITEMMETRICS*>(pHdr)->pItemMetrics->pFont = &big;
    return false;
  };
  EXPECT_GT(pPreview->GetPreviewHeight(pDC, pRow, 300), nPlain) << "the owner's font";
  f.parent.answer = nullptr;
}

}  // namespace
