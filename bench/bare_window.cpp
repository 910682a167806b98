// The yardstick for start-up: the least a Qt Widgets main window is, one
// QMainWindow with a File menu holding Exit. bench/startup_side_by_side.sh
// runs it beside the program.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.show();
    return QApplication::exec();
}
