#include "ui/application.h"

#include "ui/accessible_controls.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

namespace ui {

void setUpApplication()
{
    QApplication::setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
    // The window sets its own colours throughout; one style everywhere keeps
    // a desktop theme from drawing its buttons and frames differently.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Before any window exists, so that screen readers never see one of its
    // controls through the toolkit's generic interfaces.
    installAccessibleControls();
}

QString applicationTitle()
{
    return QApplication::applicationDisplayName();
}

}  // namespace ui
