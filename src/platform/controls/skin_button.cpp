#include "platform/controls/skin_button.h"

#include <QIcon>

namespace orbanu {

TbsSkinButton::TbsSkinButton(const QString& caption, QWidget* parent) : QToolButton(parent) {
  setText(caption);
  setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void TbsSkinButton::SetGlyph(const QPixmap& glyph) {
  glyph_ = glyph;
  QIcon icon;
  // The greyed look is a picture of its own; the style must not grey it again.
  icon.addPixmap(glyph, QIcon::Normal);
  icon.addPixmap(glyph, QIcon::Disabled);
  setIcon(icon);
  if (!glyph.isNull()) setIconSize(glyph.size());
  update();
}

}  // namespace orbanu
