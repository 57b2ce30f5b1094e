// The handler tree: which messages stop at the first child that takes
// them, which reach every node, the count read once per pass, and the
// clean-up before the last release deletes a node.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "xtp/calendar/views/XTPCalendarWMHandler.h"

namespace {

// A node that records every call under its name and answers the BOOL
// messages with m_bTakes.
class Node : public CXTPCalendarWMHandler {
 public:
  Node(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
  ~Node() override {
    m_log.push_back(m_name + " deleted");
    for (Node* p : m_children)
      if (p) p->InternalRelease();
  }
  int GetChildHandlersCount() override { return static_cast<int>(m_children.size()); }
  CXTPCalendarWMHandler* GetChildHandlerAt(int i) override { return m_children[i]; }

  BOOL OnLButtonDown(UINT f, CPoint pt) override { return Took("down", CXTPCalendarWMHandler::OnLButtonDown(f, pt)); }
  BOOL OnLButtonUp(UINT f, CPoint pt) override { return Took("up", CXTPCalendarWMHandler::OnLButtonUp(f, pt)); }
  BOOL OnLButtonDblClk(UINT f, CPoint pt) override { return Took("dbl", CXTPCalendarWMHandler::OnLButtonDblClk(f, pt)); }
  BOOL OnSysKeyDown(UINT c, UINT r, UINT f) override { return Took("syskey", CXTPCalendarWMHandler::OnSysKeyDown(c, r, f)); }
  BOOL OnTimer(UINT_PTR id) override {
    if (m_onTimer) m_onTimer();
    return Took("timer", CXTPCalendarWMHandler::OnTimer(id));
  }
  BOOL OnWndMsg(UINT m, WPARAM w, LPARAM l, LRESULT* r) override { return Took("msg", CXTPCalendarWMHandler::OnWndMsg(m, w, l, r)); }
  void OnMouseMove(UINT f, CPoint pt) override { Saw("move"); CXTPCalendarWMHandler::OnMouseMove(f, pt); }
  void OnChar(UINT c, UINT r, UINT f) override { Saw("char"); CXTPCalendarWMHandler::OnChar(c, r, f); }
  void OnKeyDown(UINT c, UINT r, UINT f) override { Saw("key"); CXTPCalendarWMHandler::OnKeyDown(c, r, f); }
  void OnKeyUp(UINT c, UINT r, UINT f) override { Saw("keyup"); CXTPCalendarWMHandler::OnKeyUp(c, r, f); }
  void OnPostAdjustLayout() override { Saw("post"); CXTPCalendarWMHandler::OnPostAdjustLayout(); }
  void OnBeforeDestroy() override { Saw("before"); CXTPCalendarWMHandler::OnBeforeDestroy(); }

  Node* Add(const std::string& name) {
    m_children.push_back(new Node(name, m_log));
    return m_children.back();
  }

  std::string m_name;
  std::vector<std::string>& m_log;
  std::vector<Node*> m_children;
  BOOL m_bTakes = FALSE;
  std::function<void()> m_onTimer;

 private:
  void Saw(const char* what) { m_log.push_back(m_name + " " + what); }
  BOOL Took(const char* what, BOOL bChildTook) {
    Saw(what);
    return bChildTook || m_bTakes;
  }
};

std::string Join(const std::vector<std::string>& log) {
  std::string s;
  for (const auto& e : log) s += (s.empty() ? "" : ", ") + e;
  return s;
}

// view -> day1 (groups g1, g2) and day2 (group g3).
struct Tree {
  Tree() : view(new Node("view", log)) {
    Node* day1 = view->Add("day1");
    g1 = day1->Add("g1");
    g2 = day1->Add("g2");
    Node* day2 = view->Add("day2");
    g3 = day2->Add("g3");
  }
  ~Tree() {
    if (view) view->InternalRelease();
  }
  std::vector<std::string> log;
  Node* view;
  Node* g1;
  Node* g2;
  Node* g3;
};

TEST(CalendarHandlerTree, FirstTakerEndsTheButtonsKeysTimersAndMessages) {
  struct Case {
    const char* name;
    std::function<BOOL(Node*)> send;
    const char* word;
  };
  const Case cases[] = {
      {"down", [](Node* n) { return n->OnLButtonDown(0, CPoint(1, 1)); }, "down"},
      {"up", [](Node* n) { return n->OnLButtonUp(0, CPoint(1, 1)); }, "up"},
      {"double click", [](Node* n) { return n->OnLButtonDblClk(0, CPoint(1, 1)); }, "dbl"},
      {"system key", [](Node* n) { return n->OnSysKeyDown(VK_BACK, 1, 0); }, "syskey"},
      {"timer", [](Node* n) { return n->OnTimer(7); }, "timer"},
      {"message", [](Node* n) { return n->OnWndMsg(WM_USER, 0, 0, nullptr); }, "msg"},
  };
  for (const Case& c : cases) {
    Tree t;
    t.g2->m_bTakes = TRUE;
    EXPECT_TRUE(c.send(t.view)) << c.name;
    const std::string w = c.word;
    // g2 takes it: the second day and its group never see it.
    EXPECT_EQ(Join(t.log), "g1 " + w + ", g2 " + w + ", day1 " + w + ", view " + w) << c.name;

    t.log.clear();
    t.g2->m_bTakes = FALSE;
    EXPECT_FALSE(c.send(t.view)) << c.name;
    EXPECT_EQ(Join(t.log), "g1 " + w + ", g2 " + w + ", day1 " + w + ", g3 " + w + ", day2 " + w +
                               ", view " + w)
        << c.name;
  }
}

TEST(CalendarHandlerTree, MovesKeysAndLayoutReachEveryNode) {
  struct Case {
    const char* word;
    std::function<void(Node*)> send;
  };
  const Case cases[] = {
      {"move", [](Node* n) { n->OnMouseMove(0, CPoint(2, 2)); }},
      {"char", [](Node* n) { n->OnChar('a', 1, 0); }},
      {"key", [](Node* n) { n->OnKeyDown(VK_TAB, 1, 0); }},
      {"keyup", [](Node* n) { n->OnKeyUp(VK_TAB, 1, 0); }},
      {"post", [](Node* n) { n->OnPostAdjustLayout(); }},
  };
  for (const Case& c : cases) {
    Tree t;
    t.g1->m_bTakes = TRUE;  // answering TRUE stops nothing here
    c.send(t.view);
    const std::string w = c.word;
    EXPECT_EQ(Join(t.log), "view " + w + ", day1 " + w + ", g1 " + w + ", g2 " + w + ", day2 " + w +
                               ", g3 " + w)
        << w;
  }
}

TEST(CalendarHandlerTree, ANodeWithoutChildrenTakesNothing) {
  std::vector<std::string> log;
  CXTPCalendarWMHandler* p = new CXTPCalendarWMHandler();
  EXPECT_FALSE(p->OnLButtonDown(0, CPoint()));
  EXPECT_FALSE(p->OnLButtonUp(0, CPoint()));
  EXPECT_FALSE(p->OnLButtonDblClk(0, CPoint()));
  EXPECT_FALSE(p->OnSysKeyDown(0, 0, 0));
  EXPECT_FALSE(p->OnTimer(1));
  LRESULT r = 0;
  EXPECT_FALSE(p->OnWndMsg(WM_USER, 0, 0, &r));
  p->InternalRelease();
}

TEST(CalendarHandlerTree, NullChildrenAreSkipped) {
  Tree t;
  t.view->m_children.insert(t.view->m_children.begin(), nullptr);
  EXPECT_FALSE(t.view->OnTimer(3));
  t.view->OnMouseMove(0, CPoint());
  EXPECT_EQ(t.log.size(), 12u);
}

TEST(CalendarHandlerTree, AChildAddedDuringAPassIsNotSeenByIt) {
  Tree t;
  Node* day1 = t.view->m_children[0];
  day1->m_onTimer = [&] { t.view->Add("late"); };
  t.view->OnTimer(1);
  EXPECT_EQ(Join(t.log), "g1 timer, g2 timer, day1 timer, g3 timer, day2 timer, view timer");
  t.log.clear();
  t.view->OnTimer(1);
  EXPECT_NE(Join(t.log).find("late timer"), std::string::npos);
}

TEST(CalendarHandlerTree, TheLastReleaseCleansUpTheTreeBeforeDeleting) {
  Tree t;
  Node* view = t.view;
  t.view = nullptr;
  view->InternalAddRef();
  view->InternalRelease();
  EXPECT_TRUE(t.log.empty()) << "a release that is not the last one does nothing";
  view->InternalRelease();
  // The whole tree ends its state before the first node goes.
  ASSERT_GE(t.log.size(), 7u);
  const std::vector<std::string> first(t.log.begin(), t.log.begin() + 7);
  EXPECT_EQ(Join(first),
            "view before, day1 before, g1 before, g2 before, day2 before, g3 before, view deleted");
  for (const char* name : {"view", "day1", "g1", "g2", "day2", "g3"})
    EXPECT_EQ(std::count(t.log.begin(), t.log.end(), std::string(name) + " deleted"), 1) << name;
}

}  // namespace
