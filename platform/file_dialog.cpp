#include "platform/file_dialog.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {

QString documentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QDir().mkpath(folder);
    return folder;
}

namespace {

class QtFileDialog final : public FileDialog {
public:
    QString openFile(const QString &filter, const QString &initialName) override
    {
        const QString title = QCoreApplication::translate("platform", "Open");
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, initialName, filter);
    }
    QString saveFile(const QString &filter, const QString &initialName) override
    {
        QFileDialog dialog(QApplication::activeWindow(), QCoreApplication::translate("platform", "Save As"),
                           initialName, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets the filter's, before the dialog asks
        // whether to replace a file of that name.
        static const QRegularExpression extension(QStringLiteral(R"(\*\.(\w+))"));
        if (const QRegularExpressionMatch m = extension.match(filter); m.hasMatch())
            dialog.setDefaultSuffix(m.captured(1));
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        return dialog.selectedFiles().value(0);
    }
};

} // namespace

template <>
std::unique_ptr<FileDialog> Service<FileDialog>::makeDefault()
{
    return std::make_unique<QtFileDialog>();
}

} // namespace platform
