#pragma once

namespace shell {

// Connects what the player asks of each window to the command that answers it, as
// each window is built, and lets screen readers know the game's own controls. Call
// once, before the first window is made.
void wire_windows();

} // namespace shell
