// The INI store: what the file holds, defaults that remove keys, clearing a
// section with its children, long values, the temporary file, the
// application's profile through the holder, and damaged files.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <windows.h>

#include <string>

#include "mfc/win/App.h"
#include "xtp/common/XTPPropExchangeIniFile.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::TempDir;

class IniStore : public ::testing::Test {
 protected:
  CXTPPropExchangeIniFile* Open(BOOL bLoading, LPCTSTR pszSection = L"Root") {
    auto* p = new CXTPPropExchangeIniFile(bLoading, nullptr, pszSection);
    p->AssignFile(Path().c_str());
    return p;
  }
  std::wstring Path() const { return m_dir / L"store.ini"; }
  std::string File() const { return m_dir.Read(L"store.ini"); }
  bool Has(const char* text) const { return File().find(text) != std::string::npos; }

  TempDir m_dir;
};

TEST_F(IniStore, TheFileHoldsTheTextForms) {
  CXTPPropExchangeSection px(Open(FALSE));
  short i2 = -1;
  px->ExchangeProp(L"Short", VT_I2, &i2);
  CString str = L"a\tb";
  px->ExchangeProp(L"Text", VT_LPSTR, &str);
  BYTE block[] = {0x00, 0xFF};
  px->WriteBlock(L"Block", block, 2);
  COleDateTime date(2020, 12, 25, 14, 30, 0);
  px->ExchangeProp(L"Date", VT_DATE, &date);
  ULONGLONG data = 0x0000000100000002ull;
  PX_ItemData(px, &data);
  {
    CXTPPropExchangeSection child(px->GetSection(L"Child"));
    LONG n = 3;
    child->ExchangeProp(L"N", VT_I4, &n);
  }
  EXPECT_EQ(File(),
            "[Root]\r\nShort=65535\r\nText=a\\tb\r\nBlock=AAPP\r\nDate=2020-25-12T14:30:00\r\n"
            "Data=1, 2\r\n[Root\\Child]\r\nN=3\r\n");
  BYTE back[2] = {};
  CXTPPropExchangeSection in(Open(TRUE));
  EXPECT_EQ(in->ReadBlock(L"Block", back, 2), 2u);
  EXPECT_EQ(back[1], 0xFF);
  EXPECT_TRUE(in->MaySkipDefaults());
  EXPECT_FALSE(in->StoresBinaryNatively());
}

// The numbered enumerator names each item after the list's item name and
// its index, for names kept in place (up to 31 characters) and longer ones.
TEST_F(IniStore, ListItemsAreNamedAfterTheItemNameAndIndex) {
  const LPCWSTR names[] = {L"I", L"ItemNameOfThirtyOneCharactersXY",
                           L"ItemNameOfThirtyTwoCharactersXYZ",
                           L"AnItemNameMuchLongerThanAnyNameKeptInPlace"};
  for (LPCWSTR pszItem : names) {
    DeleteFileW(Path().c_str());
    {
      CXTPPropExchangeSection px(Open(FALSE));
      CXTPPropExchangeEnumeratorPtr e(px->GetEnumerator(pszItem));
      POSITION pos = e->GetPosition(11, FALSE);
      for (LONG n = 0; pos; ++n) {
        CXTPPropExchangeSection item(e->GetNext(pos));
        item->ExchangeProp(L"N", VT_I4, &n);
      }
    }
    const std::string item = static_cast<const char*>(CStringA(pszItem));
    EXPECT_TRUE(Has(("[Root\\" + item + "0]\r\nN=0\r\n").c_str())) << item;
    EXPECT_TRUE(Has(("[Root\\" + item + "10]\r\nN=10\r\n").c_str())) << item;
    EXPECT_FALSE(Has(("[Root\\" + item + "11]").c_str())) << item;
  }
}

// The schema a saver writes is read back; a store that holds none reads as
// 32, and a saver at schema 32 writes nothing, which reads the same.
TEST_F(IniStore, SchemaReadsAsThirtyTwoWhenNoneIsStored) {
  m_dir.Write(L"store.ini", "[Root]\r\nOther=1\r\n[Old]\r\nSchema=30\r\n");
  CXTPPropExchangeSection none(Open(TRUE));
  EXPECT_EQ(none->GetSchema(), XTP_PROPEXCHANGE_SCHEMA);
  none->ExchangeSchemaProp();
  EXPECT_EQ(none->GetSchema(), 32);
  CXTPPropExchangeSection old(Open(TRUE, L"Old"));
  old->ExchangeSchemaProp();
  EXPECT_EQ(old->GetSchema(), 30);
  {
    CXTPPropExchangeSection save(Open(FALSE, L"New"));
    save->ExchangeSchemaProp();
  }
  EXPECT_TRUE(Has("[New]\r\nSchema=39\r\n"));
}

TEST_F(IniStore, CurrencyAndBstrFail) {
  CXTPPropExchangeSection px(Open(FALSE));
  CY cy = {};
  cy.int64 = 5;
  BSTR bstr = SysAllocString(L"x");
  EXPECT_FALSE(px->ExchangeProp(L"Cy", VT_CY, &cy));
  EXPECT_FALSE(px->ExchangeProp(L"Bstr", VT_BSTR, &bstr));
  SysFreeString(bstr);
}

// Through the application's profile the section is not taken as empty: a
// value equal to its default removes an existing key; after ClearSection it
// does not need to. An empty value loads as the default.
TEST_F(IniStore, TheApplicationsProfileRemovesKeysForDefaults) {
  CWinApp app(L"IniExchangeApp");
  free(const_cast<LPTSTR>(app.m_pszProfileName));
  app.m_pszProfileName = _wcsdup(Path().c_str());
  m_dir.Write(L"store.ini", "[Opts]\r\nSize=5\r\nKeep=1\r\nEmpty=\r\n");
  {
    CXTPPropExchangeSection px(FALSE, L"Opts");
    LONG n = 0, nDefault = 0;
    EXPECT_TRUE(px->ExchangeProp(L"Size", VT_I4, &n, &nDefault));
  }
  EXPECT_FALSE(Has("Size="));
  EXPECT_TRUE(Has("Keep=1"));
  {
    CXTPPropExchangeSection px(TRUE, L"Opts");
    LONG n = 0, nDefault = 42;
    EXPECT_TRUE(px->ExchangeProp(L"Empty", VT_I4, &n, &nDefault));
    EXPECT_EQ(n, 42);
  }
  {
    CXTPPropExchangeSection px(FALSE, L"Opts");
    px->ClearSection();
    EXPECT_TRUE(px->m_bSectionEmptied);
    LONG n = 7, nDefault = 0;
    px->ExchangeProp(L"Keep", VT_I4, &n, &nDefault);
  }
  EXPECT_FALSE(Has("[Opts]\r\nKeep=1"));
  EXPECT_TRUE(Has("Keep=7"));
  // The application's file stays.
  EXPECT_TRUE(m_dir.Exists(L"store.ini"));
}

TEST_F(IniStore, ClearSectionTakesItsChildrenButNotLookalikes) {
  m_dir.Write(L"store.ini",
              "[Bar]\r\na=1\r\n[Bar\\Child]\r\na=1\r\n[Bar\\Child\\Deep]\r\na=1\r\n"
              "[Bars]\r\na=1\r\n[bar]\r\na=1\r\n[Other\\Bar]\r\na=1\r\n");
  CXTPPropExchangeSection px(Open(FALSE, L"Bar"));
  px->ClearSection();
  const std::string file = File();
  EXPECT_EQ(file.find("[Bar]"), std::string::npos);
  EXPECT_EQ(file.find("[Bar\\"), std::string::npos);
  EXPECT_NE(file.find("[Bars]"), std::string::npos);
  EXPECT_NE(file.find("[bar]"), std::string::npos);
  EXPECT_NE(file.find("[Other\\Bar]"), std::string::npos);
  // Once emptied, a second clear does nothing; nor does an unnamed root.
  m_dir.Write(L"store.ini", "[Bar]\r\na=1\r\n[]\r\nb=2\r\n");
  px->ClearSection();
  CXTPPropExchangeSection unnamed(Open(FALSE, L""));
  unnamed->ClearSection();
  EXPECT_EQ(File(), "[Bar]\r\na=1\r\n[]\r\nb=2\r\n");
}

// A section-name list longer than the first buffer is read whole.
TEST_F(IniStore, ClearSectionFindsChildrenPastTheFirstBuffer) {
  std::string text;
  for (int i = 0; i < 1200; ++i) text += "[Padding section number " + std::to_string(i) + "]\r\nx=1\r\n";
  text += "[Bar\\Last]\r\nx=1\r\n";
  m_dir.Write(L"store.ini", text);
  CXTPPropExchangeSection px(Open(FALSE, L"Bar"));
  px->ClearSection();
  EXPECT_FALSE(Has("[Bar\\Last]"));
  EXPECT_TRUE(Has("[Padding section number 1199]"));
}

TEST_F(IniStore, LongValuesAreReadAgainAndCutAt15999) {
  CString s300, s20000;
  for (int i = 0; i < 300; ++i) s300.AppendChar(static_cast<wchar_t>(L'a' + i % 26));
  for (int i = 0; i < 20000; ++i) s20000.AppendChar(L'z');
  {
    CXTPPropExchangeSection px(Open(FALSE));
    px->ExchangeProp(L"S300", VT_LPSTR, &s300);
    px->ExchangeProp(L"S20000", VT_LPSTR, &s20000);
  }
  CXTPPropExchangeSection px(Open(TRUE));
  CString back;
  px->ExchangeProp(L"S300", VT_LPSTR, &back);
  EXPECT_EQ(back, s300);
  px->ExchangeProp(L"S20000", VT_LPSTR, &back);
  EXPECT_EQ(back.GetLength(), 15999);
}

TEST(IniTempFile, ARootWithoutAFileWorksOnATemporaryOneAndDeletesIt) {
  CString strFile;
  {
    CXTPPropExchangeIniFile px(FALSE, nullptr, L"Tmp");
    LONG n = 5;
    ASSERT_TRUE(px.ExchangeProp(L"N", VT_I4, &n));
    strFile = px.m_strFileName;
    const int nSlash = strFile.ReverseFind(L'\\');
    EXPECT_EQ(strFile.Mid(nSlash + 1, 3).MakeLower(), L"xtp");
    {
      // A section shares the file and leaves it alone.
      CXTPPropExchangeSection child(px.GetSection(L"Child"));
      LONG m = 1;
      child->ExchangeProp(L"M", VT_I4, &m);
    }
    EXPECT_NE(GetFileAttributesW(strFile), INVALID_FILE_ATTRIBUTES);
  }
  EXPECT_EQ(GetFileAttributesW(strFile), INVALID_FILE_ATTRIBUTES);
}

// Damaged INI texts: every read ends in a value or its default, never in an
// exception or a crash.
TEST(IniRobustness, DamagedFilesReadSafely) {
  TempDir dir;
  const std::wstring path = dir / L"fuzz.ini";
  const std::wstring sample =
      L"[R]\r\nSchema=39\r\nI2=65535\r\nR8=-2.25\r\nDate=2020-25-12T14:30:00\r\n"
      L"V=2020-25-12\r\nS=a\\nb\\\\\r\nRect=1, 2, 3, 4\r\nPt=5, 6\r\nBlock=AAPPMD\r\n"
      L"[R\\Obj]\r\nClass=CXTPPropExchange\r\n[R\\List]\r\nCount=2\r\n[R\\List\\Item0]\r\n"
      L"N=1\r\n[R\\List\\Item1]\r\nN=2\r\n";
  zel::testing::FuzzOptions options;
  options.count = 300;  // each input is a file the profile functions read
  options.grammar.delimiters = L"[]=\\,-:T\r\n";
  options.grammar.brackets = L"[]";
  options.grammar.words = {L"Count", L"Item0", L"Class", L"65535", L"-2147483648"};
  zel::testing::FuzzText(
      {sample},
      [&](const std::wstring& text) {
        // Written as UTF-16 with its mark, as the profile functions read it.
        HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD n = 0;
        WriteFile(f, "\xFF\xFE", 2, &n, nullptr);
        WriteFile(f, text.data(), static_cast<DWORD>(text.size() * 2), &n, nullptr);
        CloseHandle(f);
        try {
          CXTPPropExchangeIniFile px(TRUE, nullptr, L"R");
          px.AssignFile(path.c_str());
          px.ExchangeSchemaProp();
          short i2;
          double r8;
          COleDateTime date;
          COleVariant v;
          CString s;
          RECT rc;
          POINT pt;
          px.ExchangeProp(L"I2", VT_I2, &i2);
          px.ExchangeProp(L"R8", VT_R8, &r8);
          px.ExchangeProp(L"Date", VT_DATE, &date);
          px.ExchangeProp(L"V", VT_VARIANT, &v);
          px.ExchangeProp(L"S", VT_LPSTR, &s);
          px.ExchangeProp(L"Rect", VT_PX_RECT, &rc);
          px.ExchangeProp(L"Pt", VT_PX_POINT, &pt);
          BYTE* p = nullptr;
          DWORD nb = 0;
          if (px.ExchangeBlock(L"Block", p, nb)) free(p);
          {
            CXTPPropExchangeSection obj(px.GetSection(L"Obj"));
            CObject* pObject = nullptr;
            if (obj->ExchangeObject(pObject, RUNTIME_CLASS(CObject))) delete pObject;
          }
          CXTPPropExchangeSection list(px.GetSection(L"List"));
          CXTPPropExchangeEnumeratorPtr e(list->CreateEnumerator(L"Item"));
          POSITION pos = e->Start(0, FALSE);
          // A count from the file: read a few items, not billions.
          for (int i = 0; pos && i < 50; ++i) {
            CXTPPropExchangeSection item(e->Next(pos));
            LONG x;
            item->ExchangeProp(L"N", VT_I4, &x);
          }
        } catch (...) {
          return std::string("an exception escaped");
        }
        return std::string();
      },
      zel::testing::FromEnvironment(options));
}

}  // namespace
