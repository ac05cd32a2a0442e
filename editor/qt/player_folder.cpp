/*
 * Works out the player's data folder from XDG_DATA_HOME, or from the home folder. Setting it up
 * copies in each installed bank that is missing. setUpPlayerFolder stops at the first failure and
 * returns its message, so banks earlier in kBanks may already have been copied.
 */
#include "editor/qt/player_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace editor {

namespace {

const char* const kBanks[] = {"bank0.txt", "bank.txt"};

}  // namespace

QString playerFolder()
{
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset variable gives an empty string, which is not absolute, so it falls back too.
    if (!QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    // cleanPath folds doubled slashes, so "/data/" gives "/data/vornaks".
    return QDir::cleanPath(data + QStringLiteral("/vornaks"));
}

QString shippedBanksFolder()
{
    // The macro's path is taken relative to the program's own folder, and cleanPath resolves any
    // ".." in it.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(VORNAKS_BANKS_FROM_PROGRAM));
}

QString setUpPlayerFolder(const QString& folder, const QString& shippedBanks)
{
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        return QStringLiteral("Не удалось создать папку игры %1.").arg(QDir::toNativeSeparators(folder));
    for (const char* bank : kBanks) {
        const QString name = QString::fromLatin1(bank);
        const QFileInfo target(folder + QLatin1Char('/') + name);
        // A link, even a dangling one, is the player's own.
        if (target.exists() || target.isSymLink())
            continue;
        QFile shipped(shippedBanks + QLatin1Char('/') + name);
        if (!shipped.open(QIODevice::ReadOnly))
            return QStringLiteral("Не найден банк вопросов %1, который поставляется с игрой.")
                .arg(QDir::toNativeSeparators(shipped.fileName()));
        QSaveFile copy(target.filePath());
        // QSaveFile replaces the target only on commit; after a short write or a failed commit,
        // nothing appears at the target.
        if (!copy.open(QIODevice::WriteOnly) || copy.write(shipped.readAll()) != shipped.size() || !copy.commit())
            return QStringLiteral("Не удалось записать %1: %2.")
                .arg(QDir::toNativeSeparators(target.filePath()), copy.errorString());
    }
    return {};
}

}  // namespace editor
