/*
 * Builds the three pictures of each preview button from one drawn glyph and swaps them on the
 * button as the mouse moves, leaves or presses. PreviewPictures lightens the glyph for hover and
 * darkens it, shifted by a pixel, for pressed. LinkImagePictures is parented to the button, so it
 * goes with it, and filters the button's events to set the matching picture.
 */
#include "preview/link_image_pictures.h"

#include <QEvent>
#include <QPainter>

#include "platform/controls/skin_button.h"

namespace orbanu {
namespace {

constexpr int kSize = 24;

QPixmap Tinted(const QPixmap& picture, const QColor& tint) {
  QPixmap out = picture;
  QPainter p(&out);
  p.setCompositionMode(QPainter::CompositionMode_SourceAtop);  // only where the glyph is
  p.fillRect(out.rect(), tint);
  return out;
}

}  // namespace

LinkImageSet PreviewPictures(PreviewGlyph glyph) {
  const QPixmap normal = PreviewGlyphPicture(glyph, kSize);
  // Pressed: darker and one pixel down and right, as if pushed in.
  QPixmap pressed(kSize, kSize);
  pressed.fill(Qt::transparent);
  {
    QPainter p(&pressed);
    p.drawPixmap(1, 1, Tinted(normal, QColor(0, 0, 0, 70)));
  }
  return {normal, Tinted(normal, QColor(255, 255, 255, 90)), pressed};
}

QPixmap MuteStartPicture() {
  QPixmap picture(kSize, kSize);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.drawPixmap(2, 2, PreviewGlyphPicture(PreviewGlyph::Mute, kSize - 4));
  return picture;
}

LinkImagePictures::LinkImagePictures(TbsSkinButton* button, LinkImageSet pictures)
    : QObject(button), button_(button), pictures_(std::move(pictures)) {
  // Mouse tracking makes MouseMove arrive with no mouse button held, so hovering alone brings up
  // the hover picture.
  button_->setMouseTracking(true);
  button_->installEventFilter(this);
}

bool LinkImagePictures::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove: button_->SetGlyph(pictures_.hover); break;
    case QEvent::Leave: button_->SetGlyph(pictures_.normal); break;
    case QEvent::MouseButtonPress: button_->SetGlyph(pictures_.pressed); break;
    default: break;
  }
  // Returning false passes every event on to the button as well; the filter only changes the
  // picture.
  return false;
}

}  // namespace orbanu
