// Galleries for tests: an action with an items collection, a windowless
// bar with the deterministic paint manager holding one gallery, and a
// recorder of the notification codes a test site receives.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPControlGallery.h"
#include "xtp/commandbars/XTPControlGalleryItems.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/commandbars/tests/XTPTestCommandBar.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"

// An action of its own with an items collection attached; it outlives the
// galleries linked to it.
class CGalleryTestItems {
 public:
  static constexpr int kId = 700;

  explicit CGalleryTestItems(CSize szItem = CSize(40, 40)) {
    pAction = new CXTPControlAction(nullptr);
    pAction->m_nId = kId;
    pItems = new CXTPControlGalleryItems;
    pItems->m_szItem = szItem;
    pItems->AttachTo(pAction);
    pItems->InternalRelease();  // the action holds it
  }
  ~CGalleryTestItems() { pAction->InternalRelease(); }
  CGalleryTestItems(const CGalleryTestItems&) = delete;
  CGalleryTestItems& operator=(const CGalleryTestItems&) = delete;

  // Items 1..n captioned "Item k".
  void AddNumbered(int nCount) {
    for (int i = 1; i <= nCount; ++i) {
      CString s;
      s.Format(L"Item %d", i);
      pItems->AddItem(i, s);
    }
  }

  CXTPControlAction* pAction;
  CXTPControlGalleryItems* pItems;  // held by the action
};

// A windowless toolbar with one gallery at rcGallery.
class CWindowlessGalleryBed {
 public:
  explicit CWindowlessGalleryBed(CSize szItem = CSize(40, 40),
                                 CRect rcGallery = CRect(0, 0, 120, 60))
      : items(szItem) {
    pPaint = new CXTPTestPaintManager;
    pPaint->RefreshMetrics();
    bar.m_pPaintManager = pPaint;  // the bar releases it
    bar.m_barType = xtpBarTypeNormal;
    gallery = new CXTPControlGallery;
    bar.GetControls()->AddControl(gallery, CGalleryTestItems::kId);
    gallery->SetAction(items.pAction);
    gallery->SetRect(rcGallery);
  }
  CWindowlessGalleryBed(const CWindowlessGalleryBed&) = delete;
  CWindowlessGalleryBed& operator=(const CWindowlessGalleryBed&) = delete;

  CGalleryTestItems items;  // destroyed after the bar
  CXTPTestCommandBar bar;
  CXTPTestPaintManager* pPaint;  // held by the bar
  CXTPControlGallery* gallery;   // held by the bar
};

// Records the codes of the control notifications (0x2862) and the
// commands (WM_COMMAND, as -id) a site receives, in order.
class CGalleryNotifyRecorder {
 public:
  explicit CGalleryNotifyRecorder(CCommandBarsTestSite* pSite) : m_pSite(pSite) {
    pSite->onMessage = [this](const CCommandBarsTestSite::Message& m) {
      if (m.message == XTPWM_CONTROLNOTIFY && m.lParam)
        codes.push_back(static_cast<int>(reinterpret_cast<NMXTPCONTROL*>(m.lParam)->hdr.code));
      if (m.message == WM_COMMAND) codes.push_back(-static_cast<int>(LOWORD(m.wParam)));
    };
  }
  ~CGalleryNotifyRecorder() { m_pSite->onMessage = nullptr; }
  CGalleryNotifyRecorder(const CGalleryNotifyRecorder&) = delete;
  CGalleryNotifyRecorder& operator=(const CGalleryNotifyRecorder&) = delete;

  // The codes since the last call.
  std::vector<int> Take() {
    std::vector<int> result;
    result.swap(codes);
    return result;
  }

  std::vector<int> codes;

 private:
  CCommandBarsTestSite* m_pSite;
};
