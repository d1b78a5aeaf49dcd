// Every control of the main window reads in every skin: its text, picture
// or frame stands out from the colour around it as much as a control must
// (a contrast ratio of 3 or more), and a check box's square too.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QSet>
#include <QTabWidget>
#include <QImage>
#include <QLabel>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QtMath>

#include "app/main_window_fixture.h"
#include "options_dialog/options_dialog.h"
#include "platform/skins/select_skin_dialog.h"
#include "platform/skins/skin_table.h"

namespace orbanu {
namespace {

double Luminance(QRgb rgb) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The colour most of `area` of `shot` has: what the control stands on.
QRgb Background(const QImage& shot, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y) | 0xff000000u];
  QRgb most = 0;
  int best = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > best) best = it.value(), most = it.key();
  return most;
}

// Pixels of `area` that stand out from `background` as a control must.
int Standing(const QImage& shot, const QRect& area, QRgb background) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (Contrast(shot.pixel(x, y), background) >= 3.0) ++count;
  return count;
}

bool Shows(const QWidget& w) {
  if (const auto* label = qobject_cast<const QLabel*>(&w))
    return !label->text().trimmed().isEmpty() || !label->pixmap().isNull();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
    return !button->text().isEmpty() || !button->icon().isNull() || button->inherits("orbanu::TbsSkinButton");
  return qobject_cast<const QComboBox*>(&w) || qobject_cast<const QTabBar*>(&w);
}

// Measures every control `window` shows now that `measured` does not hold yet.
void MeasureShown(QWidget& window, const QString& skin, QSet<QWidget*>& measured) {
  const QImage shot = window.grab().toImage();
  for (QWidget* w : window.findChildren<QWidget*>()) {
    // Greyed controls are meant to recede.
    if (measured.contains(w) || !w->isVisible() || !w->isEnabled() || w->visibleRegion().isEmpty() || !Shows(*w))
      continue;
    const QRect area = QRect(w->mapTo(&window, QPoint(0, 0)), w->size()) & shot.rect();
    if (area.width() < 4 || area.height() < 4) continue;
    measured.insert(w);
    const QRgb background = Background(shot, area);
    const std::string what = skin.toStdString() + ": " + w->objectName().toStdString() + " (" +
                             w->metaObject()->className() + ")";
    EXPECT_GE(Standing(shot, area, background), 12) << what << " at " << area.x() << "," << area.y();
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
      QStyleOptionButton option;
      option.initFrom(box);
      const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
      EXPECT_GE(Standing(shot, square.translated(box->mapTo(&window, QPoint(0, 0))) & shot.rect(), background), 10)
          << what << ", its square";
    }
  }
}

// Each page of each tab widget of `window` in turn.
QSet<QWidget*> MeasureAllPages(QWidget& window, const QString& skin) {
  QSet<QWidget*> measured;
  MeasureShown(window, skin, measured);
  for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
    const int current = tabs->currentIndex();
    for (int page = 0; page < tabs->count(); ++page) {
      tabs->setCurrentIndex(page);
      MeasureShown(window, skin, measured);
    }
    tabs->setCurrentIndex(current);
  }
  return measured;
}

using SkinContrast = MainWindowFixture;

TEST_F(SkinContrast, EveryControlStandsOutInEverySkin) {
  MainWindow& mainWindow = Create();
  mainWindow.show();
  for (int skin = 0; skin < SkinTable::kCount; ++skin) {
    skins_.SelectSkin(skin);
    const QSet<QWidget*> measured = MeasureAllPages(mainWindow, SkinTable::Name(skin));
    // The ones seen hidden before.
    const WindowProbe probe(mainWindow);
    EXPECT_TRUE(measured.contains(probe.PlayButton()) && measured.contains(probe.LivePreviewBox()))
        << SkinTable::Name(skin).toStdString();
    EXPECT_GT(measured.size(), 30) << SkinTable::Name(skin).toStdString();
  }
}

TEST_F(SkinContrast, EveryControlOfTheDialogsStandsOutInEverySkin) {
  MainWindow& mainWindow = Create();
  OptionsDialog options(*settings_, engine_, &mainWindow);
  SelectSkinDialog skinDialog(&mainWindow);
  for (QDialog* dialog : std::initializer_list<QDialog*>{&options, &skinDialog}) {
    dialog->show();
    for (int skin = 0; skin < SkinTable::kCount; ++skin) {
      skins_.SelectSkin(skin);
      EXPECT_GT(MeasureAllPages(*dialog, SkinTable::Name(skin)).size(), 2) << dialog->windowTitle().toStdString();
    }
    dialog->hide();
  }
}

}  // namespace
}  // namespace orbanu
