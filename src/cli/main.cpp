/*
 * Runs the command line without the program name, writes the output to stdout and messages to
 * stderr as UTF-8, and exits with the result's status.
 */
#include "cli/Cli.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const mivo::cli::Result result = mivo::cli::run(QCoreApplication::arguments().mid(1));
    const QByteArray out = result.out.toUtf8();
    const QByteArray err = result.err.toUtf8();
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
    std::fflush(stdout);
    return result.status;
}
