#include "platform/file_dialog.h"
#include "platform/keyboard_focus.h"
#include "platform/native_names.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <sys/stat.h>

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

// Qt's own Open dialog lists no file whose name is not valid UTF-8: its folder reading
// skips them. Where the folder shown holds saved games of such names, a list under the
// dialog's own controls shows them, and the one picked there is opened; elsewhere the
// dialog is Qt's as it always is. Having no Q_OBJECT, the class leaves Qt free to use
// the desktop's own dialog where there is one, and that lists such names itself.
//
// Qt gives such a name as text with U+FFFD for each bad byte, and that text is what goes
// back to the game. Names that give the same text as another entry in the folder are
// listed with their bad bytes as octal escapes, so that they can be told apart, and the
// entry picked is kept (platform::keepPickedEntry) for the game to open and save.
class OpenDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    QString chosen() const { return chosen_.isEmpty() ? selectedFiles().value(0) : chosen_; }

protected:
    void showEvent(QShowEvent *event) override
    {
        QFileDialog::showEvent(event);
        // The desktop's dialog leaves Qt's controls unmade or unshown.
        if (following_ || testAttribute(Qt::WA_DontShowOnScreen) || !qobject_cast<QGridLayout *>(layout()))
            return;
        following_ = true;
        if (const auto *model = findChild<QFileSystemModel *>())
            connect(model, &QFileSystemModel::rootPathChanged, this, [this] { listNames(); });
        connect(this, &QFileDialog::filterSelected, this, [this] { listNames(); });
        listNames();
    }

    void accept() override
    {
        const QList<QListWidgetItem *> picked = names_ ? names_->selectedItems() : QList<QListWidgetItem *>();
        if (picked.isEmpty()) {
            keepPickedEntry({});
            QFileDialog::accept();
            return;
        }
        const QByteArray name = picked[0]->data(Qt::UserRole).toByteArray();
        const QByteArray path = QFile::encodeName(directory().absolutePath()) + '/' + name;
        keepPickedEntry(path);
        chosen_ = QFile::decodeName(path);
        done(Accepted);
    }

private:
    // The patterns of the filter chosen, "*.SKU *.sku" in "Sudoku Files (*.SKU *.sku)".
    QStringList patterns() const
    {
        static const QRegularExpression inBrackets(QStringLiteral(R"(\(([^()]*)\))"));
        const QString filter = selectedNameFilter();
        const QRegularExpressionMatch m = inBrackets.match(filter);
        return (m.hasMatch() ? m.captured(1) : filter).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }

    void listNames()
    {
        const QByteArray folder = QFile::encodeName(directory().absolutePath());
        const QStringList wanted = patterns();
        // Each name with its text, decoded once.
        QList<std::pair<QString, QByteArray>> found;
        QHash<QString, int> sameText;
        for (const QByteArray &name : undecodableNames(folder)) {
            QString text = QFile::decodeName(name);
            struct stat st;
            if ((name.startsWith('.') && !(filter() & QDir::Hidden)) || ::stat(folder + '/' + name, &st) != 0
                || !S_ISREG(st.st_mode) || !QDir::match(wanted, text))
                continue;
            ++sameText[text];
            found.append({std::move(text), name});
        }
        if (found.isEmpty() && !names_)
            return;
        if (!names_)
            makeList();
        names_->clear();
        // In the order of their text, as Qt's list is.
        std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
            const int order = a.first.compare(b.first, Qt::CaseInsensitive);
            return order != 0 ? order < 0 : a.second < b.second;
        });
        // Filled while it is not drawn, and drawn once.
        names_->setUpdatesEnabled(false);
        for (const auto &[text, name] : found) {
            struct stat st;
            const bool shared = sameText.value(text) > 1 || ::lstat(folder + '/' + QFile::encodeName(text), &st) == 0;
            auto *item = new QListWidgetItem(shared ? escapedName(name) : text, names_);
            item->setData(Qt::UserRole, name);
        }
        names_->setUpdatesEnabled(true);
        const int rows = std::min<int>(int(found.size()), 4);
        names_->setFixedHeight(rows * std::max(names_->sizeHintForRow(0), 1) + 2 * names_->frameWidth());
        box_->setVisible(!found.isEmpty());
    }

    void makeList()
    {
        box_ = new QWidget(this);
        auto *column = new QVBoxLayout(box_);
        column->setContentsMargins({});
        const QString title = QCoreApplication::translate("platform", "Files here whose names this system cannot spell:");
        auto *label = new QLabel(title, box_);
        names_ = new QListWidget(box_);
        names_->setObjectName(QStringLiteral("undecodableNames"));
        names_->setAccessibleName(title);
        label->setBuddy(names_);
        column->addWidget(label);
        column->addWidget(names_);
        auto *grid = static_cast<QGridLayout *>(layout());
        grid->addWidget(box_, grid->rowCount(), 0, 1, grid->columnCount());

        // One pick at a time: a name picked here clears Qt's selection and shows in the
        // name field, and a file picked or a name typed there clears the pick here.
        auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *view = findChild<QListView *>(QStringLiteral("listView"));
        const auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QPushButton *open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
        connect(names_, &QListWidget::itemSelectionChanged, this, [this, edit, view, open] {
            const QList<QListWidgetItem *> picked = names_->selectedItems();
            if (picked.isEmpty())
                return;
            if (view)
                view->selectionModel()->clearSelection();
            if (edit) {
                // Qt would look for the name among the files it lists, and refuse it.
                const QSignalBlocker quiet(edit);
                edit->setText(picked[0]->text());
            }
            if (open)
                open->setEnabled(true);
        });
        if (view)
            connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, names_,
                    [this](const QItemSelection &selected) {
                        if (!selected.isEmpty())
                            names_->clearSelection();
                    });
        if (edit)
            connect(edit, &QLineEdit::textEdited, names_, &QListWidget::clearSelection);
        connect(names_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    }

    QWidget *box_ = nullptr;
    QListWidget *names_ = nullptr;
    QString chosen_;
    bool following_ = false;
};

// However the dialog was closed (Return in its name box, a double-click, Escape), the
// window it was opened over has the keyboard again.
void giveKeyboardBackAfter(const QDialog &dialog)
{
    if (QWidget *over = dialog.parentWidget())
        giveKeyboardBack(*over->window());
}

class QtFileDialog final : public FileDialog {
public:
    QString openFile(const QString &filter, const QString &initialName) override
    {
        OpenDialog dialog(QApplication::activeWindow(), QCoreApplication::translate("platform", "Open"), initialName,
                          filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        const int answer = dialog.exec();
        giveKeyboardBackAfter(dialog);
        if (answer != QDialog::Accepted)
            return QString();
        return dialog.chosen();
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
        const int answer = dialog.exec();
        giveKeyboardBackAfter(dialog);
        if (answer != QDialog::Accepted)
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
