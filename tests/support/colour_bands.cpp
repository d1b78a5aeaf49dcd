/*
 * Builds the colour band test clips from lavfi arguments passed to MakeClipFromArgs, and checks a
 * decoded pixel against one band's colour. BandsClip puts together the inputs and codec options
 * for whichever of video and audio is asked for. The two public makers differ only in band length,
 * total length and name prefix.
 */
#include "support/colour_bands.h"

#include <cstdlib>

#include "support/test_media.h"

namespace orbanu::test {

namespace {

// Bands of `band` seconds, `total` in all.
std::string BandsClip(bool video, bool audio, const std::string& band, const std::string& total,
                      const std::string& prefix) {
  // Every colour source gets the same size, rate and duration, so concat yields five equal bands;
  // with "0.2" that is one second in all.
  const std::string colour = ":s=160x120:r=25:d=" + band;
  std::string args;
  if (video)
    args += " -f lavfi -i \"color=red" + colour + "[a];color=green" + colour + "[b];color=blue" + colour +
            "[c];color=white" + colour + "[d];color=black" + colour + "[e];[a][b][c][d][e]concat=n=5[out0]\"";
  if (audio) args += " -f lavfi -i sine=frequency=440:sample_rate=44100:duration=" + total;
  if (video) args += " -c:v mpeg4 -q:v 2 -g 10 -pix_fmt yuv420p";
  if (audio) args += " -c:a pcm_s16le -ac 2";
  // With prefix "bands-", video and audio gives "bands-va.mkv" and audio only gives "bands-a.wav".
  const std::string name = prefix + (video ? "v" : "") + (audio ? "a" : "") + (video ? ".mkv" : ".wav");
  return MakeClipFromArgs(name, args);
}

}  // namespace

std::string ColourBandsClip(bool video, bool audio) { return BandsClip(video, audio, "1", "5", "bands-"); }

std::string ShortColourBandsClip(bool video, bool audio) { return BandsClip(video, audio, "0.2", "1", "short-bands-"); }

bool PixelIs(const uint8_t* rgb, Band band) {
  // Rows are in Band's order, so the enum value indexes them.
  static const int kColours[][3] = {{255, 0, 0}, {0, 128, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}};
  const int* want = kColours[static_cast<int>(band)];
  for (int i = 0; i < 3; ++i)
    if (std::abs(rgb[i] - want[i]) > 40) return false;
  return true;
}

}  // namespace orbanu::test
