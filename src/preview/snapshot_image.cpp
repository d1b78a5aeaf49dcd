/*
 * Encodes a snapshot into the given QIODevice. GIF goes through giflib after the picture is
 * reduced to a palette; the other types go through QImageWriter.
 */
#include "preview/snapshot_image.h"

#include <gif_lib.h>

#include <QIODevice>
#include <QImage>
#include <QImageWriter>

#include "preview/gif_palette.h"

namespace orbanu {
namespace {

// giflib's output callback: UserData is the QIODevice passed to EGifOpen, and the number of bytes
// written is returned.
int WriteToDevice(GifFileType* gif, const GifByteType* data, int length) {
  return static_cast<int>(static_cast<QIODevice*>(gif->UserData)->write(reinterpret_cast<const char*>(data), length));
}

bool WriteGif(const RgbImage& picture, QIODevice& out, QString& error) {
  const PalettedPicture paletted = ToPalette(picture);
  const int colours = static_cast<int>(paletted.palette.size());
  // GIF colour tables are a power of two in size: 200 colours gives a table of 256 entries.
  ColorMapObject* map = GifMakeMapObject(1 << GifBitSize(colours), nullptr);
  if (!map) {
    error = QStringLiteral("out of memory");
    return false;
  }
  for (int i = 0; i < colours; ++i) {
    const auto& c = paletted.palette[static_cast<size_t>(i)];
    map->Colors[i] = GifColorType{c[0], c[1], c[2]};
  }
  // The line writer takes its pixels as not const; it only reads them.
  auto* indexes = const_cast<GifPixelType*>(paletted.indexes.data());
  int err = D_GIF_SUCCEEDED;
  GifFileType* gif = EGifOpen(&out, &WriteToDevice, &err);
  // Declares 8-bit colour resolution, background index 0 and the global map; the image has no
  // local map and is not interlaced, so the pixels index the global map.
  bool ok = gif && EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < picture.height; ++y)
    ok = EGifPutLine(gif, indexes + static_cast<size_t>(y) * picture.width, picture.width) == GIF_OK;
  // After a failed step, the error is read from the handle before the close frees it.
  if (gif && !ok) err = gif->Error;
  // On a failure, the close is given no error slot, so the earlier error stays the one reported.
  if (gif && EGifCloseFile(gif, ok ? &err : nullptr) != GIF_OK) ok = false;  // also frees gif
  GifFreeMapObject(map);
  if (!ok) error = QString::fromUtf8(GifErrorString(err) ? GifErrorString(err) : "GIF error");
  return ok;
}

}  // namespace

QString SnapshotExtension(const QString& type) { return QLatin1Char('.') + type.toLower(); }

bool WriteSnapshotImage(const RgbImage& picture, const QString& type, QIODevice& out, QString& error) {
  if (picture.Empty()) {
    error = QStringLiteral("no picture");
    return false;
  }
  if (type == QLatin1String("GIF")) return WriteGif(picture, out, error);
  // QImage wraps the RGB bytes without copying them, with rows of width × 3 bytes; it is used only
  // within this call.
  const QImage image(picture.pixels.data(), picture.width, picture.height, picture.width * 3,
                     QImage::Format_RGB888);
  // Writer formats are lowercase names: "JPG" becomes "jpeg", and any other type is lowercased, so
  // "PNG" becomes "png".
  QImageWriter writer(&out, type == QLatin1String("JPG") ? "jpeg" : type.toLower().toLatin1());
  if (type == QLatin1String("JPG")) {
    writer.setQuality(90);
    writer.setProgressiveScanWrite(false);
  }
  if (writer.write(image)) return true;
  error = writer.errorString();
  return false;
}

}  // namespace orbanu
