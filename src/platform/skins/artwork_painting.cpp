/*
 * Shared drawing helpers for the artwork pictures. A picture is made by calling canvas for a
 * transparent square image, then BeginOn to start a smoothing painter scaled from the design grid
 * to the image, then the shape helpers, then ending the painter; greyed then post-processes the
 * finished image. Each shape helper saves and restores the painter, so the caller's pen, brush and
 * transform stay as they were. CjkFont supplies the font for the pictures' text.
 */
#include "platform/skins/artwork_painting.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace orbanu::art {

QImage canvas(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage's pixels are not initialised, so the fill is what keeps every pixel a picture
  // leaves unpainted transparent.
  image.fill(Qt::transparent);
  return image;
}

void BeginOn(QPainter& p, QImage& image, qreal design) {
  p.begin(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The painter must not already be active. The scale maps the design grid onto the image: a
  // 32-pixel image on a 64 grid gives 0.5 on both axes.
  p.scale(image.width() / design, image.height() / design);
}

void GlossyDisc(QPainter& p, const QPointF& centre, qreal radius, const QColor& base) {
  p.save();
  // The gradient's centre is shifted up and left by 0.3 and 0.4 of the radius and reaches 1.5
  // radii, so the light spot sits top-left and the darkest stop falls outside the disc.
  QRadialGradient body(centre.x() - radius * 0.3, centre.y() - radius * 0.4, radius * 1.5);
  body.setColorAt(0.0, base.lighter(150));
  body.setColorAt(0.55, base);
  body.setColorAt(1.0, base.darker(160));
  p.setPen(QPen(base.darker(190), radius * 0.08));
  p.setBrush(body);
  p.drawEllipse(centre, radius, radius);
  QLinearGradient shine(0, centre.y() - radius, 0, centre.y());
  shine.setColorAt(0.0, QColor(255, 255, 255, 170));
  shine.setColorAt(1.0, QColor(255, 255, 255, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  // The highlight is 1.44 radii wide and runs from 0.9 radius above the centre to 0.05 below it,
  // fading from alpha 170 to 10.
  p.drawEllipse(QRectF(centre.x() - radius * 0.72, centre.y() - radius * 0.9, radius * 1.44,
                       radius * 0.95));
  p.restore();
}

void PaperSheet(QPainter& p, const QRectF& r) {
  p.save();
  // The fold is 30% of the width: a 38-wide sheet loses an 11.4 × 11.4 corner.
  const qreal fold = r.width() * 0.3;
  QPainterPath sheet;
  sheet.moveTo(r.left(), r.top());
  sheet.lineTo(r.right() - fold, r.top());
  sheet.lineTo(r.right(), r.top() + fold);
  sheet.lineTo(r.right(), r.bottom());
  sheet.lineTo(r.left(), r.bottom());
  sheet.closeSubpath();
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, QColor(214, 222, 232));
  p.setPen(QPen(QColor(96, 110, 130), 1.6));
  p.setBrush(g);
  p.drawPath(sheet);
  QPainterPath corner;
  corner.moveTo(r.right() - fold, r.top());
  corner.lineTo(r.right() - fold, r.top() + fold);
  corner.lineTo(r.right(), r.top() + fold);
  corner.closeSubpath();
  p.setBrush(QColor(190, 200, 214));
  p.drawPath(corner);
  p.restore();
}

void FilmStrip(QPainter& p, const QRectF& r, const QColor& body) {
  p.save();
  p.setPen(QPen(body.darker(170), 1.2));
  p.setBrush(body);
  p.drawRoundedRect(r, 2, 2);
  const qreal hole = r.height() * 0.14;
  // At least two holes. For a 26 × 18 strip, hole = 2.52 and 26 / 5.544 gives 4 holes, 6.5 apart.
  const int holes = qMax(2, int(r.width() / (hole * 2.2)));
  const qreal step = r.width() / holes;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 220));
  for (int i = 0; i < holes; ++i) {
    const qreal x = r.left() + step * (i + 0.5) - hole / 2;
    p.drawRect(QRectF(x, r.top() + hole * 0.5, hole, hole));
    p.drawRect(QRectF(x, r.bottom() - hole * 1.5, hole, hole));
  }
  const qreal frameTop = r.top() + hole * 2.2;
  const qreal frameH = r.height() - hole * 4.4;
  QLinearGradient scene(0, frameTop, 0, frameTop + frameH);
  scene.setColorAt(0, QColor(120, 200, 255));
  scene.setColorAt(1, QColor(40, 110, 200));
  p.setBrush(scene);
  // One frame per three holes, at least one: 4 holes give one frame, 12 holes give four frames.
  const int frames = qMax(1, holes / 3);
  const qreal fw = r.width() / frames;
  for (int i = 0; i < frames; ++i)
    p.drawRect(QRectF(r.left() + fw * i + fw * 0.08, frameTop, fw * 0.84, frameH));
  p.restore();
}

QImage greyed(const QImage& source) {
  // Work on non-premultiplied pixels, so qGray reads true colours and the new alpha can be written
  // straight.
  QImage out = source.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb c = line[x];
      // Washed-out grey at reduced opacity: clearly "off" on light and dark skins.
      const int grey = 110 + qGray(c) * 100 / 255;
      line[x] = qRgba(grey, grey, grey, qAlpha(c) * 3 / 5);
    }
  }
  return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QFont CjkFont(qreal pixelSize, int weight) {
  QFont font(QStringLiteral("Noto Sans CJK SC"));
  // The sans-serif hint lets font matching fall back when that family is not installed.
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(qRound(pixelSize));
  font.setWeight(QFont::Weight(weight));
  return font;
}

}  // namespace orbanu::art
