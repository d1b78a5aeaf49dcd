#pragma once
// Check box, or radio box when Radio is set. Click fires on the user's click
// and when Checked is set from code: a check box on every assignment, a radio
// box when it is set checked. Radio boxes with the same parent and GroupIndex form one group:
// checking one unchecks the others silently.

#include <QCheckBox>

namespace orbanu {

class TbsSkinCheckRadioBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit TbsSkinCheckRadioBox(const QString& caption, QWidget* parent = nullptr);

  void SetRadio(bool radio, int groupIndex = 0);
  bool Radio() const { return radio_; }
  int GroupIndex() const { return groupIndex_; }

  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked);

 signals:
  void Click();

 protected:
  void nextCheckState() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void UncheckGroupMates();

  bool radio_ = false;
  int groupIndex_ = 0;
};

}  // namespace orbanu
