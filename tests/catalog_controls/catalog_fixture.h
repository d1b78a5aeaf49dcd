#pragma once
// The catalog's controls, a job list and the controller over them, as the
// main window holds them, with the start-up already run.

#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>
#include <memory>

#include "catalog/rules/working_job.h"
#include "catalog_controls/catalog_controller.h"
#include "job_rows/job_list_model.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"

namespace orbanu {

class CatalogFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite();

  void SetUp() override;
  void TearDown() override;

  // A job row as an add leaves it: category code, twelve-digit option code,
  // "old" in the other text columns and settings no format gives (kOld).
  int AddRow(const QString& input, const QString& outputName);
  static constexpr int kOld = 1;
  void SelectRow(int row) { jobs.SetSelectedRow(row); }
  // The user opens the category menu and picks an item.
  void UserChoosesCategory(int menuIndex);
  void CreateFileInOutput(const char* name);
  QString Cell(int row, int column) const { return jobs.Cell(row, column); }

  TbsSkinImagesMenu menu;
  TbsSkinMenuSpeedButton dropDown;
  TbsSkinOfficeComboBox chooser;
  TbsSkinComboBox resolutionBox, videoBitrateBox, audioBitrateBox, aspectBox, frameRateBox, sampleRateBox;
  JobListModel jobs;
  WorkingJob job;  // the working job
  OutputPlace outputs{jobs};  // folder: outputFolder
  int focusCount = 0;
  std::filesystem::path outputFolder;
  std::unique_ptr<CatalogController> catalog;
};

}  // namespace orbanu
