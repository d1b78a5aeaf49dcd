// The run on the main window over the recording engine: the switches of
// every run button and menu item through start, pause, resume, stop and the
// end, the status bar and the after-run action from the window's controls,
// and the live-preview box. The run's own behaviour is tested without the
// window in run_controller_test.cpp.

#include "jobs/run_controller.h"

#include <QAction>
#include <QPushButton>

#include "app/main_window_fixture.h"
#include "run_test_jobs.h"
#include "jobs/job_list_controller.h"
#include "job_rows/job_list_model.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_check_radio_box.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/controls/skin_status_panel.h"

namespace orbanu {
namespace {

using testing::AllDone;
using testing::End;

class RunWindowControls : public MainWindowFixture {
 protected:
  TForm1& CreateWithJobs(const QStringList& inputs) {
    TForm1& form = Create();
    for (const QString& input : inputs) {
      EXPECT_TRUE(form.JobList->AppendJob(testing::RunJobRow(input), TInputOptions{}, testing::RunJobOutput())
                      .has_value())
          << "no slot";
    }
    // As an add leaves the groups.
    if (!inputs.isEmpty())
      for (ControlGroup g : {ControlGroup::Delete, ControlGroup::Rename, ControlGroup::Clear, ControlGroup::Start})
        form.Groups.Switch(g, true);
    engine_.calls.clear();
    return form;
  }

  // Every group as its skinned button (or Add's drop-down button) and its
  // menu items show it, then the option lock and which of pause and resume
  // is in view: "Add Delete Rename Clear Start Stop Pause Resume | options | view".
  static QString State(TForm1& form) {
    QString s;
    for (int g = 0; g < kControlGroupCount; ++g) {
      const ControlGroups::Members& m = form.Groups.MembersOf(static_cast<ControlGroup>(g));
      const QWidget* button = m.skinnedButton ? m.skinnedButton : m.dropDownButton;
      bool on = button->isEnabled();
      for (QAction* item : m.menuItems) EXPECT_EQ(item->isEnabled(), on) << item->objectName().toStdString();
      if (m.speedButton) {
        EXPECT_EQ(m.speedButton->isEnabled(), on) << g;
      }
      if (m.skinnedButton) {
        EXPECT_EQ(m.skinnedButton->Glyph().cacheKey(), (on ? m.enabledPicture : m.greyedPicture).cacheKey());
      }
      s += on ? '1' : '0';
    }
    const QWidget* options[] = {form.bsSkinComboBox1, form.bsSkinComboBox2, form.bsSkinComboBox3,
                                form.bsSkinComboBox4, form.bsSkinComboBox9, form.bsSkinComboBox10,
                                form.bsSkinOfficeComboBox1, form.bsSkinButton5, form.bsSkinComboBox5,
                                form.bsSkinComboBox6, form.bsSkinComboBox7, form.bsSkinComboBox8};
    int unlocked = 0;
    for (const QWidget* w : options) unlocked += w->isEnabled() ? 1 : 0;
    s += unlocked == 12 ? " | unlocked" : unlocked == 0 ? " | locked" : " | mixed";
    s += form.bsSkinButton11->isVisibleTo(&form) ? " | pause" : " | resume";
    if (form.bsSkinButton12->isVisibleTo(&form) == form.bsSkinButton11->isVisibleTo(&form)) s += " both";
    return s;
  }

};

TEST_F(RunWindowControls, SwitchesThroughStartPauseResumeStopAndEnd) {
  TForm1& form = CreateWithJobs({"/in/a.mkv", "/in/b.mkv"});
  struct Step {
    const char* name;
    std::function<void()> act;
    const char* state;
  };
  // Columns: Add Delete Rename Clear Start Stop Pause Resume.
  const Step stopped[] = {
      {"jobs waiting", [] {}, "11111000 | unlocked | pause"},
      {"start", [&] { form.bsSkinButton2->click(); }, "00000110 | locked | pause"},
      {"pause", [&] { form.bsSkinButton11->click(); }, "00000101 | locked | resume"},
      {"resume", [&] { form.bsSkinButton12->click(); }, "00000110 | locked | pause"},
      {"pause from the menu", [&] { form.N10->trigger(); }, "00000101 | locked | resume"},
      {"stop while paused", [&] { form.N8->trigger(); }, "00001001 | unlocked | resume"},
      {"all done after the stop", [&] { form.FFEngineTerminate(AllDone()); }, "00011000 | unlocked | resume"},
      // The pause button comes back into view with the run it can pause.
      {"start again", [&] { form.N7->trigger(); }, "00000110 | locked | pause"},
      {"resume is greyed", [&] { form.N11->trigger(); }, "00000110 | locked | pause"},
      {"pause again from the menu", [&] { form.N10->trigger(); }, "00000101 | locked | resume"},
      {"resume from the menu", [&] { form.N11->trigger(); }, "00000110 | locked | pause"},
      {"ends by itself", [&] { form.FFEngineTerminate(AllDone()); }, "00010000 | unlocked | pause"},
  };
  for (const Step& step : stopped) {
    step.act();
    EXPECT_EQ(State(form).toStdString(), step.state) << step.name;
  }
  EXPECT_EQ(engine_.calls.filter("Start").size(), 2);
  EXPECT_TRUE(engine_.calls.contains("Pause"));
  EXPECT_TRUE(engine_.calls.contains("Resume"));
  EXPECT_TRUE(engine_.calls.contains("Stop wait=1 progress=1 terminate=1"));
}

TEST_F(RunWindowControls, AfterRunActions) {
  TForm1& form = CreateWithJobs({"/in/a.mkv"});
  for (const testing::AfterRunCase& c : testing::kAfterRunCases) {
    form.bsSkinComboBox5->SetItemIndex(c.choice);
    form.btnStartClick();
    if (c.stopped) form.btnStopClick();
    desktop_.calls.clear();
    form.FFEngineTerminate(End(0, !c.stopped));
    form.FFEngineTerminate(AllDone());
    EXPECT_EQ(desktop_.calls, testing::AfterRunCalls(c.action, "OpenFolder " + DefaultOut()))
        << c.choice << " stopped=" << c.stopped;
    EXPECT_EQ(form.bsSkinStatusPanel1->Caption(), testing::RunEndStatus(c.stopped));
  }
}

TEST_F(RunWindowControls, LivePreviewFollowsTheBox) {
  TForm1& form = CreateWithJobs({});
  form.bsSkinCheckRadioBox8->click();
  form.bsSkinCheckRadioBox8->click();
  EXPECT_EQ(engine_.calls, (QStringList{"SetPreview 1", "SetPreview 0"}));
}

}  // namespace
}  // namespace orbanu
