// The label table and the host's function metadata without a window: what a
// record holds after a response, what replaces what, and mutated texts.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/editor/ZELEditorMetaData.h"
#include "controls/editor/ZELLabelTracker.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Fuzz.h"

#include "MetaDataText.h"

namespace {

using editor_test::MetaText;

TEST(LabelTracker, OneLabelALineAndRemovalsByRange) {
  CLabelTracker t;
  EXPECT_EQ(t.SetLabel(3, L"Three"), CString());
  EXPECT_EQ(t.SetLabel(3, L"Other"), CString(L"Three")) << "the first label of a line counts";
  for (int line : {5, 7, 9}) t.SetLabel(line, CString(L"L") + static_cast<wchar_t>(L'0' + line));
  // TakeDirty hands over the change flag and clears it, so the second call in a row gives false.
  EXPECT_TRUE(t.TakeDirty());
  EXPECT_FALSE(t.TakeDirty());
  EXPECT_EQ(t.FindLabel(L"l7"), 7);
  EXPECT_EQ(t.FindLabel(nullptr), -1);
  struct Case {
    int line;
    int nearest;
  } nearest[] = {{2, -1}, {3, 3}, {6, 5}, {100, 9}};
  for (const Case& c : nearest) EXPECT_EQ(t.NearestLabelLine(c.line), c.nearest) << c.line;
  EXPECT_STREQ(t.GetCompletionList(), "L5|L7|L9|Three");

  t.RemoveLabels(5, 2);  // 5 to 7
  EXPECT_EQ(t.GetLabel(5), CString());
  EXPECT_EQ(t.GetLabel(7), CString());
  EXPECT_EQ(t.GetLabel(9), CString(L"L9"));
  EXPECT_STREQ(t.GetCompletionList(), "L9|Three");
  t.RemoveLabels(9, 0);
  EXPECT_EQ(t.GetCount(), 1);
  // Drops the flag raised by the removals above, so the next check sees the effect of one call.
  t.TakeDirty();
  t.RemoveLabels(4, -1);
  EXPECT_FALSE(t.TakeDirty()) << "nothing removed, nothing changed";
  t.RemoveLabels(0, -1);
  EXPECT_TRUE(t.IsEmpty());
  EXPECT_EQ(t.GetLabelList(L','), CString());
}

// Positions arrive 1-based and are stored 0-based, so "3" becomes service argument 2. The groups
// of parameter names and of list names run parallel to the service names: the third group of each
// belongs to the third service.
TEST(MetaData, AResponseFillsTheRecordAndAnEmptyOneDeletesIt) {
  StoreMetaData(L"Svc", MetaText({L"", L"Caller^Name", L"3", L"4", L"1", L"modes|none",
                                  L"Get|Put|Get", L"A^B|C|X^Y^Z", L"modes^nolist|^modes|",
                                  L"modes|other", L"r^w|x", L"1|0", L"2"}));
  CZELEditorMetaData* p = g_mapMetaData.GetValue(L"SVC");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_leadingNames.GetCount(), 2);
  EXPECT_EQ(p->m_nServiceArgument, 2);
  EXPECT_EQ(p->m_nFirstParameter, 3);
  EXPECT_TRUE(p->m_bQuotedServices);
  EXPECT_EQ(p->m_nModuleArgument, 1);
  // Three services arrive, but the repeated Get leaves two names.
  EXPECT_EQ(p->m_serviceNames.GetCount(), 2);
  ASSERT_EQ(p->m_leadingValueLists.GetSize(), 2);
  EXPECT_NE(p->m_leadingValueLists[0]->m_pValues, nullptr);
  EXPECT_TRUE(p->m_leadingValueLists[0]->m_bQuoted);
  EXPECT_EQ(p->m_leadingValueLists[1]->m_pValues, nullptr) << "no list of that name";
  // Two services named Get: the later (X, Y, Z) replaces the first (A, B).
  CZELEditorMetaDataService* pGet = p->GetService(L"get");
  ASSERT_NE(pGet, nullptr);
  ASSERT_EQ(pGet->m_parameters.GetSize(), 3);
  EXPECT_EQ(pGet->m_parameters[0]->m_strName, CString(L"X"));
  // X belongs to the third service, whose group of list names is empty, so the first Get's modes
  // must not carry over.
  EXPECT_EQ(pGet->m_parameters[0]->m_pValues, nullptr);
  EXPECT_FALSE(pGet->m_parameters[0]->m_bQuoted);
  CZELEditorMetaDataService* pPut = p->GetService(L"Put");
  ASSERT_NE(pPut, nullptr);
  ASSERT_EQ(pPut->m_parameters.GetSize(), 1);
  EXPECT_EQ(pPut->m_parameters[0]->m_pValues, nullptr) << "the second list name is empty";
  EXPECT_STREQ(p->m_valueLists.GetValue(L"modes")->GetList(0), "r|w");
  EXPECT_FALSE(p->m_quotedLists.GetValue(L"other"));

  // The key is found in another case here too, so this deletes the record stored as Svc.
  StoreMetaData(L"svc", L"");
  EXPECT_FALSE(g_mapMetaData.Exists(L"Svc"));
}

TEST(MetaData, OnlyTheFirstFieldsGiveARecordWithoutServices) {
  StoreMetaData(L"Short", MetaText({L"ignored", L"A", L"2", L"3", L"0"}));
  CZELEditorMetaData* p = g_mapMetaData.GetValue(L"Short");
  ASSERT_NE(p, nullptr);
  // A missing position becomes -1, which keeps it apart from 0, the first argument.
  EXPECT_EQ(p->m_nModuleArgument, -1);
  EXPECT_EQ(p->m_nServiceArgument, 1);
  EXPECT_FALSE(p->m_bQuotedServices);
  EXPECT_EQ(p->m_services.GetCount(), 0);
  EXPECT_EQ(p->m_valueLists.GetCount(), 0);
  // The map is global and outlives the test, so the record is removed by hand.
  g_mapMetaData.Delete(L"Short");
}

TEST(MetaData, MutatedResponsesAndModuleTextsNeverBreak) {
  const std::vector<std::wstring> samples = {
      MetaText({L"", L"Caller^Name", L"3", L"4", L"1", L"modes|none", L"Get|Put", L"A^B|C",
                L"modes^nolist|", L"modes|other", L"r^w|x", L"1|0", L"2"})
          .GetString(),
      MetaText({L"A|B", L"FnA|FnB"}).GetString(),
  };
  zel::testing::FuzzOptions options;
  options.count = 20000;
  options.grammar.delimiters = CString(g_chFM) + g_chVM + g_chSVM;
  zel::testing::FuzzText(
      samples,
      [](const std::wstring& text) -> std::string {
        // The key is the same for all inputs, so a response replaces or deletes what the previous
        // one left.
        StoreMetaData(L"FUZZ", text.c_str());
        CZELEditorMetaData* p = g_mapMetaData.GetValue(L"FUZZ");
        // The text is passed as a C string, so one that starts with a NUL counts as empty and may
        // store nothing.
        if (!text.empty() && text[0] != 0 && p == nullptr) return "a response stored nothing";
        if (p != nullptr) {
          // Every parameter's values are one of the record's own lists.
          auto owned = [p](const CZELWordList* pValues) {
            // No list at all is a valid result, as for a name that matches none.
            if (pValues == nullptr) return true;
            for (auto* q = p->m_valueLists.PGetFirstAssoc(); q;
                 q = p->m_valueLists.PGetNextAssoc(q))
              if (q->value == pValues) return true;
            return false;
          };
          for (auto* s = p->m_services.PGetFirstAssoc(); s; s = p->m_services.PGetNextAssoc(s))
            for (INT_PTR i = 0; i < s->value->m_parameters.GetSize(); ++i)
              if (!owned(s->value->m_parameters[i]->m_pValues))
                return "a parameter's list is not the record's";
          for (INT_PTR i = 0; i < p->m_leadingValueLists.GetSize(); ++i)
            if (!owned(p->m_leadingValueLists[i]->m_pValues))
              return "a leading list is not the record's";
        }
        // The same input also goes through the module tables, which take a text of their own form,
        // like the second sample.
        AddServiceModules(text.c_str());
        GetServiceModules();
        // The tables only grow: each input starts from empty ones.
        g_serviceModuleWords.RemoveAll();
        g_mapModuleTargets.RemoveAll();
        g_mapModuleSources.RemoveAll();
        return std::string();
      },
      options);
  // The last input may have left its record in the global map.
  g_mapMetaData.DeleteAll();
}

}  // namespace
