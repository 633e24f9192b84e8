// Arbitrary bytes for the intro clip's reader. It must never crash, and whatever it
// takes for a clip must keep to the limits the player relies on: every frame inside
// the file, as many as the header says, a key frame first, every key frame of the
// header's size, and a clip of at most the longest time a clip may last.
// The seeds are tiny clips made with GStreamer's avimux (videotestsrc ! vp8enc ! avimux):
// frames in 00db chunks, the same in 00dc chunks, and one whose video is the second
// stream, after a sound stream.
#include "platform/avi_clip.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace platform::avi_clip;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::optional<Clip> clip = read(bytes);
    if (!clip)
        return 0;
    if (clip->width < 1 || clip->width > max_side || clip->height < 1 || clip->height > max_side)
        std::abort();
    if (clip->frames.empty() || clip->frames.size() > std::size_t(max_frames_per_second) * max_seconds)
        std::abort();
    const std::int64_t end = clip->dueMs(clip->frames.size());
    if (clip->dueMs(1) <= 0 || end > std::int64_t(max_seconds) * 1000)
        std::abort();
    const std::pair header(clip->width, clip->height);
    for (const Frame &frame : clip->frames) {
        if (frame.offset > size || frame.size > size - frame.offset)
            std::abort();
        const std::string_view body = bytes.substr(frame.offset, frame.size);
        const bool key = !body.empty() && (std::uint8_t(body[0]) & 1) == 0;
        if (key && keyFrameSize(body) != header)
            std::abort();
        if (!key && &frame == &clip->frames.front())
            std::abort();
    }
    return 0;
}
