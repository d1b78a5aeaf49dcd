#pragma once
namespace layers {

// A window of its own, under the name of the interface below.
class Window {
 public:
  explicit Window(int task) : task_(task) {}
  virtual ~Window() = default;
  int Task() const { return task_; }

 private:
  int task_;
};

}  // namespace layers
