// Saving and opening games through the File menus, with the board, the clock and the
// names of the game around them.
#include "clock/game_clock.h"
#include "engine/game_state.h"
#include "engine/play.h"
#include "savedgame/game_file.h"
#include "savedgame/game_name.h"
#include "savedgame/game_storage.h"
#include "savedgame/records.h"
#include "support/worked_board.h"
#include "support/commands.h"
#include "support/fake_file_dialog.h"
#include "support/fakes.h"
#include "windows/board_window.h"
#include "windows/cell_colours.h"
#include "windows/picture_button.h"
#include "windows/start_window.h"
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <climits>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using game_file::GameRecord;

namespace {

// Rows within a band are shifted by three and each band by one more, so every row, column and box
// holds 1 to 9 once. Row 1 column 1 gives 0 % 9 + 1 = 1; row 2 column 1 gives 3 % 9 + 1 = 4; row 4
// column 1 gives (9 + 1 + 0) % 9 + 1 = 2; row 9 column 9 gives (24 + 2 + 8) % 9 + 1 = 8.
int gridDigit(int row, int column) { return ((row - 1) * 3 + (row - 1) / 3 + (column - 1)) % 9 + 1; }

// The solution every test lays and expects back, indexed by row and column from 1 to 9, so it can
// be compared with game::current().solution after an Open.
game::Grid grid()
{
    // Value-initialised, so any slot the loops do not reach, such as index 0, stays zero and two
    // grids built here compare equal.
    game::Grid g{};
    for (int row = 1; row <= 9; ++row)
        for (int column = 1; column <= 9; ++column)
            g[row][column] = qint16(gridDigit(row, column));
    return g;
}

// A game as a file holds it: the grid above, with `codes` on the board.
GameRecord record(std::array<int, 81> codes, long long seconds)
{
    GameRecord g;
    // The flat index k is turned back into the 1-based row and column gridDigit expects, so the
    // file's solution matches grid() cell by cell.
    for (int k = 0; k < 81; ++k)
        g.solution[k] = gridDigit(cell::rowOf(k), cell::columnOf(k));
    // Only the solution, the cell codes and the seconds are set; every other field keeps
    // GameRecord's default, so files written from here carry nothing else.
    g.codes = codes;
    g.seconds = seconds;
    return g;
}

// The codes of a freshly laid board: the 30 givens of the pattern.
std::array<int, 81> freshCodes(const Form2 &board)
{
    // Codes follow the file's scheme: 0 for an open empty cell, and 10 plus the digit for a given.
    // A disabled cell holding the solution digit 5 becomes 15.
    std::array<int, 81> codes{};
    // The board's enabled state decides what counts as a given, so the result matches whatever
    // pattern form2() laid.
    for (int k = 0; k < 81; ++k)
        codes[k] = board.Number[k]->isEnabled() ? 0 : 10 + gridDigit(cell::rowOf(k), cell::columnOf(k));
    return codes;
}

// Cell k holding `text` on the background `back`: an entry, an entry marked wrong, or a hint.
void setCell(Form2 &, int k, const QString &text, quint32 back)
{
    // The change goes through worked::changeGame on the model rather than the widget, so the board
    // is redrawn from the game as the program itself would draw it.
    worked::changeGame([&](model::Game &g) {
        // An empty text gives 0, which makes an empty cell; a marked empty cell is written to the
        // file as code 20.
        const int digit = text.toInt();
        model::Cell &c = g.cells[k];
        // A cell on the given background becomes a hint holding the digit and returns at once, so
        // the wrong flag is never set on it.
        if (back == cell::Given) {
            c = {digit, model::Kind::Hint};
            return;
        }
        // Other cells take the digit as a player entry, and the Mistake background alone decides
        // the wrong flag; the file then holds 20 plus the digit for such a cell, as 24 for a
        // marked 4.
        c = model::entered(c, digit);
        c.wrong = back == cell::Mistake;
    });
}

// The caption must match exactly, mnemonic ampersand and any trailing space included, as in the
// start window's "&Open ".
void trigger(QMenu *menu, const QString &caption)
{
    // The first action with that caption is triggered and the search stops there.
    for (QAction *a : menu->actions())
        if (a->text() == caption) {
            a->trigger();
            return;
        }
    QFAIL(qPrintable("no menu item " + caption));
}

// A missing or unreadable file gives an empty array, so comparing it with expected bytes fails the
// check rather than the run.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QIODevice::WriteOnly alone truncates in Qt, so an existing file is replaced and not merged with
// what it held.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The whole array must be written; a short write fails the test before the file is used.
    QCOMPARE(f.write(bytes), bytes.size());
}

// The bytes game_file::write produces, used as the expected contents of every saved file.
QByteArray bytesOf(const GameRecord &g) { return QByteArray::fromStdString(game_file::write(g)); }

// What a board cell shows: its text, both colours and whether the player may change it. The
// defaulted == compares all four.
struct CellState {
    QString text;
    quint32 back;
    quint32 fore;
    bool enabled;
    bool operator==(const CellState &) const = default;
};

// Everything an Open may change.
struct Snapshot {
    // The fields of Snapshot are the state an Open touches: solution, the clock's four values,
    // hint count, the two names and every cell.
    game::Grid solution;
    double start_time, paused_elapsed;
    qint64 elapsed_base;
    bool clock_paused;
    int hint_count;
    QString game_name, game_path;
    QList<CellState> cells;
    bool operator==(const Snapshot &) const = default;

    // Reads the game namespace's globals and the board, so two snapshots taken around a failed or
    // cancelled Open must be equal.
    static Snapshot take(const Form2 &board)
    {
        // Aggregate initialisation follows the declaration order above; cells starts empty and is
        // filled below.
        Snapshot s{game::current().solution,   game::start_time, game::paused_elapsed, game::elapsed_base, game::clock_paused,
                   game::current().hint_count, game::game_name,  game::game_path,      {}};
        // Cells are appended in board.Number order, so equal lists mean equal cells at equal
        // places.
        for (const BoardCell *c : board.Number)
            s.cells.append({c->text(), cell::backColor(*c), cell::foreColor(*c), c->isEnabled()});
        return s;
    }
};

// Takes away the right to write a folder for as long as it lives: its mode becomes
// read-only, and a test run as root (whom modes do not stop) runs as nobody meanwhile.
class ReadOnlyFolder {
public:
    // Makes the folder readable and searchable but not writable for anyone. Modes do not stop
    // root, so a root run also changes its real and effective ids to nobody.
    explicit ReadOnlyFolder(const QString &folder) : folder_(folder)
    {
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                           | QFile::ReadOther | QFile::ExeOther);
        // Only when root; an ordinary user is already stopped by the mode.
        if (::geteuid() == 0) {
            asNobody_ = true;
            // The group goes first, since once the effective user is nobody the gid could no
            // longer be changed. The saved ids stay 0 so the destructor can win root back.
            if (::setresgid(nobody, nobody, 0) != 0 || ::setresuid(nobody, nobody, 0) != 0)
                qFatal("cannot run as nobody");
        }
    }
    // Undoes the constructor in reverse: root is regained first, then the folder mode is restored.
    ~ReadOnlyFolder()
    {
        // The uid is restored before the gid, because only with root regained may the gid be set
        // back.
        if (asNobody_ && (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0))
            qFatal("cannot run as root again");
        // The folder is given a fixed mode with owner write rather than the mode it had before,
        // which is enough for the temporary folder to be removed.
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                           | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }

private:
    // Named as it stands, matching the id the crash test's children take.
    static constexpr unsigned nobody = 65534;
    QString folder_;
    bool asNobody_ = false;
};

// Lets files grow to 100 bytes only, as on a full disk, for as long as it lives;
// when it is not wanted it changes nothing.
class DiskFull {
public:
    // With wanted false nothing is touched, so the object can sit unconditionally in a test's
    // scope.
    explicit DiskFull(bool wanted) : wanted_(wanted)
    {
        if (!wanted_)
            return;
        // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignored, the
        // write fails with EFBIG instead and the save must report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // The previous limits are kept so the destructor can put them back.
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        // Only the soft limit is lowered to 100 bytes; the hard limit is unchanged, so raising it
        // again needs no privilege.
        small.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // Restores the limits as soon as the scope ends, before the test reads or writes any more
    // files.
    ~DiskFull()
    {
        if (wanted_)
            setrlimit(RLIMIT_FSIZE, &saved_);
    }

private:
    bool wanted_;
    // Zeroed so the member is defined even when wanted is false and getrlimit is never called.
    rlimit saved_{};
};

} // namespace

// Each test gets new fakes, a new game, and fresh temporary folders from init(); cleanup() removes
// the windows so the next test lays a new board.
class tst_SaveOpen : public QObject {
    Q_OBJECT

private:
    // Set by init() each time; the test changes the clock's now directly to move time.
    fakes::Clock *clock = nullptr;
    // Records each box the program shows and hands back the queued answers.
    fakes::MessageBoxes *boxes = nullptr;
    // Hands back the queued file names one per dialog and records where each dialog started.
    fakes::FileDialogs *dialogs = nullptr;
    // Replaced in each init(), so the previous test's files go when the old folder is destroyed.
    std::unique_ptr<QTemporaryDir> dir;
    // The player's home for this test, with Documents, config and state folders all inside it.
    std::unique_ptr<QTemporaryDir> home;

    // A path inside this test's temporary folder.
    QString path(const QString &name) const { return dir->filePath(name); }
    // The player's documents folder: each test has a home of its own.
    QString documents() const { return home->filePath("Documents"); }
    // A board laid at now = 1000, played for `seconds`.
    Form2 &boardPlayedFor(double seconds)
    {
        // The board is laid while the test clock reads 1000; advancing now afterwards is played
        // time.
        Form2 &board = form2();
        clock->now += seconds;
        return board;
    }
    // Does to the game and clock what Solve does: the solution is shown, the play buttons are
    // hidden, and the clock is stopped with nothing pending, so only elapsed_base remains.
    void stopAsSolveDoes(Form2 &board)
    {
        // Solve_it replaces the whole game, every cell included.
        worked::changeGame([](model::Game &g) { g = play::Solve_it(g); });
        for (PictureButton *b : {board.Done_but, board.hint_but, board.check_but, board.solve_but})
            QVERIFY(!b->isVisible());
        game::clock_paused = true;
        // With paused_elapsed 0, saveAfterSolve saves 90 seconds, the carried base, instead of
        // 290.
        game::paused_elapsed = 0;
    }

private slots:
    // The fakes are installed before any window exists, so each window finds the test clock, boxes
    // and dialogs.
    void init();
    void cleanup();

    void saveWritesTheBoardAndTheReadingAtThePause();
    void savingTwiceWhilePausedWritesTheSameTime();
    void saveAfterSolve();
    void openedAtTenMinutesAndSavedTwoMinutesLater();
    void saveDialogNames_data();
    void saveDialogNames();
    void cancelledSaveWritesNothing();
    void hiddenBoardOffersNoDialog();
    void failedSaveSaysSoAndKeepsTheOldFile_data();
    void failedSaveSaysSoAndKeepsTheOldFile();

    void saveWhereOnlyTheFileMayBeWritten_data();
    void saveWhereOnlyTheFileMayBeWritten();
    void dialogsStartWhereThePlayerKeepsGames();
    void bareNameLandsInTheGamesFolder_data();
    void bareNameLandsInTheGamesFolder();

    void openRestoresCellsByCode_data();
    void openRestoresCellsByCode();
    void openFromTheBoardAfterSolve();
    void openVersion1();
    void openFromTheStartWindow();
    void openHandEditedFiles_data();
    void openHandEditedFiles();
    void openRejectsWhatIsNoGame_data();
    void openRejectsWhatIsNoGame();
    void cancelledOpenFromTheBoard();
    void roundTrip();
    void recordsOfAnOpenedGame_data();
    void recordsOfAnOpenedGame();
    void openReadsOnlyWhatTheGameNeeds();
    void openOffersTheKeptCopy_data();
    void openOffersTheKeptCopy();
    void openSaysWhyItCannotRead_data();
    void openSaysWhyItCannotRead();
    void nameThatIsNotUtf8_data();
    void nameThatIsNotUtf8();
    void namesAreShownAsTheyAre();
    void trimName_data();
    void trimName();
};

void tst_SaveOpen::init()
{
    fakes::installAll();
    // now starts at 1000, so boards lay at 1000 and start_time values can be checked by
    // subtraction.
    clock = &fakes::Clock::install(1000.0);
    boxes = &fakes::MessageBoxes::install();
    dialogs = &fakes::FileDialogs::install();
    // A generated game on grid() is installed, so every board in these tests has the same
    // solution.
    game::install(model::newGame(grid()));
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    // HOME and the XDG folders point into the test's own home, so documents, settings, records and
    // recovery copies never reach the real ones.
    qputenv("HOME", home->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home->filePath(".config").toUtf8());
    qputenv("XDG_STATE_HOME", home->filePath(".local/state").toUtf8());
}

// delete on a null pointer does nothing, so tests that never made a window are fine here.
void tst_SaveOpen::cleanup()
{
    delete existingForm2();
    delete existingForm1();
}

// Played 125.4 s, the file holds 125: the fraction is dropped. Codes: entry 3 is 3, marked entry 4
// is 20 + 4 = 24, a marked empty cell is 20.
void tst_SaveOpen::saveWritesTheBoardAndTheReadingAtThePause()
{
    Form2 &board = boardPlayedFor(125.4);
    std::array<int, 81> codes = freshCodes(board);
    setCell(board, cell::index(1, 3), "3", cell::White);
    codes[cell::index(1, 3)] = 3;
    setCell(board, cell::index(1, 4), "4", cell::Mistake);
    codes[cell::index(1, 4)] = 24;
    setCell(board, cell::index(9, 2), "", cell::Mistake); // marked by Check, then emptied
    codes[cell::index(9, 2)] = 20;

    // One answer queued for one dialog.
    dialogs->answers = {path("game.sku")};
    // The ten minutes spent choosing a name must not reach the file, because the menu paused the
    // clock first.
    dialogs->onAsk = [this](const auto &) { clock->now += 600; }; // ten minutes in the dialog
    trigger(board.fileMenu, "&Save");

    // The expected bytes are the fresh givens plus the three changed cells at 125 seconds.
    QCOMPARE(contents(path("game.sku")), bytesOf(record(codes, 125)));
    QCOMPARE(dialogs->asked.size(), 1);
    QCOMPARE(dialogs->asked[0].kind, fakes::FileDialogs::Save);
    QCOMPARE(dialogs->asked[0].filter, "SKU Files (*.sku)");
    QCOMPARE(dialogs->asked[0].initialName, documents() + "/my game");
    QVERIFY(boxes->asked.isEmpty());
    // Saving names nothing: the next Save offers the same default.
    QCOMPARE(game::game_path, "my game");
    QCOMPARE(game::game_name, "");

    // The clock is still paused at the same reading, and goes on from it on the board.
    QVERIFY(game::clock_paused);
    // The pause keeps the fraction: 125.4, not 125.
    QCOMPARE(game::paused_elapsed, 125.4);
    // now is 1000 + 125.4 + 600 = 1725.4, and start_time 1600, so resuming goes on from 125.4.
    QCOMPARE(game::start_time, clock->now - 125.4);
    QVERIFY(board.Timer1.isActive());
    QCOMPARE(board.Timelapse->text(), " Paused ");
    // The 30 s before the mouse moves are paused time; the reading after resuming is still 125.
    clock->now += 30;
    board.surfaceMouseMove();
    QVERIFY(!game::clock_paused);
    QCOMPARE(game_clock::reading(clock->now), 125);
}

// Two saves 300 s apart while paused must write identical bytes.
void tst_SaveOpen::savingTwiceWhilePausedWritesTheSameTime()
{
    Form2 &board = boardPlayedFor(61);
    dialogs->answers = {path("a.sku"), path("b.sku")};
    trigger(board.fileMenu, "&Save");
    clock->now += 300;
    trigger(board.fileMenu, "&Save");
    QCOMPARE(contents(path("a.sku")), contents(path("b.sku")));
    // The first line is the one a 61-second reading gives; the 300 s between saves added nothing.
    QVERIFY(contents(path("a.sku")).startsWith("30061\r\n"));
    QVERIFY(game::clock_paused);
}

// After Solve the saved time is the carried base alone, and every cell is written as a given.
void tst_SaveOpen::saveAfterSolve()
{
    // Cleared before the board is laid so that only the value set after it counts.
    game::elapsed_base = 0;
    Form2 &board = boardPlayedFor(200);
    game::elapsed_base = 90; // carried over from an opened game
    board.pause_clock();
    stopAsSolveDoes(board);
    // Time after Solve is not counted, so 1000 more seconds change nothing.
    clock->now += 1000; // stopped time is not counted

    dialogs->answers = {path("solved.sku")};
    trigger(board.fileMenu, "&Save");

    // Every cell given-coded: 10 plus its solution digit, as the solved board shows it.
    std::array<int, 81> codes{};
    for (int k = 0; k < 81; ++k)
        codes[k] = 10 + gridDigit(cell::rowOf(k), cell::columnOf(k));
    QCOMPARE(contents(path("solved.sku")), bytesOf(record(codes, 90)));
    QVERIFY(game::clock_paused);
    QCOMPARE(game::paused_elapsed, 0.0);
}

// Opening sets elapsed_base to the file's 600 s; 120.3 s of play then gives 720 whole seconds at
// the second save.
void tst_SaveOpen::openedAtTenMinutesAndSavedTwoMinutesLater()
{
    Form2 &board = form2();
    writeFile(path("ten.sku"), bytesOf(record(freshCodes(board), 600)));
    // Two dialogs: the Open takes ten.sku, the Save takes twelve.sku.
    dialogs->answers = {path("ten.sku"), path("twelve.sku")};
    trigger(board.fileMenu, "&Open");
    QCOMPARE(game::elapsed_base, 600);

    clock->now += 120.3;
    trigger(board.fileMenu, "&Save");
    QVERIFY(contents(path("twelve.sku")).startsWith("30720\r\n"));
    // The Save dialog starts at the opened file's full path.
    QCOMPARE(dialogs->asked[1].initialName, path("ten.sku"));
}

// gamePath is game_path before the save, offered the name the dialog starts with, typed what the
// player chooses, and written the only file that appears.
void tst_SaveOpen::saveDialogNames_data()
{
    QTest::addColumn<QString>("gamePath");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // With no extension typed, .sku is added; an existing extension, .SKU or .txt, is kept as
    // typed.
    QTest::newRow("first save") << "" << "<documents>/my game" << "my game" << "my game.sku";
    QTest::newRow("game opened before") << "/games/easy.SKU" << "/games/easy.SKU" << "easy.SKU" << "easy.SKU";
    QTest::newRow("other extension kept") << "" << "<documents>/my game" << "notes.txt" << "notes.txt";
}

void tst_SaveOpen::saveDialogNames()
{
    QFETCH(QString, gamePath);
    QFETCH(QString, offered);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    // documents() depends on this test's home, so the placeholder is replaced at run time.
    offered.replace("<documents>", documents());
    game::game_path = gamePath;
    game::game_name = "kept";
    Form2 &board = form2();
    dialogs->answers = {path(typed)};
    trigger(board.fileMenu, "&Save");
    QCOMPARE(dialogs->asked.value(0).initialName, offered);
    // Exactly one file, so nothing else such as a temporary is left beside it.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{written});
    // An empty game_path becomes the default "my game"; a path already set is kept, and game_name
    // is never changed by saving.
    QCOMPARE(game::game_path, gamePath.isEmpty() ? "my game" : gamePath);
    QCOMPARE(game::game_name, "kept");
}

// No answer is queued, so the dialog gives no name and nothing may be written or shown.
void tst_SaveOpen::cancelledSaveWritesNothing()
{
    Form2 &board = boardPlayedFor(10);
    trigger(board.fileMenu, "&Save");
    QCOMPARE(dialogs->asked.size(), 1);
    QVERIFY(QDir(dir->path()).isEmpty());
    QVERIFY(boxes->asked.isEmpty());
    // The menu paused the clock; a cancelled save leaves it paused with the timer still running.
    QVERIFY(game::clock_paused);
    QVERIFY(board.Timer1.isActive());
}

// Save_Click on a hidden board opens no dialog but still sets the default name.
void tst_SaveOpen::hiddenBoardOffersNoDialog()
{
    Form2 &board = form2();
    board.hide();
    Save_Click(board);
    QVERIFY(dialogs->asked.isEmpty());
    QCOMPARE(game::game_path, "my game");
}

// Four ways a write fails: a missing folder, a file where the folder should be, a folder where the
// file should be, and a full disk over an existing game.
void tst_SaveOpen::failedSaveSaysSoAndKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("no such folder") << "missing/game.sku" << false;
    QTest::newRow("folder is a file") << "plain/game.sku" << false;
    QTest::newRow("name taken by a folder") << "taken.sku" << false;
    QTest::newRow("disk full, old game in place") << "old.sku" << true;
}

void tst_SaveOpen::failedSaveSaysSoAndKeepsTheOldFile()
{
    QFETCH(QString, target);
    QFETCH(bool, diskFull);
    // Files and folders for every row are made before the listing, so each row checks the same
    // folder.
    writeFile(path("plain"), "not a folder");
    QVERIFY(QDir(dir->path()).mkdir("taken.sku"));
    const QByteArray old = bytesOf(record({}, 42));
    writeFile(path("old.sku"), old);
    // Hidden entries are listed too, so a temporary file a failed save left behind would show as a
    // difference.
    const QStringList before = QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    Form2 &board = boardPlayedFor(30);
    dialogs->answers = {path(target)};
    {
        // The limit holds only while the save runs; the checks below read and compare without it.
        DiskFull full(diskFull);
        trigger(board.fileMenu, "&Save");
    }

    QCOMPARE(boxes->asked.size(), 1);
    const QString prompt = boxes->asked[0].prompt;
    // Parts of the prompt are separated by \r; the reason follows the colon.
    QVERIFY2(prompt.startsWith("The game was not saved.\rSudoku Tessaro could not write " + path(target) + ": "),
             qPrintable(prompt));
    QVERIFY(prompt.endsWith(".\rAny game saved there before is unchanged. Choose another folder or name and save "
                            "again."));
    // The reason must come from the actual error, never a generic one.
    QVERIFY2(!prompt.contains("Unknown error"), qPrintable(prompt));
    QCOMPARE(boxes->asked[0].title, "Game not saved");
    // The game already in old.sku keeps its exact bytes, and the folder listing is unchanged.
    QCOMPARE(contents(path("old.sku")), old);
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QVERIFY(board.Timer1.isActive());
    // A failed save leaves start_time where 30 s of play put it.
    QCOMPARE(game::start_time, clock->now - 30);
}

void tst_SaveOpen::saveWhereOnlyTheFileMayBeWritten_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<bool>("diskFull");
    // Empty means the save succeeded and no box is expected.
    QTest::addColumn<QString>("outcome"); // the sentence after the reason, or empty when saved
    QTest::newRow("a writable file is written in place") << true << true << false << "";
    QTest::newRow("no file to write over") << false << false << false << "Any game saved there before is unchanged.";
    QTest::newRow("a read-only file") << true << false << false << "Any game saved there before is unchanged.";
    // The new game does not fit in the recovery copy either, so the file is not touched.
    QTest::newRow("in place, disk full") << true << true << true << "Any game saved there before is unchanged.";
}

// A folder the player may not write takes no temporary file beside the game, so the
// game is written over the file itself, when the player may write that file.
void tst_SaveOpen::saveWhereOnlyTheFileMayBeWritten()
{
    QFETCH(bool, exists);
    QFETCH(bool, fileWritable);
    QFETCH(bool, diskFull);
    QFETCH(QString, outcome);
    // Others may read and search the test folder, so a run as nobody can reach shared.
    QFile::setPermissions(dir->path(), QFile::permissions(dir->path()) | QFile::ExeOther | QFile::ReadOther);
    // The recovery copy goes to the player's state folder, in a home open to nobody too.
    QFile::setPermissions(home->path(), QFile::permissions(home->path()) | QFile::WriteOther | QFile::ExeOther);
    QVERIFY(QDir().mkdir(path("shared")));
    const QString target = path("shared/game.sku");
    const QByteArray old = bytesOf(record({}, 42));
    if (exists) {
        writeFile(target, old);
        // A writable file is open to others too, since a root run writes it as nobody.
        QVERIFY(QFile::setPermissions(target, fileWritable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther
                                                                  | QFile::WriteOther
                                                            : QFile::ReadOwner | QFile::ReadOther));
    }

    Form2 &board = boardPlayedFor(30);
    const QByteArray game = bytesOf(record(freshCodes(board), 30));
    dialogs->answers = {target};
    {
        // The folder turns read-only before the limit applies; at the end of the scope the limit
        // goes first and the folder rights come back after.
        ReadOnlyFolder readOnly(path("shared"));
        // The check proves the test's user truly cannot write the folder, including as nobody when
        // root.
        QVERIFY(!QFileInfo(path("shared")).isWritable());
        DiskFull full(diskFull);
        trigger(board.fileMenu, "&Save");
    }

    // The folder takes no temporary file, and a missing file stays missing.
    QCOMPARE(QDir(path("shared")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             exists ? QStringList{"game.sku"} : QStringList{});
    // On success the in-place write holds the new game, and the recovery copy is removed.
    if (outcome.isEmpty()) {
        QVERIFY2(boxes->asked.isEmpty(), qPrintable(boxes->asked.value(0).prompt));
        QCOMPARE(contents(target), game);
        QVERIFY(!QFileInfo::exists(game_storage::recoveryFile(target)));
        return;
    }
    QCOMPARE(boxes->asked.size(), 1);
    const QString prompt = boxes->asked[0].prompt;
    QVERIFY2(prompt.startsWith("The game was not saved.\rSudoku Tessaro could not write " + target + ": "),
             qPrintable(prompt));
    QVERIFY2(prompt.endsWith(".\r" + outcome + " Choose another folder or name and save again."), qPrintable(prompt));
    // A missing file reads as empty; a read-only file or one on a full disk keeps the old game.
    QCOMPARE(contents(target), exists ? old : QByteArray());
}

// The dialogs start in the player's documents folder (made when missing), then in the
// folder of the game last opened or saved in this run; "my game" stays the name offered.
void tst_SaveOpen::dialogsStartWhereThePlayerKeepsGames()
{
    // Two folders for the dialogs to move between, and no documents folder yet.
    QVERIFY(QDir().mkpath(path("opened")));
    QVERIFY(QDir().mkpath(path("saved")));
    QVERIFY(!QFileInfo::exists(documents()));
    Form2 &board = form2();
    writeFile(path("opened/a.sku"), bytesOf(record(freshCodes(board), 5)));
    // Not a game, so the third Open fails.
    writeFile(path("not a game.sku"), "hello\r\n");

    // Open: cancelled, then a game elsewhere, then a file that is no game, then cancelled.
    dialogs->answers = {QString(), path("opened/a.sku"), path("not a game.sku"), QString()};
    trigger(board.fileMenu, "&Open");
    // The first Open, though cancelled, has made the documents folder.
    QVERIFY(QFileInfo(documents()).isDir());
    trigger(board.fileMenu, "&Open");
    trigger(board.fileMenu, "&Open");
    trigger(board.fileMenu, "&Open");
    // A new puzzle has no name; Save offers "my game" where the last game was opened.
    game::game_path.clear();
    dialogs->answers = {path("saved/b.sku"), QString()};
    trigger(board.fileMenu, "&Save");
    trigger(board.fileMenu, "&Open");

    // Six dialogs: documents twice, then the opened game's folder even after the failed open, then
    // "my game" there for the Save, then the saved game's folder.
    QCOMPARE(dialogs->asked.size(), 6);
    const QStringList started{documents(), documents(), path("opened"), path("opened"), path("opened/my game"),
                              path("saved")};
    for (int n = 0; n < started.size(); ++n)
        QCOMPARE(dialogs->asked[n].initialName, started[n]);
    // The save wrote b.sku but game_path stays the default.
    QCOMPARE(game::game_path, "my game");
}

// A bare name goes to documents, or to the folder of the game last opened.
void tst_SaveOpen::bareNameLandsInTheGamesFolder_data()
{
    QTest::addColumn<QString>("opened"); // a game opened first, if any
    QTest::addColumn<QString>("folder");
    QTest::newRow("nothing opened: documents") << "" << "<documents>";
    QTest::newRow("after a game was opened: its folder") << "games/x.sku" << "games";
}

void tst_SaveOpen::bareNameLandsInTheGamesFolder()
{
    QFETCH(QString, opened);
    QFETCH(QString, folder);
    folder = folder == "<documents>" ? documents() : path(folder);
    Form2 &board = form2();
    if (!opened.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(path(opened)).path()));
        writeFile(path(opened), bytesOf(record(freshCodes(board), 5)));
        dialogs->answers = {path(opened)};
        trigger(board.fileMenu, "&Open");
        // Cleared so the Save is for an unnamed game.
        game::game_path.clear();
    }
    // A name with no folder; .sku is added and the file is made in the expected folder.
    dialogs->answers = {"bare"};
    trigger(board.fileMenu, "&Save");
    QVERIFY2(boxes->asked.isEmpty(), qPrintable(boxes->asked.value(0).prompt));
    QVERIFY(QFileInfo(folder + "/bare.sku").isFile());
}

// Codes 0 to 9 are open cells and entries, 10 to 19 locked given-coloured cells, and 20 to 29
// marked cells; values outside these ranges give an open, empty, white cell.
void tst_SaveOpen::openRestoresCellsByCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("back");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("0 empty") << 0 << "" << cell::White << true;
    QTest::newRow("7 entered") << 7 << "7" << cell::White << true;
    QTest::newRow("10 empty on the given colour") << 10 << "" << cell::Given << false;
    QTest::newRow("13 given 3") << 13 << "3" << cell::Given << false;
    QTest::newRow("20 empty, marked") << 20 << "" << cell::Mistake << true;
    QTest::newRow("29 entered 9, marked") << 29 << "9" << cell::Mistake << true;
    QTest::newRow("-1") << -1 << "" << cell::White << true;
    QTest::newRow("30") << 30 << "" << cell::White << true;
    QTest::newRow("32767") << 32767 << "" << cell::White << true;
}

void tst_SaveOpen::openRestoresCellsByCode()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(quint32, back);
    QFETCH(bool, enabled);
    Form2 &board = form2();
    std::array<int, 81> codes{};
    // Only this cell is set; every other code is 0.
    codes[cell::index(5, 6)] = code;
    writeFile(path("one.sku"), bytesOf(record(codes, 0)));
    dialogs->answers = {path("one.sku")};
    trigger(board.fileMenu, "&Open");

    const BoardCell &c = *board.Number[cell::index(5, 6)];
    QCOMPARE(c.text(), text);
    QCOMPARE(cell::backColor(c), back);
    QCOMPARE(cell::foreColor(c), cell::Black);
    QCOMPARE(c.isEnabled(), enabled);
    // hint_count counts given-coloured cells, here only the one, and code 10 counts though it is
    // empty.
    QCOMPARE(game::current().hint_count, back == cell::Given ? 1 : 0);
}

// After Solve every cell is locked and the buttons are gone; the opened game is fully
// playable again, with its time, its names and its count of givens.
void tst_SaveOpen::openFromTheBoardAfterSolve()
{
    // The start window is shown first, to check that an Open from the board hides it.
    Form1 &start = form1();
    start.show();
    Form2 &board = boardPlayedFor(50);
    std::array<int, 81> codes = freshCodes(board);
    stopAsSolveDoes(board);
    // 12 is given 2 (gridDigit(1, 2) = 2), 3 is an entry and 24 a marked entry 4, all over open
    // cells of the pattern.
    codes[cell::index(1, 2)] = 12;
    codes[cell::index(1, 3)] = 3;
    codes[cell::index(1, 4)] = 24;
    const GameRecord saved = record(codes, 125);
    writeFile(path("Easy.SKU"), bytesOf(saved));

    dialogs->answers = {path("Easy.SKU")};
    trigger(board.fileMenu, "&Open");

    QCOMPARE(dialogs->asked.value(0).kind, fakes::FileDialogs::Open);
    QCOMPARE(dialogs->asked.value(0).filter, "Sudoku Files (*.SKU *.sku)");
    QCOMPARE(dialogs->asked.value(0).initialName, documents());
    QVERIFY(boxes->asked.isEmpty());
    QVERIFY(!start.isVisible());
    QVERIFY(board.isVisible());
    for (int k = 0; k < 81; ++k) {
        const BoardCell &c = *board.Number[k];
        // Cells with codes 10 to 19 come back locked; everything else may be played again, after
        // Solve locked it all.
        QCOMPARE(c.isEnabled(), codes[k] < 10 || codes[k] > 19);
        QCOMPARE(cell::foreColor(c), cell::Black);
    }
    for (PictureButton *b : {board.Done_but, board.hint_but, board.check_but, board.solve_but})
        QVERIFY(b->isVisible() && b->isEnabled());
    // 31 is the pattern's 30 givens plus the given coded at row 1 column 2.
    QCOMPARE(game::current().hint_count, 31);
    QCOMPARE(game::game_path, path("Easy.SKU"));
    QCOMPARE(game::game_name, "Easy.SKU");
    QCOMPARE(game::current().solution, grid());
    QCOMPARE(game::elapsed_base, 125);
    QVERIFY(!game::clock_paused);
    QCOMPARE(game::paused_elapsed, 0.0);
    // QTRY waits for the timer to draw: 125 s reads 00:02:05, one more second 00:02:06.
    QTRY_COMPARE(board.Timelapse->text(), "00:02:05");
    clock->now += 1;
    QTRY_COMPARE(board.Timelapse->text(), "00:02:06");
}

// The older layout: 81 quoted solution digits, then 81 cell values, with no time line.
void tst_SaveOpen::openVersion1()
{
    // Row 1: a given 1, an empty cell, an entry 3; the rest of the board open.
    QByteArray bytes;
    for (int k = 0; k < 81; ++k)
        bytes += "\" " + QByteArray::number(gridDigit(cell::rowOf(k), cell::columnOf(k))) + "\"\r\n";
    // A quoted " 11" is given 1, 0 is an empty cell, and a quoted "3" is an entry.
    bytes += "\" 11\"\r\n0\r\n\"3\"\r\n";
    for (int k = 3; k < 81; ++k)
        bytes += "0\r\n";
    writeFile(path("old.SKU"), bytes);

    Form2 &board = boardPlayedFor(500);
    dialogs->answers = {path("old.SKU")};
    trigger(board.fileMenu, "&Open");

    QVERIFY(boxes->asked.isEmpty());
    // No time line: the clock starts over at zero whatever was played.
    QCOMPARE(game::elapsed_base, 0);
    QTRY_COMPARE(board.Timelapse->text(), "00:00:00");
    QCOMPARE(board.Number[0]->text(), "1");
    QVERIFY(!board.Number[0]->isEnabled());
    QCOMPARE(board.Number[2]->text(), "3");
    QVERIFY(board.Number[2]->isEnabled());
    // One given in the file, so one hint counted.
    QCOMPARE(game::current().hint_count, 1);
    QCOMPARE(game::current().solution, grid());
}

// From the start window the caption has a trailing space, and the start window stays shown after
// the open.
void tst_SaveOpen::openFromTheStartWindow()
{
    Form1 &start = form1();
    start.show();
    // A file with no givens at all: nothing of the generated pattern may remain.
    std::array<int, 81> codes{};
    codes[cell::index(9, 9)] = 4;
    writeFile(path("blank.sku"), bytesOf(record(codes, 3600)));
    // An empty game, as before any puzzle was made, so the open must lay a new board.
    game::install(model::newGame({})); // no puzzle made yet in this run

    dialogs->answers = {QString(), path("blank.sku")};
    trigger(start.fileMenu, "&Open ");
    // A cancelled open from the start window makes no board.
    QVERIFY(!existingForm2()); // cancelled: no board
    trigger(start.fileMenu, "&Open ");

    Form2 *board = existingForm2();
    QVERIFY(board && board->isVisible());
    QVERIFY(start.isVisible());
    // The first 80 cells are open and white; the last holds entry 4.
    for (int k = 0; k < 80; ++k) {
        QCOMPARE(board->Number[k]->text(), "");
        QVERIFY(board->Number[k]->isEnabled());
        QCOMPARE(cell::backColor(*board->Number[k]), cell::White);
    }
    QCOMPARE(board->Number[80]->text(), "4");
    QCOMPARE(game::current().hint_count, 0);
    QCOMPARE(game::current().solution, grid());
    // 3600 s reads 01:00:00.
    QTRY_COMPARE(board->Timelapse->text(), "01:00:00");
}

void tst_SaveOpen::openHandEditedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    std::array<int, 81> codes{};
    // gridDigit(9, 9) is 8, so the last cell holds code 18, given 8.
    codes[80] = 10 + gridDigit(9, 9);
    const QByteArray game = bytesOf(record(codes, 65));
    const QByteArray bom("\xEF\xBB\xBF");
    // chopped(2) drops the last CR LF.
    QTest::newRow("no line end after the last value") << game.chopped(2);
    QTest::newRow("byte-order mark first") << bom + game;
    // Every CR LF becomes LF, then the final LF is dropped.
    QTest::newRow("both, with LF line ends") << bom + QByteArray(game).replace("\r\n", "\n").chopped(1);
}

// Files written by hand in an editor: the last value counts without its line end, and
// a byte-order mark before the first line is no part of it.
void tst_SaveOpen::openHandEditedFiles()
{
    QFETCH(QByteArray, bytes);
    writeFile(path("edited.sku"), bytes);
    Form2 &board = form2();
    dialogs->answers = {path("edited.sku")};
    trigger(board.fileMenu, "&Open");
    QVERIFY2(boxes->asked.isEmpty(), qPrintable(boxes->asked.value(0).prompt));
    // The 65 s in the file and the given 8 both come through.
    QCOMPARE(game::elapsed_base, 65);
    QCOMPARE(board.Number[80]->text(), cell::digit(gridDigit(9, 9)));
    QVERIFY(!board.Number[80]->isEnabled());
    QCOMPARE(game::current().hint_count, 1);
}

// The file name, its bytes, and the sentence the box must give.
void tst_SaveOpen::openRejectsWhatIsNoGame_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    const QByteArray good = bytesOf(record({}, 5));
    QTest::newRow("no such file") << "gone.sku" << QByteArray() << "There is no such file.";
    QTest::newRow("a folder") << "folder.sku" << QByteArray() << "It is a folder or a device, not a file.";
    QTest::newRow("a pipe") << "pipe.sku" << QByteArray() << "It is a folder or a device, not a file.";
    QTest::newRow("empty") << "empty.sku" << QByteArray("") << "The file is empty.";
    // Only the first line and its line end remain.
    QTest::newRow("ends early") << "short.sku" << good.left(good.indexOf("\r\n") + 2)
                                << "The file ends after line 1, but a saved game has 163 lines.";
    QTest::newRow("not a number") << "word.sku" << QByteArray(good).replace(0, 5, "hello")
                                  << "Line 1 holds \"hello\", which is not a number.";
    QTest::newRow("solution digit 0") << "zero.sku" << QByteArray(good).replace(7, 1, "0")
                                      << "Line 2 holds the solution digit 0, but solution digits are 1 to 9.";
    // The message quotes the value only up to nineteen digits, then an ellipsis.
    QTest::newRow("26 nines, quoted as the file has them")
        << "nines.sku" << QByteArray(good).replace(0, 5, QByteArray(26, '9'))
        << "Line 1 holds the time value 9999999999999999999\u2026, which is more than a game clock can hold.";
}

// A file that is no saved game leaves everything as it was: the game, its clock, its
// count of hints and its names.
void tst_SaveOpen::openRejectsWhatIsNoGame()
{
    // Each row makes the kind of thing its name says; gone.sku is never made.
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    if (name == "folder.sku")
        QVERIFY(QDir(dir->path()).mkdir(name));
    else if (name == "pipe.sku")
        QCOMPARE(::mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0);
    else if (name != "gone.sku")
        writeFile(path(name), bytes);

    Form2 &board = boardPlayedFor(77);
    // A marked entry, three hints and earlier names make the state distinct, so any change by the
    // failed open would show.
    setCell(board, cell::index(2, 1), "6", cell::Mistake);
    worked::changeGame([](model::Game &g) { g.hint_count = 3; });
    game::game_path = "/earlier/game.sku";
    game::game_name = "game.sku";
    // Paused as the File menu pauses it, since open_from_form2 is called here directly.
    board.pause_clock(); // as the File menu does
    const Snapshot before = Snapshot::take(board);

    dialogs->answers = {path(name)};
    open_from_form2(board);

    QCOMPARE(boxes->asked.size(), 1);
    QCOMPARE(boxes->asked[0].prompt,
             "The game in " + path(name) + " could not be opened.\r" + problem + "\rNothing has been changed.");
    QCOMPARE(boxes->asked[0].title, "Game not opened");
    // Everything an Open may change stays as it was.
    QVERIFY(Snapshot::take(board) == before);
    QVERIFY(board.Timer1.isActive());
    // The clock stays paused with its timer running.
    QCOMPARE(board.Timelapse->text(), " Paused ");
}

// A cancelled Open from the board leaves the game and clock as they were.
void tst_SaveOpen::cancelledOpenFromTheBoard()
{
    Form1 &start = form1();
    start.show();
    Form2 &board = boardPlayedFor(77);
    board.pause_clock();
    const Snapshot before = Snapshot::take(board);
    // No answer queued: the dialog gives no name.
    open_from_form2(board);
    QVERIFY(!start.isVisible());
    QVERIFY(Snapshot::take(board) == before);
    QVERIFY(boxes->asked.isEmpty());
    QVERIFY(board.Timer1.isActive());
    // 20 s of pause are not counted when the clock resumes: the reading is still 77.
    clock->now += 20;
    board.surfaceMouseMove();
    QCOMPARE(game_clock::reading(clock->now), 77);
}

// Save, play on, open the saved game again: the same board, time and count of givens.
void tst_SaveOpen::recordsOfAnOpenedGame_data()
{
    // The state before saving, the hints taken, and whether DONE after the open adds a record.
    QTest::addColumn<QString>("before");   // what the game was before it was saved
    QTest::addColumn<int>("hints");        // taken before the save, as the file keeps them
    QTest::addColumn<bool>("recorded");    // DONE after the open adds a record
    QTest::newRow("played, no hint") << "played" << 0 << true;
    QTest::newRow("played, two hints") << "played" << 2 << true;
    QTest::newRow("revealed by SOLVE") << "solved" << 0 << false;
    QTest::newRow("revealed by SOLVE after a hint") << "solved" << 1 << false;
    QTest::newRow("every cell given-coded by hand") << "all given" << 0 << false;
}

// A game saved, opened and finished with DONE: its record counts the hints the player
// took, which the file keeps, not the given-coloured cells the score counts; a board
// that was shown whole (SOLVE, or a file with every cell given-coded) is no record.
void tst_SaveOpen::recordsOfAnOpenedGame()
{
    QFETCH(QString, before);
    QFETCH(int, hints);
    QFETCH(bool, recorded);
    // Removed so the count of finished games starts at zero.
    QFile::remove(records::path());
    Form2 &board = boardPlayedFor(100);
    // Each click takes one hint, counted in hints_taken.
    for (int i = 0; i < hints; ++i)
        hint_but_Click(board);
    QCOMPARE(game::current().hints_taken, hints);
    if (before == "solved")
        stopAsSolveDoes(board);
    if (before == "all given") {
        std::array<int, 81> codes{};
        for (int k = 0; k < 81; ++k)
            codes[k] = 10 + gridDigit(cell::rowOf(k), cell::columnOf(k));
        // Written by hand with every cell given-coded and no hints line.
        writeFile(path("game.sku"), bytesOf(record(codes, 60)));
    } else {
        dialogs->answers = {path("game.sku")};
        trigger(board.fileMenu, "&Save");
    }
    // The "hints taken" line ends the file only when hints were taken.
    QCOMPARE(contents(path("game.sku")).endsWith("\"hints taken\"\r\n" + QByteArray::number(hints) + "\r\n"),
             hints > 0);

    // A fresh game is installed, so what follows comes only from the file.
    game::install(model::newGame(grid()));
    dialogs->answers = {path("game.sku")};
    trigger(board.fileMenu, "&Open");
    QCOMPARE(game::current().hints_taken, hints);
    int givenCoded = 0;
    for (const model::Cell &c : game::current().cells)
        givenCoded += c.locked();
    // hint_count is the number of locked cells after the open; hints_taken still comes from the
    // file.
    QCOMPARE(game::current().hint_count, givenCoded);

    worked::fill(board, game::current().solution);
    // Two No answers for the boxes DONE may show; the last must be Quit.
    boxes->answers = {platform::Answer::No, platform::Answer::No};
    Done_but_Click(board);
    QVERIFY(boxes->asked.size() >= 1);
    QCOMPARE(boxes->asked.last().title, QString("Quit"));
    const records::Records r = records::load(records::path(), QDateTime::currentDateTime()).records;
    // One record when the game was played, none when it was shown whole.
    QCOMPARE(r.finished, recorded ? 1 : 0);
    if (recorded)
        QCOMPARE(r.last.value(0).hints, hints);
}

void tst_SaveOpen::roundTrip()
{
    // 754.2 s played reads 754 after the file drops the fraction.
    Form2 &board = boardPlayedFor(754.2);
    setCell(board, cell::index(1, 2), "8", cell::White);
    setCell(board, cell::index(3, 1), "2", cell::Mistake);
    setCell(board, cell::index(4, 5), "", cell::Mistake);
    // A hint: the given colour, the solution digit and a locked cell.
    setCell(board, cell::index(6, 4), cell::digit(gridDigit(6, 4)), cell::Given); // a hint
    board.Number[cell::index(6, 4)]->setEnabled(false);
    worked::changeGame([](model::Game &g) { g.hint_count = 1; });

    // Three answers: one Save, then two Opens of the same file.
    dialogs->answers = {path("trip.sku"), path("trip.sku"), path("trip.sku")};
    trigger(board.fileMenu, "&Save");
    const Snapshot saved = Snapshot::take(board);

    clock->now += 100;
    // Restart and a new entry change the board, so the opens must bring the saved one back.
    Restart_Click(board);
    setCell(board, 1, "5", cell::White);
    for (int n = 0; n < 2; ++n) {
        trigger(board.fileMenu, "&Open");
        const Snapshot opened = Snapshot::take(board);
        QCOMPARE(opened.cells, saved.cells);
        // 31 is the pattern's 30 givens plus the hint.
        QCOMPARE(game::current().hint_count, 31);
        // The 100 s after the save are not in the file, so 754 comes back.
        QCOMPARE(game_clock::reading(clock->now), 754);
        QCOMPARE(game::game_path, path("trip.sku"));
    }
}

// A game followed by gigabytes: only the game is read.
void tst_SaveOpen::openReadsOnlyWhatTheGameNeeds()
{
    Form2 &board = form2();
    std::array<int, 81> codes = freshCodes(board);
    // The first cell is set open, so its enabled state shows that the cells came from the file.
    codes[0] = 0;
    QFile huge(path("huge.sku"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    huge.write(bytesOf(record(codes, 9)));
    // 64 << 30 is 68,719,476,736 bytes after a game of a few hundred.
    QVERIFY(huge.resize(qint64(64) << 30)); // sparse: takes no room on disk
    huge.close();
    dialogs->answers = {path("huge.sku")};
    trigger(board.fileMenu, "&Open");
    QVERIFY(boxes->asked.isEmpty());
    QCOMPARE(game::elapsed_base, 9);
    // The game opened with its time and its open first cell.
    QVERIFY(board.Number[0]->isEnabled());
}

void tst_SaveOpen::trimName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    // Both separators split the path, and a path ending in one gives an empty name.
    QTest::newRow("backslashes") << "C:\\Games\\easy.SKU" << "easy.SKU";
    QTest::newRow("deeper") << "C:\\a\\b\\c.sku" << "c.sku";
    QTest::newRow("slashes") << "/home/ann/games/hard.sku" << "hard.sku";
    QTest::newRow("mixed") << "C:/Games\\sub/x.sku" << "x.sku";
    QTest::newRow("ends with a separator") << "/home/ann/" << "";
    QTest::newRow("name alone") << "easy.SKU" << "easy.SKU";
}

void tst_SaveOpen::trimName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    // trim_name keeps what follows the last separator.
    QCOMPARE(trim_name(path), name);
}

void tst_SaveOpen::openOffersTheKeptCopy_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("copy");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("accepted");
    // offered means the box offers the copy, accepted is the player's answer, opened is what
    // loads.
    QTest::addColumn<QString>("opened"); // "file", "copy", or empty when nothing changes
    // Different times, 100 and 200 s, show which game was opened.
    const QByteArray inFile = bytesOf(record({}, 100));
    const QByteArray inCopy = bytesOf(record({}, 200));
    QTest::newRow("empty file, copy taken") << QByteArray() << inCopy << true << true << "copy";
    // The first 200 bytes are not a whole game.
    QTest::newRow("cut file, copy taken") << inFile.left(200) << inCopy << true << true << "copy";
    QTest::newRow("copy declined") << QByteArray() << inCopy << true << false << "";
    QTest::newRow("a good file is opened, not its copy") << inFile << inCopy << false << true << "file";
    QTest::newRow("a cut copy is not offered") << QByteArray() << inCopy.left(200) << false << true << "";
}

// A file that a save in place left damaged opens from the copy kept for it, if the
// player wants that copy.
void tst_SaveOpen::openOffersTheKeptCopy()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, copy);
    QFETCH(bool, offered);
    QFETCH(bool, accepted);
    QFETCH(QString, opened);
    const QString target = path("game.sku");
    writeFile(target, file);
    // The recovery copy's path for this file, in the state folder, made if missing.
    const QString kept = game_storage::recoveryFile(target);
    QVERIFY(QDir().mkpath(QFileInfo(kept).path()));
    writeFile(kept, copy);
    QFile keptFile(kept);
    QVERIFY(keptFile.open(QIODevice::ReadWrite));
    // The prompt quotes the copy's modification time, set here so the expected text is fixed.
    QVERIFY(keptFile.setFileTime(QDateTime(QDate(2006, 7, 3), QTime(14, 5, 9)), QFileDevice::FileModificationTime));
    keptFile.close();

    Form2 &board = boardPlayedFor(77);
    board.pause_clock();
    const Snapshot before = Snapshot::take(board);
    // One answer, used only if the box asks.
    boxes->answers = {accepted ? platform::Answer::Yes : platform::Answer::No};
    dialogs->answers = {target};
    open_from_form2(board);

    // A good file opens without a box, whatever the copy holds.
    if (opened == "file") {
        QVERIFY(boxes->asked.isEmpty());
        QCOMPARE(game::elapsed_base, 100);
        return;
    }
    QCOMPARE(boxes->asked.size(), 1);
    const fakes::MessageBoxes::Asked &box = boxes->asked[0];
    QCOMPARE(box.title, "Game not opened");
    QVERIFY2(box.prompt.startsWith("The game in " + target + " could not be opened.\r"), qPrintable(box.prompt));
    if (offered) {
        // Yes and No, with the copy's time of saving in the question.
        QCOMPARE(box.style, platform::YesNo);
        QVERIFY2(box.prompt.endsWith("\rA copy saved by Sudoku Tessaro at 14:05 on 3 July 2006 is kept. Open that copy?"),
                 qPrintable(box.prompt));
    } else {
        QVERIFY2(box.prompt.endsWith("\rNothing has been changed."), qPrintable(box.prompt));
    }
    // The game is the copy's, but the names are the damaged file's; the file stays unchanged until
    // the player saves.
    if (opened == "copy") {
        QCOMPARE(game::elapsed_base, 200);
        QCOMPARE(game::game_path, target);
        QCOMPARE(game::game_name, "game.sku");
        QCOMPARE(contents(target), file); // until the player saves it
    } else {
        // Declined, or a cut copy: nothing changes.
        QVERIFY(Snapshot::take(board) == before);
    }
}

void tst_SaveOpen::openSaysWhyItCannotRead_data()
{
    // where lies below the test folder; closed is what the player may not read.
    QTest::addColumn<QString>("where"); // below the test folder
    QTest::addColumn<QString>("closed"); // what the player may not read, if anything
    QTest::addColumn<QString>("problem");
    QTest::newRow("a folder closed to the player")
        << "closed/game.sku" << "folder" << "Sudoku Tessaro may not read the folder it is in (permission denied).";
    QTest::newRow("a file closed to the player")
        << "game.sku" << "file" << "Sudoku Tessaro may not read the file (permission denied).";
    // PATH_MAX / 2 times "./" is PATH_MAX characters before the name; with PATH_MAX at 4096, 4104
    // in all.
    QTest::newRow("a path longer than the system allows")
        << QString("./").repeated(PATH_MAX / 2) + "game.sku" << "" << "Its name or path is longer than the system allows.";
    // One character past the longest name allowed for a single folder entry.
    QTest::newRow("a name longer than the system allows")
        << QString(NAME_MAX + 1, u'n') << "" << "Its name or path is longer than the system allows.";
}

// A good game the player cannot reach is not called missing: the box says what stops it.
void tst_SaveOpen::openSaysWhyItCannotRead()
{
    QFETCH(QString, where);
    QFETCH(QString, closed);
    QFETCH(QString, problem);
    // Both files hold a good game, so only the rights decide.
    const QByteArray good = bytesOf(record({}, 5));
    QVERIFY(QDir(dir->path()).mkdir("closed"));
    writeFile(path("closed/game.sku"), good);
    writeFile(path("game.sku"), good);
    // Others may reach the test folder, so only the closed parts stop nobody.
    QFile::setPermissions(dir->path(), QFile::permissions(dir->path()) | QFile::ExeOther | QFile::ReadOther);
    if (closed == "folder")
        QFile::setPermissions(path("closed"), {});
    if (closed == "file")
        QFile::setPermissions(path("game.sku"), {});

    Form2 &board = boardPlayedFor(77);
    board.pause_clock();
    const Snapshot before = Snapshot::take(board);
    dialogs->answers = {path(where)};
    {
        // The open runs as the player would; a root run takes nobody's ids.
        ReadOnlyFolder asAPlayer(dir->path());
        open_from_form2(board);
    }
    // Rights are given back so the temporary folder can be removed.
    QFile::setPermissions(path("closed"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(boxes->asked.size(), 1);
    // The box names what stops the read, and the Open changes nothing.
    QCOMPARE(boxes->asked[0].prompt,
             "The game in " + path(where) + " could not be opened.\r" + problem + "\rNothing has been changed.");
    QVERIFY(Snapshot::take(board) == before);
}

void tst_SaveOpen::nameThatIsNotUtf8_data()
{
    // The name is raw bytes that are not valid UTF-8.
    QTest::addColumn<QByteArray>("name"); // below the test folder, as the system spells it
    QTest::newRow("Latin-1 e acute") << QByteArray("caf\xE9.sku");
    QTest::newRow("a lone continuation byte") << QByteArray("\x80.sku");
    QTest::newRow("in a folder named in Latin-1") << QByteArray("d\xE9j\xE0/game.sku");
}

// Qt hands over such a name with U+FFFD for each bad byte (the command line and the
// dialogs alike); the game opens the file it stands for and saves back to it.
void tst_SaveOpen::nameThatIsNotUtf8()
{
    QFETCH(QByteArray, name);
    // The path as the system spells it, and the folder that holds it.
    const QByteArray native = QFile::encodeName(dir->path()) + '/' + name;
    const QByteArray folder = native.left(native.lastIndexOf('/'));
    // Qt cannot remove what it cannot name.
    const auto removed = qScopeGuard([&] {
        ::unlink(native.constData());
        ::rmdir(folder.constData());
    });
    // The Latin-1 folder is made by its bytes, as Qt cannot name it.
    if (name.contains('/'))
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    Form2 &board = form2();
    const QByteArray saved = bytesOf(record(freshCodes(board), 77));
    // Written through stdio with the bytes' own path.
    std::FILE *file = std::fopen(native.constData(), "wb");
    QVERIFY(file);
    QCOMPARE(std::fwrite(saved.constData(), 1, std::size_t(saved.size()), file), std::size_t(saved.size()));
    QCOMPARE(std::fclose(file), 0);
    // The decoded name with U+FFFD for each bad byte, which names no file.
    const QString shown = QFile::decodeName(native);
    QVERIFY(!QFileInfo::exists(shown));

    // The same shown name for both dialogs; the game must map it back to the bytes.
    dialogs->answers = {shown, shown};
    trigger(board.fileMenu, "&Open");
    QVERIFY2(boxes->asked.isEmpty(), qPrintable(boxes->asked.value(0).prompt));
    QCOMPARE(game::elapsed_base, 77);
    clock->now += 5;
    // Five seconds more, then a Save over the same file.
    trigger(board.fileMenu, "&Save");
    QVERIFY2(boxes->asked.isEmpty(), qPrintable(boxes->asked.value(0).prompt));

    file = std::fopen(native.constData(), "rb");
    QVERIFY(file);
    char first[8] = {};
    // Seven bytes are the first line with its CR LF, read back by the bytes' own path.
    QCOMPARE(std::fread(first, 1, 7, file), std::size_t(7));
    std::fclose(file);
    QCOMPARE(QByteArray(first), "30082\r\n");
    // The save went to the bytes' name, and no file with the shown name appeared.
    QVERIFY(!QFileInfo::exists(shown)); // no look-alike name made beside it
}

// A file name that looks like markup is shown as it is written.
void tst_SaveOpen::namesAreShownAsTheyAre()
{
    // A name with tags and a file that is no game, so a box names it.
    const QString name = path("<h1>big <i>name.sku");
    writeFile(name, "hello\r\n");
    // The real QMessageBox, not the recording one.
    platform::Service<platform::MessageBox>::install(nullptr); // the real box
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    // Runs once the box's own event loop starts: reads its label and format, then closes it with
    // Escape.
    QTimer::singleShot(0, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (const auto *label = box->findChild<QLabel *>("qt_msgbox_label")) {
                shown = label->text();
                format = label->textFormat();
            }
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    dialogs->answers = {name};
    trigger(form2().fileMenu, "&Open");
    // Plain text shows the tags as they are; in the real box the parts are separated by line
    // feeds.
    QCOMPARE(format, Qt::PlainText);
    QVERIFY2(shown.startsWith("The game in " + name + " could not be opened.\n"), qPrintable(shown));
}

// QTEST_MAIN, with a full application for the windows these tests build.
QTEST_MAIN(tst_SaveOpen)
#include "tst_save_open.moc"
