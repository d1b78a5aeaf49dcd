#pragma once
namespace layers {

// What the pane asks of the window.
class Window {
 public:
  virtual ~Window() = default;
  virtual bool Selected() const = 0;
};

}  // namespace layers
