#pragma once

// The four address prefix options that the link builder and the image
// builder's anchor dialog share: "HTTP://", "FTP://", "MAILTO:" and
// "Local File (None)", one row in a frame.

class QRadioButton;
class QWidget;

namespace mivo {

struct PrefixOptions
{
    QWidget *frame; // the group box holding the row
    QRadioButton *optHTTP;
    QRadioButton *optFTP;
    QRadioButton *optMAILTO;
    QRadioButton *optNone;
};

PrefixOptions makePrefixOptions(QWidget *parent);

} // namespace mivo
