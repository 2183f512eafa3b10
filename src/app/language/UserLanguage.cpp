/*
 * Installs the launcher's and Qt's translation catalogues for a locale into the application and
 * removes them when the object dies. Each catalogue is installed only when it loads, and a flag
 * per catalogue records the install, so the destructor removes only what was added.
 */
#include "UserLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

UserLanguage::UserLanguage(const QLocale& locale, const QString& folder)
{
    // QTranslator::load tries the locale's UI languages in turn, from the
    // most specific name (dockrunner_de_AT) to the language (dockrunner_de).
    const QString separator = QStringLiteral("_");
    if (m_launcher.load(locale, QStringLiteral("dockrunner"), separator, folder))
        m_launcherInstalled = QCoreApplication::installTranslator(&m_launcher);
    // Qt's catalogue is looked for under qtbase in Qt's own translations folder, not in the
    // launcher's.
    if (m_qt.load(locale, QStringLiteral("qtbase"), separator, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
}

UserLanguage::~UserLanguage()
{
    // Only installed translators are removed; an entry that failed to load was never added.
    if (m_launcherInstalled)
        QCoreApplication::removeTranslator(&m_launcher);
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
}

QString UserLanguage::folderBesideProgram()
{
    // The program's folder joined with a relative path fixed at build time.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/')
        + QStringLiteral(DOCKRUNNER_TRANSLATIONS_FROM_PROGRAM);
}
