#include "platform/skins/skin_images.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <functional>

namespace orbanu {
namespace {

QTemporaryDir& folder() {
  static QTemporaryDir dir;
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
