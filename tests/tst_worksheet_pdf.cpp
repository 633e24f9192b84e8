// The game's own printer with no printer set up: each sheet is kept as a real PDF in
// the player's documents folder. The PDFs are read back with poppler's pdftotext and
// pdftoppm, to see the texts and that every cell of the grid is where the layout puts it.
#include "engine/cell.h"
#include "engine/game_state.h"
#include "platform/printer.h"
#include "support/fakes.h"
#include "support/grids.h"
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

// Where a box of the layout lands on the PDF page: the sheet is centred on the page
// at its own size, 20 twips to the point.
QRectF onPage(const QRect &twips, const QSizeF &pageSize)
{
    const QPointF origin((pageSize.width() - page_layout::page.width() / 20.0) / 2,
                         (pageSize.height() - page_layout::page.height() / 20.0) / 2);
    return QRectF(origin + QPointF(twips.x(), twips.y()) / 20.0, QSizeF(twips.size()) / 20.0);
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

void tst_worksheet_pdf::initTestCase() { QVERIFY(scratch.isValid()); }

// Each test has a home folder of its own, without a documents folder yet.
void tst_worksheet_pdf::init()
{
    home = scratch.filePath(QString("home%1").arg(++homes));
    QVERIFY(QDir().mkpath(home));
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());

    fakes::installAll();
    messages = &fakes::MessageBoxes::install();
    platform::Service<platform::Printer>::install(platform::qtPrinter([] { return QPrinterInfo(); }));
    game::solution = grids::known();
    game::print_title = "Week 12";
    game::print_number = "42";
    form2();
}

void tst_worksheet_pdf::cleanup()
{
    delete existingPrintable();
    delete existingForm2();
}

void tst_worksheet_pdf::printPages(bool puzzle, bool solution)
{
    game::print_puzzle = puzzle;
    game::print_solution = solution;
    printable_page().Print_it();
}

void tst_worksheet_pdf::noPrinterKeepsEachSheetAsPdf()
{
    QVERIFY(!QFileInfo::exists(documents()));
    printPages(true, true);

    const QStringList kept{keptPdf(worksheet::puzzleSheet), keptPdf(worksheet::solutionSheet)};
    QCOMPARE(QDir(documents()).entryList(QDir::Files).size(), 2);
    QCOMPARE(messages->asked.size(), 2);
    for (int n = 0; n < 2; ++n) {
        QVERIFY2(QFileInfo(kept[n]).size() > 1000, qPrintable(kept[n]));
        QCOMPARE(messages->asked[n].title, QString("Print Worksheet"));
        QCOMPARE(messages->asked[n].style, platform::OkCancel);
        QVERIFY2(messages->asked[n].prompt.startsWith("No printer is set up"), qPrintable(messages->asked[n].prompt));
        QVERIFY2(messages->asked[n].prompt.endsWith("\r" + QDir::toNativeSeparators(kept[n])),
                 qPrintable(messages->asked[n].prompt));
    }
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
    QVERIFY(messages->asked.last().prompt.endsWith(QDir::toNativeSeparators(second)));
}

// Neither a printer nor a folder to keep the sheet in: the player is told, page by page.
void tst_worksheet_pdf::unwritableFolderIsReported()
{
    QFile blocker(home + "/not a folder");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    home = blocker.fileName();
    qputenv("HOME", home.toUtf8());

    printPages(true, true);

    QCOMPARE(messages->asked.size(), 2);
    for (const auto &asked : messages->asked) {
        QVERIFY2(asked.prompt.contains("could not be saved as a PDF file in\r" + QDir::toNativeSeparators(documents())),
                 qPrintable(asked.prompt));
        QCOMPARE(asked.title, QString("Print Worksheet"));
    }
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
    form2().Number[1]->setText(cell::digit(game::solution[1][2]));
    QStringList expected;
    for (int k = 0; k < 81; ++k)
        expected.append(puzzle ? form2().Number[k]->text()
                                : cell::digit(game::solution[cell::rowOf(k)][cell::columnOf(k)]));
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

QTEST_MAIN(tst_worksheet_pdf)
#include "tst_worksheet_pdf.moc"
