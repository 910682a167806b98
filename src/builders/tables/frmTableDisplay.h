#pragma once

#include "builders/tables/TableBuilder.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace mivo {

class Platform;
class TagsBox;

// The table display: the TABLE element built from the table builder's
// fields, rebuilt every time this window becomes the active one.
class frmTableDisplay : public QWidget
{
    Q_OBJECT
public:
    // `generate` builds the table from the builder's fields as they stand.
    frmTableDisplay(std::function<TableOutcome()> generate, Platform &platform, QWidget *parent = nullptr);

    void setReturnTo(QWidget *screen) { m_returnTo = screen; }

    // Builds the table anew, shows it and selects it whole. A Columns value
    // that cannot make a table leaves the text as it was.
    void rebuild();
    QString tags() const;

public Q_SLOTS:
    void cmdCopyClip_Click();
    void cmdReturn_Click();

protected:
    bool event(QEvent *event) override;

private:
    std::function<TableOutcome()> m_generate;
    Platform &m_platform;
    TagsBox *m_txtTags;
    QPointer<QWidget> m_returnTo;
};

} // namespace mivo
