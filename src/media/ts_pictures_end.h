#pragma once
// The length of a transport stream of pictures alone. FFmpeg estimates it
// from the timestamps at the file's end, but passes over a time more than a
// minute past the one before; a slide show's pictures, reordered by their
// coder, make such steps, and its estimate falls short by whole pictures.

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

// Where the input is a transport stream whose converted stream is video
// alone, its length and the video's reach to the end of the last picture:
// the latest presentation time in the file's last megabyte, plus one
// picture at the stream's average rate. Only ever lengthens them.
void MendTransportPicturesEnd(AVFormatContext* in);

}  // namespace orbanu
