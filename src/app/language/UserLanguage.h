#pragma once

#include <QTranslator>

class QLocale;

// The launcher's texts in the user's language: while it lives, the
// application translates through the launcher's catalogue for the locale
// (dockrunner_de.qm for German) and through Qt's own (the buttons of its
// dialogs). A language without a catalogue leaves the texts in English, the
// language they are written in. The data files never change with it.
class UserLanguage {
public:
    // `folder` holds the launcher's catalogues.
    UserLanguage(const QLocale& locale, const QString& folder);
    ~UserLanguage();
    UserLanguage(const UserLanguage&) = delete;
    UserLanguage& operator=(const UserLanguage&) = delete;

    // Where the build and the installed prefix put the catalogues: the same
    // path relative to the program in both.
    static QString folderBesideProgram();

    // Whether the launcher's own texts are translated.
    bool isTranslated() const { return m_launcherInstalled; }

private:
    QTranslator m_launcher;
    QTranslator m_qt;
    bool m_launcherInstalled = false;
    bool m_qtInstalled = false;
};
