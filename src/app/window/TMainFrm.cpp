#include "TMainFrm.h"

#include "AfterFirstPaint.h"
#include "AutoSave.h"
#include "BackgroundSaver.h"
#include "CaptionEdit.h"
#include "ErrorReporter.h"
#include "FirstRun.h"
#include "GraphicLabel.h"
#include "LaunchRequest.h"
#include "MainShapeSettings.h"
#include "ScrollingCredits.h"
#include "ShapeWidget.h"
#include "Shell.h"
#include "SiteAddress.h"
#include "SiteDropTarget.h"
#include "SiteMemo.h"
#include "SlotCommands.h"
#include "SlotIcons.h"
#include "SlotKeys.h"
#include "SoundPlayer.h"
#include "TabStrip.h"
#include "TabbedNotebook.h"
#include "WindowLayout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMoveEvent>
#include <QScreen>
#include <QStringListModel>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

using namespace WindowLayout;

// `wanted` as the font database spells it; empty when it is not installed.
QString installedSpelling(const QStringList& families, const QString& wanted)
{
    const auto it = std::find_if(families.cbegin(), families.cend(),
                                 [&](const QString& family) { return family.compare(wanted, Qt::CaseInsensitive) == 0; });
    return it == families.cend() ? QString() : *it;
}

// The family as installed or, where it is missing, its first installed
// substitute. Qt comes to the same face either way, but for a missing family
// it searches the database and the family's fallbacks again for each size,
// and the window's first paint would wait for that. The database's list of
// families is read once a family (far cheaper than asking it family by
// family), and the answer kept: substitutions are set before any window.
QString installedFamily(const char* family)
{
    static QHash<QString, QString> known;
    const QString name = QString::fromLatin1(family);
    if (const auto it = known.constFind(name); it != known.cend())
        return *it;
    QString found = name;
    // A family without substitutes is left to Qt's own search.
    if (const QStringList substitutes = QFont::substitutes(name); !substitutes.isEmpty()) {
        const QStringList families = QFontDatabase::families();
        const auto installed = [&](const QString& f) { return !installedSpelling(families, f).isEmpty(); };
        const auto substitute = std::find_if(substitutes.cbegin(), substitutes.cend(), installed);
        if (!installed(name) && substitute != substitutes.cend())
            found = installedSpelling(families, *substitute);
    }
    known.insert(name, found);
    return found;
}

QFont makeFont(const FontSpec& spec)
{
    QFont font(installedFamily(spec.family));
    font.setPixelSize(spec.pixelSize);
    font.setUnderline(spec.underline);
    if (spec.black)
        font.setWeight(QFont::Black);
    return font;
}

void place(QWidget* widget, const Box& box)
{
    widget->setGeometry(box.left, box.top, box.width, box.height);
}

QString numbered(const char* prefix, int k)
{
    return QString::fromLatin1(prefix) + QString::number(k);
}

// A speed button: it never takes the keyboard focus from the control that has it.
QToolButton* speedButton(QWidget* parent, const QString& name, const FontSpec& font)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(makeFont(font));
    return button;
}

} // namespace

TMainFrm::TMainFrm(Shell& shell, ErrorReporter& errors, content::SoundPlayer& sound, const QString& dataFolder,
                   QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_shell(shell)
    , m_errors(errors)
    , m_sound(sound)
    , m_dataFolder(dataFolder)
    , m_slots(dataFolder)
    , m_boxes(m_slots, [this](int k) { slotChanged(k); })
    , m_siteFile(dataFolder)
{
    setObjectName(QStringLiteral("MainFrm"));
    setWindowTitle(QString::fromLatin1(kTitle));
    setFont(makeFont(kWindowFont));
    setFixedSize(kExpandedWidth, kClientHeight);

    buildPages();
    m_panel1 = buildColumn("Panel1");
    m_panel2 = buildColumn("Panel2");
    buildSlotButtons();
    buildPresetButtons();
    connectSlotExtras();

    // F10 and the slot keys must reach the window whichever control has the
    // focus. Not window shortcuts: Qt matches those only while it knows its
    // window to be the active one, which it never learns on an X display
    // without a window manager, where the keyboard follows the pointer.
    qApp->installEventFilter(this);
    startSavingAsYouGo();
    FormCreate();
    // Only now: showing what the file holds is no change.
    for (int k = 1; k <= SlotStore::kSlots; ++k) {
        for (QLineEdit* edit : {static_cast<QLineEdit*>(m_names[k - 1]), m_exes[k - 1], m_paths[k - 1]})
            connect(edit, &QLineEdit::textChanged, m_autoSave, [this] { m_autoSave->changed(m_slotSaves); });
    }
}

TMainFrm::~TMainFrm()
{
    FormDestroy();
}

QFrame* TMainFrm::buildColumn(const char* name)
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(3);
    panel->setAutoFillBackground(true);
    panel->resize(kColumnWidth, kClientHeight);
    return panel;
}

void TMainFrm::buildSlotButtons()
{
    for (int k = 1; k <= kSlotButtons; ++k) {
        QToolButton* button = speedButton(m_panel1, numbered("B", k), kSlotButtonFont);
        place(button, slotButton(k));
        connect(button, &QToolButton::clicked, this, [this, k] { BClick(k); });
        m_slotButtons[k - 1] = button;
    }
}

void TMainFrm::buildPresetButtons()
{
    for (int k = 1; k <= static_cast<int>(kPresets.size()); ++k) {
        const PresetButton& preset = kPresets[k - 1];
        QToolButton* button = speedButton(m_panel2, numbered("SP", k), kPresetButtonFont);
        button->setText(QString::fromLatin1(preset.caption));
        button->setAutoRaise(true);
        place(button, {kPresetLeft, preset.top, kPresetWidth, preset.height});
        connect(button, &QToolButton::clicked, this, [this, k] { SPClick(k); });
        m_presetButtons[k - 1] = button;
    }
}

void TMainFrm::connectSlotExtras()
{
    m_icons = new SlotIcons(m_shell, m_slotButtons, [this](int k) { return slotRequest(k); }, this);
    new AfterFirstPaint(this, [this] {
        m_icons->start();
        completeWindow();
    });
    m_slotCommands = new SlotCommands(m_boxes, m_shell, {[this](int k) { BClick(k); }, [this](int k) { configureSlot(k); }},
                                      m_slotButtons, this);
    for (int k = 1; k <= SlotStore::kSlots; ++k) {
        for (QLineEdit* edit : {m_exes[k - 1], m_paths[k - 1]})
            connect(edit, &QLineEdit::editingFinished, this, [this, k] { m_icons->refresh(k); });
    }
}

void TMainFrm::slotChanged(int k)
{
    nameKeyUp(k);
    m_icons->refresh(k);
}

void TMainFrm::startSavingAsYouGo()
{
    m_autoSave = new AutoSave([this](const QString& error) { report(QStringList{error}); }, AutoSave::kPause, this);
    // Both files are written off the UI thread from a snapshot: each save
    // ends in an fsync, and a long site list takes far longer than a frame.
    m_slotSaves = m_autoSave->add(*new BackgroundSaver(
        [this] {
            m_boxes.keepInStore();
            return m_slots.saving();
        },
        this));
    m_siteSaves = m_autoSave->add(*new BackgroundSaver(
        [this] {
            return [file = m_siteFile, raw = siteMemo().rawText()]() mutable {
                return file.save(sites::SiteMemo::siteTextOf(raw));
            };
        },
        this));
}

void TMainFrm::buildPages()
{
    m_tabber = new TabbedNotebook(kTabsPerRow, kTabRowHeight, kPageMargin, this);
    m_tabber->setObjectName(QStringLiteral("tabber"));
    place(m_tabber, kTabber);
    QPalette pages = m_tabber->palette();
    pages.setColor(QPalette::WindowText, Qt::blue);
    m_tabber->setPalette(pages);
    TabStrip* tabs = m_tabber->tabs();
    QPalette tabText = tabs->palette();
    tabText.setColor(QPalette::WindowText, tabText.color(QPalette::ButtonText));
    tabs->setPalette(tabText);
    tabs->setFont(makeFont(kTabFont));
    connect(m_tabber, &TabbedNotebook::clicked, this, &TMainFrm::tabberClick);

    m_closer = speedButton(m_tabber->page(Page::Main), QStringLiteral("closer"), kSlotButtonFont);
    m_closer->setText(QString::fromLatin1(kCloserCaption));
    m_closer->setToolTip(QString::fromLatin1(kCloserHint));
    place(m_closer, kCloser);
    m_closer->hide();
    connect(m_closer, &QToolButton::clicked, this, &TMainFrm::closerClick);

    buildConfigurePage(m_tabber->page(Page::Configure));
    m_helper = new content::ScrollingCredits(m_tabber->page(Page::Help));
    m_helper->setObjectName(QStringLiteral("helper"));
    place(m_helper, kHelper);
    buildWebSitesPage(m_tabber->page(Page::WebSites));
}

void TMainFrm::completeWindow()
{
    if (m_memo1)
        return;
    buildMainPage(m_tabber->page(Page::Main));
    buildSiteMemo(m_tabber->page(Page::WebSites));
    buildLister(m_tabber->page(Page::Exit));
}

void TMainFrm::buildMainPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_jvShape1 = new qtshape::ShapeWidget(page);
    m_jvShape1->setObjectName(QStringLiteral("jvShape1"));
    for (const QString& failed : content::ApplySettings(*m_jvShape1, content::MainShapeSettings))
        qWarning("Dockrunner: jvShape1 does not take %s", qUtf8Printable(failed));
    layout->addWidget(m_jvShape1);

    m_grand = new content::GraphicLabel(page);
    m_grand->setObjectName(QStringLiteral("grand"));
    m_grand->move(kGrand.left, kGrand.top);
    m_grand->raise();
    showAtOnce(page, {m_jvShape1, m_grand});
}

void TMainFrm::buildWebSitesPage(QWidget* page)
{
    // Before the site list exists, which lays out its first line when made:
    // in the window's font, loaded for nothing, if this were set afterwards.
    page->setFont(makeFont(kSitesFont));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_panel3 = new QFrame(page);
    m_panel3->setObjectName(QStringLiteral("Panel3"));
    m_panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel3->setLineWidth(kPanel3Bevel);
    m_panel3->setFixedHeight(kPanel3Height);
    // An accepted site moves the focus here, away from the list.
    m_panel3->setFocusPolicy(Qt::ClickFocus);
    layout->addWidget(m_panel3);

    m_topper = speedButton(m_panel3, QStringLiteral("topper"), kSitesFont);
    place(m_topper, kTopper);
    // Qt breaks a tooltip's lines at LF alone and would show the CR.
    m_topper->setToolTip(QString::fromLatin1(kTopperHint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_topper->setText(sites::BuildAddress(QString::fromLatin1(kDefaultSite)));
    setTopperColor(Qt::black);
    connect(m_topper, &QToolButton::clicked, this, &TMainFrm::topperClick);
}

sites::SiteMemo& TMainFrm::siteMemo()
{
    completeWindow();
    return *m_memo1;
}

void TMainFrm::buildSiteMemo(QWidget* page)
{
    m_memo1 = new sites::SiteMemo(page);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->setFont(makeFont(kSitesFont));
    m_memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    static_cast<QVBoxLayout*>(page->layout())->addWidget(m_memo1, 1);
    showAtOnce(page, {m_memo1});
    connect(m_memo1, &sites::SiteMemo::doubleClicked, this, &TMainFrm::Memo1DblClick);
    new SiteDropTarget(m_memo1);
    m_memo1->setPlainText(std::exchange(m_sitesToShow, QString()));
    // Connected once the loaded text is in: showing it is no change.
    connect(m_memo1->document(), &QTextDocument::contentsChanged, m_autoSave, [this] { m_autoSave->changed(m_siteSaves); });
}

void TMainFrm::showAtOnce(QWidget* page, std::initializer_list<QWidget*> made)
{
    // Made while their page may be showing: placed and shown now, not on the
    // layout's next turn, so that what comes next finds them in place.
    page->layout()->activate();
    for (QWidget* widget : made)
        widget->show();
}

void TMainFrm::showSites(const QString& text)
{
    if (m_memo1)
        m_memo1->setPlainText(text);
    else
        m_sitesToShow = text;
}

void TMainFrm::buildLister(QWidget* page)
{
    // The list box's face: never shown, it holds what the site list's lister holds.
    m_lister = new QListView(page);
    m_lister->setObjectName(QStringLiteral("Lister"));
    place(m_lister, kLister);
    // Items of one height: a long list needs no measuring of each item.
    m_lister->setUniformItemSizes(true);
    m_listerItems = new QStringListModel(m_lister);
    m_lister->setModel(m_listerItems);
    m_lister->hide();
}

void TMainFrm::setTopperColor(Qt::GlobalColor color)
{
    QPalette palette = m_topper->palette();
    palette.setColor(QPalette::ButtonText, color);
    m_topper->setPalette(palette);
}

void TMainFrm::buildConfigurePage(QWidget* page)
{
    // The page's font, set before the edits exist: each lays out its text in
    // it from the start, and none loads the window's font only to drop it.
    page->setFont(makeFont(kEditFont));
    auto makeEdit = [&](QLineEdit* edit, const EditColumn& column, int k) {
        edit->setObjectName(numbered(column.namePrefix, k));
        edit->setGeometry(column.left, configureRowTop(k), column.width, kEditHeight);
    };
    for (int k = 1; k <= SlotStore::kSlots; ++k) {
        auto* name = new CaptionEdit(page);
        makeEdit(name, kCaptionColumn, k);
        connect(name, &CaptionEdit::keyReleased, this, [this, k] { nameKeyUp(k); });
        m_names[k - 1] = name;
        // A value from the file is never cut, however long.
        for (auto [edits, column] : {std::pair{&m_exes, kExecutableColumn}, std::pair{&m_paths, kFolderColumn}}) {
            auto* edit = new QLineEdit(page);
            makeEdit(edit, column, k);
            edit->setMaxLength(std::numeric_limits<int>::max());
            (*edits)[k - 1] = edit;
        }
        m_boxes.setRow(k, name, m_exes[k - 1], m_paths[k - 1]);
    }
}

void TMainFrm::FormCreate()
{
    m_closer->click();
    if (FirstRun::appliesTo(m_dataFolder)) {
        showSites(FirstRun::exampleSiteList());
        return;
    }
    loadSlots();
    // On its own, whatever became of the slot file.
    loadSites();
}

void TMainFrm::FormDestroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    m_autoSave->stop();
    storeSlots();
    // Every file is written before any failure is shown: a box waits for the
    // user, and a session that ends meanwhile must not take an unsaved file with it.
    QStringList failures;
    for (const Result& saved : {m_slots.save(), m_siteFile.save(siteMemo().siteText())}) {
        if (saved.failed())
            failures << saved.error();
    }
    report(failures);
}

void TMainFrm::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    // Any of Shift, Ctrl and Alt may be held.
    Q_UNUSED(shift);
    if (key != Qt::Key_F10)
        return;
    completeWindow();
    m_centreWhenShown = false;
    setFixedSize(kExpandedWidth, kClientHeight);
    const QRect screenArea = screen()->geometry();
    moveOnScreen(screenArea.width() / 2 - frameGeometry().width() / 2, frameGeometry().top() - screenArea.top());
    setWindowTitle(QString::fromLatin1(kExpandedCaption));
}

void TMainFrm::closerClick()
{
    setFixedSize(kCollapsedWidth, kClientHeight);
    centreOnScreen();
    // The frame is only known once the window is shown: centre again then.
    m_centreWhenShown = !isVisible();
    setWindowTitle(QString::fromLatin1(kCollapsedCaption));
}

void TMainFrm::centreOnScreen()
{
    const QRect screenArea = screen()->geometry();
    const QSize outer = frameGeometry().size();
    m_centredFrame = outer;
    moveOnScreen(std::max(0, (screenArea.width() - outer.width()) / 2),
                 std::max(0, (screenArea.height() - outer.height()) / 2));
}

void TMainFrm::moveOnScreen(int left, int top)
{
    const QPoint origin = screen()->geometry().topLeft();
    move(origin.x() + left, origin.y() + top);
}

void TMainFrm::tabberClick()
{
    if (m_tabber->activePage() == Page::CloseUp) {
        m_tabber->setActivePage(Page::Main);
        m_closer->click();
    }
    if (m_tabber->activePage() == Page::Exit)
        close();
}

void TMainFrm::BClick(int k)
{
    if (m_exes[k - 1]->text().trimmed().isEmpty()) {
        configureSlot(k);
        return;
    }
    showMinimized();
    m_shell.execute(slotRequest(k));
}

LaunchRequest TMainFrm::slotRequest(int k) const
{
    return LaunchRequest::open(m_exes[k - 1]->text(), m_paths[k - 1]->text());
}

void TMainFrm::configureSlot(int k)
{
    FormKeyDown(Qt::Key_F10, Qt::NoModifier);
    m_tabber->setActivePage(Page::Configure);
    activateWindow();
    m_names[k - 1]->setFocus(Qt::OtherFocusReason);
}

void TMainFrm::updateHint(QObject* button)
{
    for (int k = 1; k <= SlotStore::kSlots; ++k) {
        if (button != m_slotButtons[k - 1])
            continue;
        const QString command = m_exes[k - 1]->text().trimmed().isEmpty()
            ? QStringLiteral("an empty slot: click to fill it in on \"%1\"")
                  .arg(QLatin1String(pageCaption(Page::Configure)))
            : m_shell.explain(slotRequest(k));
        m_slotButtons[k - 1]->setToolTip(QStringLiteral("%1: %2").arg(SlotKeys::keyName(k), command));
    }
    for (int k = 1; k <= static_cast<int>(kPresets.size()); ++k) {
        if (button != m_presetButtons[k - 1])
            continue;
        const QString file = QString::fromLatin1(kPresets[k - 1].file);
        m_presetButtons[k - 1]->setToolTip(
            QStringLiteral("%1 here: %2").arg(file, m_shell.explain(LaunchRequest::open(file, std::nullopt))));
    }
}

void TMainFrm::SPClick(int k)
{
    showMinimized();
    m_shell.execute(LaunchRequest::open(QString::fromLatin1(kPresets[k - 1].file), std::nullopt));
}

void TMainFrm::nameKeyUp(int k)
{
    m_slotButtons[k - 1]->setText(m_names[k - 1]->text());
}

void TMainFrm::Memo1DblClick()
{
    const std::optional<sites::SitePick> pick
        = m_siteList.pick(m_memo1->textCursor().selectedText(), m_memo1->siteText());
    if (!pick)
        return;
    m_sound.playSelectionSound();
    setTopperColor(Qt::red);
    m_topper->setText(pick->address);
    m_memo1->setPlainText(pick->sortedText);
    m_listerItems->setStringList(m_siteList.lister().Items());
    m_panel3->setFocus();
}

void TMainFrm::topperClick()
{
    m_shell.openAddress(m_topper->text());
    setTopperColor(Qt::black);
}

void TMainFrm::endSession()
{
    m_quiet = true;
    // The window may be closing already, its exit box open: saving again is
    // then a no-op, and ending every event loop also ends the box's.
    FormDestroy();
    close();
    QCoreApplication::exit(0);
}

void TMainFrm::closeEvent(QCloseEvent* event)
{
    FormDestroy();
    event->accept();
    QCoreApplication::quit();
}

void TMainFrm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_centreWhenShown)
        centreOnScreen();
}

void TMainFrm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // An X11 window manager puts its frame, title bar and all, around the
    // window only after it is shown, and the window moves down into it:
    // centre once more with the frame, unless the user has acted since.
    if (m_centreWhenShown && isVisible() && frameGeometry().size() != m_centredFrame) {
        m_centreWhenShown = false;
        centreOnScreen();
    }
}

void TMainFrm::resizeEvent(QResizeEvent*)
{
    // The right column keeps to the right edge; both columns lie above the page area.
    m_panel2->move(width() - kColumnWidth, 0);
    m_panel1->raise();
    m_panel2->raise();
}

bool TMainFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        updateHint(watched);
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Handled once, not again for each parent the key would travel to.
        if (m_slotCommands->keyPressed(*key, QApplication::focusWidget()))
            return true;
        if (key->key() == Qt::Key_F10) {
            FormKeyDown(key->key(), key->modifiers());
            return true;
        }
        if (const int slot = SlotKeys::slotFor(key->key(), key->modifiers())) {
            // A held key starts its program once.
            if (!key->isAutoRepeat())
                BClick(slot);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TMainFrm::loadSlots()
{
    if (const Result loaded = m_slots.load(); loaded.failed()) {
        report(loaded);
        return;
    }
    m_boxes.showStore();
    for (int k = 1; k <= SlotStore::kSlots; ++k)
        m_slotButtons[k - 1]->setText(m_names[k - 1]->text());
}

void TMainFrm::storeSlots()
{
    m_boxes.keepInStore();
}

void TMainFrm::loadSites()
{
    if (const Result loaded = m_siteFile.load(); loaded.failed()) {
        report(loaded);
        return;
    }
    showSites(m_siteFile.text());
}

void TMainFrm::report(const Result& result)
{
    report(QStringList{result.error()});
}

void TMainFrm::report(const QStringList& errors)
{
    QStringList lines;
    for (QString text : errors) {
        // As the platform reports an error: a full stop added unless the text ends in one (or lower).
        if (!text.isEmpty() && text.back() > QLatin1Char('.'))
            text += QLatin1Char('.');
        lines << text;
        if (m_quiet)
            qWarning("Dockrunner: %s", qUtf8Printable(text));
    }
    if (!m_quiet && !lines.isEmpty())
        m_errors.showError(lines.join(QLatin1Char('\n')));
}
