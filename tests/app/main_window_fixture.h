#pragma once
// A main window over the recording engine and desktop, started in a program
// folder and a home folder of the test's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "app/main_window.h"
#include "jobs/settings_file.h"
#include "platform/paths.h"
#include "platform/skins/skin_store.h"
#include "support/fake_desktop.h"
#include "support/fake_engine.h"

namespace orbanu {

inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "test_app";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(dir_.isValid());
    savedHome_ = qgetenv("HOME");
    qputenv("HOME", dir_.filePath("home").toUtf8());
    SetProgramFolder(dir_.filePath("program"));
    ASSERT_TRUE(EnsureFolder(ProgramFolder()));
  }

  void TearDown() override {
    form_.reset();
    ResetProgramFolder();
    qputenv("HOME", savedHome_);
  }

  TForm1& Create(TFFLogger* logger = nullptr, NoticeQueue* notices = nullptr) {
    settings_ = std::make_unique<SettingsFile>(ProgramFile("option.ini"), desktop_);
    form_ = std::make_unique<TForm1>(
        MainWindowServices{engine_, desktop_, *settings_, skins_, logger, notices});
    return *form_;
  }

  void PutIni(const QByteArray& content) {
    QFile file(ProgramFile("option.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  QByteArray IniContent() const {
    QFile file(ProgramFile("option.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  static QString DefaultOut() { return QDir::homePath() + QStringLiteral("/Orbanu视频软件/输出"); }

  QTemporaryDir dir_;
  QByteArray savedHome_;
  testing::FakeDesktop desktop_;
  testing::FakeEngine engine_;
  SkinStore skins_;
  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace orbanu
