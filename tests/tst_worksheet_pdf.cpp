// The game's own printer with no printer set up: each sheet is kept as a real PDF in
// the player's documents folder, and one message tells where. The PDFs are read back with poppler's pdftotext and
// pdftoppm, to see the texts and that every cell of the grid is where the layout puts it.
#include "engine/cell.h"
#include "engine/game_state.h"
#include "platform/printer.h"
#include "support/fakes.h"
#include "support/grids.h"
#include "support/worksheet_printing.h"
#include "windows/board_window.h"
#include "windows/worksheet_layout.h"
#include "windows/worksheet_page.h"
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString simplified(const QString &text) { return text.simplified(); }

struct Word {
    QRectF box; // points from the page's top-left corner
    QString text;
};

struct PdfPage {
    QSizeF size; // points
    QList<Word> words;
};

PdfPage readWords(const QString &pdf)
{
    PdfPage page;
    const QString html = run("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpression pageTag(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    const QRegularExpressionMatch size = pageTag.match(html);
    if (size.hasMatch())
        page.size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    const QRegularExpression wordTag(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = wordTag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        page.words.append({QRectF(topLeft, bottomRight), m.captured(5)});
    }
    return page;
}

// A quarter inch, the least margin on every side of the paper, in points.
constexpr double margin = 18;

// Where a box of the layout lands on the PDF page: the sheet is centred on the page,
// 20 twips to the point, scaled down just enough to keep the margins.
QRectF onPage(const QRect &twips, const QSizeF &pageSize)
{
    const QSizeF natural = QSizeF(page_layout::page) / 20.0;
    const double scale = std::min({1.0, (pageSize.width() - 2 * margin) / natural.width(),
                                   (pageSize.height() - 2 * margin) / natural.height()});
    const QPointF origin((pageSize.width() - natural.width() * scale) / 2,
                         (pageSize.height() - natural.height() * scale) / 2);
    return QRectF(origin + QPointF(twips.x(), twips.y()) * scale / 20.0, QSizeF(twips.size()) * scale / 20.0);
}

} // namespace

class tst_worksheet_pdf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noPrinterKeepsEachSheetAsPdf();
    void sameSecondDoesNotOverwrite();
    void unwritableFolderIsReported();
    void sheetTexts();
    void cellsWhereLaidOut_data();
    void cellsWhereLaidOut();
    void marginsOnThePaper_data();
    void marginsOnThePaper();

private:
    QString documents() const { return home + "/Documents"; }
    QString keptPdf(const char *sheet) const
    {
        return documents() + "/" + sheet + " 2006-07-03 14.05.09.pdf";
    }
    void printPages(bool puzzle, bool solution);

    QTemporaryDir scratch;
    QString home;
    int homes = 0;
    fakes::MessageBoxes *messages = nullptr;
};

// No printing service answers at the address the tests give.
void tst_worksheet_pdf::initTestCase()
{
    QVERIFY(scratch.isValid());
    qputenv("CUPS_SERVER", scratch.filePath("no printing service").toUtf8());
}

// Each test has a home folder of its own, without a documents folder yet.
void tst_worksheet_pdf::init()
{
    home = scratch.filePath(QString("home%1").arg(++homes));
    QVERIFY(QDir().mkpath(home));
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());

    messages = &setUpWorksheetPrinting();
}

void tst_worksheet_pdf::cleanup()
{
    QLocale::setDefault(QLocale::c());
    delete existingPrintable();
    delete existingForm2();
}

// Prints the worksheet and waits until the player is told about it.
void tst_worksheet_pdf::printPages(bool puzzle, bool solution)
{
    game::print_puzzle = puzzle;
    game::print_solution = solution;
    const qsizetype told = messages->asked.size();
    printable_page().Print_it();
    QTRY_VERIFY_WITH_TIMEOUT(messages->asked.size() > told, 30000);
}

void tst_worksheet_pdf::noPrinterKeepsEachSheetAsPdf()
{
    QVERIFY(!QFileInfo::exists(documents()));
    printPages(true, true);

    const QStringList kept{keptPdf(worksheet::puzzleSheet), keptPdf(worksheet::solutionSheet)};
    QCOMPARE(QDir(documents()).entryList(QDir::Files).size(), 2);
    QCOMPARE(messages->asked.size(), 1);
    const auto &told = messages->asked[0];
    QCOMPARE(told.title, QString("Print Worksheet"));
    QCOMPARE(told.style, platform::OkCancel);
    QVERIFY2(told.prompt.startsWith("No printer could be reached: "), qPrintable(told.prompt));
    QVERIFY2(told.prompt.endsWith("\rThe worksheet was saved as PDF files instead:\r"
                                  + QDir::toNativeSeparators(kept[0]) + "\r" + QDir::toNativeSeparators(kept[1])),
             qPrintable(told.prompt));
    for (const QString &pdf : kept)
        QVERIFY2(QFileInfo(pdf).size() > 1000, qPrintable(pdf));
    QVERIFY(form2().isEnabled());
}

// Two sheets of the same name kept within one second are two files.
void tst_worksheet_pdf::sameSecondDoesNotOverwrite()
{
    printPages(true, false);
    printPages(true, false);
    const QString second = documents() + "/" + worksheet::puzzleSheet + " 2006-07-03 14.05.09 (2).pdf";
    QVERIFY(QFileInfo::exists(keptPdf(worksheet::puzzleSheet)));
    QVERIFY(QFileInfo::exists(second));
    QVERIFY(messages->asked.last().prompt.endsWith("\rThe worksheet was saved as a PDF file instead:\r"
                                                   + QDir::toNativeSeparators(second)));
}

// Neither a printer nor a folder to keep the sheets in: the player is told once, with
// the folder on a line of its own and whole sentences around it.
void tst_worksheet_pdf::unwritableFolderIsReported()
{
    QFile blocker(home + "/not a folder");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    home = blocker.fileName();
    qputenv("HOME", home.toUtf8());

    printPages(true, true);

    QCOMPARE(messages->asked.size(), 1);
    const auto &told = messages->asked[0];
    const QStringList lines = told.prompt.split('\r');
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[0].startsWith("No printer could be reached: "), qPrintable(lines[0]));
    QCOMPARE(lines[1], QString("The worksheet could not be saved as PDF files in this folder either:"));
    QCOMPARE(lines[2], QDir::toNativeSeparators(documents()));
    QCOMPARE(lines[3], QString("Set up a printer, or check that this folder can be written to, then print the "
                               "worksheet again."));
    QCOMPARE(told.title, QString("Print Worksheet"));
    QVERIFY(form2().isEnabled());
    QVERIFY(!existingPrintable()->isVisible());
}

void tst_worksheet_pdf::sheetTexts()
{
    printPages(true, true);

    const QString info = run("pdfinfo", {keptPdf(worksheet::puzzleSheet)});
    QVERIFY2(info.contains(QRegularExpression(R"(Pages:\s+1\n)")), qPrintable(info));

    const QString puzzle = simplified(run("pdftotext", {keptPdf(worksheet::puzzleSheet), "-"}));
    for (const QString &expected : {QString("Sudoku Tessaro :Week 12"), QString("Produced at 14:05:09, 03/07/2006"),
                                    QString("Puzzle Number: 42"), simplified(worksheet::notice)})
        QVERIFY2(puzzle.contains(expected), qPrintable(expected + " not in: " + puzzle));

    const QString solution = simplified(run("pdftotext", {keptPdf(worksheet::solutionSheet), "-"}));
    for (const QString &expected :
         {QString(worksheet::solutionTitle), QString("Date produced: 14:05:09, 03/07/2006 Puzzle Number:_______"),
          QString("Puzzle Number: 42"), simplified(worksheet::notice)})
        QVERIFY2(solution.contains(expected), qPrintable(expected + " not in: " + solution));
    QVERIFY(!solution.contains("Week 12"));
}

void tst_worksheet_pdf::cellsWhereLaidOut_data()
{
    QTest::addColumn<bool>("puzzle");
    QTest::newRow("puzzle page: the board's texts") << true;
    QTest::newRow("solution page: all 81 digits") << false;
}

// Every digit lies centred in its own cell, empty cells stay empty, and the black
// backing shows between the boxes and around the grid.
void tst_worksheet_pdf::cellsWhereLaidOut()
{
    QFETCH(bool, puzzle);
    form2().Number[1]->setText(cell::digit(game::current().solution[1][2]));
    QStringList expected;
    for (int k = 0; k < 81; ++k)
        expected.append(puzzle ? form2().Number[k]->text()
                                : cell::digit(game::current().solution[cell::rowOf(k)][cell::columnOf(k)]));
    printPages(puzzle, !puzzle);
    const QString pdf = keptPdf(puzzle ? worksheet::puzzleSheet : worksheet::solutionSheet);

    const PdfPage page = readWords(pdf);
    QVERIFY(page.size.width() > 500);
    QStringList found(81);
    const QRectF grid = onPage(page_layout::backing, page.size);
    for (const Word &w : page.words) {
        if (!grid.contains(w.box.center()))
            continue;
        int k = 0;
        while (k < 81 && !onPage(page_layout::cell(k), page.size).contains(w.box.center()))
            ++k;
        QVERIFY2(k < 81, qPrintable("off the cells: " + w.text));
        QVERIFY2(found[k].isEmpty(), qPrintable(QString("two words in cell %1").arg(k)));
        found[k] = w.text;
        const QRectF c = onPage(page_layout::cell(k), page.size);
        QVERIFY2(qAbs(w.box.center().x() - c.center().x()) < 0.1 * c.width()
                     && qAbs(w.box.center().y() - c.center().y()) < 0.15 * c.height(),
                 qPrintable(QString("digit not centred in cell %1").arg(k)));
    }
    QCOMPARE(found, expected);

    // The sheet as pixels, 96 to the inch.
    const QString prefix = scratch.filePath("raster");
    run("pdftoppm", {"-r", "96", "-gray", "-png", "-singlefile", pdf, prefix});
    const QImage image(prefix + ".png");
    QVERIFY(!image.isNull());
    const auto shade = [&](int x, int y) {
        const QPointF pt = onPage(QRect(x, y, 0, 0), page.size).topLeft();
        return qGray(image.pixel(qRound(pt.x() * 96 / 72), qRound(pt.y() * 96 / 72)));
    };
    for (int k = 0; k < 81; ++k) {
        const QRect c = page_layout::cell(k);
        QVERIFY2(shade(c.left() + 60, c.top() + 60) > 215 && shade(c.right() - 60, c.bottom() - 60) > 215,
                 qPrintable(QString("cell %1").arg(k)));
    }
    for (int x : {180, 3907, 7627, 11355})
        for (int y : {2700, 6000, 11500})
            QVERIFY2(shade(x, y) < 40, qPrintable(QString("backing at %1, %2").arg(x).arg(y)));
    for (int y : {2100, 5467, 8827, 12195})
        for (int x : {700, 5700, 10600})
            QVERIFY2(shade(x, y) < 40, qPrintable(QString("backing at %1, %2").arg(x).arg(y)));
}

void tst_worksheet_pdf::marginsOnThePaper_data()
{
    QTest::addColumn<QLocale>("region");
    QTest::addColumn<QSizeF>("paper"); // points
    QTest::newRow("A4") << QLocale(QLocale::German, QLocale::Germany) << QSizeF(595.28, 841.89);
    QTest::newRow("Letter") << QLocale(QLocale::English, QLocale::UnitedStates) << QSizeF(612, 792);
}

// Nothing is drawn within a quarter inch of the paper's edges, and the sheet is no
// smaller than it must be for that: its frame lies just inside the margin.
void tst_worksheet_pdf::marginsOnThePaper()
{
    QFETCH(QLocale, region);
    QFETCH(QSizeF, paper);
    QLocale::setDefault(region);
    printPages(true, false);
    const QString pdf = keptPdf(worksheet::puzzleSheet);
    const QString info = run("pdfinfo", {pdf});
    const QRegularExpressionMatch size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
    QVERIFY2(size.hasMatch(), qPrintable(info));
    QCOMPARE(qRound(size.captured(1).toDouble()), qRound(paper.width()));
    QCOMPARE(qRound(size.captured(2).toDouble()), qRound(paper.height()));

    // Four pixels to the point.
    const QString prefix = scratch.filePath("margins");
    run("pdftoppm", {"-r", "288", "-gray", "-png", "-singlefile", pdf, prefix});
    const QImage image(prefix + ".png");
    QVERIFY(!image.isNull());
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (image.format() == QImage::Format_Grayscale8 ? image.constScanLine(y)[x] < 250 : qGray(line[x]) < 250)
                ink |= QRect(x, y, 1, 1);
    }
    const QRectF inkPoints(QPointF(ink.left(), ink.top()) / 4, QSizeF(ink.width(), ink.height()) / 4);
    QVERIFY2(inkPoints.left() >= margin && inkPoints.top() >= margin && inkPoints.right() <= paper.width() - margin
                 && inkPoints.bottom() <= paper.height() - margin,
             qPrintable(QString("ink at %1, %2 to %3, %4")
                            .arg(inkPoints.left())
                            .arg(inkPoints.top())
                            .arg(inkPoints.right())
                            .arg(inkPoints.bottom())));
    // The black frame around the grid is the widest ink: 11295 twips at full size.
    const double fullWidth = page_layout::backing.width() / 20.0;
    QVERIFY2(inkPoints.width() > 0.96 * fullWidth, qPrintable(QString::number(inkPoints.width())));
    QVERIFY(inkPoints.width() <= fullWidth + 1);
}

QTEST_MAIN(tst_worksheet_pdf)
#include "tst_worksheet_pdf.moc"
