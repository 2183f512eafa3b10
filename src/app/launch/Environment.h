#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// A process environment as the bytes it was given. Names and values need not
// be UTF-8 (or anything else): a detour through text would replace what is
// not with U+FFFD before a program sees it.
class Environment {
public:
    Environment() = default;

    // This process's environment as it is now.
    static Environment current();

    // Empty when the variable is not set.
    QByteArray value(QByteArrayView name) const;
    bool contains(QByteArrayView name) const { return indexOf(name) >= 0; }
    void set(QByteArrayView name, QByteArrayView value);
    void remove(QByteArrayView name);

    // "NAME=value", one per variable, as execve() takes them.
    const QList<QByteArray>& entries() const { return m_entries; }

private:
    qsizetype indexOf(QByteArrayView name) const;

    QList<QByteArray> m_entries;
};
