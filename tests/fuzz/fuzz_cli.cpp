// The mivo command's argument handling, as a function: the input is split
// at NUL bytes into arguments. Nothing is written: --write is dropped, and
// the settings file named for --saved does not exist.

#include "FuzzSupport.h"

#include "cli/Cli.h"

#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QByteArray nowhere = QDir::tempPath().toUtf8() + "/mivo-fuzz-no-such-folder/settings.sqlite";
    setenv("MIVO_SETTINGS", nowhere.constData(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList args;
    const char *begin = reinterpret_cast<const char *>(data);
    const char *end = begin + size;
    for (const char *p = begin; p <= end; ++p) {
        if (p == end || *p == '\0') {
            args.append(QString::fromUtf8(begin, p - begin));
            begin = p + 1;
        }
    }
    args.removeAll(QStringLiteral("--write"));
    const mivo::cli::Result r = mivo::cli::run(args);
    if (r.status < 0 || r.status > 2)
        std::abort();
    return 0;
}
