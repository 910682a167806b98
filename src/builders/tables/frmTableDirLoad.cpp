/*
 * A modal folder picker. The author can pick a drive, click a folder in a tree backed by a
 * QFileSystemModel, or type a path; the dialog then lists that folder's files that match the
 * GIF/JPG pattern. Each successful route ends in folderChosen, which updates m_folder, the text
 * box, the drive combo and the file list. Tree moves reach it through currentChanged, while
 * setFolder calls it directly when the tree does not move. The two check boxes rebuild m_pattern
 * and relist, and every showing re-ticks both. choose() runs exec() and reports the outcome
 * through DirCancelled, which only reject() sets.
 */
#include "builders/tables/frmTableDirLoad.h"

#include "platform/Platform.h"
#include "widgets/LineBox.h"
#include "widgets/GradientTitle.h"
#include "widgets/NamedControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

frmTableDirLoad::frmTableDirLoad(Platform &platform, QWidget *parent)
    : QDialog(parent), m_platform(platform)
{
    setObjectName(u"frmTableDirLoad"_s);
    setWindowTitle(u"Directory Select"_s);
    setModal(true);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *bar = new GradientTitle(u"Directory Select"_s, this);
    bar->setObjectName(u"graTitle1"_s);
    outer->addWidget(bar);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(12, 10, 12, 12);
    // Its own spacing, for it and the rows inside it: the title bar's layout has none to hand down.
    layout->setSpacing(6);
    outer->addLayout(layout, 1);

    m_driveDirLoad = named<QComboBox>(u"driveDirLoad"_s, this);
    m_driveDirLoad->setAccessibleName(u"Drive"_s);
    // Only folders and drives are modelled, nothing can be renamed or deleted, and rooting at the
    // file system root lets any absolute path be looked up by setFolder.
    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setReadOnly(true);
    m_folders->setRootPath(QDir::rootPath());
    m_dirDirLoad = named<QTreeView>(u"dirDirLoad"_s, this);
    m_dirDirLoad->setModel(m_folders);
    m_dirDirLoad->setHeaderHidden(true);
    // Only column 0 (the name) stays visible; the size, type and date columns are hidden.
    for (int column = 1; column < m_folders->columnCount(); ++column)
        m_dirDirLoad->hideColumn(column);
    m_dirDirLoad->setAccessibleName(u"Folders"_s);
    m_fileDirLoad = named<QListWidget>(u"fileDirLoad"_s, this);
    m_fileDirLoad->setUniformItemSizes(true);
    m_fileDirLoad->setSelectionMode(QAbstractItemView::NoSelection);
    m_fileDirLoad->setAccessibleName(u"Files"_s);

    auto *lists = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(m_driveDirLoad);
    left->addWidget(m_dirDirLoad, 1);
    lists->addLayout(left, 3);
    lists->addWidget(m_fileDirLoad, 2);
    layout->addLayout(lists, 1);

    m_txtDirLoad = named<LineBox>(u"txtDirLoad"_s, this);
    // The filter catches Return/Enter in this box so a typed path is entered rather than closing
    // the dialog.
    m_txtDirLoad->installEventFilter(this);
    layout->addWidget(buddyLabel(u"lblDirLoad"_s, u"Select a Directory above, or type one in below."_s,
                                 m_txtDirLoad, this));
    layout->addWidget(m_txtDirLoad);

    auto *buttons = new QHBoxLayout;
    m_chkGIF = named<QCheckBox>(u"chkGIF"_s, u"GIF"_s, this);
    m_chkJPG = named<QCheckBox>(u"chkJPG"_s, u"JPG"_s, this);
    auto *ok = named<QPushButton>(u"cmdOK"_s, u"&OK"_s, this);
    auto *cancel = named<QPushButton>(u"cmdCancel"_s, u"&Cancel"_s, this);
    // With auto-default off, neither button becomes the default that Return would press.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    fillButtonRow(buttons, {m_chkGIF, m_chkJPG}, {ok, cancel});
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &frmTableDirLoad::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &frmTableDirLoad::cmdCancel_Click);
    connect(m_chkGIF, &QCheckBox::clicked, this, &frmTableDirLoad::patternBoxClicked);
    connect(m_chkJPG, &QCheckBox::clicked, this, &frmTableDirLoad::patternBoxClicked);
    connect(m_driveDirLoad, &QComboBox::activated, this, &frmTableDirLoad::driveChanged);
    connect(m_dirDirLoad->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                // An invalid index (the selection cleared) is ignored, so m_folder keeps its last
                // folder.
                if (current.isValid())
                    folderChosen(m_folders->filePath(current));
            });

    // The tree fills in as folders are read: keep the current folder in view.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, &frmTableDirLoad::revealCurrentFolder);

    m_chkGIF->setChecked(true);
    m_chkJPG->setChecked(true);
    // Both boxes start ticked and the pattern members start from gifPattern()/jpgPattern(), so the
    // first pattern covers both kinds.
    m_pattern = PatternFix(m_gifPattern, m_jpgPattern);
    fillDrives();
    // If the home folder cannot be found in the model, setFolder returns false and no folder is
    // chosen yet.
    setFolder(QDir::homePath());
    resize(620, 420);
}

bool frmTableDirLoad::choose()
{
    // Cleared before exec() so a cancel from an earlier showing is not reported again; reject()
    // sets it during this showing.
    DirCancelled = false;
    exec();
    return !DirCancelled;
}

void frmTableDirLoad::fillDrives()
{
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // Files mounted on their own (a container's /etc/hosts) are no drives.
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            roots.append(volume.rootPath());
    }
    // One root can be mounted more than once; duplicates are dropped and the list is sorted so the
    // combo order is stable.
    roots.removeDuplicates();
    roots.sort();
    for (const QString &root : std::as_const(roots))
        m_driveDirLoad->addItem(root, root);
}

bool frmTableDirLoad::setFolder(const QString &path)
{
    const QFileInfo info(path);
    // An empty path is rejected outright rather than resolving to the working directory.
    if (path.isEmpty() || !info.isDir())
        return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    const QModelIndex index = m_folders->index(clean);
    if (!index.isValid())
        return false;
    // Compared before the move, because setCurrentIndex only emits currentChanged when the index
    // actually changes.
    const bool moves = m_dirDirLoad->currentIndex() != index;
    m_dirDirLoad->setCurrentIndex(index); // a move reports the folder through currentChanged
    m_dirDirLoad->expand(index);
    revealCurrentFolder();
    // The same folder again moves nothing, but the box and the file list are brought up to date.
    if (!moves)
        folderChosen(clean);
    return true;
}

void frmTableDirLoad::revealCurrentFolder()
{
    // Opens every ancestor and scrolls to the current folder; it runs again on directoryLoaded
    // because the model reads folders lazily.
    const QModelIndex current = m_dirDirLoad->currentIndex();
    for (QModelIndex parent = current.parent(); parent.isValid(); parent = parent.parent())
        m_dirDirLoad->expand(parent);
    m_dirDirLoad->scrollTo(current);
}

void frmTableDirLoad::folderChosen(const QString &path)
{
    m_folder = path;
    m_txtDirLoad->setText(path);
    showDriveOf(path);
    listFiles(path);
}

void frmTableDirLoad::showDriveOf(const QString &path)
{
    // The path becomes that drive's remembered folder. For example, /home/a on root "/" stores "/"
    // → "/home/a". A root missing from the combo (findData returns -1) leaves the combo unchanged.
    const QString root = QStorageInfo(path).rootPath();
    m_driveFolders.insert(root, path);
    const int at = m_driveDirLoad->findData(root);
    if (at >= 0)
        m_driveDirLoad->setCurrentIndex(at);
}

void frmTableDirLoad::driveChanged(int index)
{
    const QString root = m_driveDirLoad->itemData(index).toString();
    // The drive's current folder, or its root the first time.
    const QString folder = m_driveFolders.value(root, root);
    if (!setFolder(folder))
        setFolder(root);
}

void frmTableDirLoad::listFiles(const QString &folder)
{
    // The list is replaced outright; m_files always mirrors what the file list shows.
    const FolderFiles listing = listFolderFiles(folder, m_pattern);
    m_files = listing.names;
    m_fileDirLoad->clear();
    m_fileDirLoad->addItems(m_files);
}

void frmTableDirLoad::typedFolderEntered()
{
    const QString typed = m_txtDirLoad->text().trimmed();
    QString path = typed;
    // "~" and "~/pics" expand against the home folder. A relative "sub" with m_folder "/data"
    // becomes "/data/sub"; an empty entry is left as it is.
    if (path == u"~"_s || path.startsWith(u"~/"_s))
        path = QDir::homePath() + path.mid(1);
    else if (!path.isEmpty() && QDir::isRelativePath(path) && !m_folder.isEmpty())
        path = QDir(m_folder).filePath(path);
    // An empty pattern is used here only to test whether the folder can be listed at all.
    const FolderFiles check = listFolderFiles(path, QString());
    if (check.status != FolderFiles::Status::Listed) {
        // Nothing is listed for a folder that cannot be listed.
        m_files.clear();
        m_fileDirLoad->clear();
        m_platform.messageBox(folderProblemText(typed, check.status), u"Directory Select"_s, MsgButtons::Ok,
                              MsgIcon::Exclamation);
        return;
    }
    // The folder list moves too, so the files and the folder name agree.
    setFolder(path);
}

void frmTableDirLoad::patternBoxClicked()
{
    // An unticked box contributes an empty pattern; PatternFix combines the two into m_pattern.
    m_gifPattern = m_chkGIF->isChecked() ? gifPattern() : QString();
    m_jpgPattern = m_chkJPG->isChecked() ? jpgPattern() : QString();
    m_pattern = PatternFix(m_gifPattern, m_jpgPattern);
    listFiles(m_folder);
}

void frmTableDirLoad::showEvent(QShowEvent *event)
{
    // Every showing starts with both kinds of image ticked.
    m_chkGIF->setChecked(true);
    m_chkJPG->setChecked(true);
    // Relists m_folder with the reset pattern, and the box gets m_folder back in case unentered
    // text was left in it.
    patternBoxClicked();
    m_txtDirLoad->setText(m_folder);
    revealCurrentFolder();
    m_dirDirLoad->setFocus();
    QDialog::showEvent(event);
}

bool frmTableDirLoad::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txtDirLoad && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            typedFolderEntered();
            // The key is consumed so the dialog never sees it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmTableDirLoad::cmdOK_Click()
{
    accept();
}

void frmTableDirLoad::cmdCancel_Click()
{
    reject();
}

void frmTableDirLoad::reject()
{
    // "&Cancel", Escape and the window frame's close button all cancel.
    DirCancelled = true;
    // Overridden so that Escape and the frame's close button, which reach reject() directly, set
    // the flag just as "&Cancel" does.
    QDialog::reject();
}

} // namespace mivo
