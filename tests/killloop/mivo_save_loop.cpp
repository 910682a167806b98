// The saving side of the kill loop (tests/kill-loop.sh).
//
//   mivo_save_loop save FILE    saves two sections of 40 values again and
//                               again through the program's saving path,
//                               until it is killed
//   mivo_save_loop check FILE   checks the file after a kill: it opens, it
//                               passes SQLite's integrity check, and each
//                               section is wholly from one save
//
// check exits 0 when the file is sound, 3 when it is corrupt, 4 when a
// section is mixed, and prints the newest save it found.

#include "platform/Platform.h"
#include "settings/SavedSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SqliteStore.h"
#include "support/WideSection.h"

#include <QCoreApplication>
#include <QFile>

#include <sqlite3.h>

#include <cstdio>

using namespace mivo;
using namespace Qt::StringLiterals;

namespace {

using test::WideForm;
using test::wideTable;
constexpr int kValues = test::kWideValues;
const QStringList kSections = {u"KILLA"_s, u"KILLB"_s};

class StderrPlatform : public HeadlessPlatform
{
protected:
    void report(const QString &text, const QString &) override
    {
        std::fprintf(stderr, "mivo_save_loop: %s\n", qPrintable(text));
    }
};

// The save number a value belongs to ("<save>:<index>:<filler>").
qint64 saveOf(const QString &value)
{
    return value.section(u':', 0, 0).toLongLong();
}

int save(const QString &path)
{
    OpenedSettings opened = openSettings(path);
    StderrPlatform platform;
    // Go on from the newest save in the file, so the checker can tell saves apart.
    qint64 round = 0;
    for (const QString &name : kSections) {
        QList<StoredValue> values;
        opened.store->readKey(HKEY_CURRENT_USER, settingsRootPath() + u'\\' + name, &values, nullptr);
        for (const StoredValue &v : values)
            round = std::max(round, saveOf(v.data));
    }
    for (;;) {
        ++round;
        for (const QString &name : kSections) {
            WideForm form;
            for (int i = 0; i < kValues; ++i)
                form.texts[i] = u"%1:%2:%3"_s.arg(round).arg(i).arg(QString(int(round % 97) + i, u'x'));
            SavedSettings<WideForm>(*opened.store, platform, name, wideTable()).save(form, true);
        }
    }
}

int check(const QString &path)
{
    if (!QFile::exists(path)) {
        std::printf("no file yet\n");
        return 0;
    }
    {
        sqlite3 *db = nullptr;
        // Read-write, as the program opens it: a journal left by the kill
        // is rolled back first.
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt *stmt = nullptr;
        bool ok = rc == SQLITE_OK
            && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW
            && qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)), "ok") == 0;
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        if (!ok) {
            std::printf("corrupt: the integrity check fails\n");
            return 3;
        }
    }
    OpenedSettings opened = openSettings(path, SettingsAccess::ReadOnly);
    if (!opened.problem.isEmpty()) {
        std::printf("corrupt: %s\n", qPrintable(opened.problem));
        return 3;
    }
    qint64 newest = 0;
    for (const QString &name : kSections) {
        QList<StoredValue> values;
        const long rc = opened.store->readKey(HKEY_CURRENT_USER, settingsRootPath() + u'\\' + name, &values, nullptr);
        if (rc == regerr::FileNotFound)
            continue; // killed before its first save
        if (rc != regerr::Success) {
            std::printf("corrupt: section %s cannot be read (%ld)\n", qPrintable(name), rc);
            return 3;
        }
        if (values.size() != kValues + 1) {
            std::printf("mixed: section %s holds %lld values\n", qPrintable(name), qlonglong(values.size()));
            return 4;
        }
        const qint64 first = saveOf(values.at(1).data);
        for (int i = 0; i < kValues; ++i) {
            const StoredValue &v = values.at(i + 1);
            const QString expected = u"%1:%2:%3"_s.arg(first).arg(i).arg(QString(int(first % 97) + i, u'x'));
            if (v.data != expected) {
                std::printf("mixed: section %s holds save %lld and %s\n", qPrintable(name), first,
                            qPrintable(v.data.left(20)));
                return 4;
            }
        }
        newest = std::max(newest, first);
    }
    std::printf("sound, save %lld\n", newest);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == u"save"_s)
        return save(args[2]);
    if (args.size() == 3 && args[1] == u"check"_s)
        return check(args[2]);
    std::fprintf(stderr, "usage: mivo_save_loop save|check FILE\n");
    return 2;
}
