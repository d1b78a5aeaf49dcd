#pragma once
// A Settings dialog over fields of the test's own, in place of the main
// window's and the Options dialog's, with an output folder of its own.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "job_rows/job_list_model.h"
#include "job_rows/output_place.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_office_combo_box.h"
#include "unreached/settings_dialog/settings_dialog.h"
#include "support/fake_desktop.h"
#include "support/qt_app.h"
#include "support/scribbled_job_settings.h"

namespace orbanu {

class SettingsDialogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    overwrite = std::make_unique<QCheckBox>();
    ASSERT_TRUE(dir_.isValid());
    folder = dir_.path();
  }

  SettingsDialog& Make() {
    rows_.Clear();
    for (const std::string& name : rowNames) {
      JobRow row;
      row.Text(colOutputName) = QString::fromStdString(name);
      rows_.Append(row);
    }
    outputs_.SetFolder(folder);
    dialog_ = std::make_unique<SettingsDialog>(SettingsDialogLinks{job, outputs_, *overwrite}, desktop);
    return *dialog_;
  }

  // Chooses a format as the user would: its category, then the format.
  void Choose(int key) {
    dialog_->categoryChooser->SetItemIndex(key / 100 - 1);
    dialog_->formatChooser->SetItemIndex(key % 100);
  }

  void PutFile(const QString& name) {
    QFile file(folder + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  std::string Out(const QString& name) const { return (folder + "/" + name).toStdString(); }

  // Also a target and a norm that none of the formats the tests choose
  // gives, so that a kept one shows.
  static JobSettings Scribbled() {
    JobSettings s = testing::Scribbled();
    s.options.TargetType = TTargetType::ttSVCD;
    s.options.NormType = TNormType::ntNTSC;
    return s;
  }

  QString SelectorText(Selector s) const { return dialog_->SelectorText(s); }

  WorkingJob job = [] {
    WorkingJob start;
    start.SetFormatKey(-5);
    return start;
  }();
  QString folder;
  std::unique_ptr<QCheckBox> overwrite;  // the Options dialog's "直接覆盖输出文件"
  std::vector<std::string> rowNames;
  testing::FakeDesktop desktop;

 private:
  QTemporaryDir dir_;
  JobListModel rows_;  // rows holding `rowNames`
  OutputPlace outputs_{rows_};
  std::unique_ptr<SettingsDialog> dialog_;
};

}  // namespace orbanu
