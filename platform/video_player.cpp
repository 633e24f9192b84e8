#include "platform/video_player.h"
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

namespace platform {
namespace {

class QtVideoPlayer final : public VideoPlayer {
public:
    explicit QtVideoPlayer(QWidget *parent) : widget_(new QVideoWidget(parent)), player_(this)
    {
        widget_->setAspectRatioMode(Qt::IgnoreAspectRatio);
        player_.setVideoOutput(widget_);
        connect(&player_, &QMediaPlayer::positionChanged, this, &VideoPlayer::positionChanged);
        connect(&player_, &QMediaPlayer::errorOccurred, this, &VideoPlayer::errorOccurred);
        connect(&player_, &QMediaPlayer::mediaStatusChanged, this, &VideoPlayer::playStateChanged);
        connect(&player_, &QMediaPlayer::playbackStateChanged, this, &VideoPlayer::playStateChanged);
    }
    QWidget *videoWidget() override { return widget_; }
    void play(const QString &file) override
    {
        player_.setSource(QUrl::fromLocalFile(file));
        player_.play();
    }
    double position() const override { return double(player_.position()) / 1000.0; }
    int status() const override
    {
        switch (player_.mediaStatus()) {
        case QMediaPlayer::EndOfMedia:
        case QMediaPlayer::InvalidMedia:
            return int(player_.mediaStatus());
        default:
            return player_.error() == QMediaPlayer::NoError ? 0 : int(QMediaPlayer::InvalidMedia);
        }
    }
    void stop() override { player_.stop(); }

private:
    QVideoWidget *widget_;
    QMediaPlayer player_;
};

class QtVideoPlayers final : public VideoPlayers {
public:
    VideoPlayer *create(QWidget *parent) override
    {
        auto *player = new QtVideoPlayer(parent);
        player->setParent(parent);
        return player;
    }
};

} // namespace

template <>
std::unique_ptr<VideoPlayers> Service<VideoPlayers>::makeDefault()
{
    return std::make_unique<QtVideoPlayers>();
}

} // namespace platform
