// The desktop's opener as the Qt desktop services use it: a stand-in
// `xdg-open` on PATH ends with the opener's exit statuses, and the failure
// reaches the report from the event loop, the caller never waiting.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include "platform/desktop/qt_desktop_services.h"
#include "support/event_wait.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

struct Case {
  const char* name;
  std::optional<int> exitStatus;  // none: no opener on PATH
  const char* why;
};

class OpenerTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(bin_.isValid());
    savedPath_ = qgetenv("PATH");
    qputenv("PATH", bin_.path().toLocal8Bit());
  }
  void TearDown() override { qputenv("PATH", savedPath_); }

  void PutOpener(int exitStatus) {
    QFile opener(bin_.filePath("xdg-open"));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write(QByteArray("#!/bin/sh\nexit ") + QByteArray::number(exitStatus) + "\n");
    opener.close();
    ASSERT_TRUE(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }

  QTemporaryDir bin_;
  QByteArray savedPath_;
};

TEST_P(OpenerTest, AFailureReachesTheReportLater) {
  if (GetParam().exitStatus) PutOpener(*GetParam().exitStatus);
  QtDesktopServices desktop;
  QObject receiver;
  std::optional<QString> told;
  const OpenReport report{&receiver, [&](const QString& why) { told = why; }};
  desktop.OpenFolder(QDir::tempPath(), report);
  EXPECT_FALSE(told) << "the caller does not wait";
  ASSERT_TRUE(test::ProcessUntil([&] { return told.has_value(); }, 60000));
  EXPECT_EQ(*told, GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(Openers, OpenerTest,
                         ::testing::Values(Case{"None", std::nullopt, "未安装 xdg-open"},
                                           Case{"NothingForTheType", 3, "没有可以打开它的程序"},
                                           Case{"TargetMissing", 2, "文件或文件夹不存在"},
                                           Case{"ActionFailed", 4, "打开它的程序运行出错"},
                                           Case{"SyntaxError", 1, "xdg-open 返回错误 1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu
