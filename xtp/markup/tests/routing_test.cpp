// The markup context with a host window and synthetic messages: enter and
// leave chains, capture, cursors, buttons, the wheel, routed events and
// delegates, invalidation, the font cache and the GDI+ record.
#include <gtest/gtest.h>

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupFont.h"
#include "xtp/markup/XTPMarkupGdiPlusApi.h"
#include "xtp/markup/XTPMarkupKeyboardNavigation.h"
#include "xtp/markup/XTPMarkupRoutedEvent.h"
#include "xtp/markup/XTPMarkupTransform.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/markup/tests/MarkupTestElements.h"

namespace {

typedef std::vector<std::wstring> Log;

// Global because the window procedure has no access to the fixture. SetUp sets it back to zero for
// each routing test.
int g_nInvalidated = 0;

// Counts the context's notifications and still passes each message on to the default procedure.
LRESULT CALLBACK HostProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_XTP_MARKUPINVALIDATED) ++g_nInvalidated;
  return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

// Packs a point as mouse messages carry it, x in the low word and y in the high word: At(20, 20)
// is 0x00140014.
LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

// root (0,0,200,100): a (0,0,100,100) holding a1 (10,10,50,50); b (100,0,200,100).
class MarkupRouting : public ::testing::Test {
 protected:
  void SetUp() override {
    // The class stays registered after the first test, so later registrations in the same process
    // fail without harm. What counts is whether the window can be created, and that is asserted.
    WNDCLASSW wc = {};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"MarkupRoutingHost";
    ::RegisterClassW(&wc);
    // A popup without a border has a client area equal to its size, so element coordinates and
    // client coordinates agree. The window starts hidden.
    m_hWnd = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 200, 100, nullptr,
                               nullptr, wc.hInstance, nullptr);
    ASSERT_NE(m_hWnd, nullptr);
    m_pContext = new CXTPMarkupContext();
    // Set before any message is sent, because capture and invalidation work through this window.
    m_pContext->m_hContextWnd = m_hWnd;
    m_pRoot = MakeElement(L"root", m_pContext);
    m_pA = m_pRoot->Add(MakeElement(L"a", m_pContext));
    m_pA1 = m_pA->Add(MakeElement(L"a1", m_pContext));
    m_pB = m_pRoot->Add(MakeElement(L"b", m_pContext));
    // The slots are fixed before LayOut, which gives the tests known areas: (20, 20) lies in a1
    // and (150, 20) in b.
    m_pA->m_rcSlot = CRect(0, 0, 100, 100);
    m_pA1->m_rcSlot = CRect(10, 10, 50, 50);
    m_pB->m_rcSlot = CRect(100, 0, 200, 100);
    LayOut(m_pRoot, CRect(0, 0, 200, 100), m_pContext);
    // Whatever building and layout logged or counted is dropped, so each test starts from nothing.
    InputLog().clear();
    g_nInvalidated = 0;
  }
  void TearDown() override {
    ::ReleaseCapture();
    // A test that ends the tree itself sets m_pRoot to null, which prevents a second release here.
    // The children are not released separately, since they belong to the tree.
    if (m_pRoot) m_pRoot->Release();
    m_pContext->Release();
    ::DestroyWindow(m_hWnd);
    InputLog().clear();
  }
  // Returns whether the context handled the message. A caller that does not care about the result
  // value gets a local one in its place.
  BOOL Send(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult = nullptr) {
    LRESULT lResult = 0;
    return m_pContext->OnWndMsg(m_pRoot, message, wParam, lParam, pResult ? pResult : &lResult);
  }
  // Empties the log as it is read, so each expectation sees only what happened since the previous
  // call.
  Log TakeLog() {
    Log log = InputLog();
    InputLog().clear();
    return log;
  }

  HWND m_hWnd = nullptr;
  CXTPMarkupContext* m_pContext = nullptr;
  // Only m_pRoot is released by the fixture. The other three are plain pointers into its tree and
  // are invalid once the root has ended.
  CTestElement *m_pRoot = nullptr, *m_pA = nullptr, *m_pA1 = nullptr, *m_pB = nullptr;
};

TEST_F(MarkupRouting, EnterAndLeaveChainsAreTrimmedAtTheCommonAncestor) {
  EXPECT_FALSE(Send(WM_MOUSEMOVE, 0, At(20, 20)));
  // The chain runs from the innermost element outwards, and each element on it is entered once.
  EXPECT_EQ(TakeLog(), (Log{L"a1:enter", L"a:enter", L"root:enter"}));
  EXPECT_EQ(m_pContext->GetMouseOverElement(), m_pA1);
  EXPECT_EQ(m_pContext->GetActiveRoot(), m_pRoot);
  EXPECT_TRUE(m_pA->IsMouseOver());
  Send(WM_MOUSEMOVE, 0, At(150, 20));
  // Root lies on both the old and the new chain, so it gets neither a leave nor an enter and its
  // mouse-over state stays set.
  EXPECT_EQ(TakeLog(), (Log{L"a1:leave", L"a:leave", L"b:enter"}));
  EXPECT_FALSE(m_pA->IsMouseOver());
  EXPECT_TRUE(m_pRoot->IsMouseOver());
  Send(WM_MOUSELEAVE, 0, 0);
  // With no new element there is no common ancestor, so the rest of the chain up to the root is
  // left.
  EXPECT_EQ(TakeLog(), (Log{L"b:leave", L"root:leave"}));
  EXPECT_EQ(m_pContext->GetMouseOverElement(), nullptr);
  EXPECT_EQ(m_pContext->GetActiveRoot(), nullptr);
}

TEST_F(MarkupRouting, CaptureHoldsButtonsWhileThePointerIsOutside) {
  Send(WM_MOUSEMOVE, 0, At(20, 20));
  m_pContext->CaptureMouse(m_pA);
  EXPECT_EQ(::GetCapture(), m_hWnd);
  TakeLog();
  // The pointer has not moved, but with capture on a the hit can no longer be a1. Only a1 drops
  // out of the chain.
  Send(WM_MOUSEMOVE, 0, At(20, 20));
  EXPECT_EQ(m_pContext->GetMouseOverElement(), m_pA);
  EXPECT_EQ(TakeLog(), (Log{L"a1:leave"}));
  // The point lies over b, yet b is not entered while a holds the capture. The mouse-over element
  // becomes null and the remaining chain is left.
  Send(WM_MOUSEMOVE, 0, At(150, 20));
  EXPECT_EQ(m_pContext->GetMouseOverElement(), nullptr);
  EXPECT_EQ(TakeLog(), (Log{L"a:leave", L"root:leave"}));
  // The button starts at the capture element and climbs to the root, although no element is under
  // the pointer.
  Send(WM_LBUTTONDOWN, 0, At(150, 20));
  EXPECT_EQ(TakeLog(), (Log{L"a:ldown", L"root:ldown"}));
  Send(WM_CAPTURECHANGED, 0, 0);
  // The loss is reported to the capture element alone and does not climb to root.
  EXPECT_EQ(TakeLog(), (Log{L"a:lost"}));
  EXPECT_EQ(m_pContext->GetCaptureElement(), nullptr);
  // Without capture or mouse-over, a button goes nowhere.
  EXPECT_FALSE(Send(WM_LBUTTONDOWN, 0, At(150, 20)));
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(MarkupRouting, SetCursorIsHandledOnlyWhenAnElementChoseACursor) {
  LRESULT lResult = 0;
  // No mouse move has been sent yet, so there is no element to ask for a cursor.
  EXPECT_FALSE(Send(WM_SETCURSOR, 0, 0, &lResult));
  Send(WM_MOUSEMOVE, 0, At(20, 20));
  EXPECT_FALSE(Send(WM_SETCURSOR, 0, 0, &lResult));
  EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));
  // The parent's cursor answers for the child; "None" handles without one.
  m_pA->SetValue(CXTPMarkupInputElement::m_pCursorProperty, new CXTPMarkupInt(32649));
  // 32649 is the resource number of IDC_HAND. No message was sent since the value was set, so
  // setting it changes the cursor at once.
  EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
  EXPECT_TRUE(Send(WM_SETCURSOR, 0, 0, &lResult));
  EXPECT_EQ(lResult, 1);
  // The value on a1 itself comes before the one from its parent, so the hand of a no longer
  // answers.
  m_pA1->SetValue(CXTPMarkupInputElement::m_pCursorProperty, new CXTPMarkupInt(0));
  // Cleared because the call before left 1 in it. Otherwise the check for 0 would not show that
  // the message leaves the result alone.
  lResult = 0;
  EXPECT_FALSE(Send(WM_SETCURSOR, 0, 0, &lResult));
  EXPECT_EQ(lResult, 0);
}

TEST_F(MarkupRouting, HandledMouseEnterKeepsIsMouseOverUnchanged) {
  // A delegate created with TRUE marks the event as handled. That stops a1 before its own enter
  // code runs, and a and root are never reached.
  m_pA1->AddHandler(CXTPMarkupInputElement::m_pMouseEnterEvent, new CTestDelegate(L"stop", TRUE));
  Send(WM_MOUSEMOVE, 0, At(20, 20));
  EXPECT_EQ(TakeLog(), (Log{L"stop@a1"}));
  EXPECT_FALSE(m_pA1->IsMouseOver());
  EXPECT_FALSE(m_pA->IsMouseOver());
  EXPECT_FALSE(m_pRoot->IsMouseOver());
}

TEST_F(MarkupRouting, HandlersRunInOrderAddedAndHandledDirectEventsStopTheChain) {
  CTestDelegate* pTwice = new CTestDelegate(L"twice", FALSE);
  // The delegate is added twice, so it needs one reference for each of the two AddHandler calls.
  pTwice->AddRef();
  m_pA1->AddHandler(CXTPMarkupInputElement::m_pMouseLeftButtonDownEvent, pTwice);
  m_pA1->AddHandler(CXTPMarkupInputElement::m_pMouseLeftButtonDownEvent, new CTestDelegate(L"then", FALSE));
  m_pA1->AddHandler(CXTPMarkupInputElement::m_pMouseLeftButtonDownEvent, pTwice);
  m_pA->AddHandler(CXTPMarkupInputElement::m_pMouseLeftButtonDownEvent, new CTestDelegate(L"outer", FALSE));
  Send(WM_MOUSEMOVE, 0, At(20, 20));
  TakeLog();
  // A double click is routed as a left button down. On each element the added handlers run first,
  // then the element's own method, and then the parent has its turn.
  EXPECT_FALSE(Send(WM_LBUTTONDBLCLK, 0, At(20, 20)));
  EXPECT_EQ(TakeLog(), (Log{L"twice@a1", L"then@a1", L"twice@a1", L"a1:ldown", L"outer@a", L"a:ldown",
                            L"root:ldown"}));
  // Added last, so the three earlier handlers still run. It then keeps a1's own method and all of
  // the parents from being called.
  m_pA1->AddHandler(CXTPMarkupInputElement::m_pMouseLeftButtonDownEvent, new CTestDelegate(L"stop", TRUE));
  EXPECT_TRUE(Send(WM_LBUTTONDOWN, 0, At(20, 20)));
  EXPECT_EQ(TakeLog(), (Log{L"twice@a1", L"then@a1", L"twice@a1", L"stop@a1"}));
  // Direct: raised on a1, a's handlers are not called.
  CXTPMarkupMouseButtonEventArgs* pArgs =
      new CXTPMarkupMouseButtonEventArgs(CXTPMarkupInputElement::m_pMouseLeftButtonDownEvent, m_pA1);
  // The arguments name a1 as the source, but RaiseEvent is called on a, and only a's handlers run.
  // The element's own button method is not part of RaiseEvent, so "a:ldown" is missing from the
  // log.
  m_pA->RaiseEvent(pArgs);
  EXPECT_EQ(TakeLog(), (Log{L"outer@a"}));
  pArgs->Release();
}

class CTestBubbler : public CXTPMarkupObject {
 public:
  // The static local registers the event on the first call only, so every later call gets the same
  // event object.
  static CXTPMarkupRoutedEvent* Event() {
    static CXTPMarkupRoutedEvent* pEvent = CXTPMarkupRoutedEvent::RegisterRoutedEvent(
        L"TestClick", CXTPMarkupRoutedEvent::routingBubble, MARKUP_TYPE(CTestElement));
    return pEvent;
  }
};

TEST_F(MarkupRouting, BubblingEventsClimbPastCollectionsUntilHandled) {
  CXTPMarkupRoutedEvent* pEvent = CTestBubbler::Event();
  EXPECT_EQ(pEvent->GetRoutingStrategy(), CXTPMarkupRoutedEvent::routingBubble);
  EXPECT_EQ(pEvent->GetStoreIndex(), -1);
  m_pA1->AddHandler(pEvent, new CTestDelegate(L"inner", FALSE));
  // This handler marks the event as handled, yet "top2" on the same element still runs after it.
  // Element a has no handler and is passed without a trace in the log.
  m_pRoot->AddHandler(pEvent, new CTestDelegate(L"top", TRUE));
  m_pRoot->AddHandler(pEvent, new CTestDelegate(L"top2", FALSE));
  CXTPMarkupRoutedEventArgs* pArgs = new CXTPMarkupRoutedEventArgs(pEvent, m_pA1);
  m_pA1->RaiseEvent(pArgs);
  EXPECT_EQ(TakeLog(), (Log{L"inner@a1", L"top@root", L"top2@root"}));
  EXPECT_TRUE(pArgs->IsHandled());
  pArgs->Release();
  // Arguments without an event do nothing.
  CXTPMarkupRoutedEventArgs* pNone = new CXTPMarkupRoutedEventArgs(nullptr, m_pA1);
  m_pA1->RaiseEvent(pNone);
  EXPECT_TRUE(TakeLog().empty());
  pNone->Release();
}

TEST_F(MarkupRouting, WheelGoesUpTheChainWithoutRoutedEvents) {
  LRESULT lResult = 0;
  // The wheel follows the mouse-over chain and not the point in the message, so nothing is called
  // before the first mouse move.
  EXPECT_FALSE(Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0, &lResult));
  Send(WM_MOUSEMOVE, 0, At(20, 20));
  TakeLog();
  EXPECT_FALSE(Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0, &lResult));
  EXPECT_EQ(TakeLog(), (Log{L"a1:wheel", L"a:wheel", L"root:wheel"}));
  m_pA->m_bHandleWheel = TRUE;
  // The wheel delta sits in the high word. The cast keeps the bits of the negative number, so -120
  // travels as 0xFF88.
  EXPECT_TRUE(Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0, &lResult));
  EXPECT_EQ(lResult, 1);
  // The chain stops at a, which handled the wheel, and root is not asked.
  EXPECT_EQ(TakeLog(), (Log{L"a1:wheel", L"a:wheel"}));
}

TEST_F(MarkupRouting, AnEndingElementLeavesNothingDangling) {
  Send(WM_MOUSEMOVE, 0, At(20, 20));
  m_pContext->CaptureMouse(m_pA1);
  // The extra reference allows the count to be checked below without ending the context that
  // TearDown still needs.
  m_pContext->AddRef();
  // Ends the whole tree while a1 is both under the mouse and holding the capture. The context must
  // forget its pointers to it and give up the window capture as well.
  m_pRoot->Release();
  m_pRoot = nullptr;
  EXPECT_EQ(m_pContext->GetMouseOverElement(), nullptr);
  EXPECT_EQ(m_pContext->GetCaptureElement(), nullptr);
  EXPECT_EQ(m_pContext->GetActiveRoot(), nullptr);
  EXPECT_EQ(::GetCapture(), nullptr);
  // Each element held one reference to the context: only ours and the
  // fixture's are left.
  EXPECT_EQ(m_pContext->Release(), 1u);
  // A null root only ends the mouse-over state.
  EXPECT_FALSE(m_pContext->OnWndMsg(nullptr, WM_MOUSEMOVE, 0, At(20, 20), nullptr));
}

TEST_F(MarkupRouting, InvalidationRepaintsTheElementAndTellsTheHost) {
  // A hidden window keeps no update region.
  ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
  ::ValidateRect(m_hWnd, nullptr);
  m_pA1->InvalidateVisual();
  // No messages are pumped in this test, so the count can only be right if the notification is
  // sent and not posted.
  EXPECT_EQ(g_nInvalidated, 1);
  RECT rc = {};
  ASSERT_TRUE(::GetUpdateRect(m_hWnd, &rc, FALSE));
  // Only the slot of a1 is repainted, not the area of its parent.
  EXPECT_EQ(CRect(rc), CRect(10, 10, 50, 50));
  ::ValidateRect(m_hWnd, nullptr);
  // A new arrangement can move other elements, so the whole client area is repainted this time.
  // The region was validated just before, so this rectangle owes nothing to the first call.
  m_pContext->OnInvalidateArrange(m_pA1);
  EXPECT_EQ(g_nInvalidated, 2);
  ASSERT_TRUE(::GetUpdateRect(m_hWnd, &rc, FALSE));
  EXPECT_EQ(CRect(rc), CRect(0, 0, 200, 100));
}

TEST(MarkupContext, NullHostAnswersFalseAndRepaintsNothing) {
  // m_hContextWnd is not set here, so every message must be refused and invalidation must manage
  // without a window.
  CXTPMarkupContext* pContext = new CXTPMarkupContext();
  CTestElement* pRoot = MakeElement(L"root", pContext);
  LayOut(pRoot, CRect(0, 0, 50, 50), pContext);
  LRESULT lResult = 0;
  for (UINT message : {WM_MOUSEMOVE, WM_SETCURSOR, WM_LBUTTONDOWN, WM_MOUSEWHEEL})
    EXPECT_FALSE(pContext->OnWndMsg(pRoot, message, 0, At(5, 5), &lResult)) << message;
  EXPECT_EQ(pContext->GetMouseOverElement(), nullptr);
  pRoot->InvalidateVisual();
  pRoot->Release();
  pContext->Release();
}

TEST(MarkupContext, FontsDifferingOnlyInWidthOrPrecisionAreShared) {
  CXTPMarkupContext* pContext = new CXTPMarkupContext();
  LOGFONTW lf = pContext->m_logFont;
  EXPECT_NE(lf.lfFaceName[0], 0);
  CXTPMarkupFont* pFirst = pContext->GetFont(&lf);
  // Width and the two precisions are left out of the comparison in the font cache, so the same
  // object comes back with one more reference.
  lf.lfWidth = 17;
  lf.lfOutPrecision = OUT_TT_PRECIS;
  lf.lfClipPrecision = CLIP_STROKE_PRECIS;
  CXTPMarkupFont* pSame = pContext->GetFont(&lf);
  EXPECT_EQ(pSame, pFirst);
  // Escapement is compared. It counts tenths of a degree, so 2700 is 270 degrees.
  lf.lfEscapement = 2700;
  CXTPMarkupFont* pOther = pContext->GetFont(&lf);
  EXPECT_NE(pOther, pFirst);
  EXPECT_NE(pFirst->GetHandle(), nullptr);
  // pFirst and pSame are one object holding two references, so both releases are needed before it
  // ends.
  pFirst->Release();
  pSame->Release();
  // The released font left the cache: the next request makes a new one.
  lf.lfEscapement = 0;
  CXTPMarkupFont* pAgain = pContext->GetFont(&lf);
  // A font still in the cache would come back with a higher count, so 1 shows that this one is
  // new.
  EXPECT_EQ(pAgain->GetRefCount(), 1u);
  pAgain->Release();
  // A font outliving its context forgets it.
  pContext->Release();
  // The context is already gone at this point, so the font must end without reaching back into its
  // cache.
  pOther->Release();
}

TEST(MarkupContext, GdiPlusIsLoadedByTheFirstContextAndFreedWithTheLast) {
  CXTPGdiPlusApi* pApi = XTPGdiPlusApi();
  // The record is shared by the whole process. A context leaked by an earlier test would make this
  // fail before anything else is checked.
  ASSERT_EQ(pApi->m_nContextCount, 0);
  CXTPMarkupContext* pFirst = new CXTPMarkupContext();
  HMODULE hModule = pApi->m_hModule;
  ASSERT_NE(hModule, nullptr);
  EXPECT_NE(pApi->m_nToken, 0u);
  CXTPMarkupContext* pSecond = new CXTPMarkupContext();
  // The second context only raises the count and uses the module that is already loaded.
  EXPECT_EQ(pApi->m_hModule, hModule);
  EXPECT_EQ(pApi->m_nContextCount, 2);
  pFirst->Release();
  // One context is left, so the release of the first must not unload the module.
  EXPECT_EQ(pApi->m_hModule, hModule);
  pSecond->Release();
  EXPECT_EQ(pApi->m_hModule, nullptr);
  EXPECT_EQ(pApi->m_nToken, 0u);
  EXPECT_EQ(pApi->m_nContextCount, 0);
}

TEST(MarkupContext, EventAttributesNeedAContextAndARegisteredDelegate) {
  CXTPMarkupBuilder builder;
  // The first case has no context to look in. The second has one, but no delegate was registered
  // there under the name.
  struct Case {
    BOOL bContext;
    LPCWSTR message;
  } const cases[] = {{FALSE, L"Markup Context is NULL"}, {TRUE, L"'OnClick' delegate not found"}};
  for (const Case& c : cases) {
    CXTPMarkupContext* pContext = new CXTPMarkupContext();
    CTestElement* p = MakeElement(L"e", c.bContext ? pContext : nullptr);
    CXTPMarkupString* pName = CXTPMarkupString::CreateValue(L"OnClick");
    try {
      p->SetPropertyFromMarkup(&builder, CXTPMarkupInputElement::m_pMouseEnterEvent, pName);
      // Reached only if nothing was thrown. The catch below keeps the loop going, so the three
      // releases run in either case.
      ADD_FAILURE() << "no error";
    } catch (CXTPMarkupBuilderException* e) {
      EXPECT_STREQ(e->GetMessage(), c.message);
      // The exception is caught by pointer, so it has to be deleted by hand after its message was
      // read.
      e->Delete();
    }
    pName->Release();
    p->Release();
    pContext->Release();
  }
}

TEST(MarkupContext, KeyboardNavigationDefaultsAndTransformAngles) {
  CTestElement* p = MakeElement(L"e");
  CXTPMarkupInt* pIndex =
      MarkupDynamicCast<CXTPMarkupInt>(p->GetValue(CXTPMarkupKeyboardNavigation::m_pTabIndexProperty));
  ASSERT_NE(pIndex, nullptr);
  // Nothing was set on the element, so this is the default of the property: the greatest int,
  // which no explicit index can exceed.
  EXPECT_EQ(static_cast<int>(*pIndex), 0x7FFFFFFF);
  CXTPMarkupBool* pStop =
      MarkupDynamicCast<CXTPMarkupBool>(p->GetValue(CXTPMarkupKeyboardNavigation::m_pIsTabStopProperty));
  ASSERT_NE(pStop, nullptr);
  EXPECT_TRUE(*pStop);
  p->Release();

  CXTPMarkupRenderTransform* pTransform = new CXTPMarkupRenderTransform();
  EXPECT_EQ(pTransform->GetRotateTransform(), nullptr);
  CXTPMarkupRotateTransform* pRotate = new CXTPMarkupRotateTransform();
  // The angle is still unset here. This value and the one below both fit 3600 minus ten times the
  // angle: 0 gives 3600, and 90 gives 3600 - 900 = 2700.
  EXPECT_EQ(pRotate->GetEscapement(), 3600);
  pRotate->SetValue(CXTPMarkupRotateTransform::m_pAngleProperty, new CXTPMarkupInt(90));
  pTransform->AddContent(nullptr, pRotate);
  ASSERT_EQ(pTransform->GetRotateTransform(), pRotate);
  EXPECT_EQ(pTransform->GetRotateTransform()->GetEscapement(), 2700);
  // The rotation was handed over by AddContent, so releasing the outer transform is enough.
  pTransform->Release();
}

}  // namespace
