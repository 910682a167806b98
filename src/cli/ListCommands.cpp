/*
 * Builds the `list` and `imagelist` commands. Both hand the shared KIND, TYPE, START and COMPACT
 * values to ListOptions, which takes them in any order and checks them against each other only
 * after the whole value list has been read. `list` turns ITEM or TERM/DEF values into rows.
 * `imagelist` lists a folder's pictures and then sets DESCn texts on those rows. Mistakes in the
 * given values return status 2 through misuse; problems with the data itself return status 1
 * through failure.
 */
#include "cli/ListCommands.h"

#include "builders/lists/ImageList.h"
#include "builders/lists/ListBuilder.h"
#include "builders/tables/FolderListing.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;

namespace mivo::cli {

namespace {

// Status 2 with empty output and a "mivo: " prefix, for values the user gave wrongly.
Result misuse(const QString &message)
{
    return {2, {}, u"mivo: "_s + message + u'\n'};
}

// Status 1 with the text unchanged and no prefix, for builder messages such as kTooManyItems.
Result failure(const QString &message)
{
    return {1, {}, message + u'\n'};
}

// Case and surrounding spaces are ignored, so " Ordered " reads as Ordered; any other word gives
// nullopt.
std::optional<ListKind> readKind(const QString &text)
{
    const QString k = text.trimmed().toLower();
    if (k == u"ordered"_s)
        return ListKind::Ordered;
    if (k == u"unordered"_s)
        return ListKind::Unordered;
    if (k == u"definition"_s)
        return ListKind::Definition;
    return std::nullopt;
}

// A check box value: 0 or 1.
std::optional<bool> readBox(const QString &text)
{
    // Only "0" or "1" after trimming count; "true" or "2" give nullopt.
    const QString t = text.trimmed();
    if (t == u"0"_s)
        return false;
    if (t == u"1"_s)
        return true;
    return std::nullopt;
}

bool is(const QString &name, QStringView wanted)
{
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

// The values both commands share: KIND, TYPE, START and COMPACT, checked
// against the kind once every value has been read.
struct ListOptions
{
    std::optional<ListKind> kind;
    std::optional<QString> type;
    std::optional<QString> start;
    bool compact = false;

    // Takes the value if it is one of these; false when it is not, or (with
    // *message set) when its text does not fit.
    bool take(const QString &name, const QString &value, QString *message)
    {
        // A name this struct owns always returns true, even when its text is bad, so the caller
        // must test *message after a true result.
        if (is(name, u"KIND")) {
            kind = readKind(value);
            if (!kind)
                *message = u"KIND=%1: give ordered, unordered or definition"_s.arg(shownText(value));
        } else if (is(name, u"TYPE")) {
            type = value;
        } else if (is(name, u"START")) {
            start = value;
        } else if (is(name, u"COMPACT")) {
            const std::optional<bool> box = readBox(value);
            if (!box)
                *message = u"COMPACT=%1: give 0 or 1"_s.arg(shownText(value));
            // On a bad box this stores false, but the caller returns on the message before that
            // value matters.
            compact = box.value_or(false);
        } else {
            // A false result lets the caller try its own names.
            return false;
        }
        return true;
    }

    // What is wrong with the options as a whole, or empty.
    QString problem() const
    {
        // Checks run in this order. For example, KIND=unordered START=3 gives the START message.
        // An empty TYPE= or START= still counts as given.
        if (!kind)
            return u"KIND=ordered|unordered|definition is needed"_s;
        if (type && *kind == ListKind::Definition)
            return u"TYPE does not apply to a definition list"_s;
        if (start && *kind != ListKind::Ordered)
            return u"START applies to ordered lists only"_s;
        return {};
    }
};

Result runList(const Invocation &inv)
{
    if (inv.saved)
        return misuse(u"the list builder keeps no saved settings"_s);
    ListOptions options;
    ListForm form;
    bool itemValues = false;
    bool definitionValues = false;
    bool termOpen = false; // the last row has a term and no definition yet
    for (const auto &[name, value] : inv.values) {
        QString message;
        if (options.take(name, value, &message)) {
            if (!message.isEmpty())
                return misuse(message);
        } else if (is(name, u"ITEM")) {
            itemValues = true;
            form.items.append(value);
        } else if (is(name, u"TERM")) {
            definitionValues = true;
            form.items.append(value);
            form.definitions.append(QString());
            termOpen = true;
        } else if (is(name, u"DEF")) {
            definitionValues = true;
            // A definition completes the row its term opened, or makes a row of its own.
            if (termOpen) {
                form.definitions.last() = value;
            } else {
                form.items.append(QString());
                form.definitions.append(value);
            }
            termOpen = false;
        } else {
            return misuse(u"unknown value name %1"_s.arg(shownText(name)));
        }
    }
    // Checked only after the loop, so KIND may come after TYPE or START.
    if (const QString problem = options.problem(); !problem.isEmpty())
        return misuse(problem);
    form.kind = *options.kind;
    const bool definition = form.kind == ListKind::Definition;
    // ITEM values cannot be mixed with TERM/DEF values in either direction.
    if (definition && itemValues)
        return misuse(u"a definition list takes TERM= and DEF= values"_s);
    if (!definition && definitionValues)
        return misuse(u"TERM= and DEF= belong to a definition list; give ITEM= values"_s);
    // The size limit is tested before emptiness and is reported with the builder's own text.
    if (form.items.size() > kMaxListItems)
        return failure(kTooManyItems.toString());
    if (form.items.isEmpty())
        return misuse(definition ? u"give the list at least one TERM= or DEF="_s
                                 : u"give the list at least one ITEM="_s);
    // Without START the start stays empty, unlike imagelist, which defaults to "1".
    form.type = options.type.value_or(kDefaultListType.toString());
    form.start = options.start.value_or(QString());
    form.compact = options.compact;
    // The fields are status, output, error, in the same order misuse fills them.
    return {0, buildListTags(form), {}};
}

Result runImageList(const Invocation &inv)
{
    if (inv.saved)
        return misuse(u"the list builder keeps no saved settings"_s);
    ListOptions options;
    QString folder;
    // Folder names are used unless USEFOLDERS=0 is given.
    bool useFolders = true;
    bool fullHtml = false;
    QString title;
    QList<QPair<int, QString>> descriptions;
    for (const auto &[name, value] : inv.values) {
        QString message;
        if (options.take(name, value, &message)) {
            if (!message.isEmpty())
                return misuse(message);
        } else if (is(name, u"FOLDER")) {
            folder = value.trimmed();
        } else if (is(name, u"USEFOLDERS") || is(name, u"FULLHTML")) {
            const std::optional<bool> box = readBox(value);
            if (!box)
                return misuse(u"%1=%2: give 0 or 1"_s.arg(name, shownText(value)));
            (is(name, u"USEFOLDERS") ? useFolders : fullHtml) = *box;
        } else if (is(name, u"TITLE")) {
            title = value;
        } else if (name.size() > 4 && is(name.left(4), u"DESC")) {
            bool ok = false;
            const int row = name.mid(4).toInt(&ok);
            if (!ok || row < 1)
                return misuse(u"%1: DESC takes a row number from 1, as DESC1="_s.arg(name));
            descriptions.append({row, value});
        } else {
            return misuse(u"unknown value name %1"_s.arg(shownText(name)));
        }
    }
    if (const QString problem = options.problem(); !problem.isEmpty())
        return misuse(problem);
    if (folder.isEmpty())
        return failure(kNoImageDirectory.toString());

    // A relative FOLDER is resolved against the current folder and "." or ".." parts are removed.
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const FolderFiles listing = listFolderFiles(path, imagePattern(true, true));
    // The message names the folder as typed, not the resolved path.
    if (listing.status != FolderFiles::Status::Listed)
        return failure(folderProblemText(folder, listing.status));
    if (listing.names.isEmpty())
        return failure(kNoImagesInDirectory.toString());

    ImageListForm form;
    form.kind = options.kind;
    form.type = options.type.value_or(kDefaultListType.toString());
    form.start = options.start.value_or(u"1"_s); // the image tab's start number
    form.compact = options.compact;
    form.fullHtml = fullHtml;
    form.title = title;
    form.rows = imageListRows(path, listing.names, useFolders);
    // Entries are applied in the order given, so a repeated DESC3 keeps the last text. Example:
    // DESC3=Sunset goes to rows[2], and with two rows it is an error.
    for (const auto &[row, text] : descriptions) {
        if (row > form.rows.size())
            return misuse(u"DESC%1: the folder lists %2 images"_s.arg(row).arg(form.rows.size()));
        form.rows[row - 1].description = text;
    }
    return {0, buildImageListTags(form), {}};
}

} // namespace

CliCommand listCommand()
{
    CliCommand c;
    c.name = u"list"_s;
    c.summary = u"an ordered, unordered or definition list, one ITEM per row"_s;
    c.synopsis = u"KIND=ordered|unordered|definition [TYPE=..] [START=..] [COMPACT=0|1] ITEM=.. ITEM=..  "
                 u"(definition lists: TERM=.. DEF=.. pairs)"_s;
    // The names runList accepts, which it matches without regard to case.
    c.valueNames = {u"KIND"_s, u"TYPE"_s, u"START"_s, u"COMPACT"_s, u"ITEM"_s, u"TERM"_s, u"DEF"_s};
    c.run = runList;
    return c;
}

CliCommand imageListCommand()
{
    CliCommand c;
    c.name = u"imagelist"_s;
    c.summary = u"a list of links to a folder's GIF and JPG files, sorted by name"_s;
    c.synopsis = u"FOLDER=.. KIND=ordered|unordered|definition [USEFOLDERS=0|1] [TYPE=..] [START=..] "
                 u"[COMPACT=0|1] [FULLHTML=0|1] [TITLE=..] [DESC<n>=..]"_s;
    // "DESC<n>" is only a display name; runImageList matches DESC followed by a row number.
    c.valueNames = {u"FOLDER"_s,  u"KIND"_s,     u"USEFOLDERS"_s, u"TYPE"_s, u"START"_s,
                    u"COMPACT"_s, u"FULLHTML"_s, u"TITLE"_s,      u"DESC<n>"_s};
    c.run = runImageList;
    return c;
}

} // namespace mivo::cli
