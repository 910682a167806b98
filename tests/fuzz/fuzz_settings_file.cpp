// The settings store opened on a file of fuzzed bytes: listed the way
// `mivo settings` lists it, then opened by the program, which sets an
// unusable file aside, and a section saved and read back.

#include "FuzzSupport.h"

#include "cli/Cli.h"
#include "platform/Platform.h"
#include "settings/SavedSettings.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

struct Form
{
    QString a;
    QString b;
};

const mivo::SettingsTable<Form> &table()
{
    static const mivo::SettingsTable<Form> t = {
        mivo::textform::text(QStringLiteral("A"), &Form::a),
        mivo::textform::text(QStringLiteral("B"), &Form::b),
    };
    return t;
}

// Keeps the messages the program would show.
class QuietPlatform : public mivo::HeadlessPlatform
{
public:
    QStringList shown;

protected:
    void report(const QString &text, const QString &) override { shown.append(text); }
};

QTemporaryDir *folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    folder = new QTemporaryDir;
    const QByteArray path = QFile::encodeName(folder->filePath(QStringLiteral("settings.sqlite")));
    setenv("MIVO_SETTINGS", path.constData(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace mivo;
    QDir dir(folder->path());
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
    const QString path = dir.filePath(QStringLiteral("settings.sqlite"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    const cli::Result listed = cli::run({QStringLiteral("settings")});
    if (listed.status != 0 && listed.status != 1)
        std::abort();

    OpenedSettings opened = openSettings(path);
    QuietPlatform platform;
    SavedSettings<Form> section(*opened.store, platform, QStringLiteral("FUZZ"), table());
    Form form{QStringLiteral("one"), QStringLiteral("two")};
    section.readSaveExitAtLoad(form, true);
    section.save(form, true);
    Form back;
    bool saveExit = false;
    section.load(back, saveExit);
    // A save that said nothing must read back: a failure is never silent.
    if (!opened.readOnly && platform.shown.isEmpty() && back.b != QStringLiteral("two")) {
        std::fprintf(stderr, "saved silently but read back \"%s\"\n", qPrintable(back.b));
        std::abort();
    }
    return 0;
}
