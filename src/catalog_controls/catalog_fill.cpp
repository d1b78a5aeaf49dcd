/*
 * Reaches the six selector controls by Selector and refills the format chooser, keeping its Change
 * signal tied to a single handler.
 */
#include "catalog_controls/catalog_fill.h"

#include "catalog/rules/format_codes.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/paths.h"

namespace orbanu {

// Sample rate, and any value outside the five named cases, falls through to the sample rate
// control.
TbsSkinComboBox& SelectorControl(const CatalogControls& c, Selector selector) {
  switch (selector) {
    case Selector::Resolution: return c.resolution;
    case Selector::VideoBitrate: return c.videoBitrate;
    case Selector::FrameRate: return c.frameRate;
    case Selector::Aspect: return c.aspect;
    case Selector::AudioBitrate: return c.audioBitrate;
    case Selector::SampleRate: break;
  }
  return c.sampleRate;
}

void HandChooserTo(TbsSkinOfficeComboBox& chooser, std::function<void()> onChange) {
  // Drops every Change connection of the chooser, whatever its receiver, so the catalog that
  // filled it last is the only one that answers.
  QObject::disconnect(&chooser, &TbsSkinOfficeComboBox::Change, nullptr, nullptr);
  QObject::connect(&chooser, &TbsSkinOfficeComboBox::Change, &chooser, std::move(onChange));
}

void FillFormatChooser(TbsSkinOfficeComboBox& chooser, const FormatList* list,
                       std::function<void()> onChange, EmptyFill empty) {
  chooser.ClearItems();
  chooser.update();
  if (list) {
    for (const OutputFormat& format : list->formats) {
      TbsSkinOfficeItem item;
      item.Title = PathText(format.title);
      item.Caption = PathText(format.caption);
      item.ImageIndex = format.imageIndex;
      chooser.AddItem(item);
    }
    chooser.update();
  }
  // An empty onChange leaves the existing connections as they are.
  if (onChange) HandChooserTo(chooser, std::move(onChange));
  // With the default EmptyFill, an empty list still selects item 0; SelectNothing skips the
  // selection.
  if (chooser.Count() > 0 || empty == EmptyFill::StillSelectFirst) chooser.SetItemIndex(0);
}

SelectorControls SelectorsOf(const CatalogControls& c) {
  SelectorControls selectors{};
  for (const Selector s : kAllSelectors) {
    selectors[static_cast<size_t>(s)] = &SelectorControl(c, s);
  }
  return selectors;
}

}  // namespace orbanu
