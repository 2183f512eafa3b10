#include "LaunchRequest.h"

#include <QCoreApplication>

LaunchRequest LaunchRequest::open(const QString& file, std::optional<QString> folder)
{
    return {file, std::move(folder)};
}

QString describe(const LaunchRequest& request)
{
    const QString folder = request.folder
        ? QCoreApplication::translate("LaunchRequest", "in \"%1\"").arg(*request.folder)
        : QCoreApplication::translate("LaunchRequest", "in no folder");
    return QCoreApplication::translate("LaunchRequest", "open \"%1\" %2").arg(request.file, folder);
}
