#pragma once
// A file opened for playing: its demuxer, the chosen video and audio streams
// with their decoders, and the first picture, decoded before playback starts
// so that a paused open shows (and can snapshot) it at once.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ff_handles.h"
#include "platform/engine/input_open.h"

namespace orbanu {

struct PlayerInput {
  std::unique_ptr<TInputInterrupt> interrupt;  // outlives `input`
  ff::InputPtr input;
  int videoIndex = -1;
  int audioIndex = -1;
  int subtitleIndex = -1;  // not shown; listed by the pane
  ff::CodecPtr video;
  ff::CodecPtr audio;
  int64_t startTime = 0;  // microseconds; positions count from here
  int64_t duration = -1;  // microseconds; -1 unknown
  int64_t frameDuration = 40000;  // microseconds of one picture
  ff::FramePtr firstPicture;
  std::vector<ff::PacketPtr> earlyAudio;  // read while looking for the first picture

  // Microseconds from the start of the file of a timestamp of `stream`.
  int64_t Micros(int stream, int64_t timestamp) const;
};

// Opens the file and the decoders of its video and audio. False with an
// error that names the file.
bool OpenPlayerInput(const std::string& fileName, PlayerInput& out, std::string& error);
// Reads until the first picture is decoded (only when there is video).
bool DecodeFirstPicture(PlayerInput& in, const std::string& fileName, std::string& error);

}  // namespace orbanu
