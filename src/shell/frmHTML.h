#pragma once

// The main menu: every builder by a picture button and a menu item, the
// version label, and the program-wide list of screen fonts.

#include "shell/AppContext.h"

#include <QMainWindow>

class QLabel;
class QListWidget;

namespace mivo {

class frmHTML : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmHTML(AppContext &ctx, QWidget *parent = nullptr);

    // The hidden font list: "(None)" at 0, then every screen font.
    QListWidget *lstFonts() const { return m_fonts; }
    // The number of screen fonts in lstFonts ("(None)" not counted).
    qint16 FontListCount = 0;

    QString versionCaption() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fillFontList();

    AppContext &m_ctx;
    QListWidget *m_fonts = nullptr;
    QLabel *m_version = nullptr;
};

} // namespace mivo
