#pragma once

// Runs the built `mivo` program with a settings file of the test's own.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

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

// One run of `mivo`: its arguments, exit status and exact standard output.
struct CliRunCase
{
    QStringList args;
    int status;
    QByteArray out;
};

// Runs each case and checks its status and output; standard error must be
// empty on success and must say something on failure.
inline void expectRuns(const CliRunner &cli, std::initializer_list<CliRunCase> cases)
{
    for (const CliRunCase &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = cli.run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err.isEmpty(), c.status == 0) << r.err.toStdString();
    }
}

} // namespace mivo::test
