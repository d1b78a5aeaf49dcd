#pragma once
// Skinned button with a picture (its Glyph) and an optional caption. The
// control groups swap the glyph between an enabled and a greyed picture, so
// the glyph is shown as given in every state.

#include <QPixmap>
#include <QToolButton>

namespace orbanu {

class TbsSkinButton : public QToolButton {
  Q_OBJECT
 public:
  explicit TbsSkinButton(const QString& caption = {}, QWidget* parent = nullptr);

  void SetGlyph(const QPixmap& glyph);
  const QPixmap& Glyph() const { return glyph_; }

 private:
  QPixmap glyph_;
};

}  // namespace orbanu
