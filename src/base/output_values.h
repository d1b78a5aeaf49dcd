#pragma once
// The typed values of a job's output settings, each with the one text form
// the catalog writes it in. A value is read from its text once, where the
// catalog applies a format's defaults or a selector's item; from there to
// the engine it is never text again.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbanu {

// A picture's width and height in pixels: "1280*720" (also "1280x720").
struct PictureSize {
  int width = 0;
  int height = 0;
  bool operator==(const PictureSize&) const = default;
};

// A decimal number exactly as written: "29.97" is 2997 with 2 decimals,
// "25.00" 2500 with 2, "25" 25 with none. A frame rate keeps its digits, so
// its text reads back byte for byte and the engine, not the reader, decides
// what 29.97 stands for.
struct DecimalNumber {
  std::int64_t digits = 0;
  int decimals = 0;
  bool operator==(const DecimalNumber&) const = default;
};

// A display aspect ratio: "16:9".
struct AspectRatio {
  int num = 0;
  int den = 0;
  bool operator==(const AspectRatio&) const = default;
};

// Each reader takes the whole text and nothing else (no blanks, no sign);
// nothing when the text is not of its form or a number is 0 or beyond an
// int.
std::optional<PictureSize> PictureSizeFromText(std::string_view text);
std::optional<DecimalNumber> DecimalFromText(std::string_view text);
std::optional<AspectRatio> AspectRatioFromText(std::string_view text);

std::string PictureSizeText(const PictureSize& size);  // "W*H"
std::string DecimalText(const DecimalNumber& number);
std::string AspectRatioText(const AspectRatio& ratio);  // "N:D"

}  // namespace orbanu
