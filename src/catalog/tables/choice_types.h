#pragma once
// Table types of the six parameter selectors' choices: the lists of item
// texts and, per format, which list each selector shows and its default.

#include <span>
#include <string_view>

namespace orbanu {

// The six parameter selectors, in the order of the profile tables.
enum class Selector { Resolution, VideoBitrate, FrameRate, Aspect, AudioBitrate, SampleRate };
inline constexpr int kSelectorCount = 6;
inline constexpr Selector kAllSelectors[kSelectorCount] = {
    Selector::Resolution, Selector::VideoBitrate, Selector::FrameRate,
    Selector::Aspect,     Selector::AudioBitrate, Selector::SampleRate};

// An ordered list of item texts for one selector, named by its id
// ("RES-01", "VBR-10", ...).
struct ChoiceList {
  std::string_view id;
  std::span<const std::string_view> items;
};

// A list and the index of its default item.
struct ChoiceRef {
  std::string_view listId;
  int defaultIndex = 0;
};

// Per-format choices of the six selectors, keyed by the format key.
struct ChoiceProfile {
  int key = 0;
  ChoiceRef resolution;
  ChoiceRef videoBitrate;
  ChoiceRef frameRate;
  ChoiceRef aspect;
  ChoiceRef audioBitrate;
  ChoiceRef sampleRate;
  bool audioOnly = false;  // the four video selectors are locked

  constexpr const ChoiceRef& choice(Selector s) const {
    switch (s) {
      case Selector::Resolution: return resolution;
      case Selector::VideoBitrate: return videoBitrate;
      case Selector::FrameRate: return frameRate;
      case Selector::Aspect: return aspect;
      case Selector::AudioBitrate: return audioBitrate;
      case Selector::SampleRate: break;
    }
    return sampleRate;
  }
};

}  // namespace orbanu
