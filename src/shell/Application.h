#pragma once

// Start-up: shows the main menu, and tells the author when the settings file
// could not be used as it was (at once when that is plain from the path, or
// when the file is first used).

#include "settings/SettingsFile.h"
#include "shell/AppContext.h"
#include "shell/Navigator.h"

#include <memory>

namespace mivo {

// Makes big freed blocks (the megabytes of a long build's markup) go back to
// the system at once; the program sets this at start.
void returnBigBlocksAtOnce();

class Application
{
public:
    Application(Platform &platform, const QString &settingsPath);
    ~Application();

    Navigator &navigator() { return *m_navigator; }
    AppContext &context() { return m_ctx; }
    SessionSettings &settings() { return m_settings; }

    // Shows the main menu (and any settings-file notice).
    void start();
    // Starts, then runs the event loop until the program ends; the exit code.
    int run();

private:
    SessionSettings m_settings;
    AppContext m_ctx;
    std::unique_ptr<Navigator> m_navigator;
};

} // namespace mivo
