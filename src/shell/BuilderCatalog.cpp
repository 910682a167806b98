/*
 * Maps each builder id to a factory that makes that builder's screen from the context every screen
 * shares. One template turns a screen class into a lambda that captures nothing, and the switch
 * picks the class for the id.
 */
#include "shell/Navigator.h"

#include "builders/body/frmBody.h"
#include "builders/frames/frmFrame.h"
#include "builders/head/frmMeta.h"
#include "builders/lists/frmList.h"
#include "builders/images/frmImageTag.h"
#include "builders/tables/frmTable.h"
#include "builders/text/frmFont.h"
#include "builders/text/frmLink.h"
#include "builders/text/frmSpecial.h"
#include "colour/frmColor.h"

namespace mivo {

namespace {

// Screen must derive from BuilderWindow and be constructible from AppContext&.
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
    case BuilderId::List:
        return screen<frmList>();
    case BuilderId::Frame:
        return screen<frmFrame>();
    case BuilderId::Image:
        return screen<frmImageTag>();
    case BuilderId::Body:
        return screen<frmBody>();
    case BuilderId::Table:
        return screen<frmTable>();
    }
    // Reached only for a value outside the ten enumerators, which yields an empty factory.
    return {};
}

} // namespace mivo
