#pragma once

#include "cli/CliCommand.h"

#include <QStringList>

namespace mivo::cli {

// Runs `mivo` with its arguments (without the program name).
Result run(const QStringList &arguments);

} // namespace mivo::cli
