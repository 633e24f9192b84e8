#pragma once
#include "platform/service.h"
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace platform {

// The intro's video player: it plays one clip in a widget of its own and reports
// position changes, errors and changes of its play state. status() is 0 while the
// clip loads or plays; any other value means the clip has ended or cannot be played.
class VideoPlayer : public QObject {
    Q_OBJECT
public:
    virtual QWidget *videoWidget() = 0;
    virtual void play(const QString &file) = 0;
    virtual double position() const = 0;
    virtual int status() const = 0;
    virtual void stop() = 0;

signals:
    void positionChanged();
    void errorOccurred();
    void playStateChanged();
};

// Makes a player whose widget is a child of parent; returns nullptr when none can be made.
class VideoPlayers {
public:
    virtual ~VideoPlayers() = default;
    virtual VideoPlayer *create(QWidget *parent) = 0;
};

inline VideoPlayer *createVideoPlayer(QWidget *parent)
{
    return Service<VideoPlayers>::get().create(parent);
}

} // namespace platform
