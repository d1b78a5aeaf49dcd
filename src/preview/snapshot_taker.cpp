#include "preview/snapshot_taker.h"

#include <unistd.h>

#include <cerrno>

#include <QFile>

#include "settings/snapshot_settings.h"
#include "preview/snapshot_file.h"
#include "preview/snapshot_image.h"

namespace orbanu {

namespace {

// The new file by its descriptor, unbuffered, keeping the system's error of
// a failed write: the image writers themselves only say that it failed.
class SnapshotSink : public QIODevice {
 public:
  explicit SnapshotSink(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
  ~SnapshotSink() override { Close(); }
  SnapshotSink(const SnapshotSink&) = delete;
  SnapshotSink& operator=(const SnapshotSink&) = delete;

  // False when closing reports a write that failed late.
  bool Close() {
    if (fd_ < 0) return error_ == 0;
    if (::close(fd_) != 0 && error_ == 0) error_ = errno;
    fd_ = -1;
    QIODevice::close();
    return error_ == 0;
  }
  int Error() const { return error_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    qint64 done = 0;
    while (done < size) {
      const ssize_t n = ::write(fd_, data + done, static_cast<size_t>(size - done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        error_ = n < 0 ? errno : EIO;
        return -1;
      }
      done += n;
    }
    return done;
  }

 private:
  int fd_;
  int error_ = 0;
};

}  // namespace

bool WriteSnapshotFile(int fd, const RgbImage& picture, const QString& type, QString& reason) {
  SnapshotSink sink(fd);
  bool ok = WriteSnapshotImage(picture, type, sink, reason);
  ok = sink.Close() && ok;
  if (sink.Error() != 0) reason = SystemErrorText(sink.Error());
  return ok;
}

QString SnapshotFailedText(const QString& path, const QString& reason) {
  return QStringLiteral("无法保存快照“%1”：%2").arg(path, reason);
}

SnapshotOutcome TakeSnapshot(SettingsFile& settings, const RgbImage& picture, const QString& inputPath) {
  SnapshotOutcome outcome;
  const QString folder = ReadSnapshotFolder(settings);
  outcome.type = ReadSnapshotPicture(settings);
  if (picture.Empty()) return outcome;  // nothing open, or no video: nothing to save, nothing to say

  CreatedFile created;
  QString reason;
  if (!CreateNumberedFile(folder, SnapshotBaseName(inputPath), SnapshotExtension(outcome.type), created, reason)) {
    outcome.error = SnapshotFailedText(created.path, reason);
    return outcome;
  }
  if (!WriteSnapshotFile(created.fd, picture, outcome.type, reason)) {
    QFile::remove(created.path);  // ours, made a moment ago: half a picture helps nobody
    outcome.error = SnapshotFailedText(created.path, reason);
    return outcome;
  }
  outcome.path = created.path;
  return outcome;
}

}  // namespace orbanu
