/*
 * Derives every colour and fill a skin needs from its SkinTheme and hands them out in two forms.
 * StyleSheet fills the @name placeholders of one template from the values map. Palette sets the
 * matching QPalette roles from the same blends. In-between colours are per-channel blends made by
 * mix, and fill turns colour pairs into solid or gradient text. The check box border and the link
 * colour are picked for contrast against the surfaces behind them.
 */
#include "platform/skins/skin_style.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/skins/skin_images.h"

namespace orbanu {
namespace {

// Always #rrggbb, six hex digits with no alpha, the form every colour in the sheet takes.
QString hex(const QColor& colour) { return colour.name(QColor::HexRgb); }

// Straight per-channel blend: t = 0 gives a, t = 1 gives b, and t = 0.5 between black and white
// gives 0.5 on each channel, mid grey. Alpha is not carried, so the result is opaque.
QColor mix(const QColor& a, const QColor& b, qreal t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                          a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Relative luminance of an sRGB colour: each channel is linearised (small values divided by 12.92,
// the rest through the 2.4 power curve), then weighted green most and blue least, giving 0 for
// black and 1 for white.
double Luminance(const QColor& c) {
  const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The lighter luminance always goes on top, so argument order does not matter: black against white
// is (1 + 0.05) / (0 + 0.05) = 21, and a colour against itself is 1.
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `from` moved toward `toward` until it stands out from every one of
// `against` as text must (a contrast of 4.5 to 1), so that even the thin
// edge of a round box does.
QColor StandingOut(const QColor& from, const QColor& toward, std::initializer_list<QColor> against) {
  // Tries 21 evenly spaced blends, t = 0, 0.05, ..., 1, and keeps the first that reaches 4.5
  // against every listed colour, so the result moves as little from `from` as it can. If `from`
  // already passes, step 0 returns it unchanged.
  for (int step = 0; step <= 20; ++step) {
    const QColor c = mix(from, toward, step / 20.0);
    if (std::all_of(against.begin(), against.end(), [&](const QColor& b) { return Contrast(c, b) >= 4.5; })) return c;
  }
  // No blend passed, not even `toward` itself at step 20, so `toward` is the nearest it gets and
  // the 4.5 target is not reached.
  return toward;
}

// A vertical fill; glossy skins get the two-tone sheen of a lit surface.
QString fill(const QColor& top, const QColor& bottom, bool glossy) {
  // Equal ends need no gradient. Both radius-0 skins in the table give their buttons equal top and
  // bottom colours, so their button fill comes out as a plain colour.
  if (top == bottom) return hex(top);
  if (!glossy)
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(hex(top), hex(bottom));
  // The colour jumps from 35 % to 70 % of the way to `bottom` between stops 0.48 and 0.52, a hard
  // band across the middle. The halves on either side shade smoothly.
  return QStringLiteral(
             "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:0.48 %2, stop:0.52 %3, "
             "stop:1 %4)")
      .arg(hex(top), hex(mix(top, bottom, 0.35)), hex(mix(top, bottom, 0.7)), hex(bottom));
}

// Links must read as links on every skin, also where the accent is pale.
QColor LinkColour(const SkinTheme& t) {
  // Skins marked dark get one fixed light blue, whatever their accent.
  if (t.dark) return QColor(0x7c, 0xc4, 0xff);
  const QColor blue(0x00, 0x4e, 0xc2);
  // A light skin's accent is used, its value divided by 1.25, only if it is saturated and not too
  // bright. For example, #316ac5 has saturation 148/197 ≈ 0.75 and value ≈ 0.77, so it is used.
  // #f8cf6a has value 248/255 ≈ 0.97 and falls back to the fixed blue.
  return t.accent.hsvSaturationF() > 0.35 && t.accent.valueF() < 0.85 ? t.accent.darker(125) : blue;
}

// The sheet, with @name placeholders for the derived values.
const char* const kTemplate = R"(
QMainWindow, QDialog, #skinSample { background-color: @window; }
QWidget { color: @text; }
QLabel { background: transparent; }
QLabel[link="true"] { color: @link; }
QWidget:disabled { color: @disabledText; }

QMenuBar { background: @chromeFill; color: @chromeText; border-bottom: 1px solid @border; }
QMenuBar::item { background: transparent; padding: 2px 10px; border-radius: @radiuspx; }
QMenuBar::item:selected, QMenuBar::item:pressed { background: @hoverFill; color: @buttonText; }
QMenu { background-color: @base; color: @baseText; border: 1px solid @border; padding: 3px; }
QMenu::item { padding: 4px 22px 4px 22px; border-radius: @radiuspx; }
QMenu::item:selected { background-color: @accent; color: @accentText; }
QMenu::item:disabled { color: @disabledBaseText; }
QMenu::separator { height: 1px; background: @border; margin: 3px 8px; }

/* The main window's own bars and panels, by their names. */
#bsSkinToolBar2 { background: @chromeFill; border: none; border-bottom: 1px solid @border; }
#bsSkinStatusBar1 { background: @chromeFill; border: none; border-top: 1px solid @border; }
#bsSkinStatusPanel1 { color: @chromeText; }
#bsSkinPanel1, #bsSkinPanel7 { background-color: @panel; border: 1px solid @border; border-radius: @radiuspx; }

QToolBar { background: @chromeFill; border: none; border-bottom: 1px solid @border; spacing: 3px; padding: 2px; }
QToolBar::separator { background: @border; width: 1px; margin: 6px 4px; }
QToolButton { color: @chromeText; background: transparent; border: 1px solid transparent; border-radius: @radiuspx; padding: 3px; }
QToolButton:hover { background: @hoverFill; border-color: @accent; color: @buttonText; }
QToolButton:pressed, QToolButton:checked { background: @pressedFill; border-color: @accentDark; }
/* Buttons with captions on the light panels, away from the tool bar. */
#bsSkinPanel1 QToolButton, #bsSkinPanel2 QToolButton, #bsSkinPanel7 QToolButton { color: @text; }
#bsSkinPanel1 QToolButton:disabled, #bsSkinPanel7 QToolButton:disabled { color: @disabledText; }

QPushButton { color: @buttonText; background: @buttonFill; border: 1px solid @buttonBorder; border-radius: @radiuspx; padding: 4px 12px; min-height: 18px; }
QPushButton:hover { background: @hoverFill; border-color: @accent; }
QPushButton:pressed { background: @pressedFill; border-color: @accentDark; }
QPushButton:default { border-color: @accentDark; }
QPushButton:disabled { color: @disabledText; background: @disabledFill; border-color: @disabledBorder; }

QComboBox { combobox-popup: 0; color: @buttonText; background: @buttonFill; border: 1px solid @buttonBorder; border-radius: @radiuspx; padding: 2px 6px; min-height: 18px; }
QComboBox:hover { border-color: @accent; }
QComboBox:on { background: @pressedFill; }
QComboBox:disabled { color: @disabledText; background: @disabledFill; border-color: @disabledBorder; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 18px; border-left: 1px solid @buttonBorder; }
QComboBox::down-arrow { image: url(@arrowImage); width: 9px; height: 6px; }
QComboBox::down-arrow:disabled { image: url(@arrowDisabledImage); }
QComboBox QAbstractItemView { background-color: @base; color: @baseText; border: 1px solid @border; selection-background-color: @accent; selection-color: @accentText; outline: 0; }
QComboBox QAbstractItemView::item { background-color: @base; color: @baseText; padding: 2px 4px; }
QComboBox QAbstractItemView::item:selected, QComboBox QAbstractItemView::item:hover { background-color: @accent; color: @accentText; }

QLineEdit, QTextEdit, QPlainTextEdit, QSpinBox { background-color: @base; color: @baseText; border: 1px solid @border; border-radius: @radiuspx; padding: 2px 4px; selection-background-color: @accent; selection-color: @accentText; }
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus { border-color: @accent; }
QLineEdit:read-only { background-color: @readOnlyBase; }
/* The rename edit lies over a row's cell: the row's height is all its text has. */
#edt { border: none; border-radius: 0; padding: 0 2px; }

QListView, QTreeView, QTableView, QListWidget, QTreeWidget, QTableWidget { background-color: @base; alternate-background-color: @alternateBase; color: @baseText; border: 1px solid @border; gridline-color: @grid; selection-background-color: @accent; selection-color: @accentText; outline: 0; }
QAbstractItemView::item:hover { background-color: @hoverBase; color: @baseText; }
QAbstractItemView::item:selected { background-color: @accent; color: @accentText; }
QHeaderView { background: @chromeFill; border: none; }
QHeaderView::section { background: @chromeFill; color: @chromeText; border: none; border-right: 1px solid @border; border-bottom: 1px solid @border; padding: 3px 6px; }
QHeaderView::section:hover { background: @hoverFill; color: @buttonText; }
QTableCornerButton::section { background: @chromeFill; border: none; border-bottom: 1px solid @border; }

QTabWidget::pane { background-color: @panel; border: 1px solid @border; border-radius: @radiuspx; top: -1px; }
QTabBar::tab { background: @chromeFill; color: @chromeText; border: 1px solid @border; border-bottom: none; border-top-left-radius: @radiuspx; border-top-right-radius: @radiuspx; padding: 4px 12px; margin-right: 2px; }
QTabBar::tab:selected { background: @panel; color: @text; font-weight: bold; border-top: @selectedTabTop; }
QTabBar::tab:hover:!selected { background: @hoverFill; color: @buttonText; }
QTabWidget > QWidget, QStackedWidget > QWidget { background-color: @panel; }

QGroupBox { background-color: @panel; border: 1px solid @border; border-radius: @radiuspx; margin-top: 16px; padding: 8px 4px 4px 4px; }
QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 10px; padding: 1px 6px; color: @titleText; background: @titleFill; border: 1px solid @border; border-radius: @radiuspx; font-weight: bold; }

QStatusBar { background: @chromeFill; color: @chromeText; border-top: 1px solid @border; }
QStatusBar QLabel { color: @chromeText; padding-left: 4px; }
QStatusBar::item { border: none; }

QSlider::groove:horizontal { height: 6px; background: @groove; border: 1px solid @border; border-radius: 3px; }
QSlider::sub-page:horizontal { background: @accentFill; border: 1px solid @accentDark; border-radius: 3px; }
QSlider::handle:horizontal { background: @buttonFill; border: 1px solid @buttonBorder; width: 12px; margin: -6px 0; border-radius: @handleRadiuspx; }
QSlider::handle:horizontal:hover { background: @hoverFill; border-color: @accent; }
QSlider::groove:vertical { width: 6px; background: @groove; border: 1px solid @border; border-radius: 3px; }
QSlider::add-page:vertical { background: @accentFill; border-radius: 3px; }
QSlider::handle:vertical { background: @buttonFill; border: 1px solid @buttonBorder; height: 12px; margin: 0 -6px; border-radius: @handleRadiuspx; }

QProgressBar { background-color: @base; color: @baseText; border: 1px solid @border; border-radius: @radiuspx; text-align: center; }
QProgressBar::chunk { background: @accentFill; border-radius: @radiuspx; }

QScrollBar:vertical { background: @panel; width: 14px; margin: 0; border-left: 1px solid @border; }
QScrollBar:horizontal { background: @panel; height: 14px; margin: 0; border-top: 1px solid @border; }
QScrollBar::handle { background: @buttonFill; border: 1px solid @buttonBorder; border-radius: @handleRadiuspx; min-height: 20px; min-width: 20px; margin: 2px; }
QScrollBar::handle:hover { background: @hoverFill; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }

QCheckBox, QRadioButton { spacing: 6px; background: transparent; }
QCheckBox::indicator, QRadioButton::indicator { width: 13px; height: 13px; border: 1px solid @indicatorBorder; background: @base; }
QCheckBox::indicator { border-radius: @checkRadiuspx; }
QRadioButton::indicator { border-radius: 7px; }
QCheckBox::indicator:hover, QRadioButton::indicator:hover { border-color: @accent; }
QCheckBox::indicator:checked { image: url(@checkImage); }
QCheckBox::indicator:checked:disabled { image: url(@checkDisabledImage); }
QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 @accent, stop:0.55 @accentDark, stop:0.62 @base, stop:1 @base); }
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled { background: @disabledFill; border-color: @disabledBorder; }
/* A check box that acts as a radio box looks like one. */
QCheckBox[radio="true"]::indicator { border-radius: 7px; }
QCheckBox[radio="true"]::indicator:checked { image: none; background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 @accent, stop:0.55 @accentDark, stop:0.62 @base, stop:1 @base); }
QCheckBox[radio="true"]::indicator:checked:disabled { image: none; background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 @disabledBaseText, stop:0.55 @disabledBaseText, stop:0.62 @disabledFill, stop:1 @disabledFill); }
QToolTip { background-color: @base; color: @baseText; border: 1px solid @border; padding: 2px; }

/* The control that has the keyboard's focus, last so that it wins. */
QToolButton:focus { border: 1px solid @focus; }
QPushButton:focus { border: 2px solid @focus; padding: 3px 11px; }
QComboBox:focus { border: 2px solid @focus; padding: 1px 5px; }
QAbstractItemView:focus { border-color: @focus; }
QTabBar::tab:focus { color: @focus; text-decoration: underline; }
QSlider::handle:horizontal:focus, QSlider::handle:vertical:focus { background: @focus; border-color: @focus; }
QCheckBox:focus, QRadioButton:focus { text-decoration: underline; }
QCheckBox::indicator:focus, QRadioButton::indicator:focus { border-color: @focus; }
)";

// Each key is a template name without its @. Each value is a #rrggbb colour, a gradient from fill,
// a SkinImages result or a bare number. A @name with no key here stays in the sheet as literal
// text.
QMap<QString, QString> values(const SkinTheme& t) {
  // Hover pulls the button ends toward the accent: 35 % at the top and 45 % at the bottom on dark
  // skins, 22 % and 40 % on light ones.
  const QColor hoverTop = mix(t.buttonTop, t.accent, t.dark ? 0.35 : 0.22);
  const QColor hoverBottom = mix(t.buttonBottom, t.accent, t.dark ? 0.45 : 0.4);
  // Pressed starts from the bottom colour and ends near the top one, so its gradient runs the
  // other way from the resting button.
  const QColor pressedTop = mix(t.buttonBottom, t.accent, 0.55);
  const QColor pressedBottom = mix(t.buttonTop, t.accent, 0.35);
  // One disabled surface, halfway between window and panel, which disabledBorder also blends from.
  const QColor disabled = mix(t.window, t.panel, 0.5);
  QMap<QString, QString> v;
  v[QStringLiteral("window")] = hex(t.window);
  v[QStringLiteral("panel")] = hex(t.panel);
  v[QStringLiteral("text")] = hex(t.text);
  v[QStringLiteral("base")] = hex(t.base);
  v[QStringLiteral("baseText")] = hex(t.baseText);
  v[QStringLiteral("accent")] = hex(t.accent);
  v[QStringLiteral("accentText")] = hex(t.accentText);
  // darker(135) divides the accent's value by 1.35. It edges pressed and default buttons and the
  // filled part of a slider.
  v[QStringLiteral("accentDark")] = hex(t.accent.darker(135));
  // Slider tracks and progress chunks shade from a lighter to a darker accent, and on glossy skins
  // they also get the sheen band.
  v[QStringLiteral("accentFill")] = fill(t.accent.lighter(125), t.accent.darker(115), t.glossy);
  v[QStringLiteral("chromeFill")] = fill(t.chromeTop, t.chromeBottom, t.glossy);
  v[QStringLiteral("chromeText")] = hex(t.chromeText);
  v[QStringLiteral("buttonFill")] = fill(t.buttonTop, t.buttonBottom, t.glossy);
  v[QStringLiteral("hoverFill")] = fill(hoverTop, hoverBottom, t.glossy);
  v[QStringLiteral("pressedFill")] = fill(pressedTop, pressedBottom, t.glossy);
  v[QStringLiteral("buttonText")] = hex(t.buttonText);
  // Button borders lie 15 % of the way from the general border toward the button text.
  v[QStringLiteral("buttonBorder")] = hex(mix(t.border, t.buttonText, 0.15));
  v[QStringLiteral("border")] = hex(t.border);
  // A box's square stands out from the pages and windows it sits on.
  v[QStringLiteral("indicatorBorder")] = hex(StandingOut(t.border, t.text, {t.panel, t.window}));
  // Grid, groove and the alternate, hover and read-only bases are all blends of base, so they
  // follow any change to it.
  v[QStringLiteral("grid")] = hex(mix(t.base, t.border, 0.45));
  v[QStringLiteral("alternateBase")] = hex(mix(t.base, t.panel, 0.6));
  v[QStringLiteral("hoverBase")] = hex(mix(t.base, t.accent, 0.18));
  v[QStringLiteral("readOnlyBase")] = hex(mix(t.base, t.panel, 0.4));
  v[QStringLiteral("groove")] = hex(mix(t.base, t.border, 0.3));
  v[QStringLiteral("titleText")] = hex(t.chromeText);
  v[QStringLiteral("titleFill")] = fill(t.chromeTop, t.chromeBottom, t.glossy);
  v[QStringLiteral("disabledFill")] = hex(disabled);
  v[QStringLiteral("disabledBorder")] = hex(mix(t.border, disabled, 0.5));
  // 55 % of the way to the window colour. Palette uses the same grey for disabled WindowText and
  // ButtonText, so sheet-drawn and palette-drawn disabled text match.
  v[QStringLiteral("disabledText")] = hex(mix(t.text, t.window, 0.55));
  v[QStringLiteral("disabledBaseText")] = hex(mix(t.baseText, t.base, 0.55));
  v[QStringLiteral("arrowImage")] = SkinImages::DownArrow(t.buttonText);
  // The disabled arrow takes that same grey.
  v[QStringLiteral("arrowDisabledImage")] = SkinImages::DownArrow(mix(t.text, t.window, 0.55));
  // Lighter on skins flagged dark, darker on the rest. The focus colour below follows the same
  // rule with stronger factors.
  v[QStringLiteral("checkImage")] = SkinImages::CheckMark(t.dark ? t.accent.lighter(120) : t.accent.darker(130));
  v[QStringLiteral("checkDisabledImage")] = SkinImages::CheckMark(mix(t.baseText, t.base, 0.55));
  v[QStringLiteral("link")] = hex(LinkColour(t));
  v[QStringLiteral("focus")] = hex(t.dark ? t.accent.lighter(140) : t.accent.darker(150));
  // Flat skins mark the open tab with a bar of their accent colour.
  v[QStringLiteral("selectedTabTop")] = t.radius == 0 ? QStringLiteral("3px solid ") + hex(t.accent)
                                                      : QStringLiteral("1px solid ") + hex(t.border);
  // Bare numbers, because the template appends px itself, as in @radiuspx. Radius 3 gives 3,
  // checkRadius min(3, 3) = 3 and handleRadius min(6, 6) = 6. Radius 6 gives 6, 3 and 6, and
  // radius 0 gives 0 throughout.
  v[QStringLiteral("radius")] = QString::number(t.radius);
  // Capped at 3 so the 13-pixel check box keeps corners. The radio indicator's radius of 7 is what
  // makes a circle.
  v[QStringLiteral("checkRadius")] = QString::number(qMin(t.radius, 3));
  // Handles are 12 pixels across, so 6 is half their width, the roundest they can be.
  v[QStringLiteral("handleRadius")] = QString::number(qMin(t.radius * 2, 6));
  return v;
}

}  // namespace

// Plain text replacement over the whole template. SkinStore::Apply hands the result to the
// application.
QString SkinStyle::StyleSheet(const SkinTheme& theme) {
  const QMap<QString, QString> v = values(theme);
  QString sheet = QString::fromUtf8(kTemplate);
  // Longest names first, so that "@accentText" is not taken for "@accent".
  QStringList names = v.keys();
  // Equal-length names can never be prefixes of one another, so the unstable sort's order among
  // them is harmless. @baseText is likewise replaced before @base.
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return a.size() > b.size(); });
  // Every occurrence of the name is replaced, not only the first.
  for (const QString& name : names) sheet.replace(QLatin1Char('@') + name, v.value(name));
  return sheet;
}

// setColor without a colour group sets the role in every group, so the calls below cover active
// and inactive windows alike.
QPalette SkinStyle::Palette(const SkinTheme& t) {
  QPalette p;
  p.setColor(QPalette::Window, t.window);
  p.setColor(QPalette::WindowText, t.text);
  p.setColor(QPalette::Base, t.base);
  // Same blend as the sheet's alternateBase. Button below is the midpoint of the button gradient,
  // so controls the sheet leaves to the style still match the styled ones.
  p.setColor(QPalette::AlternateBase, mix(t.base, t.panel, 0.6));
  p.setColor(QPalette::Text, t.baseText);
  p.setColor(QPalette::Button, mix(t.buttonTop, t.buttonBottom, 0.5));
  p.setColor(QPalette::ButtonText, t.buttonText);
  p.setColor(QPalette::Highlight, t.accent);
  p.setColor(QPalette::HighlightedText, t.accentText);
  p.setColor(QPalette::ToolTipBase, t.base);
  p.setColor(QPalette::ToolTipText, t.baseText);
  p.setColor(QPalette::PlaceholderText, mix(t.baseText, t.base, 0.5));
  // The bevel roles run from Light (button top lightened) down to Shadow (the border at half
  // value, darker(200)).
  p.setColor(QPalette::Light, t.buttonTop.lighter(115));
  p.setColor(QPalette::Midlight, t.buttonTop);
  p.setColor(QPalette::Mid, t.border);
  p.setColor(QPalette::Dark, t.border.darker(130));
  p.setColor(QPalette::Shadow, t.border.darker(200));
  p.setColor(QPalette::Link, LinkColour(t));
  p.setColor(QPalette::BrightText, t.accentText);
  // These Disabled overrides come after the all-groups calls above, which would otherwise
  // overwrite them.
  const QColor grey = mix(t.text, t.window, 0.55);
  p.setColor(QPalette::Disabled, QPalette::WindowText, grey);
  p.setColor(QPalette::Disabled, QPalette::Text, mix(t.baseText, t.base, 0.55));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
  return p;
}

}  // namespace orbanu
