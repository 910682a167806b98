/*
 * Builds the IMG tag text from an ImageForm, splits a chosen picture path into file name and web
 * folder, and keeps the two five-entry path lists of the IMAGE section. imageSettings maps form
 * fields to section value names, and alignValue is the one entry with its own reading rule. The
 * path lists change in memory through rememberImageDir and rememberAliasPath. readImageDirLists
 * and saveImageDirLists move them to and from the section as IMAGEDIR1-5 and ALIASDIR1-5.
 */
#include "builders/images/ImageBuilder.h"

#include "shell/mdlSupportMivo.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace mivo {

const QStringList &imageAlignItems()
{
    // Built once on first call; the order is the box order, and buildImageTag treats the "(None)"
    // entry as no attribute.
    static const QStringList items = {u"(None)"_s, u"Left"_s, u"Center"_s, u"Right"_s};
    return items;
}

const QStringList &imageTargetItems()
{
    static const QStringList items = {u"(None)"_s, u"_blank"_s, u"_parent"_s, u"_top"_s, u"_self"_s};
    return items;
}

namespace {

// The align box offers only its four entries: a stored text is taken in any
// letter case, anything else is refused as the box would refuse it.
SettingValue<ImageForm> alignValue()
{
    // Written trimmed; on reading, the stored text is replaced by the box's own spelling, so
    // "center" comes back as "Center".
    return {u"ALIGN"_s, [](const ImageForm &f) { return Trim(f.align); },
            [](ImageForm &f, const QString &t) {
                for (const QString &item : imageAlignItems()) {
                    if (item.compare(t, Qt::CaseInsensitive) == 0) {
                        f.align = item;
                        return;
                    }
                }
                // No entry matched, so the form's align is left unchanged and the caller receives
                // the error.
                throw RuntimeError::invalidPropertyValue();
            }};
}

QString quoted(const QString &text)
{
    // Used for every attribute value written in quotes; BORDER, WIDTH and HEIGHT are written
    // without it.
    return u'"' + text + u'"';
}

} // namespace

const SettingsTable<ImageForm> &imageSettings()
{
    using textform::CheckStyle;
    static const SettingsTable<ImageForm> table = {
        textform::text(u"IMAGEFILE"_s, &ImageForm::fileName),
        textform::text(u"IMAGEDIR"_s, &ImageForm::imageDir),
        textform::text(u"IMAGEFULL"_s, &ImageForm::fullPath),
        textform::check(u"ANCHOR"_s, &ImageForm::anchor, CheckStyle::Plain),
        textform::text(u"ANCHORVALUE1"_s, &ImageForm::anchorPrefix),
        textform::text(u"ANCHORVALUE2"_s, &ImageForm::anchorUrl),
        textform::check(u"FOLDER"_s, &ImageForm::folder, CheckStyle::Plain),
        textform::text(u"BORDER"_s, &ImageForm::border),
        textform::text(u"HEIGHT"_s, &ImageForm::height),
        textform::text(u"WIDTH"_s, &ImageForm::width),
        textform::text(u"NAME"_s, &ImageForm::name),
        textform::text(u"TARGET"_s, &ImageForm::target),
        textform::text(u"ALT"_s, &ImageForm::alt),
        alignValue(),
    };
    return table;
}

QString absoluteNumberText(QStringView text)
{
    // The sign is dropped and the shortest round-trip form is kept: "-40" gives "40" and "2.50"
    // gives "2.5".
    const double v = std::fabs(Val(text));
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

ImageTagOutcome buildImageTag(const ImageForm &form)
{
    // Only an empty name is refused; the tag is left empty and the message is set.
    if (form.fileName.isEmpty())
        return {{}, noFileMessage()};

    QString source = form.fileName;
    // Any check value other than 1 uses the bare file name.
    if (form.folder == 1) {
        // No slash is added: the path text is taken as it stands.
        const QString &path = form.pathKind == ImageForm::PathKind::Alias ? form.aliasPath : form.imageDir;
        source = path + form.fileName;
    }

    // The link target is anchorAddress; anchorPrefix and anchorUrl are not read here.
    const bool anchor = form.anchor == 1;
    QString tag;
    if (anchor)
        tag = u"<A HREF="_s + quoted(form.anchorAddress) + u'>';
    tag += u"<IMG SRC="_s + quoted(source);
    // An exact comparison; alignValue turns any stored spelling of "(None)" into this one.
    if (form.align != u"(None)"_s)
        tag += u" ALIGN="_s + quoted(form.align);
    if (!form.border.isEmpty())
        tag += u" BORDER="_s + absoluteNumberText(form.border);
    if (!form.width.isEmpty())
        tag += u" WIDTH="_s + form.width;
    if (!form.height.isEmpty())
        tag += u" HEIGHT="_s + form.height;
    if (!form.name.isEmpty())
        tag += u" NAME="_s + quoted(form.name);
    // The target box can be typed in: emptied, it names no target either.
    if (form.target != u"(None)"_s && !Trim(form.target).isEmpty())
        tag += u" TARGET="_s + quoted(form.target);
    if (!form.alt.isEmpty())
        tag += u" ALT="_s + quoted(form.alt);
    tag += u'>';
    if (anchor)
        tag += u"</A>"_s;
    return {tag, {}};
}

ImagePathParts splitImagePath(const QString &fullPath)
{
    // Windows paths part at the last "\", the others at the last "/".
    const qsizetype cut = std::max(fullPath.lastIndexOf(u'\\'), fullPath.lastIndexOf(u'/'));
    const QString folder = cut >= 0 ? fullPath.left(cut) : QString();
    return {WebPathForTag(fullPath, 0), WebPathForTag(folder, 1) + u'/'};
}

int rememberImageDir(PathList &entries, const QString &boxText, const QString &dirPath)
{
    // Only the first four entries are searched. With ["a","b","","",""], box "b" and folder "c",
    // index 1 becomes "c" and 1 is returned.
    for (int i = 0; i < 4; ++i) {
        if (entries[i] == boxText || entries[i].isEmpty()) {
            entries[i] = dirPath;
            return i;
        }
    }
    // All four are taken and none matched: entries 0-3 shift to 1-4, the old fifth entry is lost,
    // and the folder goes first.
    std::move_backward(entries.begin(), entries.begin() + 4, entries.end());
    entries[0] = dirPath;
    return 0;
}

std::optional<int> rememberAliasPath(PathList &entries, const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // A duplicate is searched for in all five entries, while a free slot is searched for only in
    // the first four.
    for (int i = 0; i < int(entries.size()); ++i) {
        if (entries[i] == text)
            return i;
    }
    for (int i = 0; i < 4; ++i) {
        if (entries[i].isEmpty()) {
            entries[i] = text;
            return i;
        }
    }
    // From [p,q,r,s,t] the text u gives [u,p,q,r,s] and returns 0.
    std::move_backward(entries.begin(), entries.begin() + 4, entries.end());
    entries[0] = text;
    return 0;
}

namespace {

QString listValueName(const QString &stem, int index)
{
    // The index is zero-based and the name suffix one-based: index 0 gives "IMAGEDIR1".
    return stem + QString::number(index + 1);
}

} // namespace

ImageDirLists readImageDirLists(SettingsSection &section)
{
    // The section is opened before any value is read through its registry; the values are taken as
    // stored, untrimmed.
    section.openSection();
    ImageDirLists lists;
    for (int i = 0; i < 5; ++i) {
        lists.imageDirs[i] = section.registry().GetValue(listValueName(u"IMAGEDIR"_s, i));
        lists.aliasDirs[i] = section.registry().GetValue(listValueName(u"ALIASDIR"_s, i));
    }
    return lists;
}

void saveImageDirLists(SettingsSection &section, const ImageDirLists &lists)
{
    // All ten pairs are collected and passed to one writeValues call, each entry trimmed.
    QList<QPair<QString, QString>> values;
    for (int i = 0; i < 5; ++i)
        values.append({listValueName(u"IMAGEDIR"_s, i), Trim(lists.imageDirs[i])});
    for (int i = 0; i < 5; ++i)
        values.append({listValueName(u"ALIASDIR"_s, i), Trim(lists.aliasDirs[i])});
    section.writeValues(values);
}

} // namespace mivo
