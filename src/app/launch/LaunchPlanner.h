#pragma once

#include "LaunchPlan.h"

#include <QString>

#include <functional>
#include <optional>

struct DesktopTool;
struct LaunchRequest;

// Decides what opening a file means on Linux, the way the Windows shell does
// for "open": an address goes to the user's default application; any other
// name is looked up as it stands (no word of it is ever given to a shell) in
// the working folder, then on PATH, and an executable found is started, any
// other file or folder opened with its default application. The Windows tool
// names of the preset buttons stand for the desktop's own tools.
class LaunchPlanner {
public:
    struct Context {
        QString searchPath; // PATH as the started program will see it
        QString homeFolder; // the working folder when a request names none
        QString currentFolder; // what relative and empty folders mean
        std::function<bool()> hasDefaultFileManager;
    };

    explicit LaunchPlanner(Context context);

    LaunchPlan plan(const LaunchRequest& request) const;

    static bool isAddress(const QString& file);

private:
    LaunchPlan planFound(const QString& path, const QString& folder) const;
    LaunchPlan planTool(const DesktopTool& tool, const QString& file, const QString& folder) const;
    std::optional<QString> findOnPath(const QString& name) const;

    Context m_context;
};
