// The Settings dialog's handlers and procedures.

#include <QAbstractButton>
#include <QLabel>

#include "catalog/rules/output_name.h"
#include "catalog_controls/catalog_fill.h"
#include "catalog_controls/selector_fill.h"
#include "job_rows/output_place.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/desktop/desktop_services.h"
#include "platform/paths.h"
#include "unreached/settings_dialog/settings_dialog.h"

namespace orbanu {

void SettingsDialog::CategoryChosen() { ListCategoryFormats(); }

void SettingsDialog::FormatChosen() { FillSelectors(); }

int SettingsDialog::FormatKey() const {
  return (categoryChooser->ItemIndex() + 1) * 100 + formatChooser->ItemIndex();
}

void SettingsDialog::ListCategoryFormats() {
  const FormatCategory* category = FindCategory(catalog_, categoryChooser->ItemIndex());
  FillFormatChooser(*formatChooser,
                    category ? FindFormatList(catalog_, category->formatListKey) : nullptr);
}

void SettingsDialog::FillSelectors() {
  SelectorControls selectors{};
  for (const Selector s : kAllSelectors) selectors[static_cast<size_t>(s)] = &SelectorControl(s);
  FillSelectorsForKey(catalog_, FormatKey(), selectors, links_.Job);
}

int SettingsDialog::PrepareDefaults(JobSettings& settings) const {
  // The names the job rows hold and the input file itself are taken.
  NameClaims claims;
  claims.otherRowNames = links_.outputs.ClaimsBeside(-1).otherRowNames;
  claims.inputPath = settings.Video_AddFileName;
  const bool overwrite = links_.overwriteExisting.isChecked();
  const OutputTarget target{PathBytes(links_.outputs.Folder()),
                            overwrite ? ExistingOutput::Overwrite : ExistingOutput::Rename,
                            std::move(claims)};
  // No reset first: what an entry leaves keeps its earlier value; and every
  // key, one without an entry too, gets the naming rule.
  const int key = FormatKey();
  PrepareJobSettingsForKey(settings, catalog_, key, target,
                           {.resetFirst = false, .nameWithoutDefaults = true});
  return key;
}

void SettingsDialog::ApplyFormatDefaults() {
  JobSettings settings = links_.Job.Settings();
  const int key = PrepareDefaults(settings);
  links_.Job.Assign(std::move(settings));
  links_.Job.SetFormatKey(key);
}

void SettingsDialog::ResetJobSettings() { links_.Job.Reset(); }

QString SettingsDialog::SelectorText(Selector selector) const {
  const TbsSkinComboBox& box = SelectorControl(selector);
  const int index = box.ItemIndex();
  return index >= 0 && index < box.Count() ? box.itemText(index) : QString();
}

bool SettingsDialog::ApplySelectorTextsTo(JobSettings& settings) {
  SelectorTexts texts;
  for (const Selector s : kAllSelectors) texts[static_cast<size_t>(s)] = PathBytes(SelectorText(s));
  const std::optional<Selector> failed =
      ApplySelectorTexts(settings.options, texts, UnconvertibleText::Refuse);
  if (!failed) return true;
  // Only the two bitrates are read as numbers.
  const QLabel* label = *failed == Selector::VideoBitrate ? videoBitrateLabel : audioBitrateLabel;
  desktop_.Warning(this, windowTitle(),
                   QStringLiteral("%1“%2”不是有效的数值，设置没有更改。")
                       .arg(label->text(), SelectorText(*failed)));
  return false;
}

void SettingsDialog::TakeSelectorTexts() {
  // A text that does not convert leaves the fields before it written.
  JobSettings settings = links_.Job.Settings();
  ApplySelectorTextsTo(settings);
  links_.Job.Assign(std::move(settings));
}

void SettingsDialog::Confirm() {
  // The defaults and then the selector texts, written together or not at all.
  JobSettings settings = links_.Job.Settings();
  const int key = PrepareDefaults(settings);
  if (!ApplySelectorTextsTo(settings)) return;
  links_.Job.Assign(std::move(settings));
  links_.Job.SetFormatKey(key);
  close();
}

void SettingsDialog::Cancel() { close(); }

}  // namespace orbanu
