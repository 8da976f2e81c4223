#pragma once
// Runs update_server.py for one test and reads back what it was asked.

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class UpdateServer {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        bool drop = false; // close the connection without answering
    };

    ~UpdateServer();
    bool start(const Answer& answer);
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    QList<QJsonObject> requests() const;
    // The value of a request header, looked up without regard to case.
    static QString header(const QJsonObject& request, const QString& name);

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

// Runs the checkup binary with the given arguments and extra environment; returns its exit code.
int runCheckup(const QStringList& args, const QStringList& env, const QStringList& unset = {});
