// A settings file that cannot be written, whoever runs the tests: its
// folder is a plain file, so even root gets no file there. Every value the
// file did not take holds for the run, not only the first.

#include <QFile>

#include <memory>

#include "settings/settings_file.h"
#include "support/program_folder_fixture.h"

namespace orbanu {
namespace {

class UnwritableSettingsFile : public ProgramFolderFixture {
 protected:
  void SetUp() override {
    ProgramFolderFixture::SetUp();
    QFile notAFolder(Path("plain"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    settings_ = std::make_unique<SettingsFile>(Path("plain") + "/option.ini");
    QObject::connect(settings_.get(), &SettingsFile::FirstWriteFailed,
                     [this](const QString& path) { told_ << path; });
  }

  std::unique_ptr<SettingsFile> settings_;
  QStringList told_;  // the paths the file's failures were told with
};

TEST_F(UnwritableSettingsFile, EveryValueItDidNotTakeHoldsForTheRun) {
  EXPECT_FALSE(settings_->Write("Options", "ThreadCount", "4"));
  EXPECT_FALSE(settings_->Write("OutPath", "OutPath", "/films/out"));
  EXPECT_FALSE(settings_->Write("Options", "AfterDone", "2"));

  EXPECT_EQ(settings_->Read("Options", "ThreadCount"), "4");
  EXPECT_EQ(settings_->Read("OutPath", "OutPath"), "/films/out");
  EXPECT_EQ(settings_->Read("options", "afterdone"), "2");
  EXPECT_EQ(told_, QStringList{Path("plain") + "/option.ini"});
  EXPECT_FALSE(settings_->Exists());
}

TEST_F(UnwritableSettingsFile, ALaterChoiceReplacesTheOneHeld) {
  EXPECT_FALSE(settings_->Write("Options", "ThreadCount", "4"));
  EXPECT_FALSE(settings_->Write("Options", "ThreadCount", "2"));
  EXPECT_EQ(settings_->Read("Options", "ThreadCount"), "2");
  // A reader's default is held the same way, and read back as it was set.
  EXPECT_EQ(settings_->ReadChoice("Options", "Priority", {"0", "1", "2", "3"}, "3"), "3");
  EXPECT_EQ(settings_->Read("Options", "Priority"), "3");
  EXPECT_EQ(told_.size(), 1);
}

}  // namespace
}  // namespace orbanu
