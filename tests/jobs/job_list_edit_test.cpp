// Removing, clearing and moving jobs on the real window: rows, task
// numbers, engine tasks, selection, groups and the placeholder in step.

#include <gtest/gtest.h>

#include "app/control_groups.h"
#include "job_window_fixture.h"
#include "platform/controls/skin_slider.h"
#include "preview/preview_controller.h"

namespace orbanu {
namespace {

// Adds helpers to JobWindowFixture that read the real window's list and control groups through
// Probe(), so each test checks rows, engine tasks and the window's state together.
class JobListEdit : public JobWindowFixture {
 protected:
  // Rows a, b, c (task numbers 1, 2, 3), c selected.
  void AddThree() {
    const QString in = Folder("in");
    // The files go in as c, b, a and one of them is a sound clip; the assertion below stops any
    // test that relies on the list showing them as a, b, c.
    AddFiles({Copy(VideoClip(), in, "c.mkv"), Copy(SoundClip(), in, "b.wav"), Copy(VideoClip(), in, "a.mkv")});
    ASSERT_EQ(Captions(), (QStringList{"a.mkv", "b.wav", "c.mkv"}));
  }
  // Reads the task number column from the top row down, as text; an empty list gives an empty
  // result.
  QStringList TaskNumbers() {
    QStringList out;
    for (int i = 0; i < Rows().Count(); ++i) out << Cell(i, colTaskNumber);
    return out;
  }
  // True only when every listed group is on, so an empty list gives true; GroupsOff is the same
  // test for every group being off.
  bool GroupsOn(std::initializer_list<ControlGroup> groups) {
    for (ControlGroup g : groups)
      if (!Probe().Groups().IsOn(g)) return false;
    return true;
  }
  bool GroupsOff(std::initializer_list<ControlGroup> groups) {
    for (ControlGroup g : groups)
      if (Probe().Groups().IsOn(g)) return false;
    return true;
  }
};

TEST_F(JobListEdit, RemovingASelectedJob) {
  const struct {
    int selected;
    QStringList captions;
    QStringList numbers;
  } cases[] = {
      {0, {"b.wav", "c.mkv"}, {"1", "2"}},
      {1, {"a.mkv", "c.mkv"}, {"1", "2"}},
      {2, {"a.mkv", "b.wav"}, {"1", "2"}},
  };
  // Each case presses clear and adds the three files again, so the removal in one case cannot
  // change the rows the next case starts from.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    Probe().Press(WindowControl::ClearToolButton);
    AddThree();
    Rows().SetSelectedRow(c.selected);
    Probe().Press(WindowControl::RemoveToolButton);
    EXPECT_EQ(Captions(), c.captions);
    EXPECT_EQ(TaskNumbers(), c.numbers);
    EXPECT_EQ(engine_.TaskCount(), 2);
    // Whichever row was removed, row 0 is selected afterwards and the preview holds that row's
    // input file.
    EXPECT_EQ(Rows().SelectedRow(), 0);
    EXPECT_EQ(Probe().Preview().Controller().FileName(), Cell(0, colInputFile));
    EXPECT_TRUE(GroupsOn({ControlGroup::Delete, ControlGroup::Rename, ControlGroup::Clear, ControlGroup::Start}));
    EXPECT_TRUE(Probe().Placeholder()->isHidden());
  }
}

TEST_F(JobListEdit, TaskNumbersTravelWithMovedJobsAndStayTrueAfterARemoval) {
  AddThree();
  Rows().SetSelectedRow(0);
  Probe().Press(WindowControl::MoveDownItem);  // a moves down: b a c
  Probe().Press(WindowControl::MoveDownItem);  // b c a
  EXPECT_EQ(Captions(), (QStringList{"b.wav", "c.mkv", "a.mkv"}));
  EXPECT_EQ(TaskNumbers(), (QStringList{"2", "3", "1"}));
  Rows().SetSelectedRow(2);
  // Before the removal b, c and a carry 2, 3 and 1; afterwards b and c read 1 and 2, so the
  // numbers are renumbered after a removal and do not stay with the jobs.
  Probe().Press(WindowControl::RemoveToolButton);  // a, task 1, goes; the others name their tasks
  EXPECT_EQ(Captions(), (QStringList{"b.wav", "c.mkv"}));
  EXPECT_EQ(TaskNumbers(), (QStringList{"1", "2"}));
  for (int i = 0; i < 2; ++i) {
    // An engine task index is the row's task number minus one, so b with number 1 is looked up at
    // index 0 and its info text must name b's file.
    const std::string info = engine_.TaskInputFileInfoText(Cell(i, colTaskNumber).toInt() - 1, 0);
    EXPECT_NE(info.find(FileName(Cell(i, colInputFile)).toStdString()), std::string::npos) << info;
  }
}

TEST_F(JobListEdit, RemovingWithoutASelectionOnlyAsks) {
  AddThree();
  // With no row selected, remove only shows one message box; the row count and the engine's task
  // count stay at three.
  Rows().SetSelectedRow(-1);
  Probe().Press(WindowControl::RemoveButton);
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text, "请先选择您需要删除的项目！");
  EXPECT_EQ(desktop_.boxes[0].caption, "提示");
  EXPECT_EQ(Rows().Count(), 3);
  EXPECT_EQ(engine_.TaskCount(), 3);
}

TEST_F(JobListEdit, RemovingTheLastJobAndClearingEmptyTheList) {
  for (const bool clear : {false, true}) {
    SCOPED_TRACE(clear);
    AddFile(Copy(VideoClip(), Folder("in"), "only.mkv"));
    // Moving the slider to its end lets the check further down see it reset to 0.
    Probe().PositionSlider()->SetValue(Probe().PositionSlider()->MaxValue());
    if (clear) {
      Probe().Groups().Switch(ControlGroup::Add, false);  // as the end of a run leaves it
      Probe().Press(WindowControl::ClearButton);
    } else {
      Probe().Press(WindowControl::RemoveButton);
    }
    EXPECT_EQ(Rows().Count(), 0);
    EXPECT_EQ(engine_.TaskCount(), 0);
    EXPECT_FALSE(Probe().Placeholder()->isHidden());
    EXPECT_EQ(Probe().PositionSlider()->Value(), 0);
    EXPECT_TRUE(GroupsOff({ControlGroup::Delete, ControlGroup::Rename, ControlGroup::Clear, ControlGroup::Start}));
    // Clear turns Add back on after it was switched off; in the remove case Add was never switched
    // off.
    EXPECT_EQ(Probe().Groups().IsOn(ControlGroup::Add), true);
  }
}

TEST_F(JobListEdit, AnAddAfterAClearIsTaskOne) {
  AddThree();
  Probe().Press(WindowControl::ClearToolButton);
  AddFile(Copy(VideoClip(), Folder("in"), "next.mkv"));
  EXPECT_EQ(Cell(0, colTaskNumber), "1");
}

TEST_F(JobListEdit, ClearRefusedByABusyEngineChangesNothing) {
  const QString longer = QString::fromStdString(test::MakeClip({.name = "joblist-long", .seconds = 20}));
  AddFile(Copy(longer, Folder("in"), "long.mkv"));
  // The engine starts before clear is pressed and stops only after it, so the press happens while
  // the engine is running.
  engine_.Start(1);
  Probe().Press(WindowControl::ClearToolButton);
  engine_.Stop(true);
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text, "转换正在进行，不能清空转换列表。");
  EXPECT_EQ(Rows().Count(), 1);
  EXPECT_TRUE(Probe().Groups().IsOn(ControlGroup::Clear));
}

TEST_F(JobListEdit, MovesExchangeRows) {
  const struct {
    int selected;
    bool up;
    QStringList captions;
    int selectedAfter;
  } cases[] = {
      {0, true, {"a.mkv", "b.wav", "c.mkv"}, 0},   // first row up: nothing
      {2, false, {"a.mkv", "b.wav", "c.mkv"}, 2},  // last row down: nothing
      {1, true, {"b.wav", "a.mkv", "c.mkv"}, 0},
      {1, false, {"a.mkv", "c.mkv", "b.wav"}, 2},
      {2, true, {"a.mkv", "c.mkv", "b.wav"}, 1},
      {0, false, {"b.wav", "a.mkv", "c.mkv"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.selected << (c.up ? " up" : " down"));
    // A fresh a b c, whatever the moves before did.
    Probe().Press(WindowControl::ClearToolButton);
    AddThree();
    Rows().SetSelectedRow(c.selected);
    const QString movedFile = Cell(c.selected, colInputFile);
    // Emptying the preview's file first lets the check below tell a move that restored the moved
    // job from one that did nothing, which must leave it empty.
    Probe().Preview().Controller().SetFileName({});
    c.up ? Probe().Press(WindowControl::MoveUpButton) : Probe().Press(WindowControl::MoveDownButton);
    EXPECT_EQ(Captions(), c.captions);
    EXPECT_EQ(Rows().SelectedRow(), c.selectedAfter);
    EXPECT_EQ(engine_.TaskCount(), 3);
    // A move selects, and so restores, the moved job; no move, no restore.
    EXPECT_EQ(Probe().Preview().Controller().FileName(), c.selectedAfter == c.selected ? QString() : movedFile);
  }
}

}  // namespace
}  // namespace orbanu
