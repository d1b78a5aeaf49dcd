#pragma once
// The preview's picture buttons: each has a normal, a hover and a pressed
// picture. Every mouse move over a button shows its hover picture, a press
// its pressed picture (which stays after the click until the mouse moves or
// leaves), leaving the normal one.

#include <QObject>
#include <QPixmap>

#include "preview/preview_glyphs.h"

namespace orbanu {

class TbsSkinButton;

struct LinkImageSet {
  QPixmap normal;
  QPixmap hover;
  QPixmap pressed;
};

// The three 24 x 24 pictures of a glyph.
LinkImageSet PreviewPictures(PreviewGlyph glyph);
// The mute button's picture at start, which is not its normal one.
QPixmap MuteStartPicture();

class LinkImagePictures : public QObject {
 public:
  LinkImagePictures(TbsSkinButton* button, LinkImageSet pictures);
  const LinkImageSet& Pictures() const { return pictures_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TbsSkinButton* button_;
  LinkImageSet pictures_;
};

}  // namespace orbanu
