// The preview pane on the real main window, as a user meets it: a job's
// clip opens paused on its first picture, plays to the end and rewinds,
// seeks where the slider is released, stops to black, mutes, and takes
// snapshots; the window closes while a file plays.

#include <gtest/gtest.h>

#include <algorithm>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTableView>
#include <QWindow>

#include "app/main_window_fixture.h"
#include "job_rows/job_list_model.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_slider.h"
#include "preview/link_image_pictures.h"
#include "preview/preview_controller.h"
#include "preview/snapshot_menu.h"
#include "preview/video_panel.h"
#include "support/code_positions.h"
#include "support/colour_bands.h"
#include "support/event_wait.h"
#include "support/test_media.h"
#include "support/turned_clip.h"
#include "support/mouse.h"
#include "support/song_clips.h"

namespace orbanu {
namespace {

using test::Band;

// Tests the preview pane through a shown main window, feeding it mouse and button events and
// reading the log, the video area and the slider.
class PreviewPaneTest : public MainWindowFixture {
 protected:
  MainWindow& ShownWindow() {
    MainWindow& window = Create();
    window.show();
    return window;
  }
  // A user selects a new job row of `clip`: the list's selection handler
  // restores the row's format, puts the slider to 0 and opens the file.
  void Select(MainWindow& window, const std::string& clip) {
    // The caption carries the clip path, so selecting the row opens that file.
    JobRow row;
    row.caption = QString::fromStdString(clip);
    row.positions = testing::PositionsInCodeOrder({7, 3, 2, 0, 7, 3});
    WindowProbe(window).Jobs().Rows().Append(row);
    // Selects the row just appended, the last one, which starts the selection handler.
    WindowProbe(window).Jobs().Rows().SetSelectedRow(WindowProbe(window).Jobs().Rows().Count() - 1);
  }
  // Runs events until the log holds `line` `times` times after `from`.
  static bool WaitForLine(MainWindow& window, const QString& line, int times = 1, qsizetype from = 0) {
    // Counts only lines from index `from` on, so lines logged before an action do not satisfy the
    // wait; gives up after 60000 ms.
    return test::ProcessUntil([&] { return WindowProbe(window).Log().Lines().mid(from).count(line) >= times; }, 60000);
  }
  // Samples the centre pixel of the shown RGB picture, three bytes per pixel at ((height/2)*width
  // + width/2)*3, and returns the index of the colour band it matches, or -1 when nothing is shown
  // or no band matches.
  static int ShownBand(MainWindow& window) {
    const auto picture = WindowProbe(window).VideoArea()->Shown();
    if (!picture) return -1;
    const uint8_t* p = &picture->pixels[(static_cast<size_t>(picture->height / 2) * picture->width +
                                         picture->width / 2) * 3];
    for (int b = 0; b < 5; ++b)
      if (test::PixelIs(p, static_cast<Band>(b))) return b;
    return -1;
  }
  // Returns the log from the last occurrence of `first` to the end, so an earlier open's lines are
  // left out.
  static QStringList LinesFrom(MainWindow& window, const QString& first) {
    const QStringList& lines = WindowProbe(window).Log().Lines();
    return lines.mid(lines.lastIndexOf(first));
  }
};

// Each picture button shows its own glyph: at start (the mute button's
// smaller start picture), and its normal picture once the mouse leaves it.
TEST_F(PreviewPaneTest, EachPictureButtonShowsItsGlyph) {
  using C = WindowControl;
  struct Case {
    WindowControl button;
    PreviewGlyph glyph;
  };
  const Case cases[] = {
      {C::PlayButton, PreviewGlyph::Play},         {C::PreviewPauseButton, PreviewGlyph::Pause},
      {C::PreviewStopButton, PreviewGlyph::Stop},  {C::MuteButton, PreviewGlyph::Mute},
      {C::SnapshotButton, PreviewGlyph::Snapshot}, {C::SnapshotSettingsButton, PreviewGlyph::Settings},
      {C::UnmuteButton, PreviewGlyph::Unmute}};
  MainWindow& window = Create();
  for (const Case& c : cases) {
    SCOPED_TRACE(ObjectName(c.button));
    TbsSkinButton* button = WindowProbe(window).Find<TbsSkinButton>(c.button);
    const QImage normal = PreviewPictures(c.glyph).normal.toImage();
    // The mute button alone starts on its smaller start picture; every other button starts on its
    // normal picture.
    EXPECT_EQ(button->Glyph().toImage(), c.button == C::MuteButton ? MuteStartPicture().toImage() : normal);
    // A Leave event puts each button on its normal picture, including the mute button.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    EXPECT_EQ(button->Glyph().toImage(), normal);
  }
}

TEST_F(PreviewPaneTest, SelectingAJobShowsItsFirstPicturePausedWithTheLogLines) {
  MainWindow& window = ShownWindow();
  // A non-zero value set beforehand shows that opening the file puts the slider back to 0.
  WindowProbe(window).PositionSlider()->SetValue(40);
  Select(window, test::ColourBandsClip());
  // Red at once: the first picture is there when the open returns.
  EXPECT_EQ(ShownBand(window), static_cast<int>(Band::Red));
  // Fitted into the video area at the picture's own shape, 4:3.
  const VideoPanel* area = WindowProbe(window).VideoArea();
  // A picture must be shown right after the open returns, so its size can be compared with the
  // area.
  ASSERT_NE(area->Shown(), nullptr);
  EXPECT_EQ(area->Shown()->height, area->height());
  // The picture fills the area's height and keeps the clip's 4:3 shape, so its width is height * 4
  // / 3.
  EXPECT_EQ(area->Shown()->width, area->height() * 4 / 3);
  EXPECT_EQ(WindowProbe(window).PositionSlider()->Value(), 0);
  // The slider's range is its width in pixels, one step per pixel.
  EXPECT_EQ(WindowProbe(window).PositionSlider()->MaxValue(), WindowProbe(window).PositionSlider()->width());
  // 5000000 microseconds is 5 seconds, shown as "5.00".
  EXPECT_EQ(WindowProbe(window).Preview().Controller().Duration(), 5000000);
  EXPECT_EQ(WindowProbe(window).Preview().Controller().DurationText(), "5.00");
  ASSERT_TRUE(WaitForLine(window, "Pause"));
  const QStringList tail = LinesFrom(window, "duration: 5.00, frame size: 160x120");
  // The open logs the duration line, then Play and Pause: the file is started and paused again,
  // which leaves its first picture on screen.
  EXPECT_EQ(tail, (QStringList{"duration: 5.00, frame size: 160x120", "Play", "Pause"}));
  // The probe's description comes before the duration line.
  const QStringList& lines = WindowProbe(window).Log().Lines();
  ASSERT_GE(lines.size(), 4);
  // The fourth line from the end is the stream description logged before the duration line; it
  // names an Audio or Video stream.
  EXPECT_TRUE(lines.at(lines.size() - 4).contains("Audio") || lines.at(lines.size() - 4).contains("Video"));
  EXPECT_EQ(WindowProbe(window).Preview().Controller().VideoStreams().Items, QStringList{"Video#0"});
  EXPECT_EQ(WindowProbe(window).Preview().Controller().AudioStreams().Items, QStringList{"Audio#1"});
  // The audio stream list holds its one entry, but the list itself is disabled.
  EXPECT_FALSE(WindowProbe(window).Preview().Controller().AudioStreams().Enabled);
  EXPECT_TRUE(WindowProbe(window).Preview().Controller().Player().Paused());
}

TEST_F(PreviewPaneTest, PlayRunsToTheEndAndReturnsToTheFirstPicturePaused) {
  MainWindow& window = ShownWindow();
  const WindowProbe probe(window);
  Select(window, test::ShortColourBandsClip());
  ASSERT_TRUE(WaitForLine(window, "Pause"));
  // Lines from here on are the ones the Play click causes.
  const qsizetype start = probe.Log().Lines().size();
  probe.PlayButton()->click();  // 播放
  ASSERT_TRUE(WaitForLine(window, "End", 1, start));
  ASSERT_TRUE(WaitForLine(window, "Pause", 1, start));
  // Exactly Resume, End and Pause follow the click: at the end the player rewinds and pauses, and
  // it logs nothing else.
  EXPECT_EQ(probe.Log().Lines().mid(start), (QStringList{"Resume", "End", "Pause"}));
  // Waits for the rewound first picture, timestamp 0, before checking its colour.
  ASSERT_TRUE(test::ProcessUntil([&] { return probe.VideoArea()->Shown()->pts == 0; }, 60000));
  EXPECT_EQ(ShownBand(window), static_cast<int>(Band::Red));
  // The slider follows the rewind back to 0 once the position updates come through.
  EXPECT_TRUE(test::ProcessUntil([&] { return probe.PositionSlider()->Value() == 0; }, 60000));
  EXPECT_TRUE(probe.Preview().Controller().Player().Paused());
}

TEST_F(PreviewPaneTest, ReleasingTheSliderAtThreeQuartersShowsWhite) {
  MainWindow& window = ShownWindow();
  const WindowProbe probe(window);
  Select(window, test::ColourBandsClip());
  ASSERT_TRUE(WaitForLine(window, "Pause"));
  TbsSkinSlider& slider = *probe.PositionSlider();
  // Pressing the centre of the slider's rect counts as pressing the thumb, which puts the slider
  // in its held state.
  const QPoint thumb = slider.rect().center();
  test::SendMouse(slider, QEvent::MouseButtonPress, thumb);
  EXPECT_TRUE(WindowProbe(window).SliderHeld());
  // One step past three quarters, so the seek target lands at three quarters or beyond after the
  // integer arithmetic.
  slider.SetValue(slider.MaxValue() * 3 / 4 + 1);
  // Releasing pauses, seeks to the slider's share of the duration and plays, so the player is no
  // longer paused.
  test::SendMouse(slider, QEvent::MouseButtonRelease, thumb);  // pause, seek, play
  EXPECT_FALSE(WindowProbe(window).SliderHeld());
  EXPECT_FALSE(probe.Preview().Controller().Player().Paused());
  WindowProbe(window).Press(WindowControl::PreviewPauseButton);  // hold the first picture after the seek
  // Waits until a picture from 3 seconds on is shown, which is the picture after the seek.
  ASSERT_TRUE(test::ProcessUntil([&] { return probe.VideoArea()->Shown()->pts >= 3000000; }, 60000));
  EXPECT_EQ(ShownBand(window), static_cast<int>(Band::White));
  // The play that followed the seek was logged as Resume.
  EXPECT_TRUE(WaitForLine(window, "Resume"));
}

TEST_F(PreviewPaneTest, StopButtonOpensAgainOnTheFirstPictureAndClearStopsToBlack) {
  MainWindow& window = ShownWindow();
  const WindowProbe probe(window);
  Select(window, test::ColourBandsClip());
  ASSERT_TRUE(WaitForLine(window, "Pause"));
  // Away from the first picture, held there whatever the machine's speed:
  // a seek to three quarters, played, then paused on its first picture.
  TbsSkinSlider& slider = *probe.PositionSlider();
  test::SendMouse(slider, QEvent::MouseButtonPress, slider.rect().center());
  slider.SetValue(slider.MaxValue() * 3 / 4 + 1);
  test::SendMouse(slider, QEvent::MouseButtonRelease, slider.rect().center());
  WindowProbe(window).Press(WindowControl::PreviewPauseButton);
  // Reaching a picture from 3 seconds on proves the pane is away from the red first picture before
  // Stop is tested.
  ASSERT_TRUE(test::ProcessUntil([&] { return probe.VideoArea()->Shown()->pts >= 3000000; }, 60000));
  ASSERT_TRUE(WaitForLine(window, "Resume"));
  ASSERT_EQ(ShownBand(window), static_cast<int>(Band::White));
  // No selected row: the stop button does nothing.
  probe.Jobs().Rows().SetSelectedRow(-1);
  // With no row selected, a Stop press must add no log line and leave the white picture up.
  const qsizetype before = probe.Log().Lines().size();
  WindowProbe(window).Press(WindowControl::PreviewStopButton);
  EXPECT_EQ(probe.Log().Lines().size(), before);
  EXPECT_EQ(ShownBand(window), static_cast<int>(Band::White));
  {
    // The row selected again, without the selection opening its file anew.
    const QSignalBlocker quiet(probe.Jobs().Rows());
    probe.Jobs().Rows().SetSelectedRow(0);
  }
  // The window is made active and the stop button given focus, so the focus moving to the job list
  // after the press can be seen.
  window.activateWindow();
  probe.PreviewStopButton()->setFocus();
  const qsizetype start = probe.Log().Lines().size();
  // Stop logs "Stop" and then opens the selected row's file again, paused on its red first
  // picture.
  WindowProbe(window).Press(WindowControl::PreviewStopButton);
  EXPECT_TRUE(probe.FileList()->hasFocus());  // back to the job list
  EXPECT_EQ(ShownBand(window), static_cast<int>(Band::Red));
  EXPECT_EQ(probe.Log().Lines().value(start), "Stop");
  EXPECT_TRUE(probe.Preview().Controller().Player().Paused());
  // A clear (or removing the last row) stops the player: the area goes black.
  probe.Preview().Controller().StopPlayer();
  EXPECT_EQ(probe.VideoArea()->Shown(), nullptr);
  EXPECT_EQ(probe.Log().Lines().last(), "Stop");
  EXPECT_EQ(probe.VideoArea()->grab().toImage().pixelColor(125, 68), QColor(Qt::black));
  EXPECT_FALSE(probe.Preview().Controller().Player().IsOpen());
}

TEST_F(PreviewPaneTest, SoundOnlyFilePlaysWithNoPictureAndTheSliderFollowsTheRewind) {
  MainWindow& window = ShownWindow();
  const WindowProbe probe(window);
  // Opens a one-second clip that the log shows with a -1x-1 frame size, so no picture is shown at
  // any point.
  Select(window, test::ShortColourBandsClip(false, true));
  EXPECT_EQ(probe.VideoArea()->Shown(), nullptr);
  int highest = 0;
  // Records the highest value the slider reached, since by the time End is logged the slider has
  // already been rewound.
  QObject::connect(probe.PositionSlider(), &QSlider::valueChanged, [&](int v) { highest = std::max(highest, v); });
  ASSERT_TRUE(WaitForLine(window, "Pause"));
  const qsizetype start = probe.Log().Lines().size();
  WindowProbe(window).Press(WindowControl::PlayButton);
  ASSERT_TRUE(WaitForLine(window, "End", 1, start));
  ASSERT_TRUE(WaitForLine(window, "Pause", 1, start));
  EXPECT_TRUE(probe.Log().Contains("duration: 1.00, frame size: -1x-1"));
  EXPECT_EQ(probe.VideoArea()->Shown(), nullptr);
  // Above 90 percent of the maximum: the slider followed playback almost to the end before the
  // rewind.
  EXPECT_GT(highest, probe.PositionSlider()->MaxValue() * 9 / 10);
  // The end rewinds to the start and pauses: the slider goes with it.
  EXPECT_TRUE(test::ProcessUntil([&] { return probe.PositionSlider()->Value() == 0; }, 60000))
      << probe.PositionSlider()->Value();
  // The position text is back at "0.00" after the rewind.
  EXPECT_EQ(WindowProbe(window).Preview().Controller().PositionText().toStdString(), "0.00");
  EXPECT_TRUE(probe.Preview().Controller().Player().Paused());
}

TEST_F(PreviewPaneTest, PictureStoredOnItsSideShowsAndSnapsUpright) {
  MainWindow& window = ShownWindow();
  const WindowProbe probe(window);
  // PNG is chosen so the snapshot keeps the exact pixels, which the halves check below needs.
  ASSERT_TRUE(settings_->Write("SnapShot", "Picture", "PNG"));
  const std::string clip = test::TurnedClip(90);
  const test::UprightHalves want = test::UprightHalvesOf(90);
  Select(window, clip);
  // The logged frame size is the stored one, 180 wide and 320 tall, while the picture is shown
  // turned upright.
  EXPECT_TRUE(probe.Log().Contains("duration: 1.00, frame size: 180x320"));
  const auto shown = probe.VideoArea()->Shown();
  ASSERT_NE(shown, nullptr);
  // Shown upright, so the picture is taller than it is wide.
  EXPECT_LT(shown->width, shown->height);
  EXPECT_TRUE(test::ShowsHalves(shown->pixels.data(), shown->width, shown->height, want));
  WindowProbe(window).Press(WindowControl::SnapshotButton);
  // The snapshot is named after the clip with _1 and the chosen type's suffix, in the default
  // folder.
  const QString shot = DefaultSnapshotFolder() + "/turned-90_1.png";
  const QImage image = QImage(shot).convertToFormat(QImage::Format_RGB888);
  ASSERT_FALSE(image.isNull()) << shot.toStdString();
  ASSERT_EQ(image.size(), QSize(180, 320));
  std::vector<uint8_t> rgb;
  // Copied row by row, 180 * 3 bytes each, because a QImage row may be padded past its pixel
  // bytes.
  for (int y = 0; y < image.height(); ++y) rgb.insert(rgb.end(), image.constScanLine(y), image.constScanLine(y) + 180 * 3);
  EXPECT_TRUE(test::ShowsHalves(rgb.data(), 180, 320, want));
}

TEST_F(PreviewPaneTest, DamagedFileLogsItsReasonAndLeavesThePaneStopped) {
  MainWindow& window = ShownWindow();
  const WindowProbe probe(window);
  // A good clip is opened first, so the failed open must also close the player that was open
  // before.
  Select(window, test::ColourBandsClip());
  const QString path = QString::fromStdString(test::MediaDir()) + "/damaged.mp4";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // 4096 copies of one byte make a file that cannot be read as media.
  file.write(QByteArray(4096, '\x5a'));
  file.close();
  Select(window, path.toStdString());
  // The last log line names the file that failed to open.
  EXPECT_TRUE(probe.Log().Lines().last().contains(path)) << probe.Log().Lines().last().toStdString();
  EXPECT_FALSE(probe.Preview().Controller().Player().IsOpen());
  EXPECT_EQ(probe.VideoArea()->Shown(), nullptr);
}

TEST_F(PreviewPaneTest, MuteSwapsItsButtonsAndHoldsAcrossFiles) {
  MainWindow& window = ShownWindow();
  const WindowProbe probe(window);
  // Muting works before any file is open; the button hides itself and the unmute button takes its
  // place.
  EXPECT_TRUE(probe.MuteButton()->isVisible());
  probe.MuteButton()->click();
  EXPECT_FALSE(probe.MuteButton()->isVisible());
  EXPECT_TRUE(probe.UnmuteButton()->isVisible());
  Select(window, test::ColourBandsClip());
  // The muted state carries over to the player when a file is opened.
  EXPECT_TRUE(probe.Preview().Controller().Player().Mute());
  EXPECT_TRUE(probe.UnmuteButton()->isVisible());
  EXPECT_FALSE(!WindowProbe(window).Preview().Controller().Muted());
  EXPECT_TRUE(WindowProbe(window).Preview().Controller().Muted());
  // Unmuting swaps the buttons back and clears the player's mute.
  probe.UnmuteButton()->click();
  EXPECT_TRUE(probe.MuteButton()->isVisible());
  EXPECT_FALSE(probe.UnmuteButton()->isVisible());
  EXPECT_FALSE(probe.Preview().Controller().Player().Mute());
  EXPECT_TRUE(!WindowProbe(window).Preview().Controller().Muted());
  EXPECT_FALSE(WindowProbe(window).Preview().Controller().Muted());
}

TEST_F(PreviewPaneTest, ClosingWhilePlayingStopsThePlayerAndReportsNothingAfter) {
  MainWindow& window = ShownWindow();
  const WindowProbe probe(window);
  Select(window, test::ColourBandsClip());
  WindowProbe(window).Press(WindowControl::PlayButton);
  ASSERT_TRUE(WaitForLine(window, "Resume"));
  // Closing the window closes the player while it is still playing.
  window.close();
  EXPECT_FALSE(probe.Preview().Controller().Player().IsOpen());
  const QStringList lines = probe.Log().Lines();
  // Runs 300 ms of events; the player must report nothing more after it has been closed.
  test::ProcessUntil([] { return false; }, 300);
  EXPECT_EQ(probe.Log().Lines(), lines);
  // A close does not log "Stop", unlike StopPlayer.
  EXPECT_NE(lines.last(), "Stop");
}

// ---- snapshots

TEST_F(PreviewPaneTest, SnapshotRightAfterSelectingIsTheFirstPicture) {
  MainWindow& window = ShownWindow();
  // The open fails, so there is no picture, and a snapshot writes nothing and shows no message
  // box.
  Select(window, "/no/such/dir/clip.final.mkv");  // fails: nothing open
  WindowProbe(window).Press(WindowControl::SnapshotButton);  // no picture: no file, no box
  EXPECT_TRUE(desktop_.boxes.empty());
  const std::string clip = test::ColourBandsClip();
  Select(window, clip);
  WindowProbe(window).Press(WindowControl::SnapshotButton);
  // completeBaseName drops only the last suffix, and BMP is the type used at start.
  const QString shot = DefaultSnapshotFolder() + "/" + QFileInfo(QString::fromStdString(clip)).completeBaseName() +
                       "_1.bmp";
  const QImage image(shot);
  ASSERT_FALSE(image.isNull()) << shot.toStdString();
  EXPECT_EQ(image.size(), QSize(160, 120));
  // The centre of the 160x120 picture is in the red first band.
  EXPECT_EQ(image.pixelColor(80, 60).red() > 200 && image.pixelColor(80, 60).green() < 50, true);
  EXPECT_TRUE(desktop_.boxes.empty());
}

TEST_F(PreviewPaneTest, ASongsCoverFillsTheVideoAreaAndTheSnapshot) {
  MainWindow& window = ShownWindow();
  const std::string song = test::MakeClipFromArgs("song-cover.mp3", test::Mp3WithCoverArgs());
  ASSERT_FALSE(song.empty());
  Select(window, song);
  const VideoPanel* area = WindowProbe(window).VideoArea();
  ASSERT_NE(area->Shown(), nullptr);
  EXPECT_EQ(area->Shown()->height, area->height());
  // The cover picture fills the area's height and keeps its own width-to-height ratio.
  EXPECT_EQ(area->Shown()->width, area->height() * test::kCoverWidth / test::kCoverHeight);
  WindowProbe(window).Press(WindowControl::SnapshotButton);
  const QImage shot(DefaultSnapshotFolder() + "/song-cover_1.bmp");
  ASSERT_FALSE(shot.isNull());
  // The snapshot keeps the cover's own size, not the size of the area.
  EXPECT_EQ(shot.size(), QSize(test::kCoverWidth, test::kCoverHeight));
  // The ffmpeg tool's test pattern: not one colour.
  EXPECT_NE(shot.pixelColor(10, 10), shot.pixelColor(150, 110));
  EXPECT_TRUE(desktop_.boxes.empty());
}

TEST_F(PreviewPaneTest, SnapshotThatCannotBeWrittenShowsTheFileAndReason) {
  MainWindow& window = ShownWindow();
  // A plain file named "blocker" makes the snapshot folder under it impossible to create.
  QFile blocker(Path("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ASSERT_TRUE(settings_->Write("SnapShot", "Dir", Path("blocker") + "/shots"));
  Select(window, test::ColourBandsClip());
  WindowProbe(window).Press(WindowControl::SnapshotButton);
  // A failed save shows exactly one warning box, whose text holds the full path of the file it
  // tried to write.
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].kind, "warning");
  EXPECT_TRUE(desktop_.boxes[0].text.contains(Path("blocker") + "/shots/bands-va_1.bmp"));
  EXPECT_TRUE(desktop_.boxes[0].text.endsWith("：路径中有一项不是文件夹"))
      << desktop_.boxes[0].text.toStdString();
}

TEST_F(PreviewPaneTest, SnapshotMenuTypesAndFolders) {
  MainWindow& window = ShownWindow();
  SnapshotMenu& menu = *WindowProbe(window).Preview().Controller().Snapshots();
  // The menu checks BMP at start and does not follow later writes to the settings file by itself.
  EXPECT_EQ(menu.CheckedType(), "BMP");  // at start, whatever the file says
  ASSERT_TRUE(settings_->Write("SnapShot", "Picture", "GIF"));
  EXPECT_EQ(menu.CheckedType(), "BMP");
  // The settings button reads the stored type again before showing the menu, so GIF is checked
  // now.
  WindowProbe(window).Press(WindowControl::SnapshotSettingsButton);
  EXPECT_EQ(menu.CheckedType(), "GIF");
  // Choosing an item checks it, unchecks the others and writes its type to the settings.
  menu.pngItem->trigger();
  EXPECT_EQ(menu.CheckedType(), "PNG");
  EXPECT_FALSE(menu.gifItem->isChecked());
  EXPECT_EQ(settings_->Read("SnapShot", "Picture").value_or(""), "PNG");

  // The folder: chosen with OK, kept with Cancel (even after the output
  // folder was confirmed in the same dialog), opened in the file manager.
  const QString chosen = Path("chosen");
  ASSERT_TRUE(QDir().mkpath(chosen));
  desktop_.folderAnswers = {chosen};
  menu.chooseFolderItem->trigger();
  // An answer of OK from the folder dialog stores the chosen folder under SnapShot/Dir.
  EXPECT_EQ(settings_->Read("SnapShot", "Dir").value_or(""), chosen);
  const QString output = Path("output");
  ASSERT_TRUE(QDir().mkpath(output));
  desktop_.folderAnswers = {output};
  // The output folder's browse button uses the same folder dialog, so the snapshot choice that
  // follows must not pick up its answer.
  WindowProbe(window).Press(WindowControl::OutputFolderBrowseButton);  // 浏览: the output folder, same dialog
  // A null answer stands for Cancel, and the stored folder stays as it was.
  desktop_.folderAnswers = {std::nullopt};
  menu.chooseFolderItem->trigger();
  EXPECT_EQ(settings_->Read("SnapShot", "Dir").value_or(""), chosen);
  desktop_.calls.clear();
  // Opening the folder asks the desktop to open the stored snapshot folder.
  menu.openFolderItem->trigger();
  EXPECT_EQ(desktop_.calls, QStringList{"OpenFolder " + chosen});
}

// A user opens the menu with the settings button, goes to "快照保存类型"
// and clicks a type by its caption; the next snapshot is of that type, by
// its name and by its content.
TEST_F(PreviewPaneTest, EachTypeItemGivesSnapshotsOfTheTypeItsCaptionNames) {
  MainWindow& window = ShownWindow();
  const WindowProbe probe(window);
  SnapshotMenu& menu = *probe.Preview().Controller().Snapshots();
  Select(window, test::ColourBandsClip());
  // Clicks an item by its caption, with a press and a release at the centre of its geometry;
  // returns false when no item has that caption, so the failure is reported.
  const auto click = [](QMenu& on, const QString& caption) {
    const QList<QAction*> items = on.actions();
    const auto item = std::find_if(items.begin(), items.end(), [&](QAction* a) { return a->text() == caption; });
    if (item == items.end()) return false;
    const QPoint at = on.actionGeometry(*item).center();
    test::SendMouse(on, QEvent::MouseButtonPress, at);
    test::SendMouse(on, QEvent::MouseButtonRelease, at);
    return true;
  };
  const struct {
    const char* caption;
    const char* suffix;
    QByteArray signature;
    QByteArray format;  // as Qt tells it from the content
  } cases[] = {
      {"BMP文件", "bmp", "BM", "bmp"},
      {"JPG文件", "jpg", QByteArray("\xFF\xD8\xFF", 3), "jpeg"},
      {"GIF文件", "gif", "GIF8", "gif"},
      {"PNG文件", "png", QByteArray("\x89PNG", 4), "png"},
  };
  // Every item changes the type: the file starts on another than the first.
  ASSERT_TRUE(settings_->Write("SnapShot", "Picture", "PNG"));
  QDir shots(DefaultSnapshotFolder());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    // A right click on the settings button opens the snapshot menu.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 probe.SnapshotSettingsButton()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(probe.SnapshotSettingsButton(), &rightClick);
    ASSERT_TRUE(test::ProcessUntil([&] { return menu.menu->isVisible(); }, 60000));
    ASSERT_TRUE(click(*menu.menu, "快照保存类型"));
    QMenu* types = menu.typeMenuItem->menu();
    ASSERT_TRUE(test::ProcessUntil([&] { return types->isVisible(); }, 60000));
    ASSERT_TRUE(click(*types, c.caption));
    // Picking a type closes the whole menu; the snapshot is taken only after that.
    ASSERT_TRUE(test::ProcessUntil([&] { return !menu.menu->isVisible(); }, 60000));

    const QStringList before = shots.entryList(QDir::Files);
    probe.Press(WindowControl::SnapshotButton);
    QStringList made = shots.entryList(QDir::Files);
    // Removing the names seen before leaves only the file this snapshot made.
    for (const QString& old : before) made.removeOne(old);
    ASSERT_EQ(made.size(), 1) << made.join(' ').toStdString();
    const QString path = shots.filePath(made[0]);
    EXPECT_EQ(QFileInfo(path).suffix().toStdString(), c.suffix);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // peek reads without moving the file position, so imageFormat below reads from the start of
    // the file.
    EXPECT_EQ(file.peek(c.signature.size()), c.signature);
    // The format Qt detects from the content must agree with the suffix.
    EXPECT_EQ(QImageReader::imageFormat(&file).toStdString(), c.format.toStdString());
  }
  EXPECT_TRUE(desktop_.boxes.empty());
}

// The settings button as the window system delivers a left click: the press
// goes to the button and opens the menu, which takes the release.
TEST_F(PreviewPaneTest, SettingsButtonMenuShowsTheTypeTheNextSnapshotUses) {
  MainWindow& mainWindow = ShownWindow();
  const WindowProbe probe(mainWindow);
  TbsSkinButton& button = *probe.SnapshotSettingsButton();
  SnapshotMenu& menu = *probe.Preview().Controller().Snapshots();
  QWindow* window = mainWindow.windowHandle();
  ASSERT_NE(window, nullptr);
  // The point is in main-window coordinates because the events go to the window handle, which
  // routes them to the widget under the point as the window system would.
  const QPointF at = button.mapTo(&mainWindow, QPointF(5, 5));
  const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
    QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
  };
  for (const char* type : {"PNG", "JPG", "GIF", "BMP"}) {
    ASSERT_TRUE(settings_->Write("SnapShot", "Picture", type));
    // The press reaches the button, which reads the stored type and opens the menu.
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    ASSERT_TRUE(test::ProcessUntil([&] { return menu.menu->isVisible(); }, 60000)) << type;
    // The release comes with no buttons held and goes to the menu that is now open.
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    // The checked type is the one written just before the press, for each of the four types.
    EXPECT_EQ(menu.CheckedType().toStdString(), type);
    menu.menu->close();
    ASSERT_TRUE(test::ProcessUntil([&] { return !menu.menu->isVisible(); }, 60000));
    // The button must not be left in its pressed state after the menu took the release.
    EXPECT_FALSE(button.isDown()) << type;
  }
  // A right click shows the same menu, also with the type read first.
  ASSERT_TRUE(settings_->Write("SnapShot", "Picture", "JPG"));
  // The right-click path, which also reads the stored type before the menu is shown.
  emit button.customContextMenuRequested(QPoint(5, 5));
  EXPECT_EQ(menu.CheckedType().toStdString(), "JPG");
  menu.menu->close();
}

}  // namespace
}  // namespace orbanu
