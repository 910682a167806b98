#pragma once

#include "builders/head/MetaBuilder.h"
#include "settings/SettingsPort.h"
#include "shell/AppContext.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace mivo {

class frmMeta;

// The advanced META screen: content type, window target, language, refresh,
// expiry and reply-to, written by the page skeleton when "Use Advanced META
// Tags" is checked. A sub-screen of the META builder: hidden, not unloaded,
// when the author leaves it, so its fields live as long as the builder.
class frmMetaAdv : public QMainWindow
{
    Q_OBJECT
public:
    frmMetaAdv(AppContext &ctx, frmMeta *meta);
    ~frmMetaAdv() override;

    MetaAdvForm readForm() const;
    void showForm(const MetaAdvForm &form);

    // Mirrors the check mark of "Save Settings On Exit".
    bool SaveRegExit = false;
    // An edit, Clear or "Use Saved Settings" since the screen opened: only
    // then does leaving with "Save Settings On Exit" save.
    bool changedSinceOpened() const { return m_touched; }
    void LoadSettings();
    void SaveSettings();
    // "C&lear Form": the defaults, the inputs disabled, "Use Saved Settings" unchecked.
    void Clear();
    bool useSavedChecked() const;

public Q_SLOTS:
    void chkAdvanced_Click();
    void cmdUseTags_Click();
    void cmdCancel_Click();
    void cmdBuildTags_Click();

private:
    void fieldChanged();
    void enableInputs();
    void useSavedTriggered();

    AppContext &m_ctx;
    frmMeta *m_meta;
    QCheckBox *m_chkAdvanced;
    QLineEdit *m_txtContent;
    QLineEdit *m_txtWindowTarget;
    QComboBox *m_cmbLanguage;
    QLineEdit *m_txtRefreshTime;
    QLineEdit *m_txtRefresh;
    QLineEdit *m_txtExpires;
    QCheckBox *m_chkTimeNow;
    QLineEdit *m_txtReply;
    QList<QWidget *> m_inputs; // every input but chkAdvanced, with its label
    QAction *m_useReg = nullptr;
    QAction *m_saveExit = nullptr;
    std::unique_ptr<SettingsPort> m_settings;
    int m_quiet = 0;
    bool m_touched = false;
};

} // namespace mivo
