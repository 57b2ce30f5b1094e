// The text-extent cache of a layout pass: answers match the DC's own
// measure in each font, come from memory only on the DC it was opened on,
// and end with the cache.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/common/XTPTextExtentCache.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

class TextExtentCache : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_large.CreatePointFont(160, L"Arial"));
    ASSERT_TRUE(m_small.CreatePointFont(80, L"Arial"));
  }
  static CSize Direct(CDC* pDC, CFont* pFont, const CString& str) {
    CFont* pOld = pDC->SelectObject(pFont);
    const CSize size = pDC->GetTextExtent(str);
    pDC->SelectObject(pOld);
    return size;
  }

  // The fonts outlive the DCs they are left selected in.
  CFont m_large, m_small;
  DibTarget m_a{4, 4}, m_b{4, 4};
  CDC* m_pA = CDC::FromHandle(m_a.dc());
  CDC* m_pB = CDC::FromHandle(m_b.dc());
};

TEST_F(TextExtentCache, AnswersAsTheDcMeasuresInEachFont) {
  const CString texts[] = {L"Command 5", L"W", L"", L" ", L"Command 5"};
  const CSize wide = Direct(m_pA, &m_large, L"Command 5");
  ASSERT_GT(wide.cx, Direct(m_pA, &m_small, L"Command 5").cx);
  CXTPTextExtentCache cache(m_pA);
  for (int round = 0; round < 2; ++round) {
    for (const CString& s : texts) {
      for (CFont* pFont : {&m_large, &m_small}) {
        const CSize expected = Direct(m_pA, pFont, s);
        CFont* pOld = m_pA->SelectObject(pFont);
        EXPECT_EQ(CXTPTextExtentCache::GetTextExtent(m_pA, s), expected) << CStringA(s).GetString();
        m_pA->SelectObject(pOld);
        // The font form leaves the DC's font as it found it.
        const HGDIOBJ hBefore = ::GetCurrentObject(m_a.dc(), OBJ_FONT);
        EXPECT_EQ(CXTPTextExtentCache::GetTextExtent(m_pA, pFont, s), expected);
        EXPECT_EQ(::GetCurrentObject(m_a.dc(), OBJ_FONT), hBefore);
      }
    }
  }
  EXPECT_EQ(CXTPTextExtentCache::GetTextExtent(nullptr, L"x"), CSize(0, 0));
}

TEST_F(TextExtentCache, RemembersOnlyOnItsDcAndOnlyWhileOpen) {
  // Spacing between characters changes the measure but not the key: it
  // shows where an answer comes from memory.
  const CString s(L"Group 12");
  m_pA->SelectObject(&m_large);
  m_pB->SelectObject(&m_large);
  const CSize plain = m_pA->GetTextExtent(s);
  {
    CXTPTextExtentCache cache(m_pA);
    EXPECT_EQ(CXTPTextExtentCache::GetTextExtent(m_pA, s), plain);
    ::SetTextCharacterExtra(m_a.dc(), 5);
    ::SetTextCharacterExtra(m_b.dc(), 5);
    EXPECT_EQ(CXTPTextExtentCache::GetTextExtent(m_pA, s), plain) << "from memory";
    EXPECT_EQ(CXTPTextExtentCache::GetTextExtent(m_pB, s), m_pB->GetTextExtent(s))
        << "another DC measures";
    EXPECT_GT(m_pB->GetTextExtent(s).cx, plain.cx);
    {
      // A cache opened inside on the other DC takes over until it closes.
      CXTPTextExtentCache inner(m_pB);
      EXPECT_EQ(CXTPTextExtentCache::GetTextExtent(m_pA, s), m_pA->GetTextExtent(s));
    }
    EXPECT_EQ(CXTPTextExtentCache::GetTextExtent(m_pA, s), plain);
  }
  EXPECT_EQ(CXTPTextExtentCache::GetTextExtent(m_pA, s), m_pA->GetTextExtent(s));
  EXPECT_GT(CXTPTextExtentCache::GetTextExtent(m_pA, s).cx, plain.cx) << "closed: measured again";
}

}  // namespace
