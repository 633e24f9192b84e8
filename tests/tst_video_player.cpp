#include "assets/artwork.h"
#include "platform/avi_clip.h"
#include "platform/data_dir.h"
#include "platform/video_player.h"
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

// The intro's real player, on the game's own clip and on files it cannot play.
class tst_VideoPlayer : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readsEitherKindOfFrameChunk_data();
    void readsEitherKindOfFrameChunk();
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

namespace {

QByteArray gameClip()
{
    QFile f(platform::dataFile("title.avi"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::string_view bytesOf(const QByteArray &data) { return {data.constData(), std::size_t(data.size())}; }

// The clip with a little-endian number of `Size` bytes written at `at`.
template <typename Size>
QByteArray with(QByteArray clip, qsizetype at, Size value)
{
    qToLittleEndian(value, clip.data() + at);
    return clip;
}

QByteArray chunk(const QByteArray &id, const QByteArray &data)
{
    return id + with(QByteArray(4, '\0'), 0, quint32(data.size())) + data;
}

// Where the fields of the game clip are: its stream header and format, and its first
// frame, a key frame, which comes first in the frame list.
struct Layout {
    qsizetype streamHeader, streamFormat, firstFrame;
    explicit Layout(const QByteArray &clip)
        : streamHeader(clip.indexOf("strh") + 8), streamFormat(clip.indexOf("strf") + 8),
          firstFrame(clip.indexOf("movi") + 4 + 8)
    {
    }
};

enum class Kind { File, Fifo, LinkToZero };

// The most memory the test has held at once so far.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

// The frames may come in chunks marked compressed ("00dc") or not ("00db"); either way
// the clip is the intro: its frames, their size and 12.2 s.
void tst_VideoPlayer::readsEitherKindOfFrameChunk_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::newRow("00dc") << QByteArray("00dc");
    QTest::newRow("00db") << QByteArray("00db");
}

void tst_VideoPlayer::readsEitherKindOfFrameChunk()
{
    QFETCH(QByteArray, id);
    const QByteArray clip = gameClip().replace("00dc", id).replace("00db", id);
    const std::optional<platform::avi_clip::Clip> read = platform::avi_clip::read(bytesOf(clip));
    QVERIFY(read);
    QCOMPARE(read->frames.size(), std::size_t(art::IntroFrameCount));
    QCOMPARE(QSize(read->width, read->height), art::IntroFrameSize);
    QCOMPARE(read->dueMs(read->frames.size()), qint64(art::IntroSeconds * 1000));
}

void tst_VideoPlayer::unplayableClipIsAnError_data()
{
    // A missing file and one that is no clip at all are tried with the intro window.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("contents");
    const QByteArray clip = gameClip();
    QVERIFY(clip.size() > 100000);
    const Layout at(clip);

    QTest::newRow("header only") << Kind::File << clip.left(clip.indexOf("movi") + 4);
    QTest::newRow("cut in the middle") << Kind::File << clip.left(clip.size() / 2);
    // The first frame is a key frame; overwriting it leaves nothing to decode from.
    QTest::newRow("spoiled frames") << Kind::File << QByteArray(clip).replace(at.firstFrame, 64, QByteArray(64, '\xAB'));

    // Each list holds only the next one: LIST, its size, "junk", the next list.
    QByteArray nested = "AVI ";
    constexpr quint32 depth = 200000;
    for (quint32 level = 0; level < depth; ++level)
        nested += "LIST" + with(QByteArray(4, '\0'), 0, 4 + 12 * (depth - 1 - level)) + "junk";
    QTest::newRow("lists nested 200,000 deep") << Kind::File << chunk("RIFF", nested);

    QTest::newRow("time scale 0xFFFFFFFF") << Kind::File << with(clip, at.streamHeader + 20, 0xFFFFFFFFu);
    QTest::newRow("rate 0xFFFFFFFF") << Kind::File << with(clip, at.streamHeader + 24, 0xFFFFFFFFu);
    QTest::newRow("fewer frames in the header") << Kind::File << with(clip, at.streamHeader + 32, 100u);
    QTest::newRow("key frame of 16383 x 16383")
        << Kind::File << with(with(clip, at.firstFrame + 6, quint16(0x3FFF)), at.firstFrame + 8, quint16(0x3FFF));
    QTest::newRow("header of 320 x 240")
        << Kind::File << with(with(clip, at.streamFormat + 4, 320u), at.streamFormat + 8, 240u);
    const QByteArray huge = with(with(clip, at.streamFormat + 4, 16383u), at.streamFormat + 8, 16383u);
    QTest::newRow("header and key frame of 16383 x 16383")
        << Kind::File << with(with(huge, at.firstFrame + 6, quint16(0x3FFF)), at.firstFrame + 8, quint16(0x3FFF));
    // A playable clip padded beyond any clip's size.
    const QByteArray padded = clip + chunk("JUNK", QByteArray(qsizetype(platform::avi_clip::max_bytes), '\0'));
    QTest::newRow("larger than any clip") << Kind::File << with(padded, 4, quint32(padded.size() - 8));

    QTest::newRow("FIFO") << Kind::Fifo << QByteArray();
    QTest::newRow("symbolic link to /dev/zero") << Kind::LinkToZero << QByteArray();
}

// The player gives up at once: it neither waits for a writer, nor reads without end,
// nor sets aside memory for frames the clip cannot hold.
void tst_VideoPlayer::unplayableClipIsAnError()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    const QString file = dir.filePath("title.avi");
    if (kind == Kind::Fifo) {
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (kind == Kind::LinkToZero) {
        QVERIFY(QFile::link("/dev/zero", file));
    } else {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(contents), contents.size());
    }
    QSignalSpy errors(player, &platform::VideoPlayer::errorOccurred);
    const long peakBefore = peakKilobytes();
    player->play(file);
    QTRY_COMPARE(errors.size(), 1);
    QVERIFY(player->status() != 0);
    const long grown = peakKilobytes() - peakBefore;
    QVERIFY2(grown < 64 * 1024, qPrintable(QString("the peak memory grew by %1 MB").arg(grown / 1024)));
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
