#pragma once

#include "Page.h"

#include <QtGlobal>

#include <array>
#include <cstddef>

// The window's layout: every position, size, caption and font in one place.
// Positions are left, top within the parent; sizes width, height; fonts are
// character heights in pixels.
namespace WindowLayout {

struct Box {
    int left;
    int top;
    int width;
    int height;
};

struct FontSpec {
    const char* family;
    int pixelSize;
    bool underline;
    bool black; // the "Arial Black" face, so that a substitute keeps its weight
};

inline constexpr const char* kTitle = "Dockrunner";
// Translated as "WindowLayout", as are the hints below.
inline constexpr const char* kCollapsedCaption = QT_TRANSLATE_NOOP("WindowLayout", "F10 to Open");
inline constexpr const char* kExpandedCaption = "Dockrunner";

// Client sizes: the collapsed width is the two button columns side by side.
inline constexpr int kClientHeight = 653;
inline constexpr int kColumnWidth = 149;
inline constexpr int kCollapsedWidth = 2 * kColumnWidth;
inline constexpr int kExpandedWidth = 832;

inline constexpr FontSpec kWindowFont{"MS Sans Serif", 11, false, false};
inline constexpr FontSpec kSlotButtonFont{"Arial Black", 11, false, true};
inline constexpr FontSpec kPresetButtonFont{"Arial Black", 13, false, true};
inline constexpr FontSpec kEditFont{"Arial Black", 13, false, true};
inline constexpr FontSpec kTabFont{"Arial Black", 16, true, true};

// The page area fills the space between the columns.
inline constexpr Box kTabber{kColumnWidth, 0, kExpandedWidth - kCollapsedWidth, kClientHeight};
inline constexpr int kTabsPerRow = 3;
inline constexpr int kTabRowHeight = 19;
inline constexpr int kPageMargin = 4;
// The tabs' captions, a row for each page in the order of `Page`: the
// caption names the page (its object, its screenshot) in every language;
// the label is what the tab shows, translated, with its key after the "&":
// Alt and that letter open the page. The tabs' font is underlined whole, so
// the key's own underline cannot show; the letters are in the README.
struct PageCaption {
    Page page;
    const char* caption;
    const char* label;
};
inline constexpr std::array kPageCaptions{
    PageCaption{Page::Main, "Main", QT_TRANSLATE_NOOP("Page", "&Main")},
    PageCaption{Page::Configure, "Configure", QT_TRANSLATE_NOOP("Page", "&Configure")},
    PageCaption{Page::Help, "Help", QT_TRANSLATE_NOOP("Page", "&Help")},
    PageCaption{Page::WebSites, "Web Sites", QT_TRANSLATE_NOOP("Page", "&Web Sites")},
    PageCaption{Page::CloseUp, "Close up", QT_TRANSLATE_NOOP("Page", "Close &up")},
    PageCaption{Page::Exit, "Exit", QT_TRANSLATE_NOOP("Page", "E&xit")},
};
static_assert(kPageCaptions.size() == kPageCount, "a caption for every page");
constexpr bool pageCaptionsInOrder()
{
    for (int i = 0; i < kPageCount; ++i) {
        if (pageIndex(kPageCaptions[static_cast<std::size_t>(i)].page) != i)
            return false;
    }
    return true;
}
static_assert(pageCaptionsInOrder(), "the caption rows stand in the order of the pages");
constexpr const char* pageCaption(Page page)
{
    return kPageCaptions[static_cast<std::size_t>(pageIndex(page))].caption;
}
// Untranslated, for QCoreApplication::translate("Page", ...).
constexpr const char* pageLabel(Page page)
{
    return kPageCaptions[static_cast<std::size_t>(pageIndex(page))].label;
}

inline constexpr Box kCloser{260, 572, 23, 22};
inline constexpr const char* kCloserCaption = "C";
inline constexpr const char* kCloserHint = QT_TRANSLATE_NOOP("WindowLayout", "Close up");

inline constexpr int kHintDelayMs = 10;

// The "Main" page: the shape control fills it, the 3-D title lies above it.
inline constexpr Box kGrand{132, 136, 304, 284}; // sized by its text when shown

// The "Help" page: the scrolling credits, reaching past the page's left edge.
inline constexpr Box kHelper{-5, 0, 530, 617};

// The "Web Sites" page: a panel across the top holding the address button,
// the site list filling the rest; the hidden list that sorts it on "Exit".
inline constexpr int kPanel3Height = 53;
inline constexpr int kPanel3Bevel = 3;
inline constexpr Box kTopper{8, 12, 509, 29};
inline constexpr const char* kTopperHint = QT_TRANSLATE_NOOP("WindowLayout", "Click to GoTo\r\nWebsite");
inline constexpr const char* kDefaultSite = "example.org";
inline constexpr FontSpec kSitesFont{"Arial Black", 16, true, true};
inline constexpr Box kLister{16, 36, 397, 529};

// The left column: slot buttons B1 ... B16, each overlapping the next by one pixel.
inline constexpr int kSlotButtons = 16;
constexpr Box slotButton(int k)
{
    return {8, 8 + 40 * (k - 1), 133, k == kSlotButtons ? 38 : 41};
}

// The right column: the preset buttons SP1 ... SP8 and the Windows tool each opens.
struct PresetButton {
    const char* caption; // translated as "Preset"; a line break shows it on two lines
    int top;
    int height;
    const char* file;
};
inline constexpr int kPresetLeft = 8;
inline constexpr int kPresetWidth = 133;
inline constexpr std::array<PresetButton, 8> kPresets{{
    {QT_TRANSLATE_NOOP("Preset", "NotePad"), 8, 81, "notepad.exe"},
    {QT_TRANSLATE_NOOP("Preset", "Windows\nExplorer"), 89, 81, "explorer.exe"},
    {QT_TRANSLATE_NOOP("Preset", "Paint"), 170, 81, "mspaint.exe"},
    {QT_TRANSLATE_NOOP("Preset", "Internet\nExplorer"), 251, 81, "iexplore.exe"},
    {QT_TRANSLATE_NOOP("Preset", "Calculator"), 332, 81, "calc.exe"},
    {QT_TRANSLATE_NOOP("Preset", "Character\nMap"), 413, 81, "charmap.exe"},
    {QT_TRANSLATE_NOOP("Preset", "On Screen\nKeyboard"), 494, 81, "osk.exe"},
    {QT_TRANSLATE_NOOP("Preset", "Control\nPanel"), 574, 77, "control.exe"},
}};

// The "Configure" page: one row of caption, executable and folder edit per slot.
struct EditColumn {
    const char* namePrefix;
    int left;
    int width;
};
inline constexpr int kEditHeight = 26;
inline constexpr EditColumn kCaptionColumn{"name", 0, 149};
inline constexpr EditColumn kExecutableColumn{"exe", 148, 149};
inline constexpr EditColumn kFolderColumn{"path", 296, 225};
constexpr int configureRowTop(int k)
{
    return k == 1 ? 0 : k == 2 ? 32 : 68 + 40 * (k - 3);
}

} // namespace WindowLayout
