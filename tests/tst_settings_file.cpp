// The settings file is read only when it is one the game could have written: a pipe in
// its place would hold up the start for good, and a huge file would fill the memory.
#include "platform/settings_file.h"
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>
#include <sys/stat.h>

class tst_SettingsFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void onlyASmallRegularFileIsRead_data();
    void onlyASmallRegularFileIsRead();

private:
    QString file;
};

void tst_SettingsFile::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName("Sudoku Tessaro");
    // What a run stopped part of the way left is not waited for either.
    platform::setAsideUnreadableSettings();
    file = QSettings().fileName();
    QVERIFY(file.endsWith("/Sudoku Tessaro.conf"));
}

void tst_SettingsFile::init()
{
    const QFileInfo info(file);
    QDir(info.path()).removeRecursively();
    QVERIFY(QDir().mkpath(info.path()));
}

void tst_SettingsFile::onlyASmallRegularFileIsRead_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("kept");
    QTest::newRow("none") << "none" << true;
    QTest::newRow("the game's own") << "settings" << true;
    QTest::newRow("a pipe") << "fifo" << false;
    QTest::newRow("a link to a pipe") << "link" << false;
    QTest::newRow("a million lines") << "long" << false;
    QTest::newRow("a folder") << "folder" << false;
}

void tst_SettingsFile::onlyASmallRegularFileIsRead()
{
    QFETCH(QString, what);
    QFETCH(bool, kept);
    const QByteArray name = QFile::encodeName(file);
    QFile f(file);
    if (what == "settings" || what == "long") {
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[play]\nshowClashes=true\n");
        for (int line = 0; what == "long" && line < 1000000; ++line)
            f.write("key" + QByteArray::number(line) + "=value\n");
        f.close();
    } else if (what == "fifo") {
        QCOMPARE(::mkfifo(name, 0600), 0);
    } else if (what == "link") {
        QVERIFY(::mkfifo(name + ".pipe", 0600) == 0 && QFile::link(file + ".pipe", file));
    } else if (what == "folder") {
        QVERIFY(QDir().mkdir(file));
    }
    const QStringList aside = platform::setAsideUnreadableSettings();
    QCOMPARE(QSettings().value("play/showClashes", false).toBool(), what == "settings");
    QCOMPARE(aside.isEmpty(), kept);
    if (!kept) {
        QVERIFY(aside[0].startsWith(file + ".set-aside-"));
        QVERIFY(QFileInfo(aside[0]).exists() || QFileInfo(aside[0]).isSymLink());
        // The options start afresh and are kept again.
        QSettings().setValue("play/showClashes", true);
        QSettings().sync();
        QVERIFY(QFileInfo(file).isFile());
    }
}

QTEST_GUILESS_MAIN(tst_SettingsFile)
#include "tst_settings_file.moc"
