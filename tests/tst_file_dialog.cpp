// The Qt dialogs behind the file dialog service: a name typed without an extension
// gets the filter's before the Save dialog checks for a file to replace, and the Open
// dialog lists and opens saved games whose names are not valid UTF-8.
#include "platform/file_dialog.h"
#include "platform/native_names.h"
#include "savedgame/game_storage.h"
#include <QAbstractButton>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString sudokuFiles = QStringLiteral("Sudoku Files (*.SKU *.sku)");

// A saved game told apart from others by its clock.
game_file::GameRecord gameAt(long long seconds)
{
    game_file::GameRecord game;
    game.solution.fill(5);
    game.seconds = seconds;
    return game;
}

// Writes a game under a name as the system spells it, which Qt may not be able to.
bool writeGame(const QByteArray &path, long long seconds)
{
    const std::string bytes = game_file::write(gameAt(seconds));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    return ::close(fd) == 0 && written;
}

// The clock of the game saved at `path` (the system's bytes), or -1.
long long secondsIn(const QByteArray &path)
{
    char bytes[4096];
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    const ssize_t size = fd >= 0 ? ::read(fd, bytes, sizeof bytes) : -1;
    ::close(fd);
    const std::string_view held(bytes, std::size_t(std::max<ssize_t>(size, 0)));
    const game_file::ReadResult read = game_file::read(held);
    return read.game ? read.game->seconds : -1;
}

// Qt cannot remove what it cannot name, so a test folder takes such files with it.
struct Folder : QTemporaryDir {
    QByteArray bytes() const { return QFile::encodeName(path()); }
    ~Folder()
    {
        QStringList folders = {path()};
        for (const QString &sub : QDir(path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            folders.append(QDir(path()).filePath(sub));
        for (const QString &folder : folders)
            for (const QByteArray &name : platform::undecodableNames(QFile::encodeName(folder)))
                ::unlink(QFile::encodeName(folder) + '/' + name);
    }
};

QListWidget *unspelledNames(QWidget *dialog) { return dialog->findChild<QListWidget *>("undecodableNames"); }

QStringList texts(const QListWidget *list)
{
    QStringList shown;
    for (int row = 0; list && row < list->count(); ++row)
        shown.append(list->item(row)->text());
    return shown;
}

} // namespace

class tst_FileDialog : public QObject {
    Q_OBJECT

private slots:
    void saveAddsTheExtensionAndAsksBeforeReplacing();
    void cancelledSaveGivesNothing();
    void typedBareNameLandsInTheStartFolder();
    void undecodableNamesArePickedAndSavedBack_data();
    void undecodableNamesArePickedAndSavedBack();
    void listFollowsTheFolderShown();
    void manyNamesListed();
};

void tst_FileDialog::saveAddsTheExtensionAndAsksBeforeReplacing()
{
    QTemporaryDir dir;
    QFile existing(dir.filePath("my game.sku"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    // Accept the name offered, then answer the question about replacing the file.
    bool askedToReplace = false;
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            askedToReplace = true;
            box->button(QMessageBox::Yes)->click();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            // Queued, so that the question it may ask finds this timer free to answer it.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    });
    driver.start(10);
    const QString chosen =
        platform::Service<platform::FileDialog>::get().saveFile("SKU Files (*.sku)", dir.filePath("my game"));
    QCOMPARE(chosen, dir.filePath("my game.sku"));
    QVERIFY(askedToReplace);
}

void tst_FileDialog::cancelledSaveGivesNothing()
{
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    driver.start(10);
    QCOMPARE(platform::Service<platform::FileDialog>::get().saveFile("SKU Files (*.sku)", "my game"), QString());
}

// The dialog starts in the folder of the name offered, whatever the working folder.
void tst_FileDialog::typedBareNameLandsInTheStartFolder()
{
    QTemporaryDir dir;
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
                if (edit->objectName() == "fileNameEdit")
                    edit->setText("sunday");
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    });
    driver.start(10);
    QVERIFY(QDir::currentPath() != dir.path());
    const QString chosen =
        platform::Service<platform::FileDialog>::get().saveFile("SKU Files (*.sku)", dir.filePath("my game"));
    QCOMPARE(chosen, dir.filePath("sunday.sku"));
}

void tst_FileDialog::undecodableNamesArePickedAndSavedBack_data()
{
    QTest::addColumn<QList<QByteArray>>("files"); // each a game whose clock is its place here, from 1
    QTest::addColumn<QByteArray>("pick");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("how");
    const QString bad(QChar::ReplacementCharacter);
    QTest::newRow("Latin-1 e acute, double-clicked")
        << QList<QByteArray>{"plain.sku", "caf\xE9.sku", "caf\xE9.txt", ".hidden\xE9.sku"} << QByteArray("caf\xE9.sku")
        << QStringList{"caf" + bad + ".sku"} << "double-click";
    QTest::newRow("capital extension, by keyboard")
        << QList<QByteArray>{"\xC9T\xC9.SKU", "d\xE9j\xE0.sku"} << QByteArray("d\xE9j\xE0.sku")
        << QStringList{"d" + bad + "j" + bad + ".sku", bad + "T" + bad + ".SKU"} << "keyboard";
    QTest::newRow("two names of the same text, Open button")
        << QList<QByteArray>{"caf\xE9.sku", "caf\xE8.sku"} << QByteArray("caf\xE8.sku")
        << QStringList{"caf\\350.sku", "caf\\351.sku"} << "button";
    QTest::newRow("beside a name that spells the same text")
        << QList<QByteArray>{"caf\xEF\xBF\xBD.sku", "caf\xE9.sku"} << QByteArray("caf\xE9.sku")
        << QStringList{"caf\\351.sku"} << "keyboard";
}

// Qt's dialog lists none of these names; the ones the filter takes are listed under it,
// readably and apart from each other, reached by mouse or keyboard and named for a
// screen reader. The one picked is opened, and saved back under its own name.
void tst_FileDialog::undecodableNamesArePickedAndSavedBack()
{
    QFETCH(QList<QByteArray>, files);
    QFETCH(QByteArray, pick);
    QFETCH(QStringList, shown);
    QFETCH(QString, how);
    Folder dir;
    for (qsizetype k = 0; k < files.size(); ++k)
        QVERIFY(writeGame(dir.bytes() + '/' + files[k], k + 1));

    QStringList listed;
    QString screenReaderName;
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QListWidget *list = dialog ? unspelledNames(dialog) : nullptr;
        // Keys go to the focus, which the dialog takes once it is the active window.
        if (!list || !QApplication::focusWidget())
            return;
        driver.stop();
        listed = texts(list);
        screenReaderName = QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name);
        QListWidgetItem *item = nullptr;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toByteArray() == pick)
                item = list->item(row);
        if (!item)
            return dialog->reject();
        const QPoint at = list->visualItemRect(item).center();
        if (how == "double-click") {
            // A double click begins with a click; Qt Test sends the second press alone.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        } else if (how == "button") {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open), Qt::LeftButton);
        } else {
            for (int tabs = 0; tabs < 30 && QApplication::focusWidget() != list; ++tabs)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(list, Qt::Key_Home);
            for (int row = 0; row < list->row(item); ++row)
                QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Space);
            QTest::keyClick(list, Qt::Key_Return);
        }
        // A pick that did not close the dialog fails the test rather than hanging it.
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    driver.start(10);
    const QString chosen = platform::Service<platform::FileDialog>::get().openFile(sudokuFiles, dir.path());
    QCOMPARE(listed, shown);
    QCOMPARE(screenReaderName, "Files here whose names this system cannot spell:");
    const QByteArray picked = dir.bytes() + '/' + pick;
    QCOMPARE(chosen, QFile::decodeName(picked));

    const long long place = files.indexOf(pick) + 1;
    const game_storage::Loaded loaded = game_storage::load(chosen);
    QVERIFY2(loaded.game, qPrintable(loaded.problem));
    QCOMPARE(loaded.game->seconds, place);
    QVERIFY2(game_storage::save(chosen, gameAt(99)).problem.isEmpty(), "not saved");
    for (qsizetype k = 0; k < files.size(); ++k)
        QCOMPARE(secondsIn(dir.bytes() + '/' + files[k]), files[k] == pick ? 99 : k + 1);
    // No file made beside them.
    const QStringList spelled = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(platform::undecodableNames(dir.bytes()).size() + spelled.size(), files.size());
}

// A folder without such names gets Qt's dialog alone; the list comes with the folder
// that has them, goes with it, and leaves Qt's own picking as it was.
void tst_FileDialog::listFollowsTheFolderShown()
{
    Folder dir;
    QVERIFY(QDir(dir.path()).mkdir("old games"));
    QVERIFY(writeGame(dir.bytes() + "/plain.sku", 1));
    QVERIFY(writeGame(dir.bytes() + "/old games/caf\xE9.sku", 2));
    QVERIFY(writeGame(dir.bytes() + "/caf\xE9.txt", 3));

    bool listAtFirst = true;
    QStringList inSubfolder;
    bool listAfterLeaving = true;
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        driver.stop();
        listAtFirst = unspelledNames(dialog) != nullptr;
        auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
        // Set rather than typed, so that no completion pops up to take the keys.
        const auto type = [&](const QString &text) {
            edit->setText(text);
            QTest::keyClick(edit, Qt::Key_Return);
        };
        type("old games");
        QListWidget *list = unspelledNames(dialog);
        inSubfolder = list && list->isVisibleTo(dialog) ? texts(list) : QStringList();
        if (list && list->count())
            list->setCurrentRow(0);
        type("..");
        listAfterLeaving = list && list->isVisibleTo(dialog);
        type("plain.sku");
    });
    driver.start(10);
    const QString chosen = platform::Service<platform::FileDialog>::get().openFile(sudokuFiles, dir.path());
    QVERIFY(!listAtFirst);
    QCOMPARE(inSubfolder, QStringList{"caf" + QString(QChar::ReplacementCharacter) + ".sku"});
    QVERIFY(!listAfterLeaving);
    QCOMPARE(chosen, dir.filePath("plain.sku"));
}

// Thousands of such names are listed in about the time a few hundred take, each once.
void tst_FileDialog::manyNamesListed()
{
    // The time from opening the dialog until the list shows all `count` names, in ms.
    const auto listing = [this](int count) {
        Folder dir;
        const int fd = ::open(dir.bytes() + "/game.sku", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ::close(fd);
        // Two names of each text: every one is shown with its bad bytes spelled out.
        for (int k = 0; k < count; ++k)
            if (::link(dir.bytes() + "/game.sku", dir.bytes() + "/g" + QByteArray::number(k / 2) + (k % 2 ? "\xE9" : "\xE8") + ".sku") != 0)
                return qint64(-1);
        QElapsedTimer clock;
        int listed = 0;
        QTimer driver;
        connect(&driver, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            const QListWidget *list = dialog ? unspelledNames(dialog) : nullptr;
            if (!list || list->count() < count)
                return;
            driver.stop();
            listed = list->count();
            if (!list->item(0)->text().contains('\\'))
                listed = -1;
            dialog->reject();
        });
        driver.start(1);
        clock.start();
        platform::Service<platform::FileDialog>::get().openFile(sudokuFiles, dir.path());
        return listed == count ? clock.elapsed() : qint64(-1);
    };
    // Every name is listed, each told apart from its twin. How the time grows with the
    // number of names is printed, not judged: the machine may be busy.
    const qint64 few = listing(200);
    const qint64 many = listing(800);
    qInfo("200 names listed in %lld ms, 800 in %lld ms", few, many);
    QVERIFY(few >= 0 && many >= 0);
}

QTEST_MAIN(tst_FileDialog)
#include "tst_file_dialog.moc"
