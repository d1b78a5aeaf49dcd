/*
 * Draws small marks into PNG files for style sheets and returns their paths. folder() creates the
 * process's folder on its first call, and ImageFile names each file after its kind and colour. An
 * existing file is reused, so each mark is drawn once per colour.
 */
#include "platform/skins/skin_images.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace orbanu {
namespace {

// Signal 0 only tests the process. A permission error also counts as running; only ESRCH means the
// process is gone.
bool ProcessRuns(qint64 pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH; }

// This process's folder of marks, made on first use and removed at exit.
class ImageFolder {
 public:
  ImageFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) return;
    const QDir base(runtime + QStringLiteral("/orbanu-skin-images"));
    for (const QString& name : base.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      bool isNumber = false;
      const qint64 pid = name.toLongLong(&isNumber);
      if (isNumber && pid != ::getpid() && !ProcessRuns(pid)) QDir(base.filePath(name)).removeRecursively();
    }
    path_ = base.filePath(QString::number(::getpid()));
    QDir(path_).removeRecursively();  // of an earlier process with this id
    // If the folder cannot be made, the path is cleared and every mark returns an empty path.
    if (!QDir().mkpath(path_)) path_.clear();
  }
  ~ImageFolder() {
    if (!path_.isEmpty()) QDir(path_).removeRecursively();
  }
  ImageFolder(const ImageFolder&) = delete;
  ImageFolder& operator=(const ImageFolder&) = delete;

  bool isValid() const { return !path_.isEmpty(); }
  QString filePath(const QString& name) const { return path_ + QLatin1Char('/') + name; }

 private:
  QString path_;
};

ImageFolder& folder() {
  // Built on the first call and removed when static objects are destroyed at exit.
  static ImageFolder dir;
  return dir;
}

QString ImageFile(const QString& kind, const QColor& colour, QSize size,
                  const std::function<void(QPainter&)>& draw) {
  if (!folder().isValid()) return QString();
  const QString path =
      folder().filePath(kind + QLatin1Char('-') + colour.name(QColor::HexArgb).mid(1) + ".png");
  if (QFile::exists(path)) return path;
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // No pen, with a brush in the colour: DownArrow fills with this setup as given, while CheckMark
  // replaces it with a stroke.
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  draw(p);
  p.end();
  return image.save(path) ? path : QString();
}

}  // namespace

QString SkinImages::DownArrow(const QColor& colour) {
  return ImageFile(QStringLiteral("arrow"), colour, QSize(9, 6), [](QPainter& p) {
    p.drawPolygon(QPolygonF({QPointF(0, 0.5), QPointF(9, 0.5), QPointF(4.5, 5.5)}));
  });
}

QString SkinImages::CheckMark(const QColor& colour) {
  return ImageFile(QStringLiteral("check"), colour, QSize(11, 11), [&colour](QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(1.5, 5.8);
    tick.lineTo(4.3, 8.6);
    tick.lineTo(9.5, 2.2);
    p.drawPath(tick);
  });
}

}  // namespace orbanu
