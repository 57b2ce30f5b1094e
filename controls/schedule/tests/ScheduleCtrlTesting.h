// The Schedule control made in the test process with its window on a form
// of the test, an application object whose profile is an INI file of the
// test's own, the control's events recorded, and a small model (entities
// with their tree items and appointments) put straight into the control.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/schedule/ZELScheduleCtrl.h"
#include "controls/schedule/control/ZELScheduleTreeItems.h"
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/ZELScheduleGroup.h"
#include "controls/schedule/views/ZELSchedule.h"
#include "mfc/win/App.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingSink.h"

struct CZELScheduleCtrlTestAccess {
  explicit CZELScheduleCtrlTestAccess(CZELScheduleCtrl* p) : c(*p) {}
  CZELScheduleCtrl& c;
  CZELSchedulePanes& panes() { return c.m_panes; }
  CZELSchedule* view() { return c.m_pView; }
  CZELBorder<CZELScheduleTree>& tree() { return c.m_wndTree; }
  CZELBorder<CZELScheduleDatePickerControlEx>& picker() { return c.m_wndDatePicker; }
  CImageList& stateImages() { return c.m_stateImages; }
  CZELScheduleListener& listener() { return *c.m_listener; }
  static DWORD& serverValidWaitMs() { return CZELScheduleCtrl::s_dwServerValidWaitMs; }
  BYTE& loading() { return c.m_bLoading; }
  BYTE& contextMenuOpen() { return c.m_bMenuTracking; }
  int dragMode() const { return c.m_nDragMode; }
  UINT itemHashSize() const { return c.m_mapItems.GetHashTableSize(); }
  UINT apptHashSize() const { return c.m_mapAppts.GetHashTableSize(); }
  CZELScheduleAppt* FindAppt(LPCWSTR id) const { return c.FindAppt(id); }
  CZELScheduleEntity* FindEntity(LPCWSTR id) const { return c.FindEntity(id); }
  CArray<CZELScheduleAppt*, CZELScheduleAppt*>& appts() { return c.m_arrAppts; }
  CArray<CZELScheduleItem*, CZELScheduleItem*>& items() { return c.m_arrItems; }
  CMap<CString, LPCWSTR, CZELScheduleAppt*, CZELScheduleAppt*>& apptMap() { return c.m_mapAppts; }

  CZELScheduleGroup* Root() {
    if (!c.m_pRootGroup) c.m_pRootGroup = new CZELScheduleGroup;
    return c.m_pRootGroup;
  }
  // A group or an entity under the parent's tree item, listed as the
  // control lists them; entities show a check box.
  template <class T>
  T* AddItem(LPCWSTR id, CZELScheduleGroup* pParent = nullptr) {
    auto* p = new T;
    p->SetID(id);
    p->m_strText = id;
    if (!pParent) pParent = Root();
    pParent->InsertChildBefore(nullptr, p);
    p->m_pParent = pParent;
    HTREEITEM hParent = pParent == c.m_pRootGroup ? TVI_ROOT : pParent->m_hTreeItem;
    p->m_hTreeItem = c.m_wndTree.InsertItem(id, hParent);
    c.m_wndTree.SetItemData(p->m_hTreeItem, reinterpret_cast<DWORD_PTR>(p));
    if (!p->IsGroup()) c.m_wndTree.SetItemCheck(p->m_hTreeItem, 1);
    p->m_nIndex = static_cast<int>(c.m_arrItems.Add(p));
    c.m_mapItems.SetAt(p->m_strId, p);
    return p;
  }
  CZELScheduleEntity* AddEntity(LPCWSTR id, CZELScheduleGroup* pParent = nullptr) {
    CZELScheduleEntity* p = AddItem<CZELScheduleEntity>(id, pParent);
    c.m_pView->SetEntitiesFromGroup(c.m_pRootGroup);
    return p;
  }
  CZELScheduleAppt* AddAppt(CZELScheduleEntity* pEntity, LPCWSTR id, const CZELDataDateTime& start,
                            const CZELDataDateTime& end) {
    auto* p = new CZELScheduleAppt;
    p->SetID(id);
    p->m_strText = id;
    p->m_dtStart = start;
    p->m_dtEnd = end;
    p->m_hTreeItem = nullptr;
    if (pEntity) pEntity->AddAppt(p);
    c.m_arrAppts.Add(p);
    c.m_mapAppts.SetAt(p->m_strId, p);
    return p;
  }
};

namespace zel::schedule_testing {

using Access = CZELScheduleCtrlTestAccess;

// hh:00 on the day of the view's date plus nDays.
inline CZELDataDateTime OnDay(const CZELDataDate& date, int nDays, int hour, int minute = 0) {
  CZELDataDateTime t;
  t.SetInternal(date.GetInternal());
  t += CZELDataDateTimeSpan::FromMinutes(nDays * 1440.0 + hour * 60 + minute);
  return t;
}

inline std::wstring ArgText(const zel::testing::OwnedVariant& v) {
  VARIANT text;
  ::VariantInit(&text);
  if (FAILED(::VariantChangeType(&text, const_cast<VARIANT*>(&v.get()), 0, VT_BSTR))) return L"?";
  std::wstring s = V_BSTR(&text) ? V_BSTR(&text) : L"";
  ::VariantClear(&text);
  return s;
}

// One fired event: its id and its arguments as texts, joined by "|".
struct Fired {
  DISPID id;
  std::wstring args;
  bool operator==(const Fired& o) const { return id == o.id && args == o.args; }
};
inline void PrintTo(const Fired& f, std::ostream* os) {
  *os << "{" << f.id << ", " << ::testing::PrintToString(f.args) << "}";
}

class ScheduleCtrlTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 760;
  static constexpr int kHeight = 420;

  static void SetUpTestSuite() {
    ::OleInitialize(nullptr);
    if (!s_app) s_app = new CWinApp(L"control_schedule_tests");
  }

  void SetUp() override {
    wchar_t folder[MAX_PATH];
    wchar_t file[MAX_PATH];
    ::GetTempPathW(MAX_PATH, folder);
    ::GetTempFileNameW(folder, L"sch", 0, file);
    ::DeleteFileW(file);
    m_ini = std::wstring(file) + L".ini";
    free(const_cast<LPTSTR>(s_app->m_pszProfileName));
    s_app->m_pszProfileName = _wcsdup(m_ini.c_str());
    ASSERT_TRUE(m_form.CreateEx(0, AfxRegisterWndClass(0), L"form", WS_POPUP | WS_VISIBLE, 0, 0,
                                kWidth + 40, kHeight + 40, nullptr, nullptr));
  }

  void TearDown() override {
    ::ClipCursor(nullptr);
    if (::GetCapture()) ::ReleaseCapture();
    while (!m_controls.empty()) Destroy(m_controls.back());
    m_form.DestroyWindow();
    ::DeleteFileW(m_ini.c_str());
    CZELSchedule::s_pfnGetMessagePos = &::GetMessagePos;
    SetKeys({});
  }

  // A control with its window at rc on the form, its events recorded.
  CZELScheduleCtrl* Make(const CRect& rc = CRect(0, 0, kWidth, kHeight)) {
    auto* p = new CZELScheduleCtrl;
    if (!p->CreateControlWindow(m_form.GetSafeHwnd(), rc)) {
      ADD_FAILURE() << "no window";
      p->ExternalRelease();
      return nullptr;
    }
    m_controls.push_back(p);
    m_sinks.push_back(zel::testing::AdviseRecordingSink(p, DIID__DZELScheduleEvents));
    return p;
  }

  // Destroys the control's window (the profile is written) and releases it.
  void Destroy(CZELScheduleCtrl* p) {
    for (size_t i = 0; i < m_controls.size(); ++i) {
      if (m_controls[i] != p) continue;
      m_controls.erase(m_controls.begin() + static_cast<long>(i));
      zel::testing::RecordingSink* pSink = m_sinks[i];
      m_sinks.erase(m_sinks.begin() + static_cast<long>(i));
      if (p->GetSafeHwnd()) p->DestroyWindow();
      p->ExternalRelease();
      pSink->Release();
      return;
    }
  }

  int ProfileInt(LPCWSTR section, LPCWSTR key, int nDefault = -12345) const {
    return static_cast<int>(::GetPrivateProfileIntW(section, key, nDefault, m_ini.c_str()));
  }
  void WriteProfile(LPCWSTR section, LPCWSTR key, LPCWSTR value) {
    ::WritePrivateProfileStringW(section, key, value, m_ini.c_str());
  }

  // The events of control i without the common ones.
  std::vector<Fired> Events(size_t i = 0) const {
    std::vector<Fired> out;
    for (const auto& call : m_sinks[i]->calls) {
      if (call.dispid >= 10000) continue;
      std::wstring args;
      for (size_t k = 0; k < call.args.size(); ++k)
        args += (k ? L"|" : L"") + ArgText(call.args[k]);
      out.push_back({call.dispid, args});
    }
    return out;
  }
  void ClearEvents(size_t i = 0) { m_sinks[i]->calls.clear(); }
  zel::testing::RecordingSink& Sink(size_t i = 0) { return *m_sinks[i]; }

  // The window's rectangle in the control's client coordinates.
  static CRect ChildRect(CZELScheduleCtrl* p, CWnd& child) {
    CRect rc;
    child.GetWindowRect(&rc);
    ::MapWindowPoints(nullptr, p->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }

  // Sends a record from the pane with the id to the control.
  static LRESULT Notify(CZELScheduleCtrl* p, NMHDR& hdr, UINT nId, int nCode) {
    hdr.hwndFrom = ::GetDlgItem(p->GetSafeHwnd(), static_cast<int>(nId));
    hdr.idFrom = nId;
    hdr.code = static_cast<UINT>(nCode);
    return ::SendMessageW(p->GetSafeHwnd(), WM_NOTIFY, nId, reinterpret_cast<LPARAM>(&hdr));
  }

  // The thread's key state: the keys given are down, every other is up.
  static void SetKeys(std::initializer_list<int> keys) {
    BYTE state[256] = {};
    for (int k : keys) state[k] = 0x80;
    ::SetKeyboardState(state);
  }

  static inline CWinApp* s_app = nullptr;
  static inline DWORD s_messagePos = 0;
  static DWORD WINAPI MessagePos() { return s_messagePos; }

  std::wstring m_ini;
  CWnd m_form;
  std::vector<CZELScheduleCtrl*> m_controls;
  std::vector<zel::testing::RecordingSink*> m_sinks;
};

// One control made for each test, with the access to its insides and the
// date its view showed when made.
class ScheduleOneCtrlTest : public ScheduleCtrlTest {
 protected:
  void SetUp() override {
    ScheduleCtrlTest::SetUp();
    if (HasFatalFailure()) return;
    m_p = Make();
    ASSERT_NE(m_p, nullptr);
    m_a = std::make_unique<Access>(m_p);
    m_day = m_a->view()->GetDate();
  }
  void TearDown() override {
    m_a.reset();
    ScheduleCtrlTest::TearDown();
  }

  CZELScheduleCtrl* m_p = nullptr;
  std::unique_ptr<Access> m_a;
  CZELDataDate m_day;
};

}  // namespace zel::schedule_testing
