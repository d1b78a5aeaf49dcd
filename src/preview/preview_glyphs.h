#pragma once
// Small pictures of the preview pane's buttons, drawn in code.

#include <QPixmap>

namespace orbanu {

enum class PreviewGlyph { Play, Pause, Stop, Mute, Unmute, Snapshot, Settings };

QPixmap PreviewGlyphPicture(PreviewGlyph glyph, int size);

}  // namespace orbanu
