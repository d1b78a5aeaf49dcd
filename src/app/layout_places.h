/*
 * Builds child widgets at fixed places and names each after a WindowControl role through Name, so
 * a control can be found by its role. Place sets the name and geometry and hands the widget back
 * for chaining; Panel, ComboBox and PictureButton build on it. Label takes no role: it is moved to
 * its point and sized to its text.
 */
#pragma once
// Controls made at the places and sizes the layout gives them, under the
// object names of their roles.

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include "app/window_controls.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_combo_box.h"

namespace orbanu::layout {

template <typename W>
W* Place(W* widget, WindowControl role, int x, int y, int w, int h) {
  Name(*widget, role);
  widget->setGeometry(x, y, w, h);
  return widget;
}

inline QFrame* Panel(QWidget* parent, WindowControl role, int x, int y, int w, int h) {
  auto* panel = Place(new QFrame(parent), role, x, y, w, h);
  panel->setFrameShape(QFrame::StyledPanel);
  return panel;
}

inline QLabel* Label(QWidget* parent, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->move(x, y);
  label->adjustSize();
  return label;
}

// Combo boxes are always 24 pixels high; the width defaults to 170.
inline TbsSkinComboBox* ComboBox(QWidget* parent, WindowControl role, int x, int y, int w = 170) {
  return Place(new TbsSkinComboBox(parent), role, x, y, w, 24);
}

inline TbsSkinButton* PictureButton(QWidget* parent, WindowControl role, const QPixmap& picture, const QString& caption,
                                    int x, int y, int w, int h) {
  auto* button = Place(new TbsSkinButton(caption, parent), role, x, y, w, h);
  button->SetGlyph(picture);
  return button;
}

}  // namespace orbanu::layout
