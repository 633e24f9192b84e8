#include "platform/video_player.h"
#include "platform/memory.h"
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>
#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>

namespace platform {
namespace {

// The frames of a VP8 clip in an AVI file, in order, and its frame rate. The clip
// is read whole: the intro's is a few hundred kilobytes.
struct AviClip {
    QByteArray data;
    std::vector<std::pair<qsizetype, qsizetype>> frames; // offset and size of each frame in data
    quint32 rate = 0, scale = 0;                         // frames per second = rate / scale

    bool read(const QString &file)
    {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        data = in.readAll();
        if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "AVI ")
            return false;
        walk(12, data.size());
        return rate > 0 && scale > 0 && !frames.empty();
    }

private:
    quint32 u32(qsizetype at) const { return qFromLittleEndian<quint32>(data.constData() + at); }

    // Chunks between from and to: lists are entered; the stream header gives the
    // rate, and the first stream's compressed frames ("00dc") are the clip.
    void walk(qsizetype from, qsizetype to)
    {
        for (qsizetype at = from; at + 8 <= to;) {
            const QByteArrayView id(data.constData() + at, 4);
            const qsizetype size = u32(at + 4);
            const qsizetype body = at + 8;
            if (body + size > to)
                return;
            if (id == "LIST" && size >= 4)
                walk(body + 4, body + size);
            else if (id == "strh" && size >= 28 && QByteArrayView(data.constData() + body, 4) == "vids") {
                scale = u32(body + 20);
                rate = u32(body + 24);
            } else if (id == "00dc")
                frames.emplace_back(body, size);
            at = body + size + (size & 1);
        }
    }
};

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

    void open(const QString &file)
    {
        if (!clip_.read(file) || vpx_codec_dec_init(&codec_, vpx_codec_vp8_dx(), nullptr, 0) != VPX_CODEC_OK) {
            finish(Unplayable);
            emit errorOccurred();
            return;
        }
        decoding_ = true;
        clock_.start();
        emit playStateChanged();
        showDueFrames();
    }

    qint64 dueMs(std::size_t frame) const { return qint64(frame) * 1000 * clip_.scale / clip_.rate; }

    void showDueFrames()
    {
        const qint64 elapsed = clock_.elapsed();
        vpx_image_t *latest = nullptr;
        while (next_ < clip_.frames.size() && dueMs(next_) <= elapsed) {
            const auto [offset, size] = clip_.frames[next_++];
            const auto *bytes = reinterpret_cast<const uint8_t *>(clip_.data.constData() + offset);
            if (size > 0 && vpx_codec_decode(&codec_, bytes, unsigned(size), nullptr, 0) != VPX_CODEC_OK) {
                finish(Unplayable);
                emit errorOccurred();
                return;
            }
            vpx_codec_iter_t iter = nullptr;
            while (vpx_image_t *decoded = vpx_codec_get_frame(&codec_, &iter))
                latest = decoded;
            positionMs_ = dueMs(next_ - 1);
        }
        if (latest)
            surface_->show(toImage(*latest));
        if (next_ < clip_.frames.size()) {
            tick_.start(int(std::max<qint64>(0, dueMs(next_) - elapsed)));
            emit positionChanged();
            return;
        }
        // The last frame stays up for its whole period; then the clip has ended.
        const qint64 end = dueMs(clip_.frames.size());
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

    void release()
    {
        if (!decoding_ && clip_.data.isEmpty())
            return;
        if (decoding_)
            vpx_codec_destroy(&codec_);
        decoding_ = false;
        clip_ = AviClip();
        releaseFreedMemorySoon();
    }

    VideoSurface *surface_;
    AviClip clip_;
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
