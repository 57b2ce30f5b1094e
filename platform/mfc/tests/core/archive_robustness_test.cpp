// CArchive loading over mutated input: class records, object references,
// counts and strings either load or raise a framework exception; what loads
// stores to bytes that load the same.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"

// Every node made while loading, so that a damaged archive's cycles and
// shared references free each node once.
std::set<CObject*>& LiveNodes() {
  static std::set<CObject*> nodes;
  return nodes;
}

// Serial classes live outside the unnamed namespace: the framework finds them by name.
class CFuzzNode : public CObject {
  DECLARE_SERIAL(CFuzzNode)
 public:
  CFuzzNode() { LiveNodes().insert(this); }
  ~CFuzzNode() override { LiveNodes().erase(this); }
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << m_name << m_narrow << m_number;
      ar.WriteCount(m_count);
      ar << m_pChild << m_pParent;
    } else {
      ar >> m_name >> m_narrow >> m_number;
      m_count = ar.ReadCount();
      ar >> m_pChild >> m_pParent;
    }
  }
  CString m_name;
  CStringA m_narrow;
  double m_number = 0;
  DWORD_PTR m_count = 0;
  CObject* m_pChild = nullptr;
  CObject* m_pParent = nullptr;
};
IMPLEMENT_SERIAL(CFuzzNode, CObject, VERSIONABLE_SCHEMA | 2)

namespace {

void FreeNodes() {
  while (!LiveNodes().empty()) delete *LiveNodes().begin();
}

// A readable picture of a loaded tree, for the round trip; "?" past a depth.
std::string Describe(const CObject* p, int depth = 0) {
  if (!p) return "-";
  if (depth > 50) return "?";
  const auto* node = dynamic_cast<const CFuzzNode*>(p);
  if (!node) return "other";
  std::string out = "(" + std::string(CStringA(node->m_name).GetString()) + "," +
                    node->m_narrow.GetString() + "," + std::to_string(node->m_count) + ",";
  out += Describe(node->m_pChild, depth + 1) + ")";
  return out;
}

}  // namespace

TEST(ArchiveRobustness, Loading) {
  CFuzzNode* root = new CFuzzNode;
  root->m_name = L"root";
  root->m_narrow = "narrow";
  root->m_count = 70000;  // the long form of a count
  CFuzzNode* child = new CFuzzNode;
  child->m_name = CString(L'x', 300);  // the long form of a string length
  child->m_pParent = root;
  root->m_pChild = child;
  const zel::testing::Bytes sample = zel::testing::ArchiveBytes([&](CArchive& ar) {
    ar << static_cast<CObject*>(root) << static_cast<CObject*>(child);
    ar.WriteCount(3);
  });
  FreeNodes();
  zel::testing::FuzzBytes({sample}, [](const zel::testing::Bytes& bytes) {
    std::string verdict;
    CObject* first = nullptr;
    const int cause = zel::testing::ArchiveCause([&] {
      zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
        ar >> first;
        CObject* second = nullptr;
        ar >> second;
        ar.ReadCount();
      });
    });
    if (cause == -1 && first) {
      // What loaded stores and loads again as the same tree.
      const std::string before = Describe(first);
      const zel::testing::Bytes again =
          zel::testing::ArchiveBytes([&](CArchive& ar) { ar << first; });
      CObject* reloaded = nullptr;
      if (zel::testing::ArchiveCause([&] {
            zel::testing::LoadArchive(again, [&](CArchive& ar) { ar >> reloaded; });
          }) != -1)
        verdict = "the stored tree does not load";
      else if (Describe(reloaded) != before)
        verdict = "the stored tree loads differently";
    }
    FreeNodes();
    return verdict;
  });
}
