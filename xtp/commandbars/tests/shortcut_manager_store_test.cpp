// The shortcut table in the application profile and through property
// exchange, binary and in sections, and damaged binary blocks.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPShortcutManager.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeIniFile.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/commandbars/tests/ShortcutTesting.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::Bytes;

// The sample mixes one chord with two single keystrokes, so a round trip shows both that a second
// keystroke survives and that an absent one stays absent.
const XTP_SHORTCUTMANAGER_ACCEL kSample[] = {
    Accel(100, FVIRTKEY | FCONTROL, 'K', FVIRTKEY | FCONTROL, 'U'),
    Accel(101, FVIRTKEY | FSHIFT, VK_DELETE), Accel(102, FVIRTKEY | FALT, VK_F4)};

// The fatal count check returns from this helper only, not from the calling test. It also keeps
// the loop off a null record, since GetAt gives null past the end.
void ExpectSample(CXTPShortcutManager& manager) {
  CXTPShortcutManagerAccelTable* pTable = manager.GetAccelerators();
  ASSERT_EQ(pTable->GetCount(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(memcmp(&pTable->GetAt(i)->m_accel, &kSample[i], sizeof(kSample[i])), 0) << i;
}

// Schema 39 is 0x27, which is past 0x21, so the block holds records with both keystrokes rather
// than the older one-keystroke entries.
Bytes StoreBinary(CXTPShortcutManager& manager) {
  return zel::testing::ArchiveBytes([&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    px.m_nSchema = 39;
    manager.DoPropExchange(&px);
  });
}

// No schema is set here because the loader takes it from the bytes. The same helper therefore
// serves blocks of schema 39 and of 0x20.
void LoadBinary(CXTPShortcutManager& manager, const Bytes& bytes) {
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    manager.DoPropExchange(&px);
  });
}

TEST(ShortcutManagerStoreTest, TheProfileKeepsBothKeystrokesAndReadsOldTables) {
  zel::testing::TempDir dir;
  std::wstring strIni = dir / L"shortcuts.ini";
  CWinApp app(L"ShortcutStore");
  LPCTSTR pszOldProfile = app.m_pszProfileName;
  // Pointing the profile name at a file in the temporary directory keeps the test off the real
  // profile. The buffer still belongs to strIni, so the old pointer has to be put back before the
  // application object is destroyed.
  app.m_pszProfileName = strIni.c_str();

  CXTPShortcutManager manager(nullptr);
  manager.SetAccelRecords(kSample, 3);
  // Without a default table nothing is written.
  manager.SaveShortcuts(L"Keys");
  // The default of -1 comes back only when the entry is missing, so this tells "nothing written"
  // apart from a stored version 0.
  EXPECT_EQ(app.GetProfileInt(L"Keys", L"AcceleratorsVersion", -1), static_cast<UINT>(-1));
  manager.SaveDefaultAccelerators();
  manager.SaveShortcuts(L"Keys");
  EXPECT_EQ(app.GetProfileInt(L"Keys", L"AcceleratorsVersion", -1), 1u);

  CXTPShortcutManager loaded(nullptr);
  // The defaults saved here are an empty table, so the records checked below can only have come
  // from the profile.
  loaded.SaveDefaultAccelerators();
  loaded.LoadShortcuts(L"Keys");
  ExpectSample(loaded);

  // Version 0 holds window-system accelerator entries: one keystroke each.
  ACCEL old[] = {{FVIRTKEY | FCONTROL, 'S', 200}, {FVIRTKEY, VK_F1, 201}};
  // Only the entries are written, without AcceleratorsVersion, so a missing version is read as 0.
  // Two entries of 6 bytes make a 12-byte value, and the loader has to arrive at 2 records from
  // it.
  app.WriteProfileBinary(L"Old", L"Accelerators", reinterpret_cast<LPBYTE>(old), sizeof(old));
  loaded.LoadShortcuts(L"Old");
  CXTPShortcutManagerAccelTable* pTable = loaded.GetAccelerators();
  ASSERT_EQ(pTable->GetCount(), 2);
  EXPECT_EQ(pTable->GetAt(0)->m_accel.cmd, 200);
  EXPECT_EQ(pTable->GetAt(0)->m_accel.key[0].key, 'S');
  // An old entry has no second keystroke, so that slot must be zero, not something left from the
  // chord loaded before.
  EXPECT_EQ(pTable->GetAt(1)->m_accel.key[1].key, 0);
  // Another version and a missing section leave the table alone.
  app.WriteProfileInt(L"Old", L"AcceleratorsVersion", 7);
  loaded.LoadShortcuts(L"Old");
  loaded.LoadShortcuts(L"Missing");
  EXPECT_EQ(loaded.GetAccelerators()->GetCount(), 2);
  app.m_pszProfileName = pszOldProfile;
}

TEST(ShortcutManagerStoreTest, BinaryExchangeRoundTrips) {
  CXTPShortcutManager manager(nullptr);
  manager.SetAccelRecords(kSample, 3);
  Bytes bytes = StoreBinary(manager);
  CXTPShortcutManager loaded(nullptr);
  loaded.SetAccelRecords(kSample, 1);  // loading clears first
  LoadBinary(loaded, bytes);
  ExpectSample(loaded);
}

TEST(ShortcutManagerStoreTest, SectionsKeepTheKeysAsText) {
  zel::testing::TempDir dir;
  std::wstring strIni = dir / L"px.ini";
  CXTPShortcutManager manager(nullptr);
  manager.SetAccelRecords(kSample, 3);
  {
    // FALSE makes this exchange store and TRUE, further down, makes it load. The inner block ends
    // the storing exchange before the file is read back.
    auto* pIni = new CXTPPropExchangeIniFile(FALSE, nullptr, L"Shortcuts");
    pIni->AssignFile(strIni.c_str());
    CXTPPropExchangeSection px(pIni);
    px->m_nSchema = 39;
    manager.DoPropExchange(px);
  }
  std::string strFile = dir.Read(L"px.ini");
  // The file is searched as plain bytes, so this also shows that the key names are written as
  // single-byte text, with a chord's two keystrokes joined by a comma and a space.
  EXPECT_NE(strFile.find("Key=Ctrl+K, Ctrl+U"), std::string::npos) << strFile;
  EXPECT_NE(strFile.find("Key=Shift+Del"), std::string::npos) << strFile;

  CXTPShortcutManager loaded(nullptr);
  auto* pIni = new CXTPPropExchangeIniFile(TRUE, nullptr, L"Shortcuts");
  pIni->AssignFile(strIni.c_str());
  CXTPPropExchangeSection px(pIni);
  loaded.DoPropExchange(px);
  ExpectSample(loaded);
}

TEST(ShortcutManagerStoreTest, DamagedBinaryBlocksLoadCleanlyOrRaiseTheArchiveException) {
  CXTPShortcutManager manager(nullptr);
  manager.SetAccelRecords(kSample, 3);
  const std::vector<Bytes> samples = {StoreBinary(manager)};
  zel::testing::FuzzOptions fuzz;
  fuzz.count = 5000;
  // The callback reports a failure by returning its description and returns an empty string when
  // the damaged block was handled properly.
  zel::testing::FuzzBytes(samples, [](const Bytes& bytes) -> std::string {
    CXTPShortcutManager loaded(nullptr);
    try {
      // CArchiveException derives from CException, so its handler has to come first or each
      // expected failure would land in the general one. The framework throws these by pointer,
      // hence the Delete calls.
      LoadBinary(loaded, bytes);
    } catch (CArchiveException* e) {
      e->Delete();
    } catch (CException* e) {
      e->Delete();
      return "a framework exception other than the archive's";
    }
    // A damaged count must not turn into a huge table. Anything above 65536 records is reported
    // even if loading raised nothing.
    if (loaded.GetAccelerators()->GetCount() > 0x10000) return "an unbounded table";
    return {};
  }, fuzz);
}

// Before schema 0x21 the exchange held window-system accelerator entries:
// a binary block of them, or "Accel" sections of "Id", "virt" and "key".
TEST(ShortcutManagerStoreTest, OlderSchemasReadOneKeystrokeEntriesInBothForms) {
  const ACCEL old[] = {{FVIRTKEY | FCONTROL, 'O', 300}, {FVIRTKEY, VK_F2, 301}};
  // Shared by the binary and the section form, so both must give the same two records, each with a
  // zeroed second keystroke.
  auto expectOld = [&](CXTPShortcutManager& loaded) {
    CXTPShortcutManagerAccelTable* pTable = loaded.GetAccelerators();
    ASSERT_EQ(pTable->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
      const XTP_SHORTCUTMANAGER_ACCEL& accel = pTable->GetAt(i)->m_accel;
      EXPECT_EQ(accel.cmd, old[i].cmd) << i;
      EXPECT_EQ(accel.key[0].fVirt, old[i].fVirt) << i;
      EXPECT_EQ(accel.key[0].key, old[i].key) << i;
      EXPECT_EQ(accel.key[1].fVirt, 0) << i;
      EXPECT_EQ(accel.key[1].key, 0) << i;
    }
  };

  // Binary: the count, then a block of 6-byte entries.
  Bytes bytes = zel::testing::ArchiveBytes([&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    // 0x20 is the last schema before the change at 0x21. ExchangeSchema has to come before the
    // count, since the loader needs the schema to know which kind of entries follows.
    px.m_nSchema = 0x20;
    px.ExchangeSchema();
    px.StoreCount(2);
    px.WriteBlock(L"Data", old, sizeof(old));
  });
  // With 6-byte entries this is 8 + 2 + 12 = 22 bytes. A different size would mean that the
  // hand-made block no longer has the layout the loader is meant to read.
  ASSERT_EQ(bytes.size(), 8u + 2u + sizeof(old)) << "marker, schema, count, entries";
  CXTPShortcutManager fromBinary(nullptr);
  fromBinary.SetAccelRecords(kSample, 3);  // loading clears first
  LoadBinary(fromBinary, bytes);
  expectOld(fromBinary);

  // Sections.
  zel::testing::TempDir dir;
  std::wstring strIni = dir / L"old.ini";
  {
    auto* pIni = new CXTPPropExchangeIniFile(FALSE, nullptr, L"Shortcuts");
    pIni->AssignFile(strIni.c_str());
    CXTPPropExchangeSection px(pIni);
    px->m_nSchema = 0x20;
    px->ExchangeSchema();
    CXTPPropExchangeEnumeratorPtr pEnumerator(px->GetEnumerator(L"Accel"));
    // When storing, the caller states the number of items, here 2. GetNext then moves the position
    // on until it becomes null, which ends the loop, so i stays within the two entries.
    POSITION pos = pEnumerator->GetPosition(2);
    for (int i = 0; pos; ++i) {
      CXTPPropExchangeSection item(pEnumerator->GetNext(pos));
      // The variables match the widths of the exchanged types: VT_I2 needs a 2-byte integer and
      // VT_UI1 a single byte, while the fields of ACCEL are unsigned words.
      short nId = static_cast<short>(old[i].cmd), nKey = static_cast<short>(old[i].key);
      BYTE fVirt = old[i].fVirt;
      item->ExchangeProp(L"Id", VT_I2, &nId);
      item->ExchangeProp(L"virt", VT_UI1, &fVirt);
      item->ExchangeProp(L"key", VT_I2, &nKey);
    }
  }
  CXTPShortcutManager fromSections(nullptr);
  fromSections.SetAccelRecords(kSample, 3);
  auto* pIni = new CXTPPropExchangeIniFile(TRUE, nullptr, L"Shortcuts");
  pIni->AssignFile(strIni.c_str());
  CXTPPropExchangeSection px(pIni);
  fromSections.DoPropExchange(px);
  // The loading exchange was never given a schema, so 0x20 here proves that it was read from the
  // file and that the old branch was taken.
  EXPECT_EQ(px->GetSchema(), 0x20);
  expectOld(fromSections);
}

}  // namespace
