// Captions and preview texts parsed as markup where a collection on the
// way up from the item's record has a markup context.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupFrameworkElement.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/report/XTPReportMarkup.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemPreview.h"
#include "xtp/report/XTPReportRecords.h"

// The smallest element a caption can name, until the engine's own
// elements are there; counts its live objects.
namespace {
int g_nLiveCaptionBoxes = 0;
}

class CCaptionBox : public CXTPMarkupFrameworkElement {
  DECLARE_MARKUPCLASS(CCaptionBox)

 public:
  CCaptionBox() { ++g_nLiveCaptionBoxes; }
  ~CCaptionBox() override { --g_nLiveCaptionBoxes; }
  void AddContent(CXTPMarkupBuilder*, CXTPMarkupObject* pContent) override { pContent->Release(); }
};

IMPLEMENT_MARKUPCLASS(L"CaptionBox", CCaptionBox, CXTPMarkupFrameworkElement)
void CCaptionBox::RegisterMarkupClass() {}

namespace {

class CaptionMarkupRegistration : public ::testing::Environment {
 public:
  void SetUp() override { CXTPMarkupType::RegisterAll(); }
};
::testing::Environment* const g_captionMarkupRegistration =
    ::testing::AddGlobalTestEnvironment(new CaptionMarkupRegistration);

TEST(ReportMarkupTest, NullContextOrTextGivesNoElement) {
  CXTPMarkupContext context;
  EXPECT_EQ(nullptr, XTPReportMarkupParse(nullptr, L"<CaptionBox>x</CaptionBox>"));
  EXPECT_EQ(nullptr, XTPReportMarkupParse(&context, nullptr));
  EXPECT_EQ(nullptr, XTPReportMarkupParse(&context, L""));
  CXTPMarkupUIElement* pNone = nullptr;
  XTPReportMarkupRelease(pNone);  // nothing for null
  EXPECT_EQ(nullptr, pNone);

  // No collection on the way up has a context: captions stay plain.
  CXTPReportRecords* pRecords = new CXTPReportRecords();
  CXTPReportRecord* pChild =
      pRecords->Add(new CXTPReportRecord())->GetChilds()->Add(new CXTPReportRecord());
  CXTPReportRecordItem* pItem = pChild->AddItem(new CXTPReportRecordItem());
  pItem->SetCaption(L"<CaptionBox>plain</CaptionBox>");
  EXPECT_EQ(nullptr, pItem->GetMarkupUIElement());
  pRecords->InternalRelease();
}

TEST(ReportMarkupTest, ContextOfAnAncestorCollectionParsesCaptions) {
  CXTPMarkupContext context;
  CXTPReportRecords* pRecords = new CXTPReportRecords();
  pRecords->SetMarkupContext(&context);
  CXTPReportRecord* pParent = pRecords->Add(new CXTPReportRecord());
  CXTPReportRecord* pChild = pParent->GetChilds()->Add(new CXTPReportRecord());
  CXTPReportRecordItem* pItem = pChild->AddItem(new CXTPReportRecordItem());
  pItem->SetCaption(L"<CaptionBox>marked</CaptionBox>");
  CXTPMarkupUIElement* pElement = pItem->GetMarkupUIElement();
  EXPECT_NE(nullptr, pElement);
  // The same text again does not parse again.
  pItem->SetCaption(L"<CaptionBox>marked</CaptionBox>");
  EXPECT_EQ(pElement, pItem->GetMarkupUIElement());
  pItem->SetCaption(L"no markup <");
  EXPECT_EQ(nullptr, pItem->GetMarkupUIElement());

  pChild->SetPreviewItem(new CXTPReportRecordItemPreview());
  pChild->GetItemPreview()->SetPreviewText(L"<CaptionBox>preview</CaptionBox>");
  EXPECT_NE(nullptr, pChild->GetItemPreview()->GetPreviewMarkup());
  pRecords->InternalRelease();
  // Every element went with its item.
  EXPECT_EQ(0, g_nLiveCaptionBoxes);
}

}  // namespace
