/*
 * Finds the game program, first beside the editor's executable and then on PATH. It starts the
 * game detached, with the chosen folder as its working folder, and reports failure as text.
 */
#include "editor/qt/game_starter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace editor {

namespace {

const QString kGame = QStringLiteral("vornaks");

}  // namespace

QString findGame()
{
    const QFileInfo beside(QCoreApplication::applicationDirPath() + QLatin1Char('/') + kGame);
    if (beside.isFile() && beside.isExecutable())
        return beside.filePath();
    return QStandardPaths::findExecutable(kGame);
}

QString startGame(const QString& folder)
{
    const QString game = findGame();
    if (game.isEmpty())
        return QStringLiteral("Игра «%1» не найдена ни рядом с редактором, ни в PATH.").arg(kGame);
    // No arguments are passed; the folder is given only as the working folder.
    if (!QProcess::startDetached(game, {}, folder))
        return QStringLiteral("Не удалось запустить игру %1.").arg(QDir::toNativeSeparators(game));
    return {};
}

}  // namespace editor
