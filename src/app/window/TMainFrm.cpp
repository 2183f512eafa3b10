#include "TMainFrm.h"

#include "AccessibleNames.h"
#include "AfterFirstPaint.h"
#include "ButtonGround.h"
#include "CaptionEdit.h"
#include "EnterPresses.h"
#include "FirstRun.h"
#include "FocusChain.h"
#include "PageKeys.h"
#include "ReadableColor.h"
#include "SiteDropTarget.h"
#include "SlotCommands.h"
#include "SlotIcons.h"
#include "TabbedNotebook.h"
#include "TabStrip.h"
#include "WidgetRoleAccessible.h"
#include "WindowKeys.h"
#include "WindowLayout.h"
#include "content/GraphicLabel.h"
#include "content/MainShapeSettings.h"
#include "content/ScrollingCredits.h"
#include "content/SoundPlayer.h"
#include "dockrunnershape/ShapeWidget.h"
#include "launch/LaunchRequest.h"
#include "launch/Shell.h"
#include "sites/SiteAddress.h"
#include "sites/SiteMemo.h"
#include "slots/AutoSave.h"
#include "slots/BackgroundSaver.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QListView>
#include <QMoveEvent>
#include <QScreen>
#include <QStringListModel>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>
#include <utility>

namespace {

using namespace WindowLayout;

void place(QWidget* widget, const Box& box)
{
    widget->setGeometry(box.left, box.top, box.width, box.height);
}

QString numbered(const char* prefix, int k)
{
    return QString::fromLatin1(prefix) + QString::number(k);
}

QString layoutText(const char* text)
{
    return QCoreApplication::translate("WindowLayout", text);
}

} // namespace

TMainFrm::TMainFrm(Shell& shell, ErrorReporter& errors, content::SoundPlayer& sound, const QString& dataFolder,
                   QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_shell(shell)
    , m_sound(sound)
    , m_dataFolder(dataFolder)
    , m_slots(dataFolder)
    , m_siteFile(dataFolder)
    , m_failures(errors)
    , m_rows(m_slots, [this](int k) { slotChanged(k); })
    , m_hints(shell)
{
    // Before any widget's interface is asked for.
    WidgetRoleAccessible::install();
    setObjectName(QStringLiteral("MainFrm"));
    setWindowTitle(QString::fromLatin1(kTitle));
    setFont(m_fonts.font(kWindowFont));
    setFixedSize(kExpandedWidth, kClientHeight);

    buildPages();
    m_slotColumn = buildColumn("Panel1");
    m_presetColumn = buildColumn("Panel2");
    buildSlotButtons();
    buildPresetButtons();
    connectSlotExtras();

    auto* keys = new WindowKeys(this);
    // The slot commands' keys (the menu, moves, undo) come before F10: Shift+F10 opens the slot menu.
    keys->handleFirst([this](const QKeyEvent& key) { return m_slotCommands->keyPressed(key, QApplication::focusWidget()); });
    connect(keys, &WindowKeys::f10Pressed, this, [this](Qt::KeyboardModifiers shift) { FormKeyDown(Qt::Key_F10, shift); });
    connect(keys, &WindowKeys::slotKeyPressed, this, &TMainFrm::BClick);
    startSavingAsYouGo();
    connectKeyboard();
    FormCreate();
    // Only now: showing what the file holds is no change.
    for (int k = 1; k <= SlotStore::kSlots; ++k) {
        const SlotRows::Row& row = m_rows.row(k);
        for (QLineEdit* edit : {static_cast<QLineEdit*>(row.name), row.exe, row.path})
            connect(edit, &QLineEdit::textChanged, m_autoSave, [this] { m_autoSave->changed(m_slotSaves); });
    }
}

TMainFrm::~TMainFrm()
{
    // A box that loses the focus reports its edit finished; let that happen
    // now, while the window is whole, not when its children are taken down.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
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

// A speed button: a click leaves the keyboard focus where it was; Tab
// reaches it, and Space or Enter press it.
QToolButton* TMainFrm::speedButton(QWidget* parent, const QString& name, const FontSpec& font)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::TabFocus);
    EnterPresses::add(button);
    button->setFont(m_fonts.font(font));
    return button;
}

void TMainFrm::buildSlotButtons()
{
    for (int k = 1; k <= kSlotButtons; ++k) {
        QToolButton* button = speedButton(m_slotColumn, numbered("B", k), kSlotButtonFont);
        place(button, slotButton(k));
        connect(button, &QToolButton::clicked, this, [this, k] { BClick(k); });
        button->installEventFilter(this);
        m_slotButtons[k - 1] = button;
    }
}

void TMainFrm::buildPresetButtons()
{
    for (int k = 1; k <= static_cast<int>(kPresets.size()); ++k) {
        const PresetButton& preset = kPresets[k - 1];
        QToolButton* button = speedButton(m_presetColumn, numbered("SP", k), kPresetButtonFont);
        button->setText(QCoreApplication::translate("Preset", preset.caption));
        button->setAccessibleName(AccessibleNames::preset(button->text()));
        button->setAutoRaise(true);
        place(button, {kPresetLeft, preset.top, kPresetWidth, preset.height});
        connect(button, &QToolButton::clicked, this, [this, k] { SPClick(k); });
        button->installEventFilter(this);
        m_presetButtons[k - 1] = button;
    }
}

void TMainFrm::connectSlotExtras()
{
    m_icons = new SlotIcons(m_shell, m_slotButtons, [this](int k) { return m_rows.request(k); }, this);
    new AfterFirstPaint(this, [this] {
        m_icons->start();
        completeWindow();
        m_descriptions.describeAll();
    });
    m_slotCommands = new SlotCommands(m_rows, m_shell, {[this](int k) { BClick(k); }, [this](int k) { configureSlot(k); }},
                                      m_slotButtons, this);
    for (int k = 1; k <= SlotStore::kSlots; ++k) {
        const SlotRows::Row& row = m_rows.row(k);
        for (QLineEdit* edit : {row.exe, row.path}) {
            connect(edit, &QLineEdit::editingFinished, this, [this, k] {
                m_icons->refresh(k);
                m_descriptions.describeSlot(k);
            });
        }
    }
}

void TMainFrm::slotChanged(int k)
{
    nameKeyUp(k);
    m_icons->refresh(k);
    m_descriptions.describeSlot(k);
}

void TMainFrm::connectKeyboard()
{
    new PageKeys(this, m_notebook->tabs());
    orderFocus();
}

void TMainFrm::orderFocus()
{
    QList<QWidget*> chain(m_slotButtons.cbegin(), m_slotButtons.cend());
    chain << m_notebook->tabs();
    for (int k = 1; k <= SlotStore::kSlots; ++k) {
        const SlotRows::Row& row = m_rows.row(k);
        chain << row.name << row.exe << row.path;
    }
    // The panel above the site list takes the focus after a pick, so that
    // Tab then leads to the address button below it.
    chain << m_credits << m_addressPanel << m_addressButton;
    if (m_siteMemo)
        chain << m_siteMemo;
    chain.append(QList<QWidget*>(m_presetButtons.cbegin(), m_presetButtons.cend()));
    FocusChain::link(chain);
}

void TMainFrm::startSavingAsYouGo()
{
    m_autoSave = new AutoSave([this](const QString& error) { m_failures.report(QStringList{error}); }, AutoSave::kPause, this);
    // Both files are written off the UI thread from a snapshot: each save
    // ends in an fsync, and a long site list takes far longer than a frame.
    m_slotSaves = m_autoSave->add(*new BackgroundSaver(
        [this] {
            m_rows.store();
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
    m_notebook = new TabbedNotebook(kTabsPerRow, kTabRowHeight, kPageMargin, this);
    m_notebook->setObjectName(QStringLiteral("tabber"));
    place(m_notebook, kTabber);
    applySchemeToPages();
    m_notebook->tabs()->setFont(m_fonts.font(kTabFont));
    connect(m_notebook, &TabbedNotebook::clicked, this, &TMainFrm::tabberClick);

    m_closer = speedButton(m_notebook->page(Page::Main), QStringLiteral("closer"), kSlotButtonFont);
    m_closer->setText(QString::fromLatin1(kCloserCaption));
    m_closer->setToolTip(layoutText(kCloserHint));
    place(m_closer, kCloser);
    m_closer->hide();
    connect(m_closer, &QToolButton::clicked, this, &TMainFrm::closerClick);

    buildConfigurePage(m_notebook->page(Page::Configure));
    m_credits = new content::ScrollingCredits(m_notebook->page(Page::Help));
    m_credits->setObjectName(QStringLiteral("helper"));
    place(m_credits, kHelper);
    buildWebSitesPage(m_notebook->page(Page::WebSites));
}

void TMainFrm::completeWindow()
{
    if (m_siteMemo)
        return;
    buildMainPage(m_notebook->page(Page::Main));
    buildSiteMemo(m_notebook->page(Page::WebSites));
    buildLister(m_notebook->page(Page::Exit));
    orderFocus();
}

void TMainFrm::buildMainPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_shape = new qtshape::ShapeWidget(page);
    m_shape->setObjectName(QStringLiteral("jvShape1"));
    m_shape->setAccessibleName(AccessibleNames::mainPicture());
    for (const QString& failed : content::applySettings(*m_shape, content::MainShapeSettings))
        qWarning("Dockrunner: jvShape1 does not take %s", qUtf8Printable(failed));
    layout->addWidget(m_shape);

    m_title = new content::GraphicLabel(page);
    m_title->setObjectName(QStringLiteral("grand"));
    m_title->setAccessibleName(QString::fromLatin1(kTitle));
    m_title->move(kGrand.left, kGrand.top);
    m_title->raise();
    showAtOnce(page, {m_shape, m_title});
}

void TMainFrm::buildWebSitesPage(QWidget* page)
{
    // Before the site list exists, which lays out its first line when made:
    // in the window's font, loaded for nothing, if this were set afterwards.
    page->setFont(m_fonts.font(kSitesFont));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_addressPanel = new QFrame(page);
    m_addressPanel->setObjectName(QStringLiteral("Panel3"));
    m_addressPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_addressPanel->setLineWidth(kPanel3Bevel);
    m_addressPanel->setFixedHeight(kPanel3Height);
    // An accepted site moves the focus here, away from the list.
    m_addressPanel->setFocusPolicy(Qt::ClickFocus);
    layout->addWidget(m_addressPanel);

    m_addressButton = speedButton(m_addressPanel, QStringLiteral("topper"), kSitesFont);
    place(m_addressButton, kTopper);
    // Qt breaks a tooltip's lines at LF alone and would show the CR.
    m_addressButton->setToolTip(layoutText(kTopperHint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_addressButton->setText(sites::buildAddress(QString::fromLatin1(kDefaultSite)));
    setAddressColor(Qt::black);
    connect(m_addressButton, &QToolButton::clicked, this, &TMainFrm::topperClick);
}

sites::SiteMemo& TMainFrm::siteMemo()
{
    completeWindow();
    return *m_siteMemo;
}

void TMainFrm::buildSiteMemo(QWidget* page)
{
    m_siteMemo = new sites::SiteMemo(page);
    m_siteMemo->setObjectName(QStringLiteral("Memo1"));
    m_siteMemo->setFont(m_fonts.font(kSitesFont));
    m_siteMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_siteMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    static_cast<QVBoxLayout*>(page->layout())->addWidget(m_siteMemo, 1);
    showAtOnce(page, {m_siteMemo});
    connect(m_siteMemo, &sites::SiteMemo::doubleClicked, this, &TMainFrm::Memo1DblClick);
    new SiteDropTarget(m_siteMemo);
    m_siteMemo->setPlainText(std::exchange(m_sitesToShow, QString()));
    // Connected once the loaded text is in: showing it is no change.
    connect(m_siteMemo->document(), &QTextDocument::contentsChanged, m_autoSave,
            [this] { m_autoSave->changed(m_siteSaves); });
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
    if (m_siteMemo)
        m_siteMemo->setPlainText(text);
    else
        m_sitesToShow = text;
}

void TMainFrm::buildLister(QWidget* page)
{
    // The list box's face: never shown, it holds what the site list's lister holds.
    m_listerView = new QListView(page);
    m_listerView->setObjectName(QStringLiteral("Lister"));
    place(m_listerView, kLister);
    // Items of one height: a long list needs no measuring of each item.
    m_listerView->setUniformItemSizes(true);
    m_listerItems = new QStringListModel(m_listerView);
    m_listerView->setModel(m_listerItems);
    m_listerView->hide();
}

void TMainFrm::setAddressColor(Qt::GlobalColor color)
{
    m_addressColor = color;
    applySchemeToAddressButton();
}

void TMainFrm::applySchemeToAddressButton()
{
    // The design's black, or red for a fresh pick, as far as the colour
    // scheme's button lets it be read: a dark scheme's button takes a light
    // text, and the red a lighter red. Text that reads far better than it
    // must on the palette's colour reads on any shading of it, and the
    // button's face need not be painted to find out (at start, black on a
    // light scheme).
    constexpr double kClearContrast = 7.0;
    QPalette palette = m_addressButton->palette();
    const QColor text = ReadableColor::contrast(m_addressColor, palette.color(QPalette::Button)) >= kClearContrast
        ? m_addressColor
        : ReadableColor::on(ButtonGround::of(*m_addressButton), m_addressColor);
    palette.setColor(QPalette::ButtonText, text);
    m_addressButton->setPalette(palette);
}

void TMainFrm::applySchemeToPages()
{
    QPalette pages = m_notebook->palette();
    pages.setColor(QPalette::WindowText, ReadableColor::on(pages.color(QPalette::Window), Qt::blue));
    m_notebook->setPalette(pages);
    TabStrip* tabs = m_notebook->tabs();
    QPalette tabText = tabs->palette();
    tabText.setColor(QPalette::WindowText, tabText.color(QPalette::ButtonText));
    tabs->setPalette(tabText);
}

void TMainFrm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The desktop's colour scheme changed: the fixed colours are worked out anew.
    if (event->type() == QEvent::PaletteChange && m_addressButton) {
        applySchemeToPages();
        applySchemeToAddressButton();
    }
}

void TMainFrm::buildConfigurePage(QWidget* page)
{
    // The page's font, set before the edits exist: each lays out its text in
    // it from the start, and none loads the window's font only to drop it.
    page->setFont(m_fonts.font(kEditFont));
    auto placed = [&](QLineEdit* edit, const EditColumn& column, int k) {
        edit->setObjectName(numbered(column.namePrefix, k));
        edit->setGeometry(column.left, configureRowTop(k), column.width, kEditHeight);
        return edit;
    };
    // A value from the file is never cut, however long.
    auto unlimited = [](QLineEdit* edit) {
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    };
    for (int k = 1; k <= SlotStore::kSlots; ++k) {
        auto* name = new CaptionEdit(page);
        placed(name, kCaptionColumn, k);
        connect(name, &CaptionEdit::keyReleased, this, [this, k] { nameKeyUp(k); });
        QLineEdit* exe = unlimited(placed(new QLineEdit(page), kExecutableColumn, k));
        QLineEdit* path = unlimited(placed(new QLineEdit(page), kFolderColumn, k));
        m_rows.setRow(k, {name, exe, path});
        name->setAccessibleName(AccessibleNames::slotEdit(k, SlotField::Caption));
        exe->setAccessibleName(AccessibleNames::slotEdit(k, SlotField::Executable));
        path->setAccessibleName(AccessibleNames::slotEdit(k, SlotField::Folder));
    }
}

void TMainFrm::FormCreate()
{
    collapse();
    // The keyboard starts where the eye does: the first slot.
    m_slotButtons[0]->setFocus(Qt::OtherFocusReason);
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
    if (m_saved)
        return;
    m_saved = true;
    m_autoSave->stop();
    m_rows.store();
    // Every file is written before any failure is shown: a box waits for the
    // user, and a session that ends meanwhile must not take an unsaved file with it.
    m_failures.report({m_slots.save(), m_siteFile.save(siteMemo().siteText())});
}

void TMainFrm::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    // Any of Shift, Ctrl and Alt may be held.
    Q_UNUSED(shift);
    if (key == Qt::Key_F10)
        expand();
}

void TMainFrm::expand()
{
    completeWindow();
    m_placement.settled();
    const bool grows = width() < kExpandedWidth;
    setFixedSize(kExpandedWidth, kClientHeight);
    if (grows && isVisible() && WindowPlacement::byCompositor()) {
        // A Wayland client cannot move its window, and the compositor keeps
        // a grown window's top-left corner where the collapsed one had it,
        // which may leave the right column off the screen. A window mapped
        // anew is placed as at start: at its new size, on the output.
        hide();
        show();
    }
    move(WindowPlacement::expanded(screen()->geometry(), frameGeometry()));
    setWindowTitle(QString::fromLatin1(kExpandedCaption));
    // Shown only now: Tab and the page keys reach the page area while it shows.
    m_notebook->show();
}

void TMainFrm::collapse()
{
    setFixedSize(kCollapsedWidth, kClientHeight);
    centreOnScreen();
    // The frame is only known once the window is shown: centre again then.
    m_placement.collapsed(isVisible());
    setWindowTitle(layoutText(kCollapsedCaption));
    // The columns cover the page area; hidden, it takes no Tab and no page key.
    m_notebook->hide();
}

void TMainFrm::closerClick()
{
    collapse();
}

void TMainFrm::centreOnScreen()
{
    const QSize outer = frameGeometry().size();
    m_placement.centredAt(outer);
    move(WindowPlacement::centred(screen()->geometry(), outer));
}

void TMainFrm::tabberClick()
{
    if (m_notebook->activePage() == Page::CloseUp) {
        m_notebook->setActivePage(Page::Main);
        collapse();
    }
    if (m_notebook->activePage() == Page::Exit)
        close();
}

void TMainFrm::BClick(int k)
{
    if (m_rows.isEmpty(k)) {
        configureSlot(k);
        return;
    }
    showMinimized();
    m_shell.execute(m_rows.request(k));
}

void TMainFrm::configureSlot(int k)
{
    expand();
    m_notebook->setActivePage(Page::Configure);
    activateWindow();
    m_rows.row(k).name->setFocus(Qt::OtherFocusReason);
}

void TMainFrm::SPClick(int k)
{
    showMinimized();
    m_shell.execute(LaunchRequest::open(QString::fromLatin1(kPresets[k - 1].file), std::nullopt));
}

void TMainFrm::nameKeyUp(int k)
{
    m_slotButtons[k - 1]->setText(m_rows.text(k, SlotField::Caption));
    m_descriptions.nameSlot(k);
}

void TMainFrm::Memo1DblClick()
{
    const std::optional<sites::SitePick> pick
        = m_siteList.pick(m_siteMemo->textCursor().selectedText(), m_siteMemo->siteText());
    if (!pick)
        return;
    m_sound.playSelectionSound();
    setAddressColor(Qt::red);
    m_addressButton->setText(pick->address);
    m_siteMemo->setPlainText(pick->sortedText);
    m_listerItems->setStringList(m_siteList.lister().Items());
    m_addressPanel->setFocus();
}

void TMainFrm::topperClick()
{
    m_shell.openAddress(m_addressButton->text());
    setAddressColor(Qt::black);
}

void TMainFrm::endSession()
{
    m_failures.setAudience(FailureReport::Audience::StandardError);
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
    if (m_placement.centreWhenShown())
        centreOnScreen();
}

void TMainFrm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (isVisible() && m_placement.frameArrived(frameGeometry().size()))
        centreOnScreen();
}

void TMainFrm::resizeEvent(QResizeEvent*)
{
    // The right column keeps to the right edge; both columns lie above the page area.
    m_presetColumn->move(width() - kColumnWidth, 0);
    m_slotColumn->raise();
    m_presetColumn->raise();
}

bool TMainFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::eventFilter(watched, event);
    for (int k = 1; k <= SlotStore::kSlots; ++k) {
        if (watched == m_slotButtons[k - 1])
            m_slotButtons[k - 1]->setToolTip(m_hints.forSlot(k, m_rows));
    }
    for (int k = 1; k <= static_cast<int>(kPresets.size()); ++k) {
        if (watched == m_presetButtons[k - 1])
            m_presetButtons[k - 1]->setToolTip(m_hints.forPreset(k));
    }
    return QWidget::eventFilter(watched, event);
}

void TMainFrm::loadSlots()
{
    if (const Result<void> loaded = m_slots.load(); loaded.failed()) {
        m_failures.report({loaded});
        return;
    }
    m_rows.show();
    for (int k = 1; k <= SlotStore::kSlots; ++k)
        nameKeyUp(k);
}

void TMainFrm::loadSites()
{
    if (const Result<void> loaded = m_siteFile.load(); loaded.failed()) {
        m_failures.report({loaded});
        return;
    }
    showSites(m_siteFile.text());
}
