#include "platform/avi_clip.h"
#include <array>

namespace platform::avi_clip {
namespace {

std::uint32_t u16(std::string_view bytes, std::size_t at)
{
    return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8;
}

std::uint32_t u32(std::string_view bytes, std::size_t at) { return u16(bytes, at) | u16(bytes, at + 2) << 16; }

// A list being walked: where its contents end and where the chunk after it starts.
struct Level {
    std::size_t end = 0, next = 0;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<Clip> read()
    {
        if (bytes_.size() > max_bytes || bytes_.size() < 12 || bytes_.substr(0, 4) != "RIFF"
            || bytes_.substr(8, 4) != "AVI ")
            return {};
        const std::size_t size = u32(bytes_, 4);
        if (size > bytes_.size() - 8)
            return {};
        if (!walk(12, 8 + size) || !stream_ || clip_.width == 0 || clip_.frames.size() != length_)
            return {};
        const Frame first = clip_.frames.front();
        if (!keyFrameSize(bytes_.substr(first.offset, first.size)))
            return {};
        return std::move(clip_);
    }

private:
    bool walk(std::size_t at, std::size_t end)
    {
        std::array<Level, max_depth> lists;
        int depth = 0;
        for (;;) {
            const std::size_t listEnd = depth ? lists[depth - 1].end : end;
            if (at > listEnd || listEnd - at < 8) {
                if (depth == 0)
                    return true;
                at = lists[--depth].next;
                continue;
            }
            const std::string_view id = bytes_.substr(at, 4);
            const std::size_t size = u32(bytes_, at + 4);
            const std::size_t body = at + 8;
            if (size > listEnd - body)
                return false;
            const std::size_t next = body + size + (size & 1);
            if (id == "LIST") {
                if (size < 4 || depth == max_depth)
                    return false;
                lists[depth++] = {body + size, next};
                at = body + 4;
                continue;
            }
            if (!chunk(id, bytes_.substr(body, size), body))
                return false;
            at = next;
        }
    }

    // One chunk that is not a list; false when it makes the clip unplayable.
    bool chunk(std::string_view id, std::string_view data, std::size_t offset)
    {
        if (id == "strh") {
            ++streams_;
            return stream_ || data.substr(0, 4) != "vids" || streamHeader(data);
        }
        if (id == "strf" && stream_ && *stream_ == streams_ - 1 && clip_.width == 0)
            return streamFormat(data);
        if (stream_ && id.substr(0, 2) == std::string_view(frameId_.data(), 2) && (id.substr(2) == "dc" || id.substr(2) == "db"))
            return frame(data, offset);
        return true;
    }

    bool streamHeader(std::string_view data)
    {
        if (data.size() < 36 || streams_ > 100)
            return false;
        const std::uint64_t scale = u32(data, 20), rate = u32(data, 24), length = u32(data, 32);
        // At least one frame a second, at most max_frames_per_second, and a clip of at
        // most max_seconds: every time is then a few thousand milliseconds at most.
        if (scale == 0 || rate < scale || rate > max_frames_per_second * scale || length == 0
            || length * scale > max_seconds * rate)
            return false;
        clip_.scale = std::uint32_t(scale);
        clip_.rate = std::uint32_t(rate);
        length_ = std::size_t(length);
        stream_ = streams_ - 1;
        frameId_ = {char('0' + *stream_ / 10), char('0' + *stream_ % 10)};
        return true;
    }

    // The stream's BITMAPINFOHEADER: the frames' size and their compression.
    bool streamFormat(std::string_view data)
    {
        if (data.size() < 20 || data.substr(16, 4) != "VP80")
            return false;
        const auto width = std::int32_t(u32(data, 4)), height = std::int32_t(u32(data, 8));
        if (width < 1 || width > max_side || height < 1 || height > max_side)
            return false;
        clip_.width = width;
        clip_.height = height;
        return true;
    }

    // A frame of the video stream; its size is known from the header, and a key frame
    // must declare that size.
    bool frame(std::string_view data, std::size_t offset)
    {
        if (clip_.width == 0 || clip_.frames.size() == length_)
            return false;
        if (!data.empty() && (std::uint8_t(data[0]) & 1) == 0
            && keyFrameSize(data) != std::pair(clip_.width, clip_.height))
            return false;
        clip_.frames.push_back({offset, data.size()});
        return true;
    }

    std::string_view bytes_;
    Clip clip_;
    int streams_ = 0;               // stream headers seen so far
    std::optional<int> stream_;     // the video stream's number
    std::array<char, 2> frameId_{}; // its frames' chunk ids start with these digits
    std::size_t length_ = 0;        // the number of frames its header gives
};

} // namespace

std::optional<std::pair<int, int>> keyFrameSize(std::string_view frame)
{
    // A key frame: bit 0 of the frame tag clear, then the start code, then the 14-bit
    // width and height (the top two bits of each ask for scaling on display).
    if (frame.size() < 10 || (std::uint8_t(frame[0]) & 1) != 0 || frame.substr(3, 3) != "\x9d\x01\x2a")
        return {};
    return std::pair(int(u16(frame, 6) & 0x3FFF), int(u16(frame, 8) & 0x3FFF));
}

std::optional<Clip> read(std::string_view bytes) { return Reader(bytes).read(); }

} // namespace platform::avi_clip
