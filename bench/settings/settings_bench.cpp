// Times what start-up does with option.ini (read every option, fill in
// the missing ones) for a normal file and for files padded with random
// bytes, which the settings rules keep. Run: settings-bench [MB ...]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "settings/options_section.h"
#include "settings/output_folder.h"
#include "settings/settings_file.h"
#include "settings/skin_setting.h"
#include "settings/snapshot_settings.h"

namespace {

QByteArray RandomBytes(qsizetype size) {
  std::mt19937 random(7);
  QByteArray bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
  return bytes;
}

// One start-up's settings traffic; seconds taken.
double StartUp(const QString& path) {
  const auto start = std::chrono::steady_clock::now();
  orbanu::SettingsFile settings(path);
  orbanu::OptionsSection(settings).Read();
  orbanu::ReadOutputFolder(settings);
  orbanu::ReadSnapshotFolder(settings);
  orbanu::ReadSnapshotPicture(settings);
  if (!orbanu::ReadSkinIndex(settings)) orbanu::StoreSkinIndex(settings, 0);
  orbanu::OptionsSection(settings).Read();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir home;
  // The default folders are made below the home folder.
  qputenv("HOME", QFile::encodeName(home.path()));
  QList<int> sizes{0, 1, 10};
  if (argc > 1) {
    sizes.clear();
    for (int i = 1; i < argc; ++i) sizes << std::atoi(argv[i]);
  }
  std::printf("%8s %12s %12s\n", "MB", "first s", "second s");
  for (const int mb : sizes) {
    const QString path = QDir(home.path()).filePath(QString("option-%1.ini").arg(mb));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(RandomBytes(qsizetype{mb} * 1024 * 1024));
    file.close();
    const double first = StartUp(path);   // fills in every default
    const double second = StartUp(path);  // finds them all
    std::printf("%8d %12.3f %12.3f\n", mb, first, second);
  }
  return 0;
}
