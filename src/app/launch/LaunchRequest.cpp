#include "LaunchRequest.h"

LaunchRequest LaunchRequest::open(const QString& file, std::optional<QString> folder)
{
    return {file, std::move(folder)};
}

QString describe(const LaunchRequest& request)
{
    const QString folder = request.folder ? QStringLiteral("in \"%1\"").arg(*request.folder)
                                          : QStringLiteral("in no folder");
    return QStringLiteral("open \"%1\" %2").arg(request.file, folder);
}
