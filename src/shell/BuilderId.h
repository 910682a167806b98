#pragma once

#include <QString>

namespace mivo {

// The ten builders the main menu and every jump menu offer, in menu order.
enum class BuilderId { Body, Color, Font, Frame, Image, Link, List, Meta, Special, Table };

inline constexpr BuilderId kAllBuilders[] = {BuilderId::Body,  BuilderId::Color,   BuilderId::Font,
                                             BuilderId::Frame, BuilderId::Image,   BuilderId::Link,
                                             BuilderId::List,  BuilderId::Meta,    BuilderId::Special,
                                             BuilderId::Table};

struct BuilderMenuEntry
{
    QString menuName;   // mnuBodymivo
    QString buttonName; // imgBodymivo
    QString caption;    // "&Body Tag Mivo"
};

// The main menu's item and picture button of a builder.
BuilderMenuEntry builderMenuEntry(BuilderId id);

} // namespace mivo
