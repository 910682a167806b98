#include "shell/Application.h"

#include "platform/Platform.h"
#include "shell/Clock.h"
#include "shell/Random.h"
#include "shell/frmHTML.h"

using namespace Qt::StringLiterals;

namespace mivo {

Application::Application(Platform &platform, const QString &settingsPath)
    : m_settings(openSettings(settingsPath)),
      m_ctx{platform, *m_settings.store, programRandom(), systemClock()},
      m_navigator(std::make_unique<Navigator>(m_ctx))
{
}

Application::~Application() = default;

void Application::start()
{
    m_navigator->start();
    if (!m_settings.problem.isEmpty())
        m_ctx.platform.messageBox(m_settings.problem, u"Settings"_s, MsgButtons::Ok, MsgIcon::Exclamation);
}

} // namespace mivo
