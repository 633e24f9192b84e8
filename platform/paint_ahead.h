#pragma once

class QWidget;

namespace platform {

// Draws a hidden window once into its window-system buffer, so that when it is first
// shown its buffer's memory is in place and its fonts and styles are ready: the first
// paint then costs what any later one does.
void paintAhead(QWidget &window);

} // namespace platform
