// The list exchange over the four stores: valid lists come back; damaged
// counts, missing sections and foreign class records end the load quickly,
// keep what was valid before the damage and report as the stores do.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"
#include "mfc/core/File.h"
#include "mfc/win/App.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeIniFile.h"
#include "xtp/common/XTPPropExchangeList.h"
#include "xtp/common/XTPPropExchangeRegistry.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::Bytes;

// Counts the live CListItem objects, derived ones included. The tests read it before and after a
// load, so an object that a failed load created but did not release shows up as a difference.
LONG g_nLive = 0;

// The list's base class and one derived class; names of one length, so
// that the binary stream's class record can be renamed in place.
class CListItem : public CCmdTarget {
  // Gives the class a runtime class with its name and a way to create it from that name, which
  // needs the default constructor. A load depends on this to turn a class record back into an
  // object.
  DECLARE_DYNCREATE(CListItem)
 public:
  CListItem() { ++g_nLive; }
  // Delegates to the default constructor, so the object is counted once. Counting here as well
  // would unbalance the single decrement in the destructor.
  explicit CListItem(int nValue) : CListItem() { m_nValue = nValue; }
  ~CListItem() override { --g_nLive; }
  // Used for both directions. With zero as the default, an item with value 0 stores no value, and
  // an item whose value is absent loads as 0. The sample's middle item and the "A0" results for
  // missing sections rest on this.
  virtual void DoPropExchange(CXTPPropExchange* pPX) {
    const int nZero = 0;
    pPX->ExchangeProp(L"Value", VT_I4, &m_nValue, &nZero);
  }
  // The leading letter tells which class was really created: value 1 gives "A1" here, while the
  // derived class answers with "B".
  virtual std::string Describe() const { return "A" + std::to_string(m_nValue); }
  int m_nValue = 0;
};
IMPLEMENT_DYNCREATE(CListItem, CCmdTarget)

class CListItemB : public CListItem {
  DECLARE_DYNCREATE(CListItemB)
 public:
  CListItemB() = default;
  CListItemB(int nValue, LPCTSTR pszName) : CListItem(nValue), m_strName(pszName) {}
  // The base part goes first in both directions. An archive stream has no key names to find values
  // by, so saving and loading must visit them in the same order.
  void DoPropExchange(CXTPPropExchange* pPX) override {
    CListItem::DoPropExchange(pPX);
    pPX->ExchangeProp(L"Name", VT_LPSTR, &m_strName, L"");
  }
  // Value 2 with the name "b" gives "B2b". Characters are cut to one byte, so names in the samples
  // should stay ASCII.
  std::string Describe() const override {
    std::string s = "B" + std::to_string(m_nValue);
    for (int i = 0; i < m_strName.GetLength(); ++i) s += static_cast<char>(m_strName[i]);
    return s;
  }
  CString m_strName;
};
IMPLEMENT_DYNCREATE(CListItemB, CListItem)

// Registered, but no list item.
class COtherItem : public CCmdTarget {
  // Derives from CCmdTarget and not from CListItem, so its name resolves to a class that can be
  // created but must be refused for this list. The name has ten letters like CListItemB, as
  // renaming in the stream requires.
  DECLARE_DYNCREATE(COtherItem)
};
IMPLEMENT_DYNCREATE(COtherItem, CCmdTarget)

struct ItemList {
  // Owns one reference to each item and releases it in Clear. Copying is deleted because two lists
  // holding the same pointers would release them twice.
  ItemList() = default;
  ItemList(const ItemList&) = delete;
  ItemList& operator=(const ItemList&) = delete;
  ~ItemList() { Clear(); }
  void Clear() {
    for (CListItem* p : items) p->InternalRelease();
    items.clear();
  }
  // Saving and loading share this one description of the list. getCount and getAt serve the items
  // to be written; removeAll and append change the list on a load, and an appended pointer belongs
  // to the list from then on. nMaxLoaded is the largest count a load accepts; the default leaves
  // the count practically unlimited.
  void Exchange(CXTPPropExchange* pPX, DWORD nMaxLoaded = 0xFFFFFFFF) {
    PX_List<CListItem>(pPX, {.pszSection = L"Item",
                             .pBaseClass = RUNTIME_CLASS(CListItem),
                             .getCount = [this] { return static_cast<int>(items.size()); },
                             .getAt = [this](int i) { return items[i]; },
                             .removeAll = [this] { Clear(); },
                             .append = [this](CListItem* p) { items.push_back(p); },
                             .nMaxLoaded = nMaxLoaded});
  }
  // Joins the items with single spaces, so the sample reads "A1 A0 B2b" and an empty list gives an
  // empty string. The expected results are compared with this text.
  std::string Describe() const {
    std::string s;
    for (const CListItem* p : items) s += (s.empty() ? "" : " ") + p->Describe();
    return s;
  }
  std::vector<CListItem*> items;
};

// The list every case saves: an item of the base class with nothing but
// defaults between one of the base class and a derived one.
void FillSample(ItemList& list) {
  // Assigns over the vector without releasing what it held, so the list passed in must be empty.
  list.items = {new CListItem(1), new CListItem(0), new CListItemB(2, L"b")};
}

constexpr const wchar_t* kRoot = L"Root";

// One saved list in one storage format, with ways to damage it. Save comes first, since the
// damaging methods edit what it left behind; Load then reads the result and may be repeated.
class Store {
 public:
  virtual ~Store() = default;
  virtual const char* Name() const = 0;
  virtual bool IsStream() const { return false; }
  virtual void Save(ItemList& list) = 0;
  // The archive exception's cause the load raised, -1 for none.
  virtual int Load(ItemList& list, DWORD nMaxLoaded) = 0;
  virtual void SetCount(LONG nCount) = 0;
  // The stream has no sections apart: it ends before section n.
  virtual void RemoveSection(int n) = 0;
  virtual void SetClass(int n, const wchar_t* pszClass) = 0;
};

class ArchiveStore : public Store {
 public:
  const char* Name() const override { return "Archive"; }
  bool IsStream() const override { return true; }
  void Save(ItemList& list) override {
    m_bytes = StreamOf(list, list.items.size());
  }
  // Whatever was appended before an exception stays in the list, so the caller can check both the
  // cause and the items that survived.
  int Load(ItemList& list, DWORD nMaxLoaded) override {
    return zel::testing::ArchiveCause([&] {
      zel::testing::LoadArchive(m_bytes, [&](CArchive& ar) {
        CXTPPropExchangeArchive px(ar);
        list.Exchange(&px, nMaxLoaded);
      });
    });
  }
  void SetCount(LONG nCount) override {
    // Saved counts are short: a WORD.
    Bytes head;
    // Follows the archive's count format: below 0xFFFF a WORD, otherwise the mark 0xFFFF and then
    // a DWORD, low byte first. So 5 becomes 05 00, 0x7FFFFFFF becomes FF FF FF FF FF 7F, and -1
    // becomes six FF bytes.
    const DWORD dw = static_cast<DWORD>(nCount);
    if (dw < 0xFFFF) {
      head = {static_cast<BYTE>(dw), static_cast<BYTE>(dw >> 8)};
    } else {
      head = {0xFF, 0xFF};
      for (int i = 0; i < 4; ++i) head.push_back(static_cast<BYTE>(dw >> (8 * i)));
    }
    // Takes off exactly two bytes, so the count at the front must still be in its short form, as
    // Save leaves it.
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + 2);
    m_bytes.insert(m_bytes.begin(), head.begin(), head.end());
  }
  void RemoveSection(int n) override {
    ItemList sample;
    FillSample(sample);
    // The length of a stream with n items is the place to cut. For n = 2 the first two items stay
    // and the count still says 3; for n = 0 nothing but the count remains. The measure is taken
    // from the sample list, so the saved list must be the sample with its short count.
    m_bytes.resize(StreamOf(sample, n).size());
  }
  void SetClass(int n, const wchar_t* pszClass) override {
    // Section 2 of the sample is the derived item, hence the longer name. The first match in the
    // stream is the one renamed.
    const std::string from = n == 2 ? "CListItemB" : "CListItem";
    std::string to;
    for (const wchar_t* p = pszClass; *p; ++p) to += static_cast<char>(*p);
    // The stream stores the name's length before the name, so a name of another length would shift
    // all that follows. A mismatch fails the test and leaves the stream as it was.
    ASSERT_EQ(from.size(), to.size()) << "renamed in place";
    auto at = std::search(m_bytes.begin(), m_bytes.end(), from.begin(), from.end());
    ASSERT_NE(at, m_bytes.end());
    std::copy(to.begin(), to.end(), at);
  }

  // The first nItems of the list as the stream holds them, with the list's
  // whole count.
  static Bytes StreamOf(ItemList& list, size_t nItems) {
    // Keeps the pointers while the list is shortened. The vector holds plain pointers, so resize
    // releases nothing, and putting the copy back restores the list as its owner. nItems must not
    // exceed the list's size, or null items would be saved.
    std::vector<CListItem*> all = list.items;
    list.items.resize(nItems);
    Bytes bytes = zel::testing::ArchiveBytes([&](CArchive& ar) {
      CXTPPropExchangeArchive px(ar);
      list.Exchange(&px);
    });
    list.items = all;
    // Overwrites the low byte of the count, which is enough for lists of fewer than 256 items.
    // With two of three items written, 02 00 at the front becomes 03 00. When all items are
    // written the byte keeps its value.
    bytes[0] = static_cast<BYTE>(all.size());
    return bytes;
  }

  Bytes m_bytes;
};

// Loads from a text store: the archive's cause of what it raised.
template <class F>
int TextLoad(F&& load) {
  return zel::testing::ArchiveCause(load);
}

class IniStore : public Store {
 public:
  const char* Name() const override { return "Ini"; }
  void Save(ItemList& list) override {
    // Starts from no file, so keys and sections of an earlier save cannot mix with the new list.
    DeleteFileW(Path().c_str());
    CXTPPropExchangeSection px(Open(FALSE));
    list.Exchange(px);
    // Not one of the list's sections.
    WritePrivateProfileStringW(L"Root\\Item9x", L"Value", L"9", Path().c_str());
  }
  int Load(ItemList& list, DWORD nMaxLoaded) override {
    return TextLoad([&] {
      CXTPPropExchangeSection px(Open(TRUE));
      list.Exchange(px, nMaxLoaded);
    });
  }
  void SetCount(LONG nCount) override {
    // Written as signed decimal text, so -1 is stored as "-1" and 0x7FFFFFFF as "2147483647".
    WritePrivateProfileStringW(kRoot, L"Count", std::to_wstring(nCount).c_str(), Path().c_str());
  }
  void RemoveSection(int n) override {
    // A null key name makes the profile function delete the whole section, its class record
    // included.
    WritePrivateProfileStringW(Section(n).c_str(), nullptr, nullptr, Path().c_str());
  }
  void SetClass(int n, const wchar_t* pszClass) override {
    // Replaces the key, or adds it, creating the section too if the item had none because it held
    // nothing but defaults.
    WritePrivateProfileStringW(Section(n).c_str(), L"Class", pszClass, Path().c_str());
  }
  std::wstring Section(int n) const { return std::wstring(kRoot) + L"\\Item" + std::to_wstring(n); }
  std::wstring Path() const { return m_dir / L"list.ini"; }
  CXTPPropExchangeIniFile* Open(BOOL bLoading) {
    auto* p = new CXTPPropExchangeIniFile(bLoading, nullptr, kRoot);
    // Must come before any exchange: a root without an assigned file works on a temporary one.
    p->AssignFile(Path().c_str());
    return p;
  }
  zel::testing::TempDir m_dir;
};

class RegistryStore : public Store {
 public:
  RegistryStore() {
    // The process id keeps test processes that run at the same time apart. As ids are reused, the
    // constructor first deletes what an earlier run may have left under the same path.
    m_path = L"Software\\ZelTests\\XtpList" + std::to_wstring(GetCurrentProcessId());
    AfxDelRegTreeHelper(HKEY_CURRENT_USER, m_path.c_str());
    RegCreateKeyExW(HKEY_CURRENT_USER, m_path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    &m_hKey, nullptr);
  }
  ~RegistryStore() override {
    RegCloseKey(m_hKey);
    AfxDelRegTreeHelper(HKEY_CURRENT_USER, m_path.c_str());
  }
  const char* Name() const override { return "Registry"; }
  void Save(ItemList& list) override {
    // Removes the whole previous tree, so that items of an earlier, longer list do not remain
    // beside the new ones.
    AfxDelRegTreeHelper(m_hKey, kRoot);
    CXTPPropExchangeSection px(new CXTPPropExchangeRegistry(FALSE, m_hKey, kRoot));
    px->EmptySection();
    list.Exchange(px);
  }
  int Load(ItemList& list, DWORD nMaxLoaded) override {
    return TextLoad([&] {
      CXTPPropExchangeSection px(new CXTPPropExchangeRegistry(TRUE, m_hKey, kRoot));
      list.Exchange(px, nMaxLoaded);
    });
  }
  void SetCount(LONG nCount) override {
    // Stored as an unsigned DWORD, so -1 becomes 0xFFFFFFFF.
    const DWORD dw = static_cast<DWORD>(nCount);
    SetValue(kRoot, L"Count", REG_DWORD, &dw, sizeof(dw));
  }
  void RemoveSection(int n) override { AfxDelRegTreeHelper(m_hKey, Section(n).c_str()); }
  void SetClass(int n, const wchar_t* pszClass) override {
    // The size is in bytes and includes the terminating null: ten letters take (10 + 1) * 2 = 22
    // bytes.
    SetValue(Section(n).c_str(), L"Class", REG_SZ, pszClass,
             static_cast<DWORD>((wcslen(pszClass) + 1) * sizeof(wchar_t)));
  }
  void SetValue(const wchar_t* pszKey, const wchar_t* pszName, DWORD dwType, const void* p,
                DWORD cb) {
    // Opens the section's key or creates it, so a class can also be given to an item that has no
    // key yet.
    HKEY hKey = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(m_hKey, pszKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                                             nullptr, &hKey, nullptr));
    RegSetValueExW(hKey, pszName, 0, dwType, static_cast<const BYTE*>(p), cb);
    RegCloseKey(hKey);
  }
  std::wstring Section(int n) const { return std::wstring(kRoot) + L"\\Item" + std::to_wstring(n); }
  std::wstring m_path;
  HKEY m_hKey = nullptr;
};

// Saved lists are repeated "Item" elements without a count; a document in
// the numbered form ("Count", "Item0", "Item1", ...) is what a count can
// damage, so the first damage turns the document into that form.
class XmlStore : public Store {
 public:
  const char* Name() const override { return "Xml"; }
  void Save(ItemList& list) override {
    auto* pPX = new CXTPPropExchangeXMLNode(FALSE, nullptr, kRoot);
    list.Exchange(pPX);
    EXPECT_EQ(S_OK, pPX->SaveToFile(Path().c_str()));
    pPX->InternalRelease();
    // From here on the text in memory is the store. The damaging methods and the fuzz test change
    // this copy, and Load writes it back to the file before reading.
    m_text = m_dir.Read(L"list.xml");
  }
  int Load(ItemList& list, DWORD nMaxLoaded) override {
    m_dir.Write(L"list.xml", m_text);
    return TextLoad([&] {
      CXTPPropExchangeSection px(new CXTPPropExchangeXMLNode(TRUE, nullptr, kRoot));
      // A document that cannot be loaded ends the load without an exception: the cause is -1 and
      // the list keeps what it held.
      if (!static_cast<CXTPPropExchangeXMLNode*>(&*px)->LoadFromFile(Path().c_str())) return;
      list.Exchange(px, nMaxLoaded);
    });
  }
  void SetCount(LONG nCount) override {
    Number();
    m_text = std::regex_replace(m_text, std::regex("Count=\"[^\"]*\""),
                                "Count=\"" + std::to_string(nCount) + "\"");
  }
  void RemoveSection(int n) override {
    Number();
    // The space or slash after the number keeps Item1 from matching Item10. The match ends at the
    // first closing bracket, which covers the whole element as long as items hold attributes and
    // no child elements.
    m_text = std::regex_replace(m_text, std::regex("<Item" + std::to_string(n) + "[ /][^>]*>"), "");
  }
  void SetClass(int n, const wchar_t* pszClass) override {
    Number();
    std::string to;
    for (const wchar_t* p = pszClass; *p; ++p) to += static_cast<char>(*p);
    // Takes in a Class attribute that directly follows the element name, so the new one replaces
    // it. Without that, the element would carry the attribute twice and the document would not be
    // well formed.
    const std::regex item("<Item" + std::to_string(n) + "( Class=\"[^\"]*\")?");
    m_text = std::regex_replace(m_text, item, "<Item" + std::to_string(n) + " Class=\"" + to + "\"");
  }
  void Number() {
    // A count shows that the document is already in the numbered form, so several kinds of damage
    // can be applied in a row.
    if (m_text.find("Count=") != std::string::npos) return;
    std::string out;
    int n = 0;
    size_t at = 0;
    // Copies the text up to each "<Item" and appends the next number: three repeated elements
    // become Item0, Item1 and Item2, and n ends at 3. Closing tags are not matched, so the items
    // must be self-closing elements.
    for (size_t found; (found = m_text.find("<Item", at)) != std::string::npos; at = found + 5) {
      out += m_text.substr(at, found - at) + "<Item" + std::to_string(n++);
    }
    out += m_text.substr(at);
    // The count goes in as the root's first attribute. The pattern includes the space after the
    // name, so the root must already have an attribute.
    m_text = std::regex_replace(out, std::regex("<Root "), "<Root Count=\"" + std::to_string(n) + "\" ");
  }
  std::wstring Path() const { return m_dir / L"list.xml"; }
  zel::testing::TempDir m_dir;
  std::string m_text;
};

// The numbers 0 to 3 are also the range the parameterized tests and the loop over all stores run
// through. A further store needs both of them extended.
std::unique_ptr<Store> MakeStore(int n) {
  switch (n) {
    case 0: return std::make_unique<ArchiveStore>();
    case 1: return std::make_unique<IniStore>();
    case 2: return std::make_unique<RegistryStore>();
    default: return std::make_unique<XmlStore>();
  }
}

struct DamageCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything; all they work
  // on is the store passed in.
  void (*damage)(Store&);
  DWORD nMaxLoaded;
  // What loads and the archive exception's cause (-1: none), in a text
  // store and in the stream.
  const char* textLoads;
  int textCause;
  const char* streamLoads;
  int streamCause;
};

// Found by the test framework through the argument's type; a failing test then prints the case's
// name instead of the raw bytes of the structure.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// The archive exception's own causes start at zero, so -1 cannot be taken for one of them.
constexpr int kNone = -1;
constexpr int kEnd = CArchiveException::endOfFile;
constexpr int kBadClass = CArchiveException::badClass;
constexpr int kGeneric = CArchiveException::genericException;

// Text stores find items by name and the stream reads on in order, hence the two results. With a
// count of 5, Item3 and Item4 have no section and load as "A0 A0"; in the stream the fourth item
// meets the end. CountFarAboveSections goes one past the permitted tail, and then none of the tail
// is added. With section 2 its class record is gone too, so "B2b" becomes "A0". A stored count of
// 3 against a limit of 2 is refused before any item is loaded.
const DamageCase kCases[] = {
    {"Valid", [](Store&) {}, 0xFFFFFFFF, "A1 A0 B2b", kNone, "A1 A0 B2b", kNone},
    {"HugeCount", [](Store& s) { s.SetCount(0x7FFFFFFF); }, 0xFFFFFFFF, "A1 A0 B2b", kNone,
     "A1 A0 B2b", kEnd},
    {"NegativeCount", [](Store& s) { s.SetCount(-1); }, 0xFFFFFFFF, "A1 A0 B2b", kNone,
     "A1 A0 B2b", kEnd},
    // Not told from objects of defaults at the end of the list.
    {"CountAboveSections", [](Store& s) { s.SetCount(5); }, 0xFFFFFFFF, "A1 A0 B2b A0 A0", kNone,
     "A1 A0 B2b", kEnd},
    {"CountFarAboveSections",
     [](Store& s) { s.SetCount(3 + XTP_PROPEXCHANGE_MAX_SECTIONLESS_TAIL + 1); }, 0xFFFFFFFF,
     "A1 A0 B2b", kNone, "A1 A0 B2b", kEnd},
    // A section missing: an object of defaults, as saved.
    {"MissingFirstSection", [](Store& s) { s.RemoveSection(0); }, 0xFFFFFFFF, "A0 A0 B2b", kNone,
     "", kEnd},
    {"MissingLastSection", [](Store& s) { s.RemoveSection(2); }, 0xFFFFFFFF, "A1 A0 A0", kNone,
     "A1 A0", kEnd},
    {"UnknownClass", [](Store& s) { s.SetClass(2, L"CListItemZ"); }, 0xFFFFFFFF, "A1 A0",
     kBadClass, "A1 A0", kBadClass},
    {"ClassOfAnotherKind", [](Store& s) { s.SetClass(2, L"COtherItem"); }, 0xFFFFFFFF, "A1 A0",
     kBadClass, "A1 A0", kBadClass},
    {"CountAboveTheListsLimit", [](Store&) {}, 2, "", kGeneric, "", kGeneric},
};

class ListExchangeTest : public ::testing::TestWithParam<std::tuple<int, DamageCase>> {};

TEST_P(ListExchangeTest, LoadsWhatWasValidAndEndsQuickly) {
  // Read before the block, and compared after it, when the store and both lists have been
  // destroyed. Comparing inside would count items the lists still own.
  const LONG nLive = g_nLive;
  {
    std::unique_ptr<Store> store = MakeStore(std::get<0>(GetParam()));
    const DamageCase& c = std::get<1>(GetParam());
    {
      ItemList saved;
      FillSample(saved);
      store->Save(saved);
    }
    c.damage(*store);
    ItemList loaded;
    // If the load did not empty the list first, the result would begin with "A42". This matters
    // most where "" is expected, since there the old item must go although nothing is loaded.
    loaded.items.push_back(new CListItem(42));  // replaced by the load
    const ULONGLONG begun = GetTickCount64();
    const int cause = store->Load(loaded, c.nMaxLoaded);
    // A loop through all of 0x7FFFFFFF claimed items would take far longer, so this limit shows
    // that the count alone does not drive the load.
    EXPECT_LT(GetTickCount64() - begun, 2000u);
    EXPECT_EQ(store->IsStream() ? c.streamLoads : c.textLoads, loaded.Describe());
    EXPECT_EQ(store->IsStream() ? c.streamCause : c.textCause, cause);
  }
  EXPECT_EQ(nLive, g_nLive) << "objects left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Stores, ListExchangeTest, ::testing::Combine(::testing::Range(0, 4), ::testing::ValuesIn(kCases)),
    [](const ::testing::TestParamInfo<std::tuple<int, DamageCase>>& info) {
      // Builds a store just to ask its name, so naming a registry case also creates and deletes
      // its key. The names look like "Ini_HugeCount" and must be unique.
      return std::string(MakeStore(std::get<0>(info.param))->Name()) + "_" +
             std::get<1>(info.param).name;
    });

// An object of the base class writes no class record, as no value equal to
// its default is written; an object of another class names its class.
TEST(ListExchangeFormat, OnlyObjectsOfAnotherClassNameTheirClass) {
  IniStore store;
  ItemList saved;
  FillSample(saved);
  store.Save(saved);
  const std::string text = store.m_dir.Read(L"list.ini");
  // The line end is part of the search, since "Class=CListItem" alone would also match the record
  // of CListItemB.
  EXPECT_EQ(std::string::npos, text.find("Class=CListItem\r\n")) << text;
  EXPECT_EQ(std::string::npos, text.find("[Root\\Item1]")) << text;
  EXPECT_NE(std::string::npos, text.find("[Root\\Item2]\r\nClass=CListItemB\r\n")) << text;
}

// Objects of nothing but defaults at the end of a list leave nothing in a
// text store but the count, and come back from every store.
TEST(ListExchangeFormat, ObjectsOfDefaultsAtTheEndComeBack) {
  for (int n = 0; n < 4; ++n) {
    std::unique_ptr<Store> store = MakeStore(n);
    SCOPED_TRACE(store->Name());
    ItemList saved;
    // In the INI file this leaves the count 3 and the section Item0. The two items after it are
    // restored from the count alone, which works because they are within the permitted tail.
    saved.items = {new CListItemB(2, L"b"), new CListItem(0), new CListItem(0)};
    store->Save(saved);
    ItemList loaded;
    EXPECT_EQ(kNone, store->Load(loaded, 0xFFFFFFFF));
    EXPECT_EQ("B2b A0 A0", loaded.Describe());
  }
}

// Fuzzed stores: every load ends, normally or with a framework exception,
// and leaves nothing behind.
std::string LoadsSafely(Store& store) {
  // The inner block destroys the list before the count is compared, so what was loaded before the
  // damage is not reported. An empty result means success; text is the failure message.
  const LONG nLive = g_nLive;
  {
    ItemList loaded;
    try {
      store.Load(loaded, 0xFFFFFFFF);
    } catch (CException* e) {
      // Framework exceptions are caught by pointer and must be given back with Delete.
      e->Delete();
    }
  }
  return g_nLive == nLive ? std::string() : "objects left behind";
}

zel::testing::FuzzOptions Options(size_t count) {
  zel::testing::FuzzOptions options;
  options.count = count;
  // The key, section and class names the stores look for, so that changed inputs still reach the
  // list code, together with counts at the limits: 4294967295 and -1 are the same 32 bits.
  options.grammar.words = {L"Count", L"Class", L"CListItem", L"CListItemB", L"COtherItem",
                           L"Item0", L"Item1", L"Item2", L"4294967295", L"-1"};
  return zel::testing::FromEnvironment(options);
}

TEST(ListExchangeRobustness, ArchiveStreams) {
  ArchiveStore store;
  ItemList saved;
  FillSample(saved);
  store.Save(saved);
  // Each input replaces the stream in memory and no file is written, which makes far more inputs
  // affordable than in the text stores.
  zel::testing::FuzzBytes({store.m_bytes}, [&](const Bytes& bytes) {
    store.m_bytes = bytes;
    return LoadsSafely(store);
  }, Options(5000));
}

std::string Narrow(const std::wstring& text) {
  std::string s;
  // Characters outside ASCII become question marks, so the result has one byte for each wide
  // character.
  for (wchar_t ch : text) s += static_cast<char>(ch < 0x80 ? ch : '?');
  return s;
}

// Widens byte by byte without a code page, which is right for ASCII text such as the saved
// samples.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

TEST(ListExchangeRobustness, IniFiles) {
  IniStore store;
  ItemList saved;
  FillSample(saved);
  store.Save(saved);
  store.SetCount(3);
  const std::wstring sample = Wide(store.m_dir.Read(L"list.ini"));
  zel::testing::FuzzText({sample}, [&](const std::wstring& text) {
    store.m_dir.Write(L"list.ini", Narrow(text));
    return LoadsSafely(store);
  }, Options(150));
}

// The registry holds what an INI text would: the fuzzed text's lines give
// the count and the class records of three sections.
TEST(ListExchangeRobustness, RegistryCountsAndClasses) {
  RegistryStore store;
  ItemList saved;
  FillSample(saved);
  store.Save(saved);
  zel::testing::FuzzText({L"3\nCListItem\nCListItemB\nCListItem"}, [&](const std::wstring& text) {
    // Starts with one line, so lines[0] exists even when the text is empty; its count is then 0.
    std::vector<std::wstring> lines(1);
    for (wchar_t ch : text) {
      if (ch == L'\n') lines.emplace_back(); else lines.back() += ch;
    }
    store.SetCount(_wtol(lines[0].c_str()));
    for (size_t i = 1; i < lines.size() && i <= 3; ++i)
      store.SetClass(static_cast<int>(i - 1), lines[i].c_str());
    return LoadsSafely(store);
  }, Options(300));
}

TEST(ListExchangeRobustness, XmlDocuments) {
  XmlStore store;
  ItemList saved;
  FillSample(saved);
  store.Save(saved);
  // Turns the repeated elements into the numbered form before the sample is taken, so that the
  // changed documents include damaged counts and item numbers.
  store.Number();
  const std::wstring sample = Wide(store.m_text);
  zel::testing::FuzzText({sample}, [&](const std::wstring& text) {
    store.m_text = Narrow(text);
    return LoadsSafely(store);
  }, Options(150));
}

}  // namespace
