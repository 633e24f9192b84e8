#pragma once

namespace platform {

// Hands the heap's free pages back to the system once the current event has been
// handled, so that memory freed by a closed window or an ended clip leaves the
// game's resident size. Calls in one event are done once.
void releaseFreedMemorySoon();

} // namespace platform
