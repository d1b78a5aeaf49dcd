/*
 * Builds and runs the job list pane: a table over a JobListModel, five tool buttons under it, and
 * a picture that covers the list while the placeholder is shown. The constructor builds the list,
 * then the buttons, then the placeholder, so the placeholder is raised over controls that already
 * exist; the rename delegate comes last because it needs the list. Controllers drive the pane
 * through the JobListView calls: ShowPlaceholder pairs visibility with Cover, which strips and
 * later restores focus policies, and the Choose calls open the desktop dialogs with state kept
 * between calls.
 */
#include "app/job_list_pane.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include "app/control_groups.h"
#include "app/layout_places.h"
#include "app/status_hints.h"
#include "job_rows/job_list_columns.h"
#include "job_rows/job_list_model.h"
#include "jobs/run_columns.h"
#include "platform/controls/skin_list_view.h"
#include "platform/skins/artwork.h"

namespace orbanu {

using layout::PictureButton;
using layout::Place;

JobListPane::JobListPane(DesktopServices& desktop, ControlGroups& groups, QWidget* window)
    : QFrame(window),
      desktop_(desktop),
      groups_(groups),
      // It opens in the home folder, as the open-file dialogs do.
      folderDialog_(desktop, "选择目录", QDir::homePath()) {
  Name(*this, WindowControl::JobListPanel);
  setGeometry(4, 121, 575, 227);
  setFrameShape(QFrame::StyledPanel);
  BuildList();
  BuildButtons();
  BuildPlaceholder(window);
  // Made after BuildList because it binds to list_; it edits the output-name column, and its
  // editor takes the RenameEdit role's object name.
  outputNames_ =
      new OutputNameDelegate(*list_, colOutputName, QString::fromLatin1(ObjectName(WindowControl::RenameEdit)));
  connect(outputNames_, &OutputNameDelegate::NameOffered, this, &JobListPane::OutputNameOffered);
  // Double clicks reach the viewport, not the table itself, so the filter watches the viewport.
  list_->viewport()->installEventFilter(this);
}

void JobListPane::BuildList() {
  QFrame* frame = layout::Panel(this, WindowControl::JobListFrame, 16, 8, 542, 175);
  frame->setFrameShape(QFrame::NoFrame);
  auto* view = Place(new TbsSkinListView(frame), WindowControl::FileList, 1, 1, 540, 173);
  connect(view, &TbsSkinListView::Click, this, &JobListPane::ListClicked);
  list_ = view;
  rows_ = new JobListModel(this);
  list_->setModel(rows_);
  list_->setShowGrid(true);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The view never edits cells itself; output names change only through the rename delegate.
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setWordWrap(false);
  // Long paths keep their file names in view.
  list_->setTextElideMode(Qt::ElideMiddle);
  // Tab leaves the list: the rows are chosen with the arrows, not cell by cell.
  list_->setTabKeyNavigation(false);
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setDefaultSectionSize(20);
  list_->horizontalHeader()->setHighlightSections(false);
  ApplyJobListColumns(*list_->horizontalHeader());
  FitRunColumns(*list_);
  ShowInputFileEnds(*list_);
  // The view selects through the list's own selection, the one code uses.
  QItemSelectionModel* own = list_->selectionModel();
  // setSelectionModel leaves the replaced model alive, so the default one is deleted by hand after
  // the swap.
  list_->setSelectionModel(rows_->Selection());
  delete own;
}

void JobListPane::BuildButtons() {
  struct ListButton {
    TbsSkinButton** button;
    WindowControl role;
    ToolIcon icon;
    const char* caption;
  };
  const ListButton buttons[] = {
      {&removeButton_, WindowControl::RemoveButton, ToolIcon::Delete, "删除"},
      {&clearButton_, WindowControl::ClearButton, ToolIcon::Clear, "清空"},
      {&moveDownButton_, WindowControl::MoveDownButton, ToolIcon::MoveDown, "下移"},
      {&moveUpButton_, WindowControl::MoveUpButton, ToolIcon::MoveUp, "上移"},
      {&renameButton_, WindowControl::RenameButton, ToolIcon::Rename, "重命名"},
  };
  // Each button is 84 wide with an 8-pixel gap, so the five start at x = 16, 108, 200, 292 and
  // 384.
  int x = 16;
  for (const ListButton& b : buttons) {
    *b.button = PictureButton(this, b.role, Artwork::ToolPicture(b.icon, true, 16), b.caption, x, 191, 84, 26);
    (*b.button)->setAutoRaise(true);
    x += 92;
  }
  // Unlike the five above, its picture comes from the Rename control group, and it is hidden at
  // once.
  hiddenRenameButton_ = PictureButton(this, WindowControl::HiddenRenameButton,
                                      groups_.Picture(ControlGroup::Rename, true), "重命名", 480, 191, 80, 26);
  hiddenRenameButton_->setVisible(false);
}

// The placeholder is parented to the window, not the pane, so it is not among the pane's children
// whose focus Cover strips.
void JobListPane::BuildPlaceholder(QWidget* window) {
  // The placeholder covers the list while it is empty.
  placeholder_ = layout::Panel(window, WindowControl::Placeholder, 4, 121, 574, 228);
  placeholder_->setFrameShape(QFrame::NoFrame);
  placeholderPicture_ = Place(new QLabel(placeholder_), WindowControl::PlaceholderPicture, 0, 0, 574, 228);
  placeholderPicture_->setPixmap(Artwork::UsageSteps(QSize(574, 228)));
  // The picture has see-through parts; the list must not show through them.
  placeholder_->setAutoFillBackground(true);
  placeholderPicture_->setAutoFillBackground(true);
  // raise puts it above the pane, its sibling on the window; Cover(true) then sets the focus state
  // to match a shown placeholder.
  placeholder_->raise();
  Cover(true);
}

void JobListPane::ShowHints(StatusHints& hints) {
  // The viewport is listed apart from the list because mouse events over the rows go to it.
  for (QWidget* widget : {static_cast<QWidget*>(list_), list_->viewport(), static_cast<QWidget*>(placeholderPicture_),
                          static_cast<QWidget*>(this)})
    hints.AddClearer(widget);
}

void JobListPane::SetOpenDialogFilters() {
  const QString filter = QStringLiteral(
      "所有文件格式 (*.*)|*.*|"
      "支持的视频/音频文件格式|*.AVI;*.ASF;*.asx;*.WMV;*.AVS;*.FLV;*.MKV;*.MOV;*.3GP;*.MP4;*.MPG;*.MPEG;"
      "*.DAT;*.OGM;*.VOB;*.RM;*.RMVB;*.TS;*.TP;*.IFO;*.NSV;*.MP3;*.AAC;*.WAV;*.WMA;*.CDA;*.SWF;"
      "*.FLAC;*.M4A;*.MID;*.MKA;*.MP2;*.MPA;*.MPC;*.APE;*.OFR;*.OGG;*.RA;*.WV;*.TTA;*.AC3;*.DTS;*.DV;"
      "*.m4v;*.3g2;*.mkv;*.dv;*.yuv;*.h261;*.h264;*.mjpeg;*.dif;*.m4v;*.3gpp;*.3gp2;*.qt|"
      "支持的视频文件格式|*.AVI;*.ASF;*.asx;*.WMV;*.AVS;*.FLV;*.MKV;*.MOV;*.3GP;*.MP4;*.MPG;*.MPEG;"
      "*.DAT;*.OGM;*.VOB;*.RM;*.RMVB;*.TS;*.TP;*.IFO;*.NSV;*.SWF;*.WV;*.TTA;*.AC3;*.DTS;*.DV;*.m4v;"
      "*.3g2;*.mkv;*.dv;*.yuv;*.h261;*.h264;*.mjpeg;*.dif;*.m4v;*.3gpp;*.3gp2;*.qt|"
      "支持的音频文件格式|*.MP3;*.AAC;*.WAV;*.WMA;*.CDA;*.FLAC;*.M4A;*.MID;*.MKA;*.MP2;*.MPA;*.MPC;"
      "*.APE;*.OFR;*.OGG;*.RA;*.WV;*.TTA;*.AC3|");
  // Both open-file requests share one filter text; a folder already set is kept, so a later call
  // does not send them back home.
  for (OpenFileRequest* dialog : {&oneFileRequest_, &filesRequest_}) {
    dialog->title = "打开文件";
    dialog->filter = filter;
    dialog->filterIndex = 1;
    // The home folder stands for the drive root they opened on; after a
    // confirmed choice they open where it was made.
    if (dialog->folder.isEmpty()) dialog->folder = QDir::homePath();
  }
}

void JobListPane::FocusList() {
  // While covered, the list has no focus policy, so focus is given only when the placeholder is
  // hidden.
  if (placeholder_->isHidden()) list_->setFocus();
}

std::optional<QString> JobListPane::ChooseFile() { return desktop_.OpenFileName(window(), oneFileRequest_); }
QStringList JobListPane::ChooseFiles() { return desktop_.OpenFileNames(window(), filesRequest_); }
std::optional<QString> JobListPane::ChooseFolder() { return folderDialog_.Execute(window()); }

void JobListPane::SwitchJobGroups(bool on) {
  for (ControlGroup group : {ControlGroup::Delete, ControlGroup::Rename, ControlGroup::Clear, ControlGroup::Start})
    groups_.Switch(group, on);
  groups_.MembersOf(ControlGroup::Start).skinnedButton->update();
}

void JobListPane::SwitchAddOn() {
  groups_.MembersOf(ControlGroup::Add).dropDownButton->update();
  groups_.Switch(ControlGroup::Add, true);
}

void JobListPane::ShowPlaceholder(bool shown) {
  placeholder_->setVisible(shown);
  Cover(shown);
}

void JobListPane::Cover(bool covered) {
  // Under the placeholder the list and its buttons can be neither seen nor
  // clicked, so Tab passes them by and a focus they hold goes on past them.
  if (!covered) {
    for (const auto& [widget, policy] : coveredFocus_)
      if (widget) widget->setFocusPolicy(policy);
    coveredFocus_.clear();
    return;
  }
  // Already covered: recording again would save NoFocus as the policies to restore.
  if (!coveredFocus_.isEmpty()) return;
  // findChildren searches recursively, so the viewport and every button are included; widgets
  // already at NoFocus stay out of the record.
  for (QWidget* widget : findChildren<QWidget*>()) {
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    coveredFocus_.append({widget, widget->focusPolicy()});
    widget->setFocusPolicy(Qt::NoFocus);
  }
  QWidget* focus = QApplication::focusWidget();
  if (!focus || !isAncestorOf(focus)) return;
  // The chain is walked once round from the focused widget; the pane's widgets, now NoFocus, fail
  // the Tab test, so any match lies outside the pane. If the walk comes back to the start with no
  // match, focus is cleared.
  for (QWidget* next = focus->nextInFocusChain(); next != focus; next = next->nextInFocusChain()) {
    if (next->window() == window() && next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  focus->clearFocus();
}

void JobListPane::FocusStart() { groups_.MembersOf(ControlGroup::Start).skinnedButton->setFocus(); }

bool JobListPane::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_->viewport() && event->type() == QEvent::MouseButtonDblClick) emit ListDoubleClicked();
  // The base implementation does not consume the event, so the view still handles the double
  // click.
  return QFrame::eventFilter(watched, event);
}

}  // namespace orbanu
