#include "shell/Navigator.h"

#include "builders/text/frmFont.h"
#include "builders/text/frmLink.h"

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
    case BuilderId::Link:
        return screen<frmLink>();
    case BuilderId::Font:
        return screen<frmFont>();
    case BuilderId::Body:
    case BuilderId::Color:
    case BuilderId::Frame:
    case BuilderId::Image:
    case BuilderId::List:
    case BuilderId::Meta:
    case BuilderId::Special:
    case BuilderId::Table:
        break;
    }
    return {};
}

} // namespace mivo
