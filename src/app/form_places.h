/*
 * Helpers that create a child widget, give it an object name from a plain C string and set its
 * place and size in one call, so each control of a form is built in one expression. Place does the
 * naming and placing; Panel, ComboBox and PictureButton build on it, while Label takes no name and
 * only moves and sizes itself to its text.
 */
#pragma once
// Controls made at the places and sizes the form gives them, under the
// object names the form gives them.

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include "platform/controls/skin_button.h"
#include "platform/controls/skin_combo_box.h"

namespace orbanu::form {

// Hands back the pointer it was given, so making, naming and placing chain in one expression.
template <typename W>
W* Place(W* widget, const char* name, int x, int y, int w, int h) {
  widget->setObjectName(name);
  widget->setGeometry(x, y, w, h);
  return widget;
}

inline QFrame* Panel(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* panel = Place(new QFrame(parent), name, x, y, w, h);
  panel->setFrameShape(QFrame::StyledPanel);
  return panel;
}

inline QLabel* Label(QWidget* parent, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->move(x, y);
  label->adjustSize();
  return label;
}

// Combo boxes are always 24 pixels high; only the width varies, 170 unless given.
inline TbsSkinComboBox* ComboBox(QWidget* parent, const char* name, int x, int y, int w = 170) {
  return Place(new TbsSkinComboBox(parent), name, x, y, w, 24);
}

inline TbsSkinButton* PictureButton(QWidget* parent, const char* name, const QPixmap& picture, const QString& caption,
                                    int x, int y, int w, int h) {
  auto* button = Place(new TbsSkinButton(caption, parent), name, x, y, w, h);
  button->SetGlyph(picture);
  return button;
}

}  // namespace orbanu::form
