#pragma once
// Drawing helpers shared by the artwork sources; not part of the API.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>

namespace orbanu::art {

// A transparent image of `size` device pixels whose painter draws on a
// `design` × `design` grid.
QImage canvas(int size);
void BeginOn(QPainter& p, QImage& image, qreal design);

// A glossy round badge: radial body, darker rim and a soft highlight.
void GlossyDisc(QPainter& p, const QPointF& centre, qreal radius, const QColor& base);
// A sheet of paper with a folded corner.
void PaperSheet(QPainter& p, const QRectF& rect);
// A short strip of film with sprocket holes.
void FilmStrip(QPainter& p, const QRectF& rect, const QColor& body);
// The same picture as it looks greyed out.
QImage greyed(const QImage& source);
// The font for the Chinese texts of the pictures.
QFont CjkFont(qreal pixelSize, int weight = QFont::Normal);

}  // namespace orbanu::art
