#pragma once
// Our own pictures of the catalog, drawn in code: one 48 x 48 picture per
// FormatListKey for the category menu, and the two 32 x 32 item pictures of
// the format chooser (a blue and a green box).

#include <QList>
#include <QPixmap>

#include "catalog/tables/catalog_types.h"

namespace orbanu {

inline constexpr int kCategoryPictureSize = 48;
inline constexpr int kFormatPictureSize = 32;

// Indexed by FormatListKey; keys that no category opens get a plain tile.
QList<QPixmap> CategoryPictures(const CatalogGeneration& catalog);
QList<QPixmap> FormatItemPictures();

}  // namespace orbanu
