#pragma once

// The main menu: every builder by a picture button and a menu item, the
// version label, and the program-wide list of screen fonts.

#include "shell/AppContext.h"

#include <QMainWindow>

#include <QStringList>

class QLabel;

namespace mivo {

// The program-wide list of screen fonts: "(None)" at 0, then every family in
// the order it was added. No screen shows it, so it is a plain object, found
// by its name like any control, and costs no widget.
class FontList : public QObject
{
    Q_OBJECT
public:
    explicit FontList(QObject *parent = nullptr) : QObject(parent) {}

    int count() const { return int(m_entries.size()); }
    QString text(int row) const { return m_entries.value(row); }
    const QStringList &entries() const { return m_entries; }
    void clear() { m_entries.clear(); }
    void addItem(const QString &text) { m_entries.append(text); }

private:
    QStringList m_entries;
};

class frmHTML : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmHTML(AppContext &ctx, QWidget *parent = nullptr);

    // The hidden font list: "(None)" at 0, then every screen font.
    const FontList *lstFonts() const { return m_fonts; }
    // The number of screen fonts in lstFonts ("(None)" not counted).
    qint16 FontListCount = 0;

    QString versionCaption() const;

    // Fills lstFonts, letting events run between fonts: called once the
    // window shows, so it paints while the list fills.
    void fillFontList();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    AppContext &m_ctx;
    FontList *m_fonts = nullptr;
    QLabel *m_version = nullptr;
};

} // namespace mivo
