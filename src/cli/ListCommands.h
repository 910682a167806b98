#pragma once

#include "cli/CliCommand.h"

namespace mivo::cli {

// `mivo list`: an ordered, unordered or definition list from ITEM (or TERM
// and DEF) values, one per grid row.
CliCommand listCommand();

// `mivo imagelist`: a list of links to the GIF and JPG files of a folder.
CliCommand imageListCommand();

} // namespace mivo::cli
