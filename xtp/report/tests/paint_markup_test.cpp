// Texts the paint manager draws as markup once the control has a markup
// context: the group box text and group captions changed by the owner.
#include <gtest/gtest.h>

#include <windows.h>

#include "ReportTesting.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

class PaintMarkupRegistration : public ::testing::Environment {
 public:
  void SetUp() override { CXTPMarkupType::RegisterAll(); }
};
::testing::Environment* const g_paintMarkupRegistration =
    ::testing::AddGlobalTestEnvironment(new PaintMarkupRegistration);

// The rightmost column holding a pixel that is not white, or -1.
int RightmostInk(const DibTarget& dib) {
  for (int x = dib.width() - 1; x >= 0; x--)
    if (!dib.IsUniform({x, 0, x + 1, dib.height()}, RGB(255, 255, 255))) return x;
  return -1;
}

// A control with a markup context for the test's lifetime.
struct MarkupControl {
  MarkupControl() { control.m_pMarkupContext = &context; }
  ~MarkupControl() { control.m_pMarkupContext = nullptr; }
  CXTPMarkupContext context;
  CXTPReportControl control;
};

TEST(ReportPaintMarkupTest, GroupBoxTextAsMarkup) {
  MarkupControl m;
  CXTPReportPaintManager* pm = m.control.GetPaintManager();
  pm->m_strNoGroupBy = L"<TextBlock>Drop</TextBlock>";
  pm->m_clrGroupBoxText.SetCustomValue(RGB(0, 0, 0));
  m.control.m_rcGroupByArea.SetRect(0, 0, 300, 30);
  DibTarget markup(300, 30);
  markup.Fill(0xFFFFFFFF);
  pm->DrawNoGroupByText(CDC::FromHandle(markup.dc()), CRect(0, 0, 300, 30));
  EXPECT_EQ(RGB(255, 255, 255), markup.Pixel(2, 2)) << "no plain box";
  EXPECT_TRUE(markup.IsUniform({0, 0, 9, 30}, RGB(255, 255, 255))) << "starts 9 to the right";
  const int nMarkupInk = RightmostInk(markup);
  EXPECT_GT(nMarkupInk, 9);

  m.control.m_pMarkupContext = nullptr;  // the plain path again
  DibTarget plain(300, 30);
  plain.Fill(0xFFFFFFFF);
  pm->DrawNoGroupByText(CDC::FromHandle(plain.dc()), CRect(0, 0, 300, 30));
  EXPECT_EQ(pm->m_clrHeaderControl.GetColor(), plain.Pixel(2, 2));
  EXPECT_GT(RightmostInk(plain), nMarkupInk) << "the tags drawn as text";
}

TEST(ReportPaintMarkupTest, ChangedGroupCaptionAsMarkup) {
  MarkupControl m;
  CXTPReportPaintManager* pm = m.control.GetPaintManager();
  CXTPReportGroupRow* pGroup = m.control.CreateGroupRow();
  pGroup->InitRow(&m.control, m.control.GetSectionBody(), nullptr);
  pGroup->SetCaption(L"Region");
  XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
  pm->FillGroupRowMetrics(pGroup, pMetrics, FALSE);
  pMetrics->clrForeground = RGB(0, 0, 0);
  pMetrics->strText = L"<TextBlock>Sum</TextBlock>";
  DibTarget markup(300, 30);
  markup.Fill(0xFFFFFFFF);
  pm->m_clrGroupShadeBorder.SetCustomValue(RGB(255, 255, 255));  // no underline ink
  pm->DrawGroupRow(CDC::FromHandle(markup.dc()), pGroup, CRect(0, 0, 300, 30), pMetrics);
  const int nMarkupInk = RightmostInk(markup);
  EXPECT_GT(nMarkupInk, 20);
  // Unparsable markup is drawn as the plain text.
  pMetrics->strText = L"<TextBlock>Sum</TextBlock";
  DibTarget plain(300, 30);
  plain.Fill(0xFFFFFFFF);
  pm->DrawGroupRow(CDC::FromHandle(plain.dc()), pGroup, CRect(0, 0, 300, 30), pMetrics);
  EXPECT_GT(RightmostInk(plain), nMarkupInk + 20);
  pMetrics->InternalRelease();
  pGroup->InternalRelease();
}

}  // namespace
