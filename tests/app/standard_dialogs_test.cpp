// The standard dialogs the main window opens speak Chinese, and its folder
// choosers have no tool bar.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <utime.h>

#include "main_window_fixture.h"
#include "platform/desktop/qt_desktop_services.h"
#include "platform/skins/select_skin_dialog.h"

namespace orbanu {
namespace {

// Visible label and button texts that hold a word in Latin letters.
QStringList EnglishTexts(QWidget& dialog) {
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
  QStringList found;
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->isVisibleTo(&dialog) && label->text().contains(word)) found << label->text();
  }
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    if (button->isVisibleTo(&dialog) && button->text().contains(word)) found << button->text();
  }
  return found;
}

int VisibleToolButtons(QWidget& dialog) {
  int count = 0;
  for (QToolButton* button : dialog.findChildren<QToolButton*>()) count += button->isVisibleTo(&dialog);
  return count;
}

using StandardDialogs = MainWindowFixture;

TEST_F(StandardDialogs, FileAndFolderDialogsSpeakChineseAndFolderChoosersHaveNoToolBar) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  struct Case {
    const char* name;
    std::unique_ptr<QFileDialog> dialog;
    bool folder;
  };
  Case cases[] = {
      {"add one file", MakeOpenFileDialog(&window, probe.Jobs().OneFileRequest(), false), false},
      {"add files", MakeOpenFileDialog(&window, probe.Jobs().FilesRequest(), true), false},
      {"add a folder", MakeFolderDialog(&window, probe.Jobs().FolderRequest().Title(), QDir::homePath()), true},
      {"output folder", MakeFolderDialog(&window, probe.OutputFolderDialog().Title(), QString()), true},
  };
  for (Case& c : cases) {
    QFileDialog& dialog = *c.dialog;
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(EnglishTexts(dialog), QStringList()) << c.name;
    if (c.folder) {
      EXPECT_EQ(VisibleToolButtons(dialog), 0) << c.name;
      EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory) << c.name;
    }
    dialog.hide();
  }
  EXPECT_EQ(cases[0].dialog->windowTitle(), "打开文件");
  EXPECT_EQ(cases[2].dialog->windowTitle(), "选择目录");
  EXPECT_EQ(cases[3].dialog->windowTitle(), "选择输出目录");
}

TEST_F(StandardDialogs, SkinDialogButtonsSpeakChinese) {
  Create();
  SelectSkinDialog dialog;
  dialog.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(EnglishTexts(dialog), QStringList());
  EXPECT_EQ(dialog.windowTitle(), "Select skin");  // the title the window gives it
}

TEST_F(StandardDialogs, FileTypesReadAsTheirTextsOnce) {
  MainWindow& window = Create();
  const auto dialog = MakeOpenFileDialog(&window, WindowProbe(window).Jobs().OneFileRequest(), false);
  const auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  ASSERT_NE(types, nullptr);
  QStringList shown;
  for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
  EXPECT_EQ(shown, (QStringList{"所有文件格式 (*.*)", "支持的视频/音频文件格式", "支持的视频文件格式",
                                "支持的音频文件格式"}));
  EXPECT_EQ(types->currentIndex(), 0);
}

// The list of a folder: type names, sizes and dates in Chinese, as every
// other text of the dialogs.
TEST_F(StandardDialogs, FolderListingsSpeakChineseToo) {
  MainWindow& window = Create();
  const QString folder = Path("listed");
  ASSERT_TRUE(QDir().mkpath(folder + "/sub"));
  QFile file(folder + "/clip");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("12345");
  file.close();
  // A two-digit month, day and hour: the longest dates.
  const QDateTime when(QDate(2023, 12, 25), QTime(19, 30));
  for (const QString& name : {QStringLiteral("/sub"), QStringLiteral("/clip")}) {
    const utimbuf times{when.toSecsSinceEpoch(), when.toSecsSinceEpoch()};
    ASSERT_EQ(::utime((folder + name).toLocal8Bit().constData(), &times), 0);
  }
  struct Case {
    const char* name;
    std::unique_ptr<QFileDialog> dialog;
    QStringList rows;  // the entries' names
  };
  OpenFileRequest request = WindowProbe(window).Jobs().OneFileRequest();
  request.folder = folder;
  Case cases[] = {
      {"open", MakeOpenFileDialog(&window, request, false), {"clip", "sub"}},
      {"folder", MakeFolderDialog(&window, "选择目录", folder), {"sub"}},
  };
  const QString date = QLocale(QLocale::Chinese, QLocale::China).toString(when, QLocale::ShortFormat);
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.dialog->show();
    auto* list = c.dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    QAbstractItemModel* model = list->model();
    QStringList rows;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000) {
      QCoreApplication::processEvents();
      rows.clear();
      for (int r = 0; r < model->rowCount(list->rootIndex()); ++r)
        rows << model->index(r, 0, list->rootIndex()).data().toString();
      rows.sort();
      if (rows == c.rows) break;
    }
    ASSERT_EQ(rows, c.rows);
    // The date shows whole: its column is wider than the text and the
    // item's margins.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const int dateWidth = static_cast<QTreeView*>(list)->header()->sectionSize(3);
    for (int r = 0; r < model->rowCount(list->rootIndex()); ++r) {
      const auto cell = [&](int column) { return model->index(r, column, list->rootIndex()).data().toString(); };
      SCOPED_TRACE(cell(0).toStdString());
      EXPECT_EQ(cell(3), date);
      EXPECT_GE(dateWidth, list->fontMetrics().horizontalAdvance(cell(3)) + margins);
      if (cell(0) == "sub") {
        EXPECT_EQ(cell(2), "文件夹");
        EXPECT_EQ(cell(1), "");
      } else {
        EXPECT_EQ(cell(1), "5 字节");
      }
    }
    c.dialog->hide();
  }
}

// A folder of more entries than the list shows: beside the scroll bar the
// list is narrower, and the names give way, never the dates, which stay
// whole in view without scrolling sideways.
TEST_F(StandardDialogs, DatesStayWholeInViewBesideTheScrollBar) {
  MainWindow& window = Create();
  const QString folder = Path("many");
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/folder%1").arg(i)));
  struct Case {
    const char* name;
    std::unique_ptr<QFileDialog> dialog;
  };
  OpenFileRequest request = WindowProbe(window).Jobs().OneFileRequest();
  request.folder = folder;
  Case cases[] = {
      {"open", MakeOpenFileDialog(&window, request, false)},
      {"folder", MakeFolderDialog(&window, "选择目录", folder)},
  };
  // Wide digits, and two of them in the month, the day and the hour.
  const QString widest = QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(20, 58)), QLocale::ShortFormat);
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.dialog->show();
    auto* list = c.dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000 && list->model()->rowCount(list->rootIndex()) < 40) QCoreApplication::processEvents();
    ASSERT_EQ(list->model()->rowCount(list->rootIndex()), 40);
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());
    const QHeaderView* header = list->header();
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    EXPECT_GE(header->sectionSize(3), list->fontMetrics().horizontalAdvance(widest) + margins);
    EXPECT_LE(header->sectionViewportPosition(3) + header->sectionSize(3), list->viewport()->width());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    c.dialog->hide();
  }
}

// Files of long type names, as the dialogs open them: the sizes, types and
// dates read whole, and the names take the width the others leave.
TEST_F(StandardDialogs, EveryColumnReadsWholeAndTheNamesTakeTheRest) {
  MainWindow& window = Create();
  const QString folder = Path("typed-files");
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const char* name : {"clip.flv", "clip.rmvb", "clip.wmv", "clip.3gp", "clip.mkv", "clip.mp4", "clip.m4a"}) {
    QFile file(folder + '/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(123456, 'x'));
  }
  OpenFileRequest request = WindowProbe(window).Jobs().OneFileRequest();
  request.folder = folder;
  const auto dialog = MakeOpenFileDialog(&window, request, false);
  dialog->show();
  auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(list, nullptr);
  const QAbstractItemModel* model = list->model();
  const auto cell = [&](int row, int column) { return model->index(row, column, list->rootIndex()).data().toString(); };
  // Until every file is listed with its type.
  const auto listed = [&] {
    if (model->rowCount(list->rootIndex()) != 7) return false;
    for (int r = 0; r < 7; ++r)
      if (cell(r, 2).isEmpty()) return false;
    return true;
  };
  QElapsedTimer timer;
  timer.start();
  while (!listed() && timer.elapsed() < 60000) QCoreApplication::processEvents();
  ASSERT_TRUE(listed());
  QCoreApplication::processEvents();
  const QHeaderView* header = list->header();
  const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
  for (int r = 0; r < 7; ++r) {
    SCOPED_TRACE(cell(r, 0).toStdString());
    for (int column : {1, 2, 3}) {
      EXPECT_GE(header->sectionSize(column), list->fontMetrics().horizontalAdvance(cell(r, column)) + margins)
          << "column " << column << ": " << cell(r, column).toStdString();
    }
  }
  // The names take what is left: the columns fill the list, no more.
  EXPECT_GT(header->sectionSize(0), 0);
  EXPECT_EQ(header->length(), list->viewport()->width());
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

// Several names typed into the file-name field, quoted, and Return: every
// name comes back, also one that does not exist (the add tells it).
TEST_F(StandardDialogs, SeveralNamesTypedIntoTheFileNameFieldAreAllChosen) {
  MainWindow& window = Create();
  const QString folder = Path("typed");
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const char* name : {"a.mp4", "b.mkv", "c.mp4"}) {
    QFile file(folder + '/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  struct Case {
    QString typed;
    QStringList chosen;
  };
  const Case cases[] = {
      {R"("a.mp4" "b.mkv" "c.mp4")", {"a.mp4", "b.mkv", "c.mp4"}},
      {R"("c.mp4" "gone.mp4" "a.mp4")", {"c.mp4", "gone.mp4", "a.mp4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    OpenFileRequest request = WindowProbe(window).Jobs().FilesRequest();
    request.folder = folder;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(field, nullptr);
      // Typed as a user types: into the field that has the focus.
      dialog->activateWindow();
      QElapsedTimer timer;
      timer.start();
      while (!field->hasFocus() && timer.elapsed() < 60000) {
        field->setFocus();
        QApplication::processEvents();
      }
      ASSERT_TRUE(field->hasFocus());
      const auto key = [](int code, const QString& text = {}) {
        // To whatever has the keys now: the completer's list may have taken them.
        QWidget* to = QApplication::focusWidget();
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QApplication::sendEvent(to, &release);
        QApplication::processEvents();
      };
      for (const QChar ch : c.typed) key(ch.unicode() < 128 ? QKeySequence(QString(ch))[0].key() : 0, QString(ch));
      key(Qt::Key_Return);
      // Whatever the dialog made of it, it goes.
      if (dialog->isVisible()) dialog->reject();
    });
    // A box the dialog may raise over itself is closed, so that nothing waits.
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(0);
    });
    boxes.start(50);
    QStringList chosen = QtDesktopServices().OpenFileNames(&window, request);
    for (QString& path : chosen) path = QFileInfo(path).fileName();
    EXPECT_EQ(chosen, c.chosen);
  }
}

TEST_F(StandardDialogs, OpenFileDialogsStartInTheHomeFolder) {
  // Not in the folder the program was started from.
  const QString started = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(ProgramFolder()));
  MainWindow& window = Create();
  const WindowProbe probe(window);
  for (const bool several : {false, true}) {
    SCOPED_TRACE(several);
    OpenFileRequest& request = several ? probe.Jobs().FilesRequest() : probe.Jobs().OneFileRequest();
    EXPECT_EQ(MakeOpenFileDialog(&window, request, several)->directory().absolutePath(), QDir::homePath());
  }
  QDir::setCurrent(started);
}

}  // namespace
}  // namespace orbanu
