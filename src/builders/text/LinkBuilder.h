#pragma once

// The anchor the link builder writes: a protocol prefix, the address, the
// link text and optional text that follows the link.

#include "settings/SettingsTable.h"

#include <QString>

namespace mivo {

struct LinkForm
{
    enum class Prefix { Http, Ftp, Mailto, None };

    Prefix prefix = Prefix::Http;
    QString url;
    QString link;
    QString desc;
};

// The LINK section: HTTP, FTP, MAILTO, NONE, URL, LINK, TEXT.
const SettingsTable<LinkForm> &linkSettings();

// One line, no line break: <A HREF="prefix+url">link</A>desc
QString buildLinkTag(const LinkForm &form);

} // namespace mivo
