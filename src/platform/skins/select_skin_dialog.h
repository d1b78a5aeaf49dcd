#pragma once
// The skin dialog "Select skin": the skins' names with a live preview of
// the selected one. It only reports the choice; the caller selects the
// skin in the store.

#include <QDialog>

class QDialogButtonBox;
class QListWidget;

namespace orbanu {

class SkinSamplePanel;

class SelectSkinDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SelectSkinDialog(QWidget* parent = nullptr);

  // Shows the dialog modally with `index` selected. True when the user
  // confirmed; `index` then holds the chosen skin, otherwise it is kept.
  bool Execute(int& index);

  // The selected row and its preview; an index outside the table selects
  // nothing.
  void SetSkinIndex(int index);
  int SkinIndex() const;

  QListWidget* SkinList() const { return list_; }
  SkinSamplePanel* Preview() const { return preview_; }
  QDialogButtonBox* Buttons() const { return buttons_; }

 private:
  QListWidget* list_;
  SkinSamplePanel* preview_;
  QDialogButtonBox* buttons_;
};

}  // namespace orbanu
