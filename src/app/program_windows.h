#pragma once
// The program's windows, created in their order: the main window, the
// About box, the Options dialog and the Settings dialog, each running its
// creation handler as it is made. All live until the program ends.

#include <memory>

#include "app/main_window.h"

namespace orbanu {

class TForm2;
class TForm5;
class TForm6;

class ProgramWindows {
 public:
  explicit ProgramWindows(const MainWindowServices& services);
  ~ProgramWindows();

  TForm1& Form1() { return *form1_; }
  TForm2& Form2() { return *form2_; }
  TForm5& Form5() { return *form5_; }
  TForm6& Form6() { return *form6_; }

 private:
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm5> form5_;
  std::unique_ptr<TForm6> form6_;
};

}  // namespace orbanu
