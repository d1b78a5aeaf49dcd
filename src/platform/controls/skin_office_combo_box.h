#pragma once
// The format chooser: items with a title, a caption and a picture. Every
// assignment of the item index, from code or by the user, also of the index
// already selected, fires Click and then Change.

#include <QComboBox>
#include <QFontMetrics>
#include <QList>
#include <QPixmap>
#include <QString>

namespace orbanu {

struct TbsSkinOfficeItem {
  QString Title;
  QString Caption;
  int ImageIndex = -1;
  bool Header = false;
  bool Enabled = true;
};

// `text` fitted into `width`: each line that is too wide loses characters in
// the middle of its description; a closing "(...)" (the file type) is kept.
QString ElideCaption(const QFontMetrics& metrics, const QString& text, int width);

class TbsSkinOfficeComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TbsSkinOfficeComboBox(QWidget* parent = nullptr);

  // Pictures that items refer to by ImageIndex.
  void SetImages(const QList<QPixmap>& images);
  void SetListBoxItemHeight(int height);

  void AddItem(const TbsSkinOfficeItem& item);
  void ClearItems();
  int Count() const { return items_.size(); }
  const TbsSkinOfficeItem& Item(int index) const { return items_.at(index); }

  // An index outside the list selects nothing; it still fires.
  void SetItemIndex(int index);
  int ItemIndex() const { return currentIndex(); }
  QString Text() const;  // caption of the selected item, or empty

  // The selected item's text as the closed chooser shows it: shortened in
  // the middle of each line's description so that "(*.ext)" stays whole.
  QString ShownText() const;

  // The open list is as wide as its widest caption, within the screen; the
  // closed box keeps its size and shows its whole caption as its tool tip.
  void showPopup() override;

 signals:
  void Click();
  void Change();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Fire();
  void WidenPopup();
  void ShowCaptionAsTip();

  QList<QPixmap> images_;
  QList<TbsSkinOfficeItem> items_;
  int itemHeight_ = 60;
};

}  // namespace orbanu
