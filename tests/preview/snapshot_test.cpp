// Snapshots: the four types with their settings rules, the numbered names,
// the folder rules, and saving that fails.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <filesystem>

#include "settings/settings_fixture.h"
#include "preview/snapshot_image.h"
#include "preview/snapshot_taker.h"

namespace orbanu {
namespace {

// 64 x 48 in four quadrants: red, green / blue, white.
RgbImage Quadrants() {
  // q picks the quadrant, 0 to 3: for example x 50, y 10 gives 0 * 2 + 1 = 1, green.
  RgbImage image;
  image.width = 64;
  image.height = 48;
  image.pixels.resize(64 * 48 * 3);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      uint8_t* p = &image.pixels[(static_cast<size_t>(y) * 64 + x) * 3];
      const int q = (y >= 24) * 2 + (x >= 32);
      static const uint8_t kColours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
      std::copy(kColours[q], kColours[q] + 3, p);
    }
  return image;
}

// Each channel may be off by up to 24, room enough for JPG's lossy encoding.
bool Near(QRgb pixel, int r, int g, int b) {
  return std::abs(qRed(pixel) - r) <= 24 && std::abs(qGreen(pixel) - g) <= 24 && std::abs(qBlue(pixel) - b) <= 24;
}

// Returns an empty array when the file cannot be opened.
QByteArray Head(const QString& path, int n) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

class SnapshotTest : public SettingsFixture {
 protected:
  // Each test gets its own snapshot folder, created before any settings point to it.
  void SetUp() override {
    SettingsFixture::SetUp();
    folder_ = Path("shots");
    ASSERT_TRUE(QDir().mkpath(folder_));
  }
  // Every snapshot in these tests is of the 64x48 quadrants picture.
  SnapshotOutcome Take(const QString& input = QStringLiteral("/v/clip.final.mp4")) {
    return TakeSnapshot(*settings_, Quadrants(), input);
  }
  QString In(const QString& name) const { return folder_ + "/" + name; }
  QString folder_;
};

struct TypeCase {
  const char* name;
  const char* stored;  // nullptr: no settings file
  const char* file;
  QByteArray signature;
  const char* writtenBack;  // "Picture" afterwards
};

class SnapshotTypes : public SnapshotTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(SnapshotTypes, WritesTheTypeWithItsSignatureSizeAndColours) {
  const TypeCase& c = GetParam();
  // A null stored value writes no Picture key at all.
  if (c.stored) PutIni(QStringLiteral("[SnapShot]\nDir=%1\nPicture=%2\n").arg(folder_, c.stored).toUtf8());
  else PutIni(QStringLiteral("[SnapShot]\nDir=%1\n").arg(folder_).toUtf8());
  const SnapshotOutcome out = Take();
  ASSERT_TRUE(out.error.isEmpty()) << out.error.toStdString();
  EXPECT_EQ(out.path, In(c.file));
  EXPECT_EQ(Head(out.path, c.signature.size()), c.signature);
  // Lower case, Error and unknown types are not accepted and are rewritten as BMP, the default.
  EXPECT_EQ(settings_->Read("SnapShot", "Picture").value_or("<none>"), QString(c.writtenBack));
  EXPECT_EQ(out.type, QString(c.writtenBack));
  const QImage image(out.path);
  ASSERT_FALSE(image.isNull());
  // The file keeps the picture's size, and each quadrant keeps its colour.
  EXPECT_EQ(image.size(), QSize(64, 48));
  EXPECT_TRUE(Near(image.pixel(10, 10), 255, 0, 0));
  EXPECT_TRUE(Near(image.pixel(50, 10), 0, 255, 0));
  EXPECT_TRUE(Near(image.pixel(10, 40), 0, 0, 255));
  EXPECT_TRUE(Near(image.pixel(50, 40), 255, 255, 255));
  if (QString(c.file).endsWith(".bmp")) {
    // In the BMP header, bytes 28 and 29 are the bit count, little-endian.
    EXPECT_EQ(Head(out.path, 30).mid(28, 2), QByteArray("\x18\x00", 2));  // 24 bits per pixel
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, SnapshotTypes,
    ::testing::Values(TypeCase{"Missing", nullptr, "clip.final_1.bmp", "BM", "BMP"},
                    TypeCase{"Bmp", "BMP", "clip.final_1.bmp", "BM", "BMP"},
                    TypeCase{"Jpg", "JPG", "clip.final_1.jpg", QByteArray("\xFF\xD8\xFF", 3), "JPG"},
                    TypeCase{"Gif", "GIF", "clip.final_1.gif", "GIF8", "GIF"},
                    TypeCase{"Png", "PNG", "clip.final_1.png", QByteArray("\x89PNG", 4), "PNG"},
                    TypeCase{"LowerCase", "png", "clip.final_1.bmp", "BM", "BMP"},
                    TypeCase{"Error", "Error", "clip.final_1.bmp", "BM", "BMP"},
                    TypeCase{"Unknown", "TIFF", "clip.final_1.bmp", "BM", "BMP"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
  const char* name;
  const char* input;
  const char* type;
  std::vector<const char*> files;    // present before
  std::vector<const char*> folders;  // present before
  const char* expected;
};

class SnapshotNames : public SnapshotTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SnapshotNames, TakesTheFirstFreeNumber) {
  const NameCase& c = GetParam();
  PutIni(QStringLiteral("[SnapShot]\nDir=%1\nPicture=%2\n").arg(folder_, c.type).toUtf8());
  // Files that already exist get known content, so the test can show afterwards that none of them
  // was overwritten.
  for (const char* f : c.files) {
    QFile file(In(f));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep");
  }
  for (const char* d : c.folders) ASSERT_TRUE(QDir().mkpath(In(d)));
  // The number is the lowest one with no file or folder of that exact name and suffix: an existing
  // _2 still leaves _1 free, and a _1.jpg does not take _1.png.
  const SnapshotOutcome out = Take(c.input);
  ASSERT_TRUE(out.error.isEmpty()) << out.error.toStdString();
  EXPECT_EQ(out.path, In(c.expected));
  for (const char* f : c.files) EXPECT_EQ(Head(In(f), 10), QByteArray("keep")) << f;
}

INSTANTIATE_TEST_SUITE_P(
    Names, SnapshotNames,
    ::testing::Values(
        NameCase{"First", "/v/clip.final.mp4", "PNG", {}, {}, "clip.final_1.png"},
        NameCase{"PastTaken", "/v/clip.final.mp4", "JPG", {"clip.final_1.jpg", "clip.final_2.jpg", "clip.final_1.bmp"},
                 {}, "clip.final_3.jpg"},
        NameCase{"GapIsReused", "/v/clip.final.mp4", "JPG", {"clip.final_2.jpg"}, {}, "clip.final_1.jpg"},
        NameCase{"OtherTypesDoNotCount", "/v/clip.final.mp4", "PNG", {"clip.final_1.jpg"}, {}, "clip.final_1.png"},
        NameCase{"FolderCounts", "/v/clip.final.mp4", "PNG", {}, {"clip.final_1.png"}, "clip.final_2.png"},
        NameCase{"ColonIsOrdinary", "/v/a:b.mp4", "BMP", {}, {}, "a:b_1.bmp"},
        NameCase{"BackslashIsOrdinary", "/v/c:\\d\\e.avi", "BMP", {}, {}, "c:\\d\\e_1.bmp"},
        NameCase{"NoExtension", "/v/dots.in.folder/movie", "BMP", {}, {}, "movie_1.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

// A link whose target does not exist still takes its name.
TEST_F(SnapshotTest, DanglingLinkCountsAsTaken) {
  PutIni(QStringLiteral("[SnapShot]\nDir=%1\nPicture=PNG\n").arg(folder_).toUtf8());
  ASSERT_TRUE(QFile::link(Path("nowhere/target.png"), In("clip.final_1.png")));
  EXPECT_EQ(Take().path, In("clip.final_2.png"));
  // The snapshot was not written through the link, since no file was created at its target.
  EXPECT_FALSE(QFile::exists(Path("nowhere/target.png")));
}

struct FolderCase {
  const char* name;
  const char* ini;        // %1: a folder of the test's own
  const char* expected;   // "" : the default folder; else under the test's folder
  bool keyRewritten;
};

class SnapshotFolders : public SnapshotTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(SnapshotFolders, ChoosesTheFolderByTheDirRules) {
  const FolderCase& c = GetParam();
  // %1 becomes the test's own folder, so a path under it can be created and checked.
  PutIni(QString::fromUtf8(c.ini).arg(dir_.path()).toUtf8());
  const QByteArray before = IniContent();
  const SnapshotOutcome out = Take();
  ASSERT_TRUE(out.error.isEmpty()) << out.error.toStdString();
  const QString folder = *c.expected ? Path(c.expected) : DefaultSnapshotFolder();
  EXPECT_EQ(out.path, folder + "/clip.final_1.bmp");
  // The default folder is under the user's home.
  EXPECT_EQ(DefaultSnapshotFolder(), QDir::homePath() + QStringLiteral("/Orbanu视频软件/快照"));
  // A missing, empty or relative Dir gives the default folder, and the key is rewritten to it; an
  // absolute folder that does not exist yet is created and the settings file stays byte for byte
  // the same.
  if (c.keyRewritten) {
    EXPECT_EQ(settings_->Read("SnapShot", "Dir").value_or(""), folder);
  } else {
    EXPECT_EQ(IniContent(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SnapshotFolders,
    ::testing::Values(FolderCase{"Missing", "[SnapShot]\nPicture=BMP\n", "", true},
                    FolderCase{"Empty", "[SnapShot]\nDir=\nPicture=BMP\n", "", true},
                    FolderCase{"NotAbsolute", "[SnapShot]\nDir=C:\\Orbanu视频软件\\快照\nPicture=BMP\n", "", true},
                    FolderCase{"AbsentIsCreated", "[SnapShot]\nDir=%1/new/deep\nPicture=BMP\n", "new/deep", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SnapshotTest, NoPictureWritesNoFileButReadsTheSettings) {
  PutIni("[OutPath]\nOutPath=/tmp\n");
  // An empty image with no size has no picture to save.
  const SnapshotOutcome out = TakeSnapshot(*settings_, RgbImage{}, QStringLiteral("/v/clip.mp4"));
  EXPECT_TRUE(out.path.isEmpty());
  EXPECT_TRUE(out.error.isEmpty());
  EXPECT_EQ(out.type, "BMP");
  // Even with no picture, the default folder is created and the type is read and written back as
  // BMP, but no file is written.
  EXPECT_TRUE(QDir(DefaultSnapshotFolder()).exists());
  EXPECT_TRUE(QDir(DefaultSnapshotFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  EXPECT_EQ(settings_->Read("SnapShot", "Picture").value_or(""), "BMP");
}

TEST_F(SnapshotTest, FolderThatCannotBeMadeIsReportedWithTheFileName) {
  QFile blocker(Path("plain-file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // Dir points below a plain file, so the folder cannot be made.
  PutIni(QStringLiteral("[SnapShot]\nDir=%1/sub\nPicture=PNG\n").arg(Path("plain-file")).toUtf8());
  const SnapshotOutcome out = Take();
  EXPECT_TRUE(out.path.isEmpty());
  // The error names the file it would have written, followed by the reason.
  EXPECT_EQ(out.error,
            SnapshotFailedText(Path("plain-file") + "/sub/clip.final_1.png", "路径中有一项不是文件夹"));
}

TEST_F(SnapshotTest, WriteThatFailsMidwayLeavesNoFileAndKeepsTheOthers) {
  PutIni(QStringLiteral("[SnapShot]\nDir=%1\nPicture=BMP\n").arg(folder_).toUtf8());
  ASSERT_TRUE(Take().error.isEmpty());  // clip.final_1.bmp
  // A full disk, as far as this process can tell.
  signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // 1000 bytes is less than the 64 * 48 * 3 = 9216 pixel bytes, so the BMP write fails part way.
  small.rlim_cur = 1000;
  setrlimit(RLIMIT_FSIZE, &small);
  const SnapshotOutcome out = Take();
  // The limit is put back before any check, so nothing that follows is held to it.
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_TRUE(out.path.isEmpty());
  EXPECT_EQ(out.error, SnapshotFailedText(In("clip.final_2.bmp"), "磁盘已满")) << out.error.toStdString();
  // The part-written _2 file is removed, and _1 from before is still whole.
  EXPECT_FALSE(QFile::exists(In("clip.final_2.bmp")));
  EXPECT_EQ(QImage(In("clip.final_1.bmp")).size(), QSize(64, 48));
}

TEST_F(SnapshotTest, AFullDiskIsToldAsSuch) {
  // Every write to /dev/full fails as on a full disk; the picture is large
  // enough that every type writes more than any buffer holds.
  RgbImage picture;
  picture.width = 640;
  picture.height = 480;
  picture.pixels.resize(640 * 480 * 3);
  // Multiplying by 7919 and taking the result mod 251 gives bytes with no simple pattern, so no
  // type can compress the picture into a small output.
  for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = static_cast<uint8_t>(i * 7919 % 251);
  for (const char* type : {"BMP", "JPG", "GIF", "PNG"}) {
    SCOPED_TRACE(type);
    // A fresh descriptor is opened for each type; every write to it fails the way writes to a full
    // disk fail.
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    QString reason;
    EXPECT_FALSE(WriteSnapshotFile(fd, picture, type, reason));
    EXPECT_EQ(reason, "磁盘已满");
  }
}

TEST_F(SnapshotTest, ANameThatIsNotUtf8KeepsItsBytes) {
  PutIni(QStringLiteral("[SnapShot]\nDir=%1\nPicture=BMP\n").arg(folder_).toUtf8());
  // PathText and PathBytes carry the raw bytes of a name that is not UTF-8 through to the file
  // system and back.
  const SnapshotOutcome out = Take(PathText("/v/b\xff\xfe.mp4"));
  ASSERT_TRUE(out.error.isEmpty()) << out.error.toStdString();
  const std::string file = folder_.toStdString() + "/b\xff\xfe_1.bmp";
  EXPECT_EQ(PathBytes(out.path), file);
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  std::filesystem::remove(file);  // a name the temporary folder's removal cannot reach
}

// GIF keeps a picture of at most 256 colours exactly; a picture of more
// colours gets a palette made for it that keeps it close.
RgbImage Painted(int width, int height, const std::function<void(int x, int y, uint8_t* rgb)>& paint) {
  RgbImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) paint(x, y, &image.pixels[(static_cast<size_t>(y) * width + x) * 3]);
  return image;
}

// Exactly 256 colours, none of them on a grid of coarse steps.
RgbImage ManyExactColours() {
  return Painted(64, 64, [](int x, int y, uint8_t* p) {
    // 4x4 blocks on a 64x64 picture give 16 * 16 = 256 blocks, i from 0 to 255; the blue channel
    // 255 - i differs for each block, so all 256 colours are distinct.
    const int i = (y / 4) * 16 + x / 4;
    // Block 0 is pure red, which the check on pixel (1, 1) relies on.
    if (i == 0) {
      p[0] = 255, p[1] = 0, p[2] = 0;
      return;
    }
    p[0] = static_cast<uint8_t>(i * 37 + 3);
    p[1] = static_cast<uint8_t>(i * 101 + 7);
    p[2] = static_cast<uint8_t>(255 - i);
  });
}

// Smooth ramps of 32768 colours beside flat areas.
RgbImage Ramps() {
  return Painted(256, 128, [](int x, int y, uint8_t* p) {
    // The top 32 rows are flat red; below them the three channels change with x and y.
    if (y < 32) {
      p[0] = 255, p[1] = 0, p[2] = 0;
      return;
    }
    p[0] = static_cast<uint8_t>(x);
    p[1] = static_cast<uint8_t>(y * 2);
    p[2] = static_cast<uint8_t>((x + y) / 2);
  });
}

struct GifCase {
  const char* name;
  RgbImage (*make)();
  double meanError;  // per channel; 0: every pixel exact
};

class SnapshotGif : public ::testing::TestWithParam<GifCase> {};

TEST_P(SnapshotGif, KeepsTheColours) {
  const GifCase& c = GetParam();
  const RgbImage picture = c.make();
  QBuffer out;
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  QString error;
  // Writes into a memory buffer, so no file or folder is involved.
  ASSERT_TRUE(WriteSnapshotImage(picture, "GIF", out, error)) << error.toStdString();
  const QImage image = QImage::fromData(out.data(), "GIF").convertToFormat(QImage::Format_RGB888);
  ASSERT_EQ(image.size(), QSize(picture.width, picture.height));
  double total = 0;
  int worst = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width() * 3; ++x) {
      const int d = std::abs(image.constScanLine(y)[x] - picture.pixels[static_cast<size_t>(y) * picture.width * 3 + x]);
      total += d;
      worst = std::max(worst, d);
    }
  // The mean is over every channel of every pixel: width * height * 3 values.
  const double mean = total / (static_cast<double>(picture.width) * picture.height * 3);
  // A mean error of 0 means every pixel must come back exact, so the largest difference is checked
  // instead of the mean.
  if (c.meanError == 0) {
    EXPECT_EQ(worst, 0);
  } else {
    EXPECT_LT(mean, c.meanError);
  }
  // Full red stays full red either way.
  EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Pictures, SnapshotGif,
                         ::testing::Values(GifCase{"FourColours", Quadrants, 0},
                                           GifCase{"ManyExactColours", ManyExactColours, 0},
                                           GifCase{"Ramps", Ramps, 3.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu
