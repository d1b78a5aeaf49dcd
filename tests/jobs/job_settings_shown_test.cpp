// The six selectors show what a job makes, for every format of the catalog:
// a job added, selected, left and selected again, set in its selectors and
// moved to another format hands Start the values the selectors show, and
// showing a job writes nothing into its row. The job list runs over the
// real catalog controller and its controls, the engine is the recording one.

#include <gtest/gtest.h>

#include <QTableView>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "catalog/rules/job_defaults.h"
#include "catalog/rules/selector_text.h"
#include "catalog_controls/catalog_controller.h"
#include "job_list_fakes.h"
#include "jobs/add_report.h"
#include "jobs/job_list_controller.h"
#include "jobs/new_job.h"
#include "output_record_text.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/log_memo.h"
#include "support/fake_desktop.h"
#include "support/fake_engine.h"
#include "support/option_texts.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

// A format as the user reaches it: category menu index and format index.
struct Format {
  int menu = 0;
  int format = 0;
};

std::vector<Format> AllFormats() {
  const CatalogGeneration& catalog = CurrentCatalog();
  std::vector<Format> formats;
  for (int menu = 0; menu < static_cast<int>(catalog.categories.size()); ++menu) {
    const FormatList* list = FindFormatList(catalog, catalog.categories[static_cast<size_t>(menu)].formatListKey);
    if (!list) continue;
    for (int format = 0; format < static_cast<int>(list->formats.size()); ++format) formats.push_back({menu, format});
  }
  return formats;
}

// The catalog's controller as the job list's catalog, wired as the main
// window wires it.
class CatalogPort : public JobCatalog {
 public:
  explicit CatalogPort(CatalogController& catalog) : catalog_(catalog) {}
  NewJobChoice NewJob(const std::string& inputPath) override {
    return {catalog_.NewJobSettings(inputPath), catalog_.CurrentFormat(), catalog_.CurrentSelectorIndexes()};
  }
  void ShowJob(const CategoryChoice& format, const SelectorIndexes& positions) override {
    catalog_.ShowJob(format.categoryMenuIndex, format.formatIndex, positions);
  }
  QString OutputExtensionOf(const CategoryChoice& format) const override { return catalog_.OutputExtensionOf(format); }

 private:
  CatalogController& catalog_;
};

// A number as the engine applies it: one not above 0 leaves the engine's
// choice, whichever number says so.
std::optional<int> Applied(const std::optional<int>& number) { return number && *number > 0 ? number : std::nullopt; }

// The six values as the engine applies them.
std::string SixOf(const TOutputOptions& o) {
  using testing::NumberOrNone;
  std::ostringstream out;
  out << "size '" << testing::SizeText(o.FrameSize) << "' vbr " << NumberOrNone(Applied(o.VideoBitrate)) << " rate '"
      << testing::RateText(o.FrameRate) << "' abr " << NumberOrNone(Applied(o.AudioBitrate)) << " hz "
      << NumberOrNone(Applied(o.AudioSampleRate)) << " aspect '" << testing::AspectText(o.FrameAspectRatio) << "'";
  return out.str();
}

class JobSettingsShown : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TestApp(); }

  void SetUp() override {
    catalog_.SetUpControls();
    // As the main window starts: the first category without an event.
    menu_.SetItemIndex(0);
    catalog_.ShowCategoryFormats();
    QObject::connect(&rows_, &QAbstractItemModel::dataChanged, [this] { ++writes_; });
  }

  // The format shown with no job selected, as a user prepares an add.
  void ChooseForTheNextAdd(Format f) {
    controller_.Select(-1);
    menu_.SetItemIndex(f.menu);
    catalog_.ShowCategoryFormats();
    chooser_.SetItemIndex(f.format);
  }
  // The user picks a format for the selected job: its category in the menu
  // when it is another, then the format in the chooser.
  void UserPicks(Format f) {
    if (menu_.ItemIndex() != f.menu) {
      menu_.Popup(QRect(0, 0, 10, 10));
      menu_.ChooseItem(f.menu);
      if (f.format == 0) return;  // the category's first format is chosen
    }
    chooser_.SetItemIndex(f.format);
  }
  int Add(const QString& path) {
    AddReport report;
    EXPECT_EQ(controller_.AddJob(path, report), JobListController::AddOutcome::Added);
    return rows_.Count() - 1;
  }
  // Selects `row` and counts the row writes that showing it makes.
  int WritesToSelect(int row) {
    writes_ = 0;
    controller_.Select(row);
    return writes_;
  }

  // What the six selectors show, as the engine takes their values.
  std::string Shown() {
    SelectorTexts texts;
    for (const Selector s : kAllSelectors)
      texts[static_cast<size_t>(s)] = catalog_.SelectorControl(s).Text().toStdString();
    TOutputOptions options = InitialJobOptions();
    ApplySelectorTexts(options, texts);
    return SixOf(options);
  }
  // The settings Start hands the engine for `row`.
  TOutputOptions StartRecord(int row) { return rows_.Row(row).options; }
  // Its six values, and the whole record as the engine applies it.
  std::string StartedSix(int row) { return SixOf(StartRecord(row)); }
  std::string Started(int row) {
    TOutputOptions o = StartRecord(row);
    for (std::optional<int>* number : {&o.VideoBitrate, &o.AudioBitrate, &o.AudioChannels, &o.AudioSampleRate})
      *number = Applied(*number);
    return testing::Describe(o);
  }

  TbsSkinImagesMenu menu_;
  TbsSkinMenuSpeedButton dropDown_;
  TbsSkinOfficeComboBox chooser_;
  TbsSkinComboBox resolutionBox_, videoBitrateBox_, audioBitrateBox_, aspectBox_, frameRateBox_, sampleRateBox_;
  JobListModel rows_;
  WorkingJob job_;
  OutputPlace outputs_{rows_, QStringLiteral("/nonexistent-out")};
  CatalogController catalog_{{menu_, dropDown_, chooser_, resolutionBox_, videoBitrateBox_, audioBitrateBox_,
                              aspectBox_, frameRateBox_, sampleRateBox_, outputs_},
                             rows_,
                             job_};
  CatalogPort port_{catalog_};
  testing::FakeEngine engine_;
  testing::FakeDesktop desktop_;
  LogMemo log_;
  QTableView list_;
  QStringList calls_;
  testing::FakeJobPreview preview_{calls_};
  testing::FakeJobListView view_{calls_, list_};
  JobListController controller_{rows_, {engine_, desktop_, log_, outputs_}, {port_, preview_, view_}};
  int writes_ = 0;
};

TEST_F(JobSettingsShown, EveryFormatHandsStartWhatItsSelectorsShow) {
  const std::vector<Format> all = AllFormats();
  ASSERT_EQ(all.size(), 227u);
  // Each format to the next one (mostly in its own category, at the ends
  // into the next), and changes where a text stands at another position of
  // the new list: iPhone to the MP3 and AVI categories, iPhone's format 8,
  // AVI's format 1 to 5.
  std::vector<std::pair<Format, Format>> changes;
  for (size_t i = 0; i < all.size(); ++i) changes.emplace_back(all[i], all[(i + 1) % all.size()]);
  changes.push_back({{0, 0}, {23, 0}});
  changes.push_back({{0, 0}, {6, 0}});
  changes.push_back({{0, 0}, {0, 8}});
  changes.push_back({{6, 1}, {6, 5}});

  for (const auto& [from, to] : changes) {
    SCOPED_TRACE(::testing::Message() << "menu " << from.menu << " format " << from.format << " to menu " << to.menu
                                      << " format " << to.format);
    controller_.Clear();
    ChooseForTheNextAdd(from);
    // Three files added together, the last one selected, as a many-file add
    // leaves them: the same format gives the same record.
    for (const char* name : {"/in/a.mkv", "/in/b.mkv", "/in/c.mkv"}) Add(name);
    EXPECT_EQ(WritesToSelect(2), 0);
    EXPECT_EQ(StartedSix(2), Shown());
    EXPECT_EQ(Started(0), Started(2));
    EXPECT_EQ(Started(1), Started(2));

    // Left and shown again: the controls come back, the row stays unwritten.
    const std::string added = Shown();
    EXPECT_EQ(WritesToSelect(-1), 0);
    EXPECT_EQ(WritesToSelect(0), 0);
    EXPECT_EQ(Shown(), added);
    EXPECT_EQ(StartedSix(0), Shown());

    // The user's picks in each selector open to picks, first and last item.
    for (const Selector s : kAllSelectors) {
      TbsSkinComboBox& box = catalog_.SelectorControl(s);
      if (!box.isEnabled()) continue;
      for (const int item : {box.Count() - 1, 0}) {
        box.SetItemIndex(item);
        EXPECT_EQ(StartedSix(0), Shown()) << "selector " << static_cast<int>(s) << " item " << item;
      }
    }
    const std::string picked = Shown();
    EXPECT_EQ(WritesToSelect(1), 0);
    EXPECT_EQ(WritesToSelect(0), 0);
    EXPECT_EQ(Shown(), picked);
    EXPECT_EQ(StartedSix(0), Shown());

    // A format change: the new format's defaults as its selectors show them,
    // the whole record as an add under that format makes it.
    UserPicks(to);
    ASSERT_EQ(rows_.SelectedRow(), 0);
    EXPECT_EQ(StartedSix(0), Shown());
    const int fresh = Add("/in/fresh.mkv");
    EXPECT_EQ(Started(0), Started(fresh));
    const std::string changed = Shown();
    EXPECT_EQ(WritesToSelect(-1), 0);
    EXPECT_EQ(WritesToSelect(0), 0);
    EXPECT_EQ(Shown(), changed);
    EXPECT_EQ(StartedSix(0), Shown());
  }
}

}  // namespace
}  // namespace orbanu
