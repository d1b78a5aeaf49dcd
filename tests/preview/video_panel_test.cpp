// The video area: pictures handed over from a player thread are drawn in
// its middle; a stop makes it black again.

#include <gtest/gtest.h>

#include <QImage>

#include <thread>

#include "preview/video_panel.h"
#include "support/event_wait.h"

namespace orbanu {
namespace {

std::shared_ptr<RgbImage> Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  auto image = std::make_shared<RgbImage>();
  image->width = width;
  image->height = height;
  for (int i = 0; i < width * height; ++i) image->pixels.insert(image->pixels.end(), {r, g, b});
  return image;
}

TEST(VideoPanel, DrawsThePictureFromAnotherThreadInTheMiddleAndClears) {
  TestApp();
  VideoPanel panel;
  panel.resize(251, 136);
  panel.show();
  int w = 0, h = 0;
  panel.ClientSize(w, h);
  EXPECT_EQ(w, 251);
  EXPECT_EQ(h, 136);
  std::thread player([&] { panel.Present(Solid(181, 136, 255, 0, 0)); });
  player.join();
  ASSERT_TRUE(test::ProcessUntil([&] { return panel.Shown() != nullptr; }, 60000));
  QImage shot = panel.grab().toImage();
  EXPECT_EQ(shot.pixelColor(125, 68), QColor(255, 0, 0));
  EXPECT_EQ(shot.pixelColor(10, 68), QColor(0, 0, 0));  // beside a narrower picture
  panel.Clear();
  EXPECT_EQ(panel.Shown(), nullptr);
  shot = panel.grab().toImage();
  EXPECT_EQ(shot.pixelColor(125, 68), QColor(0, 0, 0));
}

}  // namespace
}  // namespace orbanu
