#pragma once
// Starts update_server.py on a free port of 127.0.0.1 and stops it again; what it received is
// read back from its log.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class UpdateServer {
public:
    // reply: the body the server answers with ("\n" and "\r" escapes are understood).
    bool start(const QString& reply, int status = 200, double delaySeconds = 0) {
        m_log = m_dir.filePath(QStringLiteral("requests.jsonl"));
        m_process.setProgram(QStringLiteral("python3"));
        m_process.setArguments({QStringLiteral(CHROMA_TEST_DIR "/update_server.py"), m_log, reply,
                                QString::number(status), QString::number(delaySeconds)});
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        if (!m_process.waitForStarted(10000)) return false;
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(10000)) return false;
        m_port = m_process.readLine().trimmed().toInt();
        return m_port > 0;
    }
    ~UpdateServer() { stop(); }
    void stop() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    QList<QJsonObject> requests() const {
        QList<QJsonObject> out;
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (!line.trimmed().isEmpty()) out.append(QJsonDocument::fromJson(line).object());
        return out;
    }

private:
    QTemporaryDir m_dir;
    QString m_log;
    QProcess m_process;
    int m_port = 0;
};
