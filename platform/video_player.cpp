#include "platform/video_player.h"
#include "platform/avi_clip.h"
#include "platform/memory.h"
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>

namespace platform {
namespace {

// The bytes of the clip in `file`, when it is a regular file no larger than any clip
// can be. A FIFO, a device or a folder is refused before a byte is read, and opening
// never waits for a FIFO's writer.
std::optional<QByteArray> readClipFile(const QString &file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info {};
    QFile in;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || quint64(info.st_size) > avi_clip::max_bytes
        || !in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    return in.read(info.st_size);
}

// BT.601 studio-range YUV 4:2:0, as VP8 stores it, to RGB.
QImage toImage(const vpx_image_t &frame)
{
    QImage image(int(frame.d_w), int(frame.d_h), QImage::Format_RGB32);
    const auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    for (int y = 0; y < image.height(); ++y) {
        const unsigned char *luma = frame.planes[VPX_PLANE_Y] + y * frame.stride[VPX_PLANE_Y];
        const unsigned char *u = frame.planes[VPX_PLANE_U] + (y >> 1) * frame.stride[VPX_PLANE_U];
        const unsigned char *v = frame.planes[VPX_PLANE_V] + (y >> 1) * frame.stride[VPX_PLANE_V];
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int c = 298 * (luma[x] - 16);
            const int d = u[x >> 1] - 128;
            const int e = v[x >> 1] - 128;
            out[x] = qRgb(clamp((c + 409 * e + 128) >> 8), clamp((c - 100 * d - 208 * e + 128) >> 8),
                          clamp((c + 516 * d + 128) >> 8));
        }
    }
    return image;
}

// Shows the current frame stretched over the whole widget; black before the first.
class VideoSurface final : public QWidget {
public:
    using QWidget::QWidget;
    void show(QImage frame)
    {
        frame_ = std::move(frame);
        update();
    }
    // Runs `then` once the surface has been painted and that paint has reached the screen.
    void afterFirstPaint(std::function<void()> then)
    {
        if (painted_)
            QTimer::singleShot(0, this, std::move(then));
        else
            then_ = std::move(then);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!painted_) {
            painted_ = true;
            if (then_)
                QTimer::singleShot(0, this, std::exchange(then_, {}));
        }
        QPainter p(this);
        if (frame_.isNull()) {
            p.fillRect(rect(), Qt::black);
            return;
        }
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), frame_);
    }

private:
    QImage frame_;
    bool painted_ = false;
    std::function<void()> then_;
};

// Plays a VP8 clip in an AVI file on the user-interface thread: each frame is decoded
// when it is due and shown at once. The decoder and the clip are let go as soon as
// the clip ends, so nothing of the playing stays in memory.
class VpxPlayer final : public VideoPlayer {
public:
    explicit VpxPlayer(QWidget *parent) : surface_(new VideoSurface(parent))
    {
        surface_->setAttribute(Qt::WA_OpaquePaintEvent);
        tick_.setSingleShot(true);
        tick_.setTimerType(Qt::PreciseTimer);
        connect(&tick_, &QTimer::timeout, this, &VpxPlayer::showDueFrames);
    }
    ~VpxPlayer() override { release(); }

    QWidget *videoWidget() override { return surface_; }

    // The clip opens once the video area is on screen: it starts out of black, and
    // the window should not wait for the decoder to appear.
    void play(const QString &file) override
    {
        surface_->afterFirstPaint([this, file] { open(file); });
    }
    double position() const override { return double(positionMs_) / 1000.0; }
    int status() const override { return status_; }
    void stop() override
    {
        tick_.stop();
        release();
    }

private:
    enum Status { Playing = 0, Ended = 1, Unplayable = 2 };

    // Any fault in the clip makes it unplayable before the decoder is started.
    void open(const QString &file)
    {
        if (std::optional<QByteArray> bytes = readClipFile(file)) {
            data_ = std::move(*bytes);
            if (std::optional<avi_clip::Clip> clip = avi_clip::read(std::string_view(data_.constData(), data_.size())))
                clip_ = std::move(*clip);
        }
        if (clip_.frames.empty() || vpx_codec_dec_init(&codec_, vpx_codec_vp8_dx(), nullptr, 0) != VPX_CODEC_OK) {
            fail();
            return;
        }
        decoding_ = true;
        clock_.start();
        emit playStateChanged();
        showDueFrames();
    }

    void showDueFrames()
    {
        const qint64 elapsed = clock_.elapsed();
        vpx_image_t *latest = nullptr;
        while (next_ < clip_.frames.size() && clip_.dueMs(next_) <= elapsed) {
            const auto [offset, size] = clip_.frames[next_++];
            const auto *bytes = reinterpret_cast<const uint8_t *>(data_.constData() + offset);
            if (size > 0 && vpx_codec_decode(&codec_, bytes, unsigned(size), nullptr, 0) != VPX_CODEC_OK) {
                fail();
                return;
            }
            vpx_codec_iter_t iter = nullptr;
            while (vpx_image_t *decoded = vpx_codec_get_frame(&codec_, &iter)) {
                if (int(decoded->d_w) != clip_.width || int(decoded->d_h) != clip_.height) {
                    fail();
                    return;
                }
                latest = decoded;
            }
            positionMs_ = clip_.dueMs(next_ - 1);
        }
        if (latest)
            surface_->show(toImage(*latest));
        if (next_ < clip_.frames.size()) {
            tick_.start(int(std::max<qint64>(0, clip_.dueMs(next_) - elapsed)));
            emit positionChanged();
            return;
        }
        // The last frame stays up for its whole period; then the clip has ended.
        const qint64 end = clip_.dueMs(clip_.frames.size());
        if (elapsed < end) {
            tick_.start(int(end - elapsed));
            emit positionChanged();
            return;
        }
        positionMs_ = end;
        finish(Ended);
        emit positionChanged();
        emit playStateChanged();
    }

    void finish(Status status)
    {
        status_ = status;
        release();
    }

    void fail()
    {
        finish(Unplayable);
        emit errorOccurred();
    }

    void release()
    {
        if (!decoding_ && data_.isEmpty())
            return;
        if (decoding_)
            vpx_codec_destroy(&codec_);
        decoding_ = false;
        data_ = QByteArray();
        clip_ = avi_clip::Clip();
        releaseFreedMemorySoon();
    }

    VideoSurface *surface_;
    QByteArray data_;
    avi_clip::Clip clip_;
    vpx_codec_ctx_t codec_{};
    bool decoding_ = false;
    std::size_t next_ = 0;
    qint64 positionMs_ = 0;
    int status_ = Playing;
    QElapsedTimer clock_;
    QTimer tick_;
};

class VpxPlayers final : public VideoPlayers {
public:
    VideoPlayer *create(QWidget *parent) override
    {
        auto *player = new VpxPlayer(parent);
        player->setParent(parent);
        return player;
    }
};

} // namespace

template <>
std::unique_ptr<VideoPlayers> Service<VideoPlayers>::makeDefault()
{
    return std::make_unique<VpxPlayers>();
}

} // namespace platform
