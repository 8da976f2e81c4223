/*
 * Gives a test an HTTP server in a process of its own and the record of what that server was
 * asked. start() launches the script with the answer it is to give and waits for the port number
 * it writes to a file; url() is of use from then on. Port file and record lie in the object's
 * temporary folder, and requests() reads the record afresh at each call. runCheckup() stands apart
 * and runs the tested program to its end, so a test starts the server, runs the program, then
 * reads the requests.
 */
#include "UpdateServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QThread>

UpdateServer::~UpdateServer() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool UpdateServer::start(const Answer& answer) {
    const QString portFile = m_dir.filePath(QStringLiteral("port"));
    QStringList args{QStringLiteral(TW_UPDATE_SERVER_SCRIPT), QStringLiteral("--port-file"), portFile,
                     QStringLiteral("--record"), m_dir.filePath(QStringLiteral("record")),
                     QStringLiteral("--status"), QString::number(answer.status),
                     QStringLiteral("--body"), QString::fromLatin1(answer.body)};
    if (answer.drop) args << QStringLiteral("--drop");
    m_process.start(QStringLiteral(TW_PYTHON), args);
    if (!m_process.waitForStarted(5000)) return false;
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QFile f(portFile);
        if (f.open(QIODevice::ReadOnly)) {
            m_port = f.readAll().trimmed().toInt();
            return m_port > 0;
        }
        // A script that has ended will not write its port any more, so the ten seconds need not be
        // waited out.
        if (m_process.state() == QProcess::NotRunning) return false;
        QThread::msleep(20);
    }
    return false;
}

QList<QJsonObject> UpdateServer::requests() const {
    QList<QJsonObject> r;
    QFile f(m_dir.filePath(QStringLiteral("record")));
    if (!f.open(QIODevice::ReadOnly)) return r;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty()) r << QJsonDocument::fromJson(line).object();
    return r;
}

QString UpdateServer::header(const QJsonObject& request, const QString& name) {
    for (const QJsonValue& h : request.value(QStringLiteral("headers")).toArray()) {
        const QJsonArray pair = h.toArray();
        if (pair.at(0).toString().compare(name, Qt::CaseInsensitive) == 0) return pair.at(1).toString();
    }
    return {};
}

int runCheckup(const QStringList& args, const QStringList& env, const QStringList& unset) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset) e.remove(name);
    for (const QString& kv : env) {
        // Split at the first equals sign, so that the value itself may hold more of them.
        const qsizetype eq = kv.indexOf(u'=');
        e.insert(kv.left(eq), kv.mid(eq + 1));
    }
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(TW_CHECKUP_BIN), args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    // Both negative values lie outside the exit codes a program can give: -1 for a run that did
    // not finish within a minute, -2 for a crash.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}
