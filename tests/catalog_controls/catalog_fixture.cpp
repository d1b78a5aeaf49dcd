/*
 * Gives each test a fresh output folder under the system temp directory and builds a
 * CatalogController over the fixture's controls. It then replays the main window's start-up and
 * clears the focus counter. The helpers seed job rows with recognisable old values, pick
 * categories through the open menu as a user would, and place files in the output folder.
 */
#include "catalog_fixture.h"

#include "app/main_window_fixture.h"

#include <fstream>
#include <unistd.h>

namespace orbanu {

// TestApp() runs once per suite, before any test creates widgets.
void CatalogFixture::SetUpTestSuite() { TestApp(); }

void CatalogFixture::SetUp() {
  // The process id keeps parallel test processes apart. remove_all clears anything a crashed
  // earlier run left behind.
  outputFolder = std::filesystem::temp_directory_path() /
                 ("orbanu-catalog-ui-" + std::to_string(::getpid()));
  std::filesystem::remove_all(outputFolder);
  std::filesystem::create_directories(outputFolder);
  const CatalogControls controls{
      menu,      dropDown,     chooser,       resolutionBox, videoBitrateBox, audioBitrateBox,
      aspectBox, frameRateBox, sampleRateBox, outputs};
  // The folder must be set before the controller exists, because output names are checked against
  // it.
  outputs.SetFolder(QString::fromStdString(outputFolder.string()));
  catalog = std::make_unique<CatalogController>(controls, jobs, job);
  // Counts focus requests. The reset after start-up means tests see only their own requests.
  QObject::connect(catalog.get(), &CatalogController::JobListFocusWanted, [this] { ++focusCount; });
  catalog->SetUpControls();
  // What the main window's creation does: category 0 without an event,
  // then its formats.
  menu.SetItemIndex(0);
  catalog->ShowCategoryFormats();
  focusCount = 0;
}

void CatalogFixture::TearDown() { std::filesystem::remove_all(outputFolder); }

// Every text column is set to "old" and every option to kOld, so a test can spot any field a fill
// rewrote. Returns the row index that Append reports.
int CatalogFixture::AddRow(const QString& input, const QString& outputName) {
  JobRow row;
  row.caption = input;
  for (QString& text : row.texts) text = "old";
  TOutputOptions& o = row.options;
  for (std::string* text : {&o.VideoCodec, &o.AudioCodec, &o.VideoTag, &o.FileExt}) *text = "old";
  o.FrameSize = PictureSize{kOld, kOld};
  o.FrameRate = DecimalNumber{kOld, 0};
  o.FrameAspectRatio = AspectRatio{kOld, kOld};
  for (std::optional<int>* number : {&o.VideoBitrate, &o.AudioBitrate, &o.AudioChannels, &o.AudioSampleRate})
    *number = kOld;
  row.Text(colOutputName) = outputName;
  return jobs.Append(row);
}

void CatalogFixture::UserChoosesCategory(int menuIndex) {
  // Opening the menu first makes the choice arrive as a user event. Writing the menu index from
  // code fires nothing.
  menu.Popup(QRect(0, 0, 10, 10));
  menu.ChooseItem(menuIndex);
}

void CatalogFixture::CreateFileInOutput(const char* name) {
  // The temporary stream writes one byte and closes at the end of the statement, so the file
  // exists before the next line runs.
  std::ofstream(outputFolder / name) << "x";
}

}  // namespace orbanu
