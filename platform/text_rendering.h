#pragma once
#include <QtGlobal>

namespace platform {

// Qt keeps rendered letters in its glyph cache only up to 64 pixels; larger ones are
// filled from their outlines on every paint, unhinted. At the board's larger size steps
// the cells' digits and the clock pass that, so the limit is raised to cover the largest
// step. Call before the QApplication exists: Qt reads the setting once. A value the
// player set in the environment is kept.
inline void keepLargeGlyphs()
{
    if (!qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE"))
        qputenv("QT_MAX_CACHED_GLYPH_SIZE", "256");
}

} // namespace platform
