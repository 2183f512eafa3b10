#include "LaunchRequest.h"

LaunchRequest LaunchRequest::open(const QString& file, std::optional<QString> folder)
{
    return {QStringLiteral("open"), file, QString(), std::move(folder)};
}

QString describe(const LaunchRequest& request)
{
    const QString folder = request.folder ? QStringLiteral("in \"%1\"").arg(*request.folder)
                                          : QStringLiteral("in no folder");
    return QStringLiteral("%1 \"%2\" \"%3\" %4")
        .arg(request.verb, request.file, request.parameters, folder);
}
