#include "LaunchRequest.h"

LaunchRequest LaunchRequest::open(const QString& file, std::optional<QString> folder)
{
    return {QStringLiteral("open"), file, QString(), std::move(folder), {}};
}

LaunchRequest LaunchRequest::openWith(const QString& file, std::optional<QString> folder, QList<QUrl> documents)
{
    return {QStringLiteral("open"), file, QString(), std::move(folder), std::move(documents)};
}

QString describe(const LaunchRequest& request)
{
    const QString folder = request.folder ? QStringLiteral("in \"%1\"").arg(*request.folder)
                                          : QStringLiteral("in no folder");
    QString text = QStringLiteral("%1 \"%2\" \"%3\" %4").arg(request.verb, request.file, request.parameters, folder);
    for (const QUrl& document : request.documents)
        text += QStringLiteral(" with \"%1\"").arg(document.toString());
    return text;
}
