/*
 * Finds a preset tool by its Windows file name with a linear, case-insensitive scan of
 * kDesktopTools.
 */
#include "DesktopTools.h"

#include <QLatin1StringView>

const DesktopTool* findDesktopTool(QStringView file)
{
    for (const DesktopTool& tool : kDesktopTools) {
        // "NOTEPAD.EXE" matches "notepad.exe"; the first matching tool is returned.
        const QLatin1StringView name(tool.windowsFile.data(), qsizetype(tool.windowsFile.size()));
        if (file.compare(name, Qt::CaseInsensitive) == 0)
            return &tool;
    }
    return nullptr;
}
