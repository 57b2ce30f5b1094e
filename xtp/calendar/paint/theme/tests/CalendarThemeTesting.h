// A small theme for the theme tests: two levels of parts below the theme
// object, the leaves holding a value of every kind, each part recording
// its refreshes, detaches and timers into a log the theme keeps.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeCustomizableValues.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFontColorSetValue.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeHeader.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImageList.h"
#include "zel/testing/TempDir.h"
#include "zel/testing/TestImages.h"

namespace theme_testing {

inline std::vector<std::wstring>& Log() {
  static std::vector<std::wstring> s_log;
  return s_log;
}

// Records its walks under its instance name.
class CLoggingPart : public virtual CXTPCalendarThemePart {
 public:
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override {
    Log().push_back(L"refresh " + std::wstring(GetInstanceName()));
    CXTPCalendarThemePart::RefreshMetrics(bRefreshChildren);
  }
  void OnDetachCalendar() override {
    Log().push_back(L"detach " + std::wstring(GetInstanceName()));
    CXTPCalendarThemePart::OnDetachCalendar();
  }
  BOOL OnTimer(UINT uTimerID) override {
    Log().push_back(L"timer " + std::wstring(GetInstanceName()));
    return uTimerID == m_uHandledTimer || CXTPCalendarThemePart::OnTimer(uTimerID);
  }
  UINT m_uHandledTimer = 0;
};

// A value of every kind, exchanged in section "Leaf" and snapshotted.
class CTestLeaf : public CLoggingPart {
 public:
  void Serialize(CArchive& ar) override {
    m_bFlag.Serialize(ar);
    m_nNumber.Serialize(ar);
    m_strText.Serialize(ar);
    m_rcMargins.Serialize(ar);
    m_fntText.Serialize(ar);
    m_fcsetText.Serialize(ar);
    m_clrFill.Serialize(ar);
    CXTPCalendarThemePart::Serialize(ar);
  }
  void DoPropExchange(CXTPPropExchange* pPX) override {
    CXTPPropExchangeSection px(pPX->GetSection(L"Leaf"));
    if (px->IsStoring()) px->EmptySection();
    m_bFlag.DoPropExchange(px, L"Flag");
    m_nNumber.DoPropExchange(px, L"Number");
    m_strText.DoPropExchange(px, L"Text");
    m_rcMargins.DoPropExchange(px, L"Margins");
    CXTPCalendarViewPart::PX_Font(px, L"Font", m_fntText);
    m_fcsetText.DoPropExchange(px, L"TextSet", GetTheme());
    CXTPCalendarViewPart::PX_Color(px, L"Fill", m_clrFill);
    CXTPCalendarThemePart::DoPropExchange(px);
  }

  CXTPCalendarThemeBOOLValue m_bFlag;
  CXTPCalendarThemeIntValue m_nNumber;
  CXTPCalendarThemeStringValue m_strText;
  CXTPCalendarThemeRectValue m_rcMargins;
  CXTPCalendarThemeFontValue m_fntText;
  CXTPCalendarTheme::CThemeFontColorSetValue m_fcsetText;
  CXTPPaintManagerColor m_clrFill;
};

inline CXTPCalendarThemePart* NewLeaf(LPCTSTR pcszName) {
  auto* pLeaf = new CTestLeaf();
  pLeaf->SetInstanceName(pcszName);
  return pLeaf;
}

// Leaves at indexes 0 and 3, a height formula at 5.
class CTestBranch : public CLoggingPart {
 public:
  CXTPCalendarThemePart* CreateChild0() override { return NewLeaf(L"LeafA"); }
  CXTPCalendarThemePart* CreateChild3() override { return NewLeaf(L"LeafB"); }
  CXTPCalendarThemePart* CreateChild5() override {
    auto* pFormula = new CXTPCalendarTheme::CTOFormula_MulDivC();
    pFormula->SetInstanceName(L"HeightFormula");
    return pFormula;
  }
  CTestLeaf* Leaf(int nIndex) const { return dynamic_cast<CTestLeaf*>(GetChildAt(nIndex)); }
};

// A header that has a height formula, as the view headers do.
class CTestHeader : public CXTPCalendarTheme::CTOHeader {
 public:
  CXTPCalendarThemePart* CreateChild0() override {
    auto* pFormula = new CXTPCalendarTheme::CTOFormula_MulDivC();
    pFormula->SetInstanceName(L"HeightFormula");
    return pFormula;
  }
  CXTPCalendarTheme::CTOFormula_MulDivC* GetHeightFormula() override {
    return dynamic_cast<CXTPCalendarTheme::CTOFormula_MulDivC*>(GetChildAt(0));
  }
};

// The branch at index 0, a header at index 2; built and refreshed.
class CTestTheme : public CXTPCalendarTheme {
 public:
  CTestTheme() {
    SetInstanceName(L"Theme");
    RebuildPartTree();
    Refresh();
  }
  CXTPCalendarThemePart* CreateChild0() override {
    auto* pBranch = new CTestBranch();
    pBranch->SetInstanceName(L"Branch");
    return pBranch;
  }
  CXTPCalendarThemePart* CreateChild2() override {
    auto* pHeader = new CTestHeader();
    pHeader->SetInstanceName(L"Header");
    return pHeader;
  }
  CTOHeader* GetHeaderPart() override { return dynamic_cast<CTOHeader*>(GetChildAt(2)); }
  // TRUE: the window draws in the flat Office 2007 style.
  BOOL IsVersionVariant() const override { return m_bFlat; }
  BOOL m_bFlat = FALSE;
  CTestBranch* Branch() const { return dynamic_cast<CTestBranch*>(GetChildAt(0)); }
  CTestLeaf* Leaf(int nIndex) const { return Branch()->Leaf(nIndex); }
};

// A settings file that one exchange writes and a later one reads.
class XmlSettings {
 public:
  std::wstring Path() const { return m_dir / L"theme.xml"; }
  // fnStore(exchange) writes into a new document, which is saved.
  template <class F>
  void Store(F&& fnStore) {
    CXTPPropExchangeXMLNode px(FALSE, nullptr, L"Settings");
    fnStore(&px);
    px.SaveToFile(Path().c_str());
  }
  template <class F>
  bool Load(F&& fnLoad) {
    CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Settings");
    if (!px.LoadFromFile(Path().c_str())) return false;
    fnLoad(&px);
    return true;
  }
  std::string Text() const { return m_dir.Read(L"theme.xml"); }
  // The document's bytes replaced by the given ones (mutated settings).
  template <class B>
  void Write(const B& bytes) {
    HANDLE f = CreateFileW(Path().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD n = 0;
    WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
    CloseHandle(f);
  }

 private:
  zel::testing::TempDir m_dir;
};

// The section at the end of the path below pPX (a new reference).
inline CXTPPropExchange* OpenSection(CXTPPropExchange* pPX, std::initializer_list<LPCWSTR> path) {
  CXTPPropExchange* pSection = pPX;
  pSection->InternalAddRef();
  for (LPCWSTR pszName : path) {
    CXTPPropExchange* pNext = pSection->GetSection(pszName);
    pSection->InternalRelease();
    pSection = pNext;
  }
  return pSection;
}

// Binds the expand arrow: four nSize x nSize states stacked, each opaque
// blue but for a transparent top left pixel.
inline void BindExpandArrow(CXTPCalendarTheme& theme, int nSize = 10) {
  zel::testing::Dib32 dib(nSize, 4 * nSize);
  dib.Fill([nSize](int x, int y) {
    return y % nSize == 0 && x == 0 ? zel::testing::Bgra{0, 0, 0, 0}
                                    : zel::testing::Bgra{255, 0, 0, 255};
  });
  auto* pImage = new CXTPResourceImage(theme.GetResourceImageList());
  pImage->SetBitmap(dib.Release(), TRUE);
  theme.GetResourceImageList()->SetBitmap(
      pImage, static_cast<UINT>(CXTPCalendarTheme::kExpandArrowBitmapID));
  pImage->InternalRelease();
}

}  // namespace theme_testing
