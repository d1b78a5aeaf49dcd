#pragma once
// Picture menu: a popup grid of pictures. Writing ItemIndex from code fires
// nothing; Change comes only from the user choosing an item other than the
// one selected when the menu opened.

#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>

class QGridLayout;

namespace orbanu {

struct TbsImagesMenuItem {
  QString Caption;
  int ImageIndex = -1;
};

class TbsSkinImagesMenu : public QFrame {
  Q_OBJECT
 public:
  explicit TbsSkinImagesMenu(QWidget* parent = nullptr);

  void SetImages(const QList<QPixmap>& images);
  void SetColumnsCount(int columns);
  void AddItem(const TbsImagesMenuItem& item);
  void ClearItems();
  int Count() const { return items_.size(); }
  const TbsImagesMenuItem& Item(int index) const { return items_.at(index); }

  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index) { itemIndex_ = index; }
  // Picture and caption of the selected item (null / empty when none).
  QPixmap SelectedPicture() const;
  QString SelectedCaption() const;

  // Opens the menu at `anchor` (the global rectangle of the button that
  // drops it down) with the selected item highlighted; the arrow keys move
  // the highlight, Enter or Space choose it, Esc or a click outside close
  // the menu without a choice. The menu lies wholly on the anchor's screen.
  void Popup(const QRect& anchor);
  // Where a menu of `size` opens for `anchor` on a screen's `available`
  // area: below the anchor, else above it, else moved up as far as needed;
  // shifted left when it would run past the right edge.
  static QPoint PopupPlace(const QSize& size, const QRect& anchor, const QRect& available);
  // What a click (or Enter) on an item of the open menu does.
  void ChooseItem(int index);

 signals:
  // The user chose an item other than the one selected when the menu opened.
  void Change();
  // The user's choice closed the menu; the drop-down button repaints.
  void Chosen();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The item that has the focus would take the arrows as "next control";
  // the menu walks its grid with them instead.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Rebuild();

  QList<QPixmap> images_;
  QList<TbsImagesMenuItem> items_;
  QGridLayout* grid_;
  int columns_ = 3;
  int itemIndex_ = -1;
  int indexAtOpen_ = -1;
};

}  // namespace orbanu
