#pragma once

#include <QByteArray>
#include <QString>

// One launcher per data folder. The first start takes a lock file in the
// folder and holds it until it ends; a later start over the same folder finds
// the lock held and hands over to the running launcher (HandOver,
// InstanceServer) instead of opening a second window whose save at exit would
// overwrite the first one's. The lock is the system's advisory lock on the
// file, which goes with the process however it ends: the file a killed
// launcher leaves behind is free to take.
class InstanceGuard {
public:
    enum class Standing {
        First,     // the lock is ours: run, and listen for later starts
        Running,   // another launcher holds the folder: hand over to it
        Unguarded, // no lock can be made here (a read-only folder): run without one
    };

    static constexpr const char* kLockName = ".dockrunner.lock";

    // `canonicalFolder` is the data folder's canonical path; `runtimeFolder`
    // the folder for the hand-over socket (PrivateFolder::forHandOver).
    InstanceGuard(const QString& canonicalFolder, const QString& runtimeFolder);
    // Lets go of the lock and removes its file.
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    Standing claim();

    // The hand-over socket's path: named from the data folder's canonical path,
    // so that every start over the same folder, however it was spelt, meets
    // the same launcher, and different folders never meet.
    const QString& serverName() const { return m_serverName; }

private:
    void writeOwner() const;

    QByteArray m_lockPath;
    QString m_serverName;
    int m_lockFile = -1;
};
