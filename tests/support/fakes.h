#pragma once
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/video_player.h"
#include <QList>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <random>

// Doubles of the platform services. Each install() puts the double in place of the
// real service and returns it, owned by the platform layer.
namespace fakes {

// Puts a new Double in place of the platform service Interface and returns it; the
// platform layer owns it.
template <class Double, class Interface>
Double &installDouble()
{
    auto instance = std::make_unique<Double>();
    Double &ref = *instance;
    platform::Service<Interface>::install(std::move(instance));
    return ref;
}

// Answers message boxes from a script (or with `fallback` once the script is used up)
// and records every box asked.
class MessageBoxes : public platform::MessageBox {
public:
    struct Asked {
        QString prompt;
        platform::Style style;
        QString title;
    };
    static MessageBoxes &install();
    platform::Answer ask(const QString &prompt, platform::Style style, const QString &title) override;

    std::deque<platform::Answer> answers;
    platform::Answer fallback = platform::Answer::Ok;
    QList<Asked> asked;
    std::function<void(const Asked &)> onAsk; // runs while the box is "open"
};

// A clock moved by hand. Sleeping returns at once; the naps are only recorded.
class Clock : public platform::Clock {
public:
    static Clock &install(double start = 1000.0);
    double seconds() override { return now; }
    QDateTime dateTime() override { return wallClock; }
    void sleep(int milliseconds) override { naps.append(milliseconds); }

    double now = 1000.0;
    QList<int> naps;
    QDateTime wallClock{QDate(2006, 7, 3), QTime(14, 5, 9)};
};

// A deterministic random source that records its re-seeds. It draws from `script`
// (a function of the re-seed count and the draw number since that re-seed) when set,
// else cycles through `values` when given, else from a fixed-seed generator.
class Random : public platform::Random {
public:
    static Random &install();
    double next() override;
    void reseed(double reading) override;

    int reseeds = 0;
    long drawsSinceReseed = 0;
    QList<double> readings;
    QList<double> values;
    std::function<double(int reseeds, long draw)> script;
    std::mt19937 engine{12345};
};

// A video player that does nothing by itself; tests set its position and status and
// raise its notifications. Its stops are counted in `stops`, shared with the VideoPlayers
// that made it, so that they can still be read once its window has deleted it.
class VideoPlayer : public platform::VideoPlayer {
public:
    VideoPlayer(QWidget *parent, std::shared_ptr<int> stops);
    QWidget *videoWidget() override { return widget; }
    void play(const QString &file) override { playing = file; }
    double position() const override { return pos; }
    int status() const override { return stat; }
    void stop() override { ++*stops; }

    QWidget *widget;
    QString playing;
    double pos = 0;
    int stat = 0;
    std::shared_ptr<int> stops;
};

class VideoPlayers : public platform::VideoPlayers {
public:
    static VideoPlayers &install();
    platform::VideoPlayer *create(QWidget *parent) override;

    bool available = true;
    QPointer<VideoPlayer> last; // null once its window has deleted it
    std::shared_ptr<int> stops = std::make_shared<int>(0); // of every player made here
};

// All of the above, and the file dialogs, printer and links of fake_*.h, at once, as a
// test's init() wants them; the game state back at its start, and the windows wired
// to the commands, as the game does.
void installAll();

} // namespace fakes
