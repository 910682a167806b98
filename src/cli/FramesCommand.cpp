// `mivo frames`: the frameset builder's fields (its FRAME section), the
// orientation that the screen's two buttons choose, and the cells of the
// attribute grid addressed by line numbers.

#include "builders/frames/FrameGrid.h"
#include "builders/frames/Frameset.h"
#include "cli/CliCommand.h"

using namespace Qt::StringLiterals;

namespace mivo::cli {

// Builds the command whose value names are the FRAME table's values, then ORIENT, then the grid's
// cell names.
CliCommand framesCommand()
{
    CliCommand c;
    c.name = u"frames"_s;
    c.section = u"FRAME"_s;
    c.summary = u"a FRAMESET of rows by columns (ORIENT=rows) or columns by rows (ORIENT=columns)"_s;
    for (const auto &v : frameSettings())
        c.valueNames.append(v.name);
    c.valueNames.append(u"ORIENT"_s);
    c.valueNames.append(frameCellNames());
    c.run = [](const Invocation &inv) {
        Result r;
        // Sets status 2 and appends the message, then returns a copy of r, so any saved-section
        // warning already in r.err is printed with it.
        auto misuse = [&r](const QString &message) {
            r.status = 2;
            r.err += u"mivo: "_s + message + u'\n';
            return r;
        };

        FrameForm form;
        if (inv.saved && inv.store) {
            QString warning;
            loadSavedSection(*inv.store, u"FRAME"_s, frameSettings(), form, &warning);
            if (!warning.isEmpty())
                r.err += u"mivo: "_s + warning + u'\n';
        }
        std::optional<bool> rowsFirst;
        QList<QPair<QString, QString>> cells;
        // Cell values are held back until every pair has been read, because the grid's size
        // depends on ROWS and COLUMNS. That way a cell given before ROWS=2 still lands in a
        // two-row grid.
        for (const auto &value : inv.values) {
            if (value.first.compare(u"ORIENT"_s, Qt::CaseInsensitive) == 0) {
                if (value.second.compare(u"rows"_s, Qt::CaseInsensitive) == 0)
                    rowsFirst = true;
                else if (value.second.compare(u"columns"_s, Qt::CaseInsensitive) == 0)
                    rowsFirst = false;
                else
                    return misuse(u"ORIENT takes rows or columns, not %1"_s.arg(shownText(value.second)));
            } else if (findSetting(frameSettings(), value.first)) {
                QString message;
                if (!applyValues({value}, frameSettings(), form, &message))
                    return misuse(message);
            } else {
                cells.append(value);
            }
        }
        // ORIENT has no default and is not read from the saved section, so it must be given on
        // every run.
        if (!rowsFirst)
            return misuse(u"frames needs ORIENT=rows or ORIENT=columns"_s);
        // Missing or out-of-range counts are misuse (status 2). Counts the screen rejects as
        // improper exit with status 1 and the screen's message.
        switch (checkFrameCounts(form.rows, form.columns)) {
        case FrameCountCheck::Ignore:
            return misuse(u"frames needs ROWS and COLUMNS, each a number from 1 to 10"_s);
        case FrameCountCheck::Improper:
            r.status = 1;
            r.err += kImproperCountsMessage + u'\n';
            return r;
        case FrameCountCheck::Accept:
            break;
        }

        FrameGrid grid(*rowsFirst, frameCount(form.rows), frameCount(form.columns));
        for (const auto &[name, value] : cells) {
            // Cells are set in the order given. A name that is not a cell name, or that points
            // past the grid, stops the run with status 2.
            switch (setFrameCellByName(grid, name, value)) {
            case FrameValueResult::Set:
                break;
            case FrameValueResult::NotACellName:
                return misuse(u"unknown value name %1"_s.arg(shownText(name)));
            case FrameValueResult::NoSuchLine:
                return misuse(u"%1: no such line in a grid of %2 rows by %3 columns"_s.arg(name)
                                  .arg(frameCount(form.rows))
                                  .arg(frameCount(form.columns)));
            }
        }

        // Only a NOFRAMES value of exactly 1 adds the no-frames text.
        const FramesetOutcome out = buildFrameset(grid, form.noFrames == 1, form.noFramesText);
        switch (out.status) {
        case FramesetOutcome::Status::Built:
            r.out = out.tags;
            break;
        case FramesetOutcome::Status::MissingName:
            r.status = 1;
            r.err += kMissingNameMessage + u'\n';
            r.err += u"mivo: NAME%1.%2 is empty\n"_s.arg(out.line / (grid.innerCount() + 1) + 1)
                         .arg(out.line % (grid.innerCount() + 1));
            break;
        case FramesetOutcome::Status::BorderTooLarge:
            r.status = 1;
            // A border size above kMaxFrameBorder builds nothing and gives status 1.
            r.err += u"mivo: the border size %1 is above %2; nothing is built\n"_s.arg(out.border).arg(kMaxFrameBorder);
            break;
        }
        return r;
    };
    return c;
}

} // namespace mivo::cli
