#include "assets/artwork.h"
#include "assets/help_art.h"
#include "platform/data_dir.h"
#include "platform/zoom.h"
#include "platform/units.h"
#include <QFile>
#include <QtEndian>
#include <QtTest>

// The pictures must fill the places the windows give them at every pixel ratio and
// at the windows' size factors (places in twips, as the windows give them), the
// button words and the Start lettering must stay inside their plates, and the intro
// clip must last 12.2 seconds.
class tst_Artwork : public QObject {
    Q_OBJECT

private slots:
    void picturesFillTheirPlaces_data();
    void picturesFillTheirPlaces();
    void buttonWordsAreOrangeYellowOnDarkRed_data();
    void buttonWordsAreOrangeYellowOnDarkRed();
    void startLetteringLiesInTheStartArea_data();
    void startLetteringLiesInTheStartArea();
    void helpPicturesAreDrawnAtTheirSize_data();
    void helpPicturesAreDrawnAtTheirSize();
    void introBuildsUpTheTitleOverTheBoard();
    void clipLastsTwelvePointTwoSeconds();
};

namespace {

// A row's name at a size factor of the windows: nothing at the game's own size.
QByteArray zoomed(int percent) { return percent == 100 ? QByteArray() : " at " + QByteArray::number(percent) + " %"; }

// The bounding box, in device pixels, of the pixels that pass the test.
template <typename Test>
QRect boxOf(const QImage &image, Test test)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

template <typename Test>
int countOf(const QImage &image, Test test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

bool orangeYellow(const QColor &c) { return c.red() > 220 && c.green() > 120 && c.blue() < 120; }
bool darkRed(const QColor &c) { return c.alpha() == 255 && c.red() > 50 && c.red() < 190 && c.green() < 50 && c.blue() < 50; }
bool nearWhite(const QColor &c) { return c.red() > 235 && c.green() > 235 && c.blue() > 235; }

} // namespace

void tst_Artwork::picturesFillTheirPlaces_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("minimumCover"); // share of pixels that are not transparent
    for (const int percent : {100, 150, 300}) {
        const units::Scale z{percent};
        for (const qreal ratio : {1.0, 2.0}) {
            const QByteArray at = (ratio == 1 ? " at 1x" : " at 2x") + zoomed(percent);
            QTest::newRow("DONE button" + at) << "DONE" << z.size(680, 180) << ratio << 0.95;
            QTest::newRow("NEW PUZZLE button" + at) << "NEW PUZZLE" << z.size(1560, 200) << ratio << 0.95;
            QTest::newRow("logo on the board" + at) << "logo" << z.size(2415, 975) << ratio << 0.3;
            QTest::newRow("logo in the about box" + at) << "logo" << z.size(3825, 2430) << ratio << 0.3;
            QTest::newRow("button backing" + at) << "menu back" << z.size(2055, 2895) << ratio << 0.95;
            QTest::newRow("start scene" + at) << "start" << z.size(7785, 5400) << ratio << 1.0;
        }
    }
}

void tst_Artwork::picturesFillTheirPlaces()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(qreal, minimumCover);
    QPixmap pm;
    if (picture == "logo")
        pm = art::logo(size, ratio);
    else if (picture == "menu back")
        pm = art::menuBack(size, ratio);
    else if (picture == "start")
        pm = art::startScene(size, QTransform::fromScale(size.width() / 519.0, size.height() / 360.0)
                                       .mapRect(QRectF(200, 144, 185, 73)).toRect(), ratio);
    else
        pm = art::buttonWord(picture, size, ratio);
    QCOMPARE(pm.devicePixelRatio(), ratio);
    QCOMPARE(pm.deviceIndependentSize(), QSizeF(size));
    QCOMPARE(pm.size(), size * ratio);
    const QImage image = pm.toImage();
    const int covered = countOf(image, [](const QColor &c) { return c.alpha() > 0; });
    QVERIFY2(covered >= minimumCover * image.width() * image.height(), qPrintable(QString::number(covered)));
}

void tst_Artwork::buttonWordsAreOrangeYellowOnDarkRed_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    const struct {
        const char *word;
        QSize twips;
    } buttons[] = {{"DONE", {680, 180}},  {"HINT", {570, 180}},        {"CHECK", {855, 180}},
                   {"SOLVE", {820, 200}}, {"NEW PUZZLE", {1560, 200}}, {"QUIT", {580, 180}}};
    for (const int percent : {100, 150, 300})
        for (const qreal ratio : {1.0, 2.0})
            for (const auto &b : buttons)
                QTest::addRow("%s at %gx%s", b.word, ratio, zoomed(percent).constData())
                    << b.word << units::Scale{percent}.size(b.twips.width(), b.twips.height()) << ratio;
}

void tst_Artwork::buttonWordsAreOrangeYellowOnDarkRed()
{
    QFETCH(QString, word);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    const QImage image = art::buttonWord(word, size, ratio).toImage();
    const int pixels = image.width() * image.height();
    QVERIFY(countOf(image, darkRed) > pixels / 3);
    QVERIFY(countOf(image, orangeYellow) > pixels / 20);

    // The letters stand clear of the plate's edges and in its middle.
    const QRect letters = boxOf(image, orangeYellow);
    QVERIFY(letters.left() >= 2 * ratio);
    QVERIFY(letters.top() >= ratio);
    QVERIFY(image.width() - 1 - letters.right() >= 2 * ratio);
    QVERIFY(image.height() - 1 - letters.bottom() >= ratio);
    QVERIFY(qAbs(letters.left() - (image.width() - 1 - letters.right())) <= 2 * ratio);
    // and are tall enough to read: at least half the plate's height.
    QVERIFY(letters.height() >= image.height() / 2);
}

void tst_Artwork::startLetteringLiesInTheStartArea_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("percent");
    for (const int percent : {100, 150, 300}) {
        QTest::newRow("1x" + zoomed(percent)) << 1.0 << percent;
        QTest::newRow("2x" + zoomed(percent)) << 2.0 << percent;
    }
}

// The lettering's white face is the only near-white part of the scene, so its
// bounding box shows where the lettering is.
void tst_Artwork::startLetteringLiesInTheStartArea()
{
    QFETCH(qreal, ratio);
    QFETCH(int, percent);
    const units::Scale z{percent};
    const QRect startArea = z.rect(3000, 2160, 2775, 1095);
    const QImage image = art::startScene(z.size(7785, 5400), startArea, ratio).toImage();
    const QRect area(startArea.topLeft() * ratio, startArea.size() * ratio);
    const QRect lettering = boxOf(image, nearWhite);
    QVERIFY2(area.contains(lettering), qPrintable(QString("lettering at %1,%2 %3x%4").arg(lettering.x()).arg(lettering.y()).arg(lettering.width()).arg(lettering.height())));
    QVERIFY(lettering.width() >= area.width() * 3 / 4);
    QVERIFY(lettering.height() >= area.height() * 2 / 3);
}

void tst_Artwork::helpPicturesAreDrawnAtTheirSize_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("twips"); // the picture's inside at the game's own size, as the help pages give it
    QTest::addColumn<int>("percent");
    for (const int percent : {150, 300}) {
        QTest::newRow("start window's File menu" + zoomed(percent)) << "start menu" << QSize(2115, 1395) << percent;
        QTest::newRow("board's File menu" + zoomed(percent)) << "board menu" << QSize(2595, 2475) << percent;
        QTest::newRow("buttons" + zoomed(percent)) << "buttons" << QSize(1995, 2715) << percent;
        QTest::newRow("clock" + zoomed(percent)) << "clock" << QSize(1935, 615) << percent;
        QTest::newRow("puzzle" + zoomed(percent)) << "puzzle" << QSize(3855, 3975) << percent;
        QTest::newRow("solved grid" + zoomed(percent)) << "solved" << QSize(3855, 3855) << percent;
    }
}

// A help picture at a larger size step shows what it shows at the game's own size,
// laid out the same (the same picture when brought back to that size), but drawn at
// its size: not the small picture enlarged.
void tst_Artwork::helpPicturesAreDrawnAtTheirSize()
{
    QFETCH(QString, picture);
    QFETCH(QSize, twips);
    QFETCH(int, percent);
    const auto draw = [&](int step) {
        zoom::use(step);
        const QSize size = units::Scale{step}.size(twips.width(), twips.height());
        if (picture == "start menu")
            return art::startFileMenu(size).toImage();
        if (picture == "board menu")
            return art::boardFileMenu(size).toImage();
        if (picture == "buttons")
            return art::buttonColumn(size).toImage();
        if (picture == "clock")
            return art::clockDisplay(size, "00:00:03").toImage();
        if (picture == "puzzle")
            return art::puzzleGrid(size).toImage();
        return art::solvedGrid(size, art::GridMarks::RegionRowColumn).toImage();
    };
    const QImage small = draw(100).convertToFormat(QImage::Format_ARGB32);
    const QImage large = draw(percent).convertToFormat(QImage::Format_ARGB32);
    zoom::use(100);
    // Compared in coarse blocks, a third of the small picture's size: where things lie,
    // not how their edges fall on the pixels.
    const auto coarse = [&](const QImage &image) {
        return image.scaled(small.size() / 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    };
    const QImage seenSmall = coarse(small), seenLarge = coarse(large);
    const QImage enlarged = small.scaled(large.size()).convertToFormat(QImage::Format_ARGB32);
    qint64 apart = 0;
    for (int y = 0; y < seenSmall.height(); ++y)
        for (int x = 0; x < seenSmall.width(); ++x) {
            const QColor a = seenSmall.pixelColor(x, y), b = seenLarge.pixelColor(x, y);
            apart += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
        }
    int unlike = 0;
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x)
            unlike += large.pixel(x, y) != enlarged.pixel(x, y);
    const double meanApart = double(apart) / (3.0 * seenSmall.width() * seenSmall.height());
    QVERIFY2(meanApart < 24, qPrintable(QString("%1 levels apart on average").arg(meanApart)));
    QVERIFY2(unlike > large.width() * large.height() / 50, qPrintable(QString("%1 pixels unlike the enlargement").arg(unlike)));
}

void tst_Artwork::introBuildsUpTheTitleOverTheBoard()
{
    const QSize size = art::IntroFrameSize;
    const QImage first = art::introFrame(0, art::IntroFrameCount, size);
    const QImage last = art::introFrame(art::IntroFrameCount - 1, art::IntroFrameCount, size);
    QCOMPARE(first.size(), size);
    QCOMPARE(last.size(), size);
    const auto lit = [](const QColor &c) { return c.value() > 60; };
    QVERIFY(countOf(first, lit) < first.width() * first.height() / 100);

    // The last frame: gold title in the upper part, blue board lines in the lower.
    const QImage upper = last.copy(0, 0, size.width(), size.height() * 45 / 100);
    const QImage lower = last.copy(0, size.height() * 55 / 100, size.width(), size.height() * 45 / 100);
    QVERIFY(countOf(upper, orangeYellow) > upper.width() * upper.height() / 20);
    const auto blueLine = [](const QColor &c) { return c.blue() > 200 && c.red() < 180; };
    QVERIFY(countOf(lower, blueLine) > lower.width() * lower.height() / 50);
}

// The intro closes when the player reports the position 12.2 s, so the clip's
// header must give exactly that length: frames x scale / rate.
void tst_Artwork::clipLastsTwelvePointTwoSeconds()
{
    QFile file(platform::dataFile("title.avi"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray data = file.read(4096);
    QCOMPARE(data.left(4), QByteArray("RIFF"));
    QCOMPARE(data.mid(8, 4), QByteArray("AVI "));
    const qsizetype strh = data.indexOf("strh");
    QVERIFY(strh > 0);
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(data.constData() + at); };
    const qsizetype fields = strh + 8;
    QCOMPARE(data.mid(fields, 4), QByteArray("vids"));
    const quint32 scale = u32(fields + 20);
    const quint32 rate = u32(fields + 24);
    const quint32 length = u32(fields + 32);
    QVERIFY(rate > 0);
    QCOMPARE(quint64(length) * scale * 10, quint64(rate) * 122);
}

QTEST_MAIN(tst_Artwork)
#include "tst_artwork.moc"
