#pragma once

#include "builders/tables/TableBuilder.h"
#include "colour/dgColorcls.h"
#include "shell/BuilderWindow.h"

#include <QPointer>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace mivo {

class ColorButton;
class frmTableDirLoad;
class frmTableDisplay;

// The table builder: attributes of the table, its rows, its data cells and
// an optional header row on four tabs, and the list of images that fill the
// data cells. "&Build Tags" opens the table display.
class frmTable : public BuilderWindow
{
    Q_OBJECT
public:
    explicit frmTable(AppContext &ctx, QWidget *parent = nullptr);
    ~frmTable() override;

    TableForm readForm() const;
    void showForm(const TableForm &form);

    // The table display while it is open, otherwise nullptr.
    frmTableDisplay *displayScreen() const;
    // The directory screen, loaded (hidden) with this screen.
    frmTableDirLoad *directoryScreen() const { return m_dirLoad; }

    void unloadSubScreens() override;

public Q_SLOTS:
    void cmdBuildTags_Click();
    void cmdGetImages_Click();
    void cmdMassLoad_Click();
    void cmdRemoveImage_Click();
    void cmdClearFiles_Click();
    void mnuUseColor_Click();

protected:
    void clearFields() override;

private:
    // The colour and image controls of the Rows (1), Data (2) and Header (3) tabs.
    struct TabColours
    {
        QLabel *lblBackImage = nullptr;
        QLineEdit *txtBackImage = nullptr;
        QPushButton *cmdGetImage = nullptr;
        QCheckBox *chkBackColor = nullptr;
        ColorButton *cmdChangeColor = nullptr;
        QLineEdit *txtColorHex = nullptr;
        QCheckBox *chkBorderColor = nullptr;
        ColorButton *cmdBorderColor = nullptr;
        QLineEdit *txtBorderHex = nullptr;
    };

    QWidget *makeTableTab();
    QWidget *makeRowsTab();
    QWidget *makeDataTab();
    QWidget *makeHeaderTab();
    QWidget *makeImageList();
    void makeColourControls(int tab, QWidget *page, QGridLayout *grid, int row);
    QComboBox *makeCombo(const QString &name, const QStringList &items, QWidget *parent);
    QLineEdit *makeText(const QString &name, QWidget *parent);
    QCheckBox *makeCheck(const QString &name, const QString &caption, QWidget *parent);

    void headerRowRule();
    void setColourControlsShown(bool shown);
    void setSwatchShown(ColorButton *swatch, bool shown);
    void backColorClicked(int tab);
    void pickColour(int tab, bool border);
    void matchColour(int to, int from);
    void pickBackImage(int tab);
    void showColours(int tab, const TableTabColours &c);
    TableTabColours readColours(int tab) const;
    bool headerIncluded() const;

    dgColorcls m_colour;
    QTabWidget *m_sstTableTabs;
    QComboBox *m_cmbBorderSize0;
    QComboBox *m_cmbColumns0;
    QLineEdit *m_txtCellSpace0;
    QLineEdit *m_txtCellPad0;
    QLineEdit *m_txtCaption0;
    QCheckBox *m_chkCenter0;
    std::array<QLineEdit *, 4> m_txtWidth{};
    std::array<QLineEdit *, 4> m_txtHeight{};
    std::array<QLabel *, 4> m_lblWidth{};
    std::array<QLabel *, 4> m_lblHeight{};
    std::array<QComboBox *, 3> m_cmbAlign{};
    std::array<QComboBox *, 3> m_cmbVAlign{};
    std::array<QCheckBox *, 4> m_chkNoWrap{};
    std::array<TabColours, 4> m_tab{};
    QPushButton *m_cmdMatch2;
    QPushButton *m_cmdMatch3;
    QCheckBox *m_chkHeaderInclude3;
    std::array<QLabel *, 5> m_lblHeader3{};
    std::array<QLineEdit *, 5> m_txtHeader3{};
    std::array<QCheckBox *, 5> m_chkCenter3{};
    QListWidget *m_lstFiles;
    QCheckBox *m_chkFolder;
    QAction *m_mnuUseColor;
    frmTableDirLoad *m_dirLoad;
    QPointer<frmTableDisplay> m_display;
};

} // namespace mivo
