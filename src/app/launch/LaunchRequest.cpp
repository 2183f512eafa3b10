/*
 * Builds LaunchRequest values and renders one as a readable sentence for messages and test
 * failures.
 */
#include "LaunchRequest.h"

#include <QCoreApplication>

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
    // An absent folder reads "in no folder", while a slot's empty folder reads `in ""`, so the two
    // cases stay distinguishable.
    const QString folder = request.folder
        ? QCoreApplication::translate("LaunchRequest", "in \"%1\"").arg(*request.folder)
        : QCoreApplication::translate("LaunchRequest", "in no folder");
    QString text = QCoreApplication::translate("LaunchRequest", "open \"%1\" %2").arg(request.file, folder);
    for (const QUrl& document : request.documents)
        text += QCoreApplication::translate("LaunchRequest", " with \"%1\"").arg(document.toString());
    return text;
}
