// `mivo table`: the TABLE element from the table builder's values, with
// images added one at a time (--add PATH) or a folder at a time (--dir FOLDER).

#include "cli/CliCommand.h"

#include "builders/tables/FolderListing.h"
#include "builders/tables/TableBuilder.h"
#include "shell/mdlSupportMivo.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

using namespace Qt::StringLiterals;

namespace mivo::cli {

namespace {

// A path as the file dialog would give it: relative paths are taken from the
// current folder; drive-letter paths are kept as they are.
QString dialogPath(const QString &path)
{
    // Only relative paths are resolved. For example, "pics/a.gif" run from /home/u becomes
    // /home/u/pics/a.gif; empty text and absolute paths come back unchanged.
    if (path.isEmpty() || path.startsWith(u'/') || hasDriveLetter(path))
        return path;
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void loadSavedList(SettingsStore &store, TableForm &form)
{
    bool found = false;
    const QList<QPair<QString, QString>> stored = readSection(store, u"TABLE"_s, &found);
    // Names are upper-cased as keys so that readStoredList finds each stored list entry whatever
    // its case. If a name is repeated, the later entry wins.
    QHash<QString, QString> byName;
    for (const auto &[name, value] : stored)
        byName.insert(name.toUpper(), value);
    readStoredList(form.files, [&byName](const QString &name) { return byName.value(name.toUpper()); },
                   stored.size());
}

} // namespace

CliCommand tableCliCommand()
{
    CliCommand c;
    c.name = u"table"_s;
    c.section = u"TABLE"_s;
    c.summary = u"a TABLE of images, one per data cell (--add PATH, --dir FOLDER: its GIF and JPEG files)"_s;
    for (const auto &v : tableSettings())
        c.valueNames.append(v.name);
    c.valueNames << listCountName() << u"LISTFILEn"_s;
    c.options = {u"--add"_s, u"--dir"_s};
    c.run = [](const Invocation &inv) {
        Result r;
        TableForm form{};
        // Saved values are loaded first, so values from the command line then override them.
        if (inv.saved && inv.store) {
            QString warning;
            loadSavedSection(*inv.store, u"TABLE"_s, tableSettings(), form, &warning);
            if (!warning.isEmpty())
                r.err += u"mivo: "_s + warning + u'\n';
            loadSavedList(*inv.store, form);
        }
        for (const auto &[name, value] : inv.values) {
            try {
                // A false result means an unknown name, and a RuntimeError means a bad value.
                // Either one stops at the first problem with status 2.
                if (!applyTableValue(form, name, value)) {
                    r.status = 2;
                    r.err += u"mivo: unknown value name %1\n"_s.arg(shownText(name));
                    return r;
                }
            } catch (const RuntimeError &e) {
                r.status = 2;
                r.err += u"mivo: %1=%2: %3\n"_s.arg(name, shownText(value), e.description);
                return r;
            }
        }
        // The images, in the order given, after the values (FOLDER included).
        for (qsizetype i = 0; i + 1 < inv.extra.size(); i += 2) {
            const QString &option = inv.extra.at(i);
            const QString &argument = inv.extra.at(i + 1);
            if (option == u"--add"_s) {
                form.files.append(addedImageEntry(dialogPath(argument), form.folder));
                continue;
            }
            // Empty text stays empty instead of becoming the current folder, and listFolderFiles
            // reports on it.
            const QString folder = argument.isEmpty() ? argument : QDir::cleanPath(QFileInfo(argument).absoluteFilePath());
            const FolderFiles listed = listFolderFiles(folder, imagePattern(true, true));
            if (listed.status != FolderFiles::Status::Listed) {
                r.status = 1;
                r.err += u"mivo: "_s + folderProblemText(argument, listed.status) + u'\n';
                return r;
            }
            // A folder's files are appended after any entries added earlier, in the order the
            // command line gives them.
            form.files.append(folderFileEntries(folder, listed.names, form.folder == 1));
        }
        const TableOutcome outcome = buildTableTags(form);
        if (!outcome.message.isEmpty()) {
            r.status = 1;
            r.err += outcome.message + u'\n';
            return r;
        }
        r.out = outcome.tags;
        return r;
    };
    return c;
}

} // namespace mivo::cli
