/*
 * Sets the variable to "1" only when it is absent, and removes only what it set.
 */
#include "PixelsOverConnection.h"

#include <QtGlobal>

PixelsOverConnection::PixelsOverConnection()
    : m_set(!qEnvironmentVariableIsSet(kVariable))
{
    if (m_set)
        qputenv(kVariable, QByteArrayLiteral("1"));
}

PixelsOverConnection::~PixelsOverConnection()
{
    if (m_set)
        qunsetenv(kVariable);
}
