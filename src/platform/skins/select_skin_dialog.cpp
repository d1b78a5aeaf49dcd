/*
 * Lists the skin names from SkinTable, with a preview panel beside the list. Each change of the
 * current row is passed to the panel's ShowSkin. Execute selects the given skin, runs the dialog
 * modally and reports a choice only when it was accepted with a row selected.
 */
#include "platform/skins/select_skin_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/skins/skin_sample_panel.h"
#include "platform/skins/skin_table.h"

namespace orbanu {

SelectSkinDialog::SelectSkinDialog(QWidget* parent)
    : QDialog(parent),
      list_(new QListWidget(this)),
      preview_(new SkinSamplePanel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setWindowTitle(QStringLiteral("Select skin"));
  setModal(true);
  list_->addItems(SkinTable::Names());
  list_->setFixedWidth(150);
  preview_->setFixedSize(440, 330);

  auto* columns = new QHBoxLayout;
  columns->addWidget(list_);
  columns->addWidget(preview_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addWidget(buttons_);

  connect(list_, &QListWidget::currentRowChanged, preview_, &SkinSamplePanel::ShowSkin);
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void SelectSkinDialog::SetSkinIndex(int index) {
  // Row −1 clears the selection; ShowSkin ignores it, so the preview keeps its last skin.
  list_->setCurrentRow(SkinTable::InRange(index) ? index : -1);
}

int SelectSkinDialog::SkinIndex() const { return list_->currentRow(); }

bool SelectSkinDialog::Execute(int& index) {
  SetSkinIndex(index);
  // Confirming with no row selected counts as a cancel, and `index` is left as it was.
  if (exec() != QDialog::Accepted || !SkinTable::InRange(SkinIndex())) return false;
  index = SkinIndex();
  return true;
}

}  // namespace orbanu
