#include "platform/QtPlatform.h"
#include "shell/Application.h"
#include "shell/MenuIcons.h"
#include "widgets/PictureCache.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("htmltagmivo"));
    QApplication::setDesktopFileName(QStringLiteral("htmltagmivo"));
    // The pictures drawn on the first start are read back on the next ones.
    mivo::keepPicturesIn(mivo::pictureFolder(), mivo::pictureStamp());
    QApplication::setWindowIcon(mivo::programIcon());

    mivo::QtPlatform platform;
    mivo::Application program(platform, mivo::settingsFilePath());
    return program.run();
}
