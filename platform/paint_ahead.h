#pragma once
#include "platform/lazy_window.h"

class QWidget;

namespace platform {

// Draws a hidden window once into its window-system buffer, so that when it is first
// shown its buffer's memory is in place and its fonts and styles are ready: the first
// paint then costs what any later one does.
void paintAhead(QWidget &window);

// Builds window W as a spare, and draws it once, unless one is in use or waiting.
template <class W>
void buildAhead()
{
    auto &spare = spareSlot<W>();
    if (!existingWindow<W>() && !spare) {
        spare = new W;
        paintAhead(*spare);
    }
}

} // namespace platform
