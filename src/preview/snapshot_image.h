#pragma once
// Writing a picture as one of the snapshot types: "BMP" (24 bits per
// pixel), "JPG" (quality 90, baseline), "GIF" (one frame, at most 256
// colours, through giflib) or "PNG" (lossless).

#include <QString>

#include "player/player_types.h"

class QIODevice;

namespace orbanu {

// ".bmp", ".jpg", ".gif" or ".png" for the type.
QString SnapshotExtension(const QString& type);

// False with the reason.
bool WriteSnapshotImage(const RgbImage& picture, const QString& type, QIODevice& out, QString& error);

}  // namespace orbanu
