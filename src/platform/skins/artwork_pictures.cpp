// The larger pictures: logo, splash and the job list's placeholder.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "platform/skins/artwork.h"
#include "platform/skins/artwork_painting.h"

namespace orbanu {
namespace {

// The logo on a 128 × 128 grid: a phone whose screen plays a film, with a
// film strip sweeping behind it.
void DrawLogo(QPainter& p) {
  // The film strip is drawn first, so the phone covers its middle. It is turned −18° about (64,
  // 70) and, at 124 units long, spans nearly the whole grid.
  p.save();
  p.translate(64, 70);
  p.rotate(-18);
  art::FilmStrip(p, QRectF(-62, -16, 124, 32), QColor(40, 46, 58));
  p.restore();

  // The body spans x 34–94, centred on x 64. The screen, the home circle at y 112 and the speaker
  // line at y 15 are all placed inside it.
  const QRectF body(34, 8, 60, 112);
  QLinearGradient shell(body.topLeft(), body.topRight());
  shell.setColorAt(0, QColor(70, 76, 88));
  shell.setColorAt(0.5, QColor(28, 30, 36));
  shell.setColorAt(1, QColor(60, 66, 78));
  p.setPen(QPen(QColor(190, 198, 210), 2.5));
  p.setBrush(shell);
  p.drawRoundedRect(body, 12, 12);

  const QRectF screen(39, 22, 50, 82);
  QLinearGradient glass(screen.topLeft(), screen.bottomRight());
  glass.setColorAt(0, QColor(90, 200, 255));
  glass.setColorAt(0.6, QColor(20, 110, 220));
  glass.setColorAt(1, QColor(10, 50, 130));
  p.setPen(Qt::NoPen);
  p.setBrush(glass);
  p.drawRect(screen);
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawPolygon(QPolygonF({QPointF(55, 48), QPointF(78, 63), QPointF(55, 78)}));
  // A translucent band over the screen's top, running down from the top-right 22 units to the left
  // side at 48 units, gives the glass a sheen.
  QPainterPath shine;
  shine.moveTo(screen.topLeft());
  shine.lineTo(screen.right(), screen.top());
  shine.lineTo(screen.right(), screen.top() + 22);
  shine.lineTo(screen.left(), screen.top() + 48);
  shine.closeSubpath();
  p.setBrush(QColor(255, 255, 255, 45));
  p.drawPath(shine);

  p.setPen(QPen(QColor(120, 128, 140), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(64, 112), 4.5, 4.5);
  p.drawLine(QPointF(57, 15), QPointF(71, 15));
}

void DrawSwooshes(QPainter& p, const QSizeF& s) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i) {
    QPainterPath wave;
    // With a height of 340, the three waves start at y 210.8, 238 and 265.2. Each is filled down
    // to the bottom edge, so the layers stack and the bottom of the picture is the brightest.
    const qreal y = s.height() * (0.62 + 0.08 * i);
    wave.moveTo(0, y);
    wave.cubicTo(s.width() * 0.3, y - 70 + 20 * i, s.width() * 0.6, y + 60, s.width(), y - 40);
    wave.lineTo(s.width(), s.height());
    wave.lineTo(0, s.height());
    wave.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 18 + 8 * i));
    p.drawPath(wave);
  }
}

void DrawSplash(QPainter& p, const QSizeF& s, const QString& title) {
  QLinearGradient sky(0, 0, s.width(), s.height());
  sky.setColorAt(0, QColor(8, 36, 96));
  sky.setColorAt(0.55, QColor(16, 98, 178));
  sky.setColorAt(1, QColor(20, 170, 200));
  p.fillRect(QRectF(QPointF(0, 0), s), sky);
  QRadialGradient glow(s.width() * 0.26, s.height() * 0.42, s.height() * 0.55);
  glow.setColorAt(0, QColor(255, 255, 255, 90));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(QRectF(QPointF(0, 0), s), glow);
  DrawSwooshes(p, s);

  p.save();
  // At scale 1.5 the 128 grid takes 192 units, so the logo covers x 18–210 and y 52–244, clear of
  // the text that starts at x 236.
  p.translate(18, 52);
  p.scale(1.5, 1.5);
  DrawLogo(p);
  p.restore();

  // The title in two runs, the product name over the Chinese words, with a
  // soft shadow so it stands out of the gradient.
  const qreal left = 236;
  // For "X视频Y", name is "X" and words is "视频Y". Without that word, indexOf gives −1, left returns
  // the whole title, and words stays empty.
  const QString name = title.left(title.indexOf(QStringLiteral("视频")));
  const QString words = title.mid(name.size());
  const auto shadowed = [&p](const QPointF& at, const QString& text, const QBrush& brush) {
    QPainterPath path;
    // The text is turned into a path so that a gradient brush can fill the glyphs. The shadow is
    // drawn first, 2 across and 3 down, under the text.
    path.addText(at, p.font(), text);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 20, 60, 90));
    p.drawPath(path.translated(2, 3));
    p.setBrush(brush);
    p.drawPath(path);
  };
  p.setFont(art::CjkFont(34, QFont::Bold));
  shadowed(QPointF(left, 128), name, QColor(Qt::white));
  p.setFont(art::CjkFont(46, QFont::Black));
  // The gradient runs from y 138 to 188, over the 46-pixel second run whose baseline is at y 186.
  QLinearGradient shine(0, 138, 0, 188);
  shine.setColorAt(0, QColor(255, 255, 255));
  shine.setColorAt(1, QColor(170, 230, 255));
  shadowed(QPointF(left, 186), words, shine);

  p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
  p.drawLine(QPointF(left, 206), QPointF(s.width() - 28, 206));
  p.setFont(art::CjkFont(15));
  p.setPen(QColor(220, 238, 255));
  p.drawText(QRectF(left, 214, s.width() - left - 28, 24), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("视频 · 音频 · 手机格式转换"));
  p.setFont(art::CjkFont(12));
  p.setPen(QColor(255, 255, 255, 170));
  p.drawText(QRectF(0, s.height() - 30, s.width() - 16, 20), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("Ver:15.0.0.0"));

  p.setPen(QPen(QColor(255, 255, 255, 120), 1));
  p.setBrush(Qt::NoBrush);
  // The half-unit offset puts the 1-unit frame on pixel centres, so it stays sharp at the design
  // size.
  p.drawRect(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1));
}

void DrawStep(QPainter& p, const QRectF& box, int number, ToolIcon icon, const QString& text) {
  QLinearGradient card(box.topLeft(), box.bottomLeft());
  card.setColorAt(0, QColor(255, 255, 255, 235));
  card.setColorAt(1, QColor(226, 236, 248, 235));
  p.setPen(QPen(QColor(150, 175, 205), 1.2));
  p.setBrush(card);
  p.drawRoundedRect(box, 10, 10);
  // The badge sits 22 units in from the card's top-left corner. The number's 28-unit box is
  // centred on it.
  const QPointF badge(box.left() + 22, box.top() + 22);
  art::GlossyDisc(p, badge, 14, QColor(240, 130, 20));
  p.setPen(Qt::white);
  p.setFont(art::CjkFont(17, QFont::Bold));
  p.drawText(QRectF(badge.x() - 14, badge.y() - 14, 28, 28), Qt::AlignCenter,
             QString::number(number));
  // The icon is drawn at 64 pixels and then scaled by the caller's transform. It is centred across
  // the card at y 36–100, above the text, which starts at y 108.
  const QPixmap pic = Artwork::ToolPicture(icon, true, 64);
  p.drawPixmap(QPointF(box.center().x() - 32, box.top() + 36), pic);
  p.setPen(QColor(30, 60, 100));
  p.setFont(art::CjkFont(14, QFont::Bold));
  p.drawText(QRectF(box.left() + 8, box.top() + 108, box.width() - 16, box.height() - 112),
             Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
}

void DrawUsageSteps(QPainter& p, const QSizeF& s) {
  // No background of its own: the cards sit on whatever the skin paints.
  const qreal gap = 26;
  // With a width of 574, each card is (574 − 104) / 3 ≈ 156.7 wide, with cards starting at x 26,
  // 208.7 and 391.3; their height is 228 − 44 = 184.
  const qreal w = (s.width() - gap * 4) / 3;
  const qreal top = 28, h = s.height() - 44;
  const ToolIcon icons[] = {ToolIcon::Add, ToolIcon::Rename, ToolIcon::Start};
  const QString texts[] = {QStringLiteral("添加需要转换的视频和音频文件"),
                           QStringLiteral("在列表中选择文件，更改输出格式"),
                           QStringLiteral("点击“开始转换”")};
  for (int i = 0; i < 3; ++i) {
    const QRectF box(gap + i * (w + gap), top, w, h);
    DrawStep(p, box, i + 1, icons[i], texts[i]);
    if (i < 2) {
      const qreal x = box.right() + 4, y = box.center().y();
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(240, 130, 20));
      // The arrow starts 4 units right of a card and ends at right + 22, which is 4 units before
      // the next card.
      p.drawPolygon(QPolygonF({QPointF(x, y - 8), QPointF(x + gap - 8, y), QPointF(x, y + 8)}));
    }
  }
}

QImage PictureCanvas(QSize size) {
  // A zero or negative size becomes 1 × 1, so a painter can always begin on the image.
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

QPixmap Artwork::Logo(int size) {
  QImage image = art::canvas(qMax(1, size));
  QPainter p;
  art::BeginOn(p, image, 128);
  DrawLogo(p);
  p.end();
  return QPixmap::fromImage(image);
}

QIcon Artwork::ProgramIcon() {
  QIcon icon;
  // Seven sizes of the logo; the icon picks the nearest one for each size it is asked for.
  for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(Logo(size));
  return icon;
}

QPixmap Artwork::Splash(const QString& title, QSize size) {
  QImage image = PictureCanvas(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Drawn on the design size and scaled, so the layout keeps its proportions.
  p.scale(image.width() / 520.0, image.height() / 340.0);
  DrawSplash(p, QSizeF(520, 340), title);
  p.end();
  return QPixmap::fromImage(image);
}

QPixmap Artwork::UsageSteps(QSize size) {
  QImage image = PictureCanvas(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(image.width() / 574.0, image.height() / 228.0);
  DrawUsageSteps(p, QSizeF(574, 228));
  p.end();
  return QPixmap::fromImage(image);
}

}  // namespace orbanu
