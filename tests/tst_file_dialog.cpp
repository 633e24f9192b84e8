// The Qt Save dialog behind the file dialog service: a name typed without an
// extension gets the filter's before the dialog checks for a file to replace.
#include "platform/file_dialog.h"
#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

class tst_FileDialog : public QObject {
    Q_OBJECT

private slots:
    void saveAddsTheExtensionAndAsksBeforeReplacing();
    void cancelledSaveGivesNothing();
    void typedBareNameLandsInTheStartFolder();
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

QTEST_MAIN(tst_FileDialog)
#include "tst_file_dialog.moc"
