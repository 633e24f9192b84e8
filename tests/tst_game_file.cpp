// The game file on its own: the current layout written byte for byte, both layouts
// read back, and every way a file can fail to be a saved game.
#include "savedgame/game_file.h"
#include <QtTest>

using game_file::GameRecord;
using game_file::Layout;

namespace {

// Marks the cells that start as givens in the worked example, with rows and columns counted from
// 1. The two diagonals, row 5 and column 5 cover 31 cells: the diagonals meet at (5,5), row 5
// leaves out column 6, and column 5 leaves out row 4.
constexpr bool isGiven(int row, int column)
{
    const bool pattern = row == column || row == 10 - column || (row == 5 && column != 6) || (column == 5 && row != 4);
    // Taking away (6,4) leaves the 30 givens that the worked example and the file-size rows count
    // on. That cell lies on the second diagonal, since 6 == 10 - 4.
    return pattern && !(row == 6 && column == 4);
}

// The worked example: a game at 00:02:05 whose solution's first row begins 1, 2, 3, 4
// and whose first row on the board holds a given 1, an empty cell, an entered 3 and
// an entered 4 marked as a mistake. The 30 givens of the pattern are on the board, and
// a second marked mistake, an empty one, sits at row 9, column 2.
GameRecord workedExample()
{
    GameRecord g;
    g.seconds = 125;
    for (int k = 0; k < 81; ++k) {
        const int row = k / 9 + 1, column = k % 9 + 1;
        // Each row starts three places on from the row above, plus one more every third row, which
        // makes a valid grid. Row 1 reads 1 to 9. Row 9, column 9 gives (24 + 2 + 8) % 9 + 1 = 8,
        // the given 8 that the last-line row expects.
        g.solution[k] = ((row - 1) * 3 + (row - 1) / 3 + (column - 1)) % 9 + 1;
        // Codes as these tests use them: 0 is an empty cell and 1 to 9 an entered digit. A given
        // is 10 plus its digit. A cell marked as a mistake is 20 plus its digit, or 20 alone when
        // it is empty.
        g.codes[k] = isGiven(row, column) ? 10 + g.solution[k] : 0;
    }
    // Cells 2 and 3 are row 1, columns 3 and 4, which isGiven leaves open, so these lines
    // overwrite no given.
    g.codes[2] = 3;
    g.codes[3] = 24;
    // Cell 73 is row 9, column 2 (73 / 9 + 1 and 73 % 9 + 1), an empty cell marked as a mistake.
    g.codes[73] = 20;
    return g;
}

// The same game as the old version wrote it: quoted values, no time, and marked
// entries stored as plain digits.
std::string version1Bytes(const GameRecord &g)
{
    std::string out;
    // Appends the opening text, the number in decimal and then the closing text.
    const auto value = [&out](const char *open, int number, const char *close) {
        out += open;
        out += std::to_string(number);
        out += close;
    };
    // The 81 solution lines come first, each a quote, a space, the digit and a closing quote. No
    // time line comes before them, so this layout has 162 lines.
    for (int digit : g.solution)
        value("\" ", digit, "\"\r\n");
    // A given keeps its whole code behind a quote and a space. Codes 0 and 20 become a bare 0. Any
    // other code keeps only its last digit, so 24 is written as "4" and the mistake mark is lost.
    for (int code : g.codes) {
        if (code >= 10 && code <= 19)
            value("\" ", code, "\"\r\n");
        else if (code % 10 == 0)
            out += "0\r\n";
        else
            value("\"", code % 10, "\"\r\n");
    }
    return out;
}

// Returns line `number`, counted from 1, with its own line end. It finds the line by stepping past
// number - 1 newlines, so single lines of a written file can be compared.
QByteArray line(const std::string &bytes, int number)
{
    qsizetype start = 0;
    const QByteArray all = QByteArray::fromStdString(bytes);
    for (int n = 1; n < number; ++n)
        start = all.indexOf('\n', start) + 1;
    return all.mid(start, all.indexOf('\n', start) + 1 - start);
}

// Replaces line `number` together with its line end. The replacement must bring its own end if the
// line count is to stay the same.
std::string withLine(std::string bytes, int number, const std::string &replacement)
{
    std::size_t start = 0;
    for (int n = 1; n < number; ++n)
        start = bytes.find('\n', start) + 1;
    const std::size_t end = bytes.find('\n', start) + 1;
    return bytes.replace(start, end - start, replacement);
}

// Returns the first `count` lines, each with its line end.
std::string firstLines(const std::string &bytes, int count)
{
    std::size_t end = 0;
    for (int n = 0; n < count; ++n)
        end = bytes.find('\n', end) + 1;
    return bytes.substr(0, end);
}

// Turns CRLF into LF by dropping every CR, for the rows that check files with bare LF line ends.
std::string lfOnly(std::string bytes)
{
    std::erase(bytes, '\r');
    return bytes;
}

} // namespace

// These declarations let QTest data columns and QFETCH carry std::string, GameRecord and the marks
// array.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(GameRecord)
using MarksRow = std::array<int, 81>;
Q_DECLARE_METATYPE(MarksRow)

class tst_GameFile : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each _data slot first, then runs its test once for every row that slot adds.
    void writesTheWorkedExample_data();
    void writesTheWorkedExample();
    void fileSize_data();
    void fileSize();
    void writesTimeAsThirtyThousandPlusReading_data();
    void writesTimeAsThirtyThousandPlusReading();
    void version1FixtureMatchesTheWorkedExample_data();
    void version1FixtureMatchesTheWorkedExample();
    void readsBothLayouts_data();
    void readsBothLayouts();
    void roundTrip();
    void rejectsMalformedFiles_data();
    void rejectsMalformedFiles();
    void needsNoMoreThanMaxBytes();
    void pencilMarks_data();
    void pencilMarks();
    void hintsTaken_data();
    void hintsTaken();
};

void tst_GameFile::writesTheWorkedExample_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("hex");
    // The time line holds 30000 plus the seconds: 30000 + 125 = 30125, written as the ASCII digits
    // of "30125" followed by CR and LF.
    QTest::newRow("time 30125") << 1 << QByteArray("33 30 31 32 35 0D 0A");
    QTest::newRow("solution r1c1") << 2 << QByteArray("31 0D 0A");
    QTest::newRow("solution r1c2") << 3 << QByteArray("32 0D 0A");
    QTest::newRow("solution r1c3") << 4 << QByteArray("33 0D 0A");
    QTest::newRow("solution r1c4") << 5 << QByteArray("34 0D 0A");
    QTest::newRow("given 1") << 83 << QByteArray("31 31 0D 0A");
    QTest::newRow("empty") << 84 << QByteArray("30 0D 0A");
    QTest::newRow("entered 3") << 85 << QByteArray("33 0D 0A");
    // Cell 3 holds code 24, the entered 4 marked as a mistake.
    QTest::newRow("4 marked wrong") << 86 << QByteArray("32 34 0D 0A");
    QTest::newRow("empty marked wrong") << 82 + 74 << QByteArray("32 30 0D 0A");
    QTest::newRow("last line") << 163 << QByteArray("31 38 0D 0A"); // given 8 at row 9, column 9
}

void tst_GameFile::writesTheWorkedExample()
{
    QFETCH(int, number);
    QFETCH(QByteArray, hex);
    const std::string bytes = game_file::write(workedExample());
    QCOMPARE(line(bytes, number).toHex(' ').toUpper(), hex);
    // Every one of the 163 lines ends in CRLF, the last one included.
    QCOMPARE(std::count(bytes.begin(), bytes.end(), '\n'), 163);
    QCOMPARE(std::count(bytes.begin(), bytes.end(), '\r'), 163);
    QVERIFY(bytes.ends_with("\r\n"));
}

void tst_GameFile::fileSize_data()
{
    QTest::addColumn<GameRecord>("game");
    QTest::addColumn<int>("size");
    GameRecord blank;
    blank.solution.fill(5);
    // With every code 0 and a solution of all 5s, each of the 162 value lines takes 3 bytes and
    // the time line takes 7: 7 + 162 * 3 = 493. So a default clock is written with five digits.
    QTest::newRow("all open") << blank << 493;
    // Each of the 30 two-digit givens adds a byte, and so do codes 24 and 20: 493 + 32 = 525.
    QTest::newRow("30 givens, 2 marked") << workedExample() << 525;
    GameRecord solved = workedExample();
    for (int k = 0; k < 81; ++k)
        solved.codes[k] = 10 + solved.solution[k];
    // When every cell is a two-digit given, each of the 81 codes adds one byte.
    QTest::newRow("solved") << solved << 493 + 81;
}

void tst_GameFile::fileSize()
{
    QFETCH(GameRecord, game);
    QFETCH(int, size);
    QCOMPARE(int(game_file::write(game).size()), size);
}

void tst_GameFile::writesTimeAsThirtyThousandPlusReading_data()
{
    QTest::addColumn<long long>("seconds");
    QTest::addColumn<QByteArray>("first");
    QTest::newRow("zero") << 0LL << QByteArray("30000\r\n");
    QTest::newRow("opened at 10:00, two minutes more") << 720LL << QByteArray("30720\r\n");
    // 30000 + 40000 = 70000 is more than 16 bits hold, yet it is still written whole.
    QTest::newRow("past 16 bits") << 40000LL << QByteArray("70000\r\n");
    // A negative clock is written as zero seconds.
    QTest::newRow("below zero stays a time") << -5LL << QByteArray("30000\r\n");
}

void tst_GameFile::writesTimeAsThirtyThousandPlusReading()
{
    QFETCH(long long, seconds);
    QFETCH(QByteArray, first);
    GameRecord g = workedExample();
    g.seconds = seconds;
    QCOMPARE(line(game_file::write(g), 1), first);
}

void tst_GameFile::version1FixtureMatchesTheWorkedExample_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("solution r1c1") << 1 << QByteArray("22 20 31 22 0D 0A");
    QTest::newRow("solution r1c2") << 2 << QByteArray("22 20 32 22 0D 0A");
    QTest::newRow("given 1") << 82 << QByteArray("22 20 31 31 22 0D 0A");
    QTest::newRow("empty") << 83 << QByteArray("30 0D 0A");
    QTest::newRow("entered 3") << 84 << QByteArray("22 33 22 0D 0A");
    // Code 24 keeps only its digit 4.
    QTest::newRow("entered 4, mark not stored") << 85 << QByteArray("22 34 22 0D 0A");
}

void tst_GameFile::version1FixtureMatchesTheWorkedExample()
{
    QFETCH(int, number);
    QFETCH(QByteArray, hex);
    QCOMPARE(line(version1Bytes(workedExample()), number).toHex(' ').toUpper(), hex);
}

void tst_GameFile::readsBothLayouts_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<GameRecord>("expected");
    QTest::addColumn<Layout>("layout");

    const GameRecord example = workedExample();
    const std::string current = game_file::write(example);
    // This is what the old layout cannot keep. It has no clock and no mistake marks, so 24 reads
    // back as 4 and 20 as an empty cell.
    GameRecord old = example;
    old.seconds = 0;
    old.codes[3] = 4;
    old.codes[73] = 0;

    QTest::newRow("current") << current << example << Layout::Current;
    QTest::newRow("current, LF line ends") << lfOnly(current) << example << Layout::Current;
    QTest::newRow("current, anything after line 163 ignored") << current + "not a game\r\n\0\xff" << example
                                                              << Layout::Current;
    QTest::newRow("version 1.0") << version1Bytes(example) << old << Layout::Version1;
    QTest::newRow("version 1.0, LF line ends") << lfOnly(version1Bytes(example)) << old << Layout::Version1;

    GameRecord atZero = example;
    atZero.seconds = 0;
    // The first value decides the layout. Exactly 30000, a time of zero seconds, already counts as
    // the current layout's time.
    QTest::newRow("30000 is a time, not a digit") << withLine(current, 1, "30000\r\n") << atZero << Layout::Current;

    // The current layout also reads past leading and trailing blanks, a tab, and quotes with or
    // without a space inside them.
    QTest::newRow("blanks and quotes around values")
        << withLine(withLine(withLine(current, 1, " 30125\t\r\n"), 2, "\" 1\"\r\n"), 86, "\"24\"\r\n") << example
        << Layout::Current;

    GameRecord outside = example;
    outside.codes[5] = 0;
    outside.codes[6] = 0;
    outside.codes[7] = 0;
    QTest::newRow("codes outside 0..29 read as empty cells")
        << withLine(withLine(withLine(current, 88, "-1\r\n"), 89, "30\r\n"), 90, "99999999999999999999\r\n")
        << outside << Layout::Current;

    GameRecord notAGrid = example;
    notAGrid.solution.fill(7);
    std::string sevens = firstLines(current, 1);
    for (int k = 0; k < 81; ++k)
        sevens += "7\r\n";
    sevens += current.substr(firstLines(current, 82).size());
    QTest::newRow("a solution that is no grid is taken as it is") << sevens << notAGrid << Layout::Current;

    const std::string bom = std::string(game_file::byte_order_mark);
    QTest::newRow("current, no line end after the last value") << current.substr(0, current.size() - 2) << example
                                                               << Layout::Current;
    QTest::newRow("current, LF line ends, none after the last value")
        << lfOnly(current).substr(0, current.size() - 163 - 1) << example << Layout::Current;
    QTest::newRow("current, a CR but no LF after the last value") << current.substr(0, current.size() - 1) << example
                                                                  << Layout::Current;
    QTest::newRow("version 1.0, no line end after the last value")
        << version1Bytes(example).substr(0, version1Bytes(example).size() - 2) << old << Layout::Version1;
    GameRecord lastCut = example;
    // Cutting three bytes leaves the last line "18" as "1", which reads as an entered 1.
    lastCut.codes[80] = 1;
    QTest::newRow("a last value cut short is read as it stands") << current.substr(0, current.size() - 3) << lastCut
                                                                 << Layout::Current;
    QTest::newRow("current, byte-order mark first") << bom + current << example << Layout::Current;
    QTest::newRow("version 1.0, byte-order mark first") << bom + version1Bytes(example) << old << Layout::Version1;

    GameRecord longest = example;
    // The file value 2147483647 is 30000 plus the longest clock. One more than that is rejected
    // below as more than a clock can hold.
    longest.seconds = game_file::max_seconds;
    QTest::newRow("longest time") << withLine(current, 1, "2147483647\r\n") << longest << Layout::Current;
}

void tst_GameFile::readsBothLayouts()
{
    QFETCH(std::string, bytes);
    QFETCH(GameRecord, expected);
    QFETCH(Layout, layout);
    const game_file::ReadResult r = game_file::read(bytes);
    // On failure, the reader's English problem text is printed.
    QVERIFY2(r.game, r.problem.english().c_str());
    QCOMPARE(r.layout, layout);
    QCOMPARE(r.game->seconds, expected.seconds);
    QCOMPARE(r.game->solution, expected.solution);
    QCOMPARE(r.game->codes, expected.codes);
}

void tst_GameFile::roundTrip()
{
    // The fixed seed makes the 50 games the same on every run. Each game has digits 1 to 9, codes
    // 0 to 29 and a clock below 100000, all values the reader keeps as they are.
    QRandomGenerator random(4);
    for (int n = 0; n < 50; ++n) {
        GameRecord g;
        for (int k = 0; k < 81; ++k) {
            g.solution[k] = random.bounded(1, 10);
            g.codes[k] = random.bounded(0, 30);
        }
        g.seconds = random.bounded(0, 100000);
        const game_file::ReadResult r = game_file::read(game_file::write(g));
        QVERIFY2(r.game, r.problem.english().c_str());
        // Whole records are compared, so any field that writing and reading again changes fails
        // the test.
        QVERIFY(*r.game == g);
    }
}

void tst_GameFile::rejectsMalformedFiles_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<QString>("problem");

    const std::string current = game_file::write(workedExample());
    const std::string old = version1Bytes(workedExample());
    QTest::newRow("empty") << std::string() << "The file is empty.";
    // A cut file names the last line it reached and the line count of its layout.
    QTest::newRow("time only") << firstLines(current, 1)
                               << "The file ends after line 1, but a saved game has 163 lines.";
    QTest::newRow("cut in the cell codes") << firstLines(current, 100)
                                           << "The file ends after line 100, but a saved game has 163 lines.";
    QTest::newRow("cut after a value without its line end")
        << firstLines(current, 100).substr(0, firstLines(current, 100).size() - 2)
        << "The file ends after line 100, but a saved game has 163 lines.";
    const std::string bom = std::string(game_file::byte_order_mark);
    QTest::newRow("byte-order mark, then the time only") << bom + firstLines(current, 1)
                                                         << "The file ends after line 1, but a saved game has 163 lines.";
    // A byte-order mark alone is treated like an empty file.
    QTest::newRow("byte-order mark alone") << bom << "The file is empty.";
    // Only a mark at the very start is skipped. Anywhere else it stops the line from holding a
    // number.
    QTest::newRow("byte-order mark past the first line") << withLine(current, 2, bom + "1\r\n")
                                                         << "Line 2 does not hold a number.";
    // The old layout has no time line, so it expects 162 lines.
    QTest::newRow("version 1.0 cut") << firstLines(old, 161)
                                     << "The file ends after line 161, but a saved game has 162 lines.";
    QTest::newRow("word for a digit") << withLine(current, 5, "four\r\n")
                                      << "Line 5 holds \"four\", which is not a number.";
    QTest::newRow("word for a code") << withLine(current, 120, "x\r\n") << "Line 120 holds \"x\", which is not a number.";
    QTest::newRow("blank line") << withLine(current, 3, "\r\n") << "Line 3 does not hold a number.";
    QTest::newRow("two numbers on a line") << withLine(current, 7, "1 2\r\n")
                                           << "Line 7 holds \"1 2\", which is not a number.";
    // The text of a line that holds no number is quoted as the file has it, quotes included.
    QTest::newRow("unclosed quote") << withLine(old, 2, "\" 2\r\n") << "Line 2 holds \"\" 2\", which is not a number.";
    QTest::newRow("binary") << std::string("\x7f\x45\x4c\x46\x02\x01\x01\0\0\0\n", 11) << "Line 1 does not hold a number.";
    QTest::newRow("nothing but NUL bytes") << std::string(3000, '\0') << "Line 1 does not hold a number.";
    // Forty digits get the shorter message without the line's text, as a blank line does.
    QTest::newRow("number too long for a line") << withLine(current, 2, std::string(40, '1') + "\r\n")
                                                << "Line 2 does not hold a number.";
    QTest::newRow("CR alone ends no line") << std::string("30125\r1\r2\r3\r4\r5\r6\r7\r8\r9\r1\r2\r3\r4\r5\r6\r7\r")
                                           << "Line 1 does not hold a number.";
    // After a value is read, it is checked to be a solution digit from 1 to 9.
    QTest::newRow("solution digit 0") << withLine(current, 2, "0\r\n")
                                      << "Line 2 holds the solution digit 0, but solution digits are 1 to 9.";
    QTest::newRow("solution digit 10") << withLine(current, 82, "10\r\n")
                                       << "Line 82 holds the solution digit 10, but solution digits are 1 to 9.";
    QTest::newRow("version 1.0 digit 12") << withLine(old, 40, "\" 12\"\r\n")
                                          << "Line 40 holds the solution digit 12, but solution digits are 1 to 9.";
    QTest::newRow("first value neither time nor digit")
        << withLine(current, 1, "500\r\n")
        << "Line 1 holds 500, which is neither a time value (30000 or more) nor a solution digit 1 to 9.";
    QTest::newRow("negative first value")
        << withLine(current, 1, "-3\r\n")
        << "Line 1 holds -3, which is neither a time value (30000 or more) nor a solution digit 1 to 9.";
    // Values quoted in a message are cut to 19 characters plus an ellipsis, with any sign counted,
    // as the later rows also show.
    QTest::newRow("26 nines quoted as the file has them, shortened")
        << withLine(current, 1, std::string(26, '9') + "\r\n")
        << "Line 1 holds the time value 9999999999999999999\u2026, which is more than a game clock can hold.";
    QTest::newRow("long word shortened") << withLine(current, 9, "abcdefghijklmnopqrstuvwxyz\r\n")
                                         << "Line 9 holds \"abcdefghijklmnopqrs\u2026\", which is not a number.";
    // The value is quoted as written, "+0012", not as the number 12 it reads as.
    QTest::newRow("digit quoted as written") << withLine(current, 5, "\" +0012\"\r\n")
                                             << "Line 5 holds the solution digit +0012, but solution digits are 1 to 9.";
    QTest::newRow("far below zero quoted as written")
        << withLine(current, 1, "-300000000000000000000\r\n")
        << "Line 1 holds -300000000000000000\u2026, which is neither a time value (30000 or more) nor a solution digit 1 "
           "to 9.";
    // One past the largest 32-bit signed value is too much for a time value.
    QTest::newRow("time past what a clock holds")
        << withLine(current, 1, "2147483648\r\n")
        << "Line 1 holds the time value 2147483648, which is more than a game clock can hold.";
}

void tst_GameFile::rejectsMalformedFiles()
{
    QFETCH(std::string, bytes);
    QFETCH(QString, problem);
    const game_file::ReadResult r = game_file::read(bytes);
    // A rejected file gives no game at all, only its problem text.
    QVERIFY(!r.game);
    QCOMPARE(QString::fromStdString(r.problem.english()), problem);
}

// The file routine reads only max_bytes: any game whose lines are as long as a value
// line may be must fit in them.
void tst_GameFile::needsNoMoreThanMaxBytes()
{
    // The file starts with the byte-order mark, the only bytes that are not on a padded line.
    std::string padded(game_file::byte_order_mark);
    // Each line is padded with leading blanks to max_line characters before its CRLF, the widest a
    // value line may be.
    const std::string wide(game_file::max_line - 5, ' ');
    for (int n = 0; n < 163; ++n)
        padded += wide + (n == 0 ? "30125" : "    1") + "\r\n";
    padded += std::string(game_file::max_line - game_file::marks_heading.size(), ' ')
        + std::string(game_file::marks_heading) + "\r\n";
    // There are 81 mark lines, with every cell marked with all of 1 to 9.
    for (int n = 0; n < 81; ++n)
        padded += std::string(game_file::max_line - 9, ' ') + "123456789\r\n";
    const std::size_t withMarks = padded.size();
    // A graded puzzle's section after the marks, its givens none (every cell is open).
    padded += std::string(game_file::max_line - game_file::puzzle_heading.size(), ' ')
        + std::string(game_file::puzzle_heading) + "\r\n";
    // The puzzle section holds three values, then nine rows of zeros for no givens. The test
    // expects a grade of 3.
    for (const char *value : {"1", "3", "0"})
        padded += std::string(game_file::max_line - 1, ' ') + value + "\r\n";
    for (int n = 0; n < 9; ++n)
        padded += std::string(game_file::max_line - 9, ' ') + "000000000\r\n";
    padded += std::string(game_file::max_line - game_file::hints_heading.size(), ' ')
        + std::string(game_file::hints_heading) + "\r\n";
    // The hint count is at its largest, which the test expects to read as max_hints.
    padded += std::string(game_file::max_line - 10, ' ') + "2147483647\r\n";
    // 163 + 1 + 81 + 1 + 3 + 9 + 1 + 1 = 260 padded lines of max_line + 2 bytes each, plus the
    // byte-order mark, must come to exactly max_bytes.
    QCOMPARE(padded.size(), game_file::max_bytes);
    const game_file::ReadResult r = game_file::read(padded);
    QVERIFY2(r.game, r.problem.english().c_str());
    QCOMPARE(r.game->seconds, 125);
    QCOMPARE(r.game->marks_problem.english(), std::string());
    // "123456789" sets bits 1 to 9: 0x3FE, that is 1022.
    QCOMPARE(r.game->marks[80], 0x3FE);
    QCOMPARE(r.game->puzzle_problem.english(), std::string());
    QVERIFY(r.game->puzzle);
    QCOMPARE(r.game->puzzle->grade, 3);
    QCOMPARE(r.game->hints_taken, game_file::max_hints);
    // withMarks ends after the 81 mark lines. Dropping those and the marks heading, 82 lines of
    // max_line + 2 bytes, leaves the byte-order mark and the 163 game lines.
    padded.resize(withMarks - 82 * (game_file::max_line + 2));

    // One character more on the last line is no value, even when the rest is cut off.
    const std::string longer = padded.substr(0, padded.size() - 2) + "11\r\n";
    // Cut to max_bytes as the file routine would cut it, the overlong last line is rejected rather
    // than read.
    QCOMPARE(game_file::read(std::string_view(longer).substr(0, game_file::max_bytes)).problem.english(),
             std::string("Line 163 does not hold a number."));
}

void tst_GameFile::pencilMarks_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<MarksRow>("marks"); // as read
    QTest::addColumn<std::string>("problem");       // why the marks were left out

    const GameRecord plain = workedExample();
    const std::string plainBytes = game_file::write(plain);
    GameRecord marked = plain;
    // Bit d stands for pencil mark d, so digits 2, 5 and 7 give 4 + 32 + 128.
    marked.marks[1] = 1 << 2 | 1 << 5 | 1 << 7; // row 1, column 2
    marked.marks[2] = 1 << 9;                    // under the entered 3: kept, not shown
    marked.marks[3] = 0x3FE;                     // on the marked mistake
    const std::string markedBytes = game_file::write(marked);
    const std::array<int, 81> none{};

    QTest::newRow("none: the 163 lines alone") << plainBytes << none << std::string();
    QTest::newRow("some") << markedBytes << marked.marks << std::string();
    QTest::newRow("other text after line 163") << plainBytes + "notes\r\n" << none << std::string();
    QTest::newRow("old layout, no time") << version1Bytes(plain) << none << std::string();
    QTest::newRow("cut short") << firstLines(markedBytes, 200) << none
                               << std::string("The pencil marks end after line 200.");
    // Digits must rise and not repeat. Here 752, 225, 05 and -5 all fail, and the whole section is
    // dropped, not just the one line.
    QTest::newRow("digits falling") << withLine(markedBytes, 166, "752\r\n") << none
                                    << std::string("Line 166 does not hold pencil marks.");
    QTest::newRow("a digit twice") << withLine(markedBytes, 166, "225\r\n") << none
                                   << std::string("Line 166 does not hold pencil marks.");
    QTest::newRow("a zero among digits") << withLine(markedBytes, 166, "05\r\n") << none
                                         << std::string("Line 166 does not hold pencil marks.");
    QTest::newRow("negative") << withLine(markedBytes, 166, "-5\r\n") << none
                              << std::string("Line 166 does not hold pencil marks.");
    QTest::newRow("not a number") << withLine(markedBytes, 170, "x\r\n") << none
                                  << std::string("Line 170 does not hold pencil marks.");
    QTest::newRow("marks on a given") << withLine(markedBytes, 165, "4\r\n") << none
                                      << std::string("Line 165 gives pencil marks to a given.");
    // Row 1, column 9 holds a given 9, the highest given code.
    QTest::newRow("marks on a given 9") << withLine(markedBytes, 173, "4\r\n") << none
                                        << std::string("Line 173 gives pencil marks to a given.");
}

// The marks follow the 163 lines of the game only when there are some; a damaged
// section never stops the game from opening, it only loses its marks.
void tst_GameFile::pencilMarks()
{
    QFETCH(std::string, bytes);
    QFETCH(MarksRow, marks);
    QFETCH(std::string, problem);
    const game_file::ReadResult r = game_file::read(bytes);
    QVERIFY2(r.game, r.problem.english().c_str());
    // Even when its marks are dropped, the game's solution still matches.
    QCOMPARE(r.game->marks, marks);
    QCOMPARE(r.game->marks_problem.english(), problem);
    const GameRecord plain = workedExample();
    QCOMPARE(r.game->solution, plain.solution);
    // The old layout loses the time and the mistake marks, so only its solution is compared.
    if (r.layout == Layout::Version1)
        return;
    QCOMPARE(r.game->codes, plain.codes);

    // Written again, the game lines come first, unchanged by whatever followed them.
    const std::string again = game_file::write(*r.game);
    const std::string firstGame = firstLines(game_file::write(plain), 163);
    QVERIFY(again.starts_with(firstGame));
    // With no marks, nothing follows the game lines, so trailing notes and a dropped section are
    // not written back.
    if (marks == std::array<int, 81>{})
        QCOMPARE(again, firstGame);
    else {
        QCOMPARE(line(again, 164), QByteArray("\"pencil marks\"\r\n"));
        // Marks are written as their digits in rising order, with 0 for none: 257 for cell 1, 9
        // for cell 2 and 123456789 for cell 3.
        QCOMPARE(line(again, 166), QByteArray("257\r\n"));
        QCOMPARE(line(again, 167), QByteArray("9\r\n"));
        QCOMPARE(line(again, 168), QByteArray("123456789\r\n"));
        QCOMPARE(line(again, 165), QByteArray("0\r\n"));
        // The size adds 16 bytes for the quoted heading and its CRLF and 3 for each "0\r\n". The
        // extra digits add 2 more for 257 and 8 more for 123456789.
        QCOMPARE(again.size(), firstGame.size() + 16 + 81 * 3 + 2 + 8);
    }
}

void tst_GameFile::hintsTaken_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<int>("hints"); // as read
    QTest::addColumn<bool>("marked"); // the marks section read whole

    GameRecord plain = workedExample();
    GameRecord hinted = plain;
    hinted.hints_taken = 3;
    GameRecord both = hinted;
    both.marks[1] = 1 << 2 | 1 << 5 | 1 << 7;
    const std::string hintedBytes = game_file::write(hinted);
    const std::string bothBytes = game_file::write(both);
    // The hints section as written is a quoted heading followed by the count.
    const std::string hints = "\"hints taken\"\r\n3\r\n";

    QTest::newRow("none: the 163 lines alone") << game_file::write(plain) << 0 << false;
    QTest::newRow("alone") << hintedBytes << 3 << false;
    QTest::newRow("after the marks") << bothBytes << 3 << true;
    // Bare LF ends, blanks around both lines and no final line end are all still read.
    QTest::newRow("LF and blanks") << firstLines(hintedBytes, 163) + " \"hints taken\" \n 3 " << 3 << false;
    // A heading with no count reads as no hints, not as a failure.
    QTest::newRow("heading alone") << firstLines(hintedBytes, 164) << 0 << false;
    QTest::newRow("not a number") << withLine(hintedBytes, 165, "three\r\n") << 0 << false;
    QTest::newRow("negative") << withLine(hintedBytes, 165, "-3\r\n") << 0 << false;
    QTest::newRow("more than a count holds") << withLine(hintedBytes, 165, "2147483648\r\n") << 0 << false;
    // When the marks section is damaged, the count after it is lost too.
    QTest::newRow("after damaged marks") << withLine(bothBytes, 166, "752\r\n") << 0 << false;
    // Hints placed before the marks are read, but the marks after them are not.
    QTest::newRow("before the marks") << firstLines(bothBytes, 163) + hints + bothBytes.substr(firstLines(bothBytes, 163).size())
                                      << 3 << false;
    // The old layout reads no sections after its lines.
    QTest::newRow("old layout, no time") << version1Bytes(plain) + hints << 0 << false;
}

// The hints the player took follow the game, and its marks, only when there are some:
// a damaged count is read as none and never stops the game from opening.
void tst_GameFile::hintsTaken()
{
    QFETCH(std::string, bytes);
    QFETCH(int, hints);
    QFETCH(bool, marked);
    const game_file::ReadResult r = game_file::read(bytes);
    QVERIFY2(r.game, r.problem.english().c_str());
    QCOMPARE(r.game->hints_taken, hints);
    // marks[1] is the only cell these rows mark, so it shows whether the marks section was read.
    QCOMPARE(r.game->marks[1] != 0, marked);
    // The rewrite is compared only when the codes and marks came back whole.
    if (r.layout == Layout::Version1 || !r.game->marks_problem.empty())
        return;
    QCOMPARE(r.game->codes, workedExample().codes);
    const std::string again = game_file::write(*r.game);
    // Reading the rewrite gives the same game, compared through the optional.
    QCOMPARE(game_file::read(again).game, r.game);
    // A hint count of 0 writes no section, while 3 writes its heading and count at the very end.
    QCOMPARE(again.ends_with("\r\n\"hints taken\"\r\n3\r\n"), hints == 3);
}

// These tests need no QApplication, so the appless main runs them.
QTEST_APPLESS_MAIN(tst_GameFile)
#include "tst_game_file.moc"
