/*
 * Turns a disc target and a norm into the codec, picture, rate and mux settings to use, an
 * automatic norm being decided first from the input's frame rate.
 */
#include "engine/target_presets.h"

#include <algorithm>
#include <cmath>

namespace orbanu {

TNormType ResolveNorm(TNormType norm, AVRational inputFrameRate) {
  if (norm != TNormType::ntAuto) return norm;
  if (inputFrameRate.num <= 0 || inputFrameRate.den <= 0) return TNormType::ntPAL;
  const double fps = av_q2d(inputFrameRate);
  // 50 Hz families (25, 50) are PAL; 24, 29.97, 30, 59.94 and 60 are NTSC.
  const double toPal = std::min(std::fabs(fps - 25.0), std::fabs(fps - 50.0));
  const double toNtsc = std::min({std::fabs(fps - 24.0), std::fabs(fps - 30.0), std::fabs(fps - 60.0)});
  // Ties go to PAL; 23.976 is 1.024 from 25 but 0.024 from 24, so NTSC.
  return toPal <= toNtsc ? TNormType::ntPAL : TNormType::ntNTSC;
}

TargetPreset PresetFor(TTargetType target, TNormType norm) {
  // Any norm but NTSC, ntAuto included, takes the PAL values.
  const bool pal = norm != TNormType::ntNTSC;
  TargetPreset p;
  p.frameRate = pal ? AVRational{25, 1} : AVRational{30000, 1001};
  switch (target) {
    case TTargetType::ttVCD:
      p.muxer = "vcd";
      p.videoEncoder = "mpeg1video";
      p.audioEncoder = "mp2";
      p.width = 352;
      p.height = pal ? 288 : 240;
      // Constant rate: minimum, maximum and target are all 1,150,000 bit/s.
      p.videoBitrate = p.maxRate = p.minRate = 1150000;
      p.bufferSize = 40 * 1024 * 8;
      p.audioBitrate = 224000;
      p.sampleRate = 44100;
      p.packetSize = 2324;
      // 1,411,200 bit/s; SVCD sets none and keeps the muxer's own.
      p.muxRate = 2352 * 75 * 8;
      break;
    case TTargetType::ttSVCD:
      p.muxer = "svcd";
      p.videoEncoder = "mpeg2video";
      p.audioEncoder = "mp2";
      p.width = 480;
      p.height = pal ? 576 : 480;
      p.gopSize = pal ? 15 : 18;
      p.videoBitrate = 2040000;
      p.maxRate = 2516000;
      p.bufferSize = 224 * 1024 * 8;
      p.scanOffset = true;
      p.audioBitrate = 224000;
      p.sampleRate = 44100;
      p.packetSize = 2324;
      break;
    case TTargetType::ttDVD:
      p.muxer = "dvd";
      p.videoEncoder = "mpeg2video";
      p.audioEncoder = "ac3";
      p.width = 720;
      p.height = pal ? 576 : 480;
      p.gopSize = pal ? 15 : 18;
      p.videoBitrate = 6000000;
      p.maxRate = 9000000;
      p.bufferSize = 224 * 1024 * 8;
      p.audioBitrate = 448000;
      p.sampleRate = 48000;
      p.packetSize = 2048;
      p.muxRate = 10080 * 1000;
      break;
    case TTargetType::ttIgnore:
      // ttIgnore gives the defaults, with an empty muxer name.
      break;
  }
  return p;
}

}  // namespace orbanu
