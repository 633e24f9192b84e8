#include "assets/artwork.h"
#include "platform/data_dir.h"
#include "platform/video_player.h"
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <cmath>
#include <memory>

// The intro's real player, on the game's own clip and on files it cannot play.
class tst_VideoPlayer : public QObject {
    Q_OBJECT

private slots:
    void init();
    void unplayableClipIsAnError_data();
    void unplayableClipIsAnError();
    void showsTheClipAsDrawn();

private:
    std::unique_ptr<QWidget> window;
    platform::VideoPlayer *player = nullptr;
};

void tst_VideoPlayer::init()
{
    platform::Service<platform::VideoPlayers>::install(nullptr);
    window = std::make_unique<QWidget>();
    player = platform::createVideoPlayer(window.get());
    QVERIFY(player);
    player->videoWidget()->setGeometry(0, 0, 303, 237);
    window->resize(303, 237);
    window->show();
}

void tst_VideoPlayer::unplayableClipIsAnError_data()
{
    // A missing file and one that is no clip at all are tried with the intro window.
    QTest::addColumn<QByteArray>("contents");
    const QByteArray clip = [] {
        QFile f(platform::dataFile("title.avi"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(clip.size() > 100000);
    QTest::newRow("header only") << clip.left(clip.indexOf("movi") + 4);
    // The first frame is a key frame; overwriting it leaves nothing to decode from.
    QByteArray spoiled = clip;
    const qsizetype first = spoiled.indexOf("00dc") + 8;
    spoiled.replace(first, 64, QByteArray(64, '\xAB'));
    QTest::newRow("spoiled frames") << spoiled;
}

void tst_VideoPlayer::unplayableClipIsAnError()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    const QString file = dir.filePath("title.avi");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(contents);
    out.close();
    QSignalSpy errors(player, &platform::VideoPlayer::errorOccurred);
    player->play(file);
    QTRY_COMPARE(errors.size(), 1);
    QVERIFY(player->status() != 0);
}

// The picture on screen is the intro frame drawn for the position the player reports,
// to within the loss of the encoding; at the end the player reports 12.2 s and a
// non-zero status.
void tst_VideoPlayer::showsTheClipAsDrawn()
{
    QSignalSpy ends(player, &platform::VideoPlayer::playStateChanged);
    player->play(platform::dataFile("title.avi"));
    QWidget *surface = player->videoWidget();
    QTRY_VERIFY_WITH_TIMEOUT(player->position() >= 9.0, 15000);
    QCOMPARE(player->status(), 0);
    const int index = int(std::lround(player->position() * art::IntroFramesPerSecond));
    const QImage shown = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = art::introFrame(index, art::IntroFrameCount, art::IntroFrameSize)
                             .scaled(surface->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    double difference = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = drawn.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    difference /= 3.0 * shown.width() * shown.height();
    QVERIFY2(difference < 6, qPrintable(QString("mean difference %1 at frame %2").arg(difference).arg(index)));

    QTRY_VERIFY_WITH_TIMEOUT(player->status() != 0, 10000);
    QCOMPARE(player->position(), 12.2);
    QVERIFY(!ends.isEmpty());
}

QTEST_MAIN(tst_VideoPlayer)
#include "tst_video_player.moc"
