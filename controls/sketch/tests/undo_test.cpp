// The undo history as a table of sequences over mock actions that record
// their Undo, Redo, Discard and deletion; the automatic actions on real
// objects.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "controls/sketch/ZELSketchPoint.h"
#include "controls/sketch/ZELSketchTextBox.h"
#include "controls/sketch/ZELSketchUndo.h"

namespace {

using Log = std::vector<std::string>;

// A plain action: its GetType lies above SKETCH_ACTION_AUTO, so Undo and Redo hand it back to the
// caller instead of running it. It has no Undo or Redo of its own; Drive logs it as returned,
// while Discard and the destructor log for themselves.
class MockAction : public CZELSketchAction {
 public:
  MockAction(std::string name, Log& log) : m_name(std::move(name)), m_log(log) {}
  ~MockAction() override { m_log.push_back(m_name + " deleted"); }
  int GetType() const override { return SKETCH_ACTION_ADD_OBJECT; }
  void Discard(BOOL bUndone) override {
    m_log.push_back(m_name + (bUndone ? " discarded undone" : " discarded done"));
  }
  std::string m_name;
  // Held by reference, so the entry written by the destructor still reaches the test's log after
  // the mock itself is gone.
  Log& m_log;
};

// The counterpart that the history runs itself: Undo and Redo are logged from inside the call, and
// the caller never gets this object back as a step's plain action.
class MockAuto : public CZELSketchAutoAction {
 public:
  MockAuto(std::string name, Log& log) : m_name(std::move(name)), m_log(log) {}
  ~MockAuto() override { m_log.push_back(m_name + " deleted"); }
  int GetAutoType() const override { return 99; }
  void Undo() override { m_log.push_back(m_name + " undo"); }
  void Redo() override { m_log.push_back(m_name + " redo"); }
  void Discard(BOOL bUndone) override {
    m_log.push_back(m_name + (bUndone ? " discarded undone" : " discarded done"));
  }
  std::string m_name;
  Log& m_log;
};

// The list as letters: E empty, S separator, a mock by its name; then the
// position after '@'.
std::string Describe(const CZELSketchUndoHistory& h) {
  std::ostringstream out;
  for (int i = 0; i < h.GetCount(); ++i) {
    CZELSketchAction* p = h.GetAt(i);
    // The mocks are recognised by class before any type is asked for, so GetType only has to tell
    // the two markers apart.
    if (auto* m = dynamic_cast<MockAction*>(p))
      out << m->m_name;
    else if (auto* a = dynamic_cast<MockAuto*>(p))
      out << a->m_name;
    else
      out << (p->GetType() == SKETCH_ACTION_EMPTY ? "E" : "S");
    out << ' ';
  }
  // The position is an index into the list just written. In "E A S B S C E @4" it rests on the
  // separator before C, so C is undone while A and B are done.
  out << '@' << h.GetPosition();
  return out.str();
}

// Runs commands as the control would: "add X", "auto X", "append X",
// "begin", "end", "undo", "redo" (each a whole step, plain actions logged
// as "X returned"), "discard", "clear", "null".
void Drive(CZELSketchUndoHistory& h, const std::vector<std::string>& commands, Log& log) {
  for (const std::string& c : commands) {
    // For a command without a space, find gives npos and npos + 1 wraps to 0, so the name is the
    // whole command; the branches without an argument never use it.
    const std::string name = c.size() > 2 ? c.substr(c.find(' ') + 1) : "";
    // rfind with start 0 can only match at the front, which makes it a prefix test.
    if (c.rfind("add ", 0) == 0) {
      h.AddAction(new MockAction(name, log));
    } else if (c.rfind("auto ", 0) == 0) {
      h.AddAction(new MockAuto(name, log));
    } else if (c.rfind("append ", 0) == 0) {
      h.AppendAction(new MockAction(name, log));
    } else if (c == "begin") {
      h.BeginGroup();
    } else if (c == "end") {
      h.EndGroup();
    } else if (c == "undo") {
      if (!h.CanUndo()) continue;
      // One call gives one action, newest first, so a whole step takes a loop. It ends at the
      // first result that is not a plain action, a separator or an empty one. For "E X S A B C E"
      // at 6 it logs C, B and A, then stops on the separator at 2. The cast holds because the only
      // plain actions in the driven histories are MockActions.
      for (CZELSketchAction* p = h.Undo(); p->GetType() > SKETCH_ACTION_AUTO; p = h.Undo())
        log.push_back(static_cast<MockAction*>(p)->m_name + " returned");
    } else if (c == "redo") {
      if (!h.CanRedo()) continue;
      // The same loop upwards, oldest action first: from 2 in "E A S B S C E" it logs B and comes
      // to rest on the separator at 4.
      for (CZELSketchAction* p = h.Redo(); p->GetType() > SKETCH_ACTION_AUTO; p = h.Redo())
        log.push_back(static_cast<MockAction*>(p)->m_name + " returned");
    } else if (c == "discard") {
      h.DiscardLastStep();
    } else if (c == "clear") {
      h.Clear();
    } else if (c == "null") {
      h.AddAction(nullptr);
      h.AppendAction(nullptr);
    } else {
      // FAIL returns from Drive only, so the calling test carries on with its own checks after the
      // failure is recorded.
      FAIL() << "unknown command " << c;
    }
  }
}

// One row of the table: commands for Drive, then the Describe text and the log expected while the
// history is still alive, before its destructor adds entries.
struct Sequence {
  const char* name;
  std::vector<std::string> commands;
  std::string state;
  Log log;  // what the commands logged, in order
  // Not the same as a position above 0: a fresh history rests at 1 and still has nothing to undo.
  bool bCanUndo;
};

TEST(UndoHistory, Sequences) {
  // Two rows show what recording does to undone steps. After "add A, add B, undo" the list is "E A
  // S B E" at 2; adding C drops B and reuses the separator at 2. After a second undo the position
  // is 0; adding C drops A and B, lowest first, and the list then starts with a separator instead
  // of the empty marker.
  const Sequence cases[] = {
      {"fresh", {}, "E E @1", {}, false},
      {"null actions are ignored", {"null"}, "E E @1", {}, false},
      {"three steps: the first has no separator of its own",
       {"add A", "add B", "add C"},
       "E A S B S C E @6",
       {},
       true},
      {"one undo reverses the last step only",
       {"add A", "add B", "add C", "undo"},
       "E A S B S C E @4",
       {"C returned"},
       true},
      {"recording after an undo discards the undone step",
       {"add A", "add B", "undo", "add C"},
       "E A S C E @4",
       {"B returned", "B discarded undone", "B deleted"},
       true},
      {"redo re-applies and rests on the next separator",
       {"add A", "add B", "add C", "undo", "undo", "redo"},
       "E A S B S C E @4",
       {"C returned", "B returned", "B returned"},
       true},
      {"a group is one step",
       {"add X", "begin", "add A", "add B", "add C", "end", "undo"},
       "E X S A B C E @2",
       {"C returned", "B returned", "A returned"},
       true},
      {"recording in a group opens no step",
       {"begin", "add A", "append B", "add C", "end"},
       "E A B C E @4",
       {},
       true},
      {"an empty group on a fresh history leaves the bottom marker alone",
       {"begin", "end"},
       "E @0",
       {},
       false},
      {"... and the next recording makes a new bottom marker",
       {"begin", "end", "add A", "undo", "redo"},
       "S A E @2",
       {"A returned", "A returned"},
       true},
      {"an empty group on a used history: its separator ends the list",
       {"add X", "begin", "end"},
       "E X S @2",
       {},
       true},
      {"undo all, then record: the bottom marker goes, a separator takes its place",
       {"add A", "add B", "undo", "undo", "add C"},
       "S C E @2",
       {"B returned", "A returned", "A discarded undone", "A deleted", "B discarded undone",
        "B deleted"},
       true},
      {"... and undo and redo keep working",
       {"add A", "add B", "undo", "undo", "add C", "undo", "redo", "undo"},
       "S C E @0",
       {"B returned", "A returned", "A discarded undone", "A deleted", "B discarded undone",
        "B deleted", "C returned", "C returned", "C returned"},
       false},
      {"append joins the step on top",
       {"add A", "append B", "undo"},
       "E A B E @0",
       {"B returned", "A returned"},
       false},
      {"automatic actions run inside the history",
       {"auto M", "add A", "undo", "undo", "redo"},
       "E M S A E @2",
       {"A returned", "M undo", "M redo"},
       true},
      {"DiscardLastStep drops the top step with its separator",
       {"add A", "add B", "discard"},
       "E A E @2",
       {"B discarded done", "B deleted"},
       true},
      {"DiscardLastStep stops at the two markers",
       {"add A", "discard", "discard"},
       "E E @1",
       {"A discarded done", "A deleted"},
       false},
      {"Clear keeps the end markers and tells the undone side",
       {"add A", "add B", "undo", "clear"},
       "E E @1",
       {"B returned", "A discarded done", "A deleted", "B discarded undone", "B deleted"},
       false},
  };
  for (const Sequence& k : cases) {
    SCOPED_TRACE(k.name);
    // Declared outside the inner block, so that it outlives the history and can be read after the
    // destructor has logged the remaining actions.
    Log log;
    {
      CZELSketchUndoHistory h;
      Drive(h, k.commands, log);
      EXPECT_EQ(Describe(h), k.state);
      // Compared inside the block, since leaving it appends the discards and deletions of whatever
      // the history still holds.
      EXPECT_EQ(log, k.log);
      EXPECT_EQ(h.CanUndo() != FALSE, k.bCanUndo);
      EXPECT_FALSE(h.IsGroupOpen());
    }
    // Destruction tells every remaining action once and deletes it.
    int nDiscards = 0, nDeletes = 0;
    for (const std::string& s : log) {
      // The bool counts as 0 or 1. Actions dropped by the commands are counted along with those
      // dropped by destruction.
      nDiscards += s.find(" discarded ") != std::string::npos;
      nDeletes += s.find(" deleted") != std::string::npos;
    }
    EXPECT_EQ(nDiscards, nDeletes);
  }
}

TEST(UndoHistory, DestructionTellsEachActionWhetherItIsUndone) {
  Log log;
  {
    CZELSketchUndoHistory h;
    Drive(h, {"add A", "add B", "add C", "undo"}, log);
  }
  // The history dies as "E A S B S C E" at 4: A and B below the position are told done, C above it
  // undone. They go from the bottom up, each deleted right after its Discard.
  const Log expected = {"C returned", "A discarded done",   "A deleted", "B discarded done",
                        "B deleted",  "C discarded undone", "C deleted"};
  EXPECT_EQ(log, expected);
}

TEST(UndoHistory, NothingToDoAnswersTheEmbeddedEmpty) {
  CZELSketchUndoHistory h;
  EXPECT_FALSE(h.CanUndo());
  EXPECT_FALSE(h.CanRedo());
  // The pointers are compared, not just the types: the answer is the history's own empty object,
  // and the position stays at 1 after both calls.
  EXPECT_EQ(h.Undo(), h.GetEmpty());
  EXPECT_EQ(h.Redo(), h.GetEmpty());
  EXPECT_EQ(h.GetPosition(), 1);
  EXPECT_EQ(h.GetCount(), 2);
  Log log;
  Drive(h, {"add A"}, log);
  EXPECT_TRUE(h.CanUndo());
  EXPECT_FALSE(h.CanRedo());
  EXPECT_EQ(h.Redo(), h.GetEmpty()) << "nothing undone";
}

TEST(UndoHistory, GroupsDoNotNestAndEndOnce) {
  Log log;
  CZELSketchUndoHistory h;
  // The inner "begin" adds no separator, and the first "end" closes the group. C therefore opens a
  // step of its own behind the separator at 5, and the second "end" changes nothing.
  Drive(h, {"add X", "begin", "add A", "begin", "add B", "end", "add C", "end"}, log);
  EXPECT_EQ(Describe(h), "E X S A B S C E @7");
}

TEST(UndoHistory, TheTopStepIsKnownByItsActions) {
  Log log;
  CZELSketchUndoHistory h;
  // The history owns the mocks; the raw pointers are kept only to ask about them. They stay valid
  // after the undo below, because an undone action is deleted only when it is dropped.
  auto* a = new MockAction("A", log);
  h.AddAction(a);
  EXPECT_TRUE(h.IsInTopStep(a)) << "the first step has no separator";
  auto* b = new MockAction("B", log);
  auto* c = new MockAction("C", log);
  h.AddAction(b);
  h.AppendAction(c);
  EXPECT_TRUE(h.IsInTopStep(b));
  EXPECT_TRUE(h.IsInTopStep(c));
  EXPECT_FALSE(h.IsInTopStep(a));
  EXPECT_FALSE(h.IsInTopStep(nullptr));
  EXPECT_FALSE(h.IsInTopStep(h.GetEmpty()));
  Drive(h, {"undo"}, log);
  EXPECT_FALSE(h.IsInTopStep(b)) << "undone";
  EXPECT_TRUE(h.IsInTopStep(a));
}

// --- Automatic actions on real objects ---

TEST(UndoActions, PointAttributesGoBackAndForth) {
  CZELSketchPoint p(1, 2);
  CZELSketchUndoHistory h;
  // Old values come before new ones in these constructors. One AddAction followed by AppendAction
  // calls makes a single step, with the actions at 1 to 5 between the two empty markers.
  h.AddAction(new CZELSketchActionChangePointLocation(&p, 1, 2, 5, 6));
  h.AppendAction(new CZELSketchActionChangeLineType(&p, 1, 2));
  h.AppendAction(new CZELSketchActionChangeLineArrow(&p, 0, 2));
  h.AppendAction(new CZELSketchActionChangeLineStyle(&p, 0, 3));
  h.AppendAction(new CZELSketchActionChangeLineWidth(&p, 3.0f, -1.0f));
  // Recording does not run an action (the "auto M" sequence logs no redo for it), so the new state
  // is set by hand before the undo.
  p.m_fX = 5, p.m_fY = 6, p.m_nLineType = 2, p.m_nLineArrow = 2, p.m_nLineStyle = 3;
  p.m_fLineWidth = 0;
  EXPECT_EQ(h.Undo()->GetType(), SKETCH_ACTION_EMPTY) << "all automatic: the step ends at once";
  EXPECT_EQ(p.m_fX, 1.0f);
  EXPECT_EQ(p.m_fY, 2.0f);
  EXPECT_EQ(p.m_nLineType, 1);
  EXPECT_EQ(p.m_nLineArrow, 0);
  EXPECT_EQ(p.m_nLineStyle, 0);
  EXPECT_EQ(p.m_fLineWidth, 3.0f);
  EXPECT_EQ(h.Redo()->GetType(), SKETCH_ACTION_EMPTY);
  EXPECT_EQ(p.m_fX, 5.0f);
  EXPECT_EQ(p.m_nLineStyle, 3);
  EXPECT_EQ(p.m_fLineWidth, 0.0f) << "a negative width is applied as 0";
  // Index 5 is the last of the five actions, the width change.
  auto* w = static_cast<CZELSketchActionChangeLineWidth*>(h.GetAt(5));
  EXPECT_EQ(w->m_fNew, -1.0f) << "and kept in the action";
  // A negative old width is 0 on undo too.
  CZELSketchActionChangeLineWidth back(&p, -2.0f, 4.0f);
  back.Undo();
  EXPECT_EQ(p.m_fLineWidth, 0.0f);
}

TEST(UndoActions, MoveAndScaleKeepTheirOwnListOfTheSelection) {
  CZELSketchPoint a(10, 10), b(20, 30);
  CZELSketchSelectedObjects selection;
  selection.Add(&a);
  selection.Add(&b);
  CZELSketchActionMoveObjects move(selection, 5, -5);
  // Factors 2 and 4 about the point (10, 10): b goes from (20, 30) to x = 10 + 10 * 2 = 30 and y =
  // 10 + 20 * 4 = 90. The point a lies on that centre.
  CZELSketchActionScaleObjects scale(selection, 2, 4, 10, 10);
  selection.RemoveAll(FALSE);  // the action's list is its own
  move.Redo();
  EXPECT_EQ(a.m_fX, 15.0f);
  EXPECT_EQ(b.m_fY, 25.0f);
  move.Undo();
  EXPECT_EQ(a.m_fX, 10.0f);
  EXPECT_EQ(b.m_fY, 30.0f);
  scale.Redo();
  EXPECT_EQ(b.m_fX, 30.0f);
  EXPECT_EQ(b.m_fY, 90.0f);
  scale.Undo();
  EXPECT_EQ(b.m_fX, 20.0f);
  EXPECT_EQ(b.m_fY, 30.0f);
  CZELSketchActionMoveObject one(&a, 1, 2);
  one.Redo();
  EXPECT_EQ(a.m_fY, 12.0f);
  one.Undo();
  EXPECT_EQ(a.m_fY, 10.0f);
  EXPECT_EQ(one.GetType(), SKETCH_ACTION_AUTO);
  EXPECT_EQ(move.GetAutoType(), SKETCH_AUTO_MOVE_OBJECTS);
  EXPECT_EQ(scale.GetAutoType(), SKETCH_AUTO_SCALE_OBJECTS);
}

TEST(UndoActions, NewSelectionFlag) {
  CZELSketchSelectedObjects selection;
  // The flag given is the one Redo sets; Undo sets its opposite.
  CZELSketchActionChangeNewSelection action(&selection, true);
  action.Undo();
  EXPECT_FALSE(selection.m_bChanged);
  action.Redo();
  EXPECT_TRUE(selection.m_bChanged);
}

TEST(UndoActions, PlainKinds) {
  // A stack object declared before the actions that point to it: it outlives them, and none of
  // them may delete it in Discard. Hence only RemoveObject, kind 6, is discarded as undone below.
  CZELSketchPoint p;
  const std::pair<std::unique_ptr<CZELSketchAction>, int> kinds[] = {
      {std::make_unique<CZELSketchActionEmpty>(), 0},
      {std::make_unique<CZELSketchActionSeparator>(), 1},
      {std::make_unique<CZELSketchActionAddObject>(&p), 3},
      {std::make_unique<CZELSketchActionAddPoint>(0, &p, 1, 0), 4},
      {std::make_unique<CZELSketchActionInsertPoint>(&p, 1, 0), 5},
      {std::make_unique<CZELSketchActionRemoveObject>(&p, 0), 6},
      {std::make_unique<CZELSketchActionInsertShapePoint>(0, &p, 0), 7},
      {std::make_unique<CZELSketchActionRemoveShapePoint>(0, &p, 0), 8},
      {std::make_unique<CZELSketchActionRemoveLastShapePoint>(0, &p), 10},
      {std::make_unique<CZELSketchActionChangeShapeClosed>(0, true, 1, 0), 11},
      {std::make_unique<CZELSketchActionChangeShapeOrder>(0, 1, 2), 12},
      {std::make_unique<CZELSketchActionReverseShapeOrder>(0), 14},
  };
  // The kinds are compared with literal numbers, so renumbering the constants fails here even if
  // the names still agree.
  for (const auto& [action, nKind] : kinds) EXPECT_EQ(action->GetType(), nKind);
  // Done actions own nothing, an undone RemoveObject nothing either.
  for (const auto& [action, nKind] : kinds) action->Discard(nKind == 6);
}

}  // namespace
