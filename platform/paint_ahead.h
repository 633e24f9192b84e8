#pragma once
#include "platform/lazy_window.h"

class QWidget;

namespace platform {

// Draws a hidden window once into its window-system buffer, so that when it is first
// shown its buffer's memory is in place and its fonts and styles are ready: the first
// paint then costs what any later one does.
void paintAhead(QWidget &window);

// Builds window W ahead of its first use, and draws it once, unless it exists.
template <class W>
void buildAhead()
{
    if (!existingWindow<W>())
        paintAhead(window<W>());
}

} // namespace platform
