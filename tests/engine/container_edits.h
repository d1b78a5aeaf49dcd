#pragma once
// Edits of a whole file that the ffmpeg tool wrote, into what other writers
// leave: each keeps every other byte where it was.

#include <cstdint>
#include <string>

namespace orbanu::test {

// A Matroska segment of unknown size, as x264's writer leaves it (its
// clusters keep theirs). False without a segment of an 8-byte size.
bool LeaveSegmentSizeUnknown(std::string& mkv);
// Every cluster of unknown size too, as a live writer leaves them. False
// without a segment or a cluster.
bool LeaveClusterSizesUnknown(std::string& mkv);
// A movie extends header in a fragmented MP4's moov stating `ms` (the
// movie's time scale is ffmpeg's 1000), in place of the moov's udta that
// follows its mvex. False without those.
bool StateFragmentsDuration(std::string& mp4, uint32_t ms);
// Where the first fragment's moof at or after byte `pos` starts, or -1.
int64_t FragmentFrom(const std::string& mp4, int64_t pos);
// The duration in an FLV's onMetaData set to `seconds`, as a writer to a
// pipe that knew the length leaves it (its file size 0). False without one.
bool StateFlvDuration(std::string& flv, double seconds);
// An MP3's Xing frame made a VBRI frame that states the same counts of
// frames and bytes, as Fraunhofer's encoder writes. False without a Xing
// frame that states both.
bool WriteVbriInsteadOfXing(std::string& mp3);
// An AVI's OpenDML header, which ffmpeg's writer keeps as padding in a file
// under 1 GB, made a list whose dmlh counts `dmlhFrames`, and its first
// picture stream's header's length `streamFrames`: what a file past 1 GB
// cut after its first RIFF list states. False without those headers.
bool StateOpenDmlFrames(std::string& avi, uint32_t dmlhFrames, uint32_t streamFrames);
// The length that an AVI's first stream header of `type` ("vids", "auds")
// states, or 0 without one.
uint32_t AviStreamLength(const std::string& avi, const char* type);
// Where the Matroska cluster that holds byte `pos` starts, or -1.
int64_t ClusterHolding(const std::string& mkv, int64_t pos);

}  // namespace orbanu::test
