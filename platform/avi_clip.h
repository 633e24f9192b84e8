#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The intro clip's container: one VP8 video stream in an AVI (RIFF) file, its frames
// in "00dc" or "00db" chunks (or those of whichever stream is the first video stream).
//
// Nothing in the file is trusted. The chunks are walked without recursion and lists
// nest at most max_depth deep; a chunk that runs past the list holding it is a clip
// cut short. The stream's rate, length and frame size are checked against sane limits
// when its header is read, before a frame is kept; the frames found must be as many as
// the header says, the first must be a key frame, and every key frame must declare the
// header's frame size, so that the decoder never sizes its buffers from anything else.
namespace platform::avi_clip {

// Where one frame's bytes lie in the file.
struct Frame {
    std::size_t offset = 0;
    std::size_t size = 0; // 0 for a dropped frame: the previous picture stays up
};

struct Clip {
    int width = 0, height = 0;         // every frame's size in pixels
    std::uint32_t rate = 0, scale = 0; // rate / scale frames per second
    std::vector<Frame> frames;

    // When frame `index` is due, in milliseconds from the start; the end of the clip
    // for index == frames.size().
    std::int64_t dueMs(std::size_t index) const { return std::int64_t(index) * 1000 * scale / rate; }
};

// Far above any intro clip (the game's own is about 400 KB), far below what would hurt.
inline constexpr std::size_t max_bytes = 16 << 20;
inline constexpr int max_depth = 8;
inline constexpr int max_side = 2048;
inline constexpr std::uint32_t max_frames_per_second = 240;
inline constexpr std::uint32_t max_seconds = 60;

// The width and height a VP8 key frame declares; nothing when `frame` is no key frame.
std::optional<std::pair<int, int>> keyFrameSize(std::string_view frame);

// The clip in `bytes`, the whole file; nothing when it is not a clip the game can play.
std::optional<Clip> read(std::string_view bytes);

} // namespace platform::avi_clip
