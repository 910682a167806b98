/*
 * Shows the table builder's output in a tags display. Each rebuild calls the stored generator
 * again and shows the tags only when the outcome carries no message.
 */
#include "builders/tables/frmTableDisplay.h"

using namespace Qt::StringLiterals;

namespace mivo {

frmTableDisplay::frmTableDisplay(std::function<TableOutcome()> generate, Platform &platform, QWidget *parent)
    : TagsDisplay(u"frmTableDisplay"_s, platform, parent), m_generate(std::move(generate))
{
    resize(680, 460);
}

void frmTableDisplay::rebuild()
{
    const TableOutcome outcome = m_generate();
    if (outcome.message.isEmpty())
        showTags(outcome.tags);
}

} // namespace mivo
