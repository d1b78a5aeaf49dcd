#include "platform/controls/skin_office_combo_box.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace orbanu {

namespace {

class TallItemDelegate : public QStyledItemDelegate {
 public:
  TallItemDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  void SetHeight(int height) { height_ = height; }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(height_);
    return size;
  }

 private:
  int height_;
};

}  // namespace

TbsSkinOfficeComboBox::TbsSkinOfficeComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setIconSize(QSize(32, 32));
  setMaxVisibleItems(3);
  setItemDelegate(new TallItemDelegate(itemHeight_, this));
  connect(this, &QComboBox::activated, this, [this](int) { Fire(); });
}

void TbsSkinOfficeComboBox::SetImages(const QList<QPixmap>& images) { images_ = images; }

void TbsSkinOfficeComboBox::SetListBoxItemHeight(int height) {
  itemHeight_ = height;
  static_cast<TallItemDelegate*>(itemDelegate())->SetHeight(height);
}

void TbsSkinOfficeComboBox::AddItem(const TbsSkinOfficeItem& item) {
  const QSignalBlocker block(this);
  const int keep = items_.isEmpty() ? -1 : currentIndex();
  items_.append(item);
  const QString text = item.Title.isEmpty() ? item.Caption : item.Title + "\n" + item.Caption;
  const bool hasPicture = item.ImageIndex >= 0 && item.ImageIndex < images_.size();
  addItem(hasPicture ? QIcon(images_.at(item.ImageIndex)) : QIcon(), text);
  if (!item.Enabled || item.Header) {
    if (auto* model = qobject_cast<QStandardItemModel*>(this->model()))
      model->item(count() - 1)->setEnabled(false);
  }
  setCurrentIndex(keep);
}

void TbsSkinOfficeComboBox::ClearItems() {
  const QSignalBlocker block(this);
  items_.clear();
  clear();
}

void TbsSkinOfficeComboBox::SetItemIndex(int index) {
  {
    const QSignalBlocker block(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
  }
  update();
  Fire();
}

QString TbsSkinOfficeComboBox::Text() const {
  const int index = currentIndex();
  return index >= 0 && index < items_.size() ? items_.at(index).Caption : QString();
}

void TbsSkinOfficeComboBox::Fire() {
  if (OnClick) OnClick();
  if (OnChange) OnChange();
}

}  // namespace orbanu
