#pragma once

// Runs the built `mivo` program with a settings file of the test's own.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace mivo::test {

struct CliRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

class CliRunner
{
public:
    CliRunner() : m_settings(m_dir.filePath(QStringLiteral("settings.sqlite"))) {}

    const QString &settingsPath() const { return m_settings; }

    CliRun run(const QStringList &args, const QByteArray &input = {}) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MIVO_SETTINGS"), m_settings);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(MIVO_CLI_PATH), args);
        p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(30000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
                p.readAllStandardError()};
    }

private:
    QTemporaryDir m_dir;
    QString m_settings;
};

} // namespace mivo::test
