// The button pictures, each drawn on a 64 × 64 grid.

#include <cmath>

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include "platform/skins/artwork.h"
#include "platform/skins/artwork_painting.h"

namespace orbanu {
namespace {

using art::GlossyDisc;
using art::PaperSheet;

// Draws a white plus with arms `arm` units long. The stroke is 0.55 × arm wide with round caps, so
// arm 7.5 gives 4.1-wide bars spanning 15 units plus their caps.
void PlusMark(QPainter& p, const QPointF& c, qreal arm) {
  p.setPen(QPen(Qt::white, arm * 0.55, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
  p.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
}

// Uses the same stroke as PlusMark, laid diagonally: arm 6 gives a 12 × 12 cross.
void CrossMark(QPainter& p, const QPointF& c, qreal arm) {
  p.setPen(QPen(Qt::white, arm * 0.55, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(c.x() - arm, c.y() - arm), QPointF(c.x() + arm, c.y() + arm));
  p.drawLine(QPointF(c.x() - arm, c.y() + arm), QPointF(c.x() + arm, c.y() - arm));
}

// A document holding a film frame: what the job list is made of.
void MediaSheet(QPainter& p) {
  // The sheet spans x 8–46 and y 5–55. Its folded corner ends at y 16.4, so the strip, at y 20–38,
  // sits below it.
  PaperSheet(p, QRectF(8, 5, 38, 50));
  art::FilmStrip(p, QRectF(12, 20, 26, 18), QColor(50, 60, 75));
}

void DrawAdd(QPainter& p) {
  MediaSheet(p);
  // The badge covers x 29–59 and is drawn after the sheet, so it lies over the sheet's lower-right
  // corner.
  GlossyDisc(p, QPointF(44, 44), 15, QColor(40, 170, 60));
  PlusMark(p, QPointF(44, 44), 7.5);
}

void DrawDelete(QPainter& p) {
  MediaSheet(p);
  GlossyDisc(p, QPointF(44, 44), 15, QColor(215, 45, 40));
  CrossMark(p, QPointF(44, 44), 6);
}

void DrawClear(QPainter& p) {
  // A waste bin.
  QLinearGradient metal(12, 0, 52, 0);
  // The bright stop at 0.45 of the x 12–52 gradient puts a streak just left of the bin's middle.
  metal.setColorAt(0, QColor(120, 135, 150));
  metal.setColorAt(0.45, QColor(235, 240, 245));
  metal.setColorAt(1, QColor(105, 120, 135));
  QPainterPath bin;
  bin.moveTo(14, 18);
  bin.lineTo(50, 18);
  bin.lineTo(46, 58);
  bin.lineTo(18, 58);
  bin.closeSubpath();
  p.setPen(QPen(QColor(70, 82, 96), 2));
  p.setBrush(metal);
  p.drawPath(bin);
  p.setPen(QPen(QColor(90, 102, 118), 2.4, Qt::SolidLine, Qt::RoundCap));
  // Each rib's lower end moves a tenth of its distance from x 32: the rib at 24 ends at 23.2, the
  // rib at 32 stays, and the rib at 40 ends at 40.8.
  for (qreal x : {24.0, 32.0, 40.0}) p.drawLine(QPointF(x, 24), QPointF(x + (x - 32) * 0.1, 52));
  p.setPen(QPen(QColor(70, 82, 96), 2));
  p.setBrush(QColor(170, 182, 196));
  // The lid and then the handle are drawn after the body, so the lid covers the bin's top edge at
  // y 18.
  p.drawRoundedRect(QRectF(10, 11, 44, 8), 3, 3);
  p.drawRoundedRect(QRectF(26, 6, 12, 6), 2, 2);
  GlossyDisc(p, QPointF(48, 46), 11, QColor(215, 45, 40));
  CrossMark(p, QPointF(48, 46), 4.5);
}

void DrawSkin(QPainter& p) {
  // A painter's palette with colour wells and a brush.
  QPainterPath palette;
  palette.addEllipse(QRectF(4, 10, 54, 44));
  QPainterPath thumb;
  thumb.addEllipse(QRectF(30, 38, 12, 10));
  // The thumb hole is cut out of the path, so the background shows through it.
  palette = palette.subtracted(thumb);
  QLinearGradient wood(0, 10, 0, 54);
  wood.setColorAt(0, QColor(236, 200, 140));
  wood.setColorAt(1, QColor(186, 132, 70));
  // A dark rim: the palette reads on grey tool bars too.
  p.setPen(QPen(QColor(45, 25, 5), 3));
  p.setBrush(wood);
  p.drawPath(palette);
  const QColor wells[] = {QColor(220, 40, 40), QColor(250, 190, 20), QColor(40, 170, 60),
                          QColor(30, 110, 220), QColor(150, 60, 200)};
  const QPointF at[] = {{16, 24}, {28, 18}, {41, 20}, {14, 38}, {50, 31}};
  p.setPen(QPen(QColor(0, 0, 0, 80), 1));
  for (int i = 0; i < 5; ++i) GlossyDisc(p, at[i], 5, wells[i]);
  // The brush is drawn around its ferrule at (44, 50) and turned by −45°, so the handle runs
  // toward the bottom right and the tip points up-left over the palette; restore drops the turn.
  p.save();
  p.translate(44, 50);
  p.rotate(-45);
  p.setPen(QPen(QColor(90, 60, 30), 1));
  p.setBrush(QColor(160, 110, 60));
  p.drawRoundedRect(QRectF(-3, 0, 6, 20), 2, 2);
  p.setBrush(QColor(200, 200, 210));
  p.drawRect(QRectF(-3.5, -4, 7, 5));
  p.setBrush(QColor(30, 110, 220));
  QPainterPath tip;
  tip.moveTo(-3.5, -4);
  tip.quadTo(0, -16, 3.5, -4);
  p.drawPath(tip);
  p.restore();
}

void DrawWebSite(QPainter& p) {
  const QPointF c(32, 32);
  GlossyDisc(p, c, 27, QColor(30, 120, 215));
  // Continents and meridians in a light tone.
  // Opaque enough to read on grey tool bars at small sizes.
  p.setPen(QPen(QColor(255, 255, 255, 235), 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 12, 26);
  p.drawLine(QPointF(32, 6), QPointF(32, 58));
  p.drawLine(QPointF(6, 32), QPointF(58, 32));
  // Angles count in sixteenths of a degree: the first arc is the upper half of the flat ellipse at
  // y 14–24, the second the lower half of the one at y 40–50.
  p.drawArc(QRectF(9, 14, 46, 10), 0, 180 * 16);
  p.drawArc(QRectF(9, 40, 46, 10), 180 * 16, 180 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(80, 190, 80, 210));
  QPainterPath land;
  land.moveTo(16, 20);
  land.cubicTo(24, 14, 30, 22, 26, 28);
  land.cubicTo(22, 34, 30, 40, 24, 46);
  land.cubicTo(16, 44, 12, 30, 16, 20);
  land.moveTo(38, 16);
  land.cubicTo(48, 18, 52, 28, 46, 34);
  land.cubicTo(40, 32, 36, 24, 38, 16);
  p.drawPath(land);
}

void DrawOptions(QPainter& p) {
  // A gear.
  QPainterPath gear;
  const QPointF c(32, 32);
  const int teeth = 8;
  // Sixteen steps of 22.5° alternate tooth tips at radius 28 (even i) with roots at radius 21 (odd
  // i). Each step adds two points about 10° either side of its angle, so tips and roots are flat
  // and the lines between them form the flanks.
  for (int i = 0; i < teeth * 2; ++i) {
    const qreal angle = M_PI * i / teeth;
    const qreal r = (i % 2 == 0) ? 28 : 21;
    const qreal half = M_PI / teeth * 0.45;
    const QPointF a(c.x() + r * std::cos(angle - half), c.y() + r * std::sin(angle - half));
    const QPointF b(c.x() + r * std::cos(angle + half), c.y() + r * std::sin(angle + half));
    if (i == 0) gear.moveTo(a); else gear.lineTo(a);
    gear.lineTo(b);
  }
  gear.closeSubpath();
  QPainterPath hole;
  hole.addEllipse(c, 8, 8);
  gear = gear.subtracted(hole);
  QRadialGradient steel(22, 20, 44);
  steel.setColorAt(0, QColor(240, 244, 248));
  steel.setColorAt(1, QColor(110, 124, 140));
  p.setPen(QPen(QColor(70, 80, 92), 2));
  p.setBrush(steel);
  p.drawPath(gear);
}

void DrawStart(QPainter& p) {
  GlossyDisc(p, QPointF(32, 32), 28, QColor(36, 160, 60));
  // Two turning arrows around a play mark: convert.
  p.setPen(QPen(QColor(255, 255, 255, 200), 3.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Each arc sweeps 120° of a radius-19 circle, starting at 30° and at 210°. An arrowhead sits at
  // each start: 30° lies near (48.5, 22.5), beside the head at (46, 12)–(52, 24)–(40, 22).
  p.drawArc(QRectF(13, 13, 38, 38), 30 * 16, 120 * 16);
  p.drawArc(QRectF(13, 13, 38, 38), 210 * 16, 120 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawPolygon(QPolygonF({QPointF(46, 12), QPointF(52, 24), QPointF(40, 22)}));
  p.drawPolygon(QPolygonF({QPointF(18, 52), QPointF(12, 40), QPointF(24, 42)}));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({QPointF(27, 22), QPointF(43, 32), QPointF(27, 42)}));
}

void DrawStop(QPainter& p) {
  GlossyDisc(p, QPointF(32, 32), 28, QColor(210, 45, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(21, 21, 22, 22), 3, 3);
}

void DrawPause(QPainter& p) {
  GlossyDisc(p, QPointF(32, 32), 28, QColor(235, 150, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(21, 19, 8, 26), 2, 2);
  p.drawRoundedRect(QRectF(35, 19, 8, 26), 2, 2);
}

void DrawResume(QPainter& p) {
  GlossyDisc(p, QPointF(32, 32), 28, QColor(30, 120, 215));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // The triangle's corners average to (32, 32), the disc's centre.
  p.drawPolygon(QPolygonF({QPointF(25, 18), QPointF(46, 32), QPointF(25, 46)}));
}

void DrawRename(QPainter& p) {
  PaperSheet(p, QRectF(6, 6, 40, 52));
  p.setPen(QPen(QColor(110, 125, 145), 3, Qt::SolidLine, Qt::RoundCap));
  for (qreal y : {24.0, 33.0, 42.0}) p.drawLine(QPointF(13, y), QPointF(36, y));
  // A pencil across the sheet.
  p.save();
  p.translate(40, 40);
  p.rotate(45);
  p.setPen(QPen(QColor(120, 80, 20), 1.2));
  p.setBrush(QColor(250, 190, 30));
  p.drawRect(QRectF(-5, -24, 10, 30));
  p.setBrush(QColor(240, 140, 150));
  p.drawRoundedRect(QRectF(-5, -30, 10, 7), 2, 2);
  p.setBrush(QColor(240, 215, 170));
  p.drawPolygon(QPolygonF({QPointF(-5, 6), QPointF(5, 6), QPointF(0, 16)}));
  p.setBrush(QColor(50, 50, 50));
  p.drawPolygon(QPolygonF({QPointF(-1.6, 12.8), QPointF(1.6, 12.8), QPointF(0, 16)}));
  p.restore();
}

void DrawArrow(QPainter& p, bool up) {
  GlossyDisc(p, QPointF(32, 32), 28, QColor(50, 130, 200));
  p.save();
  // For the down arrow, the painter turns 180° about the disc centre (move there, rotate, move
  // back), so the same up-pointing polygon comes out pointing down.
  if (!up) {
    p.translate(32, 32);
    p.rotate(180);
    p.translate(-32, -32);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({QPointF(32, 12), QPointF(50, 32), QPointF(39, 32), QPointF(39, 50),
                           QPointF(25, 50), QPointF(25, 32), QPointF(14, 32)}));
  p.restore();
}

// A value outside the enumerators draws nothing and leaves the picture transparent.
void DrawIcon(QPainter& p, ToolIcon id) {
  switch (id) {
    case ToolIcon::Add: return DrawAdd(p);
    case ToolIcon::Delete: return DrawDelete(p);
    case ToolIcon::Clear: return DrawClear(p);
    case ToolIcon::Skin: return DrawSkin(p);
    case ToolIcon::WebSite: return DrawWebSite(p);
    case ToolIcon::Options: return DrawOptions(p);
    case ToolIcon::Start: return DrawStart(p);
    case ToolIcon::Stop: return DrawStop(p);
    case ToolIcon::Pause: return DrawPause(p);
    case ToolIcon::Resume: return DrawResume(p);
    case ToolIcon::Rename: return DrawRename(p);
    case ToolIcon::MoveUp: return DrawArrow(p, true);
    case ToolIcon::MoveDown: return DrawArrow(p, false);
  }
}

}  // namespace

QPixmap Artwork::ToolPicture(ToolIcon id, bool enabled, int size) {
  // A size below 1 becomes 1. The 64 grid is then scaled to the size: at 32, a radius-28 disc
  // comes out 14 pixels.
  QImage image = art::canvas(qMax(1, size));
  QPainter p;
  art::BeginOn(p, image, 64);
  DrawIcon(p, id);
  p.end();
  return QPixmap::fromImage(enabled ? image : art::greyed(image));
}

}  // namespace orbanu
