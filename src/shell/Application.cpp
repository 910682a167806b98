#include "shell/Application.h"

#include "platform/Platform.h"
#include "shell/Clock.h"
#include "shell/Random.h"
#include "shell/frmHTML.h"

#include <QCoreApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// What start-up built and threw away (the font enumeration, the pictures
// read back, the settings read) goes back to the system rather than staying
// in the heap for the program's life.
void returnStartUpLeftovers()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

// Big texts (the markup of a long input is megabytes) go back to the system
// as soon as they are freed. Left to itself, the C library raises its limit
// for separately mapped blocks after the first such block is freed, and later
// big texts then come from the heap, which it keeps: every build of the same
// input would leave the resident size higher.
void returnBigBlocksAtOnce()
{
#ifdef __GLIBC__
    static const bool done = mallopt(M_MMAP_THRESHOLD, 1024 * 1024) != 0;
    Q_UNUSED(done);
#endif
}

Application::Application(Platform &platform, const QString &settingsPath)
    : m_settings(settingsPath,
                 [&platform](const OpenedSettings &opened) {
                     platform.messageBox(opened.problem, u"Settings"_s, MsgButtons::Ok, MsgIcon::Exclamation);
                 }),
      m_ctx{platform, m_settings, programRandom(), systemClock()},
      m_navigator(std::make_unique<Navigator>(m_ctx))
{
    returnBigBlocksAtOnce();
}

Application::~Application() = default;

void Application::start()
{
    m_navigator->start();
    returnStartUpLeftovers();
    m_settings.openIfNoDatabaseNeeded();
}

int Application::run()
{
    start();
    // The main menu's window may be closed while its font list fills, before
    // the loop runs; the loop would not take that end and run on unseen.
    if (m_navigator->ended())
        return 0;
    return QCoreApplication::exec();
}

} // namespace mivo
