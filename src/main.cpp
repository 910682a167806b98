#include "platform/QtPlatform.h"
#include "shell/Application.h"
#include "shell/MenuIcons.h"
#include "shell/StartupProbe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("htmltagmivo"));
    QApplication::setDesktopFileName(QStringLiteral("htmltagmivo"));
    QApplication::setWindowIcon(mivo::programIcon());

    mivo::QtPlatform platform;
    mivo::Application program(platform, mivo::settingsFilePath());
    program.start();
    mivo::installStartupProbe(program.navigator());
    return QApplication::exec();
}
