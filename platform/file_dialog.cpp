#include "platform/file_dialog.h"
#include <QApplication>
#include <QFileDialog>

namespace platform {
namespace {

class QtFileDialog final : public FileDialog {
public:
    QString openFile(const QString &filter, const QString &initialName) override
    {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), QStringLiteral("Open"), initialName, filter);
    }
    QString saveFile(const QString &filter, const QString &initialName) override
    {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("Save As"), initialName,
                                            filter);
    }
};

} // namespace

template <>
std::unique_ptr<FileDialog> Service<FileDialog>::makeDefault()
{
    return std::make_unique<QtFileDialog>();
}

} // namespace platform
