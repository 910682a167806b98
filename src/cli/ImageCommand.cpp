// `mivo image`: the image tag builder on the command line. Besides the IMAGE
// section's values it takes PATHKIND (which path option is selected) and
// ALIASPATH (the alias box's text); --file PATH picks a picture as
// "Get Image" does.

#include "cli/CliCommand.h"

#include "builders/images/ImageBuilder.h"
#include "builders/images/PictureFile.h"
#include "settings/SettingsFile.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace mivo::cli {

namespace {

const SettingsTable<ImageForm> &imageCommandValues()
{
    static const SettingsTable<ImageForm> table = [] {
        SettingsTable<ImageForm> t = imageSettings();
        t.append({u"PATHKIND"_s,
                  [](const ImageForm &f) {
                      return f.pathKind == ImageForm::PathKind::Alias ? u"alias"_s : u"image"_s;
                  },
                  [](ImageForm &f, const QString &text) {
                      if (text.compare(u"image"_s, Qt::CaseInsensitive) == 0)
                          f.pathKind = ImageForm::PathKind::Image;
                      else if (text.compare(u"alias"_s, Qt::CaseInsensitive) == 0)
                          f.pathKind = ImageForm::PathKind::Alias;
                      else
                          throw RuntimeError::invalidPropertyValue();
                  }});
        t.append(textform::text(u"ALIASPATH"_s, &ImageForm::aliasPath));
        return t;
    }();
    return table;
}

// What the screen shows after loading: the alias box holds the first
// remembered alias path.
QString savedFirstAlias(SettingsStore &store)
{
    bool found = false;
    for (const auto &[name, value] : readSection(store, u"IMAGE"_s, &found)) {
        if (name.compare(u"ALIASDIR1"_s, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// "Get Image": the file name, its folder as a web path, and the picture's size.
bool pickPicture(const QString &path, ImageForm &form, Result &r)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        r.status = 1;
        r.err += u"mivo: no such file: %1\n"_s.arg(shownText(path));
        return false;
    }
    form.fullPath = info.absoluteFilePath();
    const ImagePathParts parts = splitImagePath(form.fullPath);
    form.fileName = parts.fileName;
    form.imageDir = parts.dirPath;
    // The settings file is never opened as a picture.
    QString why = settingsFileReason();
    const std::optional<QSize> size =
        isSettingsFile(form.fullPath) ? std::nullopt : readPictureSize(form.fullPath, &why);
    if (size) {
        form.width = QString::number(size->width());
        form.height = QString::number(size->height());
    } else {
        r.err += u"mivo: cannot show %1 as a picture (%2); WIDTH and HEIGHT stay as they were\n"_s.arg(shownText(path), why);
    }
    return true;
}

Result runImage(const Invocation &inv)
{
    Result r;
    ImageForm form{};
    if (inv.saved && inv.store) {
        QString warning;
        loadSavedSection(*inv.store, u"IMAGE"_s, imageSettings(), form, &warning);
        if (!warning.isEmpty())
            r.err += u"mivo: "_s + warning + u'\n';
        form.aliasPath = savedFirstAlias(*inv.store);
    }
    const qsizetype file = inv.extra.lastIndexOf(u"--file"_s);
    if (file >= 0 && file + 1 < inv.extra.size() && !pickPicture(inv.extra.at(file + 1), form, r))
        return r;

    QString message;
    if (!applyValues(inv.values, imageCommandValues(), form, &message)) {
        r.status = 2;
        r.err += u"mivo: "_s + message + u'\n';
        return r;
    }
    // The anchor dialog's OK makes the address from the prefix and the address typed.
    form.anchorAddress = form.anchorPrefix + form.anchorUrl;
    const ImageTagOutcome outcome = buildImageTag(form);
    if (!outcome.message.isEmpty()) {
        r.status = 1;
        r.err += outcome.message + u'\n';
        return r;
    }
    r.out = outcome.tag;
    return r;
}

} // namespace

CliCommand imageCommand()
{
    CliCommand c;
    c.name = u"image"_s;
    c.section = u"IMAGE"_s;
    c.summary = u"an IMG tag, optionally inside an anchor (ANCHORVALUE1 + ANCHORVALUE2)"_s;
    for (const auto &v : imageCommandValues())
        c.valueNames.append(v.name);
    c.options = {u"--file"_s};
    c.run = runImage;
    return c;
}

} // namespace mivo::cli
