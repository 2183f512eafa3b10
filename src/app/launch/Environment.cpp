/*
 * Keeps an environment as ordered NAME=value byte strings, taken from the process's environ or
 * built up by set and remove. Every lookup goes through indexOf, a linear scan for the first entry
 * whose name matches, so set replaces that entry in place and remove drops only that one.
 */
#include "Environment.h"

#include <unistd.h>

Environment Environment::current()
{
    Environment environment;
    for (char** entry = environ; entry && *entry; ++entry)
        environment.m_entries << QByteArray(*entry);
    return environment;
}

qsizetype Environment::indexOf(QByteArrayView name) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const QByteArray& entry = m_entries[i];
        // The byte after the name must be '=', so "PATH" does not match "PATHEXT=x".
        if (entry.size() > name.size() && entry.startsWith(name) && entry[name.size()] == '=')
            return i;
    }
    return -1;
}

QByteArray Environment::value(QByteArrayView name) const
{
    const qsizetype i = indexOf(name);
    // An absent name yields an empty value; "A=xyz" with name A yields "xyz".
    return i < 0 ? QByteArray() : m_entries[i].mid(name.size() + 1);
}

void Environment::set(QByteArrayView name, QByteArrayView value)
{
    // A new name is appended at the end, keeping earlier entries in their order.
    QByteArray entry = name.toByteArray() + '=' + value.toByteArray();
    if (const qsizetype i = indexOf(name); i >= 0)
        m_entries[i] = std::move(entry);
    else
        m_entries << std::move(entry);
}

void Environment::remove(QByteArrayView name)
{
    if (const qsizetype i = indexOf(name); i >= 0)
        m_entries.removeAt(i);
}
