#pragma once

#include "ButtonDescriptions.h"
#include "FailureReport.h"
#include "InstalledFonts.h"
#include "SlotHints.h"
#include "SlotRows.h"
#include "WindowLayout.h"
#include "WindowPlacement.h"
#include "sites/SiteFile.h"
#include "sites/SiteList.h"
#include "slots/SlotStore.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <initializer_list>

class AutoSave;
class SlotCommands;
class SlotIcons;
class ErrorReporter;
class QFrame;
class QListView;
class QStringListModel;
class QToolButton;
class Shell;
class TabbedNotebook;

namespace content {
class GraphicLabel;
class ScrollingCredits;
class SoundPlayer;
} // namespace content

namespace qtshape {
class ShapeWidget;
} // namespace qtshape

namespace sites {
class SiteMemo;
} // namespace sites

// The launcher's one window, "MainFrm": the column of 16 slot buttons on the
// left, the 8 preset buttons on the right and, when expanded, the page area
// between them. It starts collapsed to the two columns; F10 expands it, the
// "Close up" page collapses it and the "Exit" page ends the program. This is
// the form: its layout and the handlers the design names, each handing its
// work to the class that does that job.
class TMainFrm : public QWidget {
    Q_OBJECT

public:
    // Creating the window builds its controls and runs FormCreate. The data
    // files are read from and written to `dataFolder`.
    TMainFrm(Shell& shell, ErrorReporter& errors, content::SoundPlayer& sound, const QString& dataFolder,
             QWidget* parent = nullptr);
    ~TMainFrm() override;

    // Ends the program as "Exit" does, for a signal or the end of the desktop
    // session. Errors then go to standard error: no one is there to answer a
    // message box.
    void endSession();

    // The page area shown beside the two columns, centred across the screen.
    void expand();
    // The two columns alone, centred on the screen.
    void collapse();

    TabbedNotebook* tabber() const { return m_notebook; }
    // The site list's editor. Made with the rest of what the collapsed
    // window does not show (see completeWindow), at the latest when asked for.
    sites::SiteMemo& siteMemo();

    void FormCreate();
    // Saves the data files; runs once, however the program ends.
    void FormDestroy();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void closerClick();
    void tabberClick();
    // B1Click ... B16Click, SP1Click ... SP8Click, name1KeyUp ... name16KeyUp.
    void BClick(int k);
    void SPClick(int k);
    void nameKeyUp(int k);
    void Memo1DblClick();

    // The slot menu, reordering, drops and their undo.
    SlotCommands& slotCommands() { return *m_slotCommands; }
    void topperClick();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The slot and preset buttons' hints, worked out as one is about to show.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* buildColumn(const char* name);
    QToolButton* speedButton(QWidget* parent, const QString& name, const WindowLayout::FontSpec& font);
    void buildSlotButtons();
    void buildPresetButtons();
    void buildPages();
    void buildConfigurePage(QWidget* page);
    void buildMainPage(QWidget* page);
    void buildWebSitesPage(QWidget* page);
    void buildLister(QWidget* page);
    void buildSiteMemo(QWidget* page);
    // Makes what the collapsed window does not show: the Main page's shape and
    // title, the site list's editor and its lister. Run right after the first
    // paint, which need not wait for them (nor for the font the editor lays
    // its text out in), and before anything needs them: the page area's
    // opening, the save at exit. Once only.
    void completeWindow();
    static void showAtOnce(QWidget* page, std::initializer_list<QWidget*> made);
    void setAddressColor(Qt::GlobalColor color);
    // The fixed colours of the design, made readable on the colour scheme's grounds.
    void applySchemeToAddressButton();
    void applySchemeToPages();
    // An empty slot's button leads to the row that fills it.
    void configureSlot(int k);
    // Icons, the slot menu, reordering and drops: what makes a slot a desktop's launcher.
    void connectSlotExtras();
    // A slot's boxes were set from code: its button follows.
    void slotChanged(int k);
    // Changes reach the files about a second after the last one; the window
    // reports each one as changed once its loaded text is in.
    void startSavingAsYouGo();
    // What the keyboard and assistive technology need beyond what shows.
    void connectKeyboard();
    // Tab's way through the window: slots, page tabs, the page, presets.
    void orderFocus();

    void loadSlots();
    void loadSites();
    // Into the site list's editor, or kept for it until it is made.
    void showSites(const QString& text);
    void centreOnScreen();

    Shell& m_shell;
    content::SoundPlayer& m_sound;
    QString m_dataFolder;
    SlotStore m_slots;
    sites::SiteFile m_siteFile;
    sites::SiteList m_siteList;
    InstalledFonts m_fonts;
    FailureReport m_failures;
    WindowPlacement m_placement;
    SlotRows m_rows;
    SlotHints m_hints;

    QFrame* m_slotColumn = nullptr;
    QFrame* m_presetColumn = nullptr;
    TabbedNotebook* m_notebook = nullptr;
    QToolButton* m_closer = nullptr;
    std::array<QToolButton*, SlotStore::kSlots> m_slotButtons{};
    std::array<QToolButton*, WindowLayout::kPresets.size()> m_presetButtons{};
    ButtonDescriptions m_descriptions{m_hints, m_rows, m_slotButtons, m_presetButtons};
    qtshape::ShapeWidget* m_shape = nullptr;
    content::GraphicLabel* m_title = nullptr;
    content::ScrollingCredits* m_credits = nullptr;
    QFrame* m_addressPanel = nullptr;
    QToolButton* m_addressButton = nullptr;
    QColor m_addressColor;
    sites::SiteMemo* m_siteMemo = nullptr;
    QString m_sitesToShow;
    QListView* m_listerView = nullptr;
    QStringListModel* m_listerItems = nullptr;
    SlotIcons* m_icons = nullptr;
    SlotCommands* m_slotCommands = nullptr;
    AutoSave* m_autoSave = nullptr;
    int m_slotSaves = 0; // the slot file's number in m_autoSave
    int m_siteSaves = 0;
    bool m_saved = false;
};
