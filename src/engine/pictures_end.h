#pragma once
// Where a conversion's pictures end, once the input is read: the last
// picture lasts until the end of the media, but no claim of its own lasts
// past that; what it claimed beyond is no part of the length the input
// states.

#include <cstdint>

#include "engine/conversion_length.h"
#include "engine/input_timestamps.h"
#include "engine/picture_decode.h"

namespace orbanu {

// The end of the pictures of `video`, in its time base (AV_NOPTS_VALUE:
// none decoded), beside the sound of `sound` (null: none converted). What
// the last picture claimed past the media is taken off `length`.
int64_t PicturesEnd(AVFormatContext* in, const PictureDecode& video, const DecodeStage* sound, ConversionLength& length,
                    const InputTimestamps& timestamps);

}  // namespace orbanu
