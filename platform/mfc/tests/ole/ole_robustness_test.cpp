// Persisted property sets over mutated input: a stream set loads or fails
// with the defaults, and what loads saves to a set that loads the same; a
// property bag's texts convert or give the defaults.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "PropExchangeTesting.h"
#include "mfc/ole/PropExchange.h"
#include "zel/testing/Fuzz.h"

using zel::testing::Bytes;

namespace {

struct Props {
  BOOL b = FALSE;
  short s = 0;
  long l = 0;
  ULONG ul = 0;
  double d = 0;
  CString str;
  OLE_COLOR clr = 0;
  bool operator==(const Props& o) const {
    return !b == !o.b && s == o.s && l == o.l && ul == o.ul &&
           std::memcmp(&d, &o.d, sizeof(d)) == 0 && str == o.str && clr == o.clr;
  }
};

const Props kDefaults = {TRUE, 7, -3, 9, 0.5, L"default", 0x00FF00};

void Exchange(CPropExchange* pPX, Props& p) {
  PX_Bool(pPX, L"Bool", p.b, kDefaults.b);
  PX_Short(pPX, L"Short", p.s, kDefaults.s);
  PX_Long(pPX, L"Long", p.l, kDefaults.l);
  PX_ULong(pPX, L"ULong", p.ul, kDefaults.ul);
  PX_Double(pPX, L"Double", p.d, kDefaults.d);
  PX_String(pPX, L"String", p.str, kDefaults.str);
  PX_Color(pPX, L"Color", p.clr, kDefaults.clr);
}

Bytes Saved(Props p) {
  zel::testing::ChunkStream stm;
  {
    CStreamPropExchange px(&stm, FALSE);
    Exchange(&px, p);
    px.Commit();
  }
  return stm.m_bytes;
}

// The set the bytes hold; false when the load failed.
bool Loaded(const Bytes& bytes, Props& p, ULONG chunk = 0xFFFFFFFF) {
  zel::testing::ChunkStream stm(bytes, chunk);
  CStreamPropExchange px(&stm, TRUE);
  if (FAILED(px.GetResult())) return false;
  Exchange(&px, p);
  return SUCCEEDED(px.GetResult());
}

}  // namespace

TEST(OleRobustness, PropertyStreams) {
  const Bytes sample = Saved({FALSE, -5, 123456, 0xFFFFFFFF, -1.25, L"some text", 0x80000005});
  const Bytes other = Saved({TRUE, 0, 0, 0, 0, L"", 0});
  zel::testing::FuzzBytes({sample, other}, [](const Bytes& bytes) {
    Props p;
    // Small reads too: a stream may hand out fewer bytes than asked for.
    if (!Loaded(bytes, p, bytes.size() % 2 ? 3 : 0xFFFFFFFF)) return std::string();
    Props again;
    if (!Loaded(Saved(p), again)) return std::string("the set saved again does not load");
    if (!(again == p)) return std::string("the set saved again loads differently");
    return std::string();
  });
}

TEST(OleRobustness, PropertyBagTexts) {
  zel::testing::FuzzOptions options;
  options.grammar.delimiters = L"|.,-+eE ";
  // The text's parts, at '|', are the values of the properties in order.
  zel::testing::FuzzText(
      {L"1|-5|123456|4294967295|-1.25|some text|2147483653", L"True|x|1e3|0x10|.|  |-0"},
      [](const std::wstring& text) {
        zel::testing::RecordingPropertyBag bag;
        const wchar_t* const names[] = {L"Bool",   L"Short",  L"Long", L"ULong",
                                        L"Double", L"String", L"Color"};
        size_t at = 0;
        for (const wchar_t* name : names) {
          const size_t end = std::min(text.find(L'|', at), text.size());
          if (at <= text.size())
            bag.m_values[name] = COleVariant(text.substr(at, end - at).c_str());
          at = end + 1;
        }
        zel::testing::RecordingErrorLog log;
        CPropbagPropExchange px(&bag, &log, TRUE);
        Props p;
        Exchange(&px, p);
        return std::string();
      },
      options);
}
