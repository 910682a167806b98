// The expiry date reader, through the page skeleton as "&Write File" and
// `mivo page` use it.

#include "FuzzSupport.h"

#include "builders/head/PageSkeleton.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace mivo;
    MetaForm meta{};
    MetaAdvForm adv{};
    adv.advanced = 1;
    adv.expires = fuzz::text(data, size);
    static const QDateTime now(QDate(2026, 12, 12), QTime(9, 5, 7));
    const QString page = buildPageText(meta, adv, now);
    if (!page.startsWith(QStringLiteral("<HTML>")))
        std::abort();
    return 0;
}
