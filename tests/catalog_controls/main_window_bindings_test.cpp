// The settings tabs' selectors and the format chooser's right-click as the
// main window binds them: each selector writes its own value into the
// selected row, and a right-click on the chooser pops up the add menu.

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include "app/main_window_fixture.h"
#include "job_rows/job_list_model.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_office_combo_box.h"

namespace orbanu {
namespace {

struct SelectorCase {
  const char* name;
  WindowControl box;  // the selector
  int index;          // the item picked
  int column;         // the row's column that shows the value
  const char* value;  // its text then
  int position;       // the pair of the twelve-digit option code it holds
};

void PrintTo(const SelectorCase& c, std::ostream* out) { *out << c.name; }

class MainWindowSelectors : public MainWindowFixture, public ::testing::WithParamInterface<SelectorCase> {};

// A pick in one selector reaches the selected row in that selector's column
// and code position alone: a selector bound to another's handler, or to
// none, fails its case.
TEST_P(MainWindowSelectors, APickWritesItsOwnColumnOfTheSelectedRow) {
  const SelectorCase& c = GetParam();
  MainWindow& window = Create();
  const WindowProbe probe(window);
  JobListModel& rows = probe.Jobs().Rows();
  JobRow added;
  added.caption = "/clips/clip.mov";
  added.Text(colOutputName) = "clip.mp4";
  rows.SetSelectedRow(rows.Append(added));
  // "AVI视频": every selector has a list to pick from.
  auto* menu = probe.CategoryMenu();
  menu->Popup(QRect(0, 0, 10, 10));
  menu->ChooseItem(6);
  const auto cells = [&rows] {
    QStringList texts;
    for (int column = 0; column < kJobColumnCount; ++column) texts << rows.Cell(0, column);
    return texts;
  };
  const QStringList before = cells();
  ASSERT_EQ(before[colCategoryCode], "700");

  auto* box = probe.Find<TbsSkinComboBox>(c.box);
  ASSERT_NE(box->ItemIndex(), c.index);
  box->SetItemIndex(c.index);

  QStringList expected = before;
  expected[c.column] = c.value;
  expected[colOptionIndexCode].replace(2 * c.position, 2, QStringLiteral("%1").arg(c.index, 2, 10, QLatin1Char('0')));
  ASSERT_NE(expected, before);
  const QStringList after = cells();
  for (int column = 0; column < kJobColumnCount; ++column)
    EXPECT_EQ(after[column].toStdString(), expected[column].toStdString())
        << "column " << column << ", " << c.name << " shows " << box->Text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    SixSelectors, MainWindowSelectors,
    ::testing::Values(
        SelectorCase{"resolution", WindowControl::ResolutionSelector, 3, colFrameSize, "240*176", 0},
        SelectorCase{"video_bitrate", WindowControl::VideoBitrateSelector, 8, colVideoBitrate, "1200000", 1},
        SelectorCase{"audio_bitrate", WindowControl::AudioBitrateSelector, 4, colAudioBitrate, "48000", 2},
        SelectorCase{"aspect", WindowControl::AspectSelector, 3, colAspectRatio, "37:20", 3},
        SelectorCase{"frame_rate", WindowControl::FrameRateSelector, 2, colFrameRate, "13.00", 4},
        SelectorCase{"sample_rate", WindowControl::SampleRateSelector, 0, colSampleRate, "11025", 5}),
    [](const ::testing::TestParamInfo<SelectorCase>& info) { return std::string(info.param.name); });

using MainWindowChooserMenu = MainWindowFixture;

// A right-click on the format chooser pops up the add menu, the one of the
// add button, where the click was.
TEST_F(MainWindowChooserMenu, ARightClickOnTheFormatChooserPopsUpTheAddMenu) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  window.show();
  auto* chooser = probe.FormatChooser();
  auto* addMenu = probe.AddMenu();
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

  const QPoint at(12, 9);
  QContextMenuEvent click(QContextMenuEvent::Mouse, at, chooser->mapToGlobal(at));
  QApplication::sendEvent(chooser, &click);

  EXPECT_EQ(QApplication::activePopupWidget(), addMenu);
  EXPECT_TRUE(addMenu->isVisible());
  EXPECT_EQ(addMenu->pos(), chooser->mapToGlobal(at));
  addMenu->close();
}

}  // namespace
}  // namespace orbanu
