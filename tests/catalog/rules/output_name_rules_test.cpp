#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "catalog/rules/output_name.h"

namespace orbanu {
namespace {

namespace fs = std::filesystem;

// An output folder on disk with the given files in it.
class OutputFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("orbanu-names-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Create(std::initializer_list<const char*> names) {
    for (const char* name : names) std::ofstream(folder_ / name) << "x";
  }
  std::string Folder() const { return folder_.string(); }
  std::string In(const std::string& name) const { return Folder() + "/" + name; }

  fs::path folder_;
};

TEST(OutputNameParts, FileNamePartAndExtension) {
  struct Case {
    const char* path;
    const char* name;
    const char* ext;
  };
  const Case cases[] = {
      {"/clips/holiday.avi", "holiday.avi", ".avi"},
      {"/clips/holiday", "holiday", ""},
      {"/clips/a.b.avi", "a.b.avi", ".avi"},
      {"/cl.ips/holiday", "holiday", ""},  // a dot in a folder is no extension
      {"C:\\x\\y.mp4", "C:\\x\\y.mp4", ".mp4"},  // "\" and ":" are ordinary characters
      {"plain", "plain", ""},
      // A leading dot belongs to the name.
      {"/clips/.clip", ".clip", ""},
      {"/clips/.hidden.mkv", ".hidden.mkv", ".mkv"},
      {"/cl.ips/.clip", ".clip", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
    EXPECT_EQ(ExtensionOf(c.path), c.ext) << c.path;
  }
  EXPECT_EQ(ReplaceExtension("clip_2.avi", ".flac"), "clip_2.flac");
  EXPECT_EQ(ReplaceExtension("clip", ".mp4"), "clip.mp4");
  EXPECT_EQ(ReplaceExtension("/cl.ips/clip", ".mp4"), "/cl.ips/clip.mp4");
}

// A hidden input keeps its name: the output is hidden too, never a file
// named by its extension alone, and its numbers go before the extension.
TEST_F(OutputFolder, ALeadingDotBelongsToTheName) {
  Create({".taken.mp4"});
  struct Case {
    const char* input;
    const char* expected;
  };
  const Case cases[] = {
      {"/clips/.clip", ".clip.mp4"},
      {"/clips/.hidden.mkv", ".hidden.mp4"},
      {"/clips/.taken", ".taken_1.mp4"},
      {"/clips/.taken.mkv", ".taken_1.mp4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutputPathForInput(Folder(), c.input, ".mp4", ExistingOutput::Rename, {}), In(c.expected))
        << c.input;
  }
  EXPECT_EQ(NumberedPath("/out/.clip", 2), "/out/.clip_2");
  EXPECT_EQ(NumberedPath("/o.ut/.clip.mp4", 2), "/o.ut/.clip_2.mp4");
}

// Which number of which base a name is: only what NumberedPath makes of
// that base counts.
TEST(OutputNameParts, NumberOfAName) {
  const std::string longStem(251, 'a');
  struct Case {
    std::string base;
    std::string name;
    std::optional<int> number;
  };
  const Case cases[] = {
      {"b.mp4", "b.mp4", 0},
      {"b.mp4", "b_1.mp4", 1},
      {"b.mp4", "b_12.mp4", 12},
      {"b.mp4", "b_9999.mp4", 9999},
      {".clip.mp4", ".clip_2.mp4", 2},
      {"clip", "clip_3", 3},
      {longStem + ".mp4", longStem.substr(0, 249) + "_1.mp4", 1},
      {"b.mp4", "b_01.mp4", std::nullopt},
      {"b.mp4", "b_.mp4", std::nullopt},
      {"b.mp4", "b_1_1.mp4", std::nullopt},
      {"b.mp4", "x_1.mp4", std::nullopt},
      {"b.mp4", "b_1.avi", std::nullopt},
      {"b_1.mp4", "b.mp4", std::nullopt},
      {"b.mp4", "b_99999.mp4", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberOfName(c.base, c.name), c.number) << c.base << " " << c.name;
}

// A name taken again gives way to the name it was numbered from and that
// base's numbers, never a number on its number; a name that is its own
// base (no base given) is numbered as it stands.
TEST_F(OutputFolder, ATakenNumberedNameIsNumberedFromItsBase) {
  struct Case {
    const char* label;
    std::vector<const char*> existing;
    const char* name;
    const char* base;
    const char* expected;
  };
  const Case cases[] = {
      {"numbered, base taken", {"b.mp4", "b_1.mp4"}, "b_1.mp4", "b.mp4", "b_2.mp4"},
      {"numbered, next numbers taken", {"b.mp4", "b_1.mp4", "b_2.mp4"}, "b_1.mp4", "b.mp4", "b_3.mp4"},
      {"numbered, base free again", {"b_1.mp4"}, "b_1.mp4", "b.mp4", "b.mp4"},
      {"numbered, not taken", {"b.mp4"}, "b_1.mp4", "b.mp4", "b_1.mp4"},
      {"its own base", {"b_1.mp4"}, "b_1.mp4", "", "b_1_1.mp4"},
      {"hidden, numbered", {".b.mp4", ".b_1.mp4"}, ".b_1.mp4", ".b.mp4", ".b_2.mp4"},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (const char* name : c.existing) Create({name});
    EXPECT_EQ(ApplyNamingRule(Folder(), c.name, ExistingOutput::Rename, {}, true, c.base), c.expected) << c.label;
  }
}

TEST_F(OutputFolder, AFormatChangeNumbersFromTheBaseWithTheNewExtension) {
  Create({"l1.mp4", "l1_1.mp4"});
  EXPECT_EQ(OutputNameForFormatChange(Folder(), "l1_1.avi", ".mp4", ExistingOutput::Rename, {}, "l1.avi"),
            "l1_2.mp4");
  EXPECT_EQ(OutputNameForFormatChange(Folder(), "l1_1.avi", ".mp4", ExistingOutput::Rename, {}), "l1_1_1.mp4");
  EXPECT_EQ(OutputNameForFormatChange(Folder(), "l1_1.avi", ".mp4", ExistingOutput::Overwrite, {}, "l1.avi"),
            "l1_1.mp4");
}

TEST(OutputNameParts, ExtensionFromCaption) {
  struct Case {
    const char* caption;
    const char* ext;
  };
  const Case cases[] = {
      {"iPhone - 标准iPhone MPEG-4视频(*.mp4)", ".mp4"},
      {"FLAC - 音频格式(*.flac)", ".flac"},
      {"AIFF - 音频交换文件格式(*.aiff)", ".aiff"},
      {"RM - REAL视频格式(*.rm)", ".rm"},
      {"RA - RealAudio音频格式(*.ra)", ".ra"},
      {"MPEG-1  视频格式(*.mpg)", ".mpg"},
      {"no extension", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(OutputExtensionFromCaption(c.caption), c.ext) << c.caption;
}

TEST_F(OutputFolder, NewJobNamesFollowTheOverwriteOrRenameRule) {
  Create({"holiday.mp4", "holiday_1.mp4", "other.mp4"});
  fs::create_directory(folder_ / "film.mp4");  // a folder is not a file
  struct Case {
    const char* input;
    ExistingOutput mode;
    const char* expected;
  };
  const Case cases[] = {
      {"/clips/new.avi", ExistingOutput::Rename, "new.mp4"},
      {"/clips/holiday.avi", ExistingOutput::Rename, "holiday_2.mp4"},
      {"/clips/holiday.avi", ExistingOutput::Overwrite, "holiday.mp4"},
      {"/clips/holiday", ExistingOutput::Rename, "holiday_2.mp4"},
      {"/clips/a.b.avi", ExistingOutput::Rename, "a.b.mp4"},
      {"/clips/film.mkv", ExistingOutput::Rename, "film.mp4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutputPathForInput(Folder(), c.input, ".mp4", c.mode, {}), In(c.expected))
        << c.input;
  }
}

TEST_F(OutputFolder, NamesOfOtherRowsAreTakenInBothModes) {
  Create({"clip_1.mp4"});
  NameClaims claims{"/clips/clip.avi", {"clip.mp4", "clip_2.mp4", "x.avi"}, {}};
  // Overwrite may reuse an existing file but never another job's name.
  EXPECT_EQ(OutputPathForInput(Folder(), "/clips/clip.avi", ".mp4", ExistingOutput::Overwrite,
                               claims),
            In("clip_1.mp4"));
  EXPECT_EQ(OutputPathForInput(Folder(), "/clips/clip.avi", ".mp4", ExistingOutput::Rename,
                               claims),
            In("clip_3.mp4"));
}

TEST_F(OutputFolder, TheInputFileItselfIsTaken) {
  Create({"song.mp3"});
  const NameClaims claims{In("song.mp3"), {}, {}};
  for (const auto mode : {ExistingOutput::Overwrite, ExistingOutput::Rename}) {
    EXPECT_EQ(OutputPathForInput(Folder(), In("song.mp3"), ".mp3", mode, claims),
              In("song_1.mp3"));
  }
  // Also when the input is named through another spelling of the folder.
  const NameClaims dotted{Folder() + "/./song.mp3", {}, {}};
  EXPECT_EQ(OutputPathForInput(Folder(), dotted.inputPath, ".mp3", ExistingOutput::Overwrite,
                               dotted),
            In("song_1.mp3"));
}

TEST_F(OutputFolder, FolderSeparatorIsAlwaysAdded) {
  EXPECT_EQ(OutputPathForInput(Folder() + "/", "/clips/a.avi", ".mp4", ExistingOutput::Rename, {}),
            Folder() + "//a.mp4");
}

TEST_F(OutputFolder, FormatChangeReplacesTheExtension) {
  Create({"clip_2.mp4", "clip_2.flac"});
  struct Case {
    const char* rowName;
    const char* ext;
    ExistingOutput mode;
    const char* expected;
  };
  const Case cases[] = {
      // Overwrite: existing files do not count, the number suffix stays.
      {"clip_2.avi", ".mp4", ExistingOutput::Overwrite, "clip_2.mp4"},
      {"clip_2.avi", ".flac", ExistingOutput::Overwrite, "clip_2.flac"},
      {"clip_2.avi", ".rm", ExistingOutput::Overwrite, "clip_2.rm"},
      {"clip", ".mp4", ExistingOutput::Overwrite, "clip.mp4"},
      // Rename: a changed extension that meets an existing file is numbered.
      {"clip_2.avi", ".mp4", ExistingOutput::Rename, "clip_2_1.mp4"},
      {"clip_2.avi", ".rm", ExistingOutput::Rename, "clip_2.rm"},
      // The same extension keeps the job's own name, even if its file exists.
      {"clip_2.mp4", ".mp4", ExistingOutput::Rename, "clip_2.mp4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutputNameForFormatChange(Folder(), c.rowName, c.ext, c.mode, {}), c.expected)
        << c.rowName << " " << c.ext;
  }
}

TEST_F(OutputFolder, FormatChangeAvoidsOtherRowsAndTheInput) {
  Create({"a.mp4"});
  const NameClaims claims{In("a.mp4"), {"a_1.mp4"}, {}};
  for (const auto mode : {ExistingOutput::Overwrite, ExistingOutput::Rename}) {
    EXPECT_EQ(OutputNameForFormatChange(Folder(), "a.avi", ".mp4", mode, claims), "a_2.mp4");
  }
}

// An input name that fits the file system may not fit with a longer
// extension or a number: the stem gives way, at a whole character, and the
// name can be created.
TEST_F(OutputFolder, LongNamesAreCutToFitTheFileSystem) {
  const std::string latin(252, 'a');
  std::string chinese;
  for (int i = 0; i < 84; ++i) chinese += "视";  // 3 bytes each
  const std::string bytes(252, '\xFF');  // no UTF-8
  std::ofstream(folder_ / (latin.substr(0, 251) + ".mkv")) << "x";
  struct Case {
    std::string input;  // file name
    std::string ext;
    std::string expected;
  };
  const Case cases[] = {
      {latin + ".ts", ".mp4", latin.substr(0, 251) + ".mp4"},
      {latin + ".ts", ".mkv", latin.substr(0, 249) + "_1.mkv"},  // the cut name exists
      {chinese + ".ts", ".mp4", chinese.substr(0, 83 * 3) + ".mp4"},
      {bytes + ".ts", ".mp4", bytes.substr(0, 251) + ".mp4"},
      {"short.ts", ".mp4", "short.mp4"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> path =
        OutputPathForInput(Folder(), "/clips/" + c.input, c.ext, ExistingOutput::Rename, {});
    ASSERT_TRUE(path.has_value()) << c.expected;
    EXPECT_EQ(*path, In(c.expected));
    EXPECT_TRUE(std::ofstream(*path).is_open()) << c.expected;
  }
}

// The numbering stops at kMaxNameNumber and says so instead of counting on.
TEST_F(OutputFolder, NumberingHasAnUpperBoundAndReportsFailureAtIt) {
  Create({"clip.mp4"});
  for (int k = 1; k < kMaxNameNumber; ++k) {
    std::ofstream(folder_ / ("clip_" + std::to_string(k) + ".mp4")) << "x";
  }
  const std::string last = "clip_" + std::to_string(kMaxNameNumber) + ".mp4";
  EXPECT_EQ(ApplyNamingRule(Folder(), "clip.mp4", ExistingOutput::Rename, {}, true), last);
  EXPECT_EQ(OutputPathForInput(Folder(), "/clips/clip.avi", ".mp4", ExistingOutput::Rename, {}),
            In(last));

  std::ofstream(folder_ / last) << "x";
  EXPECT_EQ(ApplyNamingRule(Folder(), "clip.mp4", ExistingOutput::Rename, {}, true),
            std::nullopt);
  EXPECT_EQ(OutputPathForInput(Folder(), "/clips/clip.avi", ".mp4", ExistingOutput::Rename, {}),
            std::nullopt);
  EXPECT_EQ(OutputNameForFormatChange(Folder(), "clip.avi", ".mp4", ExistingOutput::Rename, {}),
            std::nullopt);
  // Overwrite does not count files, so it still has its name.
  EXPECT_EQ(OutputPathForInput(Folder(), "/clips/clip.avi", ".mp4", ExistingOutput::Overwrite,
                               {}),
            In("clip.mp4"));
}

}  // namespace
}  // namespace orbanu
