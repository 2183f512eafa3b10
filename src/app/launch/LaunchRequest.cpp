#include "LaunchRequest.h"

LaunchRequest LaunchRequest::open(const QString& file, std::optional<QString> folder)
{
    return {file, std::move(folder), {}};
}

LaunchRequest LaunchRequest::openWith(const QString& file, std::optional<QString> folder, QList<QUrl> documents)
{
    return {file, std::move(folder), std::move(documents)};
}

QString describe(const LaunchRequest& request)
{
    const QString folder = request.folder ? QStringLiteral("in \"%1\"").arg(*request.folder)
                                          : QStringLiteral("in no folder");
    QString text = QStringLiteral("open \"%1\" %2").arg(request.file, folder);
    for (const QUrl& document : request.documents)
        text += QStringLiteral(" with \"%1\"").arg(document.toString());
    return text;
}
