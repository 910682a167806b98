#pragma once

// The directory screen: a small modal screen with a drive list, a folder
// tree and the list of the folder's GIF and JPEG files. The table builder
// loads a whole folder of images with it; the list builder's image tab
// picks a folder with it. Both show it with choose() and then read
// folder() and files().

#include "builders/tables/FolderListing.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QTreeView;

namespace mivo {

class Platform;

class frmTableDirLoad : public QDialog
{
    Q_OBJECT
public:
    explicit frmTableDirLoad(Platform &platform, QWidget *parent = nullptr);

    // Clears DirCancelled, shows the screen modally and waits until it is
    // hidden. True when the author chose "&OK" (DirCancelled false).
    bool choose();

    // The directory-cancelled flag: true when the last showing ended with
    // "&Cancel", Escape or the window frame's close button.
    bool DirCancelled = false;

    // The folder list's current folder.
    QString folder() const { return m_folder; }
    // Moves the folder list to `path`; false (nothing moves) when it is no folder.
    bool setFolder(const QString &path);

    // The file list's entries, in the order shown, and their count.
    QStringList files() const { return m_files; }
    int fileCount() const { return int(m_files.size()); }
    // The file list's current pattern ("*.jpg;*.gif", "*.gif", "").
    QString pattern() const { return m_pattern; }

public Q_SLOTS:
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    void reject() override;

private:
    void fillDrives();
    void driveChanged(int index);
    void folderChosen(const QString &path);
    void typedFolderEntered();
    void patternBoxClicked();
    void listFiles(const QString &folder);
    void showDriveOf(const QString &path);
    void revealCurrentFolder();

    Platform &m_platform;
    QComboBox *m_driveDirLoad;
    QTreeView *m_dirDirLoad;
    QFileSystemModel *m_folders;
    QListWidget *m_fileDirLoad;
    QLineEdit *m_txtDirLoad;
    QCheckBox *m_chkGIF;
    QCheckBox *m_chkJPG;
    QString m_gifPattern = gifPattern();
    QString m_jpgPattern = jpgPattern();
    QString m_pattern;
    QString m_folder;
    QStringList m_files;
    // Each drive's current folder, by the drive's root.
    QHash<QString, QString> m_driveFolders;
    bool m_movingDrive = false;
};

} // namespace mivo
