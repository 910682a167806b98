#pragma once

#include "builders/tables/TableBuilder.h"
#include "widgets/TagsDisplay.h"

#include <functional>

namespace mivo {

// The table display: the TABLE element built from the table builder's
// fields, rebuilt every time this window becomes the active one.
class frmTableDisplay : public TagsDisplay
{
    Q_OBJECT
public:
    // `generate` builds the table from the builder's fields as they stand.
    frmTableDisplay(std::function<TableOutcome()> generate, Platform &platform, QWidget *parent = nullptr);

    // Builds the table anew, shows it and selects it whole. A Columns value
    // that cannot make a table leaves the text as it was.
    void rebuild() override;

private:
    std::function<TableOutcome()> m_generate;
};

} // namespace mivo
