/*
 * Combo box for items with a title, a caption and a picture, kept in a parallel list beside
 * QComboBox's own model so that Text and Item can read the fields back. A caption that is too wide
 * loses text in the middle while a trailing "(...)" part stays whole. This holds both in the
 * delegate that draws the open list and in the closed box's label. Selection changes from code run
 * with signals blocked and then fire Click and Change themselves; the user's activation fires them
 * through the same Fire.
 */
#include "platform/controls/skin_office_combo_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QIcon>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace orbanu {

namespace {

// Room the styles keep between a text and its frame.
constexpr int kTextMargin = 6;

// A line that fits is returned unchanged. A line that ends in ')' and has a '(' after its first
// character keeps the part from that '(' on whole, and only the text before it is shortened. When
// the room left is no wider than that single 0x2026 character, only the character and the kept
// part remain. Lines without such a part are shortened in the middle.
QString ElideLine(const QFontMetrics& metrics, const QString& line, int width) {
  if (metrics.horizontalAdvance(line) <= width) return line;
  const qsizetype open = line.endsWith(u')') ? line.lastIndexOf(u'(') : -1;
  if (open <= 0) return metrics.elidedText(line, Qt::ElideMiddle, width);
  const QString type = line.mid(open);
  const int room = width - metrics.horizontalAdvance(type);
  if (room <= metrics.horizontalAdvance(QChar(0x2026))) return QString(QChar(0x2026)) + type;
  return metrics.elidedText(line.left(open), Qt::ElideMiddle, room) + type;
}

// Gives every row of the open list the same height, which SetListBoxItemHeight changes.
class TallItemDelegate : public QStyledItemDelegate {
 public:
  TallItemDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  void SetHeight(int height) { height_ = height; }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The width paint() needs to draw the caption whole.
    size.setWidth(size.width() + kTextMargin);
    size.setHeight(height_);
    return size;
  }
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    // Each line of the title-and-caption text is fitted separately to the style's text rectangle.
    item.text = ElideCaption(item.fontMetrics, item.text, text.width() - kTextMargin);
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
  }

 private:
  int height_;
};

}  // namespace

QString ElideCaption(const QFontMetrics& metrics, const QString& text, int width) {
  // Example: for "Title\nLong caption (*.ext)", "Title" stays whole if it fits, and only the
  // second line is shortened.
  QStringList lines = text.split(u'\n');
  for (QString& line : lines) line = ElideLine(metrics, line, width);
  return lines.join(u'\n');
}

TbsSkinOfficeComboBox::TbsSkinOfficeComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setIconSize(QSize(32, 32));
  setMaxVisibleItems(3);
  setItemDelegate(new TallItemDelegate(itemHeight_, this));
  // activated comes from the user, also when the user chooses the item already shown, so every
  // such choice fires.
  connect(this, &QComboBox::activated, this, [this](int) { Fire(); });
  connect(this, &QComboBox::currentIndexChanged, this, &TbsSkinOfficeComboBox::ShowCaptionAsTip);
}

void TbsSkinOfficeComboBox::SetImages(const QList<QPixmap>& images) { images_ = images; }

void TbsSkinOfficeComboBox::SetListBoxItemHeight(int height) {
  itemHeight_ = height;
  // This cast assumes the delegate is still the one the constructor installed.
  static_cast<TallItemDelegate*>(itemDelegate())->SetHeight(height);
}

void TbsSkinOfficeComboBox::AddItem(const TbsSkinOfficeItem& item) {
  const QSignalBlocker block(this);
  // QComboBox selects the first item added to an empty box; restoring -1 keeps nothing selected,
  // and later additions keep whatever was selected.
  const int keep = items_.isEmpty() ? -1 : currentIndex();
  items_.append(item);
  const QString text = item.Title.isEmpty() ? item.Caption : item.Title + "\n" + item.Caption;
  const bool hasPicture = item.ImageIndex >= 0 && item.ImageIndex < images_.size();
  // The picture is taken when the item is added, so SetImages must come before AddItem; an
  // ImageIndex outside the list gives no icon.
  addItem(hasPicture ? QIcon(images_.at(item.ImageIndex)) : QIcon(), text);
  if (!item.Enabled || item.Header) {
    // Header and disabled items are greyed out and cannot be picked in the list; this works only
    // with a QStandardItemModel.
    if (auto* model = qobject_cast<QStandardItemModel*>(this->model()))
      model->item(count() - 1)->setEnabled(false);
  }
  setCurrentIndex(keep);
}

void TbsSkinOfficeComboBox::ClearItems() {
  const QSignalBlocker block(this);
  items_.clear();
  clear();
  // Signals are blocked, so the tip, now empty because nothing is selected, is cleared by hand.
  ShowCaptionAsTip();
}

void TbsSkinOfficeComboBox::SetItemIndex(int index) {
  {
    const QSignalBlocker block(this);
    // Blocking also silences currentIndexChanged, hence the explicit tip update; Fire runs even
    // when the index did not change.
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
  }
  ShowCaptionAsTip();
  update();
  Fire();
}

void TbsSkinOfficeComboBox::showPopup() {
  // The list was made under a style that draws it as a menu, without a
  // scroll bar; the skin's list shows three items, so only a scroll bar
  // tells that there are more.
  view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QComboBox::showPopup();
  WidenPopup();
}

void TbsSkinOfficeComboBox::WidenPopup() {
  // The list opens as wide as the closed box, which cuts long captions; it
  // widens to its widest caption, as far as the screen allows.
  QAbstractItemView& list = *view();
  QWidget& popup = *list.window();
  const QScreen* screen = popup.screen() ? popup.screen() : this->screen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  // The scroll bar's width is added only when there are more items than the list shows at once.
  const int bar = count() > maxVisibleItems() ? list.verticalScrollBar()->sizeHint().width() : 0;
  // Example: a 200-wide popup around a 196-wide list with a 1-pixel frame and no bar gives 4 + 2 =
  // 6, so a widest caption of 300 makes the popup 306 wide.
  const int around = popup.width() - list.width() + 2 * list.frameWidth() + bar;
  QRect place = popup.geometry();
  place.setWidth(qMin(qMax(place.width(), list.sizeHintForColumn(0) + around), room.width()));
  // After the width is capped at the screen's width, the popup is shifted back inside the screen,
  // right edge first.
  if (place.right() > room.right()) place.moveRight(room.right());
  if (place.left() < room.left()) place.moveLeft(room.left());
  popup.setGeometry(place);
}

void TbsSkinOfficeComboBox::ShowCaptionAsTip() {
  // The closed box may show its caption cut; hovering shows it whole.
  setToolTip(currentIndex() >= 0 ? itemText(currentIndex()) : QString());
}

QString TbsSkinOfficeComboBox::ShownText() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // Leaves room for the icon plus a 4-pixel gap before the text.
  if (!option.currentIcon.isNull()) field.setLeft(field.left() + option.iconSize.width() + 4);
  return ElideCaption(fontMetrics(), option.currentText, field.width() - kTextMargin);
}

void TbsSkinOfficeComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  // The frame is drawn with the unchanged option; only the label gets the shortened text.
  option.currentText = ShownText();
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QString TbsSkinOfficeComboBox::Text() const {
  const int index = currentIndex();
  // Returns only the caption, without the title line the box also shows.
  return index >= 0 && index < items_.size() ? items_.at(index).Caption : QString();
}

void TbsSkinOfficeComboBox::Fire() {
  // Click always fires before Change.
  emit Click();
  emit Change();
}

}  // namespace orbanu
