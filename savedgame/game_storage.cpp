#include "savedgame/game_storage.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace game_storage {

Loaded load(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {std::nullopt, QStringLiteral("There is no such file.")};
    if (!info.isFile())
        return {std::nullopt, QStringLiteral("It is a folder or a device, not a file.")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("It could not be read (%1).").arg(file.errorString())};
    const QByteArray bytes = file.read(qint64(game_file::max_bytes));
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, QStringLiteral("It could not be read (%1).").arg(file.errorString())};
    game_file::ReadResult r = game_file::read(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!r.game)
        return {std::nullopt, QString::fromStdString(r.problem)};
    return {r.game, QString()};
}

bool writesInPlace(const QString &path)
{
    const QFileInfo target(path);
    return target.isFile() && target.isWritable() && !QFileInfo(target.absolutePath()).isWritable();
}

QString save(const QString &path, const game_file::GameRecord &game)
{
    // Unbuffered, so that every short write shows at once: a buffered save file can
    // take a flush that ran out of room for success and put a cut-off game in place.
    QSaveFile file(path);
    file.setDirectWriteFallback(writesInPlace(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    const std::string bytes = game_file::write(game);
    std::string_view left(bytes);
    while (!left.empty()) {
        const qint64 written = file.write(left.data(), qint64(left.size()));
        // Until commit() the target is untouched, unless it is written in place; the
        // unfinished temporary file goes.
        if (written <= 0)
            return file.errorString();
        left.remove_prefix(std::size_t(written));
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

} // namespace game_storage
