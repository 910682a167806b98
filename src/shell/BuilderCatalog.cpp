#include "shell/Navigator.h"

#include "builders/head/frmMeta.h"
#include "builders/tables/frmTable.h"
#include "builders/text/frmFont.h"
#include "builders/text/frmLink.h"
#include "builders/text/frmSpecial.h"
#include "colour/frmColor.h"

namespace mivo {

namespace {

template <class Screen>
BuilderFactory screen()
{
    return [](AppContext &ctx) -> std::unique_ptr<BuilderWindow> { return std::make_unique<Screen>(ctx); };
}

} // namespace

BuilderFactory builderFactory(BuilderId id)
{
    switch (id) {
    case BuilderId::Color:
        return screen<frmColor>();
    case BuilderId::Link:
        return screen<frmLink>();
    case BuilderId::Font:
        return screen<frmFont>();
    case BuilderId::Meta:
        return screen<frmMeta>();
    case BuilderId::Special:
        return screen<frmSpecial>();
    case BuilderId::Table:
        return screen<frmTable>();
    case BuilderId::Body:
    case BuilderId::Frame:
    case BuilderId::Image:
    case BuilderId::List:
        break;
    }
    return {};
}

} // namespace mivo
