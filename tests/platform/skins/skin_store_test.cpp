/*
 * Checks SkinStore, which applies a skin to the whole application through its style sheet and
 * palette. It also checks the sheets SkinStyle builds from SkinTheme, the sample panel and the
 * radio-style check box. Each test owns a store, but selecting a skin changes application-wide
 * state. Results are therefore read from the application, from grabbed widget pixels, and from Qt
 * warnings caught by a temporarily installed message handler.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QVBoxLayout>

#include "platform/controls/skin_check_radio_box.h"
#include "platform/skins/skin_sample_panel.h"
#include "platform/skins/skin_store.h"
#include "platform/skins/skin_style.h"
#include "platform/skins/skin_theme.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

// CollectWarnings fills this list while it is installed. It is cleared before each skin so that
// only that skin's messages are judged.
QStringList g_warnings;

void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // Debug and info lines are ignored; every more serious message type is kept.
  if (type != QtDebugMsg && type != QtInfoMsg) g_warnings << message;
}

// Grabs the window at a fixed size and reads a pixel three in from the top-left corner, which on
// an empty dialog is its background colour.
QColor CornerColour(QWidget& window) {
  window.resize(120, 80);
  return window.grab().toImage().pixelColor(3, 3);
}

struct SkinStoreTest : ::testing::Test {
  QApplication& app = TestApp();
  SkinStore store;
};

TEST_F(SkinStoreTest, StartsOnTheBuiltInSkin) {
  EXPECT_EQ(store.SkinIndex(), 1);
  EXPECT_EQ(store.SkinName(), QStringLiteral("银色Office2010"));
}

TEST_F(SkinStoreTest, EverySkinRestylesOldAndNewWindowsAndDiffersFromTheOthers) {
  QDialog before;
  QSet<QString> sheets;
  QSet<QRgb> windows, highlights;
  // The dialog made before the loop shows that selecting restyles windows that already exist, not
  // only new ones.
  for (int i = 0; i < SkinTable::kCount; ++i) {
    ASSERT_TRUE(store.SelectSkin(i));
    EXPECT_EQ(store.SkinIndex(), i);
    QDialog after;
    const QColor expected = SkinTheme::At(i).window;
    EXPECT_EQ(CornerColour(before), expected) << "window made before, skin " << i;
    EXPECT_EQ(CornerColour(after), expected) << "window made after, skin " << i;
    sheets.insert(app.styleSheet());
    windows.insert(QApplication::palette().color(QPalette::Window).rgb());
    highlights.insert(QApplication::palette().color(QPalette::Highlight).rgb());
  }
  // Sheets and window colours must be unique per skin: 11 skins give 11 distinct values.
  EXPECT_EQ(sheets.size(), SkinTable::kCount);
  EXPECT_EQ(windows.size(), SkinTable::kCount);
  // Selections are what the user notices first; a few may share a hue but
  // most must differ.
  EXPECT_GE(highlights.size(), 9);
}

TEST_F(SkinStoreTest, EverySheetParsesAndItsImagesExist) {
  for (int i = 0; i < SkinTable::kCount; ++i) {
    const QString sheet = SkinStyle::StyleSheet(SkinTheme::At(i));
    // An '@' left in the sheet marks a value that was never filled in.
    EXPECT_FALSE(sheet.contains(QLatin1Char('@'))) << "unfilled value in skin " << i;
    // Captures the text inside each url(...) and checks it as a path exactly as written.
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    int images = 0;
    for (const auto& match : url.globalMatch(sheet)) {
      ++images;
      EXPECT_TRUE(QFile::exists(match.captured(1))) << match.captured(1).toStdString();
    }
    EXPECT_GT(images, 0);

    g_warnings.clear();
    // The handler is swapped in only around selecting the skin and painting the panel, then the
    // previous handler is restored.
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);
    store.SelectSkin(i);
    SkinSamplePanel panel;
    // Grabbing forces the panel to paint under the new sheet while the handler is still
    // collecting.
    panel.grab();
    qInstallMessageHandler(previous);
    for (const QString& warning : g_warnings)
      EXPECT_FALSE(warning.contains(QLatin1String("style"), Qt::CaseInsensitive))
          << "skin " << i << ": " << warning.toStdString();
  }
}

TEST_F(SkinStoreTest, AnOpenComboShowsItsCurrentItemInTheSkinsSelectionColour) {
  // Three different skins show that the popup takes each skin's own accent colour rather than a
  // fixed one.
  for (int i : {0, 2, 10}) {
    store.SelectSkin(i);
    QComboBox combo;
    combo.addItems({"保持原分辨率", "128*96", "176*144", "320*240"});
    combo.setCurrentIndex(2);
    combo.show();
    combo.showPopup();
    app.processEvents();
    QAbstractItemView* view = combo.view();
    const QRect item = view->visualRect(view->model()->index(2, 0));
    ASSERT_FALSE(item.isEmpty());
    const QImage shown = view->viewport()->grab(item).toImage();
    // Reads a pixel 4 in from the right edge at mid-height of item 2, away from the item's text.
    EXPECT_EQ(shown.pixelColor(shown.width() - 4, shown.height() / 2), SkinTheme::At(i).accent)
        << "skin " << i;
    combo.hidePopup();
  }
}

// The Options dialog's radio boxes are check boxes that act as radio boxes;
// under every skin they must not look like check boxes.
TEST_F(SkinStoreTest, RadioBoxesLookUnlikeCheckBoxesUnderEverySkin) {
  // Grabs only the top-left 24x24 square where the indicator is drawn. The box has a parent so it
  // is not a window of its own.
  const auto indicator = [](bool radio, bool checked) {
    QWidget parent;
    TbsSkinCheckRadioBox box(QStringLiteral("正常优先级进行"), &parent);
    box.SetRadio(radio);
    box.SetChecked(checked);
    box.resize(160, 24);
    return box.grab(QRect(0, 0, 24, 24)).toImage();
  };
  for (int i = 0; i < SkinTable::kCount; ++i) {
    store.SelectSkin(i);
    for (bool checked : {false, true}) {
      // Radio and check indicators must differ in both the unchecked and the checked state.
      EXPECT_NE(indicator(true, checked), indicator(false, checked))
          << "skin " << i << (checked ? ", checked" : ", unchecked");
    }
  }
}

TEST_F(SkinStoreTest, AnIndexOutsideTheTableChangesNothing) {
  ASSERT_TRUE(store.SelectSkin(6));
  const QString sheet = app.styleSheet();
  int signals_ = 0;
  QObject::connect(&store, &SkinStore::SkinChanged, [&] { ++signals_; });
  // -1 and 11 lie just outside the 0–10 table, and 42 lies far outside it.
  for (int index : {-1, 11, 42}) {
    EXPECT_FALSE(store.SelectSkin(index));
    EXPECT_EQ(store.SkinIndex(), 6);
    EXPECT_EQ(app.styleSheet(), sheet);
  }
  // A refused index emits no signal; the next valid selection emits exactly one.
  EXPECT_EQ(signals_, 0);
  EXPECT_TRUE(store.SelectSkin(9));
  EXPECT_EQ(signals_, 1);
}

TEST_F(SkinStoreTest, RestoringTheStoredText) {
  const struct {
    int current;
    const char* stored;
    int after;
    bool writeDefault;
  } cases[] = {
      {1, "Error", 0, true}, {1, "", 0, true},     {1, "7", 7, false},  {4, "0", 0, false},
      {1, "11", 1, false},   {4, "-1", 4, false},  {1, "abc", 1, false}, {8, "2.0", 8, false},
  };
  for (const auto& c : cases) {
    SkinStore fresh;
    // Each case starts from a fresh store, moved only when its start skin differs from the initial
    // skin, 1.
    if (c.current != fresh.SkinIndex()) fresh.SelectSkin(c.current);
    // "Error" or empty text moves to skin 0 and asks for the default to be written. An in-range
    // number selects that skin. Text such as "11", "-1", "abc" or "2.0" keeps the current skin.
    EXPECT_EQ(fresh.RestoreStored(QString::fromUtf8(c.stored)), c.writeDefault) << c.stored;
    EXPECT_EQ(fresh.SkinIndex(), c.after) << c.stored;
  }
}

TEST_F(SkinStoreTest, TheSamplePanelShowsItsOwnSkinWhateverTheApplicationShows) {
  store.SelectSkin(2);
  SkinSamplePanel panel;
  panel.resize(300, 260);
  // The panel shows a skin of its own without touching the store or the application sheet. Index
  // 11 is outside the table, so the panel keeps showing skin 4.
  panel.ShowSkin(8);
  const QImage flatBlue = panel.grab().toImage();
  panel.ShowSkin(4);
  EXPECT_EQ(panel.ShownSkin(), 4);
  const QImage rose = panel.grab().toImage();
  EXPECT_NE(flatBlue, rose);
  panel.ShowSkin(11);
  EXPECT_EQ(panel.ShownSkin(), 4);
  EXPECT_EQ(store.SkinIndex(), 2);
  EXPECT_EQ(app.styleSheet(), SkinStyle::StyleSheet(SkinTheme::At(2)));
}

}  // namespace
}  // namespace orbanu
