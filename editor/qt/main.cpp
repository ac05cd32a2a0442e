// vornaks-editor: the question editor. Opens the folder or question file
// given on the command line, or else the player's own game folder, set up
// with the shipped banks where it lacks them, as the game's menu entry does.

#include "editor/qt/editor_window.h"
#include "editor/qt/player_folder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vornaks-editor"));
    QApplication::setApplicationVersion(QStringLiteral(VORNAKS_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Редактор вопросов игры «Ворнакс»."));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("ПУТЬ"),
                                  QStringLiteral("Папка игры с bank0.txt и bank.txt, или файл вопросов "
                                                 "(исходный текст или таблица CSV)."),
                                  QStringLiteral("[ПУТЬ]"));
    options.process(application);
    const QStringList paths = options.positionalArguments();
    if (paths.size() > 1)
        options.showHelp(2);

    editor::EditorWindow window;
    window.show();
    if (paths.isEmpty()) {
        const QString folder = editor::playerFolder();
        const QString problem = editor::setUpPlayerFolder(folder, editor::shippedBanksFolder());
        if (!problem.isEmpty())
            QMessageBox::warning(&window, window.windowTitle(), problem);
        window.openFolder(folder);
    } else if (QFileInfo(paths.front()).isDir()) {
        window.openFolder(paths.front());
    } else {
        window.openFile(paths.front());
    }
    return application.exec();
}
