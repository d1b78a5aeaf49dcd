#pragma once
// Combo box with the firing rules the catalog relies on: the shown text is
// kept apart from the item list, so clearing the items leaves it standing,
// and Change fires only when the shown text changes. Work through the
// members below; QComboBox's own setters bypass the shown text.

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace orbanu {

class TbsSkinComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TbsSkinComboBox(QWidget* parent = nullptr);

  // An index inside the list shows that item and fires Change when the
  // shown text changes; any other index changes nothing.
  void SetItemIndex(int index);
  int ItemIndex() const { return currentIndex(); }
  QString Text() const { return text_; }

  void AddItem(const QString& text);
  void SetItems(const QStringList& items);  // keeps the text, selects nothing
  void ClearItems();                        // keeps the text
  QStringList Items() const;
  int Count() const { return count(); }

 signals:
  void Change();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowItem(int index, bool byUser);

  QString text_;
  int shownIndex_ = -1;
};

}  // namespace orbanu
